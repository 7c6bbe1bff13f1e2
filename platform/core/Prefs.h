#pragma once
// Prefs: the current runtime's preference store, for game code.
#include <functional>
#include <string>

namespace plat {

class Prefs {
 public:
  static int getInt(const std::string& key, int def = 0);
  static float getFloat(const std::string& key, float def = 0);
  static std::string getString(const std::string& key, const std::string& def = "");
  static void setInt(const std::string& key, int v);
  static void setFloat(const std::string& key, float v);
  static void setString(const std::string& key, const std::string& v);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static void deleteAll();
  static void save();   ///< durable against a machine crash
  /// Runs writes as one batch that lands whole or not at all; false when it did not land.
  static bool batch(const std::function<void()>& writes);
};

}  // namespace plat
