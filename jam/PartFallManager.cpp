/*
 * Turns a count of removed screws into motion: until the last one, ScrewRemoved starts floatUp,
 * which moves the kinematic part by script; at the last one the body is handed to physics.
 */
#include "jam/PartFallManager.h"

#include "jam/ScrewForJam.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

void PartFallManager::registerOps(plat::OpTable<PartFallManager>& t) {
  t.add("ScrewRemoved", &PartFallManager::ScrewRemoved);
}

void PartFallManager::start() {
  rb = getComponent<plat::Rigidbody>();
  startPosition = transform().position();
  screwsTotal = static_cast<int>(getComponentsInChildren<ScrewForJam>().size());
  if (rb) rb->setIsKinematic(true);
  else plat::Log::error("PartFallManager '", name(), "': no Rigidbody on the part");
}

void PartFallManager::ScrewRemoved() {
  ++screwsRemoved;
  if (screwsRemoved >= screwsTotal) {
    if (rb) rb->setIsKinematic(false);
    return;
  }
  if (isFloating) return;
  // Set before the routine starts and cleared at its end, so a removal during a hop is counted but
  // starts no second hop.
  isFloating = true;
  startRoutine(floatUp());
}

plat::Routine PartFallManager::floatUp() {
  // Starts from the current position, not startPosition, so successive hops add up.
  const plat::Vec3 from = transform().position();
  const float x = plat::Random::range(-0.2f, 0.2f);
  const float y = plat::Random::range(0.2f, 0.4f);
  const float z = plat::Random::range(-0.2f, 0.2f);
  const plat::Vec3 to = from + plat::Vec3(x, y, z);
  float elapsed = 0;
  while (elapsed < kFloatSeconds) {
    transform().setPosition(plat::Vec3::lerp(from, to, elapsed / kFloatSeconds));
    elapsed += plat::Time::deltaTime();
    co_await plat::nextFrame();
  }
  // The loop stops short of the target: frames of 0.125 s write 0, 0.42 and 0.83 of the way, and
  // this line completes it.
  transform().setPosition(to);
  isFloating = false;
}
