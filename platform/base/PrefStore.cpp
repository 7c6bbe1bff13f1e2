/*
 * Keeps typed preferences in memory and mirrors changes into a SQLite file. The constructor reads
 * an existing file through a read-only connection, moves an unreadable one aside or copies one
 * with damaged rows, then opens a writable connection that rewrites the table when needed. Getters
 * read memory only; setters and deletions change memory first and then run a prepared statement,
 * so a false result speaks of the file. batch() wraps writes in one transaction and remembers
 * earlier values, so memory can go back together with the file. While db_ is null, changes live in
 * memory only.
 */
#include "platform/base/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

// Type codes as stored in the file.
constexpr int kInt = 1, kFloat = 2, kString = 3;

// The value column has no declared type, so SQLite stores what is bound without converting it: a
// float 1.0 stays REAL. loadValues() relies on this when it compares the storage class with the
// type code.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, checksum INTEGER) WITHOUT ROWID";

// Error codes meaning the file's contents are not a usable store.
bool unreadableCode(int rc) {
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT. Codes outside this list, such as SQLITE_BUSY, say nothing about
  // the contents, so they must not get the file moved aside.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

// Rounds toward zero and saturates: -2.7 gives -2 and 3e9 gives INT_MAX. The range tests come
// before the cast because casting an out-of-range double to int is undefined.
int clampToInt(double d) {
  if (std::isnan(d)) return 0;
  d = std::trunc(d);
  if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(d);
}

// Saturates in the same way: 5000000000 gives 2147483647.
int clampToInt(sqlite3_int64 v) {
  if (v < INT_MIN) return INT_MIN;
  if (v > INT_MAX) return INT_MAX;
  return static_cast<int>(v);
}

// The limits are applied while the value is still a double: 1e300 becomes FLT_MAX, and so does
// positive infinity.
float clampToFloat(double d) {
  if (d > static_cast<double>(FLT_MAX)) return FLT_MAX;
  if (d < -static_cast<double>(FLT_MAX)) return -FLT_MAX;
  return static_cast<float>(d);
}

// Checksum of one row as stored: FNV-1a over the key, the type code and the
// stored value. Any change of a single byte changes it.
class RowSum {
 public:
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  // Feeds the low byte first whatever the machine's byte order, so the same row sums alike
  // everywhere: 258 goes in as 2, 1 and six zeros.
  void word(uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    bytes(b, 8);
  }
  // SQLite integers are signed, so the 64 bits are reinterpreted rather than converted by value.
  sqlite3_int64 value() const { return std::bit_cast<sqlite3_int64>(h_); }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

// Hashes the key's length, the key, the type code and then the one value that the code selects;
// the other value arguments are ignored. The lengths mark where each text ends. Stored rows depend
// on this exact order: after a change to it, existing rows would fail their check and be read as
// damaged.
sqlite3_int64 rowChecksum(const std::string& key, int code, sqlite3_int64 i, double d, const std::string& s) {
  RowSum sum;
  sum.word(key.size());
  sum.bytes(key.data(), key.size());
  sum.word(static_cast<uint64_t>(code));
  switch (code) {
    case kInt: sum.word(static_cast<uint64_t>(i)); break;
    case kFloat: sum.word(std::bit_cast<uint64_t>(d)); break;
    default:
      sum.word(s.size());
      sum.bytes(s.data(), s.size());
      break;
  }
  return sum.value();
}

// The text is fetched before its byte count, so the count belongs to the UTF-8 form. Using the
// count keeps embedded zero bytes, and a NULL column gives an empty string.
std::string columnText(sqlite3_stmt* st, int col) {
  const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

// The store file as a URI that opens it without locks or journal: only for a
// file without a write-ahead log, in a folder where none can be created.
std::string immutableUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  // Escapes bytes that could have a meaning in a URI: '?' is 0x3F and becomes %3F, where a bare
  // one would end the path and start the parameters. The unsigned type keeps bytes above 127 valid
  // for isalnum and for the shift.
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

// A missing file or a failed query counts as empty, so callers can ask about a "-wal" file that
// may not exist.
bool nonEmptyFile(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return !ec && size > 0;
}

}  // namespace

const char* PrefStore::typeName(PrefType type) {
  switch (type) {
    case PrefType::None: return "none";
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "unknown";
}

PrefStore::PrefStore(std::string filePath) : path_(std::move(filePath)) {
  std::error_code ec;
  Loaded found;
  // A main file of 0 bytes counts as empty only if its write-ahead log is empty too, since the log
  // can hold committed data that has not reached the main file.
  if (fs::is_regular_file(path_, ec) && !nonEmptyFile(path_) && !nonEmptyFile(path_ + "-wal")) {
    Log::error("preferences: '", path_, "' is empty (0 bytes): an empty store was found, starting a fresh one");
  } else if (fs::exists(path_, ec)) {
    // Read through a connection that cannot write, so that a damaged file is
    // set aside exactly as it was found.
    if (readOnlyPass(found) == OpenResult::Unreadable) {
      values_.clear();
      found = Loaded{};
      setAside(false);
    } else if (found.damaged > 0) {
      setAside(true);
    }
  }
  // Values that were already read are not loaded again. If nothing was read, because the file is
  // new, was moved away or could not be opened, this connection does the loading itself.
  OpenResult r = openWritable(!found.read, found.legacy || found.damaged > 0, found);
  if (r == OpenResult::Unreadable) {
    // Read but not writable as a store: start a fresh file holding what was read.
    close();
    // The connection is closed by now, so the file and its journals can be moved. values_ still
    // holds what was read and is written into the new file by the second open.
    setAside(false);
    Loaded fresh;
    r = openWritable(false, !values_.empty(), fresh);
  }
  if (r != OpenResult::Ok) {
    close();
    // After close() db_ is null, which is what makes later writes report failure while the getters
    // go on working from values_.
    if (found.read) {
      readOnly_ = true;
      Log::error("preferences: '", path_, "' cannot be written; its values are loaded read-only and changes ",
                 "are kept in memory only");
    } else {
      values_.clear();
      Log::error("preferences: cannot open '", path_, "'; values are kept in memory only");
    }
  }
}

PrefStore::~PrefStore() { close(); }

// Fills values_ without changing the file. Ok means values_ is complete, Unreadable means the
// contents are unusable and the caller moves the file aside, and Failed covers other errors, after
// which the file stays where it is.
PrefStore::OpenResult PrefStore::readOnlyPass(Loaded& found) {
  auto attempt = [&](const std::string& name, int flags, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, 100);
      rc = loadValues(db, found, why);
    } else {
      why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    // Needed after a failed open as well, because SQLite usually hands out a handle even then;
    // closing null does nothing. The error text was copied into why beforehand, as it belongs to
    // the handle.
    sqlite3_close(db);
    return rc;
  };
  std::string why;
  int rc = attempt(path_, SQLITE_OPEN_READONLY, why);
  if (rc != SQLITE_OK && !unreadableCode(rc) && !nonEmptyFile(path_ + "-wal")) {
    // A folder that cannot be written has no room for the shared-memory file a
    // reader needs; without a log to replay, the file alone holds every value.
    values_.clear();
    found = Loaded{};
    rc = attempt(immutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, why);
  }
  if (rc == SQLITE_OK) return OpenResult::Ok;
  // A read that broke off midway may have left some rows behind.
  values_.clear();
  found = Loaded{};
  Log::error("preferences: cannot read '", path_, "': ", why);
  return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
}

// Opens db_, loads if asked, prepares the journal, table and statements, and rewrites the rows if
// asked. A failure can leave db_ and some statements open, so the caller must call close() before
// it retries or gives up. With load set, the rebuild decision is taken from what was loaded and
// not from the argument.
PrefStore::OpenResult PrefStore::openWritable(bool load, bool rebuildTable, Loaded& found) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Log::error("preferences: cannot open '", path_, "': ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 100);  // brief waits only: one process owns the store
  if (sqlite3_db_readonly(db_, "main") == 1) {  // a file without write permission opens read-only
    Log::error("preferences: '", path_, "' is not writable");
    return OpenResult::Failed;
  }
  // Closing after a failure must not copy the log into the file.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  if (load) {
    std::string why;
    rc = loadValues(db_, found, why);
    if (rc != SQLITE_OK) {
      values_.clear();
      found = Loaded{};
      Log::error("preferences: cannot read '", path_, "': ", why);
      return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
    // The copy must be made before the table is dropped below, as it is then the one place where
    // the damaged rows survive.
    if (found.damaged > 0) setAside(true);
    rebuildTable = found.legacy || found.damaged > 0;
  }

  // WAL: each write is one small appended transaction. NORMAL sync skips the
  // per-commit fsync; a committed transaction still survives a killed process.
  std::vector<const char*> setup = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};
  if (rebuildTable) setup.insert(setup.end(), {"BEGIN IMMEDIATE", "DROP TABLE IF EXISTS prefs"});
  setup.push_back(kSchema);
  for (const char* sql : setup) {
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Log::error("preferences: '", path_, "' is not usable: ", sqlite3_errmsg(db_));
      return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
  }

  // Writes use prepared statements with bound parameters only.
  const struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } stmts[] = {
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value, checksum) VALUES(?1, ?2, ?3, ?4)"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
  };
  // Runs after the table exists, since SQLite resolves table and column names while preparing.
  for (const auto& s : stmts) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      Log::error("preferences: cannot prepare a statement on '", path_, "': ", sqlite3_errmsg(db_));
      return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
  }
  if (rebuildTable && !rebuild()) return OpenResult::Failed;
  // Setup succeeded, so a normal close may copy the log into the main file again.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenResult::Ok;
}

