#pragma once
// LocalScoreTable: leaderboard scores of this device in a SQLite table kept in
// the preference store's database file. Queries use bound parameters only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SocialTypes.h"

struct sqlite3;

namespace plat {

class LocalScoreTable {
 public:
  /// The table lives in the database at dbPath (opened on first use).
  explicit LocalScoreTable(std::string dbPath) : path_(std::move(dbPath)) {}
  /// Closes the database.
  ~LocalScoreTable();
  LocalScoreTable(const LocalScoreTable&) = delete;
  LocalScoreTable& operator=(const LocalScoreTable&) = delete;

  /// Stores one reported score at a time (seconds since the epoch); false (logged) on failure.
  bool report(const std::string& boardId, const std::string& userId, int64_t value, int64_t timeSec);
  /// Best score of each user reported since sinceSec, best first (ties by user id), at most limit, ranked.
  std::vector<LeaderboardScore> top(const std::string& boardId, int64_t sinceSec, int limit);
  /// One user's best since sinceSec with its rank; none when the user has no score then.
  std::optional<LeaderboardScore> userScore(const std::string& boardId, const std::string& userId, int64_t sinceSec);

 private:
  bool open();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool failed_ = false;
};

}  // namespace plat
