/*
 * Looks colours up by index, by value or at random from an ordered list. An empty palette or a bad
 * index gives white and a logged error, so callers of the colour getters receive a usable value.
 */
#include "framework/StackColors.h"

#include "platform/base/Log.h"
#include "platform/core/Random.h"

namespace Vantorel {

int StackColors::GetIndexOfColor(const plat::Color& color) const {
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i] == color) return static_cast<int>(i);
  // validIndex rejects -1, so passing an unchecked miss on to at() gives white and an error.
  return -1;
}

plat::Color StackColors::GetRandomColor() const {
  if (colors.empty()) {
    plat::Log::error("StackColors '", name, "': the palette is empty");
    return plat::Color::white();
  }
  return colors[static_cast<size_t>(plat::Random::range(0, static_cast<int>(colors.size())))];
}

plat::Color StackColors::GetRandomColor(int maxEnabledIndex) const {
  if (colors.empty()) {
    plat::Log::error("StackColors '", name, "': the palette is empty");
    return plat::Color::white();
  }
  const int len = static_cast<int>(colors.size());
  // With 6 colours, a maximum of 3 draws from indices 0 to 2, and a maximum of 10 becomes 5 and
  // draws from 0 to 4.
  const int m = maxEnabledIndex < len ? maxEnabledIndex : len - 1;
  // Catches a one-colour palette and a maximum of zero or less, for which no index lies below m.
  if (m <= 0) return colors[0];
  return colors[static_cast<size_t>(plat::Random::range(0, m))];
}

plat::Color StackColors::at(int i) const {
  if (!validIndex(i)) {
    plat::Log::error("StackColors '", name, "': colour index ", i, " is outside the palette of ", colors.size());
    return plat::Color::white();
  }
  return colors[static_cast<size_t>(i)];
}

}  // namespace Vantorel
