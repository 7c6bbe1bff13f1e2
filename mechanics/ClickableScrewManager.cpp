/*
 * Keeps at most one screw selected and turns each tap into a change of that selection. update
 * filters the tap by focus, mode and interface, picks the nearest collider that Serves accepts and
 * hands it to TapOn. A tap that meets no such collider leaves the selection as it is.
 */
#include "mechanics/ClickableScrewManager.h"

#include <vector>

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
  // In creator mode only a test game takes taps.
  if (showcaseParent && !showcaseParent->IsInGameMode() && !editedWork) return;
  if (plat::EventSystem* events = plat::EventSystem::current(); events && events->isPointerOverGameObject()) return;
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return;
  // The nearest collider it serves: in creator mode the test game's copy lies where the edited
  // work lies, and a tap passes through the edited work to it.
  const plat::RaycastHit* nearest = nullptr;
  const std::vector<plat::RaycastHit> hits = plat::Physics::raycastAll(cam->screenPointToRay(plat::Input::mousePosition()), kRayLength);
  for (const plat::RaycastHit& h : hits)
    if (h.collider && Serves(h.collider->transform()) && (!nearest || h.distance < nearest->distance)) nearest = &h;
  if (nearest) TapOn(&nearest->collider->transform());
}

// With a showcase parent outside game mode, anything under editedWork is refused, and without an
// editedWork nothing is served.
bool ClickableScrewManager::Serves(const plat::Transform& hit) const {
  if (!showcaseParent || showcaseParent->IsInGameMode()) return true;
  return editedWork && !hit.isChildOf(*editedWork);
}

// A hole takes the selected screw and ends the selection; with none selected the tap does nothing.
// Another screw replaces the selected one, while the same screw or any other object sends the
// selected one back.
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
    // The old screw must be sent back before the reference changes, since the call acts on
    // currentActiveScrew.
    ChangeLevitationOfCurrentScrew(true);
    currentActiveScrew = tapped;
    ChangeLevitationOfCurrentScrew(false);
    return;
  }
  ChangeLevitationOfCurrentScrew(true);
}

void ClickableScrewManager::ChangeLevitationOfCurrentScrew(bool isReturningToSamePosition) {
  if (!currentActiveScrew) return;
  // The screw decides by its result whether it stays selected; true clears the reference.
  if (currentActiveScrew->ChangeLevitation(isReturningToSamePosition)) currentActiveScrew.reset();
}

}  // namespace Vantorel
