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
  /// The setters keep the value in memory either way; false when it did not reach the file.
  static bool setInt(const std::string& key, int v);
  static bool setFloat(const std::string& key, float v);
  static bool setString(const std::string& key, const std::string& v);
  static bool hasKey(const std::string& key);
  static bool deleteKey(const std::string& key);  ///< false when the file was not changed
  static bool deleteAll();                        ///< false when the file was not changed
  static bool save();   ///< durable against a machine crash; false on failure
  /// Runs writes as one batch that lands whole or not at all; false when it did not land.
  static bool batch(const std::function<void()>& writes);
};

}  // namespace plat
