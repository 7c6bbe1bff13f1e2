#pragma once
// AudioButton: mutes or unmutes the nearest sound bank above it, stored per bank.
#include <string>

#include "platform/core/Behaviour.h"

namespace Vantorel {

class SoundsManagerForTemplate;

class AudioButton : public plat::Behaviour {
  PLAT_COMPONENT(AudioButton, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> offImage;  ///< the button's second child
  plat::Ref<SoundsManagerForTemplate> soundsManager;
  std::string saveStringPrefix = "audio";

  void start() override;
  void SetSoundManager();              ///< applies the stored mute flag to the bank and the image
  void ChangeAudioSetting();           ///< flips the stored flag
  void ChangeAudioSetting(bool isOn);  ///< stores on (0) or off (1)
  static void registerOps(plat::OpTable<AudioButton>& t);

 private:
  std::string key() const;
};

}  // namespace Vantorel
