// Screen fitting (orthographic size, overlay viewport, background) and the
// camera rig: the level's holder, focusing one template at a time.
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/BackgroundFitter.h"
#include "framework/CameraAutoSize.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/FocusableObject.h"
#include "framework/MainCameraController.h"
#include "framework/MoneyChooserUI.h"
#include "framework/OverlayCameraAdjuster.h"
#include "framework/RewriteCollectedStacksCounter.h"
#include "framework/ShowcaseParent.h"
#include "framework/TutorialHandManager.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "stacks/CheckNeighboursQueue.h"

namespace Vantorel {
namespace {

using plat::Vec2;
using plat::Vec3;

// The size field is the orthographic size expected for a screen of w by h pixels.
struct Screen {
  int w, h;
  float size;
};

// The size grows only when the screen is narrower in aspect than the 1080 x 2340 reference. At
// 1080 x 2400 it is 11.7 * 2400 / 2340 = 12.0, and at twice the reference height it doubles to
// 23.4. The wider 1080 x 1920 keeps 11.7, and so does 720 x 1560, which has the reference aspect
// at fewer pixels.
TEST(ScreenFitting, OrthographicSizeFitsTheReferenceWidthOnNarrowerScreens) {
  const Screen cases[] = {{1080, 2400, 12.0f}, {1080, 1920, 11.7f}, {1080, 2340, 11.7f}, {720, 1560, 11.7f},
                          {1080, 4680, 23.4f}};
  for (const Screen& c : cases)
    EXPECT_NEAR(CameraAutoSize::OrthographicSizeFor({1080, 2340}, static_cast<float>(c.w), static_cast<float>(c.h)),
                c.size, 1e-4f)
        << c.w << " x " << c.h;
  // The second half runs the component instead of the static formula, so it also covers reading
  // the screen and writing to the camera. It repeats the first row of the table and must give the
  // same 12.0.
  plat::test::TestRuntime t;
  t->screen().width = 1080;
  t->screen().height = 2400;
  plat::GameObject* camObj = t->createObject("Camera");
  auto* cam = camObj->addComponent<plat::Camera>();
  cam->setOrthographic(true);
  camObj->addComponent<CameraAutoSize>();
  t.frame();
  EXPECT_NEAR(cam->orthographicSize(), 12.0f, 1e-4f);
}

// The rect is in fractions of the screen, from 0 to 1, not in pixels.
struct Viewport {
  int w, h;
  plat::Rect rect;
};

TEST(ScreenFitting, OverlayViewportShowsTheReferenceAspectCentred) {
  // One axis is always full and the other is cut to the reference aspect, with the rest split
  // evenly. For 2400 rows the height is 2340 / 2400 = 0.975 and half of the remaining 0.025 goes
  // below. For 1440 columns the width is 1080 / 1440 = 0.75 and 0.125 is left on each side.
  const Viewport cases[] = {{1080, 2400, {0, 0.0125f, 1, 0.975f}},
                            {1440, 2340, {0.125f, 0, 0.75f, 1}},
                            {1080, 2340, {0, 0, 1, 1}}};
  for (const Viewport& c : cases) {
    const plat::Rect r = OverlayCameraAdjuster::ViewportFor({1080, 2340}, static_cast<float>(c.w),
                                                            static_cast<float>(c.h));
    EXPECT_NEAR(r.x, c.rect.x, 1e-5f) << c.w << " x " << c.h;
    EXPECT_NEAR(r.y, c.rect.y, 1e-5f) << c.w << " x " << c.h;
    EXPECT_NEAR(r.width, c.rect.width, 1e-5f) << c.w << " x " << c.h;
    EXPECT_NEAR(r.height, c.rect.height, 1e-5f) << c.w << " x " << c.h;
  }
}

TEST(ScreenFitting, OverlayFollowsItsBaseCameraAndTheBackgroundCoversTheView) {
  plat::test::TestRuntime t;
  // This screen is wider than the reference, so the overlay viewport has to shrink in width, which
  // the 0.75 below checks.
  t->screen().width = 1440;
  t->screen().height = 2340;
  auto* base = t->createObject("Base")->addComponent<plat::Camera>();
  // The three values are set on the base camera alone. Finding them on the overlay after one frame
  // shows that they were taken over from the base.
  base->setOrthographic(true);
  base->setOrthographicSize(7);
  base->setFieldOfView(40);
  plat::GameObject* overlayObj = t->createObject("Overlay");
  auto* overlay = overlayObj->addComponent<plat::Camera>();
  overlayObj->addComponent<OverlayCameraAdjuster>()->baseCamera = base;
  plat::GameObject* background = t->createObject("Background");
  background->addComponent<BackgroundFitter>()->targetCamera = base;
  t.frame();
  EXPECT_TRUE(overlay->orthographic());
  EXPECT_FLOAT_EQ(overlay->orthographicSize(), 7);
  EXPECT_FLOAT_EQ(overlay->fieldOfView(), 40);
  EXPECT_NEAR(overlay->rect().width, 0.75f, 1e-5f);
  // An orthographic size is half the view height, so 7 gives a background 14 high. Its width is 14
  // * 1440 / 2340, about 8.62, which is the aspect of the full screen and not of the narrowed
  // overlay viewport.
  plat::expectNear(background->transform().localScale(), Vec3(14 * 1440.0f / 2340, 14, 1), 1e-4f);
}

// The delay is tested from both sides: 0.18 s after the first frame the rig has no parent yet, and
// 0.04 s later it has been moved into a holder.
TEST(CameraRigHolder, TheLevelsHolderIsChosenAFifthOfASecondAfterStart) {
  struct Case {
    const char* what;
    int camPos;  // -1: the level has no goal rewriter
    // Expected index into gamesCamHolders. CamPos is not used as a plain index: 3 leads to holder
    // 1 with only two holders set. Without a goal rewriter the rig falls back to holder 0.
    size_t holder;
  };
  const Case cases[] = {{"CamPos 0", 0, 0}, {"CamPos 3", 3, 1}, {"no goal rewriter", -1, 0}};
  for (const Case& c : cases) {
    // Each case gets its own runtime, so no level or rig of an earlier case can be found by the
    // next one.
    plat::test::TestRuntime rt{1, 0.02f};
    plat::GameObject* rigGo = rt->createObject("Rig");
    auto* r = rigGo->addComponent<MainCameraController>();
    for (int i = 0; i < 2; ++i) r->gamesCamHolders.emplace_back(&rt->createObject("Holder")->transform());
    if (c.camPos >= 0) {
      plat::GameObject* level = rt->createObject("Level");
      level->addComponent<CollectedStacksCounter>();
      // The rewriter sits on a child of the object that carries the counter, the same arrangement
      // the level goal tests use.
      rt->createObject("Goal", &level->transform())->addComponent<RewriteCollectedStacksCounter>()->CamPos = c.camPos;
    }
    // The rig starts away from the origin, so the zero local position at the end proves that
    // entering a holder resets it.
    rigGo->transform().setLocalPosition({3, 4, 5});
    rt.frame();  // the rig's first frame
    rt.seconds(0.18f);
    EXPECT_EQ(rigGo->transform().parent(), nullptr) << c.what;
    rt.seconds(0.04f);
    EXPECT_EQ(rigGo->transform().parent(), r->gamesCamHolders[c.holder].get()) << c.what;
    plat::expectNear(rigGo->transform().localPosition(), Vec3(0, 0, 0), 1e-6f, c.what);
  }
}

// A scene of templates under one group, each with a camera holder, and the rig.
class CameraRig : public ::testing::Test {
 protected:
  // Holders are appended in call order, so the first template added is holder(0) and the second
  // holder(1). The holder is a child of the template root, which is how a focused holder can be
  // traced back to its template.
  plat::GameObject* addTemplate(const std::string& name, const Vec3& at) {
    plat::GameObject* root = t->createObject(name, &group->transform());
    root->transform().setPosition(at);
    root->addComponent<ShowcaseParent>();
    plat::GameObject* holder = t->createObject("Holder " + name, &root->transform());
    rig->gamesCamHolders.emplace_back(&holder->transform());
    return root;
  }
  // Sets rigObj and rig as a side effect and also returns the rig, because it serves as a member
  // initializer below.
  MainCameraController* makeRig() {
    rigObj = t->createObject("Rig");
    rigObj->setTag("MainCamera");
    rigObj->addComponent<plat::Camera>();
    rig = rigObj->addComponent<MainCameraController>();
    return rig;
  }
  plat::Transform* holder(size_t i) { return rig->gamesCamHolders[i].get(); }

