#include "platform/base/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"

namespace plat {

namespace {

// Type codes as stored in the file.
constexpr int kInt = 1, kFloat = 2, kString = 3;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Error codes meaning the file's contents are not a usable store.
bool unreadableCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

int clampToInt(double d) {
  if (std::isnan(d)) return 0;
  d = std::trunc(d);
  if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(d);
}

int clampToInt(sqlite3_int64 v) {
  if (v < INT_MIN) return INT_MIN;
  if (v > INT_MAX) return INT_MAX;
  return static_cast<int>(v);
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
  OpenResult r = open();
  if (r == OpenResult::Unreadable) {
    close();
    values_.clear();
    moveAside();
    r = open();
  }
  if (r != OpenResult::Ok) {
    close();
    values_.clear();
    Log::error("preferences: cannot open '", path_, "'; values are kept in memory only");
  }
}

PrefStore::~PrefStore() { close(); }

PrefStore::OpenResult PrefStore::open() {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Log::error("preferences: cannot open '", path_, "': ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 100);  // brief waits only: one process owns the store

  // Read before changing anything, so a file that turns out unreadable is
  // moved aside exactly as it was found.
  rc = loadValues();
  if (rc != SQLITE_OK) {
    Log::error("preferences: cannot read '", path_, "': ", sqlite3_errmsg(db_));
    return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
  }

  // WAL: each write is one small appended transaction. NORMAL sync skips the
  // per-commit fsync; a committed transaction still survives a killed process.
  const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema};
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
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : stmts) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      Log::error("preferences: cannot prepare a statement on '", path_, "': ", sqlite3_errmsg(db_));
      return unreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
  }
  return OpenResult::Ok;
}

int PrefStore::loadValues() {
  bool hasTable = false;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st,
                              nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    hasTable = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK || !hasTable) return rc;

  st = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      Value v;
      switch (sqlite3_column_int(st, 1)) {
        case kInt:
          v.type = PrefType::Int;
          v.i = clampToInt(sqlite3_column_int64(st, 2));
          break;
        case kFloat:
          v.type = PrefType::Float;
          v.f = static_cast<float>(sqlite3_column_double(st, 2));
          break;
        case kString: {
          v.type = PrefType::String;
          const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
          v.s.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
          break;
        }
        default:
          Log::warning("preferences: key '", key, "' has an unknown stored type; ignored");
          continue;
      }
      values_[std::move(key)] = std::move(v);
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return rc;
}

void PrefStore::close() {
  for (sqlite3_stmt** s : {&upsert_, &remove_, &removeAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void PrefStore::moveAside() {
  namespace fs = std::filesystem;
  const long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string target = path_ + ".corrupt-" + std::to_string(now);
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = path_ + ".corrupt-" + std::to_string(now) + "." + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    Log::error("preferences: '", path_, "' cannot be read and cannot be moved aside: ", ec.message());
    return;
  }
  // The journal files belong to the old contents; keep them with it so they
  // are not replayed into the fresh store.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, target + suffix, ec);
  }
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

bool PrefStore::writeValue(const std::string& key, const Value& v) {
  if (!db_) {
    Log::error("preferences: key '", key, "' not written: the store file is not open");
    return false;
  }
  sqlite3_stmt* st = upsert_;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  switch (v.type) {
    case PrefType::Int:
      sqlite3_bind_int(st, 2, kInt);
      sqlite3_bind_int(st, 3, v.i);
      break;
    case PrefType::Float:
      sqlite3_bind_int(st, 2, kFloat);
      sqlite3_bind_double(st, 3, static_cast<double>(v.f));
      break;
    default:
      sqlite3_bind_int(st, 2, kString);
      sqlite3_bind_text(st, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
      break;
  }
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc != SQLITE_DONE) {
    Log::error("preferences: writing key '", key, "' to '", path_, "' failed: ", sqlite3_errmsg(db_),
               "; the value is kept in memory");
    if (inBatch_) batchFailed_ = true;
    return false;
  }
  return true;
}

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

bool PrefStore::batch(const std::function<void()>& writes) {
  if (!writes) return true;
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
  inBatch_ = false;
  if (db_ && !batchFailed_ && !exec("COMMIT")) batchFailed_ = true;
  if (!batchFailed_ || !db_) {
    undo_.clear();
    return true;
  }
  if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
  for (auto& [key, before] : undo_) {
    if (before) values_[key] = *before;
    else values_.erase(key);
  }
  undo_.clear();
  Log::error("preferences: a batch of writes to '", path_, "' did not land; no value of it was kept");
  return false;
}

void PrefStore::setInt(const std::string& key, int value) {
  remember(key);
  Value& v = values_[key];
  v = Value{PrefType::Int, value, 0.f, {}};
  writeValue(key, v);
}

void PrefStore::setFloat(const std::string& key, float value) {
  remember(key);
  Value& v = values_[key];
  v = Value{PrefType::Float, 0, value, {}};
  writeValue(key, v);
}

void PrefStore::setString(const std::string& key, const std::string& value) {
  remember(key);
  Value& v = values_[key];
  v = Value{PrefType::String, 0, 0.f, value};
  writeValue(key, v);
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

void PrefStore::deleteKey(const std::string& key) {
  remember(key);
  values_.erase(key);
  if (!db_) {
    Log::error("preferences: key '", key, "' not deleted from file: the store file is not open");
    return;
  }
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(remove_);
  sqlite3_reset(remove_);
  sqlite3_clear_bindings(remove_);
  if (rc != SQLITE_DONE) {
    Log::error("preferences: deleting key '", key, "' failed: ", sqlite3_errmsg(db_));
    if (inBatch_) batchFailed_ = true;
  }
}

void PrefStore::deleteAll() {
  for (const auto& [k, v] : values_) remember(k);
  values_.clear();
  if (!db_) {
    Log::error("preferences: keys not deleted from file: the store file is not open");
    return;
  }
  const int rc = sqlite3_step(removeAll_);
  sqlite3_reset(removeAll_);
  if (rc != SQLITE_DONE) {
    Log::error("preferences: deleting all keys failed: ", sqlite3_errmsg(db_));
    if (inBatch_) batchFailed_ = true;
  }
}

void PrefStore::save() {
  if (!db_) {
    Log::error("preferences: cannot save: the store file '", path_, "' is not open");
    return;
  }
  // A full checkpoint syncs the log, copies it into the main file and syncs that.
  int logFrames = 0, done = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &done);
  if (rc != SQLITE_OK) Log::error("preferences: saving '", path_, "' failed: ", sqlite3_errmsg(db_));
}

}  // namespace plat
