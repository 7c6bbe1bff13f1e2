/*
 * Edits a stack of nuts kept as children of the spawner's transform, the last live child being the
 * top. colorIndex links the two ways of editing: AddNut paints with it, and StepColor moves it
 * along with the top nut's colour. update turns the mouse wheel over the cell into StepColor
 * calls.
 */
#include "mechanics/CreatorNutSpawner.h"

#include "framework/ColorManager.h"
#include "framework/PhysicalButton.h"
#include "mechanics/BoltHolder.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Vantorel {

void CreatorNutSpawner::registerOps(plat::OpTable<CreatorNutSpawner>& t) {
  t.add("AddNut", &CreatorNutSpawner::AddNut);
  t.add("RemoveTopNut", &CreatorNutSpawner::RemoveTopNut);
  t.add("StepColor", &CreatorNutSpawner::StepColor);
}

bool CreatorNutSpawner::IsEdited() const {
  const plat::Transform* cell = transform().parent();
  return cell && cell->gameObject().getComponent<PhysicalButton>();
}

// Searches from the last child down and skips nuts already marked for destruction, so a second
// removal before the first nut is gone takes the next one.
plat::GameObject* CreatorNutSpawner::topNut() const {
  for (size_t i = transform().childCount(); i-- > 0;) {
    plat::GameObject& nut = transform().child(i)->gameObject();
    if (!nut.pendingDestroy()) return &nut;
  }
  return nullptr;
}

void CreatorNutSpawner::update() {
  const float wheel = plat::Input::getAxis("Mouse ScrollWheel");
  // IsEdited also proves that the parent exists, which the dereference below relies on.
  if (wheel == 0 || !IsEdited()) return;
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return;
  const plat::Transform& cell = *transform().parent();
  const plat::Ray ray = cam->screenPointToRay(plat::Input::mousePosition());
  // Looks at every hit along the ray, so a nut in front of the cell does not block the wheel.
  for (const plat::RaycastHit& hit : plat::Physics::raycastAll(ray, plat::Physics::kInfinity, plat::LayerMask::all()))
    if (hit.collider && &hit.collider->transform() == &cell) {
      StepColor(wheel);
      return;
    }
}

void CreatorNutSpawner::AddNut() {
  if (!nutPrefab || !IsEdited()) return;
  size_t count = 0;
  for (plat::Transform* c : transform().children())
    if (!c->gameObject().pendingDestroy()) ++count;
  if (static_cast<int>(count) >= maxNuts) return;
  plat::GameObject* nut = gameObject().runtime().instantiate(*nutPrefab, &transform());
  // count leaves out the new nut: with 2 live nuts and the default distance, the third sits at
  // 0.104 * 3 = 0.312.
  nut->transform().setLocalPosition(plat::Vec3::up() * distanceOfStackedObjects * static_cast<float>(count + 1));
  if (auto* c = nut->getComponent<ColorManager>(); c && palette && palette->validIndex(colorIndex)) {
    c->stackColors = palette;
    c->ChangeColor(colorIndex);
  }
}

void CreatorNutSpawner::RemoveTopNut() {
  if (plat::GameObject* nut = topNut(); nut && IsEdited()) gameObject().runtime().destroy(nut);
}

void CreatorNutSpawner::StepColor(float direction) {
  if (!palette || palette->colors.empty()) return;
  const int n = static_cast<int>(palette->colors.size());
  plat::GameObject* nut = topNut();
  ColorManager* c = nut ? nut->getComponent<ColorManager>() : nullptr;
  int from = c ? palette->GetIndexOfColor(c->GetColor()) : colorIndex;
  if (from < 0) from = direction > 0 ? n - 1 : 0;  // no palette colour: up gives the first, down the last
  colorIndex = BoltHolder::Step(from, n, direction);
  if (c) {
    c->stackColors = palette;
    c->ChangeColor(colorIndex);
  }
}

}  // namespace Vantorel
