/*
 * Builds what scenes need around their own content: the camera, the audio objects with a filled
 * sound bank, and framed pages with a back button and a coin counter. The sounds and the music are
 * computed as samples, so no audio files are loaded. soundBank creates the bank, then audio sets
 * up the manager and the music source and has fillClips put the tones into the bank. page returns
 * pointers to its parts, which the caller fills and later shows.
 */
#include "content/ShellScene.h"

#include <cmath>
#include <vector>

#include "content/SceneUi.h"
#include "framework/AudioManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

using plat::GameObject;
using plat::Vec2;
using Vantorel::SoundsManagerForTemplate;

namespace {
constexpr int kRate = 22050;
const plat::Color kFrame(0.12f, 0.16f, 0.3f, 0.96f);
const plat::Color kDim(0, 0, 0, 0.55f);

// A short tone that falls from `from` to `to` Hz and fades out.
std::shared_ptr<plat::AudioClip> tone(const char* name, float from, float to, float seconds, float volume) {
  // The length is rounded down to whole samples: 0.5 seconds make 11025. A length under one sample
  // would give an empty clip.
  const int n = static_cast<int>(seconds * kRate);
  std::vector<float> s(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    // The phase is summed step by step at the current pitch, so the glide has no jumps. It rises
    // when `to` is the higher one: from 900 to 1400 the pitch is 1150 halfway through.
    phase += 2 * M_PI * (from + (to - from) * f) / kRate;
    // The factor falls in a straight line from 1 to almost 0, so the sound does not end with a
    // click.
    s[static_cast<size_t>(i)] = volume * (1 - f) * static_cast<float>(std::sin(phase));
  }
  return plat::AudioClip::fromSamples(name, std::move(s), kRate);
}

// A quiet looping tune of four notes.
std::shared_ptr<plat::AudioClip> tune() {
  const float notes[] = {392, 494, 587, 494};
  const float beat = 0.4f;
  std::vector<float> s;
  for (float hz : notes) {
    // Four notes of 8820 samples give 35280 in all, a loop of 1.6 seconds.
    const int n = static_cast<int>(beat * kRate);
    for (int i = 0; i < n; ++i) {
      // The note keeps full strength for seven eighths of its length and fades over the last
      // eighth, about 50 ms. As the next note starts at phase 0, the joints and the loop's seam
      // stay free of clicks.
      const float env = std::min(1.0f, 8.0f * static_cast<float>(n - i) / static_cast<float>(n));
      s.push_back(0.08f * env * static_cast<float>(std::sin(2 * M_PI * hz * i / kRate)));
    }
  }
  return plat::AudioClip::fromSamples("menu_music", std::move(s), kRate);
}
}  // namespace

