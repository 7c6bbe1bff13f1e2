/*
 * Serves a one-shot request by rebuilding the whole card tally from the cards found at that
 * moment.
 */
#include "stacks/SortCardsLevelCheck.h"

#include "framework/ColorManager.h"

namespace Vantorel {

void SortCardsLevelCheck::update() {
  if (!updateCounter) return;
  updateCounter = false;
  Recount();
}

void SortCardsLevelCheck::Recount() {
  cardTypes.clear();
  // Slot i holds colour name i, so a palette index can address its counter directly.
  for (int i = 0; i < kColorNames; ++i) cardTypes.push_back({static_cast<StackColors::StackColor>(i), 0});
  const auto cards = getComponentsInChildren<ColorManager>();
  for (ColorManager* cm : cards) {
    const int index = stackColors ? stackColors->GetIndexOfColor(cm->GetColor()) : -1;
    if (index >= 0 && index < kColorNames) ++cardTypes[static_cast<size_t>(index)].count;
  }
  countOfCardsTotal = static_cast<int>(cards.size());
  missingCardTypes.clear();
  // Keeps the division and remainders below from dividing by zero.
  if (cardsNeededToMatch < 1) {
    stacksToBeCollected = 0;
    return;
  }
  stacksToBeCollected = countOfCardsTotal / cardsNeededToMatch;
  // With sets of 3, a count of 7 leaves 1 over and lacks 2; counts of 0 or 6 are not listed.
  for (const CardTypeCounter& c : cardTypes)
    if (c.count % cardsNeededToMatch != 0)
      missingCardTypes.push_back({c.colorType, cardsNeededToMatch - c.count % cardsNeededToMatch});
}

}  // namespace Vantorel
