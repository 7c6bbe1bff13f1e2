// End to end: app/scripts/flat_0_boosters_win.txt replayed from a fresh start
// wins the first flat level through its booster hint: when the first container
// leaves, only the hammer's button is uncovered and the hand points at it; the
// hammer, free while its hint shows, breaks the last block.
#include "FlatLevelFixture.h"

#include "app/InputScript.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"

namespace content_test {
namespace {

using BoosterWin = FlatLevelFixture;

TEST_F(BoosterWin, TheScriptWinsTheFirstFlatLevelWithTheHammerItsHintOffers) {
  plat::LogCapture log;
  startLevel(0, false);
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(SCREWJAM_SOURCE_DIR) + "/app/scripts/flat_0_boosters_win.txt", error);
  ASSERT_TRUE(script) << error;
  TutorialHandler* tut = TutorialHandler::Instance.get();
  ASSERT_NE(tut, nullptr);
  const std::string hammerHint = TutorialHandler::PowerUpHintText(0, false);
  bool hintSeen = false;
  std::vector<bool> coveredDuringHint;
  for (int i = 0; i < 1500 && !cleared(); ++i) {
    script->update(t.rt());
    t.frame();
    if (!hintSeen && tut->isTutorialActive && tut->messageText && tut->messageText->text() == hammerHint) {
      hintSeen = true;
      for (const auto& b : PauseManager::instance->powerUps) coveredDuringHint.push_back(b && b->activeSelf());
    }
  }
  EXPECT_TRUE(cleared());
  EXPECT_EQ(script->skipped(), 0);
  t.seconds(1);
  EXPECT_FALSE(tut->isTutorialActive) << "no hint follows the win: " << tut->messageText->text();
  EXPECT_FALSE(tut->hideArea->activeSelf());
  EXPECT_TRUE(hintSeen) << "the hammer's hint showed when the red container left";
  ASSERT_FALSE(coveredDuringHint.empty());
  EXPECT_FALSE(coveredDuringHint[0]) << "the hammer's button is the one left uncovered";
  for (size_t i = 1; i < coveredDuringHint.size(); ++i) EXPECT_TRUE(coveredDuringHint[i]) << "booster " << i;
  EXPECT_EQ(plat::Prefs::getInt("Hammer_count"), 1) << "a hammer used on its hint costs nothing";
  EXPECT_EQ(plat::Prefs::getInt("Drill_count"), 1);
  EXPECT_EQ(plat::Prefs::getInt("Cleaner_count"), 1);
  EXPECT_TRUE(LevelManagerUnvuvudUze::instance->CurrentScrews().empty());
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

}  // namespace
}  // namespace content_test
