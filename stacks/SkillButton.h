#pragma once
// SkillButton: skills paid with template money. INCOMPLETE: only what the bolt
// mechanics call is here (the armed skill shared by every template and the
// reports of a removed nut or bolt, which end the skill); the buttons, prices
// and the other skills come with the skills themselves.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class BoltMover;
class NutMoveOnBolt;

class SkillButton : public plat::Behaviour {
  PLAT_COMPONENT(SkillButton, plat::Behaviour)

 public:
  enum class SkillType : int { None = 0, NutsRemoveNuts = 1, NutsRemoveBolts = 2 };

  static inline SkillType currentlyUsingSkill = SkillType::None;   ///< at most one armed skill
  static inline plat::Ref<plat::GameObject> currentlyTappedPiece;  ///< the piece the skill acted on last

  /// The remove-nuts skill took this nut; the skill ends.
  static void RemovedNut(NutMoveOnBolt* nut);
  /// The remove-bolts skill took this bolt; the skill ends.
  static void RemovedBolt(BoltMover* bolt);
};

}  // namespace Vantorel
