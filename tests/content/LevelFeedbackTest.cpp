// What a played flat level gives back besides the puzzle: a medium vibration
// for every seated screw while vibration is on (also on a fresh install, where
// the switch was never stored), none when it is off, and the praise popup
// counting each departure, shown on the first.
#include "FlatLevelFixture.h"

#include "platform/ui/Image.h"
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

}  // namespace
}  // namespace content_test
