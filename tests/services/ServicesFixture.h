#pragma once
// A runtime with the scripted device services installed, a services object
// in the scene, and the remote statics of the advertisement facade back at
// their defaults.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "services/AdController.h"

namespace services_test {

struct ServicesFixture : ::testing::Test {
  plat::test::TestRuntime t;
  plat::DeviceServices& services = t->module<plat::DeviceServices>();
  plat::ScriptedServiceSet s = services.useScripted();

  ServicesFixture() { resetRemoteStatics(); }
  ~ServicesFixture() override { resetRemoteStatics(); }

  static void resetRemoteStatics() {
    AdController::AppVersion = "false";
    AdController::IosAppVersion = "false";
    AdController::showlbbtns = "false";
    AdController::fbbtn = "false";
    AdController::_islandscape = "true";
  }
  /// Lets every scripted worker hand on its answers, then runs one frame.
  void deliver() {
    s.flush();
    t.frame();
  }
  /// Delivers for n frames.
  void deliver(int n) {
    for (int i = 0; i < n; ++i) deliver();
  }
  plat::GameObject* object(const std::string& name) { return t->createObject(name); }
};

}  // namespace services_test
