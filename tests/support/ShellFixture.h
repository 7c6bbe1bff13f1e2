#pragma once
// The game's scenes as it registers them, started from the intro scene (which
// creates the persistent overlay, ad facade, analytics and game services) on
// scripted device services, and a player who presses interface elements by
// name where they are drawn.
#include <gtest/gtest.h>

#include <string>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "shell/LevelSelectionManager.h"
#include "shell/LoadingPage.h"

namespace shell_test {

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelSelectionManager::theme_sel = -1;
    plat::test::freshAdLibrary();
    plat::Time::setTimeScale(1);
    scripted = t->module<plat::DeviceServices>().useScripted();
    GameContent::registerAll(t.rt());
  }

  /// Starts the game at the intro, answers the ad library, then moves straight to `scene`.
  void startAt(const std::string& scene) {
    t->scenes().loadNow("Intro");
    plat::test::answerAds(t, *scripted.ads);
    if (scene != "Intro") t->scenes().loadNow(scene);
    t.frames(2);
  }

  /// Steps through a scene change: until the overlay starts a load (at most 1 s), then until it is done.
  void settle(float seconds = 3) {
    auto loading = [] { return LoadingPage::instance && LoadingPage::instance->isLoading(); };
    for (float s = 0; s < 1 && !loading(); s += t.frameTime()) t.frame();
    for (float s = 0; s < seconds && loading(); s += t.frameTime()) t.frame();
    t.frames(2);
  }

  std::string scene() { return t->scenes().activeName(); }
  plat::GameObject* find(const std::string& name) { return t->find(name); }
  bool shown(const std::string& name) { return find(name) != nullptr; }

  static plat::Vec2 middleOf(plat::GameObject& ui) {
    return plat::RectUtility::screenCentre(*plat::RectTransform::of(ui));
  }
  /// A finger down on a screen point in one frame and up in the next.
  void tapAt(const plat::Vec2& p) {
    plat::InputModule& in = t->module<plat::InputModule>();
    in.beginTouch(0, p);
    in.endTouch(0, p);
    t.frames(2);
  }
  /// Taps the middle of the active interface element of that name.
  void press(const std::string& name) {
    plat::GameObject* go = find(name);
    ASSERT_TRUE(go) << "no active " << name << " to press in " << scene();
    tapAt(middleOf(*go));
  }

  /// After a win: claims the gift box, closes it and puts off the rating prompt that follows.
  void takeGiftBox() {
    t.seconds(0.6f);  // the claim button shows half a second after the box
    press("GiftClaimButton");
    t.seconds(2.0f);  // the reward rises and the close button shows
    press("GiftCloseButton");
    if (find("Later")) press("Later");
  }

  /// "name:param=value" of each analytics event with an integer parameter.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& c : scripted.analytics->calls().named("logEventInt"))
      out.push_back(c.args[0] + ":" + c.args[1] + "=" + c.args[2]);
    return out;
  }

  plat::test::TestRuntime t{13, 0.02f};
  plat::ScriptedServiceSet scripted;
};

}  // namespace shell_test
