#pragma once
// LocalSocialPlatform: game services on this machine: sign-in always succeeds
// as the local player (no friends), achievements are logged, scores go to a
// table in the preference store's database, stamped by the given clock (the
// daily and weekly spans count back from it). Answers arrive in the next frame.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/services/LocalScoreTable.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/SocialPlatform.h"

namespace plat {

class LocalSocialPlatform : public SocialPlatform {
 public:
  /// The current instant.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  /// Scores are kept in the database at dbPath; the player's name and id come from settings.
  LocalSocialPlatform(std::shared_ptr<MainThreadDispatcher> dispatcher, const ServiceSettings& settings,
                      std::string dbPath, Clock clock = [] { return std::chrono::system_clock::now(); });
  void activate() override;
  void signIn(std::function<void(SignInStatus)> done) override;
  void authenticateLocalUser(Done done) override;
  LocalPlayer localUser() const override;
  void loadFriends(Done done) override;
  void unlockAchievement(const std::string& achievementId, Done done) override;
  void incrementAchievement(const std::string& achievementId, int steps, Done done) override;
  void reportScore(int64_t score, const std::string& boardId, Done done) override;
  void showLeaderboardUi() override;
  void loadLocalUserScore(const std::string& boardId, LeaderboardTimeSpan span,
                          std::function<void(const std::optional<LeaderboardScore>&)> done) override;
  void loadScores(const ScorePageRequest& request, std::function<void(const ScorePage&)> done) override;
  void loadUsers(const std::vector<std::string>& userIds,
                 std::function<void(const std::vector<UserProfile>&)> done) override;

 private:
  /// State shared with queued answers (the platform may be swapped out before they run).
  struct State {
    LocalPlayer player;
    LocalScoreTable scores;
    explicit State(std::string path) : scores(std::move(path)) {}
  };
  int64_t nowSeconds() const;
  int64_t since(LeaderboardTimeSpan span) const;
  void later(std::function<void()> fn) { dispatcher_->enqueue(std::move(fn)); }

  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::shared_ptr<State> state_;
  Clock clock_;
};

}  // namespace plat
