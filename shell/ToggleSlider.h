#pragma once
// ToggleSlider: what the settings page's three switches share. A switch reads
// its stored setting on its first frame (on while missing), shows the on or
// off sprite, wires its button to the toggle action, applies the setting and
// stores it (so every reader finds it from then on); the action flips it,
// redraws, applies and stores it, all its stored values in one batch, and
// saves. The music, sound and vibration switches differ only in their key
// and in what applying does.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace plat {
class Button;
class Image;
class Sprite;
}  // namespace plat

class ToggleSlider : public plat::Behaviour {
  PLAT_ABSTRACT_COMPONENT(ToggleSlider, plat::Behaviour)

 public:
  plat::Ref<plat::Button> ToggleBtn;                 ///< the switch's button (optional)
  plat::Ref<plat::Image> btn;                        ///< shows the state (optional)
  std::vector<std::shared_ptr<plat::Sprite>> Img;    ///< entry 0 on, entry 1 off
  bool isToggled = true;                             ///< the state

  void start() override;
  /// Flips the switch, redraws, applies and stores it (saved).
  void Toggle();

 protected:
  /// The preference key of the setting.
  virtual const char* key() const = 0;
  /// What the setting does besides being stored (writes nothing).
  virtual void apply() = 0;
  /// Stores the setting under key() (run inside a batch).
  virtual void store();
  /// A name for the log lines.
  virtual const char* label() const = 0;

 private:
  void redraw();
};
