// Wall clock: fixed by a test, moved forward and back, local dates across
// month and year ends, and a machine clock that can be shifted.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/WallClock.h"

namespace plat {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST(WallClock, FixedClockMovesOnlyWhenTold) {
  test::TestRuntime t;
  WallClock& c = WallClock::current();
  c.setLocal({2026, 12, 31, 23, 30, 0});
  t.frames(10);
  EXPECT_EQ(c.localNow().minute, 30);
  c.advance(hours(1));
  const LocalDateTime next = c.localNow();
  EXPECT_EQ(next.year, 2027);
  EXPECT_EQ(next.month, 1);
  EXPECT_EQ(next.day, 1);
  EXPECT_EQ(next.hour, 0);
  c.advance(-hours(48));
  EXPECT_EQ(c.localNow().day, 30);
  EXPECT_EQ(c.localNow().month, 12);
}

TEST(WallClock, DayNumbersCompareWholeDates) {
  struct Case {
    LocalDateTime a, b;
    int64_t days;  // b - a
  } cases[] = {
      {{1970, 1, 1}, {1970, 1, 2}, 1},
      {{2026, 2, 28, 23, 59, 59}, {2026, 3, 1, 0, 0, 0}, 1},
      {{2028, 2, 28}, {2028, 3, 1}, 2},  // leap year
      {{2026, 5, 14, 1}, {2026, 6, 14, 1}, 31},  // same day of a later month is another date
      {{2026, 7, 9, 0, 0, 1}, {2026, 7, 9, 23, 59, 59}, 0},
      {{1969, 12, 31}, {1970, 1, 1}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.b.dayNumber() - c.a.dayNumber(), c.days) << c.b.year << "-" << c.b.month;
  EXPECT_EQ((LocalDateTime{1970, 1, 1}.dayNumber()), 0);
}

TEST(WallClock, MachineClockCanBeShiftedAndRestored) {
  test::TestRuntime t;
  WallClock& c = WallClock::current();
  EXPECT_FALSE(c.fixed());
  const auto before = std::chrono::system_clock::now();
  c.advance(hours(5));
  EXPECT_GE(c.now() - before, hours(5));
  c.useMachineClock();
  EXPECT_LT(c.now() - std::chrono::system_clock::now(), seconds(5));
  c.set(before);
  EXPECT_TRUE(c.fixed());
  EXPECT_EQ(c.now(), before);
}

}  // namespace
}  // namespace plat
