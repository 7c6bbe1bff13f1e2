#pragma once
// Templates: object trees kept outside any scene and never updated, built on
// first use by name; instantiating one copies it into the active scene. The
// resource registry is this registry (Resources::load).
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Ref.h"

namespace plat {

class Runtime;
class GameObject;

class TemplateRegistry {
 public:
  using Builder = std::function<GameObject*(Runtime&)>;
  explicit TemplateRegistry(Runtime& rt) : rt_(rt) {}

  void add(const std::string& name, Builder b);       ///< registers a template built on first get
  GameObject* get(const std::string& name);           ///< the template root; null (with a log) if unknown
  bool has(const std::string& name) const;            ///< registered
  GameObject* build(Builder b);                       ///< builds an unnamed template now

 private:
  struct Entry {
    Builder build;
    Ref<GameObject> root;
  };
  Runtime& rt_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace plat
