/*
 * Finds its camera holder on awake, offers it to the camera rig on start if flagged, and looks up
 * its neighbours' holders on demand.
 */
#include "framework/FocusableObject.h"

#include <algorithm>

#include "framework/MainCameraController.h"

namespace Vantorel {

void FocusableObject::awake() { currentCamHolder = transform().find("CamHolder"); }

void FocusableObject::start() {
  if (!isFocusedOnThisAtStart) return;
  if (MainCameraController* rig = MainCameraController::Instance.get()) rig->FocusOnObject(currentCamHolder.get());
}

// Searches the group anew on each call. With three objects, +1 from index 1 gives index 2, and
// from index 2 gives null.
plat::Transform* FocusableObject::neighbour(int step) const {
  plat::Transform* group = parentOfHolderOfOtherFocusableObjects.get();
  if (!group) return nullptr;
  const std::vector<FocusableObject*> all = group->getComponentsInChildren<FocusableObject>();
  auto it = std::find(all.begin(), all.end(), this);
  if (it == all.end()) return nullptr;
  const auto at = (it - all.begin()) + step;
  if (at < 0 || at >= static_cast<long>(all.size())) return nullptr;
  return all[static_cast<size_t>(at)]->GetCurrentCamHolder();
}

}  // namespace Vantorel
