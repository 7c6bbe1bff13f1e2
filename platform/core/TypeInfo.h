#pragma once
// Runtime type of an engine object class: its name, base, the lifecycle
// callbacks it overrides, and the operations it lets content call by name
// (delayed calls, animation events, messages, event bindings).
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/OpArg.h"

namespace plat {

/// Lifecycle callbacks a class overrides; the runtime only schedules (and, tearing down, only calls) those it has.
enum CallbackFlag : uint32_t {
  kCbUpdate = 1u << 0,
  kCbLateUpdate = 1u << 1,
  kCbFixedUpdate = 1u << 2,
  kCbStart = 1u << 3,
  kCbDisable = 1u << 4,
  kCbDestroy = 1u << 5,
};

class Object;

class TypeInfo {
 public:
  using Op = std::function<void(Object&, const OpArg&)>;
  using ArgCheck = bool (*)(const OpArg&);  ///< whether an operation's parameter takes an argument

  TypeInfo(const char* name, const TypeInfo* base, uint32_t flags);
  const std::string& name() const { return name_; }                 ///< class name
  const TypeInfo* base() const { return base_; }                    ///< base class type or null
  uint32_t flags() const { return flags_; }                          ///< CallbackFlag bits
  bool isA(const TypeInfo& other) const;                             ///< same class or derived from it
  const Op* findOp(const std::string& name) const;                   ///< own or inherited operation
  void addOp(const std::string& name, Op op) { ops_[name] = std::move(op); }  ///< registers an operation
  /// Records the member function (its pointer's bytes) an operation was registered from.
  void addOpMember(std::string memberBytes, const std::string& name) {
    members_.emplace_back(std::move(memberBytes), name);
  }
  /// Name of the operation registered from a member function of this class; null when none.
  const std::string* opNameOf(const std::string& memberBytes) const;
  /// Records what argument an operation with a parameter takes.
  void addOpArgCheck(const std::string& name, ArgCheck check) { argChecks_[name] = check; }
  /// The named operation (own or inherited) exists and takes the argument (any, without a parameter).
  bool opTakes(const std::string& name, const OpArg& arg) const;

 private:
  std::string name_;
  const TypeInfo* base_;
  uint32_t flags_;
  std::unordered_map<std::string, Op> ops_;
  std::vector<std::pair<std::string, std::string>> members_;  // member pointer bytes, operation name
  std::unordered_map<std::string, ArgCheck> argChecks_;       // operations with a parameter
};

namespace detail {
template <class F>
std::string memberBytes(F fn) {
  std::string b(sizeof fn, '\0');
  std::memcpy(b.data(), &fn, sizeof fn);
  return b;
}
void reportUnregisteredOp(const TypeInfo& t);
}  // namespace detail

/// The name C registers the member operation under; "" (with a log) when C's registerOps lists it not.
template <class C, class... P>
std::string opName(void (C::*fn)(P...)) {
  const TypeInfo& t = C::staticType();
  if (const std::string* n = t.opNameOf(detail::memberBytes(fn))) return *n;
  detail::reportUnregisteredOp(t);
  return "";
}

/// Typed helper a class uses in its static registerOps(OpTable<Cls>&) to list callable operations.
template <class C>
class OpTable {
 public:
  explicit OpTable(TypeInfo& t) : t_(t) {}
  /// Registers a member function with no parameter.
  void add(const std::string& name, void (C::*fn)()) {
    t_.addOp(name, [fn](Object& o, const OpArg&) { (static_cast<C&>(o).*fn)(); });
    t_.addOpMember(detail::memberBytes(fn), name);
  }
  /// Registers a member function with one parameter converted from the call's argument.
  template <class P>
  void add(const std::string& name, void (C::*fn)(P)) {
    std::string n = name;
    t_.addOp(name, [fn, n](Object& o, const OpArg& a) {
      std::decay_t<P> v{};
      if (!convertOpArg(a, v)) {
        reportBadArg(o, n);
        return;
      }
      (static_cast<C&>(o).*fn)(v);
    });
    t_.addOpMember(detail::memberBytes(fn), name);
    t_.addOpArgCheck(name, [](const OpArg& a) {
      std::decay_t<P> v{};
      return convertOpArg(a, v);
    });
  }
  /// Registers any callable taking (C&, const OpArg&).
  void addRaw(const std::string& name, std::function<void(C&, const OpArg&)> f) {
    t_.addOp(name, [f](Object& o, const OpArg& a) { f(static_cast<C&>(o), a); });
  }

 private:
  static void reportBadArg(Object& o, const std::string& n);
  TypeInfo& t_;
};

void reportBadOpArg(Object& o, const std::string& opName);
template <class C>
void OpTable<C>::reportBadArg(Object& o, const std::string& n) { reportBadOpArg(o, n); }

/// Calls the named operation on an object; logs once per (class, name) and returns false when it has none.
bool callOp(Object& target, const std::string& name, const OpArg& arg = {});

}  // namespace plat
