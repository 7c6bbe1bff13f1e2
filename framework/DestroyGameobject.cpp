#include "framework/DestroyGameobject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void DestroyGameobject::registerOps(plat::OpTable<DestroyGameobject>& t) {
  t.add("DestroyObject", &DestroyGameobject::DestroyObject);
}

void DestroyGameobject::DestroyObject(float delay) {
  transform().setParent(nullptr, true);
  gameObject().runtime().destroy(&gameObject(), delay);
}

void DestroyGameobject::onDestroy() {
  // Objects torn down with their scene must not wake others (which may be gone too).
  if (gameObject().runtime().isTearingDown()) return;
  for (const auto& o : onDestroyEnable)
    if (o) o->setActive(true);
  for (const auto& o : onDestroyDisable)
    if (o) o->setActive(false);
  OnDestroyDo.invoke();
}

}  // namespace Vantorel
