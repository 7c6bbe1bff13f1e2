#pragma once
// AchievmentsHandler: the persistent game-services component. It signs the
// player in, keeps each achievement's progress in the preference store,
// unlocks it on the platform when its target is reached (an unlock that
// cannot be sent while signed out waits for the next sign-in), reports the
// leaderboard score, and drives the achievements panel with its claim
// buttons: each claim pays once, in one batch of stored writes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/SocialTypes.h"

namespace plat {
class Text;
}

class AchievmentsHandler : public plat::Behaviour {
  PLAT_COMPONENT(AchievmentsHandler, plat::Behaviour)

 public:
  /// One achievement of the list; its index is the achievement index.
  struct AchievementConfig {
    int target = 1;                ///< progress needed to complete
    int rewardCoins = 0;           ///< total score on completion, coins on claim
    std::string achievmnetId;      ///< game-services id (the settings' id of this index when empty)
    plat::Ref<plat::Text> text;    ///< progress label "progress/target", may be none
  };
  /// A claim button with a fixed reward, paid once its achievement (same index) is complete.
  struct FixedClaim {
    const char* flag;     ///< stored claim flag
    int buttonIndex;      ///< its button and achievement index
    int totalScore;       ///< added to "TotalScore"
  };
  /// The fixed claims, in the order the panel marks them.
  static const std::vector<FixedClaim>& FixedClaims();

  static inline plat::Ref<AchievmentsHandler> Instance;
  plat::Ref<plat::GameObject> AchievmentsUI;                 ///< the achievements panel
  std::string leaderBoardId;                                 ///< the game's leaderboard (the settings' id when empty)
  plat::Ref<plat::Text> coinsText;                           ///< coin balance on the panel
  std::vector<AchievementConfig> achievementConfig;          ///< the achievement list
  std::vector<plat::Ref<plat::GameObject>> AchievementButton;  ///< claim button per achievement index
  std::vector<std::pair<int, int>> progressReports;          ///< (index, step) of each progress report, newest last

  void awake() override;    ///< first copy only: Instance, ids from the settings
  void start() override;    ///< persistent object, missing flags stored as 0, sign-in
  void OpenAchPage();       ///< opens the panel with the banner
  void Close();             ///< closes the panel, removes the banner
  void UpdateAchievementProgress(int index, int step);  ///< adds progress, capped; completes once
  void ClaimAchievment(int index);  ///< pays a completed achievement's claim once
  void ClaimL6();
  void ClaimL15();
  void ClaimL25();
  void ClaimRWD();
  void ClaimShield();
  void ShowAchievement();   ///< buttons of completed and claimed achievements, labels
  void CheckDetails();      ///< coin label and progress labels
  void PushCoins(int64_t xp);  ///< reports xp to the leaderboard
  void UnlockAchievement(const std::string& achievementId);  ///< signed in: sent now; else after the next sign-in
  void UnlockachivmentComplete(int index);                   ///< completes an achievement at once
  void IncrementAchievement(const std::string& achievementId, int steps);  ///< signed in only
  void ShowLeaderboards();  ///< the platform's own leaderboard screen
  void SendPendingUnlocks();  ///< sends the unlocks that waited for a sign-in
  void OnSignInResult(plat::SignInStatus status);
  void ProcessAuthentication(bool success);
  /// The one place claim rewards reach the coin balance (read, add, write).
  static void PayRewardCoins(int coins);
  static void registerOps(plat::OpTable<AchievmentsHandler>& t);

 private:
  void claimFixed(const FixedClaim& claim);
  void markClaimed(int buttonIndex);
  int indexOf(const std::string& achievementId) const;
  bool duplicate_ = false;  // a later copy: does nothing and removes itself
};
