#pragma once
// One point of a contact between two colliders, seen from one of them.
#include "platform/math/Vec3.h"

namespace plat {

struct ContactPoint {
  Vec3 point;            ///< world position of the contact
  Vec3 normal;           ///< world normal pointing from the other collider toward this one
  float separation = 0;  ///< distance between the surfaces (negative when penetrating)
};

}  // namespace plat
