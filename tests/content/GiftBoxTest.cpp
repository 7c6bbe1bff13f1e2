// The gift box after a won flat level: the claim button shows half a second
// after the box, also while paused; a claim grants one booster of the drawn
// kind through GameData (the display's mirrors follow), once even when the
// clip's event fires twice; an empty list grants nothing; closing leads on to
// the rating prompt.
#include "FlatLevelFixture.h"

#include "framework/GameData.h"
#include "jam/GifBoxHandler.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "services/RateUs.h"

namespace content_test {
namespace {

using plat::Prefs;

class GiftBox : public FlatLevelFixture {
 protected:
  // The ASSERT macros return from the function they stand in, so this helper has to be void and is
  // called only for its effect.
  void winAndOpen() {
    startLevel(0, true);
    Vantorel::LevelManager::instance->ActivateLevelClearedPanel();
    ASSERT_TRUE(GifBoxHandler::Instance);
    ASSERT_TRUE(shown(box().mainObject));
  }
  GifBoxHandler& box() { return *GifBoxHandler::Instance; }
};

// One row per booster kind: the count stored before the level, the key it lives under, and the
// count expected after one claim.
struct GrantCase {
  const char* name;
  PowerUpsType type;
  const char* key;
  int before;  // -1: never stored
  int after;
};

class GiftBoxGrants : public GiftBox, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GiftBoxGrants, OneClaimGrantsOneOfTheDrawnKindOnce) {
  const GrantCase& c = GetParam();
  // Written before the level starts, so the count is in place for whatever reads it from then on.
  // FirstDrone has -1 and skips this: its expected 5 is the granted one on top of the 4 a missing
  // drone count stands for.
  if (c.before >= 0) Prefs::setInt(c.key, c.before);
  winAndOpen();
  // With a single entry left the draw has one possible outcome. The list is replaced after the box
  // opens and before the claim draws from it.
  box().rewards = {RewardData{c.type, nullptr}};
  t.seconds(0.6f);
  ASSERT_TRUE(shown(box().claimBtn));
  pressChild(box().mainObject, "GiftClaimButton");
  t.seconds(0.6f);  // the clip's event at 0.4 s
  box().RevealReward();  // a second event of the same clip
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(Prefs::getInt(c.key, -1), c.after);
  EXPECT_EQ(box().rewardName->text(), GifBoxHandler::RewardName(c.type));
  if (c.type == PowerUpsType::hammer) {
    EXPECT_EQ(PauseManager::instance->hammercount, c.after) << "the mirror follows";
  }
  t.seconds(1.5f);
  EXPECT_TRUE(shown(box().closeButton));
  EXPECT_FALSE(shown(box().claimBtn));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GiftBoxGrants,
                         ::testing::Values(GrantCase{"Hammer", PowerUpsType::hammer, "Hammer_count", 2, 3},
                                           GrantCase{"Cleaner", PowerUpsType::cleaner, "Cleaner_count", 0, 1},
                                           GrantCase{"Drill", PowerUpsType::drill, "Drill_count", 1, 2},
                                           GrantCase{"Shuffle", PowerUpsType::shuffle, "ShuffleScrew", 3, 4},
                                           GrantCase{"FirstDrone", PowerUpsType::drone, "DronePowerUp", -1, 5},
                                           GrantCase{"Fill", PowerUpsType::fillFull, "FillPowerUp", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftBox, TheClaimButtonShowsAfterHalfASecondAlsoWhilePaused) {
  winAndOpen();
  EXPECT_FALSE(shown(box().claimBtn));
  // Scaled time stands still from here, so the button can show only if its wait runs on unscaled
  // time.
  plat::Time::setTimeScale(0);
  t.seconds(0.6f);
  EXPECT_TRUE(shown(box().claimBtn));
  plat::Time::setTimeScale(1);
}

TEST_F(GiftBox, AnEmptyRewardListGrantsNothingAndShowsClose) {
  // A known start count: a grant of a hammer would turn the 2 into 3.
  Prefs::setInt("Hammer_count", 2);
  winAndOpen();
  box().rewards.clear();
  t.seconds(0.6f);
  pressChild(box().mainObject, "GiftClaimButton");
  t.seconds(1.0f);
  EXPECT_TRUE(shown(box().closeButton));
  EXPECT_EQ(Prefs::getInt("Hammer_count"), 2);
}

TEST_F(GiftBox, ClosingLeadsOnToTheRatingPromptUnlessThePlayerHasRated) {
  winAndOpen();
  t.seconds(0.6f);
  pressChild(box().mainObject, "GiftClaimButton");
  t.seconds(2.0f);
  pressChild(box().mainObject, "GiftCloseButton");
  EXPECT_FALSE(shown(box().mainObject));
  ASSERT_TRUE(RateUs::Instance);
  EXPECT_TRUE(shown(RateUs::Instance->mainObject));
  EXPECT_TRUE(cleared()) << "the win panel stays under it";
}

TEST_F(GiftBox, TheDrawIsUniformOverTheEntries) {
  winAndOpen();
  // Two of three entries are hammers, so a draw over entries gives 2/3 of 300, about 200. A draw
  // over distinct kinds would give about 150 and fail.
  box().rewards = {RewardData{PowerUpsType::hammer, nullptr}, RewardData{PowerUpsType::hammer, nullptr},
                   RewardData{PowerUpsType::drill, nullptr}};
  int hammers = 0;
  const int draws = 300;
  for (int i = 0; i < draws; ++i) {
    // Called directly, with no frames between, so the clip plays no part and 300 draws take no
    // game time.
    box().CLaimReward();
    box().RevealReward();
    hammers += box().currentReward.powerUpType == PowerUpsType::hammer;
  }
  // The tolerance lets roughly 170 to 230 hammers pass, more than three standard deviations (about
  // 8 each) to either side.
  EXPECT_NEAR(static_cast<double>(hammers) / draws, 2.0 / 3.0, 0.1);
}

}  // namespace
}  // namespace content_test
