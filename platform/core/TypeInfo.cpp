/*
 * Answers questions about a class by walking from its TypeInfo along the base pointers, and calls
 * operations by name on top of that walk. callOp starts at the target's runtime type, so the
 * nearest class that registered a name wins over its bases.
 */
#include "platform/core/TypeInfo.h"

#include <set>
#include <utility>

#include "platform/base/Log.h"
#include "platform/core/Object.h"

namespace plat {

TypeInfo::TypeInfo(const char* name, const TypeInfo* base, uint32_t flags)
    : name_(name), base_(base), flags_(flags) {}

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

const TypeInfo::Op* TypeInfo::findOp(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    auto it = t->ops_.find(name);
    if (it != t->ops_.end()) return &it->second;
  }
  return nullptr;
}

const std::string* TypeInfo::opNameOf(const std::string& memberBytes) const {
  // Looks at this class alone, not its bases; a member registered under two names gives the first.
  for (const auto& [bytes, name] : members_)
    if (bytes == memberBytes) return &name;
  return nullptr;
}

bool TypeInfo::opTakes(const std::string& name, const OpArg& arg) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    if (!t->ops_.count(name)) continue;
    auto it = t->argChecks_.find(name);
    // The nearest class with the operation decides; with no check recorded there, any argument
    // passes.
    return it == t->argChecks_.end() || it->second(arg);
  }
  return false;
}

void detail::reportUnregisteredOp(const TypeInfo& t) {
  Log::error("a binding names a member of ", t.name(), " that its registerOps does not list; it is not made");
}

void reportBadOpArg(Object& o, const std::string& opName) {
  Log::error("operation ", o.type().name(), ".", opName, " on '", o.name(), "' got an argument of the wrong kind");
}

bool callOp(Object& target, const std::string& name, const OpArg& arg) {
  const TypeInfo::Op* op = target.type().findOp(name);
  if (!op) {
    static std::set<std::pair<const TypeInfo*, std::string>> reported;
    // insert tells whether the pair is new, so a call repeated every frame logs once.
    if (reported.insert({&target.type(), name}).second)
      Log::error("no operation '", name, "' on ", target.type().name(), " ('", target.name(), "')");
    return false;
  }
  (*op)(target, arg);
  // True means the operation was found, even if its wrapper then refused the argument.
  return true;
}

}  // namespace plat
