#pragma once
// Ref<T>: a handle to an engine object that reads null once the object is
// destroyed. Copying a handle while a live copy of a subtree is being made
// records it so the copier can point it into the copy (see RefRemap).
// In builds without NDEBUG (tests, debug), -> and * on an empty handle or a
// destroyed target stop the program with a message naming the handle's type.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace plat {

class RefBase;
class RefRemap;

/// Reports -> or * through a handle without a target (destroyed or never set) and aborts.
[[noreturn]] void refAccessFailed(const std::type_info& type, bool destroyed);
inline RefRemap* g_activeRefRemap = nullptr;  // the copy in progress (single-threaded object model)

/// Collects handles copied while a subtree is copied, then retargets them.
class RefRemap {
 public:
  static RefRemap* active() { return g_activeRefRemap; }        ///< the copy in progress, or null
  static void setActive(RefRemap* r) { g_activeRefRemap = r; }  ///< set by the copier around a copy
  virtual ~RefRemap() = default;
  virtual void track(RefBase* r) = 0;        ///< a handle was copied during the copy
  virtual void untrack(RefBase* r) = 0;      ///< a tracked handle is going away
};

/// Untyped part of a handle: the liveness cell it holds.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* o) { attach(o ? o->control() : nullptr); }
  RefBase(const RefBase& o) { attach(o.ctl_); if (ctl_ && RefRemap::active()) RefRemap::active()->track(this); }
  RefBase(RefBase&& o) noexcept { attach(o.ctl_); if (ctl_ && RefRemap::active()) RefRemap::active()->track(this); }
  RefBase& operator=(const RefBase& o) { if (this != &o) { RefControl* c = o.ctl_; attach(c); } return *this; }
  ~RefBase() { if (RefRemap::active()) RefRemap::active()->untrack(this); detach(); }

  Object* object() const { return ctl_ ? ctl_->target : nullptr; }  ///< the target, null once destroyed
  /// The target exists and no destruction of it was requested before this handle's cell was marked (one load).
  bool stays() const { return ctl_ && ctl_->target && !ctl_->dying; }
  void retarget(Object* o) { attach(o ? o->control() : nullptr); }   ///< used by the copier

 protected:
  void attach(RefControl* c) {
    if (c) ++c->refs;
    detach();
    ctl_ = c;
  }
  void detach() {
    if (ctl_ && --ctl_->refs == 0) delete ctl_;
    ctl_ = nullptr;
  }
  RefControl* ctl_ = nullptr;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(static_cast<Object*>(p)) {}
  Ref(T& p) : RefBase(static_cast<Object*>(&p)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& o) : RefBase(static_cast<const RefBase&>(o)) {}

  T* get() const { return static_cast<T*>(object()); }  ///< the target or null
  T* operator->() const { return checked(); }  ///< the target; checked in builds without NDEBUG
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return object() != nullptr; }
  void reset() { attach(nullptr); }

  template <class U>
  bool operator==(const Ref<U>& o) const { return object() == o.object(); }
  bool operator==(std::nullptr_t) const { return object() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* checked() const {
#ifndef NDEBUG
    if (!object()) refAccessFailed(typeid(T), ctl_ != nullptr);
#endif
    return get();
  }
};

/// A typed handle made from an untyped one when the caller knows the type (checked with dynamic_cast).
template <class T>
Ref<T> refCast(const RefBase& r) {
  return Ref<T>(dynamic_cast<T*>(r.object()));
}

}  // namespace plat

template <class T>
struct std::hash<plat::Ref<T>> {
  size_t operator()(const plat::Ref<T>& r) const { return std::hash<const void*>()(r.object()); }
};
