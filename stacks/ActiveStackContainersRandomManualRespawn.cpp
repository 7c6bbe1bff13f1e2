/*
 * Refills empty board cells with new stacks, a few at a time. start and TryToRespawn each choose a
 * count and run the refill coroutine, which takes its candidates from emptyCandidates and spawns
 * on random ones with a pause after each. RespawnAtPosition stands apart: it spawns at once on a
 * given cell and checks neither canRespawn nor whether the cell is empty.
 */
#include "stacks/ActiveStackContainersRandomManualRespawn.h"

#include <algorithm>
#include <vector>

#include "framework/ColorManager.h"
#include "framework/FollowObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "stacks/SpawnerOfStackContainer.h"

namespace Vantorel {

namespace {
std::vector<SpawnerOfStackContainer*> emptyCandidates(const plat::Component& refill) {
  std::vector<SpawnerOfStackContainer*> out;
  for (auto* s : refill.getComponentsInChildren<SpawnerOfStackContainer>(true)) {
    // A spawner that still holds a ColorManager piece is occupied, even if the cell it follows has
    // no children.
    if (s->getComponentInChildren<ColorManager>(true)) continue;
    auto* follower = s->getComponent<FollowObject>();
    // A spawner with no followed cell is skipped too, because its cell cannot be shown to be
    // empty.
    if (!follower || !follower->objectToFollow || follower->objectToFollow->childCount() > 0) continue;
    out.push_back(s);
  }
  return out;
}
}  // namespace

void ActiveStackContainersRandomManualRespawn::registerOps(
    plat::OpTable<ActiveStackContainersRandomManualRespawn>& t) {
  // Passing 0 for both bounds leaves them as they are, so the operation refills with the current
  // settings.
  t.addRaw("TryToRespawn", [](ActiveStackContainersRandomManualRespawn& r, const plat::OpArg&) { r.TryToRespawn(0, 0); });
}

void ActiveStackContainersRandomManualRespawn::start() {
  // The start count serves the first refill only; later refills keep their own bounds.
  if (spawnAtStart && canRespawn) startRoutine(refill(countToSpawnAtStart));
}

void ActiveStackContainersRandomManualRespawn::TryToRespawn(int newMinSpawn, int newMaxSpawn) {
  if (!canRespawn) return;
  if (newMinSpawn > 0) minCountOfRespawns = newMinSpawn;
  if (newMaxSpawn > 0) maxCountOfRespawns = newMaxSpawn;
  // Only one bound may have been replaced, which can leave them crossed: a new minimum of 5 with a
  // maximum of 2 is drawn from 2 to 5.
  const int lo = std::min(minCountOfRespawns, maxCountOfRespawns);
  const int hi = std::max(minCountOfRespawns, maxCountOfRespawns);
  // The upper end of range is exclusive, hence the + 1: bounds 1 and 2 call range(1, 3) and give 1
  // or 2.
  startRoutine(refill(plat::Random::range(lo, hi + 1)));
}

int ActiveStackContainersRandomManualRespawn::CountEmptyCandidates() const {
  return static_cast<int>(emptyCandidates(*this).size());
}

plat::Routine ActiveStackContainersRandomManualRespawn::refill(int count) {
  // Held as Refs because spawners may be destroyed during the waits below. The list is built once
  // and not checked again between spawns.
  std::vector<plat::Ref<SpawnerOfStackContainer>> candidates;
  for (auto* s : emptyCandidates(*this)) candidates.emplace_back(s);
  // Tested once, before the first spawn: with a minimum of 15, 14 candidates end the refill, while
  // 15 allow the full count.
  if (static_cast<int>(candidates.size()) < minimumEmptyGridsNeededToSpawn) co_return;
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    const size_t pick = static_cast<size_t>(plat::Random::range(0, static_cast<int>(candidates.size())));
    plat::Ref<SpawnerOfStackContainer> s = candidates[pick];
    // Removing the pick means a spawner is used at most once per refill, and the loop ends early
    // when candidates run out before count.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    // A spawner destroyed meanwhile is passed over but still uses up one of the count and its
    // pause.
    if (s) s->SpawnContainer(0);
    co_await plat::wait(timeBetweenRespawnOfPieces);
  }
}

void ActiveStackContainersRandomManualRespawn::RespawnAtPosition(plat::Transform* targetGrid, int count,
                                                                 const plat::Color& color) {
  if (!targetGrid) return;
  for (auto* s : getComponentsInChildren<SpawnerOfStackContainer>(true)) {
    auto* follower = s->getComponent<FollowObject>();
    // The loop goes on after a match, so each spawner following this cell makes a stack.
    if (follower && follower->objectToFollow.get() == targetGrid) s->SpawnContainer(count, color);
  }
}

}  // namespace Vantorel
