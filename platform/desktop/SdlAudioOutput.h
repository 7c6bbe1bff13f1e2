#pragma once
// SdlAudioOutput: the audio device of the desktop build. It opens the
// system's default output (stereo float) and lets the device thread pull
// mixed samples from the mixer.
#include <cstdint>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace plat {

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool open(AudioMixer& mixer) override;      ///< false (reason in lastError) without a device
  void close() override;
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return rate_; }    ///< frames per second of the opened device
  int channels() const { return channels_; }
  const std::string& lastError() const { return error_; }  ///< why the last open failed
  /// Starts SDL's audio; on a machine without sound cards only the sound-server drivers are tried,
  /// so the card driver does not print its own complaints. False with the reason in error.
  static bool startAudio(std::string& error);

 private:
  static void pull(void* self, uint8_t* stream, int bytes);  // device thread

  AudioMixer* mixer_ = nullptr;
  uint32_t device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  bool subsystem_ = false;
  std::string error_;
};

}  // namespace plat
