#pragma once
// MatchSymbolWithColor: shows on a card or domino the symbol sprite that
// belongs to its palette colour (symbols[i] for palette index i).
#include <memory>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {
class Sprite;
}

namespace Vantorel {

class MatchSymbolWithColor : public plat::Behaviour {
  PLAT_COMPONENT(MatchSymbolWithColor, plat::Behaviour)

 public:
  std::vector<std::shared_ptr<plat::Sprite>> symbols;  ///< one per palette index
  StackColorsRef possibleColors;                       ///< the palette
  plat::Color shownColor = plat::Color::white();       ///< colour of the symbol shown last

  void start() override;  ///< the piece's own colour; sprites unchanged when the palette lacks it
  /// Every sprite below shows symbols[i], i the first palette index equal to c exactly (0 when none).
  void SetUpSymbolBasedOnColor(const plat::Color& c);
  /// Index of the first palette colour equal to c exactly, or -1.
  int IndexOf(const plat::Color& c) const;
};

}  // namespace Vantorel
