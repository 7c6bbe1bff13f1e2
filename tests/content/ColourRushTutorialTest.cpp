// The colour-rush tutorial steps in the "ChoseColor_Levels" scene: a new
// player's first level points at the first waiting car until a car drives, and
// a stuck player with fill charges is pointed at the fill booster once.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "framework/GameData.h"
#include "jam/ColorChoseHandler.h"
#include "platform/ui/Text.h"

namespace content_test {
namespace {

using ColourRushTutorial = LevelSceneFixture;

TEST_F(ColourRushTutorial, TheFirstLevelPointsAtTheFirstCarUntilACarDrives) {
  startScene(2, 0, false);
  TutorialHandler* tut = TutorialHandler::Instance.get();
  ASSERT_NE(tut, nullptr);
  ASSERT_TRUE(shown(tut->introPage));
  ASSERT_TRUE(tut->containerPoint) << "the scene gives the hand a point over the first car";
  press(tut->introPage->transform().find("PlayButton")->gameObject());
  EXPECT_TRUE(tut->isTutorialActive);
  EXPECT_EQ(tut->messageText->text(), "Select Container to move");
  t.seconds(0.6f);  // the hand's move
  const plat::Vec2 car = screenOf(queued[0]->transform().position());
  const plat::Vec3 hand = tut->hand->transform().position();
  const float drop = TutorialHandler::kHandDrop * tut->hand->transform().parent()->lossyScale().y;
  EXPECT_NEAR(hand.x, car.x, 2);
  EXPECT_NEAR(hand.y, car.y - drop, 2) << "the hand stands just below the car";
  EXPECT_TRUE(shown(tut->hand));
  tapAt(car);
  EXPECT_EQ(ColorChoseHandler::Instance->currentMoving.size(), 1u) << "the car drives";
  EXPECT_FALSE(tut->isTutorialActive);
  EXPECT_FALSE(shown(tut->hand));
  EXPECT_FALSE(shown(tut->messageBox));
}

TEST_F(ColourRushTutorial, AStuckPlayerWithFillChargesIsPointedAtTheFillBoosterOnce) {
  Vantorel::GameData::SetFillPower(1);
  startScene(2, 3, true);
  ASSERT_TRUE(Vantorel::GameData::CanShowFullFillPower());
  TutorialHandler* tut = TutorialHandler::Instance.get();
  ASSERT_NE(tut, nullptr);
  const std::string hint = TutorialHandler::PowerUpHintText(2, true);
  // Every colour under the lid docks; the lid's own car waits and the board is stuck.
  for (int car = 0; car < 5; ++car) {
    tapAt(screenOf(queued[static_cast<size_t>(car)]->transform().position()));
    t.seconds(0.6f);
  }
  for (int i = 0; i < 40 && tut->messageText->text() != hint; ++i) t.seconds(0.25f);
  ASSERT_EQ(tut->messageText->text(), hint);
  EXPECT_TRUE(tut->isTutorialActive);
  EXPECT_TRUE(shown(tut->hand));
  const auto& blockers = PauseManager::instance->powerUps;
  for (size_t i = 0; i < blockers.size(); ++i) EXPECT_EQ(shown(blockers[i]), i != 2) << "blocker " << i;
  EXPECT_FALSE(Vantorel::GameData::CanShowFullFillPower()) << "the first-time hint is marked shown";
  EXPECT_FALSE(failed());
}

}  // namespace
}  // namespace content_test
