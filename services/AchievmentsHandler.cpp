/*
 * Stores achievement progress, completion and claims under indexed preference keys and passes them
 * on to the social service and the panel. Progress that reaches its target sets a done flag and a
 * pending flag. The pending flag is cleared when the platform confirms the unlock, and a
 * successful sign-in resends what is still pending. Claims require the done flag and set a claim
 * flag in the same batch as the payment. The panel is refreshed from these stored values, so it
 * looks the same after a restart.
 */
#include "services/AchievmentsHandler.h"

#include "framework/GameData.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/MenuBanner.h"

using plat::Prefs;

namespace {

plat::SocialPlatform& social() { return plat::DeviceServices::current().social(); }
bool signedIn() { return social().localUser().authenticated; }

// key(kDone, 3) gives "Achievment3". Changing a prefix would leave the progress that players have
// already stored unread.
std::string key(const char* family, int i) { return family + std::to_string(i); }
const char* kDone = "Achievment";
const char* kClaimed = "AchievmentClaim";
const char* kProgress = "AchProgress";
const char* kPending = "AchUnlockPending";  // 1: completed, platform unlock not yet confirmed

void addTotalScore(float amount) { Prefs::setFloat("TotalScore", Prefs::getFloat("TotalScore", 0) + amount); }

}  // namespace

const std::vector<AchievmentsHandler::FixedClaim>& AchievmentsHandler::FixedClaims() {
  // The Claim methods pick their row by position, so reordering these rows would change which
  // claim each method pays.
  static const std::vector<FixedClaim> claims = {{"ClaimShield", 4, 1000},
                                                 {"ClaimL6", 0, 3000},
                                                 {"ClaimL15", 1, 4000},
                                                 {"ClaimL25", 2, 6000},
                                                 {"ClaimRWD", 3, 2000}};
  return claims;
}

void AchievmentsHandler::registerOps(plat::OpTable<AchievmentsHandler>& t) {
  t.add("OpenAchPage", &AchievmentsHandler::OpenAchPage);
  t.add("Close", &AchievmentsHandler::Close);
  t.add("ClaimAchievment", &AchievmentsHandler::ClaimAchievment);
  t.add("ClaimL6", &AchievmentsHandler::ClaimL6);
  t.add("ClaimL15", &AchievmentsHandler::ClaimL15);
  t.add("ClaimL25", &AchievmentsHandler::ClaimL25);
  t.add("ClaimRWD", &AchievmentsHandler::ClaimRWD);
  t.add("ClaimShield", &AchievmentsHandler::ClaimShield);
  t.add("ShowAchievement", &AchievmentsHandler::ShowAchievement);
  t.add("UnlockachivmentComplete", &AchievmentsHandler::UnlockachivmentComplete);
  t.add("ShowLeaderboards", &AchievmentsHandler::ShowLeaderboards);
}

void AchievmentsHandler::awake() {
  if (Instance && Instance.get() != this) {
    // The service object of the first scene stays for the whole launch; a later copy leaves.
    duplicate_ = true;
    plat::Log::warning("AchievmentsHandler: a second copy removed; the first one stays");
    gameObject().runtime().destroy(this);
    return;
  }
  Instance = this;
  const plat::ServiceSettings& settings = plat::DeviceServices::current().settings();
  // Ids set on the component win. The settings fill only the empty ones, matched by index up to
  // the end of the shorter list.
  if (leaderBoardId.empty()) leaderBoardId = settings.leaderboardId;
  for (size_t i = 0; i < achievementConfig.size() && i < settings.achievementIds.size(); ++i)
    if (achievementConfig[i].achievmnetId.empty()) achievementConfig[i].achievmnetId = settings.achievementIds[i];
}

void AchievmentsHandler::start() {
  // A copy marked in awake() must not sign in a second time or make its object persistent.
  if (duplicate_) return;
  gameObject().runtime().dontDestroyOnLoad(&gameObject());
  // Only missing keys are written, so flags from earlier launches survive.
  Prefs::batch([&] {
    for (const FixedClaim& c : FixedClaims())
      if (!Prefs::hasKey(c.flag)) Prefs::setInt(c.flag, 0);
    for (size_t i = 0; i < AchievementButton.size(); ++i)
      if (!Prefs::hasKey(key(kDone, static_cast<int>(i)))) Prefs::setInt(key(kDone, static_cast<int>(i)), 0);
  });
  social().activate();
  // The callbacks test this reference because a reply can arrive after the component is gone.
  plat::Ref<AchievmentsHandler> self(this);
  social().signIn([self](plat::SignInStatus s) {
    if (self) self->OnSignInResult(s);
  });
  social().authenticateLocalUser([self](bool ok) {
    if (self) self->ProcessAuthentication(ok);
  });
}

