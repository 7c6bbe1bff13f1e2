/*
 * Looks up a colour's index in the palette and puts the symbol of the same index on the sprite
 * renderers below.
 */
#include "stacks/MatchSymbolWithColor.h"

#include "framework/ColorManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Vantorel {

int MatchSymbolWithColor::IndexOf(const plat::Color& c) const {
  if (!possibleColors) return -1;
  for (size_t i = 0; i < possibleColors->colors.size(); ++i)
    if (possibleColors->colors[i] == c) return static_cast<int>(i);
  return -1;
}

void MatchSymbolWithColor::start() {
  auto* cm = getComponent<ColorManager>();
  // Checking the palette first keeps an unknown colour from reaching the fallback to symbol 0.
  if (cm && IndexOf(cm->GetColor()) >= 0) SetUpSymbolBasedOnColor(cm->GetColor());
}

void MatchSymbolWithColor::SetUpSymbolBasedOnColor(const plat::Color& c) {
  shownColor = c;
  const int found = IndexOf(c);
  const size_t i = found < 0 ? 0 : static_cast<size_t>(found);
  // Covers a symbol list shorter than the palette, including an empty one; the sprites then stay
  // as they are.
  if (i >= symbols.size()) return;
  for (auto* s : getComponentsInChildren<plat::SpriteRenderer>(true)) s->setSprite(symbols[i]);
}

}  // namespace Vantorel
