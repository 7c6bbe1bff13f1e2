// Interface widgets: progress bars (event order, easing, gradient colour),
// target displays, the money chooser, pages, labels of sliders, dropdown and
// toggle events, the collected-money effect, flying coins and match effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/CollectedEffects.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/DropdownChangeEvents.h"
#include "framework/MatchCompletedEffectSpawner.h"
#include "framework/MoneyChooserUI.h"
#include "framework/MoneyImageMoving.h"
#include "framework/OnClickRelation.h"
#include "framework/PagesSystem.h"
#include "framework/ProgressBar.h"
#include "framework/SliderValueUI.h"
#include "framework/TargetsDisplay.h"
#include "framework/ToggleChangeEvents.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "stacks/JumpFlip.h"

namespace Vantorel {
namespace {

using plat::Color;
using plat::GameObject;
using plat::Vec3;

// Base for every fixture here. Listeners added through `record` append to one shared list, so a
// test can check the order in which different events fire as well as whether they fire.
class Widgets : public ::testing::Test {
 protected:
  GameObject* make(const std::string& name, GameObject* parent = nullptr) {
    return t->createObject(name, parent ? &parent->transform() : nullptr);
  }
  // `what` is captured by value because the listener outlives this call and the caller's temporary
  // string.
  void record(plat::Event<>& e, const std::string& what) {
    e.addListener([this, what] { events.push_back(what); });
  }
  // Each `frame()` advances the clock by 0.02 s; the easing numbers in the progress tests are
  // worked out from that step.
  plat::test::TestRuntime t{1, 0.02f};
  std::vector<std::string> events;
};

// ---------------------------------------------------------------- progress bar

class Progress : public Widgets {
 protected:
  // The bar is built while its object is inactive, so the image, gradient and listeners are all in
  // place before the component first runs. Activated earlier, it would start without its fill, and
  // the events of the first frame could be missed.
  void SetUp() override {
    GameObject* go = make("Bar");
    go->setActive(false);
    bar = go->addComponent<ProgressBar>();
    fill = make("Fill", go)->addComponent<plat::Image>();
    frame = make("Frame", go)->addComponent<plat::Image>();
    bar->progressBar = fill;
    fill->setFillAmount(0);
    bar->dynamicColorIndicator = plat::Gradient::between(Color::red(), Color::green());
    record(bar->OnProgressChanged, "changed");
    record(bar->OnFullProgress, "full");
    record(bar->OnZeroProgress, "zero");
    go->setActive(true);
  }
  ProgressBar* bar = nullptr;
  plat::Image* fill = nullptr;
  plat::Image* frame = nullptr;
};

// The specific event comes after the general one: "changed" always precedes "full" or "zero". A
// value strictly between the ends, such as 0.75 here, raises "changed" alone. Setting 0 again
// still raises both of its events, so setting an equal value is not filtered out.
TEST_F(Progress, EveryChangeRaisesChangedThenFullOrZeroAndShowsAHiddenBar) {
  t.frame();
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "zero"}));  // the first frame sets 0
  events.clear();
  bar->SetVisibility(false);
  bar->SetProgress(0);
  EXPECT_FALSE(frame->enabled());  // no progress: stays hidden
  bar->SetProgress(1.5f);
  // 1.5 is clamped to 1, which is why the later step of -0.25 lands on 0.75 and not on 1.25.
  EXPECT_FLOAT_EQ(bar->currentProgress, 1);
  EXPECT_TRUE(frame->enabled());
  EXPECT_TRUE(fill->enabled());
  bar->IncreaseProgressBar(-0.25f);
  EXPECT_FLOAT_EQ(bar->currentProgress, 0.75f);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "zero", "changed", "full", "changed"}));
}

// `SetProgress` only moves the goal; the image follows frame by frame, closing a fifth of the
// remaining gap each time: 0.2, then 0.2 + 0.8 x 0.2 = 0.36. The colour is taken from the eased
// fill amount, so it matches what is drawn and not the goal.
TEST_F(Progress, TheFillEasesAtTheUpdateRateAndTakesTheGradientColour) {
  t.frame();
  bar->SetProgress(1);
  t.frame();  // 0 + (1 - 0) x clamp01(0.02 x 10)
  EXPECT_NEAR(fill->fillAmount(), 0.2f, 1e-5f);
  EXPECT_EQ(fill->color(), Color::lerp(Color::red(), Color::green(), fill->fillAmount()));
  t.frame();
  EXPECT_NEAR(fill->fillAmount(), 0.36f, 1e-5f);
  // With easing the third frame would give 0.36 + 0.64 x 0.2 = 0.488; the flag makes the fill jump
  // to the goal on the next frame instead.
  bar->isInstantlyUpdating = true;
  t.frame();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  EXPECT_EQ(fill->color(), Color::green());
}

