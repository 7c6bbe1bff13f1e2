// Playing a 3D level end to end: the two-model level is won by turning each
// model with drags across the screen and tapping the screws it brings into
// view, with a shuffle used on the way; the first model's blocks hang on
// their last screw, fall out of the model, and the second model follows.
#include "ThreeDLevelFixture.h"

#include <algorithm>

#include "jam/CubeWithScrews.h"
#include "platform/base/LogCapture.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"

namespace content_test {
namespace {

using plat::Prefs;

class ThreeDLevelPlay : public ThreeDLevelFixture {
 protected:
  static bool hangsOnAHinge(Vantorel::DragRotate* model) {
    if (!model) return false;
    for (CubeWithScrews* b : model->gameObject().getComponentsInChildren<CubeWithScrews>())
      if (b->getComponent<plat::HingeJoint>()) return true;
    return false;
  }
  std::string screwsLabel() const {
    PauseManager& hud = *PauseManager::instance;
    return hud.screwCount ? hud.screwCount->text() : std::string("(no label)");
  }
};

TEST_F(ThreeDLevelPlay, TwoModelsAreClearedOneAfterTheOtherByDragsTapsAndAShuffle) {
  plat::LogCapture log;
  Prefs::setInt("ShuffleScrew", 1);
  startLevel(1, true);
  const int coinsBefore = coins();
  ASSERT_EQ(queued.size(), 4u);
  ModelSwitcher* models = switcher();
  ASSERT_TRUE(models);
  ASSERT_EQ(models->models.size(), 2u);
  Vantorel::DragRotate* first = rotator(0);
  Vantorel::DragRotate* second = rotator(1);
  ASSERT_TRUE(first && second);
  t.seconds(0.5f);
  EXPECT_EQ(screwsLabel(), "Screws left: 6") << "the first model's screws only";
  EXPECT_FALSE(second->gameObject().activeSelf());

  int taps = 0, drags = 0;
  bool shuffled = false, sawHinge = false, secondShown = false;
  std::string labelWhenSecondShown, expectedWhenSecondShown;
  const plat::Quat firstStart = first->transform().rotation();
  float turnedFirst = 0;
  for (float elapsed = 0; elapsed < 150 && !cleared() && !failed(); elapsed += 0.1f) {
    if (!shuffled && taps == 2) {
      // The shuffle booster permutes the colours of the screws still on the model.
      const std::vector<int> before = colourMultiset();
      plat::Transform* button = PauseManager::instance->LevelUi->transform().find("ShuffleButton");
      ASSERT_TRUE(button);
      press(button->gameObject());
      t.seconds(1.0f);  // three flashes, then the final colours
      EXPECT_EQ(colourMultiset(), before) << "a shuffle keeps the colours the holes need";
      EXPECT_EQ(Prefs::getInt("ShuffleScrew", -1), 0) << "the shuffle was spent";
      shuffled = true;
      continue;
    }
    if (ScrewForJam* s = winningMove()) {
      tapScrew(*s);
      ++taps;
      if (!s->reservedHole) ADD_FAILURE() << "tap " << taps << " on " << s->name() << " refused: " << s->lastTapRefusal();
    } else if (!matchingScrews(false).empty()) {
      turnModel(first->gameObject().activeSelf() ? *first : *second);
      ++drags;
      if (!secondShown) turnedFirst = std::max(turnedFirst, plat::Quat::angle(firstStart, first->transform().rotation()));
    }
    sawHinge = sawHinge || hangsOnAHinge(first) || hangsOnAHinge(second);
    if (!secondShown && second->gameObject().activeSelf()) {
      secondShown = true;
      EXPECT_FALSE(first->gameObject().activeSelf()) << "one model at a time";
      labelWhenSecondShown = screwsLabel();
      // Recounted for the second model: its screws plus those still waiting in the buffer row; every screw
      // that has been given a container hole since counts down.
      int waiting = 0;
      for (auto* sc : second->gameObject().getComponentsInChildren<ScrewForJam>()) waiting += sc->reservedHole ? 0 : 1;
      if (plat::GameObject* buffer = t->find("NonColoredHolesHolder"))
        for (auto* sc : buffer->getComponentsInChildren<ScrewForJam>()) waiting += sc->isUnscrew ? 0 : 1;
      expectedWhenSecondShown = "Screws left: " + std::to_string(waiting);
    }
    t.seconds(0.1f);
  }

  ASSERT_TRUE(cleared()) << "not cleared after " << taps << " taps and " << drags << " drags";
  EXPECT_FALSE(failed());
  EXPECT_EQ(taps, 12) << "every tap of a matching screw in view is taken";
  EXPECT_GT(drags, 0) << "some screws only come into view when the model is turned";
  EXPECT_GT(turnedFirst, 30.0f) << "the drags turned the first model";
  EXPECT_TRUE(shuffled);
  EXPECT_TRUE(secondShown);
  EXPECT_EQ(labelWhenSecondShown, expectedWhenSecondShown) << "recounted for the second model";
  EXPECT_TRUE(sawHinge) << "a block with one screw left hangs on it";
  for (plat::Transform* child : first->transform().children())
    EXPECT_EQ(child->name().find("BigCube"), std::string::npos) << child->name() << " should have fallen out";
  EXPECT_TRUE(LevelManagerUnvuvudUze::instance->CurrentScrews().empty());
  EXPECT_EQ(screwsLabel(), "Screws left: 0");
  EXPECT_EQ(coins(), coinsBefore + 12) << "every screw paid once it reached its container";
  EXPECT_EQ(Prefs::getInt("Level3D2"), 1) << "the next 3D level is unlocked";
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

}  // namespace
}  // namespace content_test
