// The tutorial overlay's intro, colour-rush step, booster hints and
// slot-unlock hint against the heads-up display's booster bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "platform/ui/Button.h"

namespace hudtest {
namespace {

// Drives the tutorial overlay one step at a time against stand-alone blockers and overlay parts
// whose state the tests can read. A hint requested while a step is showing waits in tutorialQueue;
// ending the step with HideHand or CloseRotactionHelp brings up the next one. powerUpIndex moves
// on with each accepted request and picks the booster to name. Stored strings decide whether the
// intro and the first level still need teaching, so the fixture writes them before a test requests
// its first step.
class TutorialHint : public HudFixture {
 public:
  /// The level built, the first-level tutorial not done, four booster blockers and the overlay's parts.
  void setUpTutorial(int mode = 0) {
    build({mode});
    plat::Prefs::setString("TutorialINtro", "false");
    // The first-level key depends on the mode: mode 2 is colour rush and has its own key, and the
    // other modes used here share the flat one.
    plat::Prefs::setString(mode == 2 ? "Tutoriallevel1ColorRush" : "Tutoriallevel1Flat", "false");
    tut = TutorialHandler::Instance.get();
    ASSERT_NE(tut, nullptr);
    plat::Transform& h = hud().transform();
    // The bar's own entries are replaced by four blockers that start hidden. An active blocker
    // means a covered button, so a true in covered() can only come from a later call.
    hud().powerUps.clear();
    for (int i = 0; i < 4; ++i) {
      GameObject* b = t->createObject("Blocker" + std::to_string(i), &h);
      b->setActive(false);
      hud().powerUps.emplace_back(b);
    }
    auto part = [this](const std::string& name, bool on) {
      GameObject* g = t->createObject(name, &tut->transform());
      g->setActive(on);
      return g;
    };
    tut->hand = part("Hand", false);
    tut->moveHole = part("MoveHole", false);
    tut->hideArea = part("HideArea", false);
    tut->introPage = part("Intro", false);
    GameObject* box = part("MessageBox", false);
    tut->messageBox = box;
    tut->messageText = box->addComponent<plat::Text>();
    // Booster hints move the message box to this place, which is why a later test expects x 10.
    GameObject* pos2 = part("MessageBoxPos2", true);
    pos2->transform().setPosition(plat::Vec3(10, 20, 0));
    tut->messageBoxPos2 = pos2;
    // A container still waits in the queue: the level is in play.
    t->createObject("QueuedContainer", &ContainersManager::instance->transform());
  }
  std::vector<bool> covered() const {
    std::vector<bool> out;
    for (const auto& b : PauseManager::instance->powerUps) out.push_back(b->activeSelf());
    return out;
  }
  std::string message() const { return tut->messageText->text(); }

