/*
 * Starts a tween that shakes the object's transform, using the duration and amount set when the
 * registered operation is called.
 */
#include "framework/Shaking_Obj.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace Vantorel {

void Shaking_Obj::registerOps(plat::OpTable<Shaking_Obj>& t) { t.add("delay", &Shaking_Obj::delay); }

void Shaking_Obj::delay() {
  plat::Tweens::shakePosition(plat::Ref<plat::Transform>(&transform()), shakeDuration, shakeAmount)
      .ease(plat::Ease::OutQuad);
}

}  // namespace Vantorel
