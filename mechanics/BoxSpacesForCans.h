#pragma once
// BoxSpacesForCans: the can positions of a box. The box is full when every
// position holds a can: it plays its filled animation, counts one for the
// level goal and, at the end of that animation, leaves the front line.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace plat {
class Animation;
}

namespace Vantorel {

class BoxSpacesForCans : public plat::Behaviour {
  PLAT_COMPONENT(BoxSpacesForCans, plat::Behaviour)

 public:
  static constexpr float kRemoveDelay = 0.2f;  ///< seconds from leaving the line to destruction

  plat::Ref<plat::Transform> canHolders;      ///< its children hold the "CanPos" positions
  std::string boxFilledAnimName = "BoxFilledUpWithCansAnim";
  std::vector<plat::Ref<plat::Transform>> canPosList;
  std::vector<plat::Ref<plat::Transform>> occupiedPositions;
  plat::Ref<plat::Animation> animPlayer;      ///< the box's own clip player
  bool isBeingFilled = false;                 ///< full; the filled animation runs

  void start() override;
  plat::Transform* GetNextEmptyCanPos() const;  ///< first position without a can, or null
  /// Marks a position taken; the last one makes the box full.
  void SetCanPosOccupied(plat::Transform* posToSetOccupied);
  /// Frees the box's top slot, detaches the box and destroys it 0.2 s later.
  void RemoveCurrentBoxFromFrontLine();
  static void registerOps(plat::OpTable<BoxSpacesForCans>& t);

 private:
  void OnBoxPositionsFilled();
  bool occupied(const plat::Transform* t) const;
};

}  // namespace Vantorel
