// The sound bank: playing while the sound switch is missing or on, silent once
// it is stored off, one temporary
// source per played clip, removed 0.5 s after the clip.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "framework/AudioButton.h"
#include "framework/AudioManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"

namespace Vantorel {
namespace {

// Checks when sound clips are played and how long their temporary sources live. The fixture puts
// an AudioManager and a sound bank on one object, and the tests count the AudioSource components
// there to see whether a clip was played. The switch is kept in preferences, so it outlives the
// bank and is picked up by the next one that is built.
class SoundBank : public ::testing::Test {
 protected:
  // Can be called again after the old object is destroyed. The closing frame lets the new
  // components start before a test uses them, so preferences must be stored before the call.
  void build() {
    plat::GameObject* g = t->createObject("Sounds");
    audio = g->addComponent<AudioManager>();
    bank = g->addComponent<SoundsManagerForTemplate>();
    bank->soundsEffect_Button = plat::AudioClip::create("click", 0.2f);
    t.frame();
  }
  size_t sources() const { return audio->gameObject().getComponents<plat::AudioSource>().size(); }
  plat::test::TestRuntime t{1, 0.05f};
  AudioManager* audio = nullptr;
  SoundsManagerForTemplate* bank = nullptr;
};

TEST_F(SoundBank, PlaysWhileTheSwitchIsMissingAndIsSilentOnceItIsStoredOff) {
  build();
  EXPECT_TRUE(bank->thisTemplateCanPlaySounds) << "a fresh install has sound";
  EXPECT_TRUE(bank->thisTemplateCanPlayMusic);
  bank->PlaySound_VuvudUze_Button();
  // No time passes between the presses in this test, so no source expires and the count equals the
  // number of clips played.
  EXPECT_EQ(sources(), 1u);
  bank->SetSoundEffects(false);
  // The default of -1 tells a stored 0 from a missing key, which would mean sound on.
  EXPECT_EQ(plat::Prefs::getInt("SoundEnabled", -1), 0);
  bank->PlaySound_VuvudUze_Button();
  EXPECT_EQ(sources(), 1u);
  bank->SetSoundEffects(true);
  EXPECT_EQ(plat::Prefs::getInt("SoundEnabled"), 1);
  bank->PlaySound_VuvudUze_Button();
  EXPECT_EQ(sources(), 2u);
  bank->PlaySound_Level_Won();  // no clip: nothing
  EXPECT_EQ(sources(), 2u);
  // Stored off: the next bank starts silent.
  bank->SetSoundEffects(false);
  // The old bank has to go first, so that the value read below comes from preferences and not from
  // its fields.
  t->destroyImmediate(&bank->gameObject());
  build();
  EXPECT_FALSE(bank->thisTemplateCanPlaySounds);
}

TEST_F(SoundBank, EachPressGetsItsOwnSourceRemovedHalfASecondAfterTheClip) {
  plat::Prefs::setInt("SoundEnabled", 1);
  build();
  for (int i = 0; i < 10; ++i) bank->PlaySound_VuvudUze_Button();
  EXPECT_EQ(sources(), 10u);
  // A source lives 0.2 s + 0.5 s = 0.7 s. All ten are there at 0.6 s and gone at 0.8 s.
  t.seconds(0.6f);
  EXPECT_EQ(sources(), 10u);
  t.seconds(0.2f);  // 0.2 s clip + 0.5 s
  EXPECT_EQ(sources(), 0u);
}

TEST_F(SoundBank, AudioButtonTogglesTheBanksMuteFlag) {
  plat::Prefs::setInt("SoundEnabled", 1);
  build();
  plat::GameObject* button = t->createObject("AudioButton", &bank->transform());
  t->createObject("on", &button->transform());
  plat::GameObject* off = t->createObject("off", &button->transform());
  auto* ab = button->addComponent<AudioButton>();
  t.frame();
  EXPECT_TRUE(bank->thisTemplateCanPlaySounds);
  ab->ChangeAudioSetting();
  EXPECT_FALSE(bank->thisTemplateCanPlaySounds);
  EXPECT_FALSE(off->activeSelf());
  ab->ChangeAudioSetting();
  EXPECT_TRUE(bank->thisTemplateCanPlaySounds);
  // A stored 5 silences the bank, and the next toggle writes 0 instead of counting on from 5.
  plat::Prefs::setInt("audioSounds", 5);
  ab->SetSoundManager();
  EXPECT_FALSE(bank->thisTemplateCanPlaySounds);
  ab->ChangeAudioSetting();
  EXPECT_EQ(plat::Prefs::getInt("audioSounds"), 0);
}

}  // namespace
}  // namespace Vantorel
