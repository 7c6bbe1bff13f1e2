/*
 * Stores template builders by name and runs one on its first get, keeping the root for later
 * calls.
 */
#include "platform/core/TemplateRegistry.h"

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"

namespace plat {

void TemplateRegistry::add(const std::string& name, Builder b) { entries_[name] = Entry{std::move(b), nullptr}; }

bool TemplateRegistry::has(const std::string& name) const { return entries_.count(name) > 0; }

GameObject* TemplateRegistry::build(Builder b) {
  // Restored afterwards instead of cleared: a builder may get another template and must still be
  // in building mode when that returns.
  const bool outer = rt_.buildingTemplates();
  rt_.setBuildingTemplates(true);
  GameObject* root = nullptr;
  try {
    root = b(rt_);
  } catch (const std::exception& e) {
    Log::error("building a template threw: ", e.what());
  }
  rt_.setBuildingTemplates(outer);
  return root;
}

GameObject* TemplateRegistry::get(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    Log::error("unknown template or resource '", name, "'");
    return nullptr;
  }
  Entry& e = it->second;
  // A builder that threw leaves the root null, so the next get runs it again.
  if (!e.root) e.root = build(e.build);
  return e.root.get();
}

}  // namespace plat
