#pragma once
// Button: raises onClick when it is clicked (pressed and released over it)
// while interactable.
#include "platform/core/Event.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace plat {

class Button final : public Selectable, public PointerClickHandler {
  PLAT_COMPONENT(Button, Selectable)

 public:
  Button() = default;

  Event<>& onClick() { return onClick_; }      ///< raised by each accepted click
  void press();                                ///< a click from code: raises onClick when active and interactable
  void onPointerClick(const PointerEventData& e) override;
  static void registerOps(OpTable<Button>& t);

 private:
  Event<> onClick_;
};

}  // namespace plat
