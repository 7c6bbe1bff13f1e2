#pragma once
// PhysicalButton: an in-world button pressed by touching its collider. It
// highlights while the pointer is over it, can count a limited number of
// uses, and raises an event on a right-button release while highlighted.
// While the template's placing tool holds an object the button ignores the
// pointer.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace plat {
class Animation;
class GameObject;
class Text;
class Transform;
}  // namespace plat

namespace Vantorel {

class ShowcaseParent;

class PhysicalButton : public plat::Behaviour {
  PLAT_COMPONENT(PhysicalButton, plat::Behaviour)

 public:
  plat::Event<> OnButtonPressed;                 ///< a successful press
  plat::Ref<plat::Animation> anim;               ///< played on every press; the object's own from the first frame
  bool onlyHighlightInLevelCreatorMode = false;  ///< highlight only while the template is edited
  plat::Color highlightColor = plat::Color::white();
  bool needValueToPress = false;                 ///< the button has a use counter
  int countOfValueAtStart = 3;
  int currentValue = 3;                          ///< uses left
  plat::Ref<plat::Text> valueText;               ///< shows currentValue, when set
  plat::Event<> OnValueRanOut;                   ///< the press that used the last value
  plat::Event<> OnRightMousePressed;             ///< right-button release over the highlighted button
  bool isUsingDealUI = false;                    ///< shown through an interface object instead of its visuals
  plat::Ref<plat::GameObject> dealUI;
  plat::Ref<ShowcaseParent> showcaseParent;      ///< the template root above, found on the first frame

  void start() override;
  void update() override;
  void onPointerEnter() override;
  void onPointerExit() override;
  void onPointerDown() override;

  /// Plays the animation; with a counter, refuses when no use is left, else uses one (raising
  /// OnValueRanOut for the last); then raises OnButtonPressed.
  void PressButton();
  /// Shows the interface object or the button's own visuals and collider, as isUsingDealUI says.
  void ChooseDealButtonAppearance();
  /// The screen button active exactly when usingUI; the button's renderers and colliders and the
  /// texts and sprites under its parent enabled exactly when not.
  static void ShowDealAppearance(plat::Transform& button, bool usingUI, plat::GameObject* ui);
  /// Hands the button to the level creator's options popup.
  void ActivateClickedOnPopup();
  /// True when the target's template holds a placing tool that holds an object.
  static bool IsPlacingAnObject(const plat::Transform& target);
  static void registerOps(plat::OpTable<PhysicalButton>& t);

 private:
  void showValue();
};

}  // namespace Vantorel
