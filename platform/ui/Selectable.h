#pragma once
// Selectable: base of the interface controls. It is interactable unless
// switched off or inside a canvas group that is not, and tints its target
// graphic for its state (normal, pressed, selected, disabled).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"

namespace plat {

class Graphic;

/// Tint colours of a control per state.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
  PLAT_COMPONENT(Selectable, Behaviour)

 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable() = default;

  bool interactable() const { return interactable_; }   ///< own switch
  void setInteractable(bool on);
  bool isInteractable() const;                         ///< own switch and every canvas group above
  Graphic* targetGraphic() const { return targetGraphic_.get(); }  ///< graphic tinted for the state
  void setTargetGraphic(Graphic* g);
  Transition transition() const { return transition_; }
  void setTransition(Transition t);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c);
  State state() const;                                 ///< current visual state
  bool isPressed() const { return pressed_; }          ///< held down by a pointer

  void onPointerPress(const PointerEventData& e) override;
  void onPointerRelease(const PointerEventData& e) override;
  virtual void onSelect() {}                           ///< became the event system's selected object
  virtual void onDeselect() {}                         ///< stopped being the selected object

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  void updateTint();

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pressed_ = false;
};

}  // namespace plat
