#pragma once
// GridChildrenAreSelectable: a cell whose top run of pieces can be selected (selection comes with the stack mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class GridChildrenAreSelectable : public plat::Behaviour {
  PLAT_COMPONENT(GridChildrenAreSelectable, plat::Behaviour)

 public:

};

}  // namespace Vantorel
