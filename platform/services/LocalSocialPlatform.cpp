/*
 * Serves sign-in, scores and profiles from local state and answers through the dispatcher. Queued
 * actions that need the player or the score table hold the shared State, and none captures this.
 * Score times and span limits are fixed when a call is made, while the database work happens
 * later, on the thread that drains the dispatcher.
 */
#include "platform/services/LocalSocialPlatform.h"

#include <chrono>

#include "platform/base/Log.h"

namespace plat {

LocalSocialPlatform::LocalSocialPlatform(std::shared_ptr<MainThreadDispatcher> dispatcher,
                                         const ServiceSettings& settings, std::string dbPath, Clock clock)
    : dispatcher_(std::move(dispatcher)), state_(std::make_shared<State>(std::move(dbPath))), clock_(std::move(clock)) {
  state_->player.profile.id = settings.localPlayerId;
  state_->player.profile.name = settings.localPlayerName;
}

int64_t LocalSocialPlatform::nowSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(clock_().time_since_epoch()).count();
}

// Gives the earliest time that still counts. The spans are rolling, not calendar days: at 1000000
// seconds, Daily starts at 913600 and Weekly at 395200.
int64_t LocalSocialPlatform::since(LeaderboardTimeSpan span) const {
  const int64_t now = nowSeconds();
  switch (span) {
    case LeaderboardTimeSpan::Daily: return now - 24 * 3600;
    case LeaderboardTimeSpan::Weekly: return now - 7 * 24 * 3600;
    case LeaderboardTimeSpan::AllTime: return 0;
  }
  // Reached only for a value outside the cases above, which then counts as all time.
  return 0;
}

void LocalSocialPlatform::activate() { Log::info("game services: local platform active"); }

void LocalSocialPlatform::signIn(std::function<void(SignInStatus)> done) {
  later([st = state_, done = std::move(done)] {
    st->player.authenticated = true;
    if (done) done(SignInStatus::Success);
  });
}

void LocalSocialPlatform::authenticateLocalUser(Done done) {
  later([st = state_, done = std::move(done)] {
    st->player.authenticated = true;
    if (done) done(true);
  });
}

// authenticated stays false until a queued sign-in has run, not merely been requested.
LocalPlayer LocalSocialPlatform::localUser() const { return state_->player; }

void LocalSocialPlatform::loadFriends(Done done) {
  later([st = state_, done = std::move(done)] {
    // Read when the action runs, so a sign-in queued just before already counts.
    if (done) done(st->player.authenticated);
  });
}

void LocalSocialPlatform::unlockAchievement(const std::string& id, Done done) {
  Log::info("game services: achievement '", id, "' unlocked (local)");
  // The log line is written at once; only the answer is queued, and without a callback nothing is.
  if (done) later([done = std::move(done)] { done(true); });
}

void LocalSocialPlatform::incrementAchievement(const std::string& id, int steps, Done done) {
  Log::info("game services: achievement '", id, "' +", steps, " (local)");
  if (done) later([done = std::move(done)] { done(true); });
}

void LocalSocialPlatform::reportScore(int64_t score, const std::string& boardId, Done done) {
  // Queued even without a callback, because the score is stored inside. now is taken here, so the
  // row carries the time of the report and not of the drain.
  later([st = state_, score, boardId, now = nowSeconds(), done = std::move(done)] {
    // An empty board id stops the test early and never reaches the database.
    const bool ok = !boardId.empty() && st->scores.report(boardId, st->player.profile.id, score, now);
    if (boardId.empty()) Log::error("game services: score report without a leaderboard id");
    if (done) done(ok);
  });
}

void LocalSocialPlatform::showLeaderboardUi() { Log::info("game services: leaderboard screen (local: nothing shown)"); }

void LocalSocialPlatform::loadLocalUserScore(const std::string& boardId, LeaderboardTimeSpan span,
                                             std::function<void(const std::optional<LeaderboardScore>&)> done) {
  later([st = state_, boardId, from = since(span), done = std::move(done)] {
    if (done) done(st->scores.userScore(boardId, st->player.profile.id, from));
  });
}

void LocalSocialPlatform::loadScores(const ScorePageRequest& req, std::function<void(const ScorePage&)> done) {
  later([st = state_, req, from = since(req.timeSpan), done = std::move(done)] {
    ScorePage page;
    page.boardId = req.boardId;
    // An empty board id still gets an answer, with a page marked invalid and no queries made.
    page.valid = !req.boardId.empty();
    if (page.valid) {
      page.scores = st->scores.top(req.boardId, from, req.rowCount);
      // Looked up separately, so the player's score is present even when it ranks below the last
      // row of the page.
      page.playerScore = st->scores.userScore(req.boardId, st->player.profile.id, from);
    }
    if (done) done(page);
  });
}

void LocalSocialPlatform::loadUsers(const std::vector<std::string>& ids,
                                    std::function<void(const std::vector<UserProfile>&)> done) {
  later([st = state_, ids, done = std::move(done)] {
    std::vector<UserProfile> out;
    for (const auto& id : ids)
      if (id == st->player.profile.id) out.push_back(st->player.profile);
    if (done) done(out);
  });
}

}  // namespace plat
