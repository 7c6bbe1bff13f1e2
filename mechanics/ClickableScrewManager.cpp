#include "mechanics/ClickableScrewManager.h"

#include "framework/MainCameraController.h"
#include "framework/ShowcaseParent.h"
#include "framework/TextCase.h"
#include "mechanics/Screw.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace Vantorel {

void ClickableScrewManager::registerOps(plat::OpTable<ClickableScrewManager>& t) {
  t.add("ChangeLevitationOfCurrentScrew", &ClickableScrewManager::ChangeLevitationOfCurrentScrew);
}

void ClickableScrewManager::start() { showcaseParent = ShowcaseParent::Find(*this); }

void ClickableScrewManager::update() {
  if (!plat::Input::getMouseButtonUp(0)) return;
  if (!MainCameraController::IsFocused(showcaseParent.get())) return;
  // In creator mode taps belong to the creator's pages, which are not part of this template.
  if (showcaseParent && !showcaseParent->IsInGameMode()) return;
  if (plat::EventSystem* events = plat::EventSystem::current(); events && events->isPointerOverGameObject()) return;
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return;
  plat::RaycastHit hit;
  if (!plat::Physics::raycast(cam->screenPointToRay(plat::Input::mousePosition()), hit, kRayLength) || !hit.collider)
    return;
  TapOn(&hit.collider->transform());
}

void ClickableScrewManager::TapOn(plat::Transform* hit) {
  if (!hit) return;
  if (TextCase::containsIgnoringCase(hit->gameObject().name(), "holeprefab")) {
    if (currentActiveScrew) {
      currentActiveScrew->MoveAboveHole(hit);
      currentActiveScrew.reset();
    }
    return;
  }
  Screw* tapped = hit->gameObject().getComponent<Screw>();
  if (tapped && tapped != currentActiveScrew.get()) {
    ChangeLevitationOfCurrentScrew(true);
    currentActiveScrew = tapped;
    ChangeLevitationOfCurrentScrew(false);
    return;
  }
  ChangeLevitationOfCurrentScrew(true);
}

void ClickableScrewManager::ChangeLevitationOfCurrentScrew(bool isReturningToSamePosition) {
  if (!currentActiveScrew) return;
  if (currentActiveScrew->ChangeLevitation(isReturningToSamePosition)) currentActiveScrew.reset();
}

}  // namespace Vantorel
