// The mixer as a sound device sees it: samples of what plays, scaled by volume,
// silenced by mute, by a missing listener and by the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestRuntime.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace plat::test {
namespace {

// A device that records whether it is open; the test pulls samples itself.
class FakeOutput : public AudioOutput {
 public:
  explicit FakeOutput(bool ok, bool* open) : ok_(ok), open_(open) {}
  bool open(AudioMixer&) override { return *open_ = ok_; }
  void close() override { *open_ = false; }

 private:
  bool ok_;
  bool* open_;
};

class Mixing : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = t->createObject("speaker");
    listener = go->addComponent<AudioListener>();
    src = go->addComponent<AudioSource>();
    src->setPlayOnAwake(false);
    // A constant 0.5 on the left channel, -0.25 on the right, for one second at 100 frames/s.
    std::vector<float> data;
    for (int i = 0; i < 100; ++i) data.insert(data.end(), {0.5f, -0.25f});
    src->setClip(AudioClip::fromSamples("tone", data, 100, 2));
    t->module<AudioMixer>().setOutput(std::make_unique<FakeOutput>(true, &open));
  }
  std::vector<float> pull(int frames) {
    t.frame();  // publishes what plays to the device
    std::vector<float> out(static_cast<size_t>(frames) * 2, 9.0f);
    EXPECT_EQ(t->module<AudioMixer>().mix(out.data(), frames, 2, 100), frames);
    return out;
  }
  TestRuntime t{1, 0.125f};
  AudioListener* listener = nullptr;
  AudioSource* src = nullptr;
  bool open = false;
};

TEST_F(Mixing, DeviceHearsWhatPlaysAtItsVolume) {
  EXPECT_TRUE(open);
  EXPECT_EQ(src->clip()->length(), 1.0f);
  src->setVolume(0.5f);
  src->play();
  auto out = pull(4);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.125f);
  src->playOneShot(src->clip());  // two voices add up
  out = pull(4);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST_F(Mixing, SilentWhenMutedWithoutListenerOrPaused) {
  src->play();
  struct Case {
    const char* what;
    bool mute, listenerOn, paused;
  };
  const Case cases[] = {
      {"muted", true, true, false},
      {"no listener", false, false, false},
      {"paused", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    src->setMute(c.mute);
    listener->setEnabled(c.listenerOn);
    AudioListener::setPause(c.paused);
    for (float v : pull(8)) EXPECT_EQ(v, 0.0f);
  }
}

TEST_F(Mixing, DeviceStartsAtTheGameClockThenKeepsItsOwnPosition) {
  std::vector<float> ramp;  // frame i holds i / 100
  for (int i = 0; i < 100; ++i) ramp.push_back(static_cast<float>(i) / 100.0f);
  src->setClip(AudioClip::fromSamples("ramp", ramp, 100, 1));
  src->play();
  auto out = pull(10);  // the frame moved the source 0.125 s in: frame 12
  EXPECT_FLOAT_EQ(out[0], 0.12f);
  EXPECT_FLOAT_EQ(out[1], 0.12f);  // a mono clip feeds both channels
  out = pull(100);  // continues at 22 although the game clock is at 25, then runs out
  EXPECT_FLOAT_EQ(out[0], 0.22f);
  EXPECT_FLOAT_EQ(out[2 * 77], 0.99f);
  EXPECT_EQ(out[2 * 78], 0.0f);
}

TEST_F(Mixing, ReplacingTheOutputClosesTheOldOneAndAFailedOpenIsDropped) {
  bool second = false;
  t->module<AudioMixer>().setOutput(std::make_unique<FakeOutput>(false, &second));
  EXPECT_FALSE(open);
  EXPECT_EQ(t->module<AudioMixer>().output(), nullptr);
}

}  // namespace
}  // namespace plat::test
