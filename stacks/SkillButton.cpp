#include "stacks/SkillButton.h"

#include "mechanics/BoltMover.h"
#include "mechanics/NutMoveOnBolt.h"

namespace Vantorel {

void SkillButton::RemovedNut(NutMoveOnBolt* nut) {
  currentlyTappedPiece = nut ? &nut->gameObject() : nullptr;
  currentlyUsingSkill = SkillType::None;
}

void SkillButton::RemovedBolt(BoltMover* bolt) {
  currentlyTappedPiece = bolt ? &bolt->gameObject() : nullptr;
  currentlyUsingSkill = SkillType::None;
}

}  // namespace Vantorel
