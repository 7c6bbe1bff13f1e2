// End to end: app/scripts/flat_0_boosters_win.txt replayed from a fresh start
// wins the first flat level with the drill, the cleaner and the hammer: the
// drill and the hammer are spent, the cleaner (nothing to sweep) is not.
#include "FlatLevelFixture.h"

#include "app/InputScript.h"
#include "platform/base/LogCapture.h"

namespace content_test {
namespace {

using BoosterWin = FlatLevelFixture;

TEST_F(BoosterWin, TheScriptWinsTheFirstFlatLevelWithTheDrillTheCleanerAndTheHammer) {
  plat::LogCapture log;
  startLevel(0, false);
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(SCREWJAM_SOURCE_DIR) + "/app/scripts/flat_0_boosters_win.txt", error);
  ASSERT_TRUE(script) << error;
  for (int i = 0; i < 1500 && !cleared(); ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_TRUE(cleared());
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(plat::Prefs::getInt("Hammer_count"), 0) << "seeded with 1, one hammer used";
  EXPECT_EQ(plat::Prefs::getInt("Drill_count"), 0) << "seeded with 1, one drill used";
  EXPECT_EQ(plat::Prefs::getInt("Cleaner_count"), 1) << "nothing to sweep costs nothing";
  EXPECT_EQ(ContainersManager::instance->nonColoredHoles->holes.size(), 6u) << "the drill revealed a hole";
  EXPECT_TRUE(LevelManagerUnvuvudUze::instance->CurrentScrews().empty());
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

}  // namespace
}  // namespace content_test
