// Logger: levels, joining of arguments, the enable switch, sinks and capture, threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/LogCapture.h"

namespace plat {
namespace {

// The enable switch and the default sink are shared by the whole process, so TearDown restores
// both, even when a failed ASSERT leaves a test with logging off. Captures still receive lines
// while the default sink is muted.
class Logging : public ::testing::Test {
 protected:
  void SetUp() override { Log::setDefaultSinkEnabled(false); }
  void TearDown() override {
    Log::setEnabled(true);
    Log::setDefaultSinkEnabled(true);
  }
};

// Counts how often it is streamed, to show that disabled logging formats nothing.
struct Expensive {
  // A pointer, because operator<< takes the object as const and the count belongs to the test.
  int* formatted;
};
std::ostream& operator<<(std::ostream& os, const Expensive& e) {
  ++*e.formatted;
  return os << "expensive";
}

TEST_F(Logging, LevelsAndArgumentsJoinWithoutSeparator) {
  LogCapture cap;
  Log::info("a", 1, '-', 2.5f);
  Log::warning("w", std::string("x"));
  // Quotes and spaces come only from the caller's own pieces; nothing is put between them.
  Log::error("key '", "k", "' ", -3);
  const auto lines = cap.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "a1-2.5");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[1].text, "wx");
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[2].text, "key 'k' -3");
  EXPECT_EQ(cap.count(LogLevel::Info), 1);
  EXPECT_EQ(cap.count(LogLevel::Error), 1);
  EXPECT_TRUE(cap.contains("'k'"));
  EXPECT_FALSE(cap.contains("absent"));
  cap.clear();
  EXPECT_TRUE(cap.lines().empty());
}

TEST_F(Logging, DisabledWritesCapturesAndFormatsNothing) {
  LogCapture cap;
  int formatted = 0;
  Log::setEnabled(false);
  EXPECT_FALSE(Log::enabled());
  Log::error("x", Expensive{&formatted});
  // Takes finished text and skips the joining of arguments, so the switch has to hold on this path
  // too.
  Log::write(LogLevel::Error, "direct");
  EXPECT_TRUE(cap.lines().empty());
  EXPECT_EQ(formatted, 0);

  Log::setEnabled(true);
  Log::error("x", Expensive{&formatted});
  EXPECT_EQ(formatted, 1);
  EXPECT_TRUE(cap.contains("xexpensive"));
}

TEST_F(Logging, SinksReceiveLinesUntilRemovedAndCapturesEndWithScope) {
  std::vector<std::string> got;
  const int id = Log::addSink([&](LogLevel l, const std::string& t) { got.push_back(Log::levelName(l) + (":" + t)); });
  {
    // This capture and the sink both get "one"; the outer capture opens later and must hold just
    // "two".
    LogCapture inner;
    Log::warning("one");
    EXPECT_EQ(inner.count(LogLevel::Warning), 1);
  }
  LogCapture outer;
  Log::removeSink(id);
  Log::info("two");
  Log::removeSink(id);       // removing twice is harmless
  Log::removeSink(987654);   // unknown id is harmless
  EXPECT_EQ(got, std::vector<std::string>{"warning:one"});
  ASSERT_EQ(outer.lines().size(), 1u);
  EXPECT_EQ(outer.lines()[0].text, "two");
}

TEST_F(Logging, ThrowingOrLoggingSinkDoesNotBreakOthers) {
  // Throws an int, which a handler for std::exception alone would miss.
  const int thrower = Log::addSink([](LogLevel, const std::string&) { throw 1; });
  bool nested = false;
  const int echo = Log::addSink([&](LogLevel, const std::string& t) {
    // The text test and the flag stop the echo after one nested line; a sink that logged on every
    // line would call itself without end.
    if (t == "outer" && !nested) {
      nested = true;
      Log::info("inner");  // a sink that logs must not deadlock
    }
  });
  LogCapture cap;
  Log::info("outer");
  Log::removeSink(thrower);
  Log::removeSink(echo);
  EXPECT_TRUE(cap.contains("outer"));
  EXPECT_TRUE(cap.contains("inner"));
}

TEST_F(Logging, ManyThreadsLoseNoLines) {
  LogCapture cap;
  constexpr int kThreads = 8, kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Captures the thread number by value, since the loop changes it while earlier threads are
    // running.
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        if (i % 2) Log::info("thread ", t, " line ", i);
        else Log::error("thread ", t, " line ", i);
      }
    });
  }
  for (auto& th : threads) th.join();
  // 8 threads with 500 lines each give 4000, and the even values of i make 2000 of them errors.
  // The counts are read after the joins, when no writer is left.
  EXPECT_EQ(cap.count(LogLevel::Info) + cap.count(LogLevel::Error), kThreads * kLines);
  EXPECT_EQ(cap.count(LogLevel::Error), kThreads * kLines / 2);
  // Searching back from position 0 can match only at the start, so this is a prefix test: a line
  // whose beginning was lost or mixed with another fails it.
  for (const auto& l : cap.lines()) ASSERT_EQ(l.text.rfind("thread ", 0), 0u) << l.text;
}

}  // namespace
}  // namespace plat
