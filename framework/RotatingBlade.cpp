/*
 * Runs a cube's contact with the blade as one sequence: optional burst, optional count, lock
 * counters, then removal. The removal request comes last because the earlier steps still read the
 * cube's position, material and id. Once it is made, the pending-removal test at the top turns
 * away further contacts with the same cube.
 */
#include "framework/RotatingBlade.h"

#include "framework/CollectedStacksCounter.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/LockBlock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"

namespace Vantorel {

void RotatingBlade::registerOps(plat::OpTable<RotatingBlade>& t) {
  t.add("ReduceLockedBlockCounter", &RotatingBlade::ReduceLockedBlockCounter);
}

void RotatingBlade::onTriggerEnter(plat::Collider& other) {
  plat::GameObject& cube = other.gameObject();
  // A cube touching two blades at once is cut by the first only.
  if (cube.name().find("MovableCube") == std::string::npos || cube.pendingDestroy()) return;
  plat::Runtime& rt = gameObject().runtime();
  if (spawnParticleOnDestroy) {
    if (plat::GameObject* tpl = plat::Resources::load("MovableCubeDestroyParticle")) {
      plat::GameObject* burst = rt.instantiate(*tpl, cube.transform().position(), plat::Quat::identity());
      // The burst takes over the cube's shared material so that its particles match; when either
      // renderer is missing it keeps the template's own.
      auto* from = cube.getComponent<plat::MeshRenderer>();
      if (auto* to = burst->getComponentInChildren<plat::ParticleSystemRenderer>(true); to && from)
        to->setSharedMaterial(from->sharedMaterial());
      rt.destroy(burst, 2);
    }
  }
  // The counter is searched for from the blade upwards, not from the cube, and a blade that finds
  // none still cuts and still lowers the locks.
  if (increaseCollectedPiecesCounterOnDestroy)
    if (auto* counter = getComponentInParent<CollectedStacksCounter>(true))
      counter->IncreaseCollectedPieces(1, cube.instanceId());
  ReduceLockedBlockCounter();
  rt.destroy(&cube);
}

void RotatingBlade::ReduceLockedBlockCounter() {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  if (!root) return;
  // The true argument takes in locks on inactive objects too.
  for (LockBlock* lock : root->gameObject().getComponentsInChildren<LockBlock>(true)) lock->ReduceLockedCounter();
}

}  // namespace Vantorel
