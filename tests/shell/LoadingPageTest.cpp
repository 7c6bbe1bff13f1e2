// The loading overlay: its label's dots every half second, the scene's
// activation at the first step after the load reaches 0.9, one load at a
// time, real-time steps (a paused game still loads) and the first copy
// staying; and the intro: its video's end, the fallback for a video that
// never ends, the dialogue's timeline and the typewriter.
#include <gtest/gtest.h>

#include <cmath>

#include "TestRuntime.h"
#include "platform/audio/VideoClip.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "shell/CharDialog.h"
#include "shell/Load_Menu_scene.h"
#include "shell/LoadingPage.h"
#include "shell/TypewriterEffect.h"

namespace {

// Gives each test a loaded menu and an idle overlay. Frames last 0.1 s, so the half-second label
// steps fall on every fifth frame.
class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Main_Menu", "Lvl_Selection", "Flat_Levels"})
      t->scenes().registerScene(name, [name](plat::Runtime& rt) { rt.createObject(std::string(name) + "Root"); });
    t->scenes().loadNow("Main_Menu");
    plat::GameObject* go = t->createObject("LoadingPage");
    page = go->addComponent<LoadingPage>();
    plat::GameObject* ui = t->createObject("LoaderUI", &go->transform());
    // The label's object is a child of the page and is wired before the first frame, so the page
    // can hide it while staying active itself.
    page->LoaderUI = ui;
    page->LoadingText = ui->addComponent<plat::Text>();
    t.frame();
  }
  std::string label() const { return page->LoadingText->text(); }
  bool overlayShown() const { return page->LoaderUI->activeSelf(); }
  std::string active() { return t->scenes().activeName(); }

  plat::test::TestRuntime t{3, 0.1f};
  // A Ref rather than a plain pointer, so a test can check that the page still exists after a
  // scene change.
  plat::Ref<LoadingPage> page;
};

TEST_F(Overlay, StartsHiddenWithItsPlainLabel) {
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(label(), "Loading");
  // The dots cycle 1, 2, 3, 0, 1 ... from the first step on.
  const char* labels[] = {"Loading ", "Loading .", "Loading . .", "Loading . . ."};
  for (int dots = 0; dots < 4; ++dots) EXPECT_EQ(LoadingPage::LabelFor(dots), labels[dots]);
}

TEST_F(Overlay, DotsStepEveryHalfSecondAndTheSceneActivatesAtTheFirstStepAfterNinetyPercent) {
  page->StartLoadingScene("Lvl_Selection");
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(label(), "Loading .");
  // The first step ran inside StartLoadingScene and set one dot; the next is due at 0.5 s, so four
  // frames change neither label nor scene.
  t.frames(4);  // 0.4 s: the load holds at 0.9, the first step did not allow it yet
  EXPECT_EQ(active(), "Main_Menu");
  EXPECT_EQ(label(), "Loading .");
  t.frames(1);  // 0.5 s: second step, activation allowed
  EXPECT_EQ(label(), "Loading . .");
  // Permission came with the step at 0.5 s, but the scene changes only in the frame after it.
  t.frames(1);
  EXPECT_EQ(active(), "Lvl_Selection");
  EXPECT_TRUE(overlayShown()) << "hidden at the first step after the activation";
  // 4 + 1 + 1 + 4 frames make 1.0 s, the third step, which finds the scene active and hides the
  // overlay.
  t.frames(4);  // 1.0 s
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(page->isLoading());
  EXPECT_EQ(page->sceneToLoad, "Lvl_Selection");
}

TEST_F(Overlay, ASecondRequestWhileOneRunsIsRefusedSoOnlyOneSceneActivates) {
  std::vector<std::string> loaded;
  // Registered after SetUp, so the menu's own load is not in the list.
  t->scenes().sceneLoaded.push_back([&](const std::string& n) { loaded.push_back(n); });
  page->StartLoadingScene("Lvl_Selection");
  plat::LogCapture log;
  page->StartLoadingScene("Flat_Levels");
  EXPECT_TRUE(log.contains("'Flat_Levels' refused while 'Lvl_Selection' loads"));
  // Long enough for the first load to finish at about 1.0 s, so the page is idle when it is asked
  // again below.
  t.seconds(2);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Lvl_Selection"}));
  page->StartLoadingScene("Flat_Levels");  // once it is done, the next load is taken
  t.seconds(1.1f);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Lvl_Selection", "Flat_Levels"}));
}

