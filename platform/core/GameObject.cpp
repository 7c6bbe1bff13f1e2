/*
 * Holds an object's own flags, layer and component list, and passes whatever affects the
 * lifecycle, such as activation and attaching, to its runtime. Messages reach components by
 * operation name through their type's table.
 */
#include "platform/core/GameObject.h"

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"

namespace plat {

TypeInfo& GameObject::staticType() {
  // Operations are registered inside the initializer, so no caller sees the type without them.
  static TypeInfo t = [] {
    TypeInfo ti("GameObject", nullptr, 0);
    OpTable<GameObject> table(ti);
    registerOps(table);
    return ti;
  }();
  return t;
}

void GameObject::registerOps(OpTable<GameObject>& t) {
  t.add("SetActive", &GameObject::setActive);
}

GameObject::GameObject(Runtime& rt, std::string name) : rt_(&rt), name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::create(const std::string& name) { return Runtime::current().createObject(name); }

void GameObject::setLayer(int l) {
  // An invalid layer leaves the old one in place: setLayer(32) on layer 5 logs and stays at 5.
  if (l < 0 || l > 31) {
    Log::error("layer ", l, " out of range 0..31 on '", name_, "'");
    return;
  }
  layer_ = l;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  rt_->activationChanged(*this);
}

bool GameObject::isTemplate() const { return scene_ && scene_->kind == SceneData::Templates; }

void GameObject::attach(std::unique_ptr<Component> c) { rt_->attachComponent(*this, std::move(c)); }

Component* GameObject::addComponentCopy(const Component& src) {
  std::unique_ptr<Component> c = src.cloneComponent();
  // Taken before the move, which leaves c empty; the object owns the copy afterwards.
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (auto& c : components_)
    if (!c->pendingDestroy_) out.push_back(c.get());
  return out;
}

bool GameObject::sendMessage(const std::string& op, const OpArg& arg, bool requireReceiver) {
  bool any = false;
  // Receivers are gathered before any call, because an operation may add or remove components and
  // so invalidate a loop over components_. Each is held as a Ref, and one that no longer resolves
  // at its turn is skipped.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_)
    if (!c->pendingDestroy_ && c->type().findOp(op)) targets.emplace_back(c.get());
  for (auto& r : targets)
    if (Component* c = r.get()) {
      // Counts as received before the operation runs, whatever its outcome.
      any = true;
      rt_->safeCall(*c, op.c_str(), [&] { callOp(*c, op, arg); });
    }
  if (!any && requireReceiver) Log::error("message '", op, "' has no receiver on '", name_, "'");
  return any;
}

GameObject* GameObject::find(const std::string& name) { return Runtime::current().find(name); }

}  // namespace plat
