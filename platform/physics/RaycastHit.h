#pragma once
// One hit of a ray or sphere cast.
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point;                ///< world contact point (the cast origin for shapes overlapped at the start)
  Vec3 normal;               ///< world surface normal facing the cast
  float distance = 0;        ///< travel along the cast direction (0 for start overlaps)
  Ref<Collider> collider;    ///< the collider hit
  Ref<Rigidbody> rigidbody;  ///< its rigid body, or null
  Ref<Transform> transform;  ///< the rigid body's transform, else the collider's
};

}  // namespace plat
