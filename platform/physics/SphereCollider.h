#pragma once
// SphereCollider: a sphere around the collider centre; the largest world
// scale axis scales its radius.
#include "platform/physics/Collider.h"

namespace plat {

class SphereCollider : public Collider {
  PLAT_COMPONENT(SphereCollider, Collider)

 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider& o) = default;

  float radius() const { return radius_; }  ///< radius in the object's local space
  void setRadius(float r);                  ///< resizes the sphere (negative uses the magnitude)
  float worldRadius() const;                ///< radius after the world scale (last sync)

  btConvexShape* createShape(const Vec3& worldScale) override;
  bool intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                    Vec3& normal) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace plat
