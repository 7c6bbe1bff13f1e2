#pragma once
// PrefStore: the persistent key-value preference store, one typed value per
// key, kept in a SQLite file (WAL journal). Reads come from memory; every write
// goes through to the file at once (survives a killed process), and save()
// also makes it durable against a machine crash. Each row carries a checksum:
// a row that fails it is logged and read as missing, the rest is kept (and the
// damaged file is copied aside first). A file that cannot be read at all is
// moved aside untouched and a fresh store starts; one that can be read but not
// written is loaded read-only and changes are kept in memory. Stores written
// before rows had checksums are converted when opened. Not thread-safe: use it
// from the main thread.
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
  /// Stores an integer, replacing any value and type; false (logged) when the file was not
  /// written, the value is then kept in memory for this run.
  bool setInt(const std::string& key, int value);
  /// Stores a float, as setInt.
  bool setFloat(const std::string& key, float value);
  /// Stores a string, as setInt.
  bool setString(const std::string& key, const std::string& value);
  /// Whether a value is stored under key.
  bool hasKey(const std::string& key) const;
  /// Removes key and its value; false (logged) when the file was not changed.
  bool deleteKey(const std::string& key);
  /// Removes every key; false (logged) when the file was not changed.
  bool deleteAll();
  /// Flushes the file to disk so it survives a machine crash; false (logged) on failure.
  bool save();
  /// Runs writes as one transaction: every write lands, or (a write or the commit failed, or
  /// writes threw) none does and the values read as before; false then (logged). A batch
  /// inside a batch joins the outer one; a save() asked for inside runs after the commit. A store
  /// without a file keeps the writes in memory.
  bool batch(const std::function<void()>& writes);
  /// Type stored under key, None when absent.
  PrefType typeOf(const std::string& key) const;
  /// All keys, sorted.
  std::vector<std::string> keys() const;
  /// The file path given at construction.
  const std::string& path() const { return path_; }
  /// Whether writes reach the file (false when it could not be opened for writing).
  bool persistent() const { return db_ != nullptr; }
  /// Whether the values were loaded from a file that cannot be written (changes stay in memory).
  bool readOnly() const { return readOnly_; }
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
  /// What a read of the file found.
  struct Loaded {
    bool read = false;    ///< the file's rows were read
    bool legacy = false;  ///< rows without checksums (an older store)
    int damaged = 0;      ///< rows that failed their check
  };
  OpenResult readOnlyPass(Loaded& found);  ///< loads the file through a connection that cannot write
  OpenResult openWritable(bool load, bool rebuild, Loaded& found);  ///< opens for writing, prepares the statements
  int loadValues(sqlite3* db, Loaded& found, std::string& why);  ///< reads every row into memory; SQLite result code
  bool rebuild();                    ///< rewrites the table from memory, with checksums
  void close();                      ///< releases statements and connection
  void setAside(bool keepOriginal);  ///< moves (or copies) the file and its journal out of the way
  bool writeValue(const std::string& key, const Value& v);  ///< writes one value through to the file
  bool stepWrite(sqlite3_stmt* st, const std::string& what);  ///< runs a bound write statement, logs failure
  const Value* find(const std::string& key) const;          ///< in-memory value or null
  void logWrongType(const std::string& key, PrefType stored, PrefType asked) const;
  void remember(const std::string& key);  ///< inside a batch: keeps the value before its first change
  bool exec(const char* sql);             ///< runs a statement without result rows; false (logged) on failure

  std::string path_;
  bool readOnly_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  bool inBatch_ = false;
  bool batchFailed_ = false;
  bool saveAfterBatch_ = false;  // save() was asked for inside the batch
  std::unordered_map<std::string, std::optional<Value>> undo_;  // values before the batch (none: absent)
};

}  // namespace plat