// Freezing rejects new values without raising events, but it does not stop the easing towards the
// value accepted before. With a goal of 0.5 the fill is 0.1 after one frame and 0.18 after the
// next, while the colour stays as it was at 0.1.
TEST_F(Progress, AFrozenBarKeepsItsValueAndColourWhileTheFillEasesOn) {
  t.frame();
  bar->SetProgress(0.5f);
  t.frame();
  const Color before = fill->color();
  const float fillBefore = fill->fillAmount();
  events.clear();
  bar->canChangeProgress = false;
  bar->SetProgress(1);
  EXPECT_FLOAT_EQ(bar->currentProgress, 0.5f);
  EXPECT_TRUE(events.empty());
  t.frame();
  EXPECT_GT(fill->fillAmount(), fillBefore);
  EXPECT_EQ(fill->color(), before);
}

TEST_F(Progress, ACountersShareIsAFloatDivisionAndAGoalOfZeroReadsAsMet) {
  struct Case {
    int collected, goal;
    float progress;
  };
  // `Fraction` does not clamp: 5 of 4 gives 1.25, and limiting it is left to `SetProgress`.
  // Integer division would turn 1/4 and 2/3 into 0. A goal of 0 returns 1 whatever was collected,
  // so there is no division by zero.
  const Case cases[] = {{1, 4, 0.25f}, {2, 3, 2.0f / 3}, {5, 4, 1.25f}, {0, 0, 1}, {3, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ProgressBar::Fraction(c.collected, c.goal), c.progress) << c.collected << "/" << c.goal;
  }
  // The counter keeps its goals and counts in parallel lists; with one entry in each, the bar gets
  // 1 / 4.
  auto* counter = make("Counter")->addComponent<CollectedStacksCounter>();
  counter->needToCollect = {4};
  counter->tempCollectedCount = {1};
  bar->SetProgressOfCollectedStacksCount(counter);
  EXPECT_FLOAT_EQ(bar->currentProgress, 0.25f);
}

// ---------------------------------------------------------------- targets

class Targets : public Widgets {
 protected:
  // The template carries one sprite renderer and one text among its children, because the tests
  // find both by component type in the children. The background starts at (1, 2, 3), three
  // different values, so a change to the wrong axis would show.
  void SetUp() override {
    prefab = t->templates().build([](plat::Runtime& rt) {
      GameObject* root = rt.createObject("TargetUI");
      rt.createObject("Icon", &root->transform())->addComponent<plat::SpriteRenderer>();
      rt.createObject("Count", &root->transform())->addComponent<plat::Text>();
      return root;
    });
    display = make("Targets")->addComponent<TargetsDisplay>();
    display->targetUIPrefab = prefab;
    display->targetsHolder = &make("Holder")->transform();
    display->background1 = &make("Bg")->transform();
    display->background1->setLocalScale({1, 2, 3});
    // The two sprites are empty; they are told apart by pointer, which is what comparing shared
    // pointers does.
    display->colorIconMappings = {{Color::red(), red}, {Color::blue(), blue}};
  }
  // Looks the label up on each call, since `UpdateTargets` can drop instances and a kept pointer
  // could then dangle.
  std::string text(size_t i) { return display->targetUIInstances[i]->getComponentInChildren<plat::Text>()->text(); }
  GameObject* prefab = nullptr;
  TargetsDisplay* display = nullptr;
  std::shared_ptr<plat::Sprite> red = std::make_shared<plat::Sprite>(), blue = std::make_shared<plat::Sprite>();
};

