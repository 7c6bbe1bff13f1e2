// Values and events of the interface controls: sliders, toggles in groups, dropdowns, input fields, texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace plat::test {
namespace {

// Feeds values, taps and typed text to the interface controls and checks both the value each one
// keeps and the events it raises. Slider rounding runs from a table of cases, while the tests
// built on UiFixture go through the pointer at screen positions. Listeners append to lists, so the
// checks cover the order of events and the absence of extra ones as well as the final state.
struct SliderCase {
  float min, max;
  bool whole;
  float set;
  float expect;
};

class SliderValue : public ::testing::TestWithParam<SliderCase> {
 protected:
  TestRuntime t;
};

TEST_P(SliderValue, ClampedToTheRangeAndRoundedHalvesToEven) {
  const SliderCase& c = GetParam();
  auto* s = t->createObject("slider")->addComponent<Slider>();
  // Range and rounding are set before the value, so that the single setValue call meets all of
  // them.
  s->setMinValue(c.min);
  s->setMaxValue(c.max);
  s->setWholeNumbers(c.whole);
  s->setValue(c.set);
  EXPECT_FLOAT_EQ(s->value(), c.expect);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values outside the
// range land on its nearer end, as 12 does on 10 and 0 on a minimum of 1.
INSTANTIATE_TEST_SUITE_P(Ui, SliderValue,
                         ::testing::Values(SliderCase{0, 10, true, 2.5f, 2}, SliderCase{0, 10, true, 3.5f, 4},
                                           SliderCase{0, 10, true, 7.49f, 7}, SliderCase{0, 10, true, -1, 0},
                                           SliderCase{0, 10, true, 12, 10}, SliderCase{0, 1, false, 0.25f, 0.25f},
                                           SliderCase{1, 3, true, 0, 1}, SliderCase{-5, 5, true, -2.5f, -2}));

TEST(SliderEvents, RaisedOnlyWhenTheValueChanges) {
  TestRuntime t;
  auto* s = t->createObject("slider")->addComponent<Slider>();
  s->setMaxValue(10);
  s->setWholeNumbers(true);
  std::vector<float> seen;
  s->onValueChanged().addListener([&](float v) { seen.push_back(v); });
  s->setValue(2.4f);
  s->setValue(1.6f);  // rounds to the same 2
  s->setValueWithoutNotify(5);
  s->setValue(6);
  s->setMaxValue(4);  // re-clamps
  // 2.4 rounds to 2 and is raised; 1.6 gives 2 again and is not. The silent 5 leaves no entry, 6
  // does, and lowering the maximum pulls 6 down to 4, which counts as a change.
  EXPECT_EQ(seen, (std::vector<float>{2, 6, 4}));
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

class SliderPointer : public UiFixture {};

TEST_F(SliderPointer, PressAndDragSetTheValueAlongTheTrack) {
  // Centred on 540 and 1000 wide, the track runs from x = 40 to 1040, so 100 pixels stand for one
  // unit.
  GameObject* go = makeImage("slider", {540, 1170}, {1000, 50});
  auto* s = go->addComponent<Slider>();
  s->setMaxValue(10);
  s->setWholeNumbers(true);
  pressAt({40 + 250, 1170});  // a quarter of the track
  EXPECT_FLOAT_EQ(s->value(), 2);  // 2.5 rounds to even
  moveTo({40 + 700, 1170});
  // The drag also drifts 10 pixels up, which must not affect the value: 900 of 1000 is 9.
  moveTo({40 + 900, 1180});
  EXPECT_FLOAT_EQ(s->value(), 9);
  releaseAt({40 + 900, 1180});
}

class ToggleGroups : public UiFixture {
 protected:
  // Lays out three toggles centred at x = 200, 500 and 800, the positions the taps below aim at.
  // Listeners are attached before the frame runs, so a change made by the group while settling is
  // logged too.
  void build(bool allowSwitchOff) {
    group = canvasGo->addComponent<ToggleGroup>();
    group->setAllowSwitchOff(allowSwitchOff);
    for (int i = 0; i < 3; ++i) {
      GameObject* go = makeImage("t" + std::to_string(i), {200.0f + 300.0f * static_cast<float>(i), 1170}, {200, 200});
      Toggle* tg = go->addComponent<Toggle>();
      tg->setGroup(group);
      tg->onValueChanged().addListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles.push_back(tg);
    }
    t.frame();  // the group's first frame settles its state
  }
  std::vector<bool> states() const {
    std::vector<bool> s;
    for (Toggle* tg : toggles) s.push_back(tg->isOn());
    return s;
  }
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

TEST_F(ToggleGroups, ExactlyOneStaysOnWithoutSwitchOff) {
  build(false);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
  tap({800, 1170});
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
  tap({800, 1170});  // clicking the one that is on cannot switch it off
  toggles[2]->setIsOn(false);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
  // "0+" is the group switching its first toggle on by itself. On a change the old toggle goes off
  // before the new one comes on, and the two refused attempts to switch off leave no trace.
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
}

TEST_F(ToggleGroups, AllMayBeOffWithSwitchOff) {
  build(true);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
  toggles[1]->setIsOn(true);
  // Allowing none does not allow several: switching 0 on still switches 1 off.
  toggles[0]->setIsOn(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
  // Hits toggle 0, which is on, and here the click may switch it off.
  tap({200, 1170});
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleGroups, ToggleWithoutGroupFlipsOnClickUnlessNotInteractable) {
  // build is not called, so no group exists to hold the toggle on or off.
  Toggle* tg = makeImage("solo", {540, 1170}, {200, 200})->addComponent<Toggle>();
  tap({540, 1170});
  EXPECT_TRUE(tg->isOn());
  tg->setInteractable(false);
  tap({540, 1170});
  EXPECT_TRUE(tg->isOn());
}

TEST(DropdownValue, ClampedToItsOptionsAndShownInTheCaption) {
  TestRuntime t;
  GameObject* go = t->createObject("dropdown");
  auto* d = go->addComponent<Dropdown>();
  auto* caption = t->createObject("label", &go->transform())->addComponent<Text>();
  d->setCaptionText(caption);
  d->addOptions({"Red", "Green", "Blue"});
  EXPECT_EQ(caption->text(), "Red");
  std::vector<int> seen;
  d->onValueChanged().addListener([&](int v) { seen.push_back(v); });
  d->setValue(2);
  d->setValue(7);   // clamps to the last option, which it already is
  d->setValue(-3);
  // 7 clamps to 2, the current value, so no event follows; -3 clamps to 0 and is raised.
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  EXPECT_EQ(caption->text(), "Red");
  LogCapture cap;
  // An index past the end is reported as an error here, whereas setValue clamps it quietly.
  d->chooseOption(5);
  EXPECT_EQ(cap.count(LogLevel::Error), 1);
  d->clearOptions();
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(caption->text(), "");
}

class InputFields : public UiFixture {};

TEST_F(InputFields, LimitAndEndEditWhenThePointerLeavesForAnotherElement) {
  auto* f = makeImage("field", {540, 1500}, {600, 100})->addComponent<InputField>();
  f->setCharacterLimit(5);
  std::vector<std::string> ended;
  f->onEndEdit().addListener([&](const std::string& s) { ended.push_back(s); });
  // If this were accepted, the text would fill up with "ignor" and the later checks would fail.
  f->typeText("ignored");  // not focused yet
  tap({540, 1500});
  ASSERT_TRUE(f->isFocused());
  f->typeText("abc");
  // Just two places are left after "abc", so "de" is kept and "fg" dropped.
  f->typeText("defg");
  EXPECT_EQ(f->text(), "abcde");
  f->backspace();
  tap({100, 100});  // nothing there: the selection clears
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));
}

TEST(InputFieldContent, NumbersOnlyKeepTheirCharacters) {
  TestRuntime t;
  auto* f = t->createObject("field")->addComponent<InputField>();
  f->setContentType(InputField::ContentType::IntegerNumber);
  f->setText("-12a3-");
  // The letter is dropped, and a minus sign stays only at the front.
  EXPECT_EQ(f->text(), "-123");
}

TEST(TextContent, RichTextKeepsItsTagsAndPlainTextDropsThem) {
  TestRuntime t;
  auto* txt = t->createObject("label")->addComponent<Text>();
  txt->setText("Get <color=#FF00AA>200</color> <b>coins</b> <3");
  EXPECT_EQ(txt->text(), "Get <color=#FF00AA>200</color> <b>coins</b> <3");
  // "<3" is not a tag, so it survives as ordinary text.
  EXPECT_EQ(txt->plainText(), "Get 200 coins <3");
  txt->setRichText(false);
  // With rich text off, the tags are plain characters and nothing is removed.
  EXPECT_EQ(txt->plainText(), txt->text());
}

}  // namespace
}  // namespace plat::test
