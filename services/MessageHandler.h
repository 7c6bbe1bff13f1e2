#pragma once
// MessageHandler: an empty component the scenes may carry.
#include "platform/core/Behaviour.h"

class MessageHandler : public plat::Behaviour {
  PLAT_COMPONENT(MessageHandler, plat::Behaviour)
};
