// Audio sources: a clip ends after its length, loops, one-shots, pause and
// stop, real time (not frozen by time scale 0), what the mixer reports.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Time.h"

namespace plat::test {
namespace {

// Follows one AudioSource over frames of 1/8 s and checks its time, whether it counts as playing,
// and the voices the mixer lists for it. No sound device is attached and no listener is added
// here; clip time still advances frame by frame. Calls such as stop and pause show in the mixer's
// list at once, while clips and one-shots run out only as frames pass.
class AudioSources : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = t->createObject("speaker");
    src = go->addComponent<AudioSource>();
    src->setPlayOnAwake(false);
  }
  AudioMixer& mixer() { return t->module<AudioMixer>(); }
  TestRuntime t{1, 0.125f};  // frames of 1/8 s so times add up exactly
  AudioSource* src = nullptr;
};

TEST_F(AudioSources, ClipEndsAfterItsLength) {
  struct Case {
    float length, pitch;
    int framesToEnd;
  };
  // Frames to the end are length / pitch / 0.125: 1 / 1 / 0.125 = 8 and 0.5 / 2 / 0.125 = 2. The
  // empty clip still counts as playing straight after play, because the end is noticed only when a
  // frame runs.
  const Case cases[] = {
      {1.0f, 1.0f, 8},
      {0.5f, 2.0f, 2},   // double speed: half the time
      {0.25f, 1.0f, 2},
      {0.0f, 1.0f, 1},   // an empty clip ends at the next frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    src->setClip(AudioClip::create("beep", c.length));
    src->setPitch(c.pitch);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    // Stops one frame short, so the test pins the exact frame of the end and catches a clip that
    // ends early.
    t.frames(c.framesToEnd - 1);
    EXPECT_TRUE(src->isPlaying());
    t.frame();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
  }
}

TEST_F(AudioSources, TimeScaleZeroDoesNotFreezeSoundListenerPauseDoes) {
  src->setClip(AudioClip::create("music", 1.0f));
  src->play();
  Time::setTimeScale(0);
  t.frames(4);
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
  AudioListener::setPause(true);
  t.frames(8);
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
  // A listener pause keeps isPlaying true although time stands still; pause on the source itself
  // makes it false.
  EXPECT_TRUE(src->isPlaying());
  AudioListener::setPause(false);
  t.frames(4);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSources, LoopingClipKeepsPlayingAndStopEndsIt) {
  src->setClip(AudioClip::create("music", 0.5f));
  src->setLoop(true);
  src->play();
  t.frames(5);
  EXPECT_TRUE(src->isPlaying());
  // Five frames are 0.625 s, which wraps past the 0.5 s length to 0.125 s.
  EXPECT_FLOAT_EQ(src->time(), 0.125f);
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(mixer().playing().empty());
}

TEST_F(AudioSources, OneShotsPlayTogetherAndEachEndsAfterItsClip) {
  auto click = AudioClip::create("click", 0.25f);
  auto boom = AudioClip::create("boom", 0.5f);
  src->setClip(AudioClip::create("music", 4.0f));
  src->setVolume(0.5f);
  src->play();
  src->playOneShot(click, 0.5f);
  src->playOneShot(boom);
  src->playOneShot(click);  // the same clip again overlaps, it does not restart the first
  auto voices = mixer().playing();
  // An ASSERT, since the indexing below needs the voices to exist. The source's own clip comes
  // first, then the one-shots in the order they were started.
  ASSERT_EQ(voices.size(), 4u);
  EXPECT_EQ(voices[0].clip->name(), "music");
  EXPECT_FALSE(voices[0].oneShot);
  EXPECT_TRUE(voices[1].oneShot);
  // The source's volume times the one-shot's own: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
  EXPECT_EQ(voices[1].source.get(), src);
  t.frames(2);
  EXPECT_EQ(src->oneShotCount(), 1u);  // both clicks are over
  t.frames(2);
  EXPECT_EQ(src->oneShotCount(), 0u);
  // Only the 4 s music is left; the boom ended at 0.5 s.
  ASSERT_EQ(mixer().playing().size(), 1u);
  src->playOneShot(boom);
  src->stop();  // also ends the one-shots
  // isPlaying also counts one-shots, so false shows that both the clip and the boom are gone.
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSources, OneShotAloneMakesTheSourcePlay) {
  // No clip is set on the source, so the one-shot alone decides isPlaying.
  src->playOneShot(AudioClip::create("click", 0.25f));
  EXPECT_TRUE(src->isPlaying());
  t.frames(2);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSources, PauseHoldsTheTimeUnPauseResumes) {
  src->setClip(AudioClip::create("music", 1.0f));
  src->play();
  t.frames(2);
  src->pause();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(mixer().playing().empty());
  t.frames(4);
  src->unPause();
  EXPECT_FLOAT_EQ(src->time(), 0.25f);
  // Resumes at 0.25 s; six frames add the missing 0.75 s, and the four paused frames count for
  // nothing.
  t.frames(6);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSources, PlayOnAwakeDisableAndDestroy) {
  GameObject* go = t->createObject("music");
  // Deactivated before the source is added, so that play on awake, left on here, cannot start
  // before the clip is set.
  go->setActive(false);
  auto* a = go->addComponent<AudioSource>();
  a->setClip(AudioClip::create("theme", 10.0f));
  EXPECT_FALSE(a->isPlaying());
  go->setActive(true);  // plays on enable
  EXPECT_TRUE(a->isPlaying());
  go->setActive(false);
  EXPECT_FALSE(a->isPlaying());
  LogCapture cap;
  a->play();  // refused while inactive
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(cap.count(LogLevel::Warning), 1);
  go->setActive(true);
  // The source from SetUp is silent, so the one voice is this one, started again by the
  // activation.
  ASSERT_EQ(mixer().playing().size(), 1u);
  t->destroy(go);
  // The frame lets the destroy take effect. The clip lasts 10 s, so the voice is gone because of
  // its source, not because it ran out.
  t.frame();
  EXPECT_TRUE(mixer().playing().empty());
}

TEST_F(AudioSources, BadInputIsLoggedAndClamped) {
  LogCapture cap;
  src->play();  // no clip
  src->playOneShot(nullptr);
  // Negative length becomes 0, and a zero rate and channel count fall back to the defaults checked
  // below.
  auto bad = AudioClip::create("bad", -2.0f, 0, 0);
  EXPECT_FLOAT_EQ(bad->length(), 0.0f);
  EXPECT_EQ(bad->sampleRate(), 44100);
  EXPECT_EQ(bad->channels(), 1);
  src->setVolume(3.0f);
  EXPECT_FLOAT_EQ(src->volume(), 1.0f);
  src->setPitch(-1.0f);
  EXPECT_FLOAT_EQ(src->pitch(), 0.0f);
  EXPECT_FALSE(src->isPlaying());
  // Errors and warnings are added together, so the test fixes the total number of messages but not
  // the level of each.
  EXPECT_EQ(cap.count(LogLevel::Error) + cap.count(LogLevel::Warning), 5);
}

}  // namespace
}  // namespace plat::test
