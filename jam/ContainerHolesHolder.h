#pragma once
// ContainerHolesHolder: a row of holes, a coloured container or the buffer row (built with the main road).
#include "platform/core/Behaviour.h"



class ContainerHolesHolder : public plat::Behaviour {
  PLAT_COMPONENT(ContainerHolesHolder, plat::Behaviour)

 public:

};