// Replaces found and adds rows to values_ as it goes, so callers clear values_ when it fails. The
// result is a SQLite code, with the reason in why on failure. A database without a prefs table
// counts as read and empty.
int PrefStore::loadValues(sqlite3* db, Loaded& found, std::string& why) {
  found = Loaded{};
  bool hasTable = false;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st,
                              nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    hasTable = rc == SQLITE_ROW;
    // A row and no row are both valid answers here; other codes are errors.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return rc;
  }
  found.read = true;
  if (!hasTable) return SQLITE_OK;

  st = nullptr;
  // Selects every column because a legacy table has no checksum column, and naming it would make
  // the prepare fail. The loop below then finds the columns by name, leaving -1 for one that is
  // absent.
  rc = sqlite3_prepare_v2(db, "SELECT * FROM prefs", -1, &st, nullptr);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    found.read = false;
    return rc;
  }
  int col[4] = {-1, -1, -1, -1};  // key, type, value, checksum
  const char* names[4] = {"key", "type", "value", "checksum"};
  for (int c = 0; c < sqlite3_column_count(st); ++c)
    for (int n = 0; n < 4; ++n)
      if (const char* name = sqlite3_column_name(st, c); name && std::strcmp(name, names[n]) == 0) col[n] = c;
  if (col[0] < 0 || col[1] < 0 || col[2] < 0) {
    sqlite3_finalize(st);
    why = "the prefs table has a foreign layout";
    found.read = false;
    return SQLITE_FORMAT;
  }
  found.legacy = col[3] < 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key = columnText(st, col[0]);
    const int code = sqlite3_column_int(st, col[1]);
    // Read before the value itself, because SQLite leaves the reported type undefined once a
    // column access has converted the value.
    const int stored = sqlite3_column_type(st, col[2]);
    const sqlite3_int64 i = sqlite3_column_int64(st, col[2]);
    const double d = sqlite3_column_double(st, col[2]);
    Value v;
    bool good = true;
    switch (code) {
      case kInt:
        v.type = PrefType::Int;
        v.i = clampToInt(i);
        good = found.legacy || stored == SQLITE_INTEGER;
        break;
      case kFloat:
        v.type = PrefType::Float;
        v.f = clampToFloat(d);
        good = found.legacy || stored == SQLITE_FLOAT;
        break;
      case kString:
        v.type = PrefType::String;
        v.s = columnText(st, col[2]);
        good = found.legacy || stored == SQLITE_TEXT;
        break;
      default: good = false; break;
    }
    // The sum covers the raw stored number, not the clamped one: a row holding 5000000000 with a
    // matching sum is good and loads as 2147483647. Legacy rows have no sum and are taken as they
    // are.
    if (good && !found.legacy)
      good = sqlite3_column_type(st, col[3]) == SQLITE_INTEGER &&
             sqlite3_column_int64(st, col[3]) == rowChecksum(key, code, i, d, v.s);
    if (!good) {
      Log::error("preferences: key '", key, "' in '", path_, "' is damaged (its check fails); read as missing");
      // One bad row does not fail the load. The count makes the caller keep a copy and rewrite the
      // table from the good rows.
      ++found.damaged;
      continue;
    }
    values_[std::move(key)] = std::move(v);
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    found.read = false;
  }
  sqlite3_finalize(st);
  return rc;
}