TEST_F(Overlay, APausedGameStillLoads) {
  // With scaled time standing still, a wait counted in game time would never end and the load
  // would hang.
  plat::Time::setTimeScale(0);
  page->StartLoadingScene("Flat_Levels");
  t.seconds(1.1f);
  EXPECT_EQ(active(), "Flat_Levels");
  EXPECT_FALSE(overlayShown());
  // The scale is set through a static call, not on this runtime, so it is put back for whatever
  // runs next. The checks above are EXPECTs, so a failure still reaches this line.
  plat::Time::setTimeScale(1);
}

TEST_F(Overlay, AnUnknownSceneIsRefusedAndLeavesTheOverlayHidden) {
  plat::LogCapture log;
  page->StartLoadingScene("Nowhere");
  EXPECT_FALSE(page->isLoading());
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(log.contains("unknown scene 'Nowhere'"));
}

TEST_F(Overlay, ASecondOverlayDestroysItselfAndTheFirstKeepsItsLoad) {
  page->StartLoadingScene("Lvl_Selection");
  // Held in a Ref, which turns false once the object is destroyed; a plain pointer would dangle
  // after the next frame.
  plat::Ref<plat::GameObject> second(t->createObject("LoadingPage (2)"));
  second->addComponent<LoadingPage>();
  t.frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(LoadingPage::instance.get(), page.get());
  EXPECT_TRUE(overlayShown());
  t.seconds(1.1f);
  EXPECT_EQ(active(), "Lvl_Selection");
  EXPECT_TRUE(page) << "kept across the load";
}

// ---- intro -------------------------------------------------------------------------------------

class Intro : public ::testing::Test {
 protected:
  void SetUp() override {
    t->scenes().registerScene("Intro", [](plat::Runtime&) {});
    t->scenes().registerScene("Main_Menu", [](plat::Runtime& rt) { rt.createObject("Menu"); });
    t->scenes().loadNow("Intro");
  }
  // Play on awake is off, so the clip starts only when Load_Menu_scene starts it. The returned
  // component belongs to the Intro scene and goes with it.
  Load_Menu_scene* video(float seconds) {
    plat::GameObject* go = t->createObject("IntroVideo");
    auto* vp = go->addComponent<plat::VideoPlayer>();
    vp->setPlayOnAwake(false);
    vp->setClip(plat::VideoClip::create("intro", seconds));
    auto* l = go->addComponent<Load_Menu_scene>();
    l->videoplayer = vp;
    return l;
  }
  plat::test::TestRuntime t{3, 0.1f};
};

TEST_F(Intro, TheVideosEndLoadsTheMenuDirectly) {
  video(2);
  plat::LogCapture log;
  t.seconds(1.9f);
  EXPECT_EQ(t->scenes().activeName(), "Intro");
  t.seconds(0.3f);
  EXPECT_EQ(t->scenes().activeName(), "Main_Menu");
  EXPECT_TRUE(log.contains("Video finished, loading next scene..."));
  // Waits out the grace time in the menu as well, to show that the fallback does not fire after a
  // normal end.
  t.seconds(Load_Menu_scene::kGraceSeconds);
  EXPECT_FALSE(log.contains("did not report its end")) << "the menu loads once";
}

TEST_F(Intro, AVideoThatNeverEndsLeavesAfterTheGraceTime) {
  video(0);  // a clip of length 0 never reports its end
  // Checks 0.2 s before the grace time and, after 0.4 s more, 0.2 s past it: two frames of margin
  // on each side.
  t.seconds(Load_Menu_scene::kGraceSeconds - 0.2f);
  EXPECT_EQ(t->scenes().activeName(), "Intro");
  t.seconds(0.4f);
  EXPECT_EQ(t->scenes().activeName(), "Main_Menu");
}