  TutorialHandler* tut = nullptr;
};

struct HintCase {
  int index;
  bool colourRush;
  const char* text;
};

// Index 0 is Hammer in the flat mode but Shuffle in colour rush. Colour rush has only three
// boosters, so index 3 is valid in one mode and falls back in the other; 4 and -1 fall back to the
// plain text without colour tags.
TEST(TutorialHintText, NamesTheBoosterOfTheModeOrFallsBack) {
  const HintCase cases[] = {
      {0, false, "Use <color=#FFE261>Hammer</color> PowerUp"},
      {1, false, "Use <color=#FFE261>Cleaner</color> PowerUp"},
      {2, false, "Use <color=#FFE261>Drill</color> PowerUp"},
      {3, false, "Use <color=#FFE261>Shuffle</color> PowerUp"},
      {4, false, "Use Hammer Power"},
      {0, true, "Use <color=#FFE261>Shuffle</color> PowerUp"},
      {1, true, "Use <color=#FFE261>Drone</color> PowerUp"},
      {2, true, "Use <color=#FFE261>Fill Full</color> PowerUp"},
      {3, true, "Use Hammer Power"},
      {-1, false, "Use Hammer Power"},
  };
  for (const HintCase& c : cases)
    EXPECT_EQ(TutorialHandler::PowerUpHintText(c.index, c.colourRush), c.text) << c.index << " rush " << c.colourRush;
}

TEST_F(TutorialHint, AReturningPlayerSkipsTheIntroPageAndItsActionRuns) {
  setUpTutorial();
  plat::Prefs::setString("TutorialINtro", "true");
  int ran = 0;
  // The action runs inside the call, with no frame stepped in between.
  tut->ActiveIntro([&ran] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(tut->introPage->activeSelf());
  EXPECT_EQ(covered(), std::vector<bool>(4, true)) << "the booster bar stays covered while the level is taught";
}

TEST_F(TutorialHint, AFirstIntroWaitsForItsButton) {
  setUpTutorial();
  int ran = 0;
  tut->ActiveIntro([&ran] { ++ran; });
  EXPECT_TRUE(tut->introPage->activeSelf());
  EXPECT_TRUE(tut->isTutorialActive);
  EXPECT_EQ(ran, 0);
  // Closing the page runs the held action once and stores "true", the value that makes a later
  // intro skip its page.
  tut->CloseIntro();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(plat::Prefs::getString("TutorialINtro"), "true");
}

TEST_F(TutorialHint, ColourRushIntroLeadsToTheContainerChoiceWhichTheFirstDriveEnds) {
  setUpTutorial(2);
  GameObject* point = t->createObject("ContainerPoint", &tut->transform());
  point->transform().setPosition(plat::Vec3(100, 200, 0));
  tut->containerPoint = point;
  // No action is passed, so closing the intro has to cope with an empty one and still go on to the
  // container choice.
  tut->ActiveIntro(nullptr);
  tut->CloseIntro();
  EXPECT_TRUE(tut->isTutorialActive);
  EXPECT_EQ(message(), "Select Container to move");
  EXPECT_TRUE(tut->hand->activeSelf());
  EXPECT_TRUE(tut->hideArea->activeSelf());
  for (int i = 0; i < 20; ++i) t.frame();  // the 0.5 s move
  // The hand stops kHandDrop below the point it shows, so the target at y 200 is expected at 200
  // minus that drop, while the hole's x matches the point's 100.
  EXPECT_NEAR(tut->hand->transform().position().y, 200 - TutorialHandler::kHandDrop, 1e-3f);
  EXPECT_NEAR(tut->moveHole->transform().position().x, 100, 1e-3f);
  tut->HideCasesTutorial();
  EXPECT_FALSE(tut->isTutorialActive);
  EXPECT_FALSE(tut->hand->activeSelf());
  EXPECT_FALSE(tut->messageBox->activeSelf());
}

TEST_F(TutorialHint, WithoutAContainerPointTheChoiceShowsOnlyItsMessage) {
  setUpTutorial(2);
  tut->ShowToSelectCases();
  EXPECT_EQ(message(), "Select Container to move");
  EXPECT_FALSE(tut->hand->activeSelf());
}

TEST_F(TutorialHint, HintsRequestedDuringAStepFollowInRequestOrderWithOnlyTheirButtonUsable) {
  setUpTutorial();
  tut->ShowRotactionHelp();  // a step is showing
  tut->ShowPowerUpsTutorial();
  tut->ShowPowerUpsTutorial();
  // The index moves on when a hint is requested, not when it is shown: it is already 2 while both
  // hints are still queued.
  EXPECT_EQ(tut->powerUpIndex, 2);
  EXPECT_EQ(tut->tutorialQueue.size(), 2u);
  EXPECT_FALSE(tut->hand->activeSelf());
  // Ends the turning step and at once shows the oldest queued hint, index 0, so only blocker 0 is
  // lifted.
  tut->HideHand();
  EXPECT_TRUE(tut->isTutorialActive);
  EXPECT_EQ(message(), "Use <color=#FFE261>Hammer</color> PowerUp");
  EXPECT_EQ(covered(), (std::vector<bool>{false, true, true, true}));
  EXPECT_TRUE(tut->hand->activeSelf());
  EXPECT_NEAR(tut->messageBox->transform().position().x, 10, 1e-3f);
  tut->HideHand();  // the hammer was used
  EXPECT_EQ(message(), "Use <color=#FFE261>Cleaner</color> PowerUp");
  EXPECT_EQ(covered(), (std::vector<bool>{true, false, true, true}));
  // With the queue empty the tutorial ends, and the cleaner button, open during its hint, is no
  // longer the concern: only two of four hints have been requested, so the bar stays covered.
  tut->HideHand();
  EXPECT_FALSE(tut->isTutorialActive);
  EXPECT_TRUE(tut->tutorialQueue.empty());
  EXPECT_TRUE(covered()[0]) << "two hints are still to come: the bar is not uncovered yet";
}

TEST_F(TutorialHint, AHintThatCameDuringTheTurningHelpShowsWhenItCloses) {
  setUpTutorial();
  GameObject* help = t->createObject("RotateHelp", &tut->transform());
  tut->rotactionMessage = help;
  tut->ShowRotactionHelp();
  tut->ShowPowerUpsTutorial();
  EXPECT_TRUE(help->activeSelf());
  EXPECT_EQ(tut->tutorialQueue.size(), 1u);
  // This close takes the next hint from the same queue as HideHand; without that, the hint would
  // stay queued with no step left to release it.
  tut->CloseRotactionHelp();
  EXPECT_FALSE(help->activeSelf());
  EXPECT_TRUE(tut->isTutorialActive);
  EXPECT_TRUE(tut->tutorialQueue.empty());
  EXPECT_EQ(message(), "Use <color=#FFE261>Hammer</color> PowerUp");
  EXPECT_EQ(covered(), (std::vector<bool>{false, true, true, true}));
}

TEST_F(TutorialHint, TheBarIsUncoveredOnceEveryHintWasShownOrTheTutorialIsDone) {
  setUpTutorial();
  for (int i = 0; i < 4; ++i) {
    tut->ShowPowerUpsTutorial();
    // Each hint is ended before the next request, so none is queued. The fourth end is the one
    // that finds all four hints shown and uncovers the bar.
    tut->HideHand();
  }
  EXPECT_EQ(covered(), std::vector<bool>(4, false));
  tut->ShowPowerUpsTutorial();
  EXPECT_FALSE(tut->isTutorialActive) << "no fifth hint for four buttons";

  hud().DisablePowerUps();
  // Back at 0, the index would allow a hint again, so the refusal below can only come from the
  // completed tutorial.
  tut->powerUpIndex = 0;
  Vantorel::GameData::SetTutorialComplete();
  tut->ShowPowerUpsTutorial();
  EXPECT_FALSE(tut->isTutorialActive) << "no hints once the first level was won";
  // No step is showing here, yet the call still uncovers the bar, because the tutorial is
  // complete.
  tut->HideHand();
  EXPECT_EQ(covered(), std::vector<bool>(4, false));
}

TEST_F(TutorialHint, TheDepartureThatEmptiesTheLevelShowsNoHint) {
  setUpTutorial();
  // Removal has to be immediate: the loop ends on the child count, which would not fall within the
  // loop if destruction waited for the end of a frame. It also removes the fixture's
  // QueuedContainer.
  while (ContainersManager::instance->transform().childCount() > 0)
    t->destroyImmediate(&ContainersManager::instance->transform().child(0)->gameObject());
  ASSERT_FALSE(ContainersManager::instance->HasNextContainerToMove());
  tut->ShowPowerUpsTutorial();
  EXPECT_FALSE(tut->isTutorialActive);
  // A refused request must not use up an index, or the next level would start with Cleaner and
  // never name Hammer.
  EXPECT_EQ(tut->powerUpIndex, 0) << "the hint is kept for a level that goes on";
}

TEST_F(TutorialHint, TheHandPulsesUntilTheStepEnds) {
  setUpTutorial();
  tut->ShowPowerUpHelp(0);
  for (int i = 0; i < 32; ++i) t.frame();  // 0.5 s delay, then 0.5 s towards 0.9
  EXPECT_NEAR(tut->hand->transform().localScale().x, 0.9f, 0.02f);
  for (int i = 0; i < 16; ++i) t.frame();  // and back
  EXPECT_NEAR(tut->hand->transform().localScale().x, 1.0f, 0.02f);
  tut->HideHand();
  // The scale is compared exactly: ending the step sets it back to 1 instead of leaving it
  // mid-pulse. The eight frames that follow show that the pulse has stopped and no longer writes
  // to it.
  EXPECT_EQ(tut->hand->transform().localScale().x, 1.0f);
  for (int i = 0; i < 8; ++i) t.frame();
  EXPECT_EQ(tut->hand->transform().localScale().x, 1.0f);
}

TEST_F(TutorialHint, TheSlotUnlockHintPointsAtTheFirstLockIconShown) {
  setUpTutorial(2);
  // The first slot is unlocked: its icon is hidden, and the hand points at the next one.
  GameObject* open = t->createObject("OpenSlotIcon", &hud().transform());
  auto* hidden = open->addComponent<plat::Button>();
  open->transform().setPosition(plat::Vec3(100, 900, 0));
  open->setActive(false);
  GameObject* bg = t->createObject("UnlockButton", &hud().transform());
  bg->transform().setPosition(plat::Vec3(400, 900, 0));
  auto* button = bg->addComponent<plat::Button>();
  // The expected icon starts out not interactable, while the hidden one is left as created. The
  // choice must therefore go by which icon is shown, and the hint itself has to make the button
  // usable.
  button->setInteractable(false);
  hud().backGroundButtons = {hidden, button};
  hud().HammerPopup->setActive(true);
  tut->ShowUnlockConatiner();
  EXPECT_FALSE(hud().HammerPopup->activeSelf());
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(message(), "Unlock container Space");
  EXPECT_TRUE(tut->hand->activeSelf());
  for (int i = 0; i < 20; ++i) t.frame();  // the 0.5 s move
  // x 400 belongs to the second icon; pointing at the hidden first one would give 100.
  EXPECT_NEAR(tut->hand->transform().position().x, 400, 1e-3f);
  EXPECT_NEAR(tut->hand->transform().position().y, 900 - TutorialHandler::kHandDrop, 1e-3f);
  tut->HideHand();

  // The step was ended just before, so isTutorialActive starts out false and stays so only if this
  // request is refused.
  Vantorel::GameData::SetTutorialComplete();
  tut->ShowUnlockConatiner();
  EXPECT_FALSE(tut->isTutorialActive) << "only while the first level is taught";
}

}  // namespace
}  // namespace hudtest
