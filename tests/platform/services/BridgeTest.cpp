// The runtime bridge (OS level, permissions, vibrator, share chooser and the
// focus it takes) and the address opener, which never goes through a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Application.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalAddressOpener.h"

namespace plat {
namespace {

// Members initialise in declaration order, and the order matters: the runtime must exist before
// its module is looked up, and useScripted() must run before bridge() is read, so that the bridge
// reference and s.bridge name the same scripted object. Tests call through the first and steer or
// inspect through the second.
struct Bridge : ::testing::Test {
  test::TestRuntime t;
  DeviceServices& services = t->module<DeviceServices>();
  ScriptedServiceSet s = services.useScripted();
  RuntimeBridge& bridge = services.bridge();
};

TEST_F(Bridge, VibratorMissingOrThrowingReportsFailureAndTheDefaultStillWorks) {
  struct Case {
    VibratorMode mode;
    bool ok;
    const char* log;
  };
  for (const Case& c : {Case{VibratorMode::Works, true, nullptr}, Case{VibratorMode::Missing, false, "no vibrator"},
                        Case{VibratorMode::Throws, false, "vibrator threw"}}) {
    // A new bridge for each case starts with an empty call record, which is why a count of 1 and
    // index 0 hold on every pass.
    auto b = std::make_shared<ScriptedRuntimeBridge>(services.sharedDispatcher());
    b->setVibrator(c.mode);
    LogCapture cap;
    EXPECT_EQ(b->vibrateOneShot(150, 150), c.ok);
    EXPECT_EQ(b->vibrate(100), c.ok);
    // A null text marks the case that succeeds, where there is no message to look for.
    if (c.log) {
      EXPECT_TRUE(cap.contains(c.log)) << c.log;
    }
    // The default vibration is recorded in all three modes, so it does not depend on the mode set
    // above.
    b->defaultVibrate();
    EXPECT_EQ(b->calls().count("defaultVibrate"), 1u);
    if (c.ok) {
      EXPECT_EQ(b->calls().named("vibrateOneShot")[0].args, (std::vector<std::string>{"150", "150"}));
      EXPECT_EQ(b->calls().named("vibrate")[0].args, (std::vector<std::string>{"100"}));
    }
  }
}

TEST_F(Bridge, AmplitudeBelowZeroMeansTheDeviceDefault) {
  EXPECT_TRUE(bridge.vibrateOneShot(300, -5));
  // The amplitude -5 is recorded as -1, so it is normalised before it reaches the record.
  EXPECT_EQ(s.bridge->calls().named("vibrateOneShot")[0].args, (std::vector<std::string>{"300", "-1"}));
  LogCapture cap;
  // 256 is refused, not clamped. The capture starts after the first call, so its single error
  // belongs to this one.
  EXPECT_FALSE(bridge.vibrateOneShot(300, 256));
  EXPECT_EQ(cap.count(LogLevel::Error), 1);
}

TEST_F(Bridge, OsLevelReadCanFailWithoutThrowing) {
  s.bridge->setOsLevel(33);
  EXPECT_EQ(bridge.osLevel(), 33);
  // An empty optional makes the scripted read fail; the caller sees an empty result and a log
  // line, not an exception.
  s.bridge->setOsLevel(std::nullopt);
  LogCapture cap;
  EXPECT_FALSE(bridge.osLevel().has_value());
  EXPECT_TRUE(cap.contains("OS level"));
}

TEST_F(Bridge, PermissionsAreCheckedAndRequestsRecorded) {
  const std::string p = "permission.post-notifications";
  EXPECT_FALSE(bridge.hasPermission(p));
  // Asking for a permission only records the request. The answer changes when the test grants it
  // on the next line.
  bridge.requestPermission(p);
  s.bridge->setPermission(p, true);
  EXPECT_TRUE(bridge.hasPermission(p));
  EXPECT_EQ(s.bridge->calls().named("requestPermission")[0].args, (std::vector<std::string>{p}));
}

TEST_F(Bridge, TheChooserTakesTheFocusNextFrameAndGivesItBackWhenClosed) {
  ShareIntent intent;
  intent.extras = {{ShareIntent::kExtraSubject, "Play"}, {ShareIntent::kExtraText, "Get it"}};
  ASSERT_TRUE(bridge.startShareChooser(intent, "Share your high score"));
  // The intent is flattened for the record: action, content type, each extra as key=value, then
  // the title. The test sets only the extras, so the first two values are the intent's defaults.
  EXPECT_EQ(s.bridge->calls().named("shareChooser")[0].args,
            (std::vector<std::string>{"send", "text/plain", "subject=Play", "text=Get it", "Share your high score"}));
  // Starting the chooser does not move the focus inside the call. It takes the flush and then a
  // frame for the change to arrive.
  EXPECT_TRUE(Application::isFocused());
  s.flush();
  t.frame();
  EXPECT_FALSE(Application::isFocused());
  // Further frames alone must not bring the focus back; only closing the chooser does.
  t.frames(3);
  EXPECT_FALSE(Application::isFocused());
  ASSERT_TRUE(s.bridge->closeChooser());
  s.flush();
  t.frame();
  EXPECT_TRUE(Application::isFocused());
  // With no chooser open any more, closing reports false.
  EXPECT_FALSE(s.bridge->closeChooser());
}

TEST_F(Bridge, AChooserThatCannotStartIsAFailureNotAnException) {
  s.bridge->setChooser(false, true);
  LogCapture cap;
  EXPECT_FALSE(bridge.startShareChooser({}, "title"));
  EXPECT_TRUE(cap.contains("share chooser"));
}

TEST(LocalBridge, NoVibratorHereAndAConfiguredOsLevel) {
  test::TestRuntime t;
  auto& b = t->module<DeviceServices>().bridge();
  EXPECT_EQ(b.osLevel(), t->module<DeviceServices>().settings().localOsLevel);
  EXPECT_FALSE(b.vibrate(100));
  EXPECT_TRUE(b.startShareChooser({}, "t"));
  // The frame gives a queued focus change the chance to run, so the check below would notice one.
  t.frame();
  EXPECT_TRUE(Application::isFocused()) << "the local chooser never takes the focus";
}

// A program that writes its argument count and arguments, one per line.
std::string writeArgDumper(const std::string& dir) {
  const std::string path = dir + "/dump-args";
  // The stream is a temporary, so the script is written and closed at the end of this statement.
  // That must come before it is started, as a system may refuse to run a file still open for
  // writing.
  std::ofstream(path) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" << dir
                      << "/args.txt\"\n";
  ::chmod(path.c_str(), 0755);
  return path;
}

TEST(AddressOpener, TheAddressArrivesAsOneArgumentAndNoShellReadsIt) {
  test::TestRuntime t;
  const std::string dir = t.dataDir();
  LocalAddressOpener opener(writeArgDumper(dir));
  // The address holds a separator, two substitution forms and a pipe. A shell reading it would run
  // the touch commands and leave the files checked for below.
  const std::string url = "https://x.example/a?b=1&c=2;touch " + dir + "/pwned $(touch " + dir + "/pwned2) `id` | cat";
  ASSERT_TRUE(opener.open(url));
  // The program writes args.txt in its own process, so the test waits for it to end before
  // reading.
  opener.waitForChildren();
  std::ifstream in(dir + "/args.txt");
  std::stringstream got;
  got << in.rdbuf();
  // The leading 1 is the argument count: the spaces in the address did not split it.
  EXPECT_EQ(got.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned2"));
}

TEST(AddressOpener, RefusesBadAddressesAndLogsAMissingProgram) {
  LogCapture cap;
  LocalAddressOpener missing("no-such-opener-program-here");
  EXPECT_FALSE(missing.open("https://x.example"));
  EXPECT_TRUE(cap.contains("no program 'no-such-opener-program-here'"));
  for (const char* bad : {"", "-e evil", "https://x\n.example"}) EXPECT_FALSE(missing.open(bad)) << bad;
}

TEST(AddressOpener, TheApplicationOpensAddressesThroughTheInstalledOpener) {
  test::TestRuntime t;
  auto s = t->module<DeviceServices>().useScripted();
  // The call is static and names no service; the record below shows that it reaches the opener
  // installed by useScripted().
  Application::openUrl("https://store.example/details?id=com.example");
  ASSERT_EQ(s.opener->calls().count("open"), 1u);
  EXPECT_EQ(s.opener->calls().all()[0].args[0], "https://store.example/details?id=com.example");
}

}  // namespace
}  // namespace plat
