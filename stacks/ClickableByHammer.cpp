/*
 * Makes a piece tappable for the hammer: awake adds a box collider where no collider exists, a tap
 * passes the piece's transform to the skill button in use, and onDestroy takes back just the box
 * that awake added.
 */
#include "stacks/ClickableByHammer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "stacks/SkillButton.h"

namespace Vantorel {

void ClickableByHammer::awake() {
  if (getComponent<plat::Collider>()) return;
  auto* filter = getComponent<plat::MeshFilter>();
  // Without a mesh there are no bounds to size a box from, so the piece gets none.
  if (!filter || !filter->sharedMesh()) return;
  const plat::Bounds& b = filter->sharedMesh()->bounds();
  auto* box = gameObject().addComponent<plat::BoxCollider>();
  box->setSize(b.size());
  box->setCenter(b.center);
  addedCollider_ = box;
}

void ClickableByHammer::onDestroy() {
  // A piece going away takes its collider along; only a target taken off a piece removes it.
  if (addedCollider_ && !gameObject().pendingDestroy()) gameObject().runtime().destroyImmediate(addedCollider_.get());
}

void ClickableByHammer::onPointerTap() {
  if (SkillButton* armed = SkillButton::currentlyUsingSkill.get()) armed->SpawnHammer(&transform());
}

}  // namespace Vantorel
