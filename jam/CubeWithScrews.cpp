#include "jam/CubeWithScrews.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void CubeWithScrews::registerOps(plat::OpTable<CubeWithScrews>& t) {
  t.add("TryToMakeCubeFall", &CubeWithScrews::TryToMakeCubeFall);
}

int CubeWithScrews::GetIndexOfScrewBasedOnScrewParent(plat::Transform* spot) const {
  if (!spot || spot->parent() != &transform()) return -1;
  return spot->siblingIndex();
}

int CubeWithScrews::GetColor(int index) const {
  if (index < 0 || index >= static_cast<int>(stackColorsListOfScrews.size())) {
    plat::Log::error("CubeWithScrews '", name(), "': no screw colour for child ", index, " (",
                     stackColorsListOfScrews.size(), " colours)");
    return -1;
  }
  const int colour = static_cast<int>(stackColorsListOfScrews[static_cast<size_t>(index)]);
  if (colour < 0) {
    plat::Log::error("CubeWithScrews '", name(), "': palette index ", colour, " of child ", index,
                     " is outside the palette");
    return -1;
  }
  return colour;
}

int CubeWithScrews::GetColorOfScrew(plat::Transform* spot) const {
  const int index = GetIndexOfScrewBasedOnScrewParent(spot);
  if (index < 0) {
    plat::Log::error("CubeWithScrews '", name(), "': '", spot ? spot->name() : std::string("null"),
                     "' is not one of its spots");
    return -1;
  }
  return GetColor(index);
}

int CubeWithScrews::countActiveSpots(int* lastIndex) const {
  int n = 0;
  int last = -1;
  const auto& kids = transform().children();
  for (size_t i = 0; i < kids.size(); ++i) {
    plat::GameObject& g = kids[i]->gameObject();
    if (g.name().find("Screw") == std::string::npos || !g.activeInHierarchy()) continue;
    ++n;
    last = static_cast<int>(i);
  }
  if (lastIndex) *lastIndex = last;
  return n;
}

void CubeWithScrews::TryToMakeCubeFall() { activeSpotsAtLastCheck = countActiveSpots(); }
