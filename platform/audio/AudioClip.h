#pragma once
// AudioClip: a named sound asset: its length, sample rate, channel count and,
// when content generated or loaded them, its interleaved float samples. A
// clip made from a length alone is silent but plays for that long.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class AudioClip {
 public:
  /// A silent clip of `lengthSeconds` (negative lengths become 0, bad rates or channel counts the defaults, with a log).
  AudioClip(std::string name, float lengthSeconds, int sampleRate = 44100, int channels = 1);
  /// Shared silent clip of a length.
  static std::shared_ptr<AudioClip> create(std::string name, float lengthSeconds, int sampleRate = 44100,
                                           int channels = 1);
  /// Shared clip of interleaved samples; its length follows from their count.
  static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> samples, int sampleRate = 44100,
                                                int channels = 1);

  const std::string& name() const { return name_; }
  float length() const { return length_; }                 ///< seconds
  int sampleRate() const { return sampleRate_; }           ///< frames per second
  int channels() const { return channels_; }               ///< samples per frame
  int frames() const;                                      ///< length in frames
  bool hasSamples() const { return !samples_.empty(); }    ///< false for a length-only clip
  const std::vector<float>& samples() const { return samples_; }  ///< interleaved, empty for a length-only clip
  /// Sample of one channel at a frame (0 past the end, for a length-only clip, or for a bad channel).
  float sample(int frame, int channel) const;

 private:
  std::string name_;
  float length_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace plat
