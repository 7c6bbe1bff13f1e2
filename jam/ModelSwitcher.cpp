/*
 * Steps a level through its models by polling. Each update drops screws that are gone or inactive,
 * asks AllScrewsFromCurrentModelPlaced about the rest and, on a yes, advances currentModelIndex
 * and calls ActivateModel. That call refills screwsInCurrentModel, the list both the pruning and
 * the test work on.
 */
#include "jam/ModelSwitcher.h"

#include <algorithm>

#include "jam/ContainerHolesHolder.h"
#include "jam/ScrewForJam.h"
#include "jam/ScrewsLeftCounter.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

void ModelSwitcher::registerOps(plat::OpTable<ModelSwitcher>& t) {
  t.add("ActivateModel", &ModelSwitcher::ActivateModel);
}

void ModelSwitcher::start() {
  plat::Log::info("[ModelSwitcher] ", models.size(), " models; showing the first");
  ActivateModel(0);
  screwsLeftCounter = gameObject().runtime().findObjectOfType<ScrewsLeftCounter>();
}

void ModelSwitcher::ActivateModel(int index) {
  for (size_t i = 0; i < models.size(); ++i)
    if (models[i]) models[i]->setActive(static_cast<int>(i) == index);
  // Cleared before the index checks, so a bad index or a null entry leaves an empty list, not the
  // previous model's screws.
  screwsInCurrentModel.clear();
  if (index < 0 || static_cast<size_t>(index) >= models.size()) {
    plat::Log::error("[ModelSwitcher] no model ", index, " (", models.size(), " models)");
    return;
  }
  if (!models[static_cast<size_t>(index)]) {
    plat::Log::error("[ModelSwitcher] model ", index, " is missing");
    return;
  }
  for (ScrewForJam* s : models[static_cast<size_t>(index)]->getComponentsInChildren<ScrewForJam>())
    screwsInCurrentModel.emplace_back(s);
}

bool ModelSwitcher::AllScrewsFromCurrentModelPlaced() {
  const plat::Transform* buffer = nonColoredHolesHolder ? &nonColoredHolesHolder->transform() : nullptr;
  for (const auto& ref : screwsInCurrentModel) {
    ScrewForJam* s = ref.get();
    if (!s) continue;
    plat::Transform* spot = s->transform().parent();
    if (!spot) {
      plat::Log::info("[ModelSwitcher] Screw '", s->name(), "' has no parent.");
      return false;
    }
    // Seating is read from the hierarchy: a screw counts as placed once its parent lies in a
    // container or under the buffer row.
    const bool inRow = spot->gameObject().getComponentInParent<ContainerHolesHolder>(true) != nullptr;
    const bool inBuffer = buffer && spot->isChildOf(*buffer);
    if (!inRow && !inBuffer) return false;
  }
  return true;
}

void ModelSwitcher::update() {
  if (currentModelIndex < 0 || static_cast<size_t>(currentModelIndex) >= models.size()) return;
  // Pruning comes before the test because an inactive screw still parented to the model would keep
  // the answer false and hold up the switch.
  std::erase_if(screwsInCurrentModel, [](const plat::Ref<ScrewForJam>& s) {
    return !s || !s->gameObject().activeInHierarchy();
  });
  if (!AllScrewsFromCurrentModelPlaced()) return;
  if (auto& current = models[static_cast<size_t>(currentModelIndex)]) current->setActive(false);
  // After the last model the index equals models.size(), so the range check at the top turns later
  // updates into no-ops.
  ++currentModelIndex;
  if (static_cast<size_t>(currentModelIndex) < models.size())
    ActivateModel(currentModelIndex);
  else
    plat::Log::info("[ModelSwitcher] All models completed.");
  if (screwsLeftCounter) screwsLeftCounter->RecalculateCounter();
}
