/*
 * Sets off whichever feedback parts the object carries in a single call. No state is kept, so a
 * repeated call starts them again and creates a further effect.
 */
#include "framework/MatchCompletedEffectSpawner.h"

#include "framework/PositionAnimation.h"
#include "framework/RotationAnimation.h"
#include "framework/ScaleAnimation.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void MatchCompletedEffectSpawner::registerOps(plat::OpTable<MatchCompletedEffectSpawner>& t) {
  t.add("SpawnEffect", &MatchCompletedEffectSpawner::SpawnEffect);
}

void MatchCompletedEffectSpawner::SpawnEffect() {
  if (auto* a = getComponent<plat::Animation>()) a->play();
  if (auto* p = getComponent<PositionAnimation>()) p->PlaySelectedAnimation();
  if (auto* r = getComponent<RotationAnimation>()) r->PlaySelectedAnimation();
  if (auto* s = getComponent<ScaleAnimation>()) s->PlaySelectedAnimation();
  // The offset is added as it stands, so the object's rotation does not turn it. The created
  // object is neither kept nor destroyed here.
  if (effectPrefab)
    gameObject().runtime().instantiate(*effectPrefab, transform().position() + spawnOffset, plat::Quat::identity());
}

}  // namespace Vantorel
