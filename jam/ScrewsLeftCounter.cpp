/*
 * Keeps one number and writes it to two labels. RecalculateCounter builds it anew from the scene,
 * while DecreaseCounter only lowers the stored value, so any drift between the two lasts until the
 * next full count.
 */
#include "jam/ScrewsLeftCounter.h"

#include <algorithm>

#include "jam/ContainerHolesHolder.h"
#include "jam/ModelSwitcher.h"
#include "jam/ScrewForJam.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"

void ScrewsLeftCounter::registerOps(plat::OpTable<ScrewsLeftCounter>& t) {
  t.add("Delay", &ScrewsLeftCounter::Delay);
  t.add("RecalculateCounter", &ScrewsLeftCounter::RecalculateCounter);
  t.add("DecreaseCounter", &ScrewsLeftCounter::DecreaseCounter);
  t.add("UpdateText", &ScrewsLeftCounter::UpdateText);
}

void ScrewsLeftCounter::start() {
  counterText = getComponentInChildren<plat::Text>();
  // Invoked by name, so Delay has to stay registered above.
  invoke("Delay", kFirstCountDelay);
}

void ScrewsLeftCounter::RecalculateCounter() {
  countOfScrewsLeft = 0;
  if (!modelSwitcher) {
    plat::Log::warning("ModelSwitcher not assigned in ScrewsLeftCounter.");
    return;
  }
  const plat::Transform* buffer = nonColoredHolesHolder ? &nonColoredHolesHolder->transform() : nullptr;
  for (const auto& model : modelSwitcher->models) {
    if (!model || !model->activeInHierarchy()) continue;
    for (ScrewForJam* s : model->getComponentsInChildren<ScrewForJam>()) {
      plat::Transform* spot = s->transform().parent();
      if (!spot) continue;
      // Screws under a hole row are no longer on the model. Those in the buffer are added once
      // after the loop, so counting them here would count them twice. Six screws still on blocks
      // and two in the buffer give 8.
      if (s->getComponentInParent<ContainerHolesHolder>(true)) continue;
      if (buffer && spot->isChildOf(*buffer)) continue;
      ++countOfScrewsLeft;
    }
  }
  // Screws waiting in the buffer row still need a container.
  if (nonColoredHolesHolder)
    countOfScrewsLeft += static_cast<int>(nonColoredHolesHolder->getComponentsInChildren<ScrewForJam>().size());
  UpdateText();
}

void ScrewsLeftCounter::DecreaseCounter() {
  // A decrease that arrives before the first count leaves 0, not -1.
  countOfScrewsLeft = std::max(0, countOfScrewsLeft - 1);
  UpdateText();
}

void ScrewsLeftCounter::UpdateText() {
  const std::string text = prefix + std::to_string(countOfScrewsLeft);
  if (counterText) counterText->setText(text);
  if (PauseManager::instance && PauseManager::instance->screwCount) PauseManager::instance->screwCount->setText(text);
}
