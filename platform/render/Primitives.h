#pragma once
// Primitives: bare primitive objects (cube, sphere ...) with a MeshFilter of the
// shared unit mesh and a MeshRenderer with the default material. No collider is
// added here (rendering does not know physics); callers that want one add it,
// or use createPrimitiveWithCollider from the input area.
#include <string>

#include "platform/render/Mesh.h"

namespace plat {

class GameObject;
class Transform;

class Primitives {
 public:
  /// A new object in the current runtime; the name defaults to the shape's ("Cube" ...).
  static GameObject* create(PrimitiveType t, const std::string& name = "", Transform* parent = nullptr);
};

}  // namespace plat
