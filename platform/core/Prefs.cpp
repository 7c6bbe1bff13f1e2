#include "platform/core/Prefs.h"

#include "platform/base/PrefStore.h"
#include "platform/core/Runtime.h"

namespace plat {

static PrefStore& store() { return Runtime::current().prefs(); }

int Prefs::getInt(const std::string& k, int d) { return store().getInt(k, d); }
float Prefs::getFloat(const std::string& k, float d) { return store().getFloat(k, d); }
std::string Prefs::getString(const std::string& k, const std::string& d) { return store().getString(k, d); }
void Prefs::setInt(const std::string& k, int v) { store().setInt(k, v); }
void Prefs::setFloat(const std::string& k, float v) { store().setFloat(k, v); }
void Prefs::setString(const std::string& k, const std::string& v) { store().setString(k, v); }
bool Prefs::hasKey(const std::string& k) { return store().hasKey(k); }
void Prefs::deleteKey(const std::string& k) { store().deleteKey(k); }
void Prefs::deleteAll() { store().deleteAll(); }
void Prefs::save() { store().save(); }
bool Prefs::batch(const std::function<void()>& writes) { return store().batch(writes); }

}  // namespace plat
