#include "stacks/Slice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void Slice::MoveSlice(plat::Transform* source, const plat::Vec3&, const plat::Quat&) {
  if (!source) return;
  plat::Transform* slot = source->parent();
  (slot ? slot->gameObject() : source->gameObject()).setActive(false);
  isMoving = false;
}

}  // namespace Vantorel
