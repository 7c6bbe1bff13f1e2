#pragma once
// CheckNeighbours: a cell of a stack board (its merge engine comes with the stack mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class CheckNeighbours : public plat::Behaviour {
  PLAT_COMPONENT(CheckNeighbours, plat::Behaviour)

 public:
  bool isCheckingForSlices = false;     ///< cake cell
  int countOfStacksNeededToMatch = 11;   ///< length of a full run
  bool isMatching = false;               ///< a clear of this cell runs
  bool IsMatchingStacks() const { return isMatching; }
};

}  // namespace Vantorel