// `UpdateTargets` brings the instances and the data list to `targetCount`; `UpdateTargetVisuals`
// then writes the data into the instances. Lowering the count trims from the end, so the entries
// at the front keep their values.
TEST_F(Targets, UpdatingBuildsOneInstancePerTargetAndLoweringTheCountDropsTheLast) {
  display->targetCount = 4;
  display->UpdateTargets();
  ASSERT_EQ(display->targetUIInstances.size(), 4u);
  EXPECT_EQ(display->targetsList.size(), 4u);
  display->targetsList[0] = {Color::red(), 5, 0};
  display->targetsList[1] = {Color::blue(), 3, 0};
  display->UpdateTargetVisuals();
  EXPECT_EQ(text(0), "5");
  EXPECT_EQ(display->targetUIInstances[1]->getComponentInChildren<plat::SpriteRenderer>()->sprite(), blue);
  // Four targets widen the background to 5 along x; y and z keep their values.
  plat::expectNear(display->background1->localScale(), Vec3(5, 2, 3), 1e-6f);

  // A `Ref` turns false once its object is destroyed, where a raw pointer would dangle. The check
  // waits a frame, so it holds even if destruction is put off until the frame ends.
  plat::Ref<GameObject> third = display->targetUIInstances[2];
  display->targetCount = 2;
  display->UpdateTargets();
  t.frame();
  EXPECT_FALSE(third);
  EXPECT_EQ(display->targetUIInstances.size(), 2u);
  ASSERT_EQ(display->targetsList.size(), 2u);
  EXPECT_EQ(display->targetsList[1].targetCount, 3);
  EXPECT_EQ(display->targetsHolder->childCount(), 2u);
}

// Colours may repeat in the list, and one call lowers one entry only. The first red goes from 2 to
// 1 while the second stays at 6; blue is already at 0 and does not go negative.
TEST_F(Targets, CountingDownChangesTheFirstMatchingTargetAndStopsAtZero) {
  display->targetCount = 3;
  display->UpdateTargets();
  // Each entry is colour, goal, current count. After a decrease the label reads current/goal,
  // "1/5", whereas `UpdateTargetVisuals` wrote the goal alone, "5", in the test above.
  display->targetsList = {{Color::red(), 5, 2}, {Color::blue(), 4, 0}, {Color::red(), 6, 6}};
  display->DecreaseTargetCounter(Color::red());
  EXPECT_EQ(display->targetsList[0].currentCount, 1);
  EXPECT_EQ(display->targetsList[2].currentCount, 6);
  EXPECT_EQ(text(0), "1/5");
  display->DecreaseTargetCounter(Color::blue());
  EXPECT_EQ(display->targetsList[1].currentCount, 0);
  EXPECT_EQ(text(1), "0/4");
  // Called by name with a colour, as content wires it.
  EXPECT_TRUE(plat::callOp(*display, "DecreaseTargetCounter", plat::OpArg(Color::red())));
  EXPECT_EQ(display->targetsList[0].currentCount, 0);
}

// ---------------------------------------------------------------- money chooser

