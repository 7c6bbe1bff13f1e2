// The tutorial hand (drag shuttle, tap rows and their 0.2 s condition poll),
// the keyboard tutorial and the timed tutorial panel.
#include <gtest/gtest.h>

#include <functional>

#include "MainCameraFixture.h"
#include "TestRuntime.h"
#include "framework/TutorialHandManager.h"
#include "framework/TutorialMovement.h"
#include "framework/TutorialUI.h"
#include "platform/anim/Animation.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Vantorel {
namespace {

using plat::Vec2;
using plat::Vec3;
using Type = TutorialHandManager::TutorialType;

// An orthographic main camera over a screen overlay canvas of 1080 x 2340 pixels.
class TutorialHand : public ::testing::Test {
 protected:
  void SetUp() override {
    cam = test::portraitMainCamera(t, {0, 0, -10});
    cam->setOrthographic(true);
    // Taken as half the height of the view, 11.7 makes 23.4 units over 2340 pixels, or 100 pixels
    // to a unit.
    cam->setOrthographicSize(11.7f);
    canvas = t->createObject("Canvas");
    canvas->addComponent<plat::Canvas>();
    t.frame();
  }
  plat::Transform* point(const std::string& name, const Vec3& at) {
    plat::GameObject* go = t->createObject(name);
    go->transform().setPosition(at);
    return &go->transform();
  }
  // The hand, configured by `setup` before it is enabled.
  TutorialHandManager* makeHand(const std::function<void(TutorialHandManager&)>& setup) {
    hand = t->createObject("Hand", &canvas->transform());
    // Kept inactive while it is put together, because the tutorial starts as soon as the hand is
    // enabled and reads its targets and conditions then.
    hand->setActive(false);
    hand->addComponent<plat::RectTransform>();
    auto* h = hand->addComponent<TutorialHandManager>();
    // The hand is its own holder, so hiding the tutorial makes the hand itself inactive, which is
    // what the tests check.
    h->tutorialHolder = hand;
    setup(*h);
    hand->setActive(true);
    return h;
  }
  // Where the hand is on the screen, and where a world point is.
  Vec2 handOnScreen() const { return Vec2(hand->transform().position().x, hand->transform().position().y); }
  Vec2 onScreen(const plat::Transform* p) const {
    const Vec3 s = cam->worldToScreenPoint(p->position());
    return Vec2(s.x, s.y);
  }
  void expectHandOver(const plat::Transform* p, const std::string& what) {
    EXPECT_NEAR(handOnScreen().x, onScreen(p).x, 0.5f) << what;
    EXPECT_NEAR(handOnScreen().y, onScreen(p).y, 0.5f) << what;
  }

