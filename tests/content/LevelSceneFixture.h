#pragma once
// A level scene as the game registers it, with the persistent services a
// level reports to, and a player that taps screws through their screen points
// and presses interface buttons where they are drawn. FlatLevelFixture loads
// the flat levels; other scenes load through startScene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "content/GameContent.h"
#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/RayCastDetection.h"
#include "jam/ScrewForJam.h"
#include "jam/TutorialHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "shell/LevelSelectionManager.h"
#include "shell/LoadingPage.h"
#include "shell/PauseManager.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace content_test {

class LevelSceneFixture : public ::testing::Test {
 protected:
  /// A runtime of this seed and frame time (the game itself runs with seed 12345 at 60 frames a second).
  explicit LevelSceneFixture(uint32_t seed = 11, float frameTime = 0.02f) : t{seed, frameTime} {}
  void SetUp() override {
    LevelSelectionManager::theme_sel = -1;
    plat::test::freshAdLibrary();
    scripted = t->module<plat::DeviceServices>().useScripted();
    GameContent::registerAll(t.rt());
    plat::GameObject* services = t->createObject("Services");
    services->addComponent<AdController>();
    services->addComponent<Corvane::AdmobManager>();
    services->addComponent<AchievmentsHandler>();
    services->addComponent<FirebaseInit>();
    services->addComponent<LoadingPage>();
    t->dontDestroyOnLoad(services);
  }

  /// Loads the level of an index in a mode's scene (0 flat, 1 3D, 2 colour rush); a returning player has the
  /// first-level tutorial and the turning help behind them.
  void startScene(int mode, int index, bool returningPlayer) {
    plat::Prefs::setInt("Theme_select", mode);
    static const char* const kIndexKeys[] = {"Game_LevelIndex", "Game_LevelIndex2", "Game_LevelIndex3"};
    static const char* const kScenes[] = {"Flat_Levels", "3D_Levels", "ChoseColor_Levels"};
    plat::Prefs::setInt(kIndexKeys[mode], index);
    if (returningPlayer) {
      plat::Prefs::setString("Tutoriallevel1Flat", "true");
      plat::Prefs::setString(mode == 0 ? "TutorialRotatelevel1Flat" : "TutorialRotatelevel13d", "true");
      plat::Prefs::setString("TutorialINtro", "true");
      if (mode == 2) {
        Vantorel::GameData::SetTutorialComplete();
        Vantorel::GameData::RotateHelpComplete();
      }
    }
    t->scenes().loadNow(kScenes[mode]);
    t.frame();
    ASSERT_TRUE(ContainersManager::instance) << "the level has no container manager";
    for (plat::Transform* c : ContainersManager::instance->transform().children())
      queued.emplace_back(c->getComponent<ContainerHolesHolder>());
  }

  static bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeInHierarchy(); }
  bool cleared() const { return shown(SetUpLevelDetailsUI::instance->levelClearedPanel); }
  bool failed() const { return shown(SetUpLevelDetailsUI::instance->levelFailedPanel); }

  /// A finger down on a screen point in one frame and up in the next.
  void tapAt(const plat::Vec2& p) {
    plat::InputModule& in = t->module<plat::InputModule>();
    in.beginTouch(0, p);
    in.endTouch(0, p);
    t.frames(2);
  }
  /// One finger drags across the turning area: pressed, moved in `steps` frames by (dx, dy), released.
  void drag(const plat::Vec2& from, const plat::Vec2& by, int steps = 10) {
    plat::InputModule& in = t->module<plat::InputModule>();
    in.beginTouch(0, from);
    t.frame();
    for (int i = 1; i <= steps; ++i) {
      in.moveTouch(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      t.frame();
    }
    in.endTouch(0, from + by);
    t.frame();
  }
  static plat::Vec2 screenOf(const plat::Vec3& world) {
    const plat::Vec3 s = plat::Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
  }
  /// Taps the head of a screw where the camera shows it.
  void tapScrew(ScrewForJam& s) { tapAt(screenOf(s.getComponent<RayCastDetection>()->headCenter())); }
  /// The screen point of an interface element's middle, where its canvas shows it.
  static plat::Vec2 middleOf(plat::GameObject& ui) {
    return plat::RectUtility::screenCentre(*plat::RectTransform::of(ui));
  }
  /// Taps the middle of an interface element.
  void press(plat::GameObject& ui) { tapAt(middleOf(ui)); }
  /// Presses a named child of an interface element ("BuyButton" of a popup).
  void pressChild(const plat::Ref<plat::GameObject>& ui, const char* child) {
    ASSERT_TRUE(ui) << "no interface element to press " << child << " in";
    plat::Transform* c = ui->transform().find(child);
    ASSERT_TRUE(c) << ui->name() << " has no " << child;
    press(c->gameObject());
  }

  /// Docked containers that still have a free hole.
  std::vector<ContainerHolesHolder*> openContainers() const {
    std::vector<ContainerHolesHolder*> out;
    ContainersManager& m = *ContainersManager::instance;
    for (auto& c : m.containers)
      if (c && m.IsDocked(c.get()) && c->HasFreeHole()) out.push_back(c.get());
    return out;
  }
  /// Screws still on the model that may be tapped now.
  std::vector<ScrewForJam*> tappable() const {
    std::vector<ScrewForJam*> out;
    for (ScrewForJam* s : LevelManagerUnvuvudUze::instance->CurrentScrews())
      if (s->canUnscrewByClick && !s->isAnimating && !s->reservedHole) out.push_back(s);
    return out;
  }
  /// A screw a docked container takes, or the tutorial's screw while a tutorial step shows.
  virtual ScrewForJam* winningMove() {
    TutorialHandler* tut = TutorialHandler::Instance.get();
    if (tut && tut->isTutorialActive && tut->currentScrew) {
      ScrewForJam* s = tut->currentScrew->getComponentInChildren<ScrewForJam>();
      return s && s->canUnscrewByClick && !s->reservedHole ? s : nullptr;
    }
    for (ScrewForJam* s : tappable())
      for (ContainerHolesHolder* c : openContainers())
        if (c->GetContainerColor() == s->thisColor()) return s;
    return nullptr;
  }

  /// Plays until the level is cleared: closes the tutorial pages and taps matching screws.
  int playToWin(float maxSeconds) {
    int taps = 0;
    TutorialHandler* tut = TutorialHandler::Instance.get();
    for (float elapsed = 0; elapsed < maxSeconds && !cleared() && !failed(); elapsed += 0.1f) {
      if (tut && shown(tut->introPage)) press(tut->introPage->transform().find("PlayButton")->gameObject());
      if (tut && shown(tut->rotactionMessage))
        press(tut->rotactionMessage->transform().find("OkButton")->gameObject());
      if (ScrewForJam* s = winningMove()) {
        tapScrew(*s);
        ++taps;
      }
      t.seconds(0.1f);
    }
    return taps;
  }

  int coins() const { return plat::Prefs::getInt("CoinScore", 0); }

  virtual ~LevelSceneFixture() = default;

  plat::test::TestRuntime t;
  plat::ScriptedServiceSet scripted;
  std::vector<plat::Ref<ContainerHolesHolder>> queued;  // the level's containers at start
};

}  // namespace content_test
