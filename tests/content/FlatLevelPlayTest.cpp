// Playing the flat levels end to end: taps through the camera win level 0 (as
// a returning player and from a fresh start with the first-level tutorial), and
// filling the buffer row then declining the rescue loses a level.
#include "FlatLevelFixture.h"

#include "app/RunReport.h"
#include "framework/CollectedStacksCounter.h"
#include "platform/base/LogCapture.h"

namespace content_test {
namespace {

using plat::Prefs;

// One way to enter level 0. Both cases must end with the same taps, score and coins, so the
// first-level tutorial may not swallow a tap.
struct WinCase {
  const char* name;
  bool returningPlayer;
};

class WinLevelZero : public FlatLevelFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinLevelZero, EveryContainerLeavesAndTheWinPaysScoreUnlockAndCoins) {
  // Capturing starts before the scene loads, so an error logged while the level is built also
  // fails the check at the end.
  plat::LogCapture log;
  RunReport report;
  // Begun before play, because the report text compares stored values with those at this point, as
  // in "CoinScore: - -> 6".
  report.begin(t.rt());
  startLevel(0, GetParam().returningPlayer);
  const int coinsBefore = coins();
  // Counted now because the win leaves CurrentScrews empty.
  const size_t screwsOnModel = LevelManagerUnvuvudUze::instance->CurrentScrews().size();
  ASSERT_EQ(queued.size(), 2u);
  ASSERT_EQ(screwsOnModel, 6u);

  const int taps = playToWin(40);

  ASSERT_TRUE(cleared()) << "not cleared after " << taps << " taps";
  EXPECT_FALSE(failed());
  // Every container has left its slot and counted towards the goal (the last may still be rising).
  for (auto& c : queued) EXPECT_TRUE(!c || !c->transform().parent()) << c->name() << " did not leave";
  EXPECT_EQ(Vantorel::CollectedStacksCounter::instance->GetCurrentlyCollected(), 2);
  EXPECT_TRUE(LevelManagerUnvuvudUze::instance->CurrentScrews().empty());
  EXPECT_EQ(taps, 6) << "every tap of a free, matching screw is taken";
  EXPECT_EQ(Prefs::getInt("TotalScore"), 100);
  // The key number is the level index plus one: level 0 writes Levelf1 and level 1 writes Levelf2.
  EXPECT_EQ(Prefs::getInt("Levelf1"), 1);
  EXPECT_EQ(coins(), coinsBefore + 6);
  EXPECT_EQ(Prefs::getInt("PeggyCoin"), 12);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  const std::string text = report.text(t.rt());
  EXPECT_NE(text.find("level 1: cleared"), std::string::npos) << text;
  EXPECT_NE(text.find("TotalScore: - -> 100"), std::string::npos) << text;
  EXPECT_NE(text.find("CoinScore: - -> 6"), std::string::npos) << text;
}

// The lambda's result becomes part of the test name, so each case name must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Players, WinLevelZero,
                         ::testing::Values(WinCase{"ReturningPlayer", true}, WinCase{"FirstStart", false}),
                         [](const auto& info) { return std::string(info.param.name); });

using BufferLevel = FlatLevelFixture;

TEST_F(BufferLevel, BufferedScrewsMoveOnWhenTheirContainerDocksAndTheLevelIsWon) {
  startLevel(1, true);
  // The containers must dock first: parkInBuffer compares colours with the open ones, and with
  // none open it would take any tappable screw.
  t.seconds(2.5f);
  ASSERT_EQ(openContainers().size(), 2u);
  ContainerHolesHolder& buffer = *ContainersManager::instance->nonColoredHoles;
  ScrewForJam* first = parkInBuffer();
  t.seconds(0.2f);
  ScrewForJam* second = parkInBuffer();
  // parkInBuffer returns null when every tappable screw matches an open container.
  ASSERT_TRUE(first && second);
  t.seconds(1.0f);
  EXPECT_EQ(ContainerHolesHolder::RowOfHole(first->reservedHole.get()), &buffer);
  EXPECT_EQ(buffer.ReservedHoleCount(), 2);
  EXPECT_EQ(coins(), 0) << "buffer reservations pay nothing";

  const int taps = playToWin(60);

  ASSERT_TRUE(cleared()) << "not cleared after " << taps << " more taps";
  // Twelve screws in all, less the two parked above, leaves ten taps.
  EXPECT_EQ(taps, 10) << "the two buffered screws moved on by themselves";
  EXPECT_EQ(buffer.ReservedHoleCount(), 0);
  EXPECT_EQ(Prefs::getInt("TotalScore"), 200);
  EXPECT_EQ(Prefs::getInt("Levelf2"), 1);
  EXPECT_EQ(coins(), 12) << "every screw paid once it reached its container";
}

class LoseLevel : public FlatLevelFixture {};

TEST_F(LoseLevel, AFullBufferRowAndADeclinedRescueFailWithoutScoreOrUnlock) {
  startLevel(1, true);
  t.seconds(2.5f);  // both open slots take a container
  std::vector<ContainerHolesHolder*> docked = openContainers();
  ASSERT_EQ(docked.size(), 2u);
  ContainerHolesHolder& buffer = *ContainersManager::instance->nonColoredHoles;
  const int bufferHoles = static_cast<int>(buffer.holes.size());
  ASSERT_EQ(bufferHoles, 5);

  // A failed ASSERT inside the helper ends only the helper, so the row count is checked again
  // here.
  fillBufferRow(docked);
  EXPECT_EQ(buffer.ReservedHoleCount(), bufferHoles);
  PauseManager& hud = *PauseManager::instance;
  EXPECT_FALSE(shown(hud.watchvideo_screwContainer));
  // The last tap was 0.1 s before this wait, so 1.3 s have passed by its end, beyond the
  // one-second delay.
  t.seconds(1.2f);  // the buffer row check, a second after the last reservation
  ASSERT_TRUE(shown(hud.watchvideo_screwContainer)) << "slot 2 is locked: the slot-unlock rescue is offered";
  EXPECT_FALSE(failed());

  // Closing the offer is what declines it; the level has not failed until then.
  press(hud.watchvideo_screwContainer->transform().find("CloseButton")->gameObject());
  t.seconds(0.5f);

  EXPECT_TRUE(failed());
  EXPECT_FALSE(cleared());
  EXPECT_FALSE(shown(hud.watchvideo_screwContainer));
  EXPECT_EQ(Prefs::getInt("TotalScore", 0), 0);
  // Stricter than the score check, which also accepts a stored 0: here the key must never have
  // been written.
  EXPECT_FALSE(Prefs::hasKey("Levelf2"));
  EXPECT_EQ(coins(), 0) << "buffer reservations pay nothing";
}

}  // namespace
}  // namespace content_test