void AchievmentsHandler::OnSignInResult(plat::SignInStatus status) {
  if (status != plat::SignInStatus::Success) {
    plat::Log::warning("AchievmentsHandler: sign-in failed: ", plat::signInStatusName(status));
    return;
  }
  plat::Log::info("AchievmentsHandler: signed in as ", social().localUser().profile.name);
  SendPendingUnlocks();
}

// Resends just as OnSignInResult() does, so either reply is enough. Unlocks confirmed in between
// have lost their pending flag and are skipped.
void AchievmentsHandler::ProcessAuthentication(bool success) {
  if (success) SendPendingUnlocks();
}

void AchievmentsHandler::OpenAchPage() {
  if (AchievmentsUI) AchievmentsUI->setActive(true);
  MenuBanner::show();
  ShowAchievement();
}

void AchievmentsHandler::Close() {
  if (AchievmentsUI) AchievmentsUI->setActive(false);
  MenuBanner::destroy();
}

void AchievmentsHandler::UpdateAchievementProgress(int index, int step) {
  // Recorded before the index check, so reports with an index outside the list appear here too.
  progressReports.emplace_back(index, step);
  if (index < 0 || index >= static_cast<int>(achievementConfig.size())) return;
  const AchievementConfig& a = achievementConfig[static_cast<size_t>(index)];
  const int stored = Prefs::getInt(key(kProgress, index), 0);
  // Added in 64 bits so that a large step cannot overflow before the cap: stored 8, step 5 and
  // target 10 give 10.
  const int progress = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(stored) + step, a.target));
  bool completed = false;
  Prefs::batch([&] {
    Prefs::setInt(key(kProgress, index), progress);
    // The done flag makes completion a one-time event: later reports still store progress but add
    // no score and send no unlock.
    if (progress >= a.target && Prefs::getInt(key(kDone, index), 0) == 0) {
      Prefs::setInt(key(kDone, index), 1);
      Prefs::setInt(key(kPending, index), 1);
      addTotalScore(static_cast<float>(a.rewardCoins));
      completed = true;
    }
  });
  if (completed) {
    plat::Log::info("AchievmentsHandler: achievement ", index, " completed");
    // Runs after the batch, so the pending flag is already written if the player is signed out or
    // the unlock fails.
    UnlockAchievement(a.achievmnetId);
  }
  CheckDetails();
}

void AchievmentsHandler::ClaimAchievment(int index) {
  if (index >= 0 && index < static_cast<int>(achievementConfig.size()) && Prefs::getInt(key(kDone, index), 0) == 1 &&
      Prefs::getInt(key(kClaimed, index), 0) == 0) {
    const int coins = achievementConfig[static_cast<size_t>(index)].rewardCoins;
    // The claim flag, the score and the coins belong to one batch, so that a payment and the mark
    // that prevents its repetition are written together. Success is logged and shown only if the
    // batch returns true.
    if (Prefs::batch([&] {
          Prefs::setInt(key(kClaimed, index), 1);
          // The score part is the same for every achievement, while the coins come from its entry:
          // with rewardCoins 500, completion adds 500 to the score, and the claim adds another
          // 1000 plus 500 coins.
          addTotalScore(1000);
          PayRewardCoins(coins);
        })) {
      plat::Log::info("AchievmentsHandler: achievement ", index, " claimed for ", coins, " coins");
      ShowAchievement();
    }
  }
  CheckDetails();
}

// Uses the row's own flag, not the indexed claim flag, so these claims are tracked apart from
// ClaimAchievment(). They add to the total score and leave the coin balance alone.
void AchievmentsHandler::claimFixed(const FixedClaim& c) {
  if (Prefs::getInt(c.flag, 0) != 0) return;
  if (Prefs::getInt(key(kDone, c.buttonIndex), 0) != 1) return;  // its achievement is not complete yet
  if (Prefs::batch([&] {
        Prefs::setInt(c.flag, 1);
        addTotalScore(static_cast<float>(c.totalScore));
      }))
    ShowAchievement();
}

void AchievmentsHandler::ClaimL6() { claimFixed(FixedClaims()[1]); }
void AchievmentsHandler::ClaimL15() { claimFixed(FixedClaims()[2]); }
void AchievmentsHandler::ClaimL25() { claimFixed(FixedClaims()[3]); }
void AchievmentsHandler::ClaimRWD() { claimFixed(FixedClaims()[4]); }
void AchievmentsHandler::ClaimShield() { claimFixed(FixedClaims()[0]); }

void AchievmentsHandler::PayRewardCoins(int coins) { Vantorel::GameData::AddCoins(coins); }

// The label is looked for on the button's first child. A missing button, component or child is
// skipped, so a partly wired panel still updates.
void AchievmentsHandler::markClaimed(int i) {
  if (i < 0 || i >= static_cast<int>(AchievementButton.size()) || !AchievementButton[static_cast<size_t>(i)]) return;
  plat::GameObject& go = *AchievementButton[static_cast<size_t>(i)];
  if (auto* b = go.getComponent<plat::Button>()) b->setInteractable(false);
  if (go.transform().childCount() > 0)
    if (auto* label = go.transform().child(0)->gameObject().getComponent<plat::Text>()) label->setText("claimed");
}

