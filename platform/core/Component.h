#pragma once
// Component: a piece of behaviour or data carried by a game object, with every
// lifecycle callback the runtime delivers. Classes declare themselves with
// PLAT_COMPONENT(Class, Base) so they can be copied, typed and called by name.
// Lifecycle callbacks must be public overrides so the runtime can see which
// ones a class has (it only schedules those).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class GameObject;
class Transform;
class Collider;
class Collision;
class Runtime;

/// Why a trigger pair ended: the other collider moved out of the volume (Left), or one side
/// left the physics world because its collider was disabled or its object deactivated or
/// destroyed (Removed).
enum class TriggerExitReason { Left, Removed };

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);  ///< copies configuration, not identity or attachment
  ~Component() override = default;

  /// Components of one size come from one pool, so a pass over those made together reads memory in order.
  static void* operator new(size_t bytes) { return BlockPool::allocateSized(bytes); }
  static void operator delete(void* p, size_t bytes) { BlockPool::releaseSized(p, bytes); }

  static TypeInfo& staticType();
  const TypeInfo& type() const override { return staticType(); }
  static uint32_t cbFlags_() { return 0; }
  static void registerOps(OpTable<Component>&) {}
  virtual std::unique_ptr<Component> cloneComponent() const = 0;  ///< copy with current field values

  GameObject& gameObject() const { return *go_; }    ///< owning object
  Transform& transform() const;                      ///< owning object's transform
  const std::string& name() const override;          ///< owning object's name
  const std::string& tag() const;                    ///< owning object's tag
  bool compareTag(const std::string& t) const;       ///< tag equality
  bool pendingDestroy() const { return pendingDestroy_; }  ///< destroy requested, not yet done
  virtual bool isEnabled() const { return true; }    ///< behaviours can be switched off

  template <class T> T* getComponent() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

  // Lifecycle, in the order a frame delivers them (see Runtime::step).
  virtual void awake() {}            ///< once, when the object is first active in the hierarchy
  virtual void onEnable() {}         ///< each time it becomes active and enabled
  virtual void start() {}            ///< once, before the first per-frame call
  virtual void fixedUpdate() {}      ///< every fixed step
  virtual void update() {}           ///< every frame
  virtual void lateUpdate() {}       ///< every frame after animation
  virtual void onDisable() {}        ///< each time it stops being active and enabled
  virtual void onDestroy() {}        ///< once, when destroyed (only if it was awoken)
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationFocus(bool) {}
  virtual void onApplicationQuit() {}
  virtual void onValidate() {}       ///< edit-time value change hook
  // Pointer callbacks on colliders (delivered by the input module).
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  virtual void onPointerTap() {}     ///< released over the collider it was pressed on
  virtual void onPointerDrag() {}
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  // Contacts (delivered by the physics module).
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  /// Trigger exit with its reason; by default it calls onTriggerExit(other).
  virtual void onTriggerExit(Collider& other, TriggerExitReason) { onTriggerExit(other); }

 private:
  friend class Runtime;
  friend class GameObject;
  friend class RoutineScheduler;
  GameObject* go_ = nullptr;
  int slots_[3] = {-1, -1, -1};  // positions in the runtime's update / late / fixed lists
  int startSlot_ = -1;           // position in the runtime's first-frame queue
  bool awoken_ = false;
  bool started_ = false;
  bool delivered_ = false;  // onEnable delivered and not yet onDisable
  bool pendingDestroy_ = false;
  bool scheduled_ = false;  // has had a routine or delayed call (teardown skips the scheduler otherwise)
};

namespace detail {
template <class C, class B>
TypeInfo& makeType(const char* name, uint32_t flags) {
  static TypeInfo t(name, &B::staticType(), flags);
  if constexpr (!std::is_same_v<decltype(&C::registerOps), decltype(&B::registerOps)>) {
    OpTable<C> table(t);
    C::registerOps(table);
  }
  return t;
}
}  // namespace detail

#define PLAT_COMPONENT_COMMON_(Cls, Base)                                                              \
 public:                                                                                               \
  using Super = Base;                                                                                  \
  static ::plat::TypeInfo& staticType() {                                                              \
    static ::plat::TypeInfo& t = ::plat::detail::makeType<Cls, Base>(#Cls, Cls::cbFlags_());           \
    return t;                                                                                          \
  }                                                                                                    \
  const ::plat::TypeInfo& type() const override { return staticType(); }                               \
  static uint32_t cbFlags_() {                                                                         \
    uint32_t f = Base::cbFlags_();                                                                     \
    if constexpr (!std::is_same_v<decltype(&Cls::update), decltype(&Base::update)>) f |= ::plat::kCbUpdate; \
    if constexpr (!std::is_same_v<decltype(&Cls::lateUpdate), decltype(&Base::lateUpdate)>)           \
      f |= ::plat::kCbLateUpdate;                                                                      \
    if constexpr (!std::is_same_v<decltype(&Cls::fixedUpdate), decltype(&Base::fixedUpdate)>)         \
      f |= ::plat::kCbFixedUpdate;                                                                     \
    if constexpr (!std::is_same_v<decltype(&Cls::start), decltype(&Base::start)>) f |= ::plat::kCbStart; \
    if constexpr (!std::is_same_v<decltype(&Cls::onDisable), decltype(&Base::onDisable)>)             \
      f |= ::plat::kCbDisable;                                                                         \
    if constexpr (!std::is_same_v<decltype(&Cls::onDestroy), decltype(&Base::onDestroy)>)             \
      f |= ::plat::kCbDestroy;                                                                         \
    return f;                                                                                          \
  }

/// Declares a concrete component class: PLAT_COMPONENT(MyClass, plat::Behaviour)
#define PLAT_COMPONENT(Cls, Base)                                                                      \
  PLAT_COMPONENT_COMMON_(Cls, Base)                                                                    \
  std::unique_ptr<::plat::Component> cloneComponent() const override { return std::make_unique<Cls>(*this); } \
                                                                                                       \
 private:

/// Declares an abstract component class that others derive from.
#define PLAT_ABSTRACT_COMPONENT(Cls, Base) \
  PLAT_COMPONENT_COMMON_(Cls, Base)        \
                                           \
 private:

}  // namespace plat
