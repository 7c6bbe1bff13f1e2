// Command line of the game: numbers as plain digits within their range, the
// data folder, and a level scene started in its own mode at a chosen level.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "app/AppOptions.h"
#include "app/LevelStart.h"
#include "content/LevelLibrary.h"
#include "framework/GameData.h"
#include "platform/core/Prefs.h"

namespace content_test {
namespace {

// One command line and its expected outcome. In accepted rows, frames is 60 when only a screenshot
// is asked for and -1 when neither option is given; in refused rows it is not compared.
struct OptionCase {
  std::vector<std::string> args;
  const char* error;  // part of the message; "" = accepted
  long frames;        // --frames when accepted
};

TEST(AppOptions, NumbersAreDecimalDigitsWithinTheirRange) {
  // The rows sit on both sides of each limit: 10000000 frames pass and 10000001 do not, seed
  // 4294967295 (2^32 - 1) passes and the next number does not. The 23-digit value checks that a
  // number too long for the integer types is refused rather than wrapped. Hex, signs, a leading
  // space and exponents must fail even though common parsing functions accept some of them.
  const OptionCase cases[] = {
      {{"--frames", "120"}, "", 120},
      {{"--frames", "0"}, "", 0},
      {{"--frames", "10000000"}, "", 10000000},
      {{"--screenshot", "a.png"}, "", 60},
      {{"--frames", "10000001"}, "--frames needs a whole number from 0 to 10000000", 0},
      {{"--frames", "2147483648"}, "--frames needs", 0},
      {{"--frames", "99999999999999999999999"}, "--frames needs", 0},
      {{"--frames", "0x10"}, "--frames needs", 0},
      {{"--frames", "+5"}, "--frames needs", 0},
      {{"--frames", " 5"}, "--frames needs", 0},
      {{"--frames", "-1"}, "--frames needs", 0},
      {{"--frames", "1e3"}, "--frames needs", 0},
      {{"--frames", ""}, "--frames needs", 0},
      {{"--screenshot", "a.png", "--frames", "2147483648"}, "--frames needs", 0},
      {{"--seed", "4294967295"}, "", -1},
      {{"--seed", "4294967296"}, "--seed needs", 0},
      {{"--seed", "0x1"}, "--seed needs", 0},
      {{"--data-dir", ""}, "--data-dir needs a folder", 0},
      {{"--data-dir", "some/where"}, "", -1},
      {{"--level", "3"}, "", -1},
      {{"--level", "10000"}, "--level needs a whole number from 0 to 9999", 0},
      {{"--level", "-1"}, "--level needs", 0},
  };
  for (const OptionCase& c : cases) {
    std::string joined;
    // Quotes around each argument make an empty one or a leading space visible in a failure
    // message.
    for (const std::string& a : c.args) joined += "'" + a + "' ";
    std::string error;
    std::optional<AppOptions> o = AppOptions::parse(c.args, error);
    if (*c.error) {
      EXPECT_FALSE(o) << joined;
      EXPECT_NE(error.find(c.error), std::string::npos) << joined << ": " << error;
    } else {
      // ASSERT rather than EXPECT, because the next line dereferences the optional; a failure here
      // ends the whole test, including the remaining rows.
      ASSERT_TRUE(o) << joined << ": " << error;
      EXPECT_EQ(o->frames, c.frames) << joined;
    }
  }
}

// One start request and the preferences it should leave behind. A null indexKey means that no
// stored level is checked for that row.
struct LevelStartCase {
  const char* scene;
  long level;
  const char* error;  // part of the message; "" = accepted
  int theme;          // stored "Theme_select" afterwards (-1: none stored)
  const char* indexKey;
  bool tutorialBehind;  // the first level's tutorial counts as done: a flat or 3D level past the first
};

TEST(LevelStart, ALevelSceneStartsInItsModeAtTheLevelAskedFor) {
  // Levels count from 0, so the count itself is the first level out of range: with 20 levels, 19
  // is the last valid one and 20 is refused.
  const int rushLevels = LevelLibrary::colourRushLevelCount();
  const LevelStartCase cases[] = {
      {"ChoseColor_Levels", 3, "", 2, "Game_LevelIndex3", false},
      {"ChoseColor_Levels", LevelStart::kNoLevel, "", 2, nullptr, false},
      {"3D_Levels", 1, "", 1, "Game_LevelIndex2", true},
      {"Flat_Levels", 2, "", 0, "Game_LevelIndex", true},
      {"Flat_Levels", 0, "", 0, "Game_LevelIndex", false},
      {"Flat_Levels", LevelStart::kNoLevel, "", 0, nullptr, false},
      {"Main_Menu", LevelStart::kNoLevel, "", -1, nullptr, false},
      {"Main_Menu", 2, "--level needs a level scene", -1, nullptr, false},
      {"ChoseColor_Levels", rushLevels, "--level of ChoseColor_Levels runs from 0 to", -1, nullptr, false},
  };
  for (const LevelStartCase& c : cases) {
    // Built anew for each row. The Main_Menu rows expect no stored theme although earlier rows
    // store one, so preferences must not carry over between rows.
    plat::test::TestRuntime t{1, 0.02f};
    std::string error;
    const bool ok = LevelStart::prepare(c.scene, c.level, error);
    EXPECT_EQ(ok, !*c.error) << c.scene << " " << c.level << ": " << error;
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Checked for refused rows as well: a rejected request must not have stored a theme. The
    // default of -1 stands for a missing entry.
    EXPECT_EQ(plat::Prefs::getInt("Theme_select", -1), c.theme) << c.scene;
    if (c.indexKey) {
      EXPECT_EQ(plat::Prefs::getInt(c.indexKey, -1), c.level) << c.scene;
    }
    // Only the 3D and flat rows that start past level 0 expect the tutorial to be done; flat level
    // 0 and the ChoseColor_Levels rows must still be able to show it.
    EXPECT_EQ(!Vantorel::GameData::CanShowTutorial(), c.tutorialBehind) << c.scene << " " << c.level;
  }
}

}  // namespace
}  // namespace content_test
