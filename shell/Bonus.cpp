/*
 * Runs a seven-day reward row in which one day can be claimed per calendar date. awake loads the
 * stored days and opens the next locked one if nothing was claimed today; claim stores the result,
 * pays and redraws. The claimable state lives only in memory and is worked out again at each
 * awake.
 */
#include "shell/Bonus.h"

#include <string>

#include "framework/SoundsManagerForTemplate.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Text.h"
#include "shell/CoinCountUp.h"
#include "shell/RewardPayments.h"

using plat::Prefs;

namespace {
constexpr const char* kLastDateKey = "LastDate";
}  // namespace

void Bonus::registerOps(plat::OpTable<Bonus>& t) {
  t.add("GetReward_1", &Bonus::GetReward_1);
  t.add("GetReward_2", &Bonus::GetReward_2);
  t.add("GetReward_3", &Bonus::GetReward_3);
  t.add("GetReward_4", &Bonus::GetReward_4);
  t.add("GetReward_5", &Bonus::GetReward_5);
  t.add("GetReward_6", &Bonus::GetReward_6);
  t.add("GetReward_7", &Bonus::GetReward_7);
  t.add("Reward", &Bonus::Reward);
  t.add("AddScoreAnimated", &Bonus::AddScoreAnimated);
}

// n runs from 1 to kDays and is not checked, here or in day().
const char* Bonus::keyOf(int n) {
  static const char* const keys[kDays] = {"Day_1", "Day_2", "Day_3", "Day_4", "Day_5", "Day_6", "Day_7"};
  return keys[n - 1];
}

int& Bonus::day(int n) {
  int* const days[kDays] = {&Day_1, &Day_2, &Day_3, &Day_4, &Day_5, &Day_6, &Day_7};
  return *days[n - 1];
}

// Packs the local date into one integer that differs for each date; month 3 and day 7 add 307 to
// the year times 10000.
int Bonus::Today() {
  const plat::LocalDateTime d = plat::WallClock::current().localNow();
  return d.year * 10000 + d.month * 100 + d.day;
}

void Bonus::awake() {
  Instance = this;
  for (int n = 1; n <= kDays; ++n) day(n) = Prefs::getInt(keyOf(n), kLocked);
  LastDate = Prefs::getInt(kLastDateKey, 0);
  const int today = Today();
  if (LastDate != today) {
    if (Day_7 == kClaimed) {
      // A finished week: the first start on a later date begins the next one.
      Prefs::batch([&] {
        for (int n = 1; n <= kDays; ++n) Prefs::setInt(keyOf(n), kLocked);
      });
      for (int n = 1; n <= kDays; ++n) day(n) = Prefs::getInt(keyOf(n), kLocked);
    }
    // Only the first locked day opens, however many dates have passed: with days 1 and 2 claimed,
    // day 3 becomes claimable. After a week's reset this opens day 1 in the same start.
    for (int n = 1; n <= kDays; ++n) {
      if (day(n) == kLocked) {
        day(n) = kClaimable;
        break;
      }
    }
  }
  Reward();
  if (totalEarningTxt) totalEarningTxt->setText(std::to_string(Prefs::getInt("CoinScore", 0)));
}

void Bonus::UpdateDayUI(int dayValue, const Obj& active, const Obj& check, const Obj& claim) {
  // An unknown stored value leaves the markers as they are.
  if (dayValue != kLocked && dayValue != kClaimable && dayValue != kClaimed) return;
  plat::setActive(active, dayValue == kClaimed);
  plat::setActive(check, dayValue == kClaimed);
  plat::setActive(claim, dayValue == kClaimable);
}

void Bonus::Reward() {
  const Obj* markers[kDays][3] = {{&ACTIVE_1, &CHECK_1, &cliam1}, {&ACTIVE_2, &CHECK_2, &cliam2},
                                  {&ACTIVE_3, &CHECK_3, &cliam3}, {&ACTIVE_4, &CHECK_4, &cliam4},
                                  {&ACTIVE_5, &CHECK_5, &cliam5}, {&ACTIVE_6, &CHECK_6, &cliam6},
                                  {&ACTIVE_7, &CHECK_7, &cliam7}};
  for (int n = 1; n <= kDays; ++n) UpdateDayUI(day(n), *markers[n - 1][0], *markers[n - 1][1], *markers[n - 1][2]);
}

void Bonus::claim(int n) {
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  const int today = Today();
  if (day(n) != kClaimable || LastDate == today) {
    plat::Log::warning("Bonus: day ", n, " is not the claimable day");
    return;
  }
  const int amount = kRewards[static_cast<size_t>(n - 1)];
  int total = 0;
  // Date, day flag and coins go into one batch, so that they are stored together.
  const bool landed = Prefs::batch([&] {
    Prefs::setInt(kLastDateKey, today);
    Prefs::setInt(keyOf(n), kClaimed);
    plat::Log::info("Bonus: day ", n, " claimed for ", amount, " coins");
    total = RewardPayments::payCoins(amount);
  });
  if (!landed) {
    plat::Log::error("Bonus: the claim of day ", n, " was not stored");
    return;
  }
  // Memory follows only after the batch has landed; a failed claim leaves the day claimable for
  // another try.
  LastDate = today;
  day(n) = kClaimed;
  Reward();
  countUp(total - amount, total);
}

void Bonus::AddScoreAnimated(int amount) {
  const int total = RewardPayments::payCoins(amount);
  countUp(total - amount, total);
}

void Bonus::countUp(int from, int to) {
  // Stops a running count first, since two would write to the same label.
  if (scoreAnimationCoroutine.running()) stopRoutine(scoreAnimationCoroutine);
  scoreAnimationCoroutine = startRoutine(CoinCountUp::run(totalEarningTxt, from, to, kCountUpSeconds));
}
