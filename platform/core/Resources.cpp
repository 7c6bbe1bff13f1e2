/*
 * Passes template lookups, copies and destroy requests to the current runtime, keeping no state of
 * its own. Copies take a live object or a template root from load alike, because both are plain
 * GameObject references.
 */
#include "platform/core/Resources.h"

#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"

namespace plat {

GameObject* Resources::load(const std::string& name) { return Runtime::current().templates().get(name); }
GameObject* Resources::instantiate(const GameObject& src, Transform* parent, bool worldStays) {
  return Runtime::current().instantiate(src, parent, worldStays);
}
GameObject* Resources::instantiate(const GameObject& src, const Vec3& pos, const Quat& rot, Transform* parent) {
  return Runtime::current().instantiate(src, pos, rot, parent);
}
void Resources::destroy(Object* o, float delay) { Runtime::current().destroy(o, delay); }

}  // namespace plat
