#pragma once
// ColliderPrimitives: primitive objects as the game expects them to come,
// with a matching collider: a box for the cube, a sphere for the sphere, a
// capsule for the capsule and the cylinder, a hull of the mesh for the plane
// and the quad. (Primitives::create in the rendering area makes them without
// one, since rendering does not know physics.)
#include <string>

#include "platform/render/Mesh.h"

namespace plat {

class GameObject;
class Transform;

class ColliderPrimitives {
 public:
  /// A new primitive object with mesh, default material and collider; the name defaults to the shape's.
  static GameObject* create(PrimitiveType t, const std::string& name = "", Transform* parent = nullptr);
};

/// Shorthand for ColliderPrimitives::create.
GameObject* createPrimitiveWithCollider(PrimitiveType t, const std::string& name = "", Transform* parent = nullptr);

}  // namespace plat
