#pragma once
// SocialPlatform: the game-services platform: activation, sign-in, the local
// player and friends, achievements, score reports, its own leaderboard
// screen, score pages and profiles. Callbacks arrive on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SocialTypes.h"

namespace plat {

class SocialPlatform {
 public:
  /// Success or failure of a request.
  using Done = std::function<void(bool ok)>;

  virtual ~SocialPlatform() = default;
  /// Makes this platform the game's social platform.
  virtual void activate() = 0;
  /// Platform sign-in; done gets the status.
  virtual void signIn(std::function<void(SignInStatus)> done) = 0;
  /// The social platform's local-user sign-in; done gets whether it succeeded.
  virtual void authenticateLocalUser(Done done) = 0;
  /// Snapshot of the local player.
  virtual LocalPlayer localUser() const = 0;
  /// Loads the local player's friends into localUser().friends.
  virtual void loadFriends(Done done) = 0;
  /// Unlocks an achievement.
  virtual void unlockAchievement(const std::string& achievementId, Done done) = 0;
  /// Adds steps to an incremental achievement.
  virtual void incrementAchievement(const std::string& achievementId, int steps, Done done) = 0;
  /// Reports a score of the local player to a leaderboard.
  virtual void reportScore(int64_t score, const std::string& boardId, Done done) = 0;
  /// Opens the platform's own leaderboard screen.
  virtual void showLeaderboardUi() = 0;
  /// The local player's score on a board over a span (none: failed or no score).
  virtual void loadLocalUserScore(const std::string& boardId, LeaderboardTimeSpan span,
                                  std::function<void(const std::optional<LeaderboardScore>&)> done) = 0;
  /// One page of scores.
  virtual void loadScores(const ScorePageRequest& request, std::function<void(const ScorePage&)> done) = 0;
  /// Profiles of users by id (those that could be loaded).
  virtual void loadUsers(const std::vector<std::string>& userIds,
                         std::function<void(const std::vector<UserProfile>&)> done) = 0;
};

}  // namespace plat
