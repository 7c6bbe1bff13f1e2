#pragma once
// Bonus: the seven-day login calendar of the main menu. On a local date other
// than the date of the last claim, the first day not yet claimed becomes
// claimable; claiming it pays its coins and the page's coin label counts up
// to the new total. Only the claimable day pays, once. On the first start on
// a new date after day 7 was claimed, a new week starts at day 1. Each claim
// stores the claim date, the day's state and the coins as one batch.
//
// Day states ("Day_1" .. "Day_7"): 0 locked, 1 claimable (in memory only),
// 2 claimed; other values are left as drawn. "LastDate" holds the local date
// of the latest claim as yyyymmdd.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace plat {
class Text;
}

class Bonus : public plat::Behaviour {
  PLAT_COMPONENT(Bonus, plat::Behaviour)

 public:
  static constexpr int kDays = 7;
  static constexpr int kLocked = 0, kClaimable = 1, kClaimed = 2;  ///< day states
  static constexpr std::array<int, kDays> kRewards = {200, 500, 700, 900, 1100, 1300, 1500};  ///< coins per day
  static constexpr float kCountUpSeconds = 0.5f;  ///< the coin label's count-up

  static inline plat::Ref<Bonus> Instance;

  int LastDate = 0;  ///< mirror of "LastDate"
  int Day_1 = 0, Day_2 = 0, Day_3 = 0, Day_4 = 0, Day_5 = 0, Day_6 = 0, Day_7 = 0;  ///< the day states
  using Obj = plat::Ref<plat::GameObject>;
  Obj ACTIVE_1, CHECK_1, cliam1, ACTIVE_2, CHECK_2, cliam2, ACTIVE_3, CHECK_3, cliam3, ACTIVE_4, CHECK_4, cliam4,
      ACTIVE_5, CHECK_5, cliam5, ACTIVE_6, CHECK_6, cliam6, ACTIVE_7, CHECK_7, cliam7;  ///< per day: frame, check, claim
  plat::Ref<plat::Text> totalEarningTxt;  ///< the page's coin label
  plat::RoutineHandle scoreAnimationCoroutine;

  /// Reads the days, starts a new week when due, makes the next day claimable, shows the coins.
  void awake() override;

  void GetReward_1() { claim(1); }
  void GetReward_2() { claim(2); }
  void GetReward_3() { claim(3); }
  void GetReward_4() { claim(4); }
  void GetReward_5() { claim(5); }
  void GetReward_6() { claim(6); }
  void GetReward_7() { claim(7); }
  /// Redraws the seven days.
  void Reward();
  /// Pays amount coins and counts the label up from the old total to the new one.
  void AddScoreAnimated(int amount);
  /// Shows one day's markers for its state (other states leave them).
  static void UpdateDayUI(int dayValue, const Obj& active, const Obj& check, const Obj& claim);

  /// Today's local date as yyyymmdd (from the wall clock).
  static int Today();
  /// State of day n (1..7).
  int& day(int n);

  static void registerOps(plat::OpTable<Bonus>& t);

 private:
  static const char* keyOf(int n);
  void claim(int n);
  void countUp(int from, int to);
};
