#pragma once
// MatchSymbolWithColor: shows the symbol that belongs to a colour on a card or
// domino (the symbols come with tap-to-match).
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace Vantorel {

class MatchSymbolWithColor : public plat::Behaviour {
  PLAT_COMPONENT(MatchSymbolWithColor, plat::Behaviour)

 public:
  plat::Color shownColor = plat::Color::white();  ///< colour of the symbol shown
  void SetUpSymbolBasedOnColor(const plat::Color& c) { shownColor = c; }
};

}  // namespace Vantorel
