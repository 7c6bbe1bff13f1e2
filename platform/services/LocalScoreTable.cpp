/*
 * Stores each reported score as its own row and works out bests and ranks when asked. report, top
 * and userScore call open first, which connects on first use and remembers a failure, so a bad
 * path is tried and logged once. They then prepare a Statement, bind its parameters and step it.
 */
#include "platform/services/LocalScoreTable.h"

#include <sqlite3.h>

#include "platform/base/Log.h"

namespace plat {

namespace {

// A prepared statement finalized on scope exit.
struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement(sqlite3* db, const char* sql) {
    // A null st tells callers that the SQL could not be prepared; they test it before binding.
    // Finalizing null does nothing.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) st = nullptr;
  }
  ~Statement() { sqlite3_finalize(st); }
  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so s need not outlive
  // the call.
  void text(int i, const std::string& s) { sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT); }
  void integer(int i, int64_t v) { sqlite3_bind_int64(st, i, v); }
  // Columns count from 0, unlike parameters. The text is fetched before its byte count, since the
  // fetch may convert the value; NULL gives an empty string.
  std::string columnText(int i) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
  }
};

}  // namespace

LocalScoreTable::~LocalScoreTable() {
  if (db_) sqlite3_close(db_);
}

bool LocalScoreTable::open() {
  if (db_) return true;
  if (failed_) return false;
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Log::error("scores: cannot open '", path_, "': ", db_ ? sqlite3_errmsg(db_) : "no memory");
    // A failed open usually still yields a handle that must be closed; closing null is harmless.
    sqlite3_close(db_);
    db_ = nullptr;
    failed_ = true;
    return false;
  }
  // Another connection may hold the file's lock, so calls retry for about 200 ms before they fail
  // as busy.
  sqlite3_busy_timeout(db_, 200);
  const char* schema =
      "CREATE TABLE IF NOT EXISTS leaderboard_scores("
      "board TEXT NOT NULL, user TEXT NOT NULL, value INTEGER NOT NULL, time INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS leaderboard_scores_board ON leaderboard_scores(board, time);";
  if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::error("scores: cannot create the score table in '", path_, "': ", sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    failed_ = true;
    return false;
  }
  return true;
}

bool LocalScoreTable::report(const std::string& boardId, const std::string& userId, int64_t value, int64_t timeSec) {
  if (!open()) return false;
  Statement s(db_, "INSERT INTO leaderboard_scores(board, user, value, time) VALUES(?1, ?2, ?3, ?4)");
  if (!s.st) return false;
  s.text(1, boardId);
  s.text(2, userId);
  s.integer(3, value);
  s.integer(4, timeSec);
  if (sqlite3_step(s.st) != SQLITE_DONE) {
    Log::error("scores: cannot store a score: ", sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

std::vector<LeaderboardScore> LocalScoreTable::top(const std::string& boardId, int64_t sinceSec, int limit) {
  std::vector<LeaderboardScore> out;
  if (limit <= 0 || !open()) return out;
  Statement s(db_,
              "SELECT user, MAX(value) AS best FROM leaderboard_scores WHERE board = ?1 AND time >= ?2 "
              "GROUP BY user ORDER BY best DESC, user ASC LIMIT ?3");
  if (!s.st) return out;
  s.text(1, boardId);
  s.integer(2, sinceSec);
  s.integer(3, limit);
  while (sqlite3_step(s.st) == SQLITE_ROW)
    out.push_back({s.columnText(0), sqlite3_column_int64(s.st, 1), static_cast<int64_t>(out.size() + 1)});
  return out;
}

std::optional<LeaderboardScore> LocalScoreTable::userScore(const std::string& boardId, const std::string& userId,
                                                           int64_t sinceSec) {
  if (!open()) return std::nullopt;
  // The rank is one more than the number of users with a strictly higher best. Bests of 50, 40, 40
  // and 30 give ranks 1, 2, 2 and 4, while top numbers the same rows 1 to 4.
  Statement s(db_,
              "WITH bests AS (SELECT user, MAX(value) AS best FROM leaderboard_scores "
              "WHERE board = ?1 AND time >= ?2 GROUP BY user) "
              "SELECT me.best, (SELECT COUNT(*) FROM bests o WHERE o.best > me.best) + 1 "
              "FROM bests me WHERE me.user = ?3");
  if (!s.st) return std::nullopt;
  s.text(1, boardId);
  s.integer(2, sinceSec);
  s.text(3, userId);
  if (sqlite3_step(s.st) != SQLITE_ROW) return std::nullopt;
  return LeaderboardScore{userId, sqlite3_column_int64(s.st, 0), sqlite3_column_int64(s.st, 1)};
}

}  // namespace plat
