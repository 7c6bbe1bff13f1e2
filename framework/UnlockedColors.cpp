/*
 * Keeps a working list of palette colors and hands out random, next or picked ones. LoadColors()
 * rebuilds the list from the stored count, and UnlockNextColor() raises that count, reloads and
 * asks the stacks to respawn. UnlockColorsBasedOnToggles() instead fills the list from the
 * toggles, without storing anything.
 */
#include "framework/UnlockedColors.h"

#include <algorithm>
#include <cmath>

#include "framework/GameData.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "stacks/StackContainerRandomSpawn.h"

using plat::Prefs;

namespace Vantorel {

void UnlockedColors::registerOps(plat::OpTable<UnlockedColors>& t) {
  t.add("UnlockNextColor", &UnlockedColors::UnlockNextColor);
  t.add("RespawnStacks", &UnlockedColors::RespawnStacks);
  t.add("UnlockColorsBasedOnToggles", &UnlockedColors::UnlockColorsBasedOnToggles);
  t.add("LoadColors", &UnlockedColors::LoadColors);
}

void UnlockedColors::LoadColors() {
  const int count = GameData::StoredCount(key(), unlockedColorsAtStart);
  unlockedColorsAtStart = count;
  unlockedColors.clear();
  if (!stackColors) return;
  // A count above the palette size is cut for the list only: 7 with 5 colors gives 5 entries while
  // unlockedColorsAtStart stays 7.
  const int n = std::min(count, static_cast<int>(stackColors->colors.size()));
  for (int i = 0; i < n; ++i) unlockedColors.push_back(stackColors->colors[static_cast<size_t>(i)]);
}

plat::Color UnlockedColors::GetRandomColor() {
  if (unlockedColors.empty()) {
    if (!stackColors || stackColors->colors.empty()) {
      plat::Log::error("UnlockedColors on '", name(), "': no palette");
      return plat::Color::white();
    }
    // An empty list falls back to the first palette color, which then stays in the list.
    unlockedColors.push_back(stackColors->colors[0]);
  }
  if (unlockedColors.size() == 1) return unlockedColors[0];
  return unlockedColors[static_cast<size_t>(plat::Random::range(0, static_cast<int>(unlockedColors.size())))];
}

plat::Color UnlockedColors::GetNextColor(const plat::Color& previous) {
  int index = -1;
  for (size_t i = 0; i < unlockedColors.size(); ++i)
    if (AreColorsCloseEnough(unlockedColors[i], previous, 0.01f)) {
      index = static_cast<int>(i);
      break;
    }
  if (index < 0) return plat::Color::white();
  // At the last entry another color is unlocked first. With 3 of 5 open, index 2 opens the fourth
  // and returns it; with all 5 open the list can't grow and the same color comes back.
  if (index == static_cast<int>(unlockedColors.size()) - 1) UnlockNextColor();
  const size_t next = static_cast<size_t>(index) + 1;
  return next < unlockedColors.size() ? unlockedColors[next] : unlockedColors[static_cast<size_t>(index)];
}

void UnlockedColors::UnlockNextColor() {
  unlockedColorsAtStart = plat::mathf::addSaturating(unlockedColorsAtStart, 1);
  // Must be stored before LoadColors(), which reads the count back under the same key.
  if (canSaveUnlockedColors) Prefs::setInt(key(), unlockedColorsAtStart);
  LoadColors();
  RespawnStacks();
}

void UnlockedColors::RespawnStacks() {
  for (auto* s : getComponentsInChildren<StackContainerRandomSpawn>(true)) s->spawn = true;
}

bool UnlockedColors::AreColorsCloseEnough(const plat::Color& a, const plat::Color& b, float tol) {
  // Alpha is not compared.
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

void UnlockedColors::UnlockColorsBasedOnToggles() {
  unlockedColors.clear();
  if (!stackColors) return;
  // Toggle i stands for palette entry i; a null toggle counts as off, and surplus toggles or
  // colors are ignored.
  for (size_t i = 0; i < enabledColorToggles.size() && i < stackColors->colors.size(); ++i)
    if (enabledColorToggles[i] && enabledColorToggles[i]->isOn()) unlockedColors.push_back(stackColors->colors[i]);
  unlockedColorsAtStart = static_cast<int>(unlockedColors.size());
}

plat::Color UnlockedColors::GetSelectedDropdownColor() const {
  if (!stackColors || !selectedDropdownColor) return plat::Color::white();
  return stackColors->at(selectedDropdownColor->value());
}

plat::Color UnlockedColors::GetSelectedSliderColor() const {
  if (!stackColors || !selectedSliderColor) return plat::Color::white();
  // The cast drops the fraction, so a slider at 2.9 picks entry 2.
  return stackColors->at(static_cast<int>(selectedSliderColor->value()));
}

}  // namespace Vantorel
