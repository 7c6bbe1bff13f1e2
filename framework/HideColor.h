#pragma once
// HideColor: a cover over a piece's colour. The cover object is shown exactly
// while isHidingColor; revealing plays the cover's default clip.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class HideColor : public plat::Behaviour {
  PLAT_COMPONENT(HideColor, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> hideColorObject;  ///< the cover, with a clip animation playing the reveal
  bool isHidingColor = false;

  void start() override { UpdateColorHider(); }
  void onValidate() override { UpdateColorHider(); }
  /// Shows the cover exactly when isHidingColor.
  void UpdateColorHider();
  /// When hidden: isHidingColor := false and the cover plays its reveal; otherwise nothing.
  void ShowColor();
  static void registerOps(plat::OpTable<HideColor>& t);
};

}  // namespace Vantorel
