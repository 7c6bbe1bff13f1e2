#pragma once
// ColorManager: colours one material slot of its object's renderer from a
// colour or a palette index, keeping that slot's alpha, and remembers a
// default and a saved palette index.
#include <memory>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace plat {
class MeshRenderer;
}

namespace Vantorel {

class ColorManager : public plat::Behaviour {
  PLAT_COMPONENT(ColorManager, plat::Behaviour)

 public:
  bool canUseThisMaterialIfMaterialIsNull = false;
  bool destroyComponentAfterChooseMaterialAtAwake = false;
  bool visibleOnlyAfterSelectedColor = false;
  bool canSetUpNumberTextIfFound = true;
  bool chooseColorRandomlyAtStartFromStackColors = false;
  std::shared_ptr<plat::Material> thisMaterial;
  std::vector<std::shared_ptr<plat::Material>> thisMaterialMultiple;
  StackColorsRef stackColors;
  plat::Ref<plat::MeshRenderer> thisRenderer;
  plat::Color defaultColor = plat::Color::white();
  bool loadColorAtStart = false;
  int savedColorIndex = 0;
  int materialIndexToSwitch = 0;

  void awake() override;
  void start() override;

  plat::Color GetColor();                         ///< colour of the slot, or the default colour
  void ChangeColor(const plat::Color& newColor);  ///< recolours the slot keeping its alpha
  void ChangeColor(int newColorInput);            ///< palette colour; remembered as the saved index
  void ChangeColor();                             ///< palette colour of the saved index
  void CheckColor();                              ///< applies the saved index when loadColorAtStart
  void ChangeColorInEditor(const plat::Color& newColor);
  void ChangeColorInEditorIndex(const plat::Color& newColor);
  void SaveColorByIndex(int newColorIndex);
  int GetColorIndex() const { return savedColorIndex; }
  void ResetColorToDefault() { ChangeColor(defaultColor); }
  void SetCurrentColorAsDefault() { defaultColor = GetColor(); }
  void SetVisibility(bool isVisible);
  void SetUpNumberInStackBasedOnColor(const plat::Color& color);
  bool DoesMaterialEmptyOrDefault();
  void ColorizeBasedOnDropdownColor();  ///< level creator: the enclosing chooser's dropdown colour
  void ColorizeBasedOnSliderColor();    ///< level creator: the enclosing chooser's slider colour
  static void registerOps(plat::OpTable<ColorManager>& t);

 private:
  plat::MeshRenderer* renderer();
  std::shared_ptr<plat::Material> slotMaterial();  // the object's own copy of the coloured slot
  void afterRecolour(const plat::Color& c);
  void colorizeWith(const plat::Color& c);
};

}  // namespace Vantorel
