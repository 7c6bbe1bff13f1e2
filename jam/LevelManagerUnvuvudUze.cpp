#include "jam/LevelManagerUnvuvudUze.h"

#include <algorithm>

#include "jam/CubeWithScrews.h"
#include "jam/ScrewForJam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

std::vector<ScrewForJam*> LevelManagerUnvuvudUze::CurrentScrews() const {
  std::vector<ScrewForJam*> out;
  if (!bigCubesHolder) return out;
  for (CubeWithScrews* block : bigCubesHolder->gameObject().getComponentsInChildren<CubeWithScrews>()) {
    const plat::Transform& bt = block->transform();
    const size_t n = std::min(block->screws.size(), bt.childCount());
    for (size_t i = 0; i < n; ++i) {
      if (!block->screws[i]) continue;
      if (auto* s = bt.children()[i]->gameObject().getComponentInChildren<ScrewForJam>(true)) out.push_back(s);
    }
  }
  return out;
}
