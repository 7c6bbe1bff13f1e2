/*
 * Runs the leaderboard panel from tab choice to filled rows. A span tab sets the time span and
 * goes through CheckAuth, which reports the stored score; a successful report schedules
 * DisplayLeaderboard. That sends two independent requests, and fillRowsWhenReady draws only after
 * both have answered. The friends tab skips the report and loads the friend list, then their
 * scores. Both paths raise display_, and their callbacks compare the number they captured with it
 * before touching the panel.
 */
#include "services/LeaderboardManager.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/render/Sprite.h"
#include "platform/services/DeviceServices.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/MenuBanner.h"

namespace {

plat::SocialPlatform& social() { return plat::DeviceServices::current().social(); }

void setText(const plat::Ref<plat::Text>& t, const std::string& s) {
  if (t) t->setText(s);
}

// Bounds-checked access, so the per-row and per-tab lists may differ in length or hold empty
// entries. An index of -1 cast to size_t becomes the largest value and also gives nullptr.
template <class T>
T* at(const std::vector<plat::Ref<T>>& v, size_t i) {
  return i < v.size() ? v[i].get() : nullptr;
}

// The tab label's anchored height, tweened over 0.1 s.
void tweenLabelHeight(plat::Text* label, float height) {
  if (!label) return;
  plat::RectTransform* r = plat::RectTransform::of(label->gameObject());
  plat::Tweens::sizeDelta(plat::Ref<plat::RectTransform>(r), plat::Vec2(r->sizeDelta().x, height), 0.1f);
}

std::shared_ptr<plat::Sprite> pictureSprite(const plat::UserProfile& p) {
  // The whole picture, pivot at its centre.
  return std::make_shared<plat::Sprite>(p.name, plat::Vec2(static_cast<float>(p.imageWidth),
                                                           static_cast<float>(p.imageHeight)),
                                        plat::Vec2(0.5f, 0.5f));
}

}  // namespace

// The string "DisplayLeaderboard" is also what ReportScoreToLeaderboard passes to invoke, so
// change the two together.
void LeaderboardManager::registerOps(plat::OpTable<LeaderboardManager>& t) {
  t.add("OpenLeaderboards", &LeaderboardManager::OpenLeaderboards);
  t.add("showAllTimeLB", &LeaderboardManager::showAllTimeLB);
  t.add("showDailyLB", &LeaderboardManager::showDailyLB);
  t.add("showWeeklyLB", &LeaderboardManager::showWeeklyLB);
  t.add("showFrnds", &LeaderboardManager::showFrnds);
  t.add("closeLB", &LeaderboardManager::closeLB);
  t.add("DisplayLeaderboard", &LeaderboardManager::DisplayLeaderboard);
}

// Only these three spellings count as on; "1", "yes" or an empty value reads as off.
bool LeaderboardManager::RemoteFlagOn(const std::string& v) { return v == "True" || v == "TRUE" || v == "true"; }

int64_t LeaderboardManager::StoredTotalScore() { return plat::Prefs::getInt("TotalScore", 0); }

// The handler's id is used whenever a handler exists, even if that id is empty; the settings are
// read only without one.
std::string LeaderboardManager::boardId() const {
  if (AchievmentsHandler::Instance) return AchievmentsHandler::Instance->leaderBoardId;
  return plat::DeviceServices::current().settings().leaderboardId;
}

void LeaderboardManager::onEnable() {
  setText(Lbinfo, "");
  for (const auto& row : LbObj)
    if (row) row->setActive(false);
}

// The remote flag is read again at each opening, so a value that arrives later takes effect the
// next time.
void LeaderboardManager::OpenLeaderboards() {
  MenuBanner::show();
  if (Sharebtn) Sharebtn->setActive(RemoteFlagOn(AdController::fbbtn));
  AttemptToDisplayLeaderboard(1);
  if (LeaderboardUI) LeaderboardUI->setActive(true);
}

// Unlike the daily and weekly tabs, this one repeats the whole opening, banner and share button
// included.
void LeaderboardManager::showAllTimeLB() {
  setText(Lbinfo, "");
  OpenLeaderboards();
}

