// The sound device: opens on a working driver and feeds from the mixer; without a
// device the game says so in one line and runs silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TestRuntime.h"
#include "platform/audio/AudioMixer.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/SdlAudioOutput.h"

namespace plat::test {
namespace {

// Sets SDL's audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (had_) setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(SdlAudio, OpensOnAWorkingDriverAndClosesCleanly) {
  AudioDriver driver("dummy");
  TestRuntime t;
  AudioMixer& mixer = t->module<AudioMixer>();
  auto out = std::make_unique<SdlAudioOutput>();
  SdlAudioOutput* raw = out.get();
  mixer.setOutput(std::move(out));
  ASSERT_EQ(mixer.output(), raw) << raw->lastError();
  EXPECT_TRUE(raw->isOpen());
  EXPECT_GT(raw->sampleRate(), 0);
  EXPECT_EQ(raw->channels(), 2);
  t.frames(3);
  mixer.setOutput(nullptr);  // closes the device before the output goes
}

TEST(SdlAudio, WithoutADeviceTheRunIsSilentAndSaysSo) {
  AudioDriver driver("no-such-driver");
  SdlAudioOutput out;
  TestRuntime t;
  EXPECT_FALSE(out.open(t->module<AudioMixer>()));
  EXPECT_FALSE(out.isOpen());
  EXPECT_FALSE(out.lastError().empty());

  DesktopOptions o;
  o.offscreen = true;
  o.frames = 2;
  std::string why;
  bool ran = DesktopApp::run(t.rt(), o, &why);
  if (!ran && why.find("running headless") != std::string::npos) GTEST_SKIP() << why;
  EXPECT_TRUE(ran);
  EXPECT_EQ(t->time().frameCount, 2);
  EXPECT_EQ(t->module<AudioMixer>().output(), nullptr);
  EXPECT_NE(why.find("running silent"), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace plat::test
