#pragma once
// Toggle: an on/off control. A click flips it; in a ToggleGroup turning one
// on turns the others off, and the last one on stays on unless the group
// allows switching off. The check graphic is shown only while it is on.
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"

namespace plat {

class Graphic;
class ToggleGroup;

class Toggle final : public Selectable, public PointerClickHandler {
  PLAT_COMPONENT(Toggle, Selectable)

 public:
  Toggle() = default;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);                           ///< raises onValueChanged when the value changes
  void setIsOnWithoutNotify(bool on);              ///< the same without the event
  Event<bool>& onValueChanged() { return onValueChanged_; }
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* g);                   ///< leaves the old group, joins the new one (null = none)
  Graphic* graphic() const { return graphic_.get(); }  ///< check mark shown while on
  void setGraphic(Graphic* g);

  void onPointerClick(const PointerEventData& e) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  static void registerOps(OpTable<Toggle>& t);

 private:
  void set(bool on, bool notify);
  void updateCheck();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  Event<bool> onValueChanged_;
};

}  // namespace plat
