#include "stacks/UnlockableGrid.h"

#include "framework/CollectedPiecesCounter.h"

namespace Vantorel {

void UnlockableGrid::Subscribe(CollectedPiecesCounter& counter) {
  plat::Ref<UnlockableGrid> self(this);
  counter.OnMoneyUpdated.addListener([self](int amount) {
    if (self) self->OnMoneyChanged(amount);
  });
}

}  // namespace Vantorel
