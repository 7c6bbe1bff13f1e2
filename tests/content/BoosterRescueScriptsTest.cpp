// End to end: the shipped input scripts for the boosters and the rescues,
// replayed as the game runs them: at its seed and frame rate, from a fresh
// data folder, started at their level through the game's own start path, with
// a scripted ad service answering. A flat and a 3D level won with the hammer,
// the cleaner, the drill and the drone; a flat level whose full buffer row
// offers the slot rescue, which is declined and fails the level; and the same
// offer taken by a rewarded video, after which the level is won.
#include <gtest/gtest.h>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "app/InputScript.h"
#include "app/LevelStart.h"
#include "content/GameContent.h"
#include "framework/GameData.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Prefs.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedConsentService.h"
#include "platform/services/ScriptedHttpClient.h"
#include "platform/services/ScriptedServiceSet.h"
#include "shell/LevelSelectionManager.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace content_test {
namespace {

using plat::Prefs;

struct ScriptCase {
  const char* file;
  const char* scene;
  int level;
  bool wins;
  int hammer, cleaner, drill, drone;  // booster counts left, from the four of each a fresh folder holds
  int rewardedShows;                  // rewarded videos shown
  bool slotOpened;                    // parking slot 2, locked at start, is open at the end
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class ShippedScript : public ::testing::TestWithParam<ScriptCase> {
 protected:
  ShippedScript() {
    plat::test::freshAdLibrary();
    LevelSelectionManager::theme_sel = -1;
    scripted = t->module<plat::DeviceServices>().useScripted();
    GameContent::registerAll(t.rt());
    // The remote settings document the services ask for at start holds no values: the defaults stay.
    scripted.http->setReply(t->module<plat::DeviceServices>().settings().remoteSettingsAddress(),
                            plat::HttpReply::ok(R"({"Sheet1":[]})"));
  }
  static bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeInHierarchy(); }
  static bool cleared() { return SetUpLevelDetailsUI::instance && shown(SetUpLevelDetailsUI::instance->levelClearedPanel); }
  static bool failed() { return SetUpLevelDetailsUI::instance && shown(SetUpLevelDetailsUI::instance->levelFailedPanel); }
  /// The ad library's start-up is answered (consent not required) and every load gets an ad.
  void answerAdStartUp() {
    scripted.ads->completeInitialization(plat::AdInitStatus{});
    if (auto* consent = dynamic_cast<plat::ScriptedConsentService*>(&t->module<plat::DeviceServices>().consent()))
      consent->completeInfoUpdate(std::nullopt, plat::ConsentStatus::NotRequired,
                                  plat::PrivacyOptionsStatus::NotRequired);
  }

  plat::test::TestRuntime t{12345, 1.0f / 60.0f};  // as the game runs it
  plat::ScriptedServiceSet scripted;
};

TEST_P(ShippedScript, ReachesItsResultWithTheBoostersAndRescuesItNames) {
  const ScriptCase& c = GetParam();
  plat::LogCapture log;
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/" + c.file, error);
  ASSERT_TRUE(script) << error;
  scripted.ads->setAutoLoad(plat::AdLoadOutcome::Loaded);
  ASSERT_TRUE(LevelStart::prepare(c.scene, c.level, error)) << error;
  LevelStart::load(t.rt(), c.scene);
  bool slotLockedAtStart = false;
  for (int i = 0; i < 60 * 120 && !cleared() && !failed(); ++i) {
    script->update(t.rt());
    scripted.ads->flush();
    t.frame();
    if (i == 0) {
      // The ad library starts on the first frame; the level's slots and locks are set by then.
      answerAdStartUp();
      ASSERT_TRUE(ContainersManager::instance) << "the level has no container manager";
      slotLockedAtStart = ContainersManager::instance->containersPos[2]->isLocked;
    }
  }
  EXPECT_EQ(cleared(), c.wins);
  EXPECT_EQ(failed(), !c.wins);
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(Prefs::getInt("Hammer_count", -1), c.hammer);
  EXPECT_EQ(Prefs::getInt("Cleaner_count", -1), c.cleaner);
  EXPECT_EQ(Prefs::getInt("Drill_count", -1), c.drill);
  EXPECT_EQ(Vantorel::GameData::DronePower(), c.drone);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, plat::AdFormat::Rewarded), c.rewardedShows);
  EXPECT_EQ(slotLockedAtStart && !ContainersManager::instance->containersPos[2]->isLocked, c.slotOpened);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ShippedScript,
    ::testing::Values(ScriptCase{"flat_3_boosters_win.txt", "Flat_Levels", 3, true, 3, 3, 3, 3, 0, false},
                      ScriptCase{"3d_2_boosters_win.txt", "3D_Levels", 2, true, 3, 3, 3, 3, 0, false},
                      ScriptCase{"flat_1_buffer_fail.txt", "Flat_Levels", 1, false, 4, 4, 4, 4, 0, false},
                      ScriptCase{"flat_1_rescue_win.txt", "Flat_Levels", 1, true, 4, 4, 4, 4, 1, true}),
    [](const auto& info) {
      std::string n = info.param.file;
      return n.substr(0, n.find('.'));
    });

}  // namespace
}  // namespace content_test
