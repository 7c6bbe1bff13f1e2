/*
 * Takes the preference store as text twice, in begin and again in text, and prints the differences
 * under a line with the level's outcome. main calls begin after LevelStart::prepare, so the mode
 * and level index stored there do not show as changes. observe is called between frames to keep a
 * result that may be gone by the end.
 */
#include "app/RunReport.h"

#include <set>
#include <sstream>

#include "framework/LevelManager.h"
#include "platform/base/PrefStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Mathf.h"
#include "shell/SetUpLevelDetailsUI.h"

std::map<std::string, std::string> RunReport::snapshot(plat::Runtime& rt) {
  std::map<std::string, std::string> out;
  plat::PrefStore& store = rt.prefs();
  for (const std::string& key : store.keys()) {
    switch (store.typeOf(key)) {
      case plat::PrefType::Int: out[key] = std::to_string(store.getInt(key)); break;
      case plat::PrefType::Float: {
        std::ostringstream s;
        s << store.getFloat(key);
        out[key] = s.str();
        break;
      }
      // The quotes keep the string "5" distinct from the integer 5, so a change of type also
      // shows.
      case plat::PrefType::String: out[key] = "\"" + store.getString(key) + "\""; break;
      case plat::PrefType::None: break;
    }
  }
  return out;
}

void RunReport::begin(plat::Runtime& rt) { before_ = snapshot(rt); }

void RunReport::observe() {
  const std::string r = result();
  if (r == "cleared" || r == "failed") seen_ = r;
}

// Panels come before the level instance, so a finished level that still exists reads as its
// result, not as "in play".
std::string RunReport::result() {
  auto shown = [](const plat::Ref<plat::GameObject>& g) { return g && g->activeInHierarchy(); };
  if (SetUpLevelDetailsUI::instance) {
    if (shown(SetUpLevelDetailsUI::instance->levelClearedPanel)) return "cleared";
    if (shown(SetUpLevelDetailsUI::instance->levelFailedPanel)) return "failed";
  }
  if (Vantorel::LevelManager::instance && Vantorel::LevelManager::instance->currentLevelInstance) return "in play";
  return "no level";
}

std::string RunReport::text(plat::Runtime& rt) const {
  std::ostringstream out;
  out << "scene " << rt.scenes().activeName();
  // The index counts from 0 and is shown from 1; the saturating add avoids overflow at the largest
  // int.
  if (Vantorel::LevelManager::instance)
    out << ", level " << plat::mathf::addSaturating(Vantorel::LevelManager::instance->tempLevelIndex, 1);
  out << ": " << result() << " after " << rt.time().frameCount << " frames\n";
  if (!seen_.empty() && seen_ != result()) out << "  a level was " << seen_ << " on the way\n";
  const std::map<std::string, std::string> after = snapshot(rt);
  // Joining both key sets catches values that were added or removed, each listed once in sorted
  // order.
  std::set<std::string> keys;
  for (const auto& [k, v] : before_) keys.insert(k);
  for (const auto& [k, v] : after) keys.insert(k);
  for (const std::string& k : keys) {
    auto b = before_.find(k);
    auto a = after.find(k);
    const std::string was = b == before_.end() ? "-" : b->second;
    const std::string now = a == after.end() ? "-" : a->second;
    if (was != now) out << "  " << k << ": " << was << " -> " << now << "\n";
  }
  return out.str();
}
