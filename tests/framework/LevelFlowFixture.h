/*
 * Builds a level scene in code and registers it under three names, so that tests can run the flow
 * from start to result without content files. `SetUp` prepares the scenes and a services object
 * that outlives scene loads; `startLevel` then stores the mode and index, loads the matching scene
 * and runs one frame. Tests reach the level objects through static instances, so a level has to be
 * started before `lm()` or `details()` is used. Analytics calls go to a scripted service and are
 * read back as strings.
 */
#pragma once
// A small level scene for the level flow: a manager with its goal counter and
// result panels, three level objects, the shell and service singletons it
// reports to, and the scenes it moves between.
#include <gtest/gtest.h>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedAnalyticsService.h"
#include "platform/services/ScriptedServiceSet.h"
#include "platform/core/Transform.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "shell/LevelSelectionManager.h"
#include "shell/LoadingPage.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace Vantorel::test {

class LevelFlowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, so a value left by an earlier test in the same process would otherwise carry over.
    LevelSelectionManager::theme_sel = -1;
    plat::test::freshAdLibrary();
    scripted = t->module<plat::DeviceServices>().useScripted();
    // Runs anew on each load of a level scene, so every start gets fresh objects. It captures
    // nothing and can be shared by all three registrations.
    auto build = [](plat::Runtime& rt) {
      plat::GameObject* root = rt.createObject("Vevariv Ere level");
      root->addComponent<ShowcaseParent>();
      plat::GameObject* flow = rt.createObject("LevelManager", &root->transform());
      auto* lm = flow->addComponent<LevelManager>();
      auto* counter = flow->addComponent<CollectedStacksCounter>();
      counter->needToCollect = {2};
      // Bound by method name: collecting 2 stacks calls `ActivateLevelClearedPanel` on the
      // manager. The compiler does not check the string, so a rename has to be repeated here.
      counter->OnCollectedAll.addBinding(plat::Ref<plat::Object>(lm), "ActivateLevelClearedPanel");
      rt.createObject("BlockClick", &flow->transform())->setActive(false);
      lm->levelParent = &root->transform();
      for (int i = 0; i < 3; ++i) {
        plat::GameObject* level = rt.createObject("Level" + std::to_string(i));
        level->setActive(false);
        lm->levelModels.emplace_back(level);
      }
      plat::GameObject* effect = rt.createObject("WinEffect");
      effect->setActive(false);
      lm->clearParticles.emplace_back(effect);
      plat::GameObject* ui = rt.createObject("UI");
      auto* details = ui->addComponent<SetUpLevelDetailsUI>();
      details->levelClearedPanel = rt.createObject("Cleared", &ui->transform());
      details->levelFailedPanel = rt.createObject("Failed", &ui->transform());
      details->levelClearedPanel->setActive(false);
      details->levelFailedPanel->setActive(false);
    };
    t->scenes().registerScene("Flat_Levels", build);
    t->scenes().registerScene("3D_Levels", build);
    t->scenes().registerScene("ChoseColor_Levels", build);
    t->scenes().registerScene("Lvl_Selection", [](plat::Runtime& rt) { rt.createObject("Selection"); });
    plat::GameObject* services = t->createObject("Services");
    services->addComponent<AdController>();
    services->addComponent<Corvane::AdmobManager>();
    services->addComponent<AchievmentsHandler>();
    services->addComponent<FirebaseInit>();
    services->addComponent<LoadingPage>();
    // Keeps the services alive when `startLevel` replaces the scene; they are created once, in
    // `SetUp`.
    t->dontDestroyOnLoad(services);
  }

  // Mode 0, 1 or anything else picks both the preference key and the scene. `startLevel(1, 2)`
  // stores `Theme_select` = 1 and `Game_LevelIndex2` = 2, then loads "3D_Levels". The preferences
  // are written first so that code running during the load already sees them.
  void startLevel(int mode, int index) {
    plat::Prefs::setInt("Theme_select", mode);
    const char* key = mode == 0 ? "Game_LevelIndex" : mode == 1 ? "Game_LevelIndex2" : "Game_LevelIndex3";
    plat::Prefs::setInt(key, index);
    t->scenes().loadNow(mode == 0 ? "Flat_Levels" : mode == 1 ? "3D_Levels" : "ChoseColor_Levels");
    // Must follow the load, which creates the manager. Despite its name the field receives the
    // preference key, not a number.
    LevelManager::instance->level_index = key;
    t.frame();
  }

  // The accessors read the static instance on each call, so after another load they give the new
  // scene's object; a reference kept from before does not.
  LevelManager& lm() { return *LevelManager::instance; }
  SetUpLevelDetailsUI& details() { return *SetUpLevelDetailsUI::instance; }
  AchievmentsHandler& achievements() { return *AchievmentsHandler::Instance; }

  /// "name:param=value" of each analytics event with an integer parameter.
  std::vector<std::string> analyticsEvents() const {
    // A call with the arguments level, id and 3 comes out as "level:id=3", in the order the calls
    // were made.
    std::vector<std::string> out;
    for (const auto& c : scripted.analytics->calls().named("logEventInt"))
      out.push_back(c.args[0] + ":" + c.args[1] + "=" + c.args[2]);
    return out;
  }

  plat::test::TestRuntime t{7, 0.05f};
  plat::ScriptedServiceSet scripted;
};

}  // namespace Vantorel::test