TEST_F(Intro, TheDialogueShowsItsPartsOnItsTimeline) {
  plat::GameObject* go = t->createObject("Dialog");
  auto* d = go->addComponent<CharDialog>();
  // Parts start inactive, so each one seen active in the table below was switched on by the
  // dialogue.
  auto part = [&](const char* n) {
    plat::GameObject* g = t->createObject(n, &go->transform());
    g->setActive(false);
    return plat::Ref<plat::GameObject>(g);
  };
  d->Dialog_1 = part("D1");
  d->Dialog_2 = part("D2");
  d->Dialog_3 = part("D3");
  d->StartBtn = part("Start");
  d->CharMouth = part("Mouth");
  d->CharEyes = part("Eyes");
  struct Step {
    float at;
    bool d1, d2, d3, start, mouth, eyes;
  };
  // Seconds of the test; the dialogue's first frame is the test's first frame (0.1 s).
  const Step steps[] = {{1.3f, false, false, false, false, false, false},
                        {1.5f, true, false, false, false, true, false},
                        {5.0f, true, true, false, false, true, true},
                        {10.2f, true, true, true, false, true, true},
                        {12.5f, true, true, true, true, true, true},
                        {13.95f, true, true, true, true, false, true}};
  float now = 0;
  for (const Step& s : steps) {
    // Rounds because float differences can fall just short: from 5.0 to 10.2 the quotient is
    // slightly under 52, and a plain cast would run 51 frames and drift from the table.
    t.frames(static_cast<int>(std::lround((s.at - now) / t.frameTime())));
    now = s.at;
    EXPECT_EQ(d->Dialog_1->activeSelf(), s.d1) << "at " << s.at;
    EXPECT_EQ(d->Dialog_2->activeSelf(), s.d2) << "at " << s.at;
    EXPECT_EQ(d->Dialog_3->activeSelf(), s.d3) << "at " << s.at;
    EXPECT_EQ(d->StartBtn->activeSelf(), s.start) << "at " << s.at;
    EXPECT_EQ(d->CharMouth->activeSelf(), s.mouth) << "at " << s.at;
    EXPECT_EQ(d->CharEyes->activeSelf(), s.eyes) << "at " << s.at;
  }
}

TEST(Typewriter, TwentyCharactersTakeOneSecondThenTheMouthCloses) {
  plat::test::TestRuntime t{3, 0.01f};
  plat::GameObject* dialog = t->createObject("Dialog");
  auto* d = dialog->addComponent<CharDialog>();
  // The mouth is left active and is not handed to the typewriter, so finding it inactive at the
  // end shows that the typewriter reached it through the dialogue.
  d->CharMouth = t->createObject("Mouth");
  plat::GameObject* go = t->createObject("Line");
  auto* text = go->addComponent<plat::Text>();
  // Set before the typewriter's first frame, since the label is its only source for the line to
  // type.
  text->setText("Twenty characters!!!");
  auto* typing = go->addComponent<TypewriterEffect>();
  typing->textMeshPro = text;
  t.frame();  // the first frame shows the first character
  EXPECT_EQ(text->text(), "T");
  // 20 characters, 0.05 s apart: done after about a second (each wait ends on a 0.01 s frame).
  float elapsed = 0;
  // The limit of 3 s ends the loop if typing never finishes; the upper bound below then fails
  // instead of the test hanging.
  while (!typing->typingDone() && elapsed < 3) {
    t.frame();
    elapsed += 0.01f;
    if (elapsed < 0.5f) {
      // Before 0.5 s at most ten waits of 0.05 s have passed, so ten characters can follow the
      // first: 11.
      EXPECT_LE(text->text().size(), 11u);
    }
  }
  // 20 waits of 0.05 s make 1.0 s, less the one frame that ran before counting began.
  EXPECT_GE(elapsed, 0.99f);
  // Each wait may end up to one frame late: 20 times 0.01 s on top of 1.0 s is 1.2 s, plus a
  // little slack.
  EXPECT_LE(elapsed, 1.25f);
  EXPECT_EQ(text->text(), "Twenty characters!!!");
  EXPECT_EQ(typing->currentText, typing->fullText);
  EXPECT_FALSE(d->CharMouth->activeSelf());
}

}  // namespace