bool PrefStore::rebuild() {
  // Runs inside the transaction openWritable began: all rows or none.
  bool ok = true;
  // After the first failure the remaining rows are skipped, and the rollback restores the old
  // table.
  for (const auto& [key, v] : values_) ok = ok && writeValue(key, v);
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Log::error("preferences: rewriting '", path_, "' failed: ", sqlite3_errmsg(db_));
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// Statements go first, because sqlite3_close() refuses a connection that still has some.
// Everything is set to null, so a second call, such as the destructor's after a failed open, does
// nothing.
void PrefStore::close() {
  for (sqlite3_stmt** s : {&upsert_, &remove_, &removeAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void PrefStore::setAside(bool keepOriginal) {
  const long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string target = path_ + ".corrupt-" + std::to_string(now);
  std::error_code ec;
  // Never reuses a taken name: after ".corrupt-100" the same second gives ".corrupt-100.2", then
  // ".corrupt-100.3".
  for (int n = 2; fs::exists(target, ec); ++n) target = path_ + ".corrupt-" + std::to_string(now) + "." + std::to_string(n);
  // The journal files belong to the old contents; they go with it (and are not
  // replayed into a fresh store).
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string from = path_ + suffix;
    if (*suffix && !fs::exists(from, ec)) continue;
    if (keepOriginal)
      fs::copy_file(from, target + suffix, ec);
    else
      fs::rename(from, target + suffix, ec);
    // The main file has the empty suffix and comes first, so when it cannot be moved or copied,
    // its journals stay beside it. A journal that fails is passed over.
    if (ec && !*suffix) {
      Log::error("preferences: '", path_, "' is damaged and cannot be ", keepOriginal ? "copied" : "moved",
                 " aside: ", ec.message());
      return;
    }
  }
  if (keepOriginal)
    Log::error("preferences: '", path_, "' has damaged rows; copied aside to '", target, "', keeping the rest");
  else
    Log::error("preferences: '", path_, "' cannot be read; moved aside to '", target, "', starting a fresh store");
}

const PrefStore::Value* PrefStore::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefStore::logWrongType(const std::string& key, PrefType stored, PrefType asked) const {
  Log::error("preferences: key '", key, "' holds a ", typeName(stored), ", read as a ", typeName(asked),
             "; returning the default");
}

// A stored float is accepted and cut toward zero, so 2.9 reads as 2. A string is logged and gives
// the default, while a missing key gives it silently.
int PrefStore::getInt(const std::string& key, int def) const {
  const Value* v = find(key);
  if (!v) return def;
  switch (v->type) {
    case PrefType::Int: return v->i;
    case PrefType::Float: return clampToInt(static_cast<double>(v->f));
    default: logWrongType(key, v->type, PrefType::Int); return def;
  }
}

float PrefStore::getFloat(const std::string& key, float def) const {
  const Value* v = find(key);
  if (!v) return def;
  switch (v->type) {
    case PrefType::Float: return v->f;
    // Large ints may round, as a float holds 24 significant bits: 16777217 reads as 16777216.
    case PrefType::Int: return static_cast<float>(v->i);
    default: logWrongType(key, v->type, PrefType::Float); return def;
  }
}

std::string PrefStore::getString(const std::string& key, const std::string& def) const {
  const Value* v = find(key);
  if (!v) return def;
  if (v->type != PrefType::String) {
    logWrongType(key, v->type, PrefType::String);
    return def;
  }
  return v->s;
}

bool PrefStore::stepWrite(sqlite3_stmt* st, const std::string& what) {
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  // The bound texts point into the caller's strings, so the bindings are dropped before those
  // strings can go away.
  sqlite3_clear_bindings(st);
  if (rc == SQLITE_DONE) return true;
  Log::error("preferences: ", what, " in '", path_, "' failed: ", sqlite3_errmsg(db_),
             "; the change is kept in memory");
  // One failed write dooms the whole batch, even if the caller of the setter ignores its result.
  if (inBatch_) batchFailed_ = true;
  return false;
}

// Must run before the value changes. Only the first call for a key in a batch counts: if a batch
// sets 1 to 2 and then to 3, the undo entry stays 1. An empty optional means the key did not
// exist.
void PrefStore::remember(const std::string& key) {
  if (!inBatch_ || undo_.count(key)) return;
  const Value* v = find(key);
  undo_[key] = v ? std::optional<Value>(*v) : std::nullopt;
}

bool PrefStore::exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  Log::error("preferences: '", sql, "' on '", path_, "' failed: ", sqlite3_errmsg(db_));
  return false;
}

// Runs the writes in one transaction. A failed write, an exception or a failed commit rolls back
// the file and restores values_ from undo_. Exceptions end here and become a false result.
bool PrefStore::batch(const std::function<void()>& writes) {
  if (!writes) return true;
  // True here only means that the writes ran; a failure among them shows in the outer batch's
  // result.
  if (inBatch_) {  // joins the outer batch, which commits or rolls back everything
    writes();
    return true;
  }
  if (db_ && !exec("BEGIN IMMEDIATE")) return false;
  inBatch_ = true;
  batchFailed_ = false;
  undo_.clear();
  try {
    writes();
  } catch (const std::exception& e) {
    Log::error("preferences: a batch of writes threw: ", e.what());
    batchFailed_ = true;
  } catch (...) {
    Log::error("preferences: a batch of writes threw");
    batchFailed_ = true;
  }
  // Cleared before the deferred save below, which would otherwise only postpone itself again.
  inBatch_ = false;
  if (db_ && !batchFailed_ && !exec("COMMIT")) batchFailed_ = true;
  const bool saveNow = saveAfterBatch_;
  saveAfterBatch_ = false;
  if (!batchFailed_ || !db_) {
    undo_.clear();
    // A save() requested during the batch runs now that the commit is done, and its outcome
    // becomes the result.
    return !saveNow || !db_ || save();
  }
  // Some SQLite errors already end the transaction by themselves; a ROLLBACK would then fail, so
  // it is sent only while one is open.
  if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
  for (auto& [key, before] : undo_) {
    if (before) values_[key] = *before;
    else values_.erase(key);
  }
  undo_.clear();
  Log::error("preferences: a batch of writes to '", path_, "' did not land; no value of it was kept");
  return false;
}

bool PrefStore::writeValue(const std::string& key, const Value& v) {
  if (!db_) {
    Log::error("preferences: key '", key, "' not written: the store file is not open for writing");
    return false;
  }
  // Key and text are bound without a copy, so both must stay alive until stepWrite() has cleared
  // the bindings.
  sqlite3_stmt* st = upsert_;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  int code = kString;
  switch (v.type) {
    case PrefType::Int:
      code = kInt;
      sqlite3_bind_int(st, 3, v.i);
      break;
    case PrefType::Float:
      code = kFloat;
      sqlite3_bind_double(st, 3, static_cast<double>(v.f));
      break;
    default: sqlite3_bind_text(st, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC); break;
  }
  sqlite3_bind_int(st, 2, code);
  // The float is widened to double exactly as it is bound, so the sum matches the one computed
  // from the REAL read back later.
  sqlite3_bind_int64(st, 4, rowChecksum(key, code, v.i, static_cast<double>(v.f), v.s));
  return stepWrite(st, "writing key '" + key + "'");
}

bool PrefStore::setInt(const std::string& key, int value) {
  // Comes before values_[key], which creates a missing entry and would hide that the key was new.
  remember(key);
  Value& v = values_[key];
  v = Value{PrefType::Int, value, 0.f, {}};
  return writeValue(key, v);
}

bool PrefStore::setFloat(const std::string& key, float value) {
  remember(key);
  Value& v = values_[key];
  v = Value{PrefType::Float, 0, value, {}};
  return writeValue(key, v);
}

bool PrefStore::setString(const std::string& key, const std::string& value) {
  remember(key);
  Value& v = values_[key];
  v = Value{PrefType::String, 0, 0.f, value};
  return writeValue(key, v);
}

bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

PrefType PrefStore::typeOf(const std::string& key) const {
  const Value* v = find(key);
  return v ? v->type : PrefType::None;
}

std::vector<std::string> PrefStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [k, v] : values_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

bool PrefStore::deleteKey(const std::string& key) {
  remember(key);
  values_.erase(key);
  if (!db_) {
    Log::error("preferences: key '", key, "' not deleted from file: the store file is not open for writing");
    return false;
  }
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  // Deleting a key that is not in the table also succeeds, since a DELETE matching no row still
  // ends with SQLITE_DONE.
  return stepWrite(remove_, "deleting key '" + key + "'");
}

bool PrefStore::deleteAll() {
  // Outside a batch this records nothing; inside one it lets a rollback bring every key back.
  for (const auto& [k, v] : values_) remember(k);
  values_.clear();
  if (!db_) {
    Log::error("preferences: keys not deleted from file: the store file is not open for writing");
    return false;
  }
  return stepWrite(removeAll_, "deleting all keys");
}

bool PrefStore::save() {
  if (inBatch_) {  // a checkpoint cannot run inside the batch's transaction: it runs after the commit
    // True only says that the request was noted; batch() reports how the save went, and a batch
    // that is rolled back drops the request.
    saveAfterBatch_ = true;
    return true;
  }
  if (!db_) {
    Log::error("preferences: cannot save: the store file '", path_, "' is not open for writing");
    return false;
  }
  // A full checkpoint syncs the log, copies it into the main file and syncs that.
  int logFrames = 0, done = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &done);
  if (rc == SQLITE_OK) return true;
  Log::error("preferences: saving '", path_, "' failed: ", sqlite3_errmsg(db_));
  return false;
}

}  // namespace plat
