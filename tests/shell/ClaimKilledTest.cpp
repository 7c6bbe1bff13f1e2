// A reward claim is stored whole or not at all: the game, run in a child
// process, is killed (SIGKILL) while it claims the calendar's first day, many
// times and at many moments, once exactly between the claim's writes; the
// game started again on the same data finds either the claim date, the
// claimed day and the paid coins together, or none of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "content/GameContent.h"
#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WallClock.h"
#include "platform/services/DeviceServices.h"
#include "shell/Bonus.h"
#include "shell/LevelSelectionManager.h"

namespace shell_test {
namespace {

constexpr int kToday = 20260305;

void setToday(plat::test::TestRuntime& t) {
  plat::LocalDateTime d;
  d.year = 2026;
  d.month = 3;
  d.day = 5;
  d.hour = 12;
  t->module<plat::WallClock>().setLocal(d);
}

// The child: the game from the intro to the menu, then the claim, killed at `killAfterMicros` after the
// claim starts (or, when negative, from inside the claim once its first writes are made).
[[noreturn]] void claimAndDie(const std::string& dir, int killAfterMicros) {
  LevelSelectionManager::theme_sel = -1;
  plat::test::freshAdLibrary();
  plat::test::TestRuntime t(dir, 13, 0.02f);
  plat::ScriptedServiceSet s = t->module<plat::DeviceServices>().useScripted();
  GameContent::registerAll(t.rt());
  setToday(t);
  t->scenes().loadNow("Intro");
  plat::test::answerAds(t, *s.ads);
  t->scenes().loadNow("Main_Menu");
  t.frames(2);
  plat::Log::setEnabled(true);
  if (killAfterMicros < 0) {
    plat::Log::addSink([](plat::LogLevel, const std::string& line) {
      if (line.find("claimed for") != std::string::npos) ::raise(SIGKILL);  // inside the claim's batch
    });
  } else {
    std::thread([killAfterMicros] {
      std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros));
      ::raise(SIGKILL);
    }).detach();
  }
  if (Bonus::Instance) Bonus::Instance->GetReward_1();
  for (;;) t.frame();  // the game plays on until the kill
}

// What the next start finds: true when the claim is whole or absent.
::testing::AssertionResult wholeOrNone(const std::string& dir, bool& claimed) {
  plat::test::TestRuntime t(dir, 13, 0.02f);
  const int lastDate = plat::Prefs::getInt("LastDate", 0);
  const int day1 = plat::Prefs::getInt("Day_1", 0);
  const int coins = plat::Prefs::getInt("CoinScore", -1);
  claimed = day1 == Bonus::kClaimed;
  if (claimed && lastDate == kToday && coins == 700) return ::testing::AssertionSuccess();
  if (!claimed && lastDate == 0 && (coins == 500 || coins == -1)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "LastDate " << lastDate << ", Day_1 " << day1 << ", CoinScore " << coins;
}

int runChild(const std::string& dir, int killAfterMicros) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const pid_t child = ::fork();
  if (child == 0) claimAndDie(dir, killAfterMicros);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

TEST(ClaimKilled, BetweenItsWritesTheNextStartFindsTheWholeClaimOrNone) {
  const std::string dir = plat::test::makeTempDir("claim-killed");
  plat::Log::setEnabled(false);  // the children's lines would flood the output
  bool claimed = true;
  ASSERT_EQ(runChild(dir, -1), SIGKILL);
  EXPECT_TRUE(wholeOrNone(dir, claimed));
  EXPECT_FALSE(claimed) << "killed inside the batch: nothing of it landed";
  std::mt19937 random(42);
  int whole = 0, none = 0;
  for (int run = 0; run < 40; ++run) {
    const int micros = std::uniform_int_distribution<int>(0, 1000)(random);
    ASSERT_EQ(runChild(dir, micros), SIGKILL) << "run " << run;
    EXPECT_TRUE(wholeOrNone(dir, claimed)) << "killed " << micros << " us into the claim";
    (claimed ? whole : none) += 1;
  }
  plat::Log::setEnabled(true);
  std::filesystem::remove_all(dir);
  RecordProperty("whole", whole);
  RecordProperty("none", none);
}

}  // namespace
}  // namespace shell_test