TEST_F(Widgets, TheMoneyChooserShowsTheDisplayOfTheRoundedSliderValue) {
  // All three displays start active, so the first value has to switch the other two off and not
  // merely switch one on.
  auto* chooser = make("Chooser")->addComponent<MoneyChooserUI>();
  for (int i = 0; i < 3; ++i) {
    chooser->moneysUI.emplace_back(make("Money" + std::to_string(i)));
  }
  chooser->moneys1Toggles = {make("T1")};
  chooser->moneys2Toggles = {make("T2")};
  chooser->moneys3Toggles = {make("T3")};
  auto* slider = make("Slider")->addComponent<plat::Slider>();
  slider->setMaxValue(10);
  struct Case {
    float value;
    int index, shown;  // shown: display on afterwards (unchanged for other indices)
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Indices 1 to 3 select displays 0
  // to 2; index 0 or 4 is still stored in `displayMoneyIndex` but leaves the display as it was.
  // The cases therefore depend on their order: 3.5 keeps display 1 from the case before, and 0.4
  // keeps display 2.
  const Case cases[] = {{2.5f, 2, 1}, {3.5f, 4, 1}, {0.6f, 1, 0}, {2.6f, 3, 2}, {0.4f, 0, 2}};
  for (const Case& c : cases) {
    slider->setValue(c.value);
    chooser->OverWriteValue_MoneyIndex(slider);
    EXPECT_EQ(chooser->displayMoneyIndex, c.index) << c.value;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(chooser->moneysUI[static_cast<size_t>(k)]->activeSelf(), k == c.shown) << c.value;
    EXPECT_EQ(chooser->moneys1Toggles[0]->activeSelf(), c.shown == 0) << c.value;
    EXPECT_EQ(chooser->moneys3Toggles[0]->activeSelf(), c.shown == 2) << c.value;
  }
}

// ---------------------------------------------------------------- pages

class Pages : public Widgets {
 protected:
  // The object is left inactive so that each test can choose which pages are on before the
  // component first looks at them. The pages are its children, in index order; the arrows are made
  // outside it, or they would count as pages.
  void SetUp() override {
    GameObject* go = make("Pages");
    go->setActive(false);
    pages = go->addComponent<PagesSystem>();
    for (int i = 0; i < 3; ++i) make("Page" + std::to_string(i), go);
    pages->previousArrowButton = make("Prev");
    pages->nextArrowButton = make("Next");
    record(pages->OnPage1Loaded, "page1");
    record(pages->OnPage2Loaded, "page2");
    record(pages->OnPage3Loaded, "page3");
  }
  // Reads each page's own flag, which does not depend on whether the parent is active.
  std::vector<bool> shown() const {
    std::vector<bool> s;
    for (size_t i = 0; i < pages->transform().childCount(); ++i) s.push_back(pages->transform().child(i)->gameObject().activeSelf());
    return s;
  }
  PagesSystem* pages = nullptr;
};

// An event is raised only when the page really changes. The `PreviousPage` at index 0 and the
// third `NextPage` at index 2 leave both the index and the event list alone, and the arrow that
// leads nowhere is hidden.
TEST_F(Pages, ArrowsStepThroughThePagesAndStopAtTheEnds) {
  for (size_t i = 1; i < 3; ++i) pages->transform().child(i)->gameObject().setActive(false);
  pages->gameObject().setActive(true);
  t.frame();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(events.empty());  // page 0 was already the one shown
  EXPECT_FALSE(pages->previousArrowButton->activeSelf());
  pages->PreviousPage();
  EXPECT_EQ(pages->GetCurrentPageIndex(), 0);
  pages->NextPage();
  pages->NextPage();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(pages->nextArrowButton->activeSelf());
  EXPECT_TRUE(pages->previousArrowButton->activeSelf());
  pages->NextPage();
  EXPECT_EQ(pages->GetCurrentPageIndex(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"page2", "page3"}));
}

// With no active page at the start, the first one is loaded like any other, so "page1" is raised,
// unlike in the test above where page 0 was already on.
TEST_F(Pages, LoadingAPageShowsThatPageAndAPageShowsWhenNoneIsActive) {
  for (size_t i = 0; i < 3; ++i) pages->transform().child(i)->gameObject().setActive(false);
  pages->gameObject().setActive(true);
  t.frame();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(events, (std::vector<std::string>{"page1"}));
  pages->LoadPage(2);  // called directly, not through the arrows
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(pages->GetCurrentPageIndex(), 2);
  // An index past the last page is ignored; the current page stays 2.
  pages->LoadPage(7);
  EXPECT_EQ(pages->GetCurrentPageIndex(), 2);
}

// ---------------------------------------------------------------- labels and control events

TEST(SliderLabel, WholeNumbersArePlainOthersHaveTwoDecimalsAndGrouping) {
  struct Case {
    float v;
    bool whole;
    const char* text;
  };
  // Grouping is applied after rounding, so 999.999 becomes "1,000.00". A negative value that
  // rounds to zero loses its sign: -0.001 gives "0.00". Whole numbers get no grouping: 1234 stays
  // "1234".
  const Case cases[] = {{3, true, "3"},           {1234, true, "1234"},     {0.5f, false, "0.50"},
                        {1234.5f, false, "1,234.50"}, {1234567, false, "1,234,567.00"}, {-1500.25f, false, "-1,500.25"},
                        {-0.001f, false, "0.00"},  {999.999f, false, "1,000.00"}};
  for (const Case& c : cases) EXPECT_EQ(SliderValueUI::Format(c.v, c.whole), c.text) << c.v;
}

