/*
 * Ends the component type chain with a base-less type and forwards name, tag and transform to go_,
 * so those need an attached component.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace plat {

TypeInfo& Component::staticType() {
  static TypeInfo t("Component", nullptr, 0);
  return t;
}

// go_, slots and lifecycle flags keep their defaults, so a copy starts unattached.
Component::Component(const Component& o) : Object(o) {}

Transform& Component::transform() const { return go_->transform(); }
const std::string& Component::name() const { return go_->name(); }
const std::string& Component::tag() const { return go_->tag(); }
bool Component::compareTag(const std::string& t) const { return go_->tag() == t; }

}  // namespace plat
