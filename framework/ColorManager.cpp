/*
 * Recolours one material slot of a MeshRenderer, chosen by materialIndexToSwitch, and can update a
 * matching symbol, number labels and a saved palette index along with it. awake settles the
 * materials, start notes the original colour, and later changes go through the ChangeColor
 * overloads, which take a colour, a palette index or the saved index. stackColors translates
 * between colours and indices. Objects with visibleOnlyAfterSelectedColor are hidden in awake and
 * shown again once a colour is applied.
 */
#include "framework/ColorManager.h"

#include <algorithm>
#include <cctype>

#include "framework/SetMaterialAtStart.h"
#include "framework/ShowcaseParent.h"
#include "framework/UnlockedColors.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/MatchSymbolWithColor.h"

namespace Vantorel {

void ColorManager::registerOps(plat::OpTable<ColorManager>& t) {
  t.add("ResetColorToDefault", &ColorManager::ResetColorToDefault);
  t.add("SetCurrentColorAsDefault", &ColorManager::SetCurrentColorAsDefault);
  t.add("CheckColor", &ColorManager::CheckColor);
  t.add("SetVisibility", &ColorManager::SetVisibility);
  t.add("SaveColorByIndex", &ColorManager::SaveColorByIndex);
  t.add<int>("ChangeColor", &ColorManager::ChangeColor);
  t.add("ColorizeBasedOnDropdownColor", &ColorManager::ColorizeBasedOnDropdownColor);
  t.add("ColorizeBasedOnSliderColor", &ColorManager::ColorizeBasedOnSliderColor);
}

// Looks the renderer up on first use, so methods called before awake can work too.
plat::MeshRenderer* ColorManager::renderer() {
  if (!thisRenderer) thisRenderer = getComponent<plat::MeshRenderer>();
  return thisRenderer.get();
}

// Null without a renderer or with the index out of range, so callers test the result instead of
// the range.
std::shared_ptr<plat::Material> ColorManager::slotMaterial() {
  plat::MeshRenderer* r = renderer();
  if (!r || materialIndexToSwitch < 0 || static_cast<size_t>(materialIndexToSwitch) >= r->materialCount())
    return nullptr;
  return r->materialAt(static_cast<size_t>(materialIndexToSwitch));
}

void ColorManager::awake() {
  // The renderer is given a list below, so a single material is wrapped into one.
  if (thisMaterialMultiple.empty()) thisMaterialMultiple = {thisMaterial};
  thisRenderer = getComponent<plat::MeshRenderer>();
  if (DoesMaterialEmptyOrDefault()) {
    if (auto* s = getComponent<SetMaterialAtStart>()) thisMaterial = s->GetCurrentMaterial();
    if (thisRenderer) thisRenderer->setSharedMaterials(thisMaterialMultiple);
  }
  if (visibleOnlyAfterSelectedColor) SetVisibility(false);
  if (destroyComponentAfterChooseMaterialAtAwake) {
    // Without a showcase root, or outside game mode, the component stays.
    ShowcaseParent* root = ShowcaseParent::Find(*this);
    if (root && root->IsInGameMode()) gameObject().runtime().destroy(this);
  }
}

void ColorManager::start() {
  // Must come before the random choice, or the random colour would be noted as the default.
  if (auto m = slotMaterial()) defaultColor = m->color();
  else defaultColor = plat::Color::white();
  if (chooseColorRandomlyAtStartFromStackColors && stackColors) ChangeColor(stackColors->GetRandomColor());
}

// True when awake should put its own materials on the renderer. A null material, one with
// "default" in its name in any letter case, or a pure white one counts as default, so a material
// meant to be white is replaced as well.
bool ColorManager::DoesMaterialEmptyOrDefault() {
  plat::MeshRenderer* r = renderer();
  if (!r) return false;
  auto isDefault = [](const std::shared_ptr<plat::Material>& m) {
    if (!m) return true;
    std::string n = m->name();
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return n.find("default") != std::string::npos || m->color() == plat::Color::white();
  };
  const auto& mats = r->sharedMaterials();
  if (mats.size() > 1) {
    // With several slots a set thisMaterial is enough; the slots themselves are examined only
    // without one.
    if (thisMaterial) return true;
    return std::any_of(mats.begin(), mats.end(), isDefault);
  }
  // A slot that does not exist, as on a renderer without materials, counts as default.
  if (materialIndexToSwitch < 0 || static_cast<size_t>(materialIndexToSwitch) >= mats.size()) return true;
  return isDefault(mats[static_cast<size_t>(materialIndexToSwitch)]);
}

plat::Color ColorManager::GetColor() {
  plat::MeshRenderer* r = renderer();
  if (!r) {
    plat::Log::warning("MeshRenderer component is missing on object: ", name());
    return defaultColor;
  }
  // Fills an empty renderer before the range test, so that slot 0 can pass it.
  if (canUseThisMaterialIfMaterialIsNull && r->materialCount() == 0 && thisMaterial) r->setSharedMaterial(thisMaterial);
  if (materialIndexToSwitch >= 0 && static_cast<size_t>(materialIndexToSwitch) < r->materialCount()) {
    if (auto m = r->sharedMaterials()[static_cast<size_t>(materialIndexToSwitch)]) return m->color();
    plat::Log::warning("Material at index ", materialIndexToSwitch, " is null on object: ", name());
    return defaultColor;
  }
  plat::Log::warning("Material at index ", materialIndexToSwitch, " is out of bounds or missing on object: ", name());
  return defaultColor;
}

void ColorManager::afterRecolour(const plat::Color& c) {
  if (auto* m = getComponent<MatchSymbolWithColor>()) m->SetUpSymbolBasedOnColor(c);
  // Both callers have painted the slot by now, so the object does not appear in its old colour.
  if (visibleOnlyAfterSelectedColor) SetVisibility(true);
}

void ColorManager::ChangeColor(const plat::Color& newColor) {
  if (!plat::Application::isPlaying() || !renderer()) return;
  auto m = slotMaterial();
  // An equal colour ends here, so symbol and visibility are left as they are too.
  if (!m || m->color() == newColor) return;
  // The slot keeps its own alpha: one at 0.5 given (1, 0, 0, 1) becomes (1, 0, 0, 0.5).
  const float alpha = GetColor().a;
  const plat::Color c(newColor.r, newColor.g, newColor.b, alpha);
  m->setColor(c);
  afterRecolour(c);
}

void ColorManager::ChangeColor(int newColorInput) {
  if (!plat::Application::isPlaying()) return;
  if (!stackColors || !stackColors->validIndex(newColorInput)) {
    plat::Log::error("ColorManager on '", name(), "': palette index ", newColorInput, " is outside the palette");
    return;
  }
  auto m = slotMaterial();
  if (m) {
    const float alpha = GetColor().a;
    const plat::Color p = stackColors->at(newColorInput);
    m->setColor(plat::Color(p.r, p.g, p.b, alpha));
    afterRecolour(m->color());
  }
  // Saved even when there is no slot material to paint; an index outside the palette never gets
  // this far.
  savedColorIndex = newColorInput;
}

void ColorManager::ChangeColor() {
  if (!stackColors || !stackColors->validIndex(savedColorIndex)) {
    plat::Log::error("ColorManager on '", name(), "': saved palette index ", savedColorIndex,
                     " is outside the palette");
    return;
  }
  // Goes through the colour overload, which does nothing if the slot already has this colour.
  ChangeColor(stackColors->at(savedColorIndex));
}

void ColorManager::CheckColor() {
  if (loadColorAtStart) ChangeColor();
}

// Records a choice without painting the slot: the colour goes to the symbol, defaultColor and the
// saved index, and loadColorAtStart lets CheckColor apply it later.
void ColorManager::ChangeColorInEditor(const plat::Color& newColor) {
  plat::MeshRenderer* r = renderer();
  if (!r || materialIndexToSwitch < 0 || static_cast<size_t>(materialIndexToSwitch) >= r->materialCount()) return;
  const float alpha = GetColor().a;
  const plat::Color c(newColor.r, newColor.g, newColor.b, alpha);
  if (auto* m = getComponent<MatchSymbolWithColor>()) m->SetUpSymbolBasedOnColor(c);
  if (visibleOnlyAfterSelectedColor) SetVisibility(true);
  defaultColor = c;
  loadColorAtStart = true;
  // A negative index asks for the position of defaultColor, so that has to be set before this
  // call.
  SaveColorByIndex(-1);
}

void ColorManager::ChangeColorInEditorIndex(const plat::Color& newColor) {
  defaultColor = newColor;
  loadColorAtStart = true;
  SaveColorByIndex(-1);
}

void ColorManager::SaveColorByIndex(int newColorIndex) {
  if (newColorIndex < 0) {
    // Without a palette the saved index stays as it was.
    if (stackColors) savedColorIndex = stackColors->GetIndexOfColor(defaultColor);
    return;
  }
  savedColorIndex = newColorIndex;
}

// Covers texts and renderers below the active children, then the renderers on this object and its
// ancestors.
void ColorManager::SetVisibility(bool isVisible) {
  if (plat::MeshRenderer* r = renderer()) r->setEnabled(isVisible);
  for (plat::Transform* c : transform().children()) {
    if (!c->gameObject().activeInHierarchy()) continue;
    for (auto* t : c->gameObject().getComponentsInChildren<plat::Text>()) t->setEnabled(isVisible);
    for (auto* m : c->gameObject().getComponentsInChildren<plat::MeshRenderer>()) m->setEnabled(isVisible);
  }
  for (plat::Transform* p = &transform(); p; p = p->parent()) {
    // An object with CheckNeighbours is passed over, but the climb goes on above it up to the
    // root.
    if (p->gameObject().getComponent<CheckNeighbours>()) continue;
    for (auto* m : p->gameObject().getComponents<plat::MeshRenderer>()) m->setEnabled(isVisible);
  }
}

void ColorManager::SetUpNumberInStackBasedOnColor(const plat::Color& color) {
  if (!canSetUpNumberTextIfFound) return;
  const int index = stackColors ? stackColors->GetIndexOfColor(color) : -1;
  for (plat::Transform* c : transform().children()) {
    if (!c->gameObject().activeInHierarchy()) continue;
    // Labels count from 1: palette index 2 shows 3, and without a palette the label shows 0.
    for (auto* t : c->gameObject().getComponentsInChildren<plat::Text>()) t->setText(std::to_string(index + 1));
  }
}

void ColorManager::colorizeWith(const plat::Color& c) {
  defaultColor = c;
  ChangeColor(c);
  SetUpNumberInStackBasedOnColor(c);
  // Needed although ChangeColor can set the symbol too, because that returns early when the slot
  // already has the colour.
  if (auto* m = getComponent<MatchSymbolWithColor>()) m->SetUpSymbolBasedOnColor(c);
  SaveColorByIndex(stackColors ? stackColors->GetIndexOfColor(c) : -1);
}

void ColorManager::ColorizeBasedOnDropdownColor() {
  if (auto* u = getComponentInParent<UnlockedColors>(true)) colorizeWith(u->GetSelectedDropdownColor());
}

void ColorManager::ColorizeBasedOnSliderColor() {
  if (auto* u = getComponentInParent<UnlockedColors>(true)) colorizeWith(u->GetSelectedSliderColor());
}

}  // namespace Vantorel
