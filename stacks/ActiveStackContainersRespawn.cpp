/*
 * Refills the empty spawners below this component: the all-empty rule is tested once per call,
 * then a routine visits the spawners in turn and pauses after each spawn.
 */
#include "stacks/ActiveStackContainersRespawn.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "stacks/Draggable.h"
#include "stacks/SpawnerOfStackContainer.h"

namespace Vantorel {

namespace {
bool holdsDraggable(const plat::Component& c) {
  for (auto* d : c.getComponentsInChildren<Draggable>())
    if (d->isEnabled()) return true;
  return false;
}
}  // namespace

void ActiveStackContainersRespawn::registerOps(plat::OpTable<ActiveStackContainersRespawn>& t) {
  t.add("TryToRespawn", &ActiveStackContainersRespawn::TryToRespawn);
}

void ActiveStackContainersRespawn::TryToRespawn() {
  if (respawnOnlyIfAllContainersAreEmpty && holdsDraggable(*this)) return;
  startRoutine(refill());
}

plat::Routine ActiveStackContainersRespawn::refill() {
  // Refs instead of raw pointers, because the routine sleeps between spawns and a spawner may be
  // destroyed meanwhile. Whether one is empty is judged only at its turn.
  std::vector<plat::Ref<SpawnerOfStackContainer>> spawners;
  for (auto* s : getComponentsInChildren<SpawnerOfStackContainer>()) spawners.emplace_back(s);
  for (auto& s : spawners) {
    if (!s || !s->gameObject().activeInHierarchy() || holdsDraggable(*s)) continue;
    s->SpawnContainer(0);
    co_await plat::wait(timeBetweenRespawns);
  }
}

}  // namespace Vantorel
