#pragma once
// PrefStore: the persistent key-value preference store, one typed value per
// key, kept in a SQLite file (WAL journal). Reads come from memory; every write
// goes through to the file at once (survives a killed process), and save()
// also makes it durable against a machine crash. An unreadable file is moved
// aside and a fresh store starts. A batch of writes lands in the file whole or
// not at all. Not thread-safe: use it from the main thread.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

/// The type of the value stored under a key (None: no such key).
enum class PrefType { None, Int, Float, String };

class PrefStore {
 public:
  /// Opens or creates the store file; its folder must exist.
  explicit PrefStore(std::string filePath);
  /// Closes the file.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  /// Integer under key (a float converts toward zero); def when absent or a string.
  int getInt(const std::string& key, int def = 0) const;
  /// Float under key (an integer converts); def when absent or a string.
  float getFloat(const std::string& key, float def = 0.f) const;
  /// String under key; def when absent or a number.
  std::string getString(const std::string& key, const std::string& def = "") const;
  /// Stores an integer, replacing any value and type.
  void setInt(const std::string& key, int value);
  /// Stores a float, replacing any value and type.
  void setFloat(const std::string& key, float value);
  /// Stores a string, replacing any value and type.
  void setString(const std::string& key, const std::string& value);
  /// Whether a value is stored under key.
  bool hasKey(const std::string& key) const;
  /// Removes key and its value.
  void deleteKey(const std::string& key);
  /// Removes every key.
  void deleteAll();
  /// Flushes the file to disk so it survives a machine crash.
  void save();
  /// Runs writes as one transaction: every write lands, or (a write or the commit failed, or
  /// writes threw) none does and the values read as before; false then (logged). A batch
  /// inside a batch joins the outer one. A store without a file keeps the writes in memory.
  bool batch(const std::function<void()>& writes);
  /// Type stored under key, None when absent.
  PrefType typeOf(const std::string& key) const;
  /// All keys, sorted.
  std::vector<std::string> keys() const;
  /// The file path given at construction.
  const std::string& path() const { return path_; }
  /// Whether writes reach the file (false when it could not be opened at all).
  bool persistent() const { return db_ != nullptr; }
  /// Name of a type, for messages.
  static const char* typeName(PrefType type);

 private:
  struct Value {
    PrefType type = PrefType::None;
    int i = 0;
    float f = 0;
    std::string s;
  };

  enum class OpenResult { Ok, Unreadable, Failed };
  OpenResult open();                 ///< opens the file, loads it, prepares the statements
  int loadValues();                  ///< reads every stored value into memory; SQLite result code
  void close();                      ///< releases statements and connection
  void moveAside();                  ///< renames an unreadable file (and its journal) out of the way
  bool writeValue(const std::string& key, const Value& v);  ///< writes one value through to the file
  const Value* find(const std::string& key) const;          ///< in-memory value or null
  void logWrongType(const std::string& key, PrefType stored, PrefType asked) const;
  void remember(const std::string& key);  ///< inside a batch: keeps the value before its first change
  bool exec(const char* sql);             ///< runs a statement without result rows; false (logged) on failure

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  bool inBatch_ = false;
  bool batchFailed_ = false;
  std::unordered_map<std::string, std::optional<Value>> undo_;  // values before the batch (none: absent)
};

}  // namespace plat
