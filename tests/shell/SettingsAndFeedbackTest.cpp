// The settings page's switches (on by default everywhere, stored and kept
// across a restart, the sound switch without a sound bank), vibration by the
// device's OS level with the default vibration as fallback, the seated
// screw's vibration, and the praise popup's rhythm.
#include <set>

#include "MenuRewardsFixture.h"
#include "TestRuntime.h"
#include "framework/GameSettings.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/base/LogCapture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/RandomMessagePopup.h"
#include "shell/ToggleSliderSound.h"
#include "shell/ToggleSliderVibrate.h"
#include "shell/VibrationManager.h"

namespace shell_test {
namespace {

using plat::Prefs;
using Vantorel::GameSettings;

// Checks the settings switches, the vibration calls and the praise popup through what each leaves
// behind. The settings tests press the page's buttons, then compare the switch picture, the stored
// key and, for sound, the flag on the live sound bank. The vibration tests replace the device
// services with a scripted bridge and read back the calls it recorded. The praise tests build the
// popup by hand and step time between calls, since a new praise is recognised by the picture's
// starting pose.
class Settings : public MenuRewardsFixture {
 protected:
  void openSettings() {
    menu();
    open("Bar_Settings");
  }
  std::string sprite(const char* button) {
    auto s = find(button)->getComponent<plat::Image>()->sprite();
    return s ? s->name() : "<none>";
  }
};

TEST_F(Settings, EverySwitchIsOnUntilSwitchedOffAndKeepsItsStateAcrossARestart) {
  // Asked before this test opens the page, so the defaults have to come from GameSettings and not
  // from a switch that was shown.
  EXPECT_TRUE(GameSettings::SoundOn());
  EXPECT_TRUE(GameSettings::MusicOn());
  EXPECT_TRUE(GameSettings::VibrateOn());
  openSettings();
  for (const char* b : {"Toggle_Music", "Toggle_Sound", "Toggle_Vibrate"}) EXPECT_EQ(sprite(b), "SwitchOn") << b;
  // The fallback of -1 is neither on nor off, so a key that was never written fails here instead
  // of passing as a stored 0 or 1.
  EXPECT_EQ(Prefs::getInt("VibrateEnabled", -1), 1) << "stored on its first showing";
  EXPECT_TRUE(Vantorel::SoundsManagerForTemplate::instance->thisTemplateCanPlaySounds);
  press("Toggle_Sound");
  press("Toggle_Music");
  EXPECT_EQ(sprite("Toggle_Sound"), "SwitchOff");
  EXPECT_EQ(Prefs::getInt("SoundEnabled", -1), 0);
  EXPECT_EQ(Prefs::getInt("MusicEnabled", -1), 0);
  // One press of the music switch has to bring both MusicEnabled and MusicToggle to 0.
  EXPECT_EQ(Prefs::getInt("MusicToggle", -1), 0);
  EXPECT_FALSE(Vantorel::SoundsManagerForTemplate::instance->thisTemplateCanPlaySounds);
  // Vibration off and on again leaves the sound as it was.
  press("Toggle_Vibrate");
  // Sound is already off here, so a vibration switch that also wrote the sound setting would show
  // up as a SoundEnabled other than 0 below.
  EXPECT_EQ(Prefs::getInt("VibrateEnabled", -1), 0);
  press("Toggle_Vibrate");
  EXPECT_EQ(Prefs::getInt("VibrateEnabled", -1), 1);
  EXPECT_EQ(Prefs::getInt("SoundEnabled", -1), 0);
  restartAtMenu();
  t.seconds(1.5f);
  // Read before the page is opened again, so the flag cannot come from a switch being shown; it
  // has to come from the stored 0.
  EXPECT_FALSE(Vantorel::SoundsManagerForTemplate::instance->thisTemplateCanPlaySounds) << "read by the next bank";
  open("Bar_Settings");
  EXPECT_EQ(sprite("Toggle_Sound"), "SwitchOff");
  EXPECT_EQ(sprite("Toggle_Music"), "SwitchOff");
  EXPECT_EQ(sprite("Toggle_Vibrate"), "SwitchOn");
  press("Toggle_Sound");
  EXPECT_TRUE(Vantorel::SoundsManagerForTemplate::instance->thisTemplateCanPlaySounds);
  EXPECT_EQ(Prefs::getInt("SoundEnabled", -1), 1);
}

TEST(SettingsSwitch, TheSoundSwitchWorksWithoutASoundBank) {
  plat::test::TestRuntime t;
  plat::GameObject* g = t->createObject("Switch");
  auto* button = g->addComponent<plat::Button>();
  auto* sw = g->addComponent<ToggleSliderSound>();
  sw->ToggleBtn = button;
  // ToggleBtn is assigned before this first frame, and the press comes after it.
  t.frame();
  EXPECT_TRUE(sw->isToggled);
  button->press();
  EXPECT_FALSE(sw->isToggled);
  EXPECT_EQ(Prefs::getInt("SoundEnabled", -1), 0);
  EXPECT_FALSE(GameSettings::SoundOn());
  // Calling Toggle directly flips the state just as the button does: the press took it from on to
  // off, this takes it back to on.
  sw->Toggle();
  EXPECT_TRUE(GameSettings::SoundOn());
}

// One device and the single call expected from it. The arguments are text because the bridge
// records them as strings.
struct VibrationCase {
  const char* name;
  std::optional<int> osLevel;  // none: the level cannot be read
  plat::VibratorMode vibrator;
  const char* call;            // the device call made, or the default vibration
  std::vector<std::string> args;
};

class Vibration : public ::testing::TestWithParam<VibrationCase> {};

TEST_P(Vibration, ByOsLevelWithTheDefaultVibrationAsFallback) {
  const VibrationCase& c = GetParam();
  plat::test::TestRuntime t;
  plat::LogCapture log;
  plat::ScriptedServiceSet s = t->module<plat::DeviceServices>().useScripted();
  // The device is scripted before the first vibration because the vibrator is looked up once per
  // run; a later change could go unnoticed.
  s.bridge->setOsLevel(c.osLevel);
  s.bridge->setVibrator(c.vibrator);
  VibrationManager::Medium();
  const auto calls = s.bridge->calls().named(c.call);
  ASSERT_EQ(calls.size(), 1u) << c.call;
  EXPECT_EQ(calls[0].args, c.args);
  EXPECT_EQ(s.bridge->calls().named("findVibrator").size(), 1u);
  // The lookup count stays at 1 for the missing and the throwing vibrator too, so a failed lookup
  // is not repeated either.
  VibrationManager::Heavy();
  EXPECT_EQ(s.bridge->calls().named("findVibrator").size(), 1u) << "looked up once per run";
}

// Levels 25 and 26 lie on either side of the switch from a plain duration to a one-shot effect:
// Medium sends 150 alone at 25, and 150 with amplitude 150 at 26. An unreadable level takes the
// default vibration even though the vibrator works.
INSTANTIATE_TEST_SUITE_P(
    Devices, Vibration,
    ::testing::Values(VibrationCase{"Level25DurationOnly", 25, plat::VibratorMode::Works, "vibrate", {"150"}},
                      VibrationCase{"Level26OneShot", 26, plat::VibratorMode::Works, "vibrateOneShot", {"150", "150"}},
                      VibrationCase{"Level34OneShot", 34, plat::VibratorMode::Works, "vibrateOneShot", {"150", "150"}},
                      VibrationCase{"NoVibrator", 34, plat::VibratorMode::Missing, "defaultVibrate", {}},
                      VibrationCase{"VibratorThrows", 34, plat::VibratorMode::Throws, "defaultVibrate", {}},
                      VibrationCase{"UnreadableLevel", std::nullopt, plat::VibratorMode::Works, "defaultVibrate",
                                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VibrationPresets, DurationsAndAmplitudes) {
  plat::test::TestRuntime t;
  plat::ScriptedServiceSet s = t->module<plat::DeviceServices>().useScripted();
  VibrationManager::Light();
  VibrationManager::Medium();
  VibrationManager::Heavy();
  VibrationManager::Vibrate(40, -7);
  std::vector<std::vector<std::string>> got;
  for (const auto& c : s.bridge->calls().named("vibrateOneShot")) got.push_back(c.args);
  // A negative amplitude becomes -1, Android's value for the default amplitude, so (40, -7) is
  // sent as 40 and -1. Heavy uses 255, the highest amplitude Android accepts.
  EXPECT_EQ(got, (std::vector<std::vector<std::string>>{{"100", "100"}, {"150", "150"}, {"300", "255"}, {"40", "-1"}}));
}

class Praise : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::GameObject* g = t->createObject("Praise");
    popup = g->addComponent<RandomMessagePopup>();
    plat::GameObject* pic = t->createObject("Picture", &g->transform());
    image = pic->addComponent<plat::Image>();
    rect = plat::RectTransform::of(*pic);
    // The resting place is set before the first frame; a finished praise must bring the picture
    // back to exactly (30, 500).
    rect->setAnchoredPosition(plat::Vec2(30, 500));
    popup->messageImage = image;
    popup->messageSprites = {std::make_shared<plat::Sprite>("A"), std::make_shared<plat::Sprite>("B")};
    t.frame();
  }
  /// Whether this call started a praise: the picture is shown at y 0 and scale 0.
  bool call() {
    popup->TryShowMessage();
    // The pose is read before time moves. The 0.1 s step afterwards carries a started praise away
    // from y 0 and scale 0, so the next call cannot mistake it for a new start.
    const bool started = image->gameObject().activeSelf() && rect->anchoredPosition().y == 0 &&
                         image->transform().localScale().x == 0;
    t.seconds(0.1f);
    return started;
  }
  plat::test::TestRuntime t{5, 0.02f};
  RandomMessagePopup* popup = nullptr;
  plat::Image* image = nullptr;
  plat::RectTransform* rect = nullptr;
};

TEST_F(Praise, FirstCallThenEveryTwoToFourCallsNeverTwoInARow) {
  EXPECT_FALSE(image->gameObject().activeSelf()) << "hidden at first";
  std::vector<int> shows;
  for (int i = 1; i <= 200; ++i)
    if (call()) shows.push_back(i);
  ASSERT_FALSE(shows.empty());
  EXPECT_EQ(shows[0], 1);
  std::set<int> gaps;
  for (size_t i = 1; i < shows.size(); ++i) gaps.insert(shows[i] - shows[i - 1]);
  // Comparing the whole set proves two things: no gap is 1 or above 4, and each of 2, 3 and 4 does
  // occur. Shows at calls 1, 3 and 7, for example, give the gaps 2 and 4. With gaps of at most 4,
  // 200 calls give at least 49 of them.
  EXPECT_EQ(gaps, (std::set<int>{2, 3, 4}));
}

TEST_F(Praise, ANewPraiseRestartsFromBelowAndTheLastOneEndsHiddenInItsPlace) {
  ASSERT_TRUE(call());
  t.seconds(0.5f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 500) << "risen into place";
  EXPECT_FLOAT_EQ(image->color().a, 1);
  // Makes the very next call due, while the first praise is still on screen.
  popup->nextShowAt = popup->callCount + 1;
  EXPECT_TRUE(call()) << "restarted at y 0, scale 0";
  t.seconds(3);
  EXPECT_FALSE(image->gameObject().activeSelf());
  EXPECT_EQ(rect->anchoredPosition(), plat::Vec2(30, 500));
  EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST_F(Praise, WithoutPicturesItWarnsAndLaterCopiesRemoveThemselves) {
  plat::LogCapture log;
  popup->messageSprites.clear();
  // The call is made due, so the missing sprites and not the call count are what stop it.
  popup->nextShowAt = popup->callCount + 1;
  EXPECT_FALSE(call());
  EXPECT_TRUE(log.contains("No message sprites assigned!"));
  plat::GameObject* second = t->createObject("Second");
  second->addComponent<RandomMessagePopup>();
  t.frame();
  EXPECT_EQ(RandomMessagePopup::Instance.get(), popup);
  // The later copy's whole object is gone after a frame, not just its component, and Instance
  // still points at the first popup.
  EXPECT_EQ(t->find("Second"), nullptr);
}

}  // namespace
}  // namespace shell_test
