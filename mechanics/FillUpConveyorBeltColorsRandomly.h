#pragma once
// FillUpConveyorBeltColorsRandomly: an authoring tool that spreads exactly the
// cans the board's boxes need (a number per box) over the belts below it, in
// random order; the belts differ in length by at most one can.
#include <utility>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class BoxJumpController;
struct LineBox;

class FillUpConveyorBeltColorsRandomly : public plat::Behaviour {
  PLAT_COMPONENT(FillUpConveyorBeltColorsRandomly, plat::Behaviour)

 public:
  using StackColor = StackColors::StackColor;

  bool spawnBottlesRandomly = false;  ///< editor request, served every frame it is found set
  int countOfBottlesPerBox = 4;
  plat::Ref<BoxJumpController> boxJumpController;

  void update() override;
  /// Cans per colour, in the order the colours are first met (middle line, then bottom line).
  static std::vector<std::pair<StackColor, int>> CountColors(const std::vector<LineBox>& middle,
                                                             const std::vector<LineBox>& bottom, int perBox);
  /// Belt i gets sum / belts cans, one more while i < sum mod belts (no belts: nothing).
  static std::vector<int> BeltLengths(int sum, int belts);
  /// Draws the colours of belts of the given lengths from the counts, uniformly among those left.
  static std::vector<std::vector<StackColor>> Spread(std::vector<std::pair<StackColor, int>> counts,
                                                     const std::vector<int>& lengths);
};

}  // namespace Vantorel
