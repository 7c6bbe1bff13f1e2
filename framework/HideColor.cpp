/*
 * Ties a cover object's active state to a flag and plays its reveal clip once.
 */
#include "framework/HideColor.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace Vantorel {

void HideColor::registerOps(plat::OpTable<HideColor>& t) {
  t.add("UpdateColorHider", &HideColor::UpdateColorHider);
  t.add("ShowColor", &HideColor::ShowColor);
}

void HideColor::UpdateColorHider() {
  if (hideColorObject) hideColorObject->setActive(isHidingColor);
}

void HideColor::ShowColor() {
  if (!isHidingColor) return;
  // Clearing the flag makes repeat calls do nothing; the cover stays active here so its clip can
  // play.
  isHidingColor = false;
  if (!hideColorObject) return;
  if (auto* anim = hideColorObject->getComponent<plat::Animation>()) anim->play();
}

}  // namespace Vantorel
