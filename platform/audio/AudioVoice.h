#pragma once
// AudioVoice: one sound playing on a source (its clip, or one of its
// one-shots), as the mixer reports it.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace plat {

class AudioSource;

struct AudioVoice {
  uint64_t id = 0;                    ///< unique for each play() and each one-shot
  Ref<AudioSource> source;            ///< the source playing it
  std::shared_ptr<AudioClip> clip;    ///< what plays
  float time = 0;                     ///< seconds into the clip
  float volume = 1;                   ///< source volume times the one-shot's scale
  float pitch = 1;                    ///< playback rate
  bool loop = false;                  ///< starts over at the end (never for one-shots)
  bool oneShot = false;               ///< started by playOneShot
  bool muted = false;                 ///< the source is muted (it still plays silently)
};

}  // namespace plat
