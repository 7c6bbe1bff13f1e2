#pragma once
// BoxCollider: an oriented box of a given size around the collider centre.
#include "platform/physics/Collider.h"

namespace plat {

class BoxCollider : public Collider {
  PLAT_COMPONENT(BoxCollider, Collider)

 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& o) = default;

  Vec3 size() const { return size_; }   ///< edge lengths in the object's local space
  void setSize(const Vec3& s);          ///< resizes the box (negative edges use their magnitude)

  btConvexShape* createShape(const Vec3& worldScale) override;
  bool intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                    Vec3& normal) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace plat
