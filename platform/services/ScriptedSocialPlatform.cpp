/*
 * Logs game-service requests and parks their callbacks in queues that the answer calls empty from
 * the front through the shared answer() template. Some answers also pass a first step that updates
 * the local player, which runs on the main thread just before the callback. The player sits behind
 * its own mutex in a shared state object, so a posted answer can update it without referring to
 * this object. activate() and showLeaderboardUi() are logged and wait for no answer.
 */
#include "platform/services/ScriptedSocialPlatform.h"

namespace plat {

namespace {
// Gives the log a fixed word for a time span, so tests can compare plain text.
const char* spanName(LeaderboardTimeSpan s) {
  switch (s) {
    case LeaderboardTimeSpan::Daily: return "daily";
    case LeaderboardTimeSpan::Weekly: return "weekly";
    case LeaderboardTimeSpan::AllTime: return "all-time";
  }
  // Reached only by a value outside the cases above, such as a cast integer.
  return "?";
}
}  // namespace

ScriptedSocialPlatform::ScriptedSocialPlatform(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : channel_(std::move(dispatcher), "scripted game services") {}

void ScriptedSocialPlatform::activate() { calls().record("activate"); }

void ScriptedSocialPlatform::signIn(std::function<void(SignInStatus)> done) {
  calls().record("signIn");
  // The wrapper adapts a by-value callback to the queue's const reference signature. It also
  // carries the null check, because the wrapper itself is not null even when done is.
  signIns_.push_back([done = std::move(done)](const SignInStatus& s) { if (done) done(s); });
}

void ScriptedSocialPlatform::authenticateLocalUser(Done done) {
  calls().record("authenticateLocalUser");
  localAuths_.push_back([done = std::move(done)](const bool& ok) { if (done) done(ok); });
}

LocalPlayer ScriptedSocialPlatform::localUser() const {
  std::lock_guard<std::mutex> lock(player_->mutex);
  // Returns a copy made under the lock, so later answers do not change what the caller holds.
  return player_->player;
}

void ScriptedSocialPlatform::loadFriends(Done done) {
  calls().record("loadFriends");
  friends_.push_back([done = std::move(done)](const bool& ok) { if (done) done(ok); });
}

void ScriptedSocialPlatform::unlockAchievement(const std::string& id, Done done) {
  // The id goes to the log only. After unlocking "a" and then "b", the first answerUnlock()
  // answers "a".
  calls().record("unlockAchievement", {id});
  unlocks_.push_back([done = std::move(done)](const bool& ok) { if (done) done(ok); });
}

void ScriptedSocialPlatform::incrementAchievement(const std::string& id, int steps, Done done) {
  // The steps are logged but not added up, so no progress is kept here.
  calls().record("incrementAchievement", {id, std::to_string(steps)});
  increments_.push_back([done = std::move(done)](const bool& ok) { if (done) done(ok); });
}

void ScriptedSocialPlatform::reportScore(int64_t score, const std::string& boardId, Done done) {
  calls().record("reportScore", {std::to_string(score), boardId});
  reports_.push_back([done = std::move(done)](const bool& ok) { if (done) done(ok); });
}

void ScriptedSocialPlatform::showLeaderboardUi() { calls().record("showLeaderboardUi"); }

void ScriptedSocialPlatform::loadLocalUserScore(const std::string& boardId, LeaderboardTimeSpan span,
                                                std::function<void(const std::optional<LeaderboardScore>&)> done) {
  calls().record("loadLocalUserScore", {boardId, spanName(span)});
  // Stored without a wrapper because the signature already fits the queue; answer() skips it if it
  // is null.
  localScores_.push_back(std::move(done));
}

void ScriptedSocialPlatform::loadScores(const ScorePageRequest& r, std::function<void(const ScorePage&)> done) {
  // The arguments follow a fixed order: a request for ten top public rows of the week logs the
  // board id, "top", "10", "public" and "weekly".
  calls().record("loadScores", {r.boardId, r.start == LeaderboardStart::TopScores ? "top" : "player-centered",
                                std::to_string(r.rowCount),
                                r.collection == LeaderboardCollection::Public ? "public" : "social",
                                spanName(r.timeSpan)});
  pages_.push_back(std::move(done));
}

void ScriptedSocialPlatform::loadUsers(const std::vector<std::string>& ids,
                                       std::function<void(const std::vector<UserProfile>&)> done) {
  // The ids become the arguments themselves, so three ids log three arguments.
  calls().record("loadUsers", ids);
  users_.push_back(std::move(done));
}

void ScriptedSocialPlatform::setLocalUser(LocalPlayer player) {
  std::lock_guard<std::mutex> lock(player_->mutex);
  // Replaces the whole player at once, without waiting for the main thread as the answers do.
  player_->player = std::move(player);
}

bool ScriptedSocialPlatform::answerSignIn(SignInStatus status) {
  // This step locks and unlocks before the callback runs, so the callback can call localUser()
  // without deadlocking and sees the updated flag.
  return answer(signIns_, "sign-in", status, [st = player_, status] {
    std::lock_guard<std::mutex> lock(st->mutex);
    // Any other status leaves the flag as it was, so a failed sign-in does not sign out a player
    // already signed in.
    if (status == SignInStatus::Success) st->player.authenticated = true;
  });
}

bool ScriptedSocialPlatform::answerLocalAuth(bool ok) {
  // Uses a queue separate from signIn(), so the two can be answered in either order, though both
  // set the same flag.
  return answer(localAuths_, "local-user sign-in", ok, [st = player_, ok] {
    std::lock_guard<std::mutex> lock(st->mutex);
    if (ok) st->player.authenticated = true;
  });
}

bool ScriptedSocialPlatform::answerFriends(bool ok, std::vector<UserProfile> friends) {
  return answer(friends_, "friends load", ok, [st = player_, ok, friends = std::move(friends)] {
    std::lock_guard<std::mutex> lock(st->mutex);
    // Replaces the list rather than adding to it: success with the default empty list clears the
    // friends, while a failure keeps them.
    if (ok) st->player.friends = friends;
  });
}

// No first step is passed here, so the local player stays unchanged and the result goes only to
// the callback.
bool ScriptedSocialPlatform::answerUnlock(bool ok) { return answer(unlocks_, "achievement unlock", ok); }
bool ScriptedSocialPlatform::answerIncrement(bool ok) { return answer(increments_, "achievement increment", ok); }
bool ScriptedSocialPlatform::answerReport(bool ok) { return answer(reports_, "score report", ok); }
bool ScriptedSocialPlatform::answerLocalScore(std::optional<LeaderboardScore> score) {
  // An empty score is a real answer that reaches the callback; a false return means instead that
  // no request was waiting.
  return answer(localScores_, "local-user score load", std::move(score));
}
bool ScriptedSocialPlatform::answerScores(ScorePage page) { return answer(pages_, "score page load", std::move(page)); }
bool ScriptedSocialPlatform::answerUsers(std::vector<UserProfile> profiles) {
  return answer(users_, "profile load", std::move(profiles));
}

}  // namespace plat
