#pragma once
// ToggleManager: the template kit's sound and vibration switches, stored under
// editor-named keys (1 = switched off).
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class Animation;
class AudioListener;
}

namespace Vantorel {

class ToggleManager : public plat::Behaviour {
  PLAT_COMPONENT(ToggleManager, plat::Behaviour)

 public:
  std::string soundSaveString = "TemplateSoundOff";
  std::string vibrationSaveString = "TemplateVibrationOff";
  bool isSoundOn = true;
  bool isVibrationOn = true;
  plat::Ref<plat::Animation> soundToggleAnim;
  plat::Ref<plat::Animation> vibrationToggleAnim;
  plat::Ref<plat::AudioListener> audioListener;

  void awake() override;
  void CheckSound();
  void CheckVibration();
  void ChangeToggle_Sound();
  void ChangeToggle_Vibration();
  static void registerOps(plat::OpTable<ToggleManager>& t);
};

}  // namespace Vantorel
