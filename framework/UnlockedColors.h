/*
 * Holds the list of open colors and the count behind it, both set by LoadColors() when the object
 * awakes. The random and next pickers draw on that list, while the dropdown and slider pickers
 * read the whole palette.
 */
#pragma once
// UnlockedColors: the unlocked prefix of the palette in a stack-sorting
// template, stored under the template object's name + "unlocked_colors".
#include <string>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {
class Dropdown;
class Slider;
class Toggle;
}

namespace Vantorel {

class UnlockedColors : public plat::Behaviour {
  PLAT_COMPONENT(UnlockedColors, plat::Behaviour)

 public:
  StackColorsRef stackColors;
  // Not only a starting value: loading, unlocking and the toggles all overwrite it.
  int unlockedColorsAtStart = 1;
  bool canSaveUnlockedColors = true;
  std::string savePrefixPlayerPrefString = "unlocked_colors";
  std::vector<plat::Color> unlockedColors;
  plat::Ref<plat::Dropdown> selectedDropdownColor;
  plat::Ref<plat::Slider> selectedSliderColor;
  std::vector<plat::Ref<plat::Toggle>> enabledColorToggles;

  void awake() override { LoadColors(); }
  void LoadColors();
  std::vector<plat::Color> GetUnlockedColors() const { return unlockedColors; }
  // Not const, because it may add the first palette color to an empty list.
  plat::Color GetRandomColor();
  plat::Color GetNextColor(const plat::Color& previousColor);
  void UnlockNextColor();
  void RespawnStacks();
  static bool AreColorsCloseEnough(const plat::Color& a, const plat::Color& b, float tolerance);
  void UnlockColorsBasedOnToggles();
  plat::Color GetSelectedDropdownColor() const;
  plat::Color GetSelectedSliderColor() const;
  static void registerOps(plat::OpTable<UnlockedColors>& t);

 private:
  // Templates with equal names share one stored count, and renaming one changes its key.
  std::string key() const { return name() + savePrefixPlayerPrefString; }
};

}  // namespace Vantorel
