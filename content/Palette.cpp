/*
 * Holds one table of colours and one of names, which share their indices. Lookups by name and by
 * index go through the names, while the size comes from the colours, so an entry added to one
 * table needs its partner at the same index in the other.
 */
#include "content/Palette.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
// The order of the first six follows StackColors::StackColor.
constexpr std::array<const char*, 8> kNames = {"Blue", "Red", "Yellow", "Green", "Orange", "Purple", "Pink", "Cyan"};

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

const Vantorel::StackColorsRef& Palette::flat() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const Vantorel::StackColorsRef palette = [] {
    auto p = std::make_shared<Vantorel::StackColors>();
    p->name = "FlatPalette";
    p->colors = {
        plat::Color(0.16f, 0.45f, 0.95f, 1),  // blue
        plat::Color(0.92f, 0.2f, 0.2f, 1),    // red
        plat::Color(0.98f, 0.84f, 0.16f, 1),  // yellow
        plat::Color(0.2f, 0.78f, 0.32f, 1),   // green
        plat::Color(0.98f, 0.55f, 0.12f, 1),  // orange
        plat::Color(0.6f, 0.3f, 0.86f, 1),    // purple
        plat::Color(0.97f, 0.48f, 0.72f, 1),  // pink
        plat::Color(0.2f, 0.85f, 0.9f, 1),    // cyan
    };
    return p;
  }();
  return palette;
}

// Both sides are lowered before comparing, so "RED" gives 1.
int Palette::indexOfName(const std::string& name) {
  const std::string want = lower(name);
  for (size_t i = 0; i < kNames.size(); ++i)
    if (lower(kNames[i]) == want) return static_cast<int>(i);
  return -1;
}

// Index 8 gives "#8", which indexOfName does not turn back into 8 but answers with -1.
std::string Palette::nameOf(int index) {
  if (index >= 0 && index < static_cast<int>(kNames.size())) return kNames[static_cast<size_t>(index)];
  return "#" + std::to_string(index);
}

int Palette::size() { return static_cast<int>(flat()->colors.size()); }