  plat::test::TestRuntime t{1, 0.02f};
  plat::Camera* cam = nullptr;
  plat::GameObject* canvas = nullptr;
  plat::GameObject* hand = nullptr;
};

TEST_F(TutorialHand, ADragOfFiveUnitsAtSpeedTenTakesHalfASecondAndRestsOneSecondAtEachEnd) {
  plat::Transform* a = point("A", {-2.5f, 0, 0});
  plat::Transform* b = point("B", {2.5f, 0, 0});
  std::vector<double> reached;
  std::vector<Vec2> handAtReach;
  TutorialHandManager* h = makeHand([&](TutorialHandManager& m) {
    m.tutorialType = Type::MoveFromAtoB;
    m.startTarget = a;
    m.endTarget = b;
    // Bound before the hand is enabled, so the first arrival already leads to the way back after a
    // rest of one second.
    m.OnReachedEndTarget.addBinding(plat::Ref<plat::Object>(&m), "MoveBackAfterSeconds", plat::OpArg(1.0f));
  });
  // Notes the time and the place of every arrival, so rests and travel can be checked afterwards
  // from the differences.
  h->OnReachedEndTarget.addListener([&] {
    reached.push_back(plat::Time::time());
    handAtReach.push_back(handOnScreen());
  });
  const double began = plat::Time::time();
  // 5 units at speed 10 take 0.5 s, so 0.25 s is half way, near the screen centre at x = 540.
  t.seconds(0.25f);
  EXPECT_TRUE(reached.empty());
  EXPECT_NEAR(handOnScreen().x, 540, 40) << "half way across";
  t.seconds(0.35f);
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_NEAR(reached[0] - began, 0.5, 0.05);
  EXPECT_NEAR(handAtReach[0].x, onScreen(b).x, 0.5f) << "on the reached target when the event runs";
  // This brings the clock to 1.5 s, when the rest that began at 0.5 s is just running out.
  t.seconds(0.9f);  // resting at B for a second before the way back
  expectHandOver(b, "resting at the far end");
  // By 4 s the arrivals are at about 0.5, 2.0 and 3.5 s: B, then A, then B again.
  t.seconds(2.5f);
  ASSERT_GE(reached.size(), 3u);
  EXPECT_NEAR(reached[1] - reached[0], 1.5, 0.05) << "one second rest, half a second back";
  EXPECT_NEAR(handAtReach[1].x, onScreen(a).x, 0.5f);
  EXPECT_NEAR(reached[2] - reached[1], 1.5, 0.05);
}

TEST_F(TutorialHand, ADragHidesAsDoneWhenAWatchedChildCountFalls) {
  plat::Transform* box = point("Box", {0, 0, 0});
  // The box starts with one child, so destroying the piece takes the count from 1 to 0.
  plat::GameObject* piece = t->createObject("Piece", box);
  TutorialHandManager* h = makeHand([&](TutorialHandManager& m) {
    m.startTarget = point("A", {0, 0, 0});
    m.endTarget = point("B", {3, 0, 0});
    m.conditionObjects.emplace_back(box);
    m.childCountNeedToDecrease = true;
  });
  t.seconds(0.5f);
  EXPECT_TRUE(hand->activeSelf());
  t->destroy(piece);
  // Longer than the 0.2 s between two polls, so at least one poll sees the new count.
  t.seconds(0.25f);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(h->tutorialIsCompleted);
}

TEST_F(TutorialHand, AMovementKeyHidesTheHandWithoutMarkingItDone) {
  TutorialHandManager* h = makeHand([&](TutorialHandManager& m) {
    m.startTarget = point("A", {0, 0, 0});
    m.endTarget = point("B", {3, 0, 0});
  });
  t.seconds(0.1f);
  t->module<plat::InputModule>().pressKey(plat::KeyCode::LeftArrow);
  t.frame();
  EXPECT_FALSE(hand->activeSelf());
  // Hiding and completing are separate: the key puts the hand away, but the task that it shows has
  // not been done.
  EXPECT_FALSE(h->tutorialIsCompleted);
}

TEST_F(TutorialHand, ARowOfTapsStepsOnEachFiredConditionAtTheNextPoll) {
  plat::Transform* targets[] = {point("T0", {-3, 2, 0}), point("T1", {0, -4, 0}), point("T2", {4, 1, 0})};
  plat::Transform* slot0 = point("Slot0", {0, 0, 0});
  plat::Transform* slot1 = point("Slot1", {0, 0, 0});
  plat::Transform* block = point("Block", {1, 1, 0});
  TutorialHandManager* h = makeHand([&](TutorialHandManager& m) {
    m.tutorialType = Type::ClickOnAthenB;
    for (plat::Transform* p : targets) m.targetsToClickOn.emplace_back(p);
    // Two kinds of condition feed the same row: a slot fires when it gains a child, and the block
    // fires when it moves. Each one that fires takes the hand one target further.
    m.conditionObjects = {slot0, slot1};
    m.conditionObjectsToCheckMovement = {block};
  });
  t.frame();
  expectHandOver(targets[0], "first target");
  EXPECT_TRUE(targets[0]->gameObject().activeSelf());
  EXPECT_FALSE(targets[1]->gameObject().activeSelf()) << "only the current target is shown";

  // A screw lands in slot 0: the hand moves on at the next poll, not before.
  t.seconds(0.21f);  // just past a poll
  t->createObject("Screw", slot0);
  t.frame();
  EXPECT_EQ(h->tempTargetToClickOnIndex, 0);
  t.seconds(0.2f);
  EXPECT_EQ(h->tempTargetToClickOnIndex, 1);
  expectHandOver(targets[1], "second target");
  EXPECT_TRUE(targets[1]->gameObject().activeSelf());
  EXPECT_FALSE(targets[0]->gameObject().activeSelf());
  // The current target moves: the hand follows it every frame.
  targets[1]->setPosition({1, -3, 0});
  t.frame();
  expectHandOver(targets[1], "following the target");

  // Half a unit of movement is enough to fire the condition, without any change in child count.
  block->setPosition({1, 1.5f, 0});
  t.seconds(0.25f);
  EXPECT_EQ(h->tempTargetToClickOnIndex, 2);
  EXPECT_TRUE(hand->activeSelf());

  // The hand is already on the last target, so this condition ends the row instead of moving on.
  t->createObject("Screw", slot1);
  t.seconds(0.25f);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(h->tutorialIsCompleted);
}

TEST_F(TutorialHand, AnEmptyRowOfTapsHidesTheHandAsDone) {
  TutorialHandManager* h = makeHand([&](TutorialHandManager& m) { m.tutorialType = Type::ClickOnAthenB; });
  // Checked without running a frame: with nothing to tap, the hand is finished by the time it has
  // been enabled.
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(h->tutorialIsCompleted);
}

// The keyboard tutorial with a key animation per letter.
class KeyboardTutorial : public ::testing::Test {
 protected:
  TutorialMovement* make(std::vector<char> keys) {
    go = t->createObject("Keys");
    auto* tm = go->addComponent<TutorialMovement>();
    // The last letter of each name is the key that the animation belongs to, and the tests look
    // the children up by these names.
    for (const char* n : {"Key W", "Key D", "Key B"}) {
      plat::GameObject* k = t->createObject(n, &go->transform());
      auto* anim = k->addComponent<plat::Animation>();
      auto clip = std::make_shared<plat::AnimationClip>("press", 0.5f);
      anim->setPlayAutomatically(false);
      anim->setClip(clip);
      tm->keyAnims.emplace_back(anim);
    }
    // Set after the component is added but before the first frame, so callers must not run a frame
    // in between.
    tm->keysNeedToBePressed = std::move(keys);
    return tm;
  }
  // The frame between press and release lets the tutorial see the key go down. The second frame
  // settles the release, so that the next press counts as a new one.
  void press(plat::KeyCode k) {
    input().pressKey(k);
    t.frame();
    input().releaseKey(k);
    t.frame();
  }
  plat::InputModule& input() { return t->module<plat::InputModule>(); }
  plat::Animation* keyAnim(const std::string& name) {
    return go->transform().find(name)->gameObject().getComponent<plat::Animation>();
  }
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* go = nullptr;
};

TEST_F(KeyboardTutorial, PressingEachRequiredKeyHidesItForGood) {
  make({'W', 'D'});
  input();
  t.frame();
  press(plat::KeyCode::D);
  EXPECT_TRUE(keyAnim("Key D")->isPlaying());
  // One of the two required keys is still open, so the tutorial stays on.
  EXPECT_TRUE(go->activeSelf());
  press(plat::KeyCode::W);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(plat::Prefs::getInt("MovementTutorialDone"), 1);
  // The restart clears the scene but keeps what was saved, so the second tutorial hides on its
  // first frame without a key press.
  t.restart();  // the flag was flushed when it was set
  make({'W', 'D'});
  t.frame();
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(KeyboardTutorial, TheDownArrowTicksOffB) {
  TutorialMovement* tm = make({'B', 'D'});
  input();
  t.frame();
  press(plat::KeyCode::DownArrow);
  EXPECT_TRUE(keyAnim("Key B")->isPlaying());
  EXPECT_FALSE(keyAnim("Key D")->isPlaying());
  // Pressing the arrow removes B from the list of open keys and leaves D, so the tutorial goes on.
  EXPECT_EQ(tm->keysNeedToBePressed, std::vector<char>{'D'});
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(KeyboardTutorial, ItHidesItselfWhenTimeIsUp) {
  make({'W'});
  // The limit is 10 s: still there at 9.9 s and gone at 10.1 s. Running out of time stores the
  // same flag as pressing the keys.
  t.seconds(9.9f);
  EXPECT_TRUE(go->activeSelf());
  t.seconds(0.2f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(plat::Prefs::getInt("MovementTutorialDone"), 1);
}

TEST(TutorialPanel, ShowingAgainHidesThreeSecondsAfterTheLastShow) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* panel = t->createObject("Panel");
  plat::GameObject* flash = t->createObject("Flash");
  auto* ui = t->createObject("Tutorial")->addComponent<TutorialUI>();
  ui->panel = panel;
  ui->flashingAnimationsUI.emplace_back(flash->addComponent<plat::Animation>());
  t.frame();  // shown on its first frame
  EXPECT_TRUE(panel->activeSelf());
  t.seconds(2);
  ui->ShowTutorial(true);
  // The first show would hide the panel at 3 s and the second, made at 2 s, at 5 s. Still visible
  // at 4.9 s, the panel shows that the earlier deadline was dropped.
  t.seconds(2.9f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(flash->activeSelf());
  t.seconds(0.2f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
}  // namespace Vantorel
