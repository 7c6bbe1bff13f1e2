/*
 * Builds sound clips either from a length alone or from interleaved samples, replacing bad
 * arguments with usable defaults. Both constructions go through the same constructor, so the rate
 * and channel count are at least 1 and later divisions by them are valid.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/base/Log.h"

namespace plat {

namespace {
int checkedRate(const std::string& name, int rate) {
  if (rate > 0) return rate;
  Log::error("audio clip '", name, "': bad sample rate ", rate, ", using 44100");
  return 44100;
}
int checkedChannels(const std::string& name, int ch) {
  if (ch > 0) return ch;
  Log::error("audio clip '", name, "': bad channel count ", ch, ", using 1");
  return 1;
}
}  // namespace

// name_ is declared first and so is initialised first, which lets the two checks log it.
AudioClip::AudioClip(std::string name, float lengthSeconds, int sampleRate, int channels)
    : name_(std::move(name)),
      length_(lengthSeconds),
      sampleRate_(checkedRate(name_, sampleRate)),
      channels_(checkedChannels(name_, channels)) {
  // Written as a negation so that NaN is refused along with negative lengths.
  if (!(length_ >= 0)) {
    Log::error("audio clip '", name_, "': bad length ", lengthSeconds, ", using 0");
    length_ = 0;
  }
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, float lengthSeconds, int sampleRate, int channels) {
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds, sampleRate, channels);
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                                  int channels) {
  auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f, sampleRate, channels);
  // Only whole frames are kept: 7 samples in 2 channels become 6.
  const size_t whole = samples.size() / static_cast<size_t>(clip->channels_) * static_cast<size_t>(clip->channels_);
  if (whole != samples.size()) {
    Log::warning("audio clip '", clip->name_, "': ", samples.size() - whole, " trailing samples dropped");
    samples.resize(whole);
  }
  clip->samples_ = std::move(samples);
  // 88200 samples in 2 channels at 44100 make 44100 frames, so 1 second.
  clip->length_ = static_cast<float>(clip->samples_.size() / static_cast<size_t>(clip->channels_)) /
                  static_cast<float>(clip->sampleRate_);
  return clip;
}

// Rounds, because a length stored as a float may fall just below a whole frame.
int AudioClip::frames() const { return static_cast<int>(std::lround(static_cast<double>(length_) * sampleRate_)); }

float AudioClip::sample(int frame, int channel) const {
  if (frame < 0 || channel < 0 || channel >= channels_) return 0.0f;
  // In stereo, frame 3 of channel 1 is at index 7.
  const size_t i = static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(channel);
  return i < samples_.size() ? samples_[i] : 0.0f;
}

}  // namespace plat
