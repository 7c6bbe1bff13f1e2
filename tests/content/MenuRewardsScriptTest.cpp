// The menu's reward script, with the mouse only from a fresh start: the
// calendar's first day claimed, one spin of the prize wheel paid, and the
// sound effects switched off on the settings page.
#include <gtest/gtest.h>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "app/InputScript.h"
#include "content/GameContent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceServices.h"
#include "shell/LevelSelectionManager.h"

namespace content_test {
namespace {

using plat::Prefs;

TEST(MenuRewardsScript, ClaimsTheDaySpinsTheWheelAndSwitchesTheSoundOffWithTheMouse) {
  plat::test::TestRuntime t{12345, 1.0f / 60.0f};  // as the game runs it
  plat::test::freshAdLibrary();
  LevelSelectionManager::theme_sel = -1;
  t->module<plat::DeviceServices>().useScripted();
  GameContent::registerAll(t.rt());
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(SCREWJAM_SOURCE_DIR) + "/app/scripts/menu_rewards_with_mouse.txt", error);
  ASSERT_TRUE(script) << error;
  for (const auto& s : script->steps()) ASSERT_EQ(s.kind, InputScript::Kind::Click) << "line " << s.line;
  t->scenes().loadNow(t->scenes().nameOf(0));
  while (!script->finished() || t->time().unscaledTime < script->endTime() + 2) {
    script->update(t.rt());
    t.frame();
    ASSERT_LT(t->time().unscaledTime, 120) << "the script never finished";
  }
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(t->scenes().activeName(), "Main_Menu");
  EXPECT_EQ(Prefs::getInt("Day_1"), 2);
  EXPECT_FALSE(Prefs::getString("LastSpinDate").empty()) << "the day's free spin was used";
  const int prizeCoins = Prefs::getInt("CoinScore") - 500 - 200;
  const int prizeBoosters =
      Prefs::getInt("Hammer_count") + Prefs::getInt("Drill_count") + Prefs::getInt("Cleaner_count") - 3 * 4;
  // The seeded spin lands on a prize: either coins or one booster.
  EXPECT_TRUE((prizeCoins > 0 && prizeBoosters == 0) || (prizeCoins == 0 && prizeBoosters == 1))
      << prizeCoins << " coins, " << prizeBoosters << " boosters";
  EXPECT_EQ(Prefs::getInt("SoundEnabled", -1), 0);
  ASSERT_TRUE(Vantorel::SoundsManagerForTemplate::instance);
  EXPECT_FALSE(Vantorel::SoundsManagerForTemplate::instance->thisTemplateCanPlaySounds);
  EXPECT_TRUE(t->find("Menu_Ui")) << "back in the menu";
}

}  // namespace
}  // namespace content_test
