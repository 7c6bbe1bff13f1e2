/*
 * Steps the transform towards the pointer each frame and starts the animation on a press.
 */
#include "framework/FollowMousePosition.h"

#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace Vantorel {

void FollowMousePosition::update() {
  plat::Transform& tr = transform();
  // Caps the step by frame time: 1000 over 0.02 s is at most 20 pixels.
  tr.setPosition(plat::Vec3::moveTowards(tr.position(), plat::Input::mousePosition(), speed * plat::Time::deltaTime()));
  if (plat::Input::getMouseButtonDown(0))
    if (auto* anim = getComponent<plat::Animation>()) anim->play();
}

}  // namespace Vantorel
