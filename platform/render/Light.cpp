/*
 * Keeps the runtime's registry of enabled lights in step, tolerating a registry that is not found
 * on disable.
 */
#include "platform/render/Light.h"

#include "platform/core/EnabledRegistry.h"
#include "platform/core/Runtime.h"

namespace plat {

void Light::onEnable() { gameObject().runtime().module<EnabledRegistry<Light>>().add(*this); }

void Light::onDisable() {
  if (auto* r = gameObject().runtime().findModule<EnabledRegistry<Light>>()) r->remove(*this);
}

}  // namespace plat
