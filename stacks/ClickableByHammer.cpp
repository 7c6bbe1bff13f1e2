#include "stacks/ClickableByHammer.h"

#include "stacks/SkillButton.h"

namespace Vantorel {

void ClickableByHammer::onPointerTap() {
  if (SkillButton* armed = SkillButton::currentlyUsingSkill.get()) armed->SpawnHammer(&transform());
}

}  // namespace Vantorel
