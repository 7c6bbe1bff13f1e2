/*
 * Connects the mixer to SDL's default playback device. Opening starts the audio subsystem, opens
 * the device paused, stores the format obtained and then unpauses; from there SDL's audio thread
 * calls back for each block of samples. The mixer is borrowed and must outlive the open device.
 * Closing undoes the steps in reverse and can be repeated.
 */
#include "platform/desktop/SdlAudioOutput.h"

#include <SDL.h>

#include <unistd.h>

#include <cstring>

#include "platform/audio/AudioMixer.h"

namespace plat {

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(AudioMixer& mixer) {
  close();
  error_.clear();
  if (!startAudio(error_)) return false;
  subsystem_ = true;
  mixer_ = &mixer;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::pull;
  want.userdata = this;
  // Only the frequency may differ from the request, so the callback can count on stereo floats
  // while the rate is read from have.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    error_ = std::string("no audio device: ") + SDL_GetError();
    close();
    return false;
  }
  rate_ = have.freq;
  channels_ = have.channels;
  // The device opens paused, so the rate and channel count are set before the first callback reads
  // them.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SdlAudioOutput::startAudio(std::string& error) {
  bool forced = SDL_getenv("SDL_AUDIODRIVER") != nullptr;
  bool cards = access("/dev/snd", F_OK) == 0;
  // A driver named in the environment wins. The hint is cleared after initialisation so it does
  // not steer later ones.
  if (!forced && !cards) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
  int failed = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (!forced && !cards) SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
  if (failed) {
    error = cards ? std::string("no audio device: ") + SDL_GetError() : "no audio device (no sound card or server)";
    return false;
  }
  return true;
}

void SdlAudioOutput::close() {
  // Closing waits for a running callback, so the mixer is never called after this.
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  mixer_ = nullptr;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void SdlAudioOutput::pull(void* self, uint8_t* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  // 8192 bytes of stereo float make 8192 / 4 / 2 = 1024 frames. Frames the mixer leaves unwritten
  // are zeroed below, as SDL does not clear the buffer.
  int frames = bytes / static_cast<int>(sizeof(float)) / out->channels_;
  int written = out->mixer_ ? out->mixer_->mix(samples, frames, out->channels_, out->rate_) : 0;
  if (written < frames)
    std::memset(samples + written * out->channels_, 0,
                static_cast<size_t>(frames - written) * static_cast<size_t>(out->channels_) * sizeof(float));
}

}  // namespace plat
