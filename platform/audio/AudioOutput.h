#pragma once
// AudioOutput: a sound device that pulls mixed samples from the mixer
// (AudioMixer::mix) on its own thread. Headless runs have none.
namespace plat {

class AudioMixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Starts the device pulling from `mixer`; false when no device could be opened.
  virtual bool open(AudioMixer& mixer) = 0;
  /// Stops the device; the mixer is not called again once this returns.
  virtual void close() = 0;
};

}  // namespace plat
