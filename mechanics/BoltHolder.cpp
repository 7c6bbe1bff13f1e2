/*
 * Lets a level creator cycle a held bolt through its child objects with the wheel. On start the
 * component either removes itself or finds the placing tool and shows the stored variant; update
 * then turns wheel input into steps. Variant and colour steps share currentIndex and the same ring
 * arithmetic.
 */
#include "mechanics/BoltHolder.h"

#include "framework/ShowcaseParent.h"
#include "mechanics/PlaceSelectedObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Vantorel {

void BoltHolder::registerOps(plat::OpTable<BoltHolder>& t) {
  t.add("ActivateChild", &BoltHolder::ActivateChild);
  t.add("ChangeChildrenColor", &BoltHolder::ChangeChildrenColor);
}

// The remainder of a negative number is negative in C++, so the index is first brought into range:
// -1 of 5 becomes 4. From 4 a step up gives 0, and from 0 a step down gives 4. A direction of 0
// counts as down.
int BoltHolder::Step(int index, int count, float direction) {
  if (count <= 0) return 0;
  index = ((index % count) + count) % count;
  return direction > 0 ? (index + 1) % count : (index + count - 1) % count;
}

void BoltHolder::start() {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  if (!root || root->IsInGameMode()) {
    // Removes the component, not the object, so the bolt stays in the scene with its children as
    // they are.
    gameObject().runtime().destroy(this);
    return;
  }
  objectPlacer = root->getComponentInChildren<PlaceSelectedObject>(true);
  colorsToChooseFrom = color ? color->colors : std::vector<plat::Color>{};
  ShowVariant(currentIndex);  // 0 for a bolt just placed; a loaded one keeps its variant
}

void BoltHolder::ShowVariant(int index) {
  const int n = static_cast<int>(transform().childCount());
  if (n == 0) return;
  // An index outside the range falls back to 0 and does not wrap: with 3 variants, 7 shows the
  // first.
  currentIndex = index >= 0 && index < n ? index : 0;
  for (int i = 0; i < n; ++i) transform().child(static_cast<size_t>(i))->gameObject().setActive(i == currentIndex);
}

void BoltHolder::update() {
  // Several bolts may be in the scene, so the wheel acts on the one the tool holds. The size of
  // the wheel value does not matter: one frame gives one step.
  if (!objectPlacer || objectPlacer->GetCurrentlySelectedObject() != &gameObject()) return;
  const float wheel = plat::Input::getAxis("Mouse ScrollWheel");
  if (wheel != 0 && (plat::Input::getKey(plat::KeyCode::LeftControl) || plat::Input::getKey(plat::KeyCode::RightControl)))
    ActivateChild(wheel);
}

void BoltHolder::ActivateChild(float scrollDirection) {
  const int n = static_cast<int>(transform().childCount());
  if (n == 0) return;
  for (plat::Transform* c : transform().children()) c->gameObject().setActive(false);
  currentIndex = Step(currentIndex, n, scrollDirection);
  transform().child(static_cast<size_t>(currentIndex))->gameObject().setActive(true);
}

// Moves the same index as ActivateChild, here in a ring of colours. After colour 3 of a longer
// palette, a step up among 3 variants folds 3 to 0 and shows variant 1.
void BoltHolder::ChangeChildrenColor(float scrollDirection) {
  const int n = static_cast<int>(colorsToChooseFrom.size());
  if (n == 0) return;
  currentIndex = Step(currentIndex, n, scrollDirection);
  const plat::Color c = colorsToChooseFrom[static_cast<size_t>(currentIndex)];
  for (plat::Transform* child : transform().children())
    if (auto* r = child->getComponent<plat::Renderer>(); r && r->material()) r->material()->setColor(c);
}

}  // namespace Vantorel