void LeaderboardManager::showDailyLB() {
  setText(Lbinfo, "");
  AttemptToDisplayLeaderboard(2);
}

void LeaderboardManager::showWeeklyLB() {
  setText(Lbinfo, "");
  AttemptToDisplayLeaderboard(3);
}

void LeaderboardManager::showFrnds() {
  setText(Lbinfo, "");
  LoadFriends();
}

void LeaderboardManager::closeLB() {
  if (LeaderboardUI) LeaderboardUI->setActive(false);
  MenuBanner::destroy();
}

// Switches every tab off before turning the chosen one on, running to the longer of the two lists
// so that no highlight or label is left over. A tab of -1 leaves none selected.
void LeaderboardManager::selectTab(int tab) {
  for (size_t k = 0; k < std::max(lbtype.size(), lbtypeTxt.size()); ++k) {
    if (plat::Image* hl = at(lbtype, k)) hl->gameObject().setActive(false);
    tweenLabelHeight(at(lbtypeTxt, k), 0);
  }
  if (plat::Image* hl = at(lbtype, static_cast<size_t>(tab))) hl->gameObject().setActive(true);
  tweenLabelHeight(at(lbtypeTxt, static_cast<size_t>(tab)), 15);
}

// The argument is not a Tab index: 1 selects tab 3 (AllTime), 2 selects tab 0 (Daily) and 3
// selects tab 1 (Weekly). Another value clears the selection, keeps the earlier time span and
// requests nothing.
void LeaderboardManager::AttemptToDisplayLeaderboard(int i) {
  int tab;
  switch (i) {
    case 3: leaderboardTimeSpan = plat::LeaderboardTimeSpan::Weekly; tab = Weekly; break;
    case 2: leaderboardTimeSpan = plat::LeaderboardTimeSpan::Daily; tab = Daily; break;
    case 1: leaderboardTimeSpan = plat::LeaderboardTimeSpan::AllTime; tab = AllTime; break;
    default:
      selectTab(-1);
      return;
  }
  selectTab(tab);
  CheckAuth();
}

void LeaderboardManager::CheckAuth() {
  isShown = false;
  if (social().localUser().authenticated) {
    ReportScoreToLeaderboard(StoredTotalScore());
    return;
  }
  plat::Ref<LeaderboardManager> self(this);
  social().authenticateLocalUser([self](bool ok) {
    // The sign-in may finish after this component is gone, so the reference is tested before any
    // member is used.
    if (!self) return;
    if (!ok) {
      setText(self->Lbinfo, kComeBack);
      return;
    }
    // Signed in: the score goes up; the list comes with the next tab or opening.
    if (AchievmentsHandler::Instance) {
      AchievmentsHandler::Instance->PushCoins(StoredTotalScore());
      AchievmentsHandler::Instance->SendPendingUnlocks();
    }
  });
}

// Refreshes leaderboardID, which DisplayLeaderboard then reuses. When the report fails no list is
// requested and the rows stay as they are.
void LeaderboardManager::ReportScoreToLeaderboard(int64_t score) {
  leaderboardID = boardId();
  plat::Ref<LeaderboardManager> self(this);
  social().reportScore(score, leaderboardID, [self, score](bool ok) {
    if (!self) return;
    if (!ok) {
      plat::Log::warning("LeaderboardManager: score ", score, " not reported; no list");
      return;
    }
    // The span is read when the delayed call runs, not here: a switch from daily to weekly within
    // the two seconds makes this call show weekly scores.
    self->invoke("DisplayLeaderboard", 2);
  });
}