  // The order of these members matters. The runtime must exist before objects are created in it,
  // and rigObj must be initialized before rig: makeRig() assigns rigObj, and a nullptr initializer
  // running after it would wipe that out.
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* group = t->createObject("Hexa Templates");
  plat::GameObject* rigObj = nullptr;
  MainCameraController* rig = makeRig();
};

TEST_F(CameraRig, AMissingHolderIsLoggedAndTheRigStaysWhereItIs) {
  plat::GameObject* level = t->createObject("Level");
  level->addComponent<CollectedStacksCounter>();
  // CamPos 1 asks for holder 1, while the list below holds a single entry at index 0.
  t->createObject("Goal", &level->transform())->addComponent<RewriteCollectedStacksCounter>()->CamPos = 1;
  rig->gamesCamHolders.emplace_back(&t->createObject("Only holder")->transform());
  // The capture has to exist before the frames run, since the message is written during them.
  plat::LogCapture log;
  t.frame();
  // Long enough to pass the 0.2 s after which the rig picks its holder, so the missing parent is
  // not just an early look.
  t.seconds(0.3f);
  EXPECT_EQ(rigObj->transform().parent(), nullptr);
  EXPECT_TRUE(log.contains("no camera holder 1 (1 set)"));
}

// Template A is focused through transformOfObject on the first frame, then B through
// FocusOnObject. Each object starts in the state opposite to the one expected where that is
// possible, so that a rig doing nothing would fail.
TEST_F(CameraRig, FocusingOneTemplateQuietsTheOthers) {
  plat::GameObject* a = addTemplate("Sort Hexa A", {0, 0, 0});
  plat::GameObject* b = addTemplate("Sort Hexa B", {50, 0, 0});
  auto* handHolderB = t->createObject("Hand B", &b->transform());
  auto* handB = handHolderB->addComponent<TutorialHandManager>();
  // The hand's holder is its own object, and activeSelf reads only that object's flag. The check
  // below therefore shows that the hand itself was switched off, not merely that its template is
  // hidden.
  handB->tutorialHolder = handHolderB;
  handB->tutorialType = TutorialHandManager::TutorialType::ClickOnAthenB;
  handB->targetsToClickOn.emplace_back(&b->transform());
  plat::GameObject* chooserA = t->createObject("Money A", &a->transform());
  chooserA->addComponent<MoneyChooserUI>();
  // Chooser A starts hidden and B visible; focusing A has to swap both.
  chooserA->setActive(false);
  plat::GameObject* chooserB = t->createObject("Money B", &b->transform());
  chooserB->addComponent<MoneyChooserUI>();
  auto* queueA = t->createObject("Queue A", &a->transform())->addComponent<CheckNeighboursQueue>();
  auto* queueB = t->createObject("Queue B", &b->transform())->addComponent<CheckNeighboursQueue>();
  auto* nameLabel = t->createObject("Name")->addComponent<plat::Text>();
  auto* countLabel = t->createObject("Count")->addComponent<plat::Text>();
  rig->templateNameText = nameLabel;
  rig->templateCountText = countLabel;
  // With this set, the unfocused template's root is switched off as well, not only its hand,
  // chooser and queue.
  rig->isDeactivatingNonFocusedTemplates = true;
  rig->transformOfObject = &a->transform();
  t.frame();
  EXPECT_EQ(rigObj->transform().parent(), holder(0));
  EXPECT_TRUE(rig->IsFocusingOnTemplate(a->getComponent<ShowcaseParent>()));
  EXPECT_FALSE(rig->IsFocusingOnTemplate(b->getComponent<ShowcaseParent>()));
  EXPECT_FALSE(handHolderB->activeSelf());
  EXPECT_FALSE(handB->tutorialIsCompleted) << "hidden by the rig, not done";
  EXPECT_TRUE(chooserA->activeSelf());
  EXPECT_FALSE(chooserB->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(queueA->enabled());
  EXPECT_FALSE(queueB->enabled());
  // The name label shows the group that holds the templates, not the focused template. The count
  // label is the focused template's place, counted from one, and the number of templates.
  EXPECT_EQ(nameLabel->text(), "Hexa Templates");
  EXPECT_EQ(countLabel->text(), "1/2");

  // No frame runs after this call, so the switch has to be complete when FocusOnObject returns. B
  // was inactive until now and must still be found through its holder.
  rig->FocusOnObject(holder(1));
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(queueB->enabled());
  EXPECT_FALSE(queueA->enabled());
  EXPECT_EQ(countLabel->text(), "2/2");
}

TEST_F(CameraRig, TemplatesNamedAlikeCountAsTheFocusedOne) {
  plat::GameObject* a = addTemplate("Sort Hexa", {0, 0, 0});
  // The twin stands outside the group and has no holder. Its name is all it shares with the
  // focused template, and that is enough to count as focused.
  plat::GameObject* twin = t->createObject("Sort Hexa");
  auto* twinRoot = twin->addComponent<ShowcaseParent>();
  rig->transformOfObject = &a->transform();
  t.frame();
  EXPECT_TRUE(rig->IsFocusingOnTemplate(twinRoot));
  // The static form is given no rig, so it has to reach the current one by itself.
  EXPECT_TRUE(MainCameraController::IsFocused(twinRoot));
  EXPECT_FALSE(rig->IsFocusingOnTemplate(nullptr));
}

TEST_F(CameraRig, OutsideAnyTemplateTheLabelsSayTutorial) {
  auto* nameLabel = t->createObject("Name")->addComponent<plat::Text>();
  auto* countLabel = t->createObject("Count")->addComponent<plat::Text>();
  // A marker text: without it, an empty label at the end would not show that the rig had cleared
  // it.
  countLabel->setText("x");
  rig->templateNameText = nameLabel;
  rig->templateCountText = countLabel;
  // This holder has no ShowcaseParent above it, which is what sends the labels to their fallback
  // texts.
  plat::GameObject* loose = t->createObject("Loose holder");
  t.frame();
  rig->FocusOnObject(&loose->transform());
  EXPECT_EQ(nameLabel->text(), "Tutorial");
  EXPECT_EQ(countLabel->text(), "");
}

TEST_F(CameraRig, FocusPicksTheNearestFocusableObjectAndTheLaterOneOnATie) {
  // The CamHolder child exists before the component is added, so the holder is there whenever the
  // component looks for it.
  auto focusable = [&](const std::string& name, const Vec3& at) {
    plat::GameObject* go = t->createObject(name);
    go->transform().setPosition(at);
    t->createObject("CamHolder", &go->transform());
    return go->addComponent<FocusableObject>();
  };
  t.frame();
  rig->Focus();  // nothing to focus on: the rig stays
  EXPECT_EQ(rigObj->transform().parent(), nullptr);
  // Seen from the rig at the origin, left and right are both 4 away and Far is 9 away. The tie
  // goes to the one created later, which is right.
  FocusableObject* left = focusable("Left", {-4, 0, 0});
  FocusableObject* right = focusable("Right", {4, 0, 0});
  focusable("Far", {0, 9, 0});
  rig->Focus();
  EXPECT_EQ(rigObj->transform().parent(), right->GetCurrentCamHolder());
  rigObj->transform().setParent(nullptr);
  // From x = -3, left is 1 away and right is 7, so distance now wins over creation order.
  rigObj->transform().setPosition({-3, 0, 0});
  rig->Focus();
  EXPECT_EQ(rigObj->transform().parent(), left->GetCurrentCamHolder());
}

// Paging follows the order of the children in the group. The calls return the neighbour's camera
// holder, not the neighbour itself, and null at either end.
TEST_F(CameraRig, FocusableObjectsPageThroughTheirGroupAndOneCanTakeTheRigAtStart) {
  plat::GameObject* groupObj = t->createObject("Group");
  std::vector<FocusableObject*> f;
  for (const char* n : {"First", "Second", "Third"}) {
    plat::GameObject* go = t->createObject(n, &groupObj->transform());
    t->createObject("CamHolder", &go->transform());
    f.push_back(go->addComponent<FocusableObject>());
    f.back()->parentOfHolderOfOtherFocusableObjects = &groupObj->transform();
  }
  // A fourth sibling without a CamHolder child. It comes after Third, so paging on from Third
  // meets an object that has no holder to offer.
  plat::GameObject* bare = t->createObject("No holder", &groupObj->transform());
  auto* noHolder = bare->addComponent<FocusableObject>();
  // Set before the first frame, because the rig is expected in this holder as soon as that frame
  // is over.
  f[1]->isFocusedOnThisAtStart = true;
  t.frame();
  EXPECT_EQ(rigObj->transform().parent(), f[1]->GetCurrentCamHolder());
  EXPECT_EQ(f[0]->GetPreviousFocusableObject(), nullptr);
  EXPECT_EQ(f[0]->GetNextFocusableObject(), f[1]->GetCurrentCamHolder());
  EXPECT_EQ(f[2]->GetPreviousFocusableObject(), f[1]->GetCurrentCamHolder());
  EXPECT_EQ(f[2]->GetNextFocusableObject(), nullptr) << "the last with a holder is followed by one without";
  EXPECT_EQ(noHolder->GetCurrentCamHolder(), nullptr);
}

TEST_F(CameraRig, SwitchingPerspectiveTogglesTheOrthographicCamera) {
  t.frame();
  auto* cam = rigObj->getComponent<plat::Camera>();
  // The first switch turns the orthographic view off, so the rig starts in the 2D view although
  // the fixture never sets the camera up for it. Both switches act at once, with no frame between
  // them.
  rig->SwitchCameraPerspective();
  EXPECT_FALSE(rig->isView2D);
  EXPECT_FALSE(cam->orthographic());
  rig->SwitchCameraPerspective();
  EXPECT_TRUE(cam->orthographic());
}

}  // namespace
}  // namespace Vantorel
