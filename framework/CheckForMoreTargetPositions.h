#pragma once
// CheckForMoreTargetPositions: the board-full check of the hexagon, cake and
// bottle templates. When no target position is free and nothing moves any
// more, the level is reported as failed.
#include <vector>

#include "platform/core/Behaviour.h"

namespace Vantorel {

class ShowcaseParent;

class CheckForMoreTargetPositions : public plat::Behaviour {
  PLAT_COMPONENT(CheckForMoreTargetPositions, plat::Behaviour)

 public:
  std::vector<plat::Ref<plat::Transform>> allTargetPositionsInChildren;
  std::vector<plat::Ref<plat::Transform>> freeTargetPositionsInChildren;
  plat::Ref<ShowcaseParent> showcaseParent;

  void start() override;
  void CheckIfAnyTargetIsFree();  ///< schedules the check 0.3 s later
  void RealCheck();               ///< the board-full test
  static void registerOps(plat::OpTable<CheckForMoreTargetPositions>& t);

 private:
  bool anythingMoving(const std::string& kind) const;
  void collectTargets();  // the free-able target positions as the board stands now
};

}  // namespace Vantorel
