/*
 * Lowers a cell's capacity by its number of locked slots and shows those slots as markers under a
 * separate holder. Start records the full capacity and lists existing markers; a spawn request
 * rebuilds them, and each unlock takes one from the list, lowers the count and recomputes the
 * capacity. The recorded capacity is the base of that calculation, so it must be taken before the
 * first reduction.
 */
#include "stacks/LockedSlotsWithKey.h"

#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "stacks/CheckNeighbours.h"

namespace Vantorel {

void LockedSlotsWithKey::registerOps(plat::OpTable<LockedSlotsWithKey>& t) {
  t.add("UnlockSlot", &LockedSlotsWithKey::UnlockSlot);
  t.add("UpdateCheckNeighboursSlots", &LockedSlotsWithKey::UpdateCheckNeighboursSlots);
}

plat::Transform* LockedSlotsWithKey::holder() {
  // The cell's children are its stack: markers there would be counted, coloured white on top
  // and removed with the pieces by a rebuild. A holder beside the cell keeps them apart.
  if (parentOfSpawn && parentOfSpawn.get() != &transform()) return parentOfSpawn.get();
  plat::GameObject* h = gameObject().runtime().createObject(name() + " LockedSlots", transform().parent());
  h->transform().setPosition(transform().position());
  h->transform().setRotation(transform().rotation());
  // Remembering the new holder makes later calls return the same one instead of creating another.
  parentOfSpawn = &h->transform();
  return &h->transform();
}

void LockedSlotsWithKey::listMarkers() {
  lockedSlots.clear();
  for (plat::Transform* c : holder()->children()) lockedSlots.emplace_back(c);
}

void LockedSlotsWithKey::start() {
  thisCheckNeighboursScript = getComponent<CheckNeighbours>();
  if (!thisCheckNeighboursScript) return;
  // Read before the update below lowers the cell's value; otherwise the locked slots would be
  // subtracted twice.
  countOfMaxSlotsAtStart = thisCheckNeighboursScript->maxCountOfStackChildren;
  if (!plat::Application::isPlaying()) return;
  UpdateCheckNeighboursSlots();
  listMarkers();
}

void LockedSlotsWithKey::update() {
  if (!spawnLockedSlots) return;
  spawnLockedSlots = false;
  plat::Transform* h = holder();
  plat::Runtime& rt = gameObject().runtime();
  // Counts down because each immediate removal shortens the child list being indexed.
  for (size_t i = h->childCount(); i-- > 0;) rt.destroyImmediate(&h->children()[i]->gameObject());
  lockedSlots.clear();
  if (!lockedSlotPrefab) return;
  auto* cell = getComponent<CheckNeighbours>();
  for (int i = 0; i < countOfLockedSlots; ++i) {
    // Each marker takes the next stacking place above the ones placed before it.
    plat::Vec3 pos = cell ? cell->GetNextPosition() + cell->stackDirection * cell->distanceOfStackedObjects * static_cast<float>(i)
                          : transform().position();
    plat::GameObject* m = rt.instantiate(*lockedSlotPrefab, pos, plat::Quat::identity(), h);
    if (m) lockedSlots.emplace_back(&m->transform());
  }
}

void LockedSlotsWithKey::UnlockSlot(bool isUnlockingInReversedOrder) {
  // Reading the holder's children again picks up markers that were added or changed since start.
  if (isFirstUnlock) {
    isFirstUnlock = false;
    listMarkers();
  }
  // Markers destroyed elsewhere leave empty references; dropping them makes the dereference below
  // valid and lets the empty check count real markers.
  std::erase_if(lockedSlots, [](const plat::Ref<plat::Transform>& r) { return !r; });
  if (lockedSlots.empty()) {
    plat::Log::info("NO MORE SLOTS TO OPEN");
    return;
  }
  auto it = isUnlockingInReversedOrder ? lockedSlots.end() - 1 : lockedSlots.begin();
  if (auto* anim = (*it)->getComponent<plat::Animation>()) anim->play();
  // The marker leaves the list but is not destroyed here, so its clip can play on.
  lockedSlots.erase(it);
  --countOfLockedSlots;
  UpdateCheckNeighboursSlots();
}

void LockedSlotsWithKey::UpdateCheckNeighboursSlots() {
  if (!thisCheckNeighboursScript) thisCheckNeighboursScript = getComponent<CheckNeighbours>();
  // Computed from the starting capacity, so repeated calls do not add up: 10 at start with 3
  // locked gives 7, and 8 after one unlock.
  if (thisCheckNeighboursScript)
    thisCheckNeighboursScript->maxCountOfStackChildren = countOfMaxSlotsAtStart - countOfLockedSlots;
}

}  // namespace Vantorel
