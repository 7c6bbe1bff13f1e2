#include "mechanics/Block.h"

#include "framework/CollectedStacksCounter.h"
#include "platform/core/GameObject.h"

namespace Vantorel {

void Block::registerOps(plat::OpTable<Block>& t) { t.add("IncreaseCollectedCount", &Block::IncreaseCollectedCount); }

void Block::IncreaseCollectedCount() {
  if (increasedCounter) return;
  increasedCounter = true;
  if (auto* counter = getComponentInParent<CollectedStacksCounter>(true))
    counter->IncreaseCollectedPieces(1, gameObject().instanceId());
}

}  // namespace Vantorel
