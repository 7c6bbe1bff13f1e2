#pragma once
// A portrait screen of 1080 x 2340 pixels and a main camera looking along +Z,
// for tests that aim at objects through the screen.
#include <string>

#include "TestRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Vantorel::test {

/// Sets the screen size and makes a camera tagged "MainCamera" at `at`.
inline plat::Camera* portraitMainCamera(plat::test::TestRuntime& t, const plat::Vec3& at) {
  t->screen().width = 1080;
  t->screen().height = 2340;
  plat::GameObject* camObj = t->createObject("Camera");
  camObj->setTag("MainCamera");
  camObj->transform().setPosition(at);
  return camObj->addComponent<plat::Camera>();
}

}  // namespace Vantorel::test