void ShellScene::camera(plat::Runtime& rt, const plat::Color& background) {
  rt.module<plat::EventSystem>();
  GameObject* go = rt.createObject("Main Camera");
  go->setTag("MainCamera");
  go->transform().setPosition(plat::Vec3(0, 0, -10));
  auto* cam = go->addComponent<plat::Camera>();
  cam->setClearFlags(plat::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(background);
}

void ShellScene::audio(plat::Runtime& rt, SoundsManagerForTemplate& bank) {
  GameObject* go = rt.createObject("AudioManager");
  go->addComponent<Vantorel::AudioManager>();
  GameObject* music = rt.createObject("Music", &go->transform());
  music->setTag("Music");
  auto* src = music->addComponent<plat::AudioSource>();
  src->setClip(tune());
  src->setLoop(true);
  src->setPlayOnAwake(false);  // the settings' music switch starts it
  // The bank comes from the caller and need not be on the object made here; only its clip members
  // are written.
  fillClips(bank);
}

void ShellScene::fillClips(SoundsManagerForTemplate& bank) {
  using Member = SoundsManagerForTemplate::Clip SoundsManagerForTemplate::*;
  // One row ties a bank member to its tone: pitches in Hz, length in seconds, peak volume. A new
  // sound needs only a further row.
  struct Tone {
    Member member;
    const char* name;
    float from, to, seconds, volume;
  };
  using S = SoundsManagerForTemplate;
  static const Tone tones[] = {
      {&S::soundsEffect_VuvudUze_ScrewOut, "screw_out", 900, 1400, 0.12f, 0.4f},
      {&S::soundsEffect_VuvudUze_ScrewIn, "screw_in", 1400, 700, 0.1f, 0.4f},
      {&S::soundsEffect_VuvudUze_ContainerFilled, "container_filled", 660, 990, 0.25f, 0.4f},
      {&S::soundsEffect_VuvudUze_ContainerIn, "container_in", 300, 420, 0.2f, 0.4f},
      {&S::soundsEffect_VuvudUze_ContainerOut, "container_out", 420, 260, 0.2f, 0.4f},
      {&S::soundsEffect_Level_Won, "level_won", 520, 1040, 0.6f, 0.4f},
      {&S::soundsEffect_Level_Failed, "level_failed", 440, 180, 0.6f, 0.4f},
      {&S::soundsEffect_Button, "button", 800, 800, 0.06f, 0.4f},
      {&S::soundsEffect_DrillingSnd, "drill", 180, 260, 0.5f, 0.25f},
      {&S::soundsEffect_HammerSnd, "hammer", 140, 60, 0.2f, 0.5f},
      {&S::soundsEffect_FallingSnd, "falling", 700, 200, 0.4f, 0.4f},
      {&S::soundsEffect_SweepSnd, "sweep", 300, 1200, 0.35f, 0.25f},
      {&S::soundsEffect_WinSnd, "completed", 660, 1320, 0.4f, 0.4f},
      {&S::soundsEffect_Shuffle, "shuffle", 500, 900, 0.3f, 0.4f},
      {&S::soundsEffect_Drone, "drone", 220, 240, 0.6f, 0.2f},
      {&S::soundsEffect_FillFull, "fill", 400, 1200, 0.4f, 0.4f}};
  // Made once; clips are never changed, so every bank of every scene shares them.
  static const std::vector<SoundsManagerForTemplate::Clip> clips = [] {
    // Runs on the first call only. The clips stay in this static list until the program ends, so
    // they outlive the scenes that use them.
    std::vector<SoundsManagerForTemplate::Clip> out;
    for (const Tone& t : tones) out.push_back(tone(t.name, t.from, t.to, t.seconds, t.volume));
    return out;
  }();
  // clips was filled in the order of tones, so index i pairs a clip with its member. The member
  // pointer is read from the row first and then applied to the bank.
  for (size_t i = 0; i < clips.size(); ++i) bank.*tones[i].member = clips[i];
}

SoundsManagerForTemplate* ShellScene::soundBank(plat::Runtime& rt) {
  // The bank has to exist before audio runs, which takes it by reference.
  auto* bank = rt.createObject("SoundBank")->addComponent<SoundsManagerForTemplate>();
  audio(rt, *bank);
  return bank;
}

ShellScene::Page ShellScene::page(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                  const std::string& title, plat::Object* target, const std::string& closeOp) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  Page p;
  // The dim layer takes touches by default, so taps beside the frame do not reach what lies below.
  // Its fixed size and centre assume a parent laid out at the reference resolution.
  p.page = SceneUi::image(rt, name, parent, Vec2(w / 2, h / 2), Vec2(w, h), kDim);
  p.frame = SceneUi::image(rt, name + "_Frame", p.page->transform(), Vec2(w / 2, h * 0.5f), Vec2(w * 0.86f, h * 0.55f),
                           kFrame);
  // Coordinates are now the frame's own: it is 928.8 wide and 1287 high, so the title is centred
  // across it, 117 below the top edge.
  SceneUi::label(rt, "Title", p.frame->transform(), Vec2(w * 0.43f, h * 0.5f), title, 64);
  p.back = &SceneUi::button(rt, name + "_Back", p.page->transform(), Vec2(220, h - 150), "Back", target, closeOp)
                ->gameObject();
  p.coinFrame = SceneUi::image(rt, name + "_Coins", p.page->transform(), Vec2(w - 220, h - 150), Vec2(320, 110),
                               plat::Color(0.95f, 0.75f, 0.2f, 1));
  // The 0 stands until the owner of the returned label writes a balance.
  p.coins = SceneUi::label(rt, "CoinText", p.coinFrame->transform(), Vec2(160, 55), "0", 48);
  // Pages start hidden; whoever opens one must activate `page`, which brings the frame and the
  // buttons with it.
  p.page->setActive(false);
  return p;
}
