/*
 * Answers two questions about a screw head from the same pair of spheres: whether something covers
 * it, and whether a tap landed on it. CheckRayCast queries physics around probeCenter and passes
 * the result to the ScrewForJam on the same object; IsHitOnHead is pure geometry and changes
 * nothing. Both use screwHeadRadius, which start sets from the theme.
 */
#include "jam/RayCastDetection.h"

#include "framework/GameData.h"
#include "jam/ScrewForJam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void RayCastDetection::registerOps(plat::OpTable<RayCastDetection>& t) {
  t.add("CheckRayCast", &RayCastDetection::CheckRayCast);
}

void RayCastDetection::awake() { sam = getComponent<ScrewForJam>(); }

void RayCastDetection::start() {
  if (!sam) sam = getComponent<ScrewForJam>();
  screwHeadRadius = headRadiusForMode(Vantorel::GameData::Theme());
}

float RayCastDetection::headRadiusForMode(int mode) {
  if (mode == 0) return 0.15f;
  if (mode == 1) return 0.1f;
  return 0.085f;
}

plat::Vec3 RayCastDetection::headCenter() const {
  const plat::Transform& t = transform();
  // An upright, unscaled screw with the default offset has its head centre 0.5 above its position,
  // and its probe centre at 0.57.
  return t.position() + t.transformVector(rayOffset);
}

plat::Vec3 RayCastDetection::probeCenter() const { return headCenter() + transform().up() * rayDistance; }

bool RayCastDetection::IsPartOfThisHierarchy(const plat::Transform* other) const {
  if (!other) return false;
  const plat::Transform* self = &transform();
  const plat::Transform* parent = self->parent();
  const plat::Transform* grand = parent ? parent->parent() : nullptr;
  return other == self || (parent && other == parent) || (grand && other == grand);
}

void RayCastDetection::CheckRayCast() {
  const auto hits = plat::Physics::overlapSphere(probeCenter(), screwHeadRadius, raycastLayerMask);
  hitBlockingObject = false;
  blockingObject.reset();
  for (plat::Collider* c : hits) {
    // The screw's own collider, its spot and its block can lie inside the probe sphere, so they
    // are skipped before the name test; otherwise a screw could be blocked by its own block.
    if (!c || IsPartOfThisHierarchy(&c->transform())) continue;
    if (c->gameObject().name().find("Big") == std::string::npos) continue;
    hitBlockingObject = true;
    blockingObject = &c->gameObject();
    break;
  }
  if (sam) sam->canUnscrewByClick = !hitBlockingObject;
}

// Also refreshes canUnscrewByClick through CheckRayCast, so it is more than a query.
bool RayCastDetection::IsBlock() {
  CheckRayCast();
  return hitBlockingObject;
}

bool RayCastDetection::IsHitOnHead(const plat::Vec3& worldTapPos) const {
  if ((worldTapPos - headCenter()).magnitude() <= screwHeadRadius) return true;
  const plat::Vec3 p = probeCenter();
  if ((worldTapPos - p).magnitude() > screwHeadRadius) return false;
  // A point on the top of the probe sphere lies above the head; its sides and underside do not.
  const plat::Vec3 d = (worldTapPos - p).normalized();
  // With radius 0.15, a point 0.15 straight above the probe centre gives 1 and is refused; one
  // 0.15 to the side gives 0 and is accepted.
  return plat::Vec3::dot(d, transform().up()) <= 0.2f;
}
