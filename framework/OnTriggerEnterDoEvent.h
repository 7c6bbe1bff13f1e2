#pragma once
// OnTriggerEnterDoEvent: the exit sensor of pulled-out bolts. A bolt (an
// object with a BoltMover, carrying no nut) whose name matches and that moves
// out of the trigger volume is reported once for the whole run, by whichever
// sensor sees it first, and destroyed 2 s later. Nothing happens on entry, in
// creator mode, or when the exit comes from a collider being disabled,
// deactivated or destroyed.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class OnTriggerEnterDoEvent : public plat::Behaviour {
  PLAT_COMPONENT(OnTriggerEnterDoEvent, plat::Behaviour)

 public:
  std::string colliderNameContains;     ///< compared without regard to case
  plat::Event<> onTriggerEnterEvent;    ///< never raised
  plat::Event<> onTriggerExitEvent;     ///< a bolt was pulled out
  /// Bolts already reported, by every sensor; destroyed ones are dropped.
  static inline std::vector<plat::Ref<plat::GameObject>> colliderNuts;

  static constexpr float kDestroyDelay = 2;  ///< seconds until a reported bolt is destroyed

  void onTriggerExit(plat::Collider& other, plat::TriggerExitReason why) override;
  /// Reports a bolt without nuts as pulled out, once for the whole run and outside creator mode
  /// only: raises onTriggerExitEvent, tells the bolt it has left and destroys it 2 s later.
  /// False when nothing was reported.
  bool ReportLeftBolt(plat::GameObject& bolt);
};

}  // namespace Vantorel
