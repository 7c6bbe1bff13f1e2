/*
 * Forwards each call to the preference store of the runtime that is current at that moment. The
 * store is looked up again on every call and not kept here, so making another runtime current also
 * changes which store is read and written. Defaults and success flags pass through unchanged.
 */
#include "platform/core/Prefs.h"

#include "platform/base/PrefStore.h"
#include "platform/core/Runtime.h"

namespace plat {

static PrefStore& store() { return Runtime::current().prefs(); }

int Prefs::getInt(const std::string& k, int d) { return store().getInt(k, d); }
float Prefs::getFloat(const std::string& k, float d) { return store().getFloat(k, d); }
std::string Prefs::getString(const std::string& k, const std::string& d) { return store().getString(k, d); }
bool Prefs::setInt(const std::string& k, int v) { return store().setInt(k, v); }
bool Prefs::setFloat(const std::string& k, float v) { return store().setFloat(k, v); }
bool Prefs::setString(const std::string& k, const std::string& v) { return store().setString(k, v); }
bool Prefs::hasKey(const std::string& k) { return store().hasKey(k); }
bool Prefs::deleteKey(const std::string& k) { return store().deleteKey(k); }
bool Prefs::deleteAll() { return store().deleteAll(); }
bool Prefs::save() { return store().save(); }
bool Prefs::batch(const std::function<void()>& writes) { return store().batch(writes); }

}  // namespace plat
