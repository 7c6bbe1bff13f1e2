/*
 * Assembles a drawable object in the runtime that is current at the call; Mesh::primitive()
 * supplies geometry that is shared, not copied, and the default material fills the renderer's
 * first slot.
 */
#include "platform/render/Primitives.h"

#include "platform/core/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace plat {

GameObject* Primitives::create(PrimitiveType t, const std::string& name, Transform* parent) {
  GameObject* go = Runtime::current().createObject(name.empty() ? Mesh::primitiveName(t) : name, parent);
  go->addComponent<MeshFilter>(Mesh::primitive(t));
  go->addComponent<MeshRenderer>()->setSharedMaterial(Material::defaultMaterial());
  return go;
}

}  // namespace plat
