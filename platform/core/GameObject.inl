#pragma once
// Component searches. Components whose destroy is pending are skipped, so a
// removal takes effect at once for later searches.
#include "platform/core/Transform.h"

namespace plat {

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (!c->pendingDestroy_)
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->pendingDestroy_)
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (size_t i = 0; i < transform_->childCount(); ++i)
    if (T* t = transform_->child(i)->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (size_t i = 0; i < transform_->childCount(); ++i)
    for (T* t : transform_->child(i)->gameObject().template getComponentsInChildren<T>(includeInactive))
      out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (Transform* p = transform_; p; p = p->parent())
    if (includeInactive || p->gameObject().activeInHierarchy())
      if (T* t = p->gameObject().template getComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (Transform* p = transform_; p; p = p->parent())
    if (includeInactive || p->gameObject().activeInHierarchy())
      for (T* t : p->gameObject().template getComponents<T>()) out.push_back(t);
  return out;
}

template <class T> T* Component::getComponent() const { return go_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool i) const { return go_->getComponentInChildren<T>(i); }
template <class T> T* Component::getComponentInParent(bool i) const { return go_->getComponentInParent<T>(i); }
template <class T> std::vector<T*> Component::getComponents() const { return go_->getComponents<T>(); }
template <class T> std::vector<T*> Component::getComponentsInChildren(bool i) const {
  return go_->getComponentsInChildren<T>(i);
}

}  // namespace plat
