/*
 * Shifts an object along a world axis, in one jump or frame by frame through a routine. Only the
 * jump also hides sprites.
 */
#include "mechanics/MoveObjectOnAxis.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Vantorel {

void MoveObjectOnAxis::registerOps(plat::OpTable<MoveObjectOnAxis>& t) {
  t.add("MoveInstantly", &MoveObjectOnAxis::MoveInstantly);
  t.add("StartMoveBySpeed", &MoveObjectOnAxis::StartMoveBySpeed);
}

plat::Vec3 MoveObjectOnAxis::AxisVector() const {
  switch (moveAxis) {
    case MoveAxis::Y: return plat::Vec3::up();
    case MoveAxis::Z: return plat::Vec3::forward();
    case MoveAxis::X:
    default: return plat::Vec3::right();
  }
}

void MoveObjectOnAxis::MoveInstantly() {
  transform().setPosition(transform().position() + AxisVector() * moveAmount);
  const size_t n = transform().childCount();
  // The count is unsigned, so n - 2 would wrap around with fewer than two children.
  if (n < 2) return;
  for (plat::SpriteRenderer* s : transform().child(n - 2)->gameObject().getComponentsInChildren<plat::SpriteRenderer>(true))
    s->setEnabled(false);
}

void MoveObjectOnAxis::StartMoveBySpeed() { startRoutine(MoveBySpeed()); }

plat::Routine MoveObjectOnAxis::MoveBySpeed() {
  // The target is fixed once, from the position at the start. With a moveAmount of 0 the loop
  // below is skipped.
  const plat::Vec3 target = transform().position() + AxisVector() * moveAmount;
  while (plat::Vec3::distance(transform().position(), target) > 0.01f) {
    if (moveSpeed == 0) {
      MoveInstantly();
      co_return;
    }
    const float step = moveSpeed * plat::Time::deltaTime();
    // Lands exactly on the target when less than one step remains. At speed 5 and 0.02 s frames a
    // step is 0.1, so 0.05 left ends the move.
    if (plat::Vec3::distance(transform().position(), target) < step) {
      transform().setPosition(target);
      co_return;
    }
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), target, step));
    co_await plat::nextFrame();
  }
  transform().setPosition(target);
}

}  // namespace Vantorel
