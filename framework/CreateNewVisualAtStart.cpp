/*
 * Polls a one-shot flag every frame and, when it is set, instantiates a template below the
 * transform that ShowcaseParent::Find yields.
 */
#include "framework/CreateNewVisualAtStart.h"

#include "framework/FollowObject.h"
#include "framework/ShowcaseParent.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void CreateNewVisualAtStart::update() {
  if (!spawn) return;
  // Cleared before the checks below, so a request that cannot be met logs one warning instead of
  // one per frame.
  spawn = false;
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  if (!root || !newVisualPrefab) {
    plat::Log::warning("CreateNewVisualAtStart '", name(), "': no template root or visual template");
    return;
  }
  plat::Transform& rt = root->transform();
  plat::GameObject* visual =
      gameObject().runtime().instantiate(*newVisualPrefab, rt.position(), plat::Quat::identity(), &rt);
  if (auto* follow = visual->getComponent<FollowObject>()) follow->objectToFollow = &transform();
  visual->transform().setLocalScale(localScaleOfObject);
}

}  // namespace Vantorel
