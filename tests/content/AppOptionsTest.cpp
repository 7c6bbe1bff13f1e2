// Command line of the game: numbers as plain digits within their range, and
// the data folder.
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace content_test {
namespace {

struct OptionCase {
  std::vector<std::string> args;
  const char* error;  // part of the message; "" = accepted
  long frames;        // --frames when accepted
};

TEST(AppOptions, NumbersAreDecimalDigitsWithinTheirRange) {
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
  };
  for (const OptionCase& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += "'" + a + "' ";
    std::string error;
    std::optional<AppOptions> o = AppOptions::parse(c.args, error);
    if (*c.error) {
      EXPECT_FALSE(o) << joined;
      EXPECT_NE(error.find(c.error), std::string::npos) << joined << ": " << error;
    } else {
      ASSERT_TRUE(o) << joined << ": " << error;
      EXPECT_EQ(o->frames, c.frames) << joined;
    }
  }
}

}  // namespace
}  // namespace content_test