// Buttons are only switched on here, never off, so the button of an unfinished achievement keeps
// whatever state it had. Fixed claims mark buttons of the same list: a stored "ClaimShield" greys
// out button 4.
void AchievmentsHandler::ShowAchievement() {
  CheckDetails();
  for (size_t i = 0; i < AchievementButton.size(); ++i) {
    const int n = static_cast<int>(i);
    if (Prefs::getInt(key(kDone, n), 0) == 1 && AchievementButton[i]) AchievementButton[i]->setActive(true);
    if (Prefs::getInt(key(kClaimed, n), 0) == 1) markClaimed(n);
  }
  for (const FixedClaim& c : FixedClaims())
    if (Prefs::getInt(c.flag, 0) == 1) markClaimed(c.buttonIndex);
}

void AchievmentsHandler::CheckDetails() {
  if (coinsText) coinsText->setText(std::to_string(Vantorel::GameData::Coins()));
  for (size_t i = 0; i < achievementConfig.size(); ++i) {
    const AchievementConfig& a = achievementConfig[i];
    if (!a.text) continue;
    const int n = static_cast<int>(i);
    // A completed achievement shows its full target even if the stored progress is lower, as after
    // a target is raised from 10 to 20: the label reads 20/20.
    const int shown = Prefs::getInt(key(kDone, n), 0) == 1 ? a.target : Prefs::getInt(key(kProgress, n), 0);
    a.text->setText(std::to_string(shown) + "/" + std::to_string(a.target));
  }
}

void AchievmentsHandler::PushCoins(int64_t xp) {
  // The callback captures only the score, so it does not depend on this component still existing.
  social().reportScore(xp, leaderBoardId, [xp](bool ok) {
    if (ok) plat::Log::info("AchievmentsHandler: score ", xp, " reported");
    else plat::Log::warning("AchievmentsHandler: score ", xp, " not reported");
  });
}

int AchievmentsHandler::indexOf(const std::string& id) const {
  // An empty id matches nothing; otherwise it would be taken for the first entry that has no id.
  for (size_t i = 0; i < achievementConfig.size(); ++i)
    if (!id.empty() && achievementConfig[i].achievmnetId == id) return static_cast<int>(i);
  return -1;
}

void AchievmentsHandler::UnlockAchievement(const std::string& achievementId) {
  if (!signedIn()) {
    plat::Log::info("AchievmentsHandler: not signed in; '", achievementId, "' is sent after the next sign-in");
    return;  // its pending flag stays set
  }
  // Looked up now and captured, so the reply can clear the right flag without reading the list. An
  // id that is not in the list gives -1 and clears nothing.
  const int index = indexOf(achievementId);
  plat::Ref<AchievmentsHandler> self(this);
  social().unlockAchievement(achievementId, [self, index, achievementId](bool ok) {
    if (!ok) {
      plat::Log::warning("AchievmentsHandler: unlock of '", achievementId, "' failed; sent again after a sign-in");
      return;
    }
    plat::Log::info("AchievmentsHandler: '", achievementId, "' unlocked");
    // A failed unlock has returned above with its flag still set, which is what lets
    // SendPendingUnlocks() find it again.
    if (index >= 0) Prefs::setInt(key(kPending, index), 0);
  });
}

void AchievmentsHandler::SendPendingUnlocks() {
  if (!signedIn()) return;
  for (size_t i = 0; i < achievementConfig.size(); ++i)
    if (Prefs::getInt(key(kPending, static_cast<int>(i)), 0) == 1) UnlockAchievement(achievementConfig[i].achievmnetId);
}

// Sends the whole target as one step and lets the cap absorb the excess: 3 of 10 becomes 13,
// stored as 10. The flags, score and unlock then follow the usual path, and repeating the call
// does not pay twice.
void AchievmentsHandler::UnlockachivmentComplete(int index) {
  if (index < 0 || index >= static_cast<int>(achievementConfig.size())) return;
  UpdateAchievementProgress(index, achievementConfig[static_cast<size_t>(index)].target);
}

// Unlike an unlock, an increment has no pending flag: one refused while signed out is not sent
// later. The locally stored progress is not touched either.
void AchievmentsHandler::IncrementAchievement(const std::string& achievementId, int steps) {
  if (!signedIn()) {
    plat::Log::info("AchievmentsHandler: not signed in; increment of '", achievementId, "' refused");
    return;
  }
  social().incrementAchievement(achievementId, steps, [achievementId](bool ok) {
    plat::Log::info("AchievmentsHandler: increment of '", achievementId, "' ", ok ? "done" : "failed");
  });
}

void AchievmentsHandler::ShowLeaderboards() { social().showLeaderboardUi(); }
