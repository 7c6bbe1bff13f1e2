#pragma once
// ParentTrigger: a press on its own collider fades the model part below it.
#include "platform/core/Behaviour.h"

class FadeOnTouch;

class ParentTrigger : public plat::Behaviour {
  PLAT_COMPONENT(ParentTrigger, plat::Behaviour)

 public:
  plat::Ref<FadeOnTouch> fadeScript;
  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;
};