TEST_F(Widgets, SliderLabelsDropdownsAndTogglesFollowTheirControls) {
  GameObject* label = make("Label");
  // Kept inactive until `slider` is assigned, so the label has its source when it first runs.
  label->setActive(false);
  auto* text = label->addComponent<plat::Text>();
  auto* ui = label->addComponent<SliderValueUI>();
  auto* slider = make("Slider")->addComponent<plat::Slider>();
  slider->setMaxValue(10);
  slider->setValue(2.5f);
  ui->slider = slider;
  label->setActive(true);
  t.frame();
  EXPECT_EQ(text->text(), "2.50");

  auto* drop = make("Drop")->addComponent<DropdownChangeEvents>();
  record(drop->OnValueIs0, "0");
  record(drop->OnValueIs3, "3");
  auto* dropdown = make("Dropdown")->addComponent<plat::Dropdown>();
  // Five options make 4 a valid choice. It leaves no entry in the list, which shows that neither
  // the 0 nor the 3 event fires for other values.
  dropdown->setOptions(std::vector<plat::Dropdown::OptionData>(5, plat::Dropdown::OptionData{"x", nullptr}));
  for (int v : {3, 4, 0}) {
    dropdown->setValue(v);
    drop->InvokeEvent(dropdown);
  }
  auto* tog = make("Tog")->addComponent<ToggleChangeEvents>();
  record(tog->OnToggleOn, "on");
  record(tog->OnToggleOff, "off");
  auto* toggle = make("Toggle")->addComponent<plat::Toggle>();
  // No control is wired to its handler here; `InvokeEvent` is called by hand and reads the
  // control's state at that moment.
  toggle->setIsOn(true);
  tog->InvokeEvent(toggle);
  toggle->setIsOn(false);
  tog->InvokeEvent(toggle);
  EXPECT_EQ(events, (std::vector<std::string>{"3", "0", "on", "off"}));
}

// ---------------------------------------------------------------- collected effects

TEST_F(Widgets, CollectedEffectsShowOneChildPerPlayAndHideThemAllAfterTheLast) {
  GameObject* go = make("Effects");
  auto* fx = go->addComponent<CollectedEffects>();
  std::vector<GameObject*> kids;
  for (int i = 0; i < 4; ++i) {
    kids.push_back(make("Fx" + std::to_string(i), go));
    kids.back()->setActive(false);
  }
  GameObject* other = make("NotShown", go);  // a fifth child, active, that no play showed
  auto visible = [&] {
    int n = 0;
    for (GameObject* k : kids) n += k->activeSelf();
    return n;
  };
  // Plays happen at 0, 0.3 and 0.6 s. At 0.9 s all three children are still on, the first
  // included; by 1.55 s, 0.95 s after the last play, they are hidden together and the index is
  // back at 0. The child that no play showed keeps its state.
  for (int i = 0; i < 3; ++i) {
    fx->PlayCollectedEffect();
    t.seconds(0.3f);
  }
  EXPECT_EQ(visible(), 3);
  t.seconds(0.65f);
  EXPECT_EQ(visible(), 0);
  EXPECT_EQ(fx->tempEffectIndex, 0);
  EXPECT_TRUE(other->activeSelf());

  other->setActive(false);
  for (int i = 0; i < 4; ++i) fx->PlayCollectedEffect();
  EXPECT_EQ(visible(), 4);  // the fifth child: four shown, not yet the last
  fx->PlayCollectedEffect();  // reaches the last child: all clear at once
  EXPECT_EQ(visible(), 0);
  EXPECT_FALSE(other->activeSelf());

  // Without children a play does nothing: the index stays 0 and no delayed hide is left pending.
  auto* empty = make("NoEffects")->addComponent<CollectedEffects>();
  empty->PlayCollectedEffect();
  EXPECT_EQ(empty->tempEffectIndex, 0);
  EXPECT_FALSE(empty->isInvoking());
}

// ---------------------------------------------------------------- flying coins

