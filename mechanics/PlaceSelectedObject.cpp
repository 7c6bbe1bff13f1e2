/*
 * Keeps one object in hand for the level creator and applies the pointer, buttons and wheel to it
 * each frame. Both select operations check their template and go through hold(), which creates the
 * object, resets the turn and starts a short wait before it may be dropped. update() is idle while
 * nothing is held. A drop only clears the reference, so the object stays in the scene where it
 * was.
 */
#include "mechanics/PlaceSelectedObject.h"

#include <cmath>

#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/StackColors.h"
#include "mechanics/LayersManager.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Vantorel {

void PlaceSelectedObject::registerOps(plat::OpTable<PlaceSelectedObject>& t) {
  t.add("SelectObject", &PlaceSelectedObject::SelectObject);
  t.add("SelectSpecificObject", &PlaceSelectedObject::SelectSpecificObject);
  t.add("CanPlaceObject", &PlaceSelectedObject::CanPlaceObject);
}

float PlaceSelectedObject::Snap(float v, float step) {
  // Written as a negation so that NaN is caught along with 0 and negative steps. With step 0.1, a
  // value of 0.26 becomes round(2.6) * 0.1 = 0.3.
  if (!(step > 0)) return v;
  return plat::mathf::round(v / step) * step;
}

void PlaceSelectedObject::start() {
  if (ShowcaseParent* root = ShowcaseParent::Find(*this))
    layerManager = root->gameObject().getComponentInChildren<LayersManager>(true);
}

void PlaceSelectedObject::hold(const plat::GameObject& tmpl, bool specific) {
  canPlace = false;
  isPlacingSpecificObject = specific;
  // An object not yet released is destroyed, so a new selection replaces it instead of dropping
  // it.
  if (currentlySelectedObject) gameObject().runtime().destroy(currentlySelectedObject.get());
  plat::GameObject* obj =
      gameObject().runtime().instantiate(tmpl, transform().position() + placementOffset, plat::Quat::identity());
  if (specific) obj->transform().setRotation(plat::Quat::euler(rotateSpecificObjectAfterRotation));
  currentlySelectedObject = obj;
  // update() adds the specific object's own turn to this angle, so a new object of either kind
  // starts at its target rotation.
  targetRotationZ = 0;
  if (layerManager)
    if (plat::Transform* layer = layerManager->GetCurrentLayerTransform()) obj->transform().setParent(layer, true);
  // Without the cancel, a timer started 0.1 s ago by an earlier selection would allow a drop after
  // only 0.05 s.
  cancelInvoke("CanPlaceObject");
  // Until this fires, a left release is ignored, so the click that chose the template does not
  // drop the object at once.
  invoke("CanPlaceObject", 0.15f);
}

void PlaceSelectedObject::SelectObject(int indexOfObject) {
  // A bad index or an empty slot returns before hold(), so the object already in hand is kept.
  if (indexOfObject < 0 || static_cast<size_t>(indexOfObject) >= objectsPrefabsList.size() ||
      !objectsPrefabsList[static_cast<size_t>(indexOfObject)]) {
    plat::Log::error("PlaceSelectedObject '", name(), "': no template ", indexOfObject);
    return;
  }
  hold(*objectsPrefabsList[static_cast<size_t>(indexOfObject)], false);
}

void PlaceSelectedObject::SelectSpecificObject() {
  if (!specificObjectToPlacePrefab) {
    plat::Log::error("PlaceSelectedObject '", name(), "': no specific template");
    return;
  }
  hold(*specificObjectToPlacePrefab, true);
}

void PlaceSelectedObject::stepColour(bool up) {
  plat::GameObject& held = *currentlySelectedObject;
  ColorManager* colour = held.getComponent<ColorManager>();
  // A ColorManager on the object itself takes precedence over one in its children.
  if (!colour) colour = held.getComponentInChildren<ColorManager>();
  if (!colour || !colour->stackColors || colour->stackColors->colors.empty()) return;
  const StackColors& palette = *colour->stackColors;
  const int n = static_cast<int>(palette.colors.size());
  int i = palette.GetIndexOfColor(colour->GetColor());
  // Wraps at both ends: with 4 colours, up from 3 gives 0 and down from 0 gives 3. An index of -1
  // would also give 0 going up and 3 going down.
  if (up) i = i + 1 >= n ? 0 : i + 1;
  else i = i <= 0 ? n - 1 : i - 1;
  colour->ChangeColor(palette.at(i));
  colour->SetCurrentColorAsDefault();
  colour->SaveColorByIndex(-1);
}

void PlaceSelectedObject::update() {
  if (!currentlySelectedObject) return;
  plat::Transform& held = currentlySelectedObject->transform();
  if (plat::Camera* cam = plat::Camera::main()) {
    plat::RaycastHit hit;
    // The ray reaches 10 units. On a miss the object stays where it is, but turning and
    // recolouring go on.
    if (plat::Physics::raycast(cam->screenPointToRay(plat::Input::mousePosition()), hit, 10, mouseRaycastLayer)) {
      const plat::Vec3 p = hit.point + placementOffset;
      // Snapping follows the offset, so x and y land on multiples of the step whatever the offset
      // is; z is left unsnapped.
      held.setPosition({Snap(p.x, gridSnapAmount), Snap(p.y, gridSnapAmount), p.z});
    }
  }
  // The angle keeps growing past 360; 405 is the same rotation as 45.
  if (plat::Input::getMouseButtonDown(1)) targetRotationZ = plat::mathf::round((targetRotationZ + 45) / 45) * 45;
  const plat::Quat target =
      isPlacingSpecificObject
          ? plat::Quat::euler(rotateSpecificObjectAfterRotation.x, rotateSpecificObjectAfterRotation.y,
                              targetRotationZ + rotateSpecificObjectAfterRotation.z)
          : plat::Quat::euler(0, 0, targetRotationZ);
  // At the default 220 degrees per second, a 45 degree turn takes about 0.2 s.
  held.setRotation(plat::Quat::rotateTowards(held.rotation(), target, rotationSpeed * plat::Time::deltaTime()));
  const float wheel = plat::Input::getAxis("Mouse ScrollWheel");
  // Only the sign of the wheel counts, so a fast scroll moves one colour per frame.
  if (wheel != 0) stepColour(wheel > 0);
  if (plat::Input::getMouseButtonUp(0) && canPlace) {
    currentlySelectedObject = plat::Ref<plat::GameObject>();
    canPlace = false;
  }
}

}  // namespace Vantorel
