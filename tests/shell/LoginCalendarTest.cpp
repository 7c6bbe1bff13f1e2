// The login calendar as the menu shows it: day 1 on a first start, one claim
// per local date, the next day on every later date (also the same day of a
// later month, and a date the clock was moved back to), the count-up of the
// coin label, payments added to the stored coins, and a new week on the first
// start on a new date after day 7, however the game was left.
#include "MenuRewardsFixture.h"
#include "shell/Bonus.h"

namespace shell_test {
namespace {

using plat::Prefs;

class Calendar : public MenuRewardsFixture {
 protected:
  Bonus& bonus() { return *Bonus::Instance; }
  std::string shownCoins() { return bonus().totalEarningTxt->text(); }
  /// The days whose claim button shows, as "1", "4" ...
  std::string claimable() {
    std::string out;
    for (int n = 1; n <= Bonus::kDays; ++n)
      if (shown("Day_" + std::to_string(n) + "_Claim")) out += std::to_string(n);
    return out;
  }
  std::string checked() {
    std::string out;
    for (int n = 1; n <= Bonus::kDays; ++n)
      if (shown("Day_" + std::to_string(n) + "_Check")) out += std::to_string(n);
    return out;
  }
  /// Opens the calendar, claims day n with its button and lets the count-up end.
  void claimWithButton(int n) {
    open("Menu_Bonus");
    press("Day_" + std::to_string(n) + "_Claim");
    t.seconds(0.6f);
  }
};

TEST_F(Calendar, AFirstStartOffersDayOneAndItsClaimPaysOnceThatDate) {
  menu();
  open("Menu_Bonus");
  EXPECT_EQ(claimable(), "1");
  EXPECT_EQ(checked(), "");
  EXPECT_EQ(shownCoins(), "500");
  press("Day_1_Claim");
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(Prefs::getInt("Day_1"), Bonus::kClaimed);
  EXPECT_EQ(Prefs::getInt("LastDate"), 20260305) << "the whole local date";
  EXPECT_EQ(claimable(), "");
  EXPECT_EQ(checked(), "1");
  t.seconds(0.6f);
  EXPECT_EQ(shownCoins(), "700");
  // Every other way to claim on this date pays nothing.
  bonus().GetReward_1();
  bonus().GetReward_2();
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(Prefs::getInt("Day_2"), 0);
  restartAtMenu();
  EXPECT_EQ(bonus().Day_2, Bonus::kLocked) << "a restart on the same date offers nothing";
  bonus().GetReward_2();
  EXPECT_EQ(coins(), 700);
}

TEST_F(Calendar, OnlyTheClaimableDayPays) {
  menu();
  bonus().GetReward_3();  // not the claimable day
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(Prefs::getInt("Day_3"), 0);
  EXPECT_EQ(Prefs::getInt("LastDate"), 0);
  bonus().GetReward_1();
  EXPECT_EQ(coins(), 700);
}

struct DateMove {
  const char* name;
  int years, months, days;  // from 2026-03-05 after claiming day 1 there
  bool offersDayTwo;
};

class CalendarDates : public Calendar, public ::testing::WithParamInterface<DateMove> {};

TEST_P(CalendarDates, TheNextDayOnEveryOtherLocalDate) {
  const DateMove& c = GetParam();
  menu();
  claimWithButton(1);
  setDate(2026 + c.years, 3 + c.months, 5 + c.days);
  restartAtMenu();
  EXPECT_EQ(bonus().Day_2, c.offersDayTwo ? Bonus::kClaimable : Bonus::kLocked);
  bonus().GetReward_2();
  EXPECT_EQ(coins(), c.offersDayTwo ? 1200 : 700);
}

INSTANTIATE_TEST_SUITE_P(Moves, CalendarDates,
                         ::testing::Values(DateMove{"SameDate", 0, 0, 0, false},
                                           DateMove{"NextDay", 0, 0, 1, true},
                                           DateMove{"AWeekLater", 0, 0, 7, true},
                                           DateMove{"SameDayNextMonth", 0, 1, 0, true},
                                           DateMove{"SameDayNextYear", 1, 0, 0, true},
                                           DateMove{"ClockMovedBackADay", 0, 0, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calendar, ClaimsAddToTheStoredCoinsAndTheLabelCountsUpInHalfASecond) {
  menu();
  open("Menu_Bonus");
  Prefs::setInt("CoinScore", 1000);  // earned elsewhere while the page is open
  press("Day_1_Claim");
  EXPECT_EQ(coins(), 1200);
  t.seconds(0.26f);
  const int halfway = std::stoi(shownCoins());
  EXPECT_GT(halfway, 1000);
  EXPECT_LT(halfway, 1200);
  // A second payment during the count starts again from the stored total.
  bonus().AddScoreAnimated(100);
  EXPECT_EQ(coins(), 1300);
  t.frame();
  EXPECT_GE(std::stoi(shownCoins()), 1200);
  t.seconds(0.5f);
  EXPECT_EQ(shownCoins(), "1300");
}

TEST_F(Calendar, AFinishedWeekStartsAgainOnTheFirstStartOnANewDate) {
  menu();
  int expected = 500;
  for (int n = 1; n <= Bonus::kDays; ++n) {
    if (n > 1) {
      moveDays(1);
      restartAtMenu();
    }
    open("Menu_Bonus");
    ASSERT_EQ(claimable(), std::to_string(n));
    press("Day_" + std::to_string(n) + "_Claim");
    expected += Bonus::kRewards[static_cast<size_t>(n - 1)];
    EXPECT_EQ(coins(), expected) << "day " << n;
  }
  EXPECT_EQ(expected, 500 + 200 + 500 + 700 + 900 + 1100 + 1300 + 1500);
  // Same date, even after a normal quit and a restart: all seven checked, nothing to claim.
  t.quit();
  restartAtMenu();
  open("Menu_Bonus");
  EXPECT_EQ(checked(), "1234567");
  EXPECT_EQ(claimable(), "");
  // The next date starts the week again, though the game was last left from elsewhere.
  moveDays(1);
  restartAtMenu();
  open("Menu_Bonus");
  EXPECT_EQ(claimable(), "1");
  EXPECT_EQ(checked(), "");
  for (int n = 2; n <= Bonus::kDays; ++n) EXPECT_EQ(Prefs::getInt("Day_" + std::to_string(n), -1), 0);
  press("Day_1_Claim");
  EXPECT_EQ(coins(), expected + 200);
}

}  // namespace
}  // namespace shell_test
