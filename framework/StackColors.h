#pragma once
// StackColors: a palette asset. Its ordered colours give the palette index
// that every mechanic stores as its colour choice.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace Vantorel {

class StackColors {
 public:
  /// Names of the first six palette indices.
  enum class StackColor : int { Blue = 0, Red = 1, Yellow = 2, Green = 3, Orange = 4, Purple = 5 };

  std::string name = "Palette";
  std::vector<plat::Color> colors;

  int GetIndexOfColor(const plat::Color& color) const;  ///< first index by the identity rule, or -1
  plat::Color GetRandomColor() const;                   ///< colour at a uniformly drawn index
  /// Colour at an index drawn below m: m = maxEnabledIndex when below the length, else length - 1.
  plat::Color GetRandomColor(int maxEnabledIndex) const;
  bool validIndex(int i) const { return i >= 0 && i < static_cast<int>(colors.size()); }
  /// The colour at an index; white with a logged error when the index is outside the palette.
  plat::Color at(int i) const;
};

using StackColorsRef = std::shared_ptr<StackColors>;

}  // namespace Vantorel
