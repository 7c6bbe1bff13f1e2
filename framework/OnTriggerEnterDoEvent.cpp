/*
 * Narrows trigger exits down to real departures of matching objects and reports each bolt once,
 * using a static list shared by the sensors. A direct call to ReportLeftBolt skips the reason and
 * name tests but keeps the others.
 */
#include "framework/OnTriggerEnterDoEvent.h"

#include <algorithm>

#include "framework/ShowcaseParent.h"
#include "framework/TextCase.h"
#include "mechanics/BoltMover.h"
#include "mechanics/NutMoveOnBolt.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace Vantorel {

void OnTriggerEnterDoEvent::onTriggerExit(plat::Collider& other, plat::TriggerExitReason why) {
  if (why != plat::TriggerExitReason::Left) return;
  plat::GameObject& bolt = other.gameObject();
  if (!TextCase::containsIgnoringCase(bolt.name(), colliderNameContains)) return;
  ReportLeftBolt(bolt);
}

bool OnTriggerEnterDoEvent::ReportLeftBolt(plat::GameObject& bolt) {
  // Dropping dead entries first keeps the shared list from growing with destroyed bolts.
  std::erase_if(colliderNuts, [](const plat::Ref<plat::GameObject>& r) { return !r; });
  if (std::any_of(colliderNuts.begin(), colliderNuts.end(), [&](const auto& r) { return r.get() == &bolt; }))
    return false;
  if (!ShowcaseParent::InGameMode(*this)) return false;
  auto* mover = bolt.getComponent<BoltMover>();
  if (bolt.getComponentInChildren<NutMoveOnBolt>(true) || !mover) return false;
  plat::Log::info("WIN_");
  // Recorded before the event, so a listener that reports the same bolt again gets false.
  colliderNuts.emplace_back(&bolt);
  // Listeners may destroy the bolt or its mover, so both are tested again afterwards.
  plat::Ref<plat::GameObject> ref(&bolt);
  plat::Ref<BoltMover> moverRef(mover);
  onTriggerExitEvent.invoke();
  if (moverRef) moverRef->LeaveBoard();
  if (ref) ref->runtime().destroy(ref.get(), kDestroyDelay);
  return true;
}

}  // namespace Vantorel