TEST_F(Widgets, CoinsScatterFlyInAndStartAgainFromTheirRecordedStart) {
  GameObject* icon = make("MoneyIcon");
  icon->transform().setPosition({10, 0, 0});
  GameObject* group = make("Coins");
  // The coins are set up while the group is inactive, so their target, scale and speed are in
  // place when activation records the start, which happens before any frame runs.
  group->setActive(false);
  std::vector<MoneyImageMoving*> coins;
  for (int i = 0; i < 2; ++i) {
    GameObject* c = make("Coin" + std::to_string(i), group);
    c->transform().setLocalScale({2, 2, 2});
    auto* m = c->addComponent<MoneyImageMoving>();
    m->moneyTargetTransform = &icon->transform();
    m->distance = 1;
    m->speed = 20;
    coins.push_back(m);
  }
  group->setActive(true);
  EXPECT_TRUE(coins[0]->hasRecordedStart);
  t.seconds(0.2f);
  EXPECT_LE(Vec3::distance(coins[0]->transform().position(), Vec3::zero()), 1.5f);  // scattered near the start
  // Now at 0.34 s, between the two turns at 0.3 s and 0.38 s, so one coin has its raised speed and
  // the other still has 20. A frame is 0.02 s, which leaves two frames of margin on either side.
  t.seconds(0.14f);
  EXPECT_FLOAT_EQ(coins[0]->speed, 68);  // turned to the icon after 0.3 s
  EXPECT_FLOAT_EQ(coins[1]->speed, 20);  // 0.08 s later
  // At 0.9 s the second coin has stopped exactly on the icon. The group is still on, because it
  // switches off only after a further delay.
  t.seconds(0.56f);
  EXPECT_FALSE(coins[1]->canMove);
  plat::expectNear(coins[1]->transform().position(), {10, 0, 0}, 1e-5f);
  EXPECT_TRUE(group->activeSelf());
  t.seconds(0.55f);
  EXPECT_FALSE(group->activeSelf());  // 0.5 s after the last coin arrived

  // The scale is spoilt on purpose: seeing 2 again proves that activation restores the recorded
  // start. Speed, movement and position are reset too, although the coin had ended at the icon 10
  // units away.
  coins[0]->transform().setLocalScale({5, 5, 5});
  group->setActive(true);
  plat::expectNear(coins[0]->transform().localScale(), {2, 2, 2}, 1e-6f);
  EXPECT_FLOAT_EQ(coins[0]->speed, 20);
  EXPECT_TRUE(coins[0]->canMove);
  EXPECT_LE(Vec3::distance(coins[0]->transform().position(), Vec3::zero()), 1.5f);
}

// ---------------------------------------------------------------- match effects and relations

TEST_F(Widgets, AMatchEffectIsCreatedAtTheOffsetWithoutParent) {
  GameObject* fxTemplate = t->templates().build([](plat::Runtime& rt) { return rt.createObject("Burst"); });
  GameObject* cell = make("Cell", make("Board"));
  cell->transform().setPosition({1, 2, 3});
  // The cell is turned and has a parent so the test can tell that the effect takes over neither:
  // it appears at (1, 2 + 1, 3), unrotated and at the root, and so does not move or hide with the
  // board.
  cell->transform().setRotation(plat::Quat::euler(0, 90, 0));
  auto* sp = cell->addComponent<MatchCompletedEffectSpawner>();
  sp->effectPrefab = fxTemplate;
  sp->spawnOffset = {0, 1, 0};
  sp->SpawnEffect();
  GameObject* burst = t->find("Burst(Clone)");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().parent(), nullptr);
  plat::expectNear(burst->transform().position(), {1, 3, 3}, 1e-5f);
  plat::expectNear(burst->transform().eulerAngles(), Vec3::zero(), 1e-3f);
}

TEST_F(Widgets, RelatedObjectsCannotBeTouchedAndJumpOnRequest) {
  GameObject* a = make("A");
  auto* col = a->addComponent<plat::BoxCollider>();
  auto* jump = a->addComponent<JumpFlip>();
  GameObject* b = make("B");  // no JumpFlip: logged, skipped
  auto* rel = make("Rel")->addComponent<OnClickRelation>();
  // The list mixes a full target, one without `JumpFlip` and an empty entry; the last two must not
  // keep the first from being handled.
  rel->targetObjects = {a, b, nullptr};
  t.frame();
  EXPECT_FALSE(col->enabled());
  // The colliders go off by the first frame, without a call. The jump needs both `jumpFlip` and a
  // call to `EvaluateRelationMethods`, and it starts within that call.
  rel->EvaluateRelationMethods();
  EXPECT_FALSE(jump->isJumping);
  rel->jumpFlip = true;
  rel->EvaluateRelationMethods();
  EXPECT_TRUE(jump->isJumping);
}

}  // namespace
}  // namespace Vantorel
