#pragma once
// Event<> / Event<T>: persistent bindings (a target handle plus the name of an
// operation, made by content) and runtime listeners (added by code). Copying
// an event keeps its bindings (remapped with the copied subtree) and drops
// its listeners. A binding may name its operation by member pointer
// (addBinding(target, &Class::Op)): the compiler checks the target's class
// has it and the registered name is stored. Events holding bindings are
// listed, so a check can walk every binding alive (EventBindings::forEachLive).
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/OpArg.h"
#include "platform/core/TypeInfo.h"

namespace plat {

/// One content-made binding: call `op` on `target`, with a fixed argument or the event's own.
struct EventBinding {
  Ref<Object> target;
  std::string op;
  OpArg arg;             ///< fixed argument (used unless passEventArg)
  bool passEventArg = false;
};

/// The persistent bindings of one event; listed process-wide while it holds any.
class EventBindings {
 public:
  EventBindings() = default;
  EventBindings(const EventBindings& o);             ///< copies the bindings (and is listed when it has any)
  EventBindings& operator=(const EventBindings& o);
  ~EventBindings();
  size_t bindingCount() const { return bindings_.size(); }
  const std::vector<EventBinding>& bindings() const { return bindings_; }
  /// Calls f with every binding of every live event, in no particular order (main thread).
  static void forEachLive(const std::function<void(const EventBinding&)>& f);

 protected:
  void add(EventBinding b);
  std::vector<EventBinding> bindings_;

 private:
  void list();
  void unlist();
  bool listed_ = false;
};

namespace detail {
template <class T>
OpArg toOpArg(const T& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) return OpArg(v);
  else if constexpr (std::is_integral_v<D>) return OpArg(static_cast<int>(v));
  else if constexpr (std::is_floating_point_v<D>) return OpArg(static_cast<float>(v));
  else if constexpr (std::is_convertible_v<D, std::string>) return OpArg(std::string(v));
  else if constexpr (std::is_base_of_v<RefBase, D>) return OpArg(Ref<Object>(v.object()));
  else if constexpr (std::is_same_v<D, Color> || std::is_same_v<D, Vec3>) return OpArg(v);
  else return OpArg();
}
}  // namespace detail

template <class... Args>
class Event : public EventBindings {
  static_assert(sizeof...(Args) <= 1, "events carry no or one argument");

 public:
  using Listener = std::function<void(Args...)>;
  Event() = default;
  Event(const Event& o) : EventBindings(o) {}
  Event& operator=(const Event& o) {
    EventBindings::operator=(o);
    listeners_.clear();
    return *this;
  }

  /// Content binding with a fixed argument (or none).
  void addBinding(Ref<Object> target, std::string op, OpArg arg = {}) {
    add({std::move(target), std::move(op), std::move(arg), false});
  }
  /// Content binding that receives the event's argument.
  void addDynamicBinding(Ref<Object> target, std::string op) { add({std::move(target), std::move(op), {}, true}); }
  /// Content binding to a member operation of the target's class (refused with a log when not registered).
  template <class T, class C, class... P>
    requires std::is_base_of_v<C, T>
  void addBinding(T* target, void (C::*op)(P...), OpArg arg = {}) {
    if (std::string name = opName(op); !name.empty()) addBinding(Ref<Object>(target), std::move(name), std::move(arg));
  }
  /// Content binding to a member operation taking the event's argument.
  template <class T, class C, class P>
    requires std::is_base_of_v<C, T>
  void addDynamicBinding(T* target, void (C::*op)(P)) {
    if (std::string name = opName(op); !name.empty()) addDynamicBinding(Ref<Object>(target), std::move(name));
  }
  int addListener(Listener l) {              ///< runtime listener; returns its id
    listeners_.push_back({nextId_, std::move(l)});
    return nextId_++;
  }
  void removeListener(int id) {              ///< removes one runtime listener
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) { listeners_.erase(it); return; }
  }
  void removeAllListeners() { listeners_.clear(); }   ///< runtime listeners only
  size_t listenerCount() const { return listeners_.size(); }

  /// Calls the bindings in order (destroyed targets are skipped), then the listeners.
  void invoke(Args... a) {
    std::vector<EventBinding> bs = bindings_;
    for (auto& b : bs) {
      Object* t = b.target.object();
      if (!t) continue;
      if constexpr (sizeof...(Args) == 1) {
        callOp(*t, b.op, b.passEventArg ? detail::toOpArg(a...) : b.arg);
      } else {
        callOp(*t, b.op, b.arg);
      }
    }
    auto ls = listeners_;
    for (auto& [id, l] : ls) {
      try {
        l(a...);
      } catch (const std::exception& e) {
        reportListenerError(e.what());
      } catch (...) {
        reportListenerError("unknown error");
      }
    }
  }

 private:
  static void reportListenerError(const char* what);
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

void reportEventListenerError(const char* what);
template <class... Args>
void Event<Args...>::reportListenerError(const char* what) { reportEventListenerError(what); }

}  // namespace plat
