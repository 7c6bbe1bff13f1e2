#pragma once
// DisableAllClickableScriptsInChildren: strips the tap-to-match behaviour from
// its subtree (inactive parts included) when created; the objects stay.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class DisableAllClickableScriptsInChildren : public plat::Behaviour {
  PLAT_COMPONENT(DisableAllClickableScriptsInChildren, plat::Behaviour)

 public:
  void awake() override;
};

}  // namespace Vantorel
