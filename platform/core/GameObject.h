#pragma once
// GameObject: a named node of the scene graph carrying components; its
// transform places it in the hierarchy.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class Transform;
class Runtime;
struct SceneData;

class GameObject final : public Object {
 public:
  static TypeInfo& staticType();
  const TypeInfo& type() const override { return staticType(); }

  /// Creates an object in the active scene (or in template storage while a template is built).
  static GameObject* create(const std::string& name = "GameObject");

  const std::string& name() const override { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }            ///< "Untagged" by default
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }                       ///< 0..31
  void setLayer(int l);                                      ///< out-of-range layers are refused with a log
  bool activeSelf() const { return activeSelf_; }            ///< own switch
  bool activeInHierarchy() const { return activeInHierarchy_; }  ///< own switch and every parent's
  void setActive(bool on);                                   ///< runs awake / enable / disable as needed
  bool isTemplate() const;                                   ///< lives in template storage (never updated)
  bool pendingDestroy() const { return pendingDestroy_; }    ///< destroy requested, not yet done
  Transform& transform() const { return *transform_; }
  Runtime& runtime() const { return *rt_; }
  SceneData* scene() const { return scene_; }                ///< the scene holding this object

  /// Adds a component; it is awoken at once when the object is active (deferred while a scene is built).
  template <class T, class... A>
  T* addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* addComponentCopy(const Component& src);          ///< adds a copy of another component

  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInParent(bool includeInactive = false) const;
  std::vector<Component*> components() const;                 ///< live components in order, transform first

  /// Calls a named operation on every component that has it; logs when none has it.
  bool sendMessage(const std::string& op, const OpArg& arg = {}, bool requireReceiver = true);
  static GameObject* find(const std::string& name);           ///< active object by name or "a/b" path

  explicit GameObject(Runtime& rt, std::string name);         ///< use create() or Runtime::createObject
  ~GameObject() override;

  /// Objects come from a block pool, so those made one after another lie side by side.
  static void* operator new(size_t bytes) { return BlockPool::allocateSized(bytes); }
  static void operator delete(void* p, size_t bytes) { BlockPool::releaseSized(p, bytes); }

 private:
  friend class Runtime;
  friend class Transform;
  void attach(std::unique_ptr<Component> c);
  static void registerOps(OpTable<GameObject>&);

  Runtime* rt_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  Transform* transform_ = nullptr;
  SceneData* scene_ = nullptr;
  size_t index_ = 0;  // position in the runtime's object list
  std::vector<std::unique_ptr<Component>> components_;
};

/// Sets the handle's object active or inactive; an empty or destroyed handle is left alone.
inline void setActive(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace plat

#include "platform/core/GameObject.inl"
