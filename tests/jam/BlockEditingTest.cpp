// The block's editing upkeep used by content tools and the level builder: the
// per-child flags and colour list follow the children, and a refresh shows
// exactly the flagged spots, each screw in its palette colour.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ScrewLevelFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Application.h"

namespace jamtest {
namespace {

// Builds one three-spot block during play, then switches the application to editing so each case
// can drive the block's upkeep by hand. The upkeep cases put flags and colours of various lengths
// on the block, validate it and compare both lists; the others refresh the spots or try to replace
// the colours in each mode. The playing state is set through a static call, so the tear-down
// restores it for later tests.
constexpr StackColor B = StackColor::Blue, R = StackColor::Red, Y = StackColor::Yellow, G = StackColor::Green;

class BlockEditing : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    block = makeBlock("Block", Vec3(0, 0, 0), {R, G, Y});
    t.frame();
    plat::Application::setPlaying(false);
  }
  void TearDown() override { plat::Application::setPlaying(true); }
  CubeWithScrews* block = nullptr;
};

struct UpkeepCase {
  const char* name;
  std::vector<bool> flags;
  std::vector<StackColor> colours;
  std::vector<bool> flagsAfter;
  std::vector<StackColor> coloursAfter;
};
std::ostream& operator<<(std::ostream& o, const UpkeepCase& c) { return o << c.name; }
// The block has three children. A flag list of the wrong length is not padded but reset, so {true,
// true} becomes three falses. Colours are padded with blue or cut at the end: {R} becomes {R, B,
// B}, and five entries keep their first three.
const UpkeepCase kUpkeepCases[] = {
    {"NoFlagsShortList", {}, {R}, {false, false, false}, {R, B, B}},
    {"FlagsOfTheWrongLength", {true, true}, {R, G, Y}, {false, false, false}, {R, G, Y}},
    {"MatchingFlagsLongList", {true, false, true}, {R, G, Y, G, R}, {true, false, true}, {R, G, Y}},
};
class BlockUpkeep : public BlockEditing, public ::testing::WithParamInterface<UpkeepCase> {};

TEST_P(BlockUpkeep, TheFlagsFollowTheChildrenAndTheColourListTheFlags) {
  const UpkeepCase& c = GetParam();
  block->screws = c.flags;
  block->setStackColorsListOfScrews(c.colours);
  block->onValidate();
  EXPECT_EQ(block->screws, c.flagsAfter);
  EXPECT_EQ(block->stackColorsListOfScrews, c.coloursAfter);
}
INSTANTIATE_TEST_SUITE_P(Cases, BlockUpkeep, ::testing::ValuesIn(kUpkeepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockEditing, ARefreshShowsTheFlaggedSpotsInTheirPaletteColours) {
  block->screws = {true, false, true};
  block->setStackColorsListOfScrews({Y, R, G});
  plat::LogCapture cap;
  block->UpdateScrews();
  EXPECT_TRUE(cap.contains("UPDATED SCREW BOX"));
  EXPECT_TRUE(block->transform().child(0)->gameObject().activeSelf());
  EXPECT_FALSE(block->transform().child(1)->gameObject().activeSelf());
  EXPECT_TRUE(block->transform().child(2)->gameObject().activeSelf());
  // Each shown screw keeps its palette entry for play.
  EXPECT_EQ(screwOf(block, 0)->colorMgr->GetColorIndex(), 2);
  // Colours go by spot index, not by shown screw: spot 1 is hidden, yet its R still uses up entry
  // 1, so spot 2 gets G.
  EXPECT_EQ(screwOf(block, 2)->colorMgr->GetColorIndex(), 3);
  EXPECT_EQ(cap.count(plat::LogLevel::Error), 0);
}

TEST_F(BlockEditing, TheColourListIsReplacedOnlyWhileEditing) {
  plat::Application::setPlaying(true);
  plat::LogCapture cap;
  block->setStackColorsListOfScrews({B, B, B});
  // The refused call leaves the set-up's list whole and logs one error.
  EXPECT_EQ(block->stackColorsListOfScrews, (std::vector<StackColor>{R, G, Y}));
  EXPECT_EQ(cap.count(plat::LogLevel::Error), 1);
  plat::Application::setPlaying(false);
  block->setStackColorsListOfScrews({B, B, B});
  EXPECT_EQ(block->stackColorsListOfScrews, (std::vector<StackColor>{B, B, B}));
}

}  // namespace
}  // namespace jamtest