// State is reset before either request goes out, so an answer can't be combined with results of
// the previous display.
void LeaderboardManager::DisplayLeaderboard() {
  ClearExistingScores();
  if (leaderboardID.empty()) leaderboardID = boardId();
  const uint64_t display = ++display_;
  ownScore_.reset();
  ownScoreArrived_ = false;
  page_.reset();
  profiles_.reset();
  plat::Ref<LeaderboardManager> self(this);
  // A: the player's own score over the span the page shows.
  social().loadLocalUserScore(boardId(), leaderboardTimeSpan,
                              [self, display](const std::optional<plat::LeaderboardScore>& own) {
                                // With display 4 still waiting when display 5 starts, the answer
                                // for 4 fails this comparison and changes nothing.
                                if (!self || display != self->display_) return;
                                self->ownScore_ = own;
                                // Kept apart from ownScore_ because "no score" is a valid answer
                                // too; an empty ownScore_ alone could not tell it from a pending
                                // request.
                                self->ownScoreArrived_ = true;
                                if (own) {
                                  const plat::UserProfile me = social().localUser().profile;
                                  setText(self->your_names, me.name);
                                  setText(self->your_xp, std::to_string(own->value));
                                  if (self->your_img && me.hasImage()) self->your_img->setSprite(pictureSprite(me));
                                }
                                // Called from both request chains; whichever finishes last does
                                // the drawing.
                                self->fillRowsWhenReady(display);
                              });
  // B: a page of the span, then the profiles of its players.
  plat::ScorePageRequest request;
  request.boardId = leaderboardID;
  request.start = leaderboardStart;
  request.rowCount = scoresToDisplay;
  request.collection = leaderboardType;
  request.timeSpan = leaderboardTimeSpan;
  social().loadScores(request, [self, display](const plat::ScorePage& page) {
    if (!self || display != self->display_) return;
    self->page_ = page;
    const auto& mine = page.playerScore;
    if (!mine) {
      setText(self->your_Ranks, "Unranked");
    } else {
      setText(self->your_names, social().localUser().profile.name);
      setText(self->your_xp, std::to_string(mine->value));
      // A rank of -1 is treated as no rank, the same as a page without a player score.
      setText(self->your_Ranks, mine->rank == -1 ? "Unranked" : std::to_string(mine->rank));
    }
    std::vector<std::string> ids;
    for (const auto& s : page.scores) ids.push_back(s.userId);
    // Nested because the user ids are known only once the page has arrived.
    social().loadUsers(ids, [self, display](const std::vector<plat::UserProfile>& profiles) {
      if (!self || display != self->display_) return;
      self->profiles_ = profiles;
      self->fillRowsWhenReady(display);
    });
  });
}

// Merges the player into the page, relying on scores in descending order. With page scores 90, 70,
// 50 and an own score of 60 that is not on the page, the rows become 90, 70, 60, 50.
void LeaderboardManager::fillRowsWhenReady(uint64_t display) {
  if (display != display_ || !ownScoreArrived_ || !page_ || !profiles_) return;  // both answers are needed
  if (profiles_->empty()) return;  // no profile loaded: no row
  std::map<std::string, std::string> nameOf;
  for (const auto& p : *profiles_) nameOf[p.id] = p.name;
  const plat::UserProfile me = social().localUser().profile;
  bool onPage = false;
  for (const auto& s : page_->scores) onPage = onPage || s.userId == me.id;
  // The player is shown once: at their own entry when the page has it, else before the first lower score.
  bool placed = onPage || !ownScore_;
  std::vector<Row> rows;
  for (const auto& s : page_->scores) {
    // The comparison is strict, so on a tie the player comes after the others: an own score of 60
    // is not placed before another 60.
    if (!placed && ownScore_->value > s.value) {
      rows.push_back({me.name, ownScore_->value, true});
      placed = true;
    }
    // The player's own entry uses the page's score, not ownScore_, and takes the name from the
    // local profile.
    if (s.userId == me.id) {
      rows.push_back({me.name, s.value, true});
      continue;
    }
    auto it = nameOf.find(s.userId);
    // A player whose profile was not returned keeps the row and score, with an empty name.
    rows.push_back({it == nameOf.end() ? std::string() : it->second, s.value, false});
  }
  // A page shorter than requested means the board ends there, so the player can follow as the last
  // row. After a full page, say 10 of 10, unseen players may come in between, so no row is added.
  const bool pageHasRoom = static_cast<int>(page_->scores.size()) < scoresToDisplay;
  if (!placed && pageHasRoom) rows.push_back({me.name, ownScore_->value, true});  // last of the board
  showRows(rows);
}

