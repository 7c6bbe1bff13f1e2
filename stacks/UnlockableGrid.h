#pragma once
// UnlockableGrid: a cell bought with template money; it follows the money of
// its template (the purchase comes with the grid generator).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class CollectedPiecesCounter;

class UnlockableGrid : public plat::Behaviour {
  PLAT_COMPONENT(UnlockableGrid, plat::Behaviour)

 public:
  int lastMoneySeen = -1;  ///< the money of the template at its last change
  void Subscribe(CollectedPiecesCounter& counter);
  void OnMoneyChanged(int newAmount) { lastMoneySeen = newAmount; }
};

}  // namespace Vantorel
