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
  std::erase_if(colliderNuts, [](const plat::Ref<plat::GameObject>& r) { return !r; });
  if (std::any_of(colliderNuts.begin(), colliderNuts.end(), [&](const auto& r) { return r.get() == &bolt; })) return;
  if (!ShowcaseParent::InGameMode(*this)) return;
  if (bolt.getComponentInChildren<NutMoveOnBolt>(true) || !bolt.getComponent<BoltMover>()) return;
  plat::Log::info("WIN_");
  colliderNuts.emplace_back(&bolt);
  plat::Ref<plat::GameObject> ref(&bolt);
  onTriggerExitEvent.invoke();
  if (ref) ref->runtime().destroy(ref.get(), kDestroyDelay);
}

}  // namespace Vantorel
