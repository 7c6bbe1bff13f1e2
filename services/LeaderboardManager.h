#pragma once
// LeaderboardManager: the leaderboard panel of the main menu: four tabs
// (daily, weekly, all time, friends), rows of the best scores of the chosen
// span with the local player shown once at the place of their score over
// that same span, the player's own line, and friends with their scores.
// Opening the panel signs in when needed and reports the stored total score
// first. Answers of an older display are dropped, whatever order they come in.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/SocialTypes.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

class LeaderboardManager : public plat::Behaviour {
  PLAT_COMPONENT(LeaderboardManager, plat::Behaviour)

 public:
  /// Tab indices of lbtype and lbtypeTxt.
  enum Tab { Daily = 0, Weekly = 1, Friends = 2, AllTime = 3 };
  static constexpr const char* kComeBack = "Come back after some time.";
  static constexpr const char* kNoFriends = " No Friends To Show ";

  static inline plat::Ref<LeaderboardManager> Instance;
  plat::Ref<plat::GameObject> LeaderboardUI;              ///< the panel
  plat::Ref<plat::GameObject> Sharebtn;                   ///< shown when the remote setting allows it
  std::vector<plat::Ref<plat::GameObject>> LbObj;         ///< rows in rank order
  plat::Ref<plat::Text> Lbinfo;                           ///< information line
  std::vector<plat::Ref<plat::Text>> names;               ///< per row: player name
  std::vector<plat::Ref<plat::Image>> img;                ///< per row: picture
  std::vector<plat::Ref<plat::Text>> xp;                  ///< per row: score
  std::vector<plat::Ref<plat::Text>> Ranks;               ///< per row: rank label (content, not written)
  plat::Ref<plat::Text> your_names, your_xp, your_Ranks;  ///< the local player's line
  plat::Ref<plat::Image> your_img;
  bool isShown = false;                                   ///< the local player is in the rows shown
  std::vector<plat::Ref<plat::Image>> lbtype;             ///< tab highlights
  std::vector<plat::Ref<plat::Text>> lbtypeTxt;           ///< tab labels
  std::string leaderboardID;                              ///< the board last used
  plat::LeaderboardStart leaderboardStart = plat::LeaderboardStart::TopScores;
  int scoresToDisplay = 10;
  plat::LeaderboardCollection leaderboardType = plat::LeaderboardCollection::Public;
  plat::LeaderboardTimeSpan leaderboardTimeSpan = plat::LeaderboardTimeSpan::AllTime;
  int friendCount = 0;

  void awake() override { Instance = this; }
  void onEnable() override;                 ///< empty information line, rows hidden
  void OpenLeaderboards();                  ///< banner, share button, all-time tab, panel on
  void showAllTimeLB();
  void showDailyLB();
  void showWeeklyLB();
  void showFrnds();
  void closeLB();                           ///< panel off, banner removed
  void AttemptToDisplayLeaderboard(int i);  ///< 1 all time, 2 daily, 3 weekly; then the sign-in check
  void CheckAuth();                         ///< report the score (signing in first when needed)
  void ReportScoreToLeaderboard(int64_t score);  ///< then the list 2 s later
  void DisplayLeaderboard();                ///< the player's score and a page of the chosen span
  void LoadFriends();                       ///< the friends tab
  void DisplayFriends(const std::map<std::string, std::string>& userMap);
  void ClearExistingScores();               ///< rows hidden and emptied
  std::string GetScoreForUser(const std::string& userId) const;  ///< a friend's score, "0" when none
  /// Whether a remote setting reads as on: "True", "TRUE" or "true".
  static bool RemoteFlagOn(const std::string& value);
  /// The stored total score as a whole number.
  static int64_t StoredTotalScore();
  static void registerOps(plat::OpTable<LeaderboardManager>& t);

 private:
  /// One row to show: a name and a score.
  struct Row {
    std::string name;
    int64_t score = 0;
    bool localPlayer = false;
  };
  void selectTab(int tab);
  void showRows(const std::vector<Row>& rows);
  void fillRowsWhenReady(uint64_t display);
  std::string boardId() const;

  uint64_t display_ = 0;                              // id of the newest display; older answers are dropped
  std::optional<plat::LeaderboardScore> ownScore_;    // the player's score over the shown span
  bool ownScoreArrived_ = false;
  std::optional<plat::ScorePage> page_;
  std::optional<std::vector<plat::UserProfile>> profiles_;
  std::map<std::string, int64_t> friendScores_;
};
