#pragma once
// SortCardsLevelCheck: a level-editing check for card levels. Setting
// `updateCounter` recounts, on the next frame, the cards below the object per
// palette colour: how many there are, how many full sets of
// `cardsNeededToMatch` they make, and how many cards each colour lacks to
// complete its last set.
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"

namespace Vantorel {

class SortCardsLevelCheck : public plat::Behaviour {
  PLAT_COMPONENT(SortCardsLevelCheck, plat::Behaviour)

 public:
  struct CardTypeCounter {
    StackColors::StackColor colorType = StackColors::StackColor::Blue;
    int count = 0;
  };
  struct MissingCardsCounter {
    StackColors::StackColor colorType = StackColors::StackColor::Blue;
    int missingCount = 0;
  };
  /// Colour names with a counter: one per StackColors::StackColor name.
  static constexpr int kColorNames = 6;

  StackColorsRef stackColors;     ///< the palette the cards' colours are looked up in
  bool updateCounter = false;     ///< request: recount on the next frame
  int countOfCardsTotal = 0;      ///< active colour components below the object
  int stacksToBeCollected = 0;    ///< countOfCardsTotal / cardsNeededToMatch
  std::vector<CardTypeCounter> cardTypes;        ///< cards per colour name, all names listed
  int cardsNeededToMatch = 3;     ///< cards in one set
  std::vector<MissingCardsCounter> missingCardTypes;  ///< colours whose count is no whole number of sets

  void update() override;  ///< serves updateCounter
  /// Rebuilds the counts. A card whose colour is not in the palette, or whose palette index has
  /// no colour name, counts for the total only; a set size below 1 gives no sets and no missing cards.
  void Recount();
};

}  // namespace Vantorel
