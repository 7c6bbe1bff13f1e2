#pragma once
// ClickedOptionsPopupManager: the level creator's options popup, opened over
// an object right-clicked in the creator. The template's kind picks a variant
// popup (hexagon, nut or screw boards); its buttons recolour, occupy, lock,
// price and delete the target.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace plat {
class GameObject;
class InputField;
}

namespace Vantorel {

class ClickedOptionsPopupManager : public plat::Behaviour {
  PLAT_COMPONENT(ClickedOptionsPopupManager, plat::Behaviour)

 public:
  static inline plat::Ref<ClickedOptionsPopupManager> Instance;  ///< the popup created last
  plat::Ref<ClickedOptionsPopupManager> popUpHexagon, popUpNut, popUpScrew;  ///< variants per kind
  plat::Vec3 distanceOffsetFromTargetDown, distanceOffsetFromTargetUp;
  plat::Ref<plat::Transform> movableChild;    ///< child 0's child 0, found on the first frame
  plat::Ref<plat::Transform> currentTarget;   ///< the object the popup works on
  bool canClickAgain = true;
  std::vector<plat::Ref<plat::GameObject>> buttonsToActivateOnlyIfLastChildIsSelected;
  std::vector<plat::Ref<plat::GameObject>> buttonsToActivateOnlyIfNotLastChildIsSelected;

  static constexpr int kMaxPrice = 999;       ///< prices are 0..999

  void awake() override { Instance = this; }
  void start() override;
  /// Opens the variant popup of the target's template over the target (ignored while the
  /// template's placing tool holds an object, and within 0.2 s of the last click).
  void ClickedOnObject(plat::Ref<plat::Transform> target);
  bool IsPlacingAnObject(const plat::Transform& target) const;  ///< the target's placing tool holds one
  void CheckButtonsToActivate();   ///< shows the buttons for a last or not-last child
  void HidePopup();                ///< parks the popup at (0, -50, 0)
  void EnableClickingAgain() { canClickAgain = true; }
  void PressedButton_ShowColor();
  void PressedButton_HideColor();
  void PressedButton_Occupied();
  void PressedButton_Free();
  void PressedButton_Lock();
  void PressedButton_Delete();
  void PressedButton_DeleteParent();
  /// A whole number 0..999 in the field re-prices the target's active cover; other text is ignored.
  void UpdateLockedPriceOfTarget(plat::InputField* inputField);
  /// The price a text stands for, or -1 when it is not a whole number in 0..999.
  static int ParsePrice(const std::string& text);
  static void registerOps(plat::OpTable<ClickedOptionsPopupManager>& t);

 private:
  ClickedOptionsPopupManager* variantFor(const plat::Transform& target);
  void open(plat::Transform& target);
  void setHiding(bool hide);
  void occupy(int lockType);
};

}  // namespace Vantorel
