/*
 * Keeps the list of bolts that hold a box and ends the box when too few remain. start() hides the
 * mesh and schedules StopAddingHoldingBolts(); until that runs, trigger callbacks fill the list.
 * RemoveHoldingBolt() later shrinks the same list, and both paths compare its size with two.
 */
#include "mechanics/ScrewBox.h"

#include <algorithm>

#include "mechanics/BoltMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace Vantorel {

void ScrewBox::registerOps(plat::OpTable<ScrewBox>& t) {
  t.add("StopAddingHoldingBolts", &ScrewBox::StopAddingHoldingBolts);
}

void ScrewBox::showMesh(bool on) {
  if (auto* mesh = getComponent<plat::MeshRenderer>()) mesh->setEnabled(on);
}

void ScrewBox::start() {
  showMesh(false);
  invoke("StopAddingHoldingBolts", kCollectSeconds);
}

void ScrewBox::onTriggerEnter(plat::Collider& other) {
  if (!canAddHoldingBolts) return;
  auto* bolt = other.gameObject().getComponent<BoltMover>();
  if (!bolt) return;
  // One bolt can enter more than once; listed twice, it would pass the two-bolt test alone.
  if (std::none_of(holdingBolts.begin(), holdingBolts.end(), [&](const auto& r) { return r.get() == bolt; }))
    holdingBolts.emplace_back(bolt);
}

void ScrewBox::StopAddingHoldingBolts() {
  canAddHoldingBolts = false;
  if (holdingBolts.size() < 2) gameObject().runtime().destroy(&gameObject());
  else showMesh(true);
}

void ScrewBox::RemoveHoldingBolt(BoltMover* boltToRemove) {
  std::erase_if(holdingBolts, [&](const auto& r) { return r.get() == boltToRemove; });
  if (holdingBolts.size() >= 2) return;
  plat::Runtime& rt = gameObject().runtime();
  if (transform().childCount() > 0) {
    plat::Transform* debris = transform().child(0);
    // Detached first, so that it does not go with the box destroyed at the end.
    debris->setParent(nullptr, true);
    debris->gameObject().setActive(true);
    rt.destroy(&debris->gameObject(), kDebrisLifetime);
  }
  rt.destroy(&gameObject());
}

}  // namespace Vantorel
