/*
 * Restarts the growth whenever the object is enabled and, on disabling, stops it and restores
 * scale 1; both clear the transform's tweens first, so quick reopening does not stack them.
 */
#include "shell/PopupScaleIn.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Tweens.h"

void PopupScaleIn::onEnable() {
  plat::Ref<plat::Transform> t(&transform());
  plat::Tweens::killAll(plat::Ref<plat::Object>(t.get()));
  t->setLocalScale(plat::Vec3(startScale, startScale, startScale));
  plat::Tweens::scale(t, 1.0f, duration).ease(plat::Ease::OutBack).unscaled();
}

void PopupScaleIn::onDisable() {
  plat::Ref<plat::Transform> t(&transform());
  plat::Tweens::killAll(plat::Ref<plat::Object>(t.get()));
  t->setLocalScale(plat::Vec3(1, 1, 1));
}
