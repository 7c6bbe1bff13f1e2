/*
 * Creates the visible primitive first and then adds a collider with fixed dimensions, or one built
 * from the shape's mesh.
 */
#include "platform/input/ColliderPrimitives.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"

namespace plat {

GameObject* ColliderPrimitives::create(PrimitiveType t, const std::string& name, Transform* parent) {
  GameObject* go = Primitives::create(t, name, parent);
  // There is no default case, so a new primitive type would come back without a collider until it
  // is added here.
  switch (t) {
    case PrimitiveType::Cube:
      go->addComponent<BoxCollider>()->setSize({1, 1, 1});
      break;
    case PrimitiveType::Sphere:
      go->addComponent<SphereCollider>()->setRadius(0.5f);
      break;
    case PrimitiveType::Capsule:
    // The cylinder shares the capsule's collider, so its flat ends are only approximated by round
    // ones.
    case PrimitiveType::Cylinder: {
      auto* c = go->addComponent<CapsuleCollider>();
      c->setRadius(0.5f);
      c->setHeight(2);
      c->setDirection(1);
      break;
    }
    case PrimitiveType::Plane:
    case PrimitiveType::Quad:
      // The collider takes the mesh of the same primitive type.
      go->addComponent<MeshCollider>()->setSharedMesh(Mesh::primitive(t));
      break;
  }
  return go;
}

GameObject* createPrimitiveWithCollider(PrimitiveType t, const std::string& name, Transform* parent) {
  return ColliderPrimitives::create(t, name, parent);
}

}  // namespace plat
