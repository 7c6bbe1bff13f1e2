#pragma once
// CallBacksController: the post-reward hook. The advertisement manager calls
// it after every granted reward, after the caller's grant action; it reads the
// facade's reward tag.
#include "platform/core/Behaviour.h"

class CallBacksController : public plat::Behaviour {
  PLAT_COMPONENT(CallBacksController, plat::Behaviour)

 public:
  static inline plat::Ref<CallBacksController> instance;  ///< the newest hook
  void start() override { instance = this; }
  /// Logs a line for the reward tags 1, 2 and 3 of the live facade; nothing else.
  void CallBackVideoWatched();
};
