/*
 * Rebuilds a pie with a random number of filled slots and colours its slices. A request in spawn,
 * raised by start or from outside, is taken up by update, which clears the old children, then
 * calls SpawnChildren and ColorizeStack in that order, because the colouring works on the slices
 * just created. The count bounds are shared state: SetFixedSpawnCountOnce overrides them for a
 * while, and SpawnChildren reads them at the moment it builds.
 */
#include "stacks/StackContainerRandomSpawnSlices.h"

#include "framework/ColorManager.h"
#include "framework/UnlockedColors.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "stacks/SpawnerOfStackContainer.h"
#include "stacks/StackContainerRandomSpawn.h"

namespace Vantorel {

void StackContainerRandomSpawnSlices::registerOps(plat::OpTable<StackContainerRandomSpawnSlices>& t) {
  t.add("SetFixedSpawnCountOnce", &StackContainerRandomSpawnSlices::SetFixedSpawnCountOnce);
  t.add("SetBackSpawnCountToDefault", &StackContainerRandomSpawnSlices::SetBackSpawnCountToDefault);
}

void StackContainerRandomSpawnSlices::start() {
  if (spawnAtStart) spawn = true;
}

void StackContainerRandomSpawnSlices::update() {
  if (!spawn) return;
  // Cleared before the work, so a request raised during the rebuild stays set for a later update.
  spawn = false;
  plat::Transform& t = transform();
  // The loop below ends only when childCount reaches 0, so each child has to leave the hierarchy
  // at once; a deferred destroy would keep it spinning.
  plat::Runtime& rt = gameObject().runtime();
  while (t.childCount() > 0) rt.destroyImmediate(&t.children().back()->gameObject());
  SpawnChildren();
  ColorizeStack();
}

void StackContainerRandomSpawnSlices::SetFixedSpawnCountOnce(int spawnCount) {
  // The bounds are saved before they are overwritten. With bounds 2 and 4, a call with 3 makes
  // both 3, and the delayed call puts 2 and 4 back. This does not request a pie itself.
  minSpawnAtStart = countOfStackToSpawnMin;
  maxSpawnAtStart = countOfStackToSpawnMax;
  invoke("SetBackSpawnCountToDefault", 2);
  countOfStackToSpawnMin = countOfStackToSpawnMax = spawnCount;
}

void StackContainerRandomSpawnSlices::SetBackSpawnCountToDefault() {
  countOfStackToSpawnMin = minSpawnAtStart;
  countOfStackToSpawnMax = maxSpawnAtStart;
}

void StackContainerRandomSpawnSlices::SpawnChildren() {
  const int n = pieSlicesCount;
  // The slot count is used directly as index, so 6 slots need at least 7 entries. Two slots is the
  // minimum that leaves room for one filled and one empty.
  if (n < 2 || static_cast<size_t>(n) >= piePrefabs.size() || !piePrefabs[static_cast<size_t>(n)]) {
    plat::Log::warning("StackContainerRandomSpawnSlices: no pie template for ", n, " slots on '", name(), "'");
    return;
  }
  int k = plat::Random::range(countOfStackToSpawnMin, countOfStackToSpawnMax + 1);
  // For 6 slots, a draw of 0 becomes 1 and a draw of 9 becomes 5.
  if (k <= 1) k = 1;
  if (k >= n) k = n - 1;  // a new pie always has an empty slot
  countOfStackToSpawn = k;
  plat::Runtime& rt = gameObject().runtime();
  plat::GameObject* holder = rt.instantiate(*piePrefabs[static_cast<size_t>(n)], transform().position(),
                                            plat::Quat::identity(), &transform());
  if (!holder) return;
  if (setStackToDefaultLayer) holder->setLayer(0);
  plat::Transform& h = holder->transform();
  // Hides the leading slots: with n = 6 and k = 2, children 0 to 3 go inactive and 4 and 5 stay.
  for (size_t i = 0; i < h.childCount() && static_cast<int>(i) < n - k; ++i) h.child(i)->gameObject().setActive(false);
  if (auto* anim = getComponent<plat::Animation>()) anim->play();
  h.rotate(rotateAfterSpawn, plat::Space::Self);
  // Replaces the position given at instantiation with one relative to this container.
  h.setLocalPosition(localPosAfterSpawn);
  h.setLocalScale(localScaleAfterSpawn);
  if (rotateRandomlyAfterSpawned)
    h.rotate(plat::Vec3::up(), static_cast<float>(plat::Random::range(0, 6)) * 360.0f / static_cast<float>(n), plat::Space::Self);
  // The shift is in the slot's own frame, so the turns applied to the pie above do not change its
  // direction relative to the slot.
  for (plat::Transform* slot : h.children())
    if (slot->childCount() > 0) {
      plat::Transform* slice = slot->child(0);
      slice->setLocalPosition(slice->localPosition() - plat::Vec3::right() * distanceOfStackedObjects);
    }
  if (plat::Application::isPlaying())
    if (auto* spawner = getComponentInParent<SpawnerOfStackContainer>(true))
      if (spawner->transform().childCount() > 0) spawner->AddSpawnAnim(&spawner->transform().child(0)->gameObject());
}

void StackContainerRandomSpawnSlices::ColorizeStack() {
  std::vector<plat::Color> colors;
  // Unlocked colours come first, the asset is the fallback, and with neither the slices keep their
  // template colours.
  if (auto* unlocked = plat::Application::isPlaying() ? getComponentInParent<UnlockedColors>(true) : nullptr)
    colors = unlocked->GetUnlockedColors();
  if (colors.empty() && stackColorsAsset) colors = stackColorsAsset->colors;
  if (colors.empty()) return;
  plat::Color current = colors[static_cast<size_t>(plat::Random::range(0, static_cast<int>(colors.size())))];
  auto slices = getComponentsInChildren<ColorManager>();
  const int active = static_cast<int>(slices.size());
  int run = 0, j = 0;
  for (ColorManager* cm : slices) {
    const bool draw = plat::Random::range(0, 3) == 0;
    // A change needs a long enough run behind it and enough slices left for the next one. With 5
    // slices and a minimum of 2, index 2 may change (5 >= 2 + 2), but index 4 may not (5 < 2 + 4).
    if (draw && run >= minConsequentColorsAboveEachOther && active >= minConsequentColorsAboveEachOther + j) {
      // Another colour than the current one; with fewer than two colours the run goes on.
      current = StackContainerRandomSpawn::NextRunColor(colors, current);
      run = 0;
    }
    cm->ChangeColor(current);
    ++run;
    ++j;
  }
}

}  // namespace Vantorel
