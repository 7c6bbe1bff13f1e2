#pragma once
// ScriptedSocialPlatform: game services under test control. Records every
// call; each request waits in a queue of its kind until the test answers it,
// so the test chooses outcomes and the order answers arrive in. Answers pass
// through a worker thread and run on the main thread in the next frame.
#include <deque>
#include <memory>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/services/ScriptedChannel.h"
#include "platform/services/SocialPlatform.h"

namespace plat {

class ScriptedSocialPlatform : public SocialPlatform {
 public:
  /// Answers go through dispatcher.
  explicit ScriptedSocialPlatform(std::shared_ptr<MainThreadDispatcher> dispatcher);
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

  /// Sets the local player (profile, authenticated flag, friends).
  void setLocalUser(LocalPlayer player);
  /// Answers the oldest request of its kind; each returns false (logged) when none pends.
  bool answerSignIn(SignInStatus status);         ///< Success also marks the player signed in
  bool answerLocalAuth(bool ok);                  ///< true also marks the player signed in
  bool answerFriends(bool ok, std::vector<UserProfile> friends = {});
  bool answerUnlock(bool ok);
  bool answerIncrement(bool ok);
  bool answerReport(bool ok);
  bool answerLocalScore(std::optional<LeaderboardScore> score);
  bool answerScores(ScorePage page);
  bool answerUsers(std::vector<UserProfile> profiles);
  /// The calls recorded so far.
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker handed every answer to the dispatcher.
  void flush() { channel_.flush(); }

 private:
  template <class T> using Queue = std::deque<std::function<void(const T&)>>;
  template <class T> bool answer(Queue<T>& q, const char* what, T value, std::function<void()> first = {});
  /// The local player, shared with answers waiting in the queues.
  struct PlayerState {
    std::mutex mutex;
    LocalPlayer player;
  };

  ScriptedChannel channel_;
  std::shared_ptr<PlayerState> player_ = std::make_shared<PlayerState>();
  Queue<SignInStatus> signIns_;
  Queue<bool> localAuths_, friends_, unlocks_, increments_, reports_;
  Queue<std::optional<LeaderboardScore>> localScores_;
  Queue<ScorePage> pages_;
  Queue<std::vector<UserProfile>> users_;
};

template <class T>
bool ScriptedSocialPlatform::answer(Queue<T>& q, const char* what, T value, std::function<void()> first) {
  if (q.empty()) {
    Log::error("scripted game services: no pending ", what);
    return false;
  }
  auto done = std::move(q.front());
  q.pop_front();
  channel_.onMain([done = std::move(done), value = std::move(value), first = std::move(first)] {
    if (first) first();  // state the answer changes, applied when it arrives
    if (done) done(value);
  });
  return true;
}

}  // namespace plat
