#pragma once
// ConveyorBelt: a row of can positions, front at index 0, with a queue of the
// colours still to come. When the board's matching pass finds a box of the
// front can's colour, the can jumps into it and the belt shifts: every can
// moves one position forward and the next queued colour slides in at the back
// (one position spacing beyond the last, in +z). Each finished shift asks the
// board for another pass.
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"

namespace plat {
class MeshRenderer;
}

namespace Vantorel {

class ConveyorBelt : public plat::Behaviour {
  PLAT_COMPONENT(ConveyorBelt, plat::Behaviour)

 public:
  using StackColor = StackColors::StackColor;
  static constexpr float kCanMoveSeconds = 0.2f;  ///< one position forward
  static constexpr float kScrollSpeed = 1.2f;     ///< texture offset per second per moving can
#ifdef NDEBUG
  static inline bool developmentKeys = false;     ///< releasing J shifts every belt (development builds only)
#else
  static inline bool developmentKeys = true;
#endif

  plat::Ref<plat::MeshRenderer> conveyorBeltMeshRenderer;
  plat::Ref<plat::GameObject> canBottlePrefab;
  bool fillUpLineWithCans = false;  ///< editor request: rebuild the cans
  bool updateCanColors = false;     ///< editor request: recolour the cans
  int totalCans = 20;               ///< cans delivered over the level, those placed at start included
  StackColorsRef stackColors;
  std::vector<StackColor> selectedCanColors;  ///< colour of the k-th can from the front
  std::vector<plat::Ref<plat::Transform>> canPositions;
  int currentCanCount = 0;
  int cansAtStart = 0;
  std::vector<StackColor> pendingCanColors;   ///< colours still to spawn, front first
  bool isMovingCans = false;        ///< a shift runs (any of several)

  void start() override;
  void update() override;           ///< serves the editor requests
  void lateUpdate() override;       ///< the development key

  /// When the box position is free and the front can has the box's colour, the can jumps there,
  /// the belt shifts and the answer is true.
  bool TryToJumpSameColoredFirstCanIntoBox(const plat::Color& boxColor, plat::Transform* emptyPositionForCan);
  void StartConveyorBeltMovement();  ///< one shift (fewer than two positions: none)
  plat::Color GetColorFromEnum(StackColor stackColor) const;  ///< white when not in the palette
  /// Colours the can's first ColorManager with the colour of list entry `index`.
  void SetCanColor(plat::GameObject* can, int index, bool isChangingInEditor);
  /// The same with the palette index itself.
  void SetCanColor(plat::GameObject* can, StackColor color, bool isChangingInEditor);
  /// The queue at start: the listed colours of the cans not placed, up to totalCans (none invented).
  static std::vector<StackColor> PendingColors(const std::vector<StackColor>& selected, int placed, int total);
  int RunningShifts() const { return runningShifts_; }
  static void registerOps(plat::OpTable<ConveyorBelt>& t);

 private:
  void readPositions();
  plat::GameObject* canAt(size_t i) const;
  void fillUp();
  plat::Routine Shift();
  plat::Routine MoveCan(plat::Ref<plat::Transform> can, plat::Ref<plat::Transform> target);

  int runningShifts_ = 0;
};

}  // namespace Vantorel
