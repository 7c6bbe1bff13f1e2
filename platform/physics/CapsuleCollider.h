#pragma once
// CapsuleCollider: a cylinder with hemispherical ends along one local axis
// (0 = X, 1 = Y, 2 = Z); height is the full length including the ends.
#include "platform/physics/Collider.h"

namespace plat {

class CapsuleCollider : public Collider {
  PLAT_COMPONENT(CapsuleCollider, Collider)

 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& o) = default;

  float radius() const { return radius_; }    ///< radius in the object's local space
  void setRadius(float r);                    ///< resizes the radius
  float height() const { return height_; }    ///< full length along the axis
  void setHeight(float h);                    ///< resizes the length
  int direction() const { return direction_; }  ///< axis: 0 X, 1 Y, 2 Z
  void setDirection(int axis);                ///< changes the axis (out of range logged)

  btConvexShape* createShape(const Vec3& worldScale) override;
  bool intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                    Vec3& normal) const override;

 private:
  void scaled(const Vec3& s, float& r, float& halfSegment) const;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace plat
