#pragma once
// AudioListener: the ears of the scene. While none is enabled nothing is
// heard (sources still play). The master volume and pause are global to the
// current runtime's mixer.
#include "platform/core/Behaviour.h"

namespace plat {

class AudioListener : public Behaviour {
  PLAT_COMPONENT(AudioListener, Behaviour)

 public:
  AudioListener() = default;
  AudioListener(const AudioListener& o) = default;

  static float volume();            ///< master volume 0..1 (1 without a runtime)
  static void setVolume(float v);   ///< clamped to 0..1
  static bool pause();              ///< every source frozen and silent
  static void setPause(bool p);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace plat
