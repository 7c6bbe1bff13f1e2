// What a played flat level gives back besides the puzzle: a medium vibration
// for every seated screw while vibration is on (also on a fresh install, where
// the switch was never stored), none when it is off, and the praise popup
// counting each departure, shown on the first; and the level's store page,
// whose rewarded coins show on the level's coin label at once.
#include "FlatLevelFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/RandomMessagePopup.h"

namespace content_test {
namespace {

struct FeedbackCase {
  const char* name;
  int storedVibration;  // -1: never stored
  size_t vibrations;
};

class LevelFeedback : public FlatLevelFixture, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(LevelFeedback, SeatedScrewsVibrateAndDeparturesCallThePraise) {
  const FeedbackCase& c = GetParam();
  if (c.storedVibration >= 0) plat::Prefs::setInt("VibrateEnabled", c.storedVibration);
  startLevel(0, true);
  ASSERT_TRUE(RandomMessagePopup::Instance);
  bool praiseSeen = false;
  for (int second = 0; second < 40 && !cleared(); ++second) {
    playToWin(1);
    praiseSeen = praiseSeen || RandomMessagePopup::Instance->messageImage->gameObject().activeSelf();
  }
  ASSERT_TRUE(cleared());
  t.seconds(1);
  const auto shakes = scripted.bridge->calls().named("vibrateOneShot");
  EXPECT_EQ(shakes.size(), c.vibrations);
  for (const auto& s : shakes) EXPECT_EQ(s.args, (std::vector<std::string>{"150", "150"}));
  EXPECT_EQ(RandomMessagePopup::Instance->callCount, 2) << "one call per departure";
  EXPECT_TRUE(praiseSeen) << "shown on the first departure";
}

INSTANTIATE_TEST_SUITE_P(Switch, LevelFeedback,
                         ::testing::Values(FeedbackCase{"NeverStored", -1, 6}, FeedbackCase{"On", 1, 6},
                                           FeedbackCase{"Off", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelStore : public FlatLevelFixture {};

TEST_F(LevelStore, RewardedCoinsShowOnTheLevelsCoinLabelAtOnce) {
  startLevel(0, true);
  plat::test::answerAds(t, *scripted.ads);
  PauseManager& hud = *PauseManager::instance;
  hud.Enable_StorePage();
  t.frame();
  const int before = coins();
  pressChild(hud.StorePanel, "Shop_GetCoins");
  for (int i = 0; i < 8 && coins() == before; ++i) {
    scripted.ads->flush();
    t.frame();
  }
  EXPECT_EQ(coins(), before + 1000);
  EXPECT_EQ(hud.coinsText->text(), std::to_string(before + 1000));
}

}  // namespace
}  // namespace content_test