// Expects rows already cleared, since it doesn't hide unused ones. Entries beyond LbObj are
// dropped, and isShown is set only if the player's row really got an object: 11 entries on 10
// objects lose the last.
void LeaderboardManager::showRows(const std::vector<Row>& rows) {
  isShown = false;
  for (size_t j = 0; j < rows.size() && j < LbObj.size(); ++j) {
    if (!LbObj[j]) continue;
    LbObj[j]->setActive(true);
    if (plat::Text* n = at(names, j)) n->setText(rows[j].name);
    if (plat::Text* x = at(xp, j)) x->setText(std::to_string(rows[j].score));
    if (rows[j].localPlayer) isShown = true;
  }
}

void LeaderboardManager::ClearExistingScores() {
  for (size_t j = 0; j < LbObj.size(); ++j) {
    if (LbObj[j]) LbObj[j]->setActive(false);
    if (plat::Text* n = at(names, j)) n->setText("");
    if (plat::Text* x = at(xp, j)) x->setText("");
    if (plat::Image* i = at(img, j)) i->setSprite(nullptr);
  }
}

void LeaderboardManager::LoadFriends() {
  selectTab(Friends);
  // Taking a new number also cancels the drawing of a score page still on its way from another
  // tab.
  const uint64_t display = ++display_;
  plat::Ref<LeaderboardManager> self(this);
  social().loadFriends([self, display](bool ok) {
    if (!self || display != self->display_) return;
    if (!ok) {
      self->friendCount = 0;
      setText(self->Lbinfo, kComeBack);
      return;
    }
    const std::vector<plat::UserProfile> friends = social().localUser().friends;
    self->friendCount = static_cast<int>(friends.size());
    // Keyed by user id, so a friend listed twice gets one row.
    std::map<std::string, std::string> userMap;
    for (const auto& f : friends) userMap[f.id] = f.name;
    if (userMap.empty()) {
      self->DisplayFriends(userMap);
      return;
    }
    // The friends' scores over the chosen span, from the social collection of the board.
    plat::ScorePageRequest request;
    request.boardId = self->boardId();
    request.start = plat::LeaderboardStart::TopScores;
    // Asks for at least one row per friend: with scoresToDisplay at 10, 25 friends request 25 rows
    // and 3 friends request 10.
    request.rowCount = std::max(self->scoresToDisplay, static_cast<int>(userMap.size()));
    request.collection = plat::LeaderboardCollection::Social;
    request.timeSpan = self->leaderboardTimeSpan;
    social().loadScores(request, [self, display, userMap](const plat::ScorePage& page) {
      if (!self || display != self->display_) return;
      // Cleared even when the page is invalid, so scores of an earlier span don't remain; the
      // friends are then listed with "0".
      self->friendScores_.clear();
      if (page.valid)
        for (const auto& s : page.scores) self->friendScores_[s.userId] = s.value;
      self->DisplayFriends(userMap);
    });
  });
}

// Rows follow the map's order, which is by user id and not by score. Friends beyond the last row
// object are left out.
void LeaderboardManager::DisplayFriends(const std::map<std::string, std::string>& userMap) {
  ClearExistingScores();
  if (userMap.empty()) {
    setText(Lbinfo, kNoFriends);
    return;
  }
  size_t i = 0;
  for (const auto& [id, name] : userMap) {
    if (i >= LbObj.size()) break;
    if (LbObj[i]) LbObj[i]->setActive(true);
    if (plat::Text* n = at(names, i)) n->setText(name);
    if (plat::Text* x = at(xp, i)) x->setText(GetScoreForUser(id));
    ++i;
  }
}

std::string LeaderboardManager::GetScoreForUser(const std::string& userId) const {
  auto it = friendScores_.find(userId);
  return it == friendScores_.end() ? "0" : std::to_string(it->second);
}
