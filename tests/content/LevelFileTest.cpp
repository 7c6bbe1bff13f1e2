// Level files: what a level file must hold before a level is built from it,
// and the built-in levels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "content/LevelFile.h"
#include "content/LevelLibrary.h"
#include "content/Palette.h"
#include "platform/base/LogCapture.h"
#include "platform/base/TextFile.h"
#include "platform/services/JsonNode.h"

namespace content_test {
namespace {

// A small valid level; each case below breaks one field of it.
const char* kGood = R"({
  "name": "Test", "buffer": 4, "unlockedSlots": [3, 4],
  "containers": [ { "color": "Red", "holes": 2 }, { "color": 3, "holes": 1, "hidden": 2 } ],
  "blocks": [ { "position": [0, 0, 0], "size": [2, 0.2, 1], "screws": [
    { "color": "red", "spot": [-0.5, 0] }, { "color": "Red", "spot": [0.5, 0] }, { "color": "Green", "spot": [0, 0.3] } ] } ]
})";

// The two containers show 2 and 1 holes and the block carries two reds and one green, so both
// counts come to 3. The 2 hidden holes of the second container stay out of holeCount(). One red
// screw is written "red" in lower case and still balances the container's "Red", because colour
// names match whatever their case.
TEST(LevelFile, AValidFileKeepsEveryField) {
  std::string error;
  std::optional<LevelFile> lf = LevelFile::parse(kGood, error);
  ASSERT_TRUE(lf) << error;
  EXPECT_EQ(lf->name, "Test");
  EXPECT_EQ(lf->bufferHoles, 4);
  EXPECT_EQ(lf->unlockedSlots, (std::vector<int>{3, 4}));
  ASSERT_EQ(lf->containers.size(), 2u);
  // The name "Red" and the number 3 both end up as palette indices. Red is 1, and 3 has to be
  // Green, since the single Green screw balances that container's single hole.
  EXPECT_EQ(lf->containers[0].color, 1);
  EXPECT_EQ(lf->containers[1].color, 3);
  EXPECT_EQ(lf->containers[1].hidden, 2);
  // A file with a top-level block list still yields one model, so code that walks models works for
  // both layouts. Only listsModels tells which layout the file used.
  ASSERT_EQ(lf->models.size(), 1u);
  EXPECT_FALSE(lf->listsModels);
  const std::vector<LevelFile::Block>& blocks = lf->models[0].blocks;
  ASSERT_EQ(blocks.size(), 1u);
  // The block has no name in the file, so it gets one made from its index. Flat blocks are
  // numbered without the BigCube prefix that blocks of a model list carry.
  EXPECT_EQ(blocks[0].name, "Block_0");
  EXPECT_FALSE(blocks[0].swing) << "flat blocks never hang on a hinge unless asked";
  EXPECT_EQ(lf->screwCount(), 3);
  EXPECT_EQ(lf->holeCount(), 3);
  EXPECT_FLOAT_EQ(blocks[0].screws[2].spot.y, 0.3f);
  // The screw gives no face, so it lands on the top one.
  EXPECT_EQ(blocks[0].screws[2].face, LevelFile::Face::Top);
}

// One edit that turns a valid level text into a refused one. The three reject suites share this
// type, each with its own starting text, and the first field doubles as the test name, so it must
// be unique within its suite and hold only letters, digits or underscores.
struct BadCase {
  const char* what;
  const char* from;  // text of the valid level to replace
  const char* to;
  const char* error; // part of the expected message
};

// Runs the edits on kGood, the flat level.
class LevelFileRejects : public ::testing::TestWithParam<BadCase> {};

// Replaces the first occurrence of the case's text in a fresh copy of kGood, then expects the
// parse to fail with a message holding the given part. Only the first match changes: "holes": 2
// therefore hits containers[0], and a case aimed at a later spot needs a longer search text.
TEST_P(LevelFileRejects, ABrokenFieldWithAMessageNamingIt) {
  std::string text = kGood;
  const BadCase& c = GetParam();
  const size_t at = text.find(c.from);
  // Stops the case when the valid level no longer holds the searched text. Without this a reworded
  // kGood would make replace() throw instead of naming the text that went missing.
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, std::string(c.from).size(), c.to);
  std::string error;
  EXPECT_FALSE(LevelFile::parse(text, error));
  EXPECT_NE(error.find(c.error), std::string::npos) << "message: " << error;
}

// Most values sit just past a limit or look valid once narrowed. The hidden count 8 joins 1
// visible hole and makes 9, over the limit of 8. The spot 1.5 leaves a block 2 wide, whose top
// runs from -1 to 1. In 32 bits 4294967298 would become 2 and -4294967295 would become 1, both
// acceptable, so they must be judged at full width. 1e39 overflows a float, while 1e30 fits one
// and is still refused. NoContainers renames the old list to "x" so that the text stays valid
// JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileRejects,
    ::testing::Values(
        BadCase{"NotJson", "\"name\"", "name", "not valid JSON"},
        BadCase{"UnknownColourName", "\"color\": \"Red\", \"holes\"", "\"color\": \"Teal\", \"holes\"",
                "containers[0]: unknown colour 'Teal'"},
        BadCase{"ColourPastThePalette", "\"color\": 3", "\"color\": 99", "colour index 99 is outside the palette"},
        BadCase{"NegativeColour", "\"color\": 3", "\"color\": -1", "colour index -1"},
        BadCase{"ScrewColourPastThePalette", "\"color\": \"Green\"", "\"color\": 8", "screws[2]: colour index 8"},
        BadCase{"SlotOutOfRange", "[3, 4]", "[3, 5]", "slot numbers run from 0 to 4"},
        BadCase{"SlotTwice", "[3, 4]", "[4, 4]", "listed twice"},
        BadCase{"NoOpenSlot", "[3, 4]", "[]", "at least one slot"},
        BadCase{"BufferTooLarge", "\"buffer\": 4", "\"buffer\": 9", "level.buffer"},
        BadCase{"TooManyHoles", "\"hidden\": 2", "\"hidden\": 8", "at most 8 holes"},
        BadCase{"ZeroHoles", "\"holes\": 2", "\"holes\": 0", "containers[0].holes"},
        BadCase{"SpotOffTheBlock", "[0.5, 0]", "[1.5, 0]", "outside the block's top face"},
        BadCase{"FlatSize", "[2, 0.2, 1]", "[2, 0, 1]", "edges must be positive"},
        BadCase{"ShortPosition", "[0, 0, 0]", "[0, 0]", "position: needs 3 numbers"},
        BadCase{"ScrewsAndHolesDiffer", "\"holes\": 2", "\"holes\": 3", "colour Red has 2 screws but 3 container holes"},
        BadCase{"NoContainers", "\"containers\": [", "\"containers\": [], \"x\": [", "at least one container"},
        // Whole numbers are judged as written, never narrowed to an int first.
        BadCase{"ColourPastTheIntRange", "\"color\": 3", "\"color\": 4294967296", "colour index 4294967296 is outside"},
        BadCase{"ColourOnePastTheIntRange", "\"color\": 3", "\"color\": 4294967297", "colour index 4294967297"},
        BadCase{"ColourFarPastTheIntRange", "\"color\": 3", "\"color\": 18446744073709551615", "colour index"},
        BadCase{"HolesPastTheIntRange", "\"holes\": 2", "\"holes\": 4294967298", "containers[0].holes"},
        BadCase{"HiddenPastTheIntRange", "\"hidden\": 2", "\"hidden\": -4294967295", "containers[1].hidden"},
        BadCase{"BufferPastTheIntRange", "\"buffer\": 4", "\"buffer\": 4294967300", "level.buffer"},
        BadCase{"SlotPastTheIntRange", "[3, 4]", "[3, 4294967300]", "slot numbers run from 0 to 4"},
        // Numbers that overflow a float (JSON itself has no infinity), and magnitudes no level has.
        BadCase{"PositionPastFloats", "[0, 0, 0]", "[0, 1e39, 0]", "blocks[0].position[1]: needs a finite number"},
        BadCase{"HugePosition", "[0, 0, 0]", "[1e30, 0, 0]", "blocks[0].position[0]: needs a finite number"},
        BadCase{"HugeSize", "[2, 0.2, 1]", "[2, 0.2, 1e39]", "blocks[0].size[2]: needs a finite number"},
        BadCase{"SpotPastFloats", "[0.5, 0]", "[0.5, -1e300]", "screws[1].spot[1]: needs a finite number"},
        BadCase{"HugeYaw", "\"size\": [2, 0.2, 1]", "\"yaw\": 1e300, \"size\": [2, 0.2, 1]", "blocks[0].yaw"}),
    [](const auto& info) { return std::string(info.param.what); });

// Both refusals concern the text as a whole, before a single level field matters. In the first
// case everything up to the NUL is a valid level, so a parser that stopped there would accept it
// and lose the rest unnoticed.
TEST(LevelFile, TextWithANulByteOrTooDeepANestingIsRefused) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    // A std::string and not a const char*, because the text must keep its length past a NUL. The s
    // suffix on the literals below does the same; a plain literal would be cut at the NUL when
    // converted.
    std::string text;
    const char* error;
  };
  // The brackets alone nest exactly kMaxDepth deep. The object wrapped around them in the TooDeep
  // case adds one more level and takes the text just past the limit.
  const std::string deep = std::string(plat::JsonNode::kMaxDepth, '[') + std::string(plat::JsonNode::kMaxDepth, ']');
  const Case cases[] = {
      {"GarbageAfterANul", std::string(kGood) + "\0 garbage"s, "NUL byte"},
      {"NulInside", "{\"name\": \"a\0b\"}"s, "NUL byte"},
      {"TooDeep", "{\"x\": " + deep + "}", "nested deeper than"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LevelFile::parse(c.text, error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

// Puts three unusable entries in a level folder: a flat level with one bad number, a file over the
// size limit, and a directory where a 3D level file belongs. Each load must come back empty,
// without falling back on the built-in level, and must log one error that names the entry.
TEST(LevelLibrary, AFolderCopyThatIsBadIsReportedWithItsFileAndField) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sj-levels-" + std::to_string(::getpid()));
  // The process id keeps test processes that run side by side apart. An id can come round again,
  // so leftovers of an earlier run are removed first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / LevelLibrary::threeDLevelName(0));  // a folder where a file belongs
  // Starts from the built-in text, read before setFolder() points the library at the new
  // directory, so that the changed coordinate is the only thing wrong with the copy.
  std::string bad = *LevelLibrary::text(LevelLibrary::flatLevelName(0));
  const std::string first = "\"position\": [0,";
  const size_t at = bad.find(first);
  ASSERT_NE(at, std::string::npos);
  // Only the first x coordinate changes, from 0 to 1e39, which is valid JSON but too large for a
  // float. The error must therefore come from the field check and not from the JSON parser.
  bad.replace(at, first.size(), "\"position\": [1e39,");
  // The stream is a temporary that closes at the end of the statement, so the file is fully
  // written before the library reads it.
  std::ofstream(dir / LevelLibrary::flatLevelName(0)) << bad;
  // One byte over the read limit. Spaces are no valid level either, so the message checked below
  // proves that the size was what got it refused.
  std::ofstream(dir / LevelLibrary::flatLevelName(1)) << std::string(plat::TextFile::kDefaultLimit + 1, ' ');
  LevelLibrary::setFolder(dir.string());
  // Capturing starts just before the loads, and the checks below index the lines in load order:
  // flat 0, flat 1, then 3D 0. A change to the order of the loads must be made there too.
  plat::LogCapture cap;
  EXPECT_FALSE(LevelLibrary::flatLevel(0));
  EXPECT_FALSE(LevelLibrary::flatLevel(1));
  EXPECT_FALSE(LevelLibrary::threeDLevel(0));
  LevelLibrary::setFolder("");
  // Cleaning up comes before the ASSERT below, which would leave the test early on a wrong count
  // and keep the directory on disk.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(cap.count(plat::LogLevel::Error), 3);
  EXPECT_NE(cap.lines()[0].text.find("flat_0.json: blocks[0].position"), std::string::npos) << cap.lines()[0].text;
  EXPECT_NE(cap.lines()[1].text.find("flat_1.json' is larger than"), std::string::npos) << cap.lines()[1].text;
  EXPECT_NE(cap.lines()[2].text.find("3d_0.json' is a folder"), std::string::npos) << cap.lines()[2].text;
}

// A 3D level: two models that follow one another, spots on several faces.
const char* kModels = R"({
  "containers": [ { "color": "Red", "holes": 2 }, { "color": "Blue", "holes": 2 } ],
  "models": [
    { "blocks": [ { "position": [0, 0, 0], "size": [1, 2, 3], "screws": [
      { "color": "Red", "face": "front", "spot": [0.4, -0.9] }, { "color": "Red", "face": "right", "spot": [1.4, 0.9] } ] } ] },
    { "blocks": [ { "name": "Lid", "position": [0, 1, 0], "size": [1, 1, 1], "swing": false, "screws": [
      { "color": "Blue", "face": "bottom", "spot": [0, 0] } ] },
      { "name": "BigCube_Base", "position": [0, 0, 0], "screws": [ { "color": "Blue", "spot": [0, 0] } ] } ] }
  ]
})";

// Checks the defaults that differ from a flat level: blocks swing unless told otherwise, and names
// carry the BigCube prefix. "Lid" becomes "BigCube_Lid", while "BigCube_Base" has the prefix
// already and does not get it twice.
TEST(LevelFile, AModelListKeepsItsModelsFacesAndPivotNames) {
  std::string error;
  std::optional<LevelFile> lf = LevelFile::parse(kModels, error);
  ASSERT_TRUE(lf) << error;
  EXPECT_TRUE(lf->listsModels);
  ASSERT_EQ(lf->models.size(), 2u);
  EXPECT_EQ(lf->screwCount(0), 2);
  EXPECT_EQ(lf->screwCount(1), 2);
  // There are only models 0 and 1. An index past the last model counts as no screws, so a caller
  // may ask about the next model without checking first.
  EXPECT_EQ(lf->screwCount(2), 0);
  const LevelFile::Block& first = lf->models[0].blocks[0];
  EXPECT_EQ(first.name, "BigCube_0_0");
  EXPECT_TRUE(first.swing) << "blocks of a model hang on their last screw by default";
  EXPECT_EQ(lf->models[1].blocks[0].name, "BigCube_Lid") << "every block counts for the pivot";
  EXPECT_FALSE(lf->models[1].blocks[0].swing);
  EXPECT_EQ(lf->models[1].blocks[1].name, "BigCube_Base");

  // Spots sit on their face, at the face coordinates, and screws stand along the face normal.
  struct SpotCase {
    // Points into lf, which outlives the cases.
    const LevelFile::Block* block;
    size_t screw;
    plat::Vec3 position, normal;
  };
  // The first block measures 1 by 2 by 3, so its front face lies at z = -1.5 and the spot gives x
  // and y. Its right face lies at x = 0.5, where the spot gives z first and then y. The lid stands
  // at y = 1, yet its bottom spot is at y = -0.5: positions are relative to the block's centre.
  // The last block names no size, and its top at 0.1 shows a default height of 0.2.
  const SpotCase cases[] = {
      {&first, 0, plat::Vec3(0.4f, -0.9f, -1.5f), plat::Vec3(0, 0, -1)},
      {&first, 1, plat::Vec3(0.5f, 0.9f, 1.4f), plat::Vec3(1, 0, 0)},
      {&lf->models[1].blocks[0], 0, plat::Vec3(0, -0.5f, 0), plat::Vec3(0, -1, 0)},
      {&lf->models[1].blocks[1], 0, plat::Vec3(0, 0.1f, 0), plat::Vec3(0, 1, 0)},
  };
  for (const SpotCase& c : cases) {
    const LevelFile::Screw& s = c.block->screws[c.screw];
    const plat::Vec3 p = LevelFile::spotPosition(*c.block, s);
    EXPECT_NEAR((p - c.position).magnitude(), 0, 1e-5f) << c.block->name << " screw " << c.screw;
    EXPECT_NEAR((LevelFile::faceNormal(s.face) - c.normal).magnitude(), 0, 1e-6f) << LevelFile::faceName(s.face);
  }
}

// Runs the edits on kModels, the level with a model list.
class ModelListRejects : public ::testing::TestWithParam<BadCase> {};

// Works like the flat reject test, first match included, so a search text has to be long enough to
// reach the intended model.
TEST_P(ModelListRejects, ABrokenFieldWithAMessageNamingIt) {
  std::string text = kModels;
  const BadCase& c = GetParam();
  const size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, std::string(c.from).size(), c.to);
  std::string error;
  EXPECT_FALSE(LevelFile::parse(text, error));
  EXPECT_NE(error.find(c.error), std::string::npos) << "message: " << error;
}

// The right face is 3 long, so 1.4 lies on it and 1.6 is past its edge at 1.5. NoModels leaves an
// empty list and moves the old one to "x". ColoursOverAllModels recolours the one blue screw that
// names no face; the lid's screw is then the only blue left against 2 blue holes, with the screws
// summed over both models.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelListRejects,
    ::testing::Values(
        BadCase{"UnknownFace", "\"face\": \"front\"", "\"face\": \"inside\"", "models[0].blocks[0].screws[0].face"},
        BadCase{"SpotOffItsFace", "[1.4, 0.9]", "[1.6, 0.9]", "outside the block's right face"},
        BadCase{"BlocksAndModels", "\"models\": [", "\"blocks\": [], \"models\": [", "either a list of blocks or"},
        BadCase{"NoModels", "\"models\": [\n", "\"models\": [], \"x\": [\n", "at least one model"},
        BadCase{"ModelWithoutBlocks", "{ \"blocks\": [ { \"name\": \"Lid\"", "{ \"parts\": [ { \"name\": \"Lid\"",
                "models[1]: needs a list of blocks"},
        BadCase{"SwingNotABool", "\"swing\": false", "\"swing\": 0", "blocks[0].swing"},
        BadCase{"ColoursOverAllModels", "{ \"color\": \"Blue\", \"spot\"", "{ \"color\": \"Red\", \"spot\"",
                "colour Blue has 1 screws but 2 container holes"}),
    [](const auto& info) { return std::string(info.param.what); });

// Loads each built-in 3D level through the same parser as a folder copy and checks that its blocks
// carry the pivot prefix. At least one level must have two models, or nothing built in would show
// one model following another.
TEST(LevelLibrary, TheBuiltInThreeDLevelsListModelsAndOneHasTwo) {
  const int n = LevelLibrary::threeDLevelCount();
  ASSERT_GE(n, 2);
  bool twoModels = false;
  for (int i = 0; i < n; ++i) {
    std::optional<LevelFile> lf = LevelLibrary::threeDLevel(i);
    ASSERT_TRUE(lf) << LevelLibrary::threeDLevelName(i);
    twoModels = twoModels || lf->models.size() >= 2;
    for (const LevelFile::Model& m : lf->models)
      for (const LevelFile::Block& b : m.blocks) EXPECT_NE(b.name.find("BigCube"), std::string::npos) << b.name;
  }
  EXPECT_TRUE(twoModels) << "a level whose models follow one another";
}

// The rules for the first level are checked inside the loop, while the need for the buffer row is
// gathered over the levels, since one such level is enough.
TEST(LevelLibrary, TheBuiltInFlatLevelsParseAndFitTheirRoles) {
  const int n = LevelLibrary::flatLevelCount();
  ASSERT_GE(n, 3);
  bool someLevelNeedsTheBuffer = false;
  for (int i = 0; i < n; ++i) {
    std::optional<LevelFile> lf = LevelLibrary::flatLevel(i);
    ASSERT_TRUE(lf) << LevelLibrary::flatLevelName(i);
    // A set, because several containers may share a colour and only the number of different
    // colours matters against the open slots.
    std::set<int> colours;
    for (const LevelFile::Container& c : lf->containers) colours.insert(c.color);
    // More colours than open slots: some screws must wait in the buffer row.
    if (colours.size() > lf->unlockedSlots.size()) someLevelNeedsTheBuffer = true;
    if (i == 0) {
      EXPECT_LE(lf->screwCount(), 8) << "the first level is small";
      EXPECT_LE(colours.size(), lf->unlockedSlots.size()) << "every colour of the first level docks at once";
      EXPECT_TRUE(colours.count(Palette::indexOfName("Red")) && colours.count(Palette::indexOfName("Green")))
          << "the first-level tutorial sends a red, then a green container";
    }
  }
  EXPECT_TRUE(someLevelNeedsTheBuffer);
  EXPECT_FALSE(LevelLibrary::text("../secret.json")) << "only listed files are read";
}

// Both main modes: six levels or more, a small first level holding the tutorial's red and green, more
// screws as the levels go on, and levels that call for each rescue and booster: slot 2 locked (the
// slot rescue), slots 0 and 1 locked (their free unlock), and a short buffer row whose hidden holes
// the drill opens.
struct ModeCase {
  // Holds the LevelLibrary functions of one mode, so that a single test body serves the flat and
  // the 3D levels.
  const char* name;
  int (*count)();
  std::optional<LevelFile> (*level)(int);
  std::string (*fileName)(int);
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModeCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class BuiltInLevels : public ::testing::TestWithParam<ModeCase> {};

// Some rules hold for each level: balanced colours, and no fewer screws than the level before. The
// rescue and booster conditions need just one level apiece, so they are collected in flags and
// checked after the loop.
TEST_P(BuiltInLevels, RiseInDifficultyAndCallForEachRescueAndBooster) {
  const ModeCase& mode = GetParam();
  const int n = mode.count();
  ASSERT_GE(n, 6);
  bool slotRescue = false, freeUnlock = false, drill = false;
  int lastScrews = 0;
  for (int i = 0; i < n; ++i) {
    std::optional<LevelFile> lf = mode.level(i);
    ASSERT_TRUE(lf) << mode.fileName(i);
    // Totals per colour index. Comparing the maps catches a colour present on one side only as
    // well as a wrong count. Hidden holes are not added.
    std::map<int, int> holes, screws;
    for (const LevelFile::Container& c : lf->containers) holes[c.color] += c.holes;
    for (const LevelFile::Model& m : lf->models)
      for (const LevelFile::Block& b : m.blocks)
        for (const LevelFile::Screw& s : b.screws) ++screws[s.color];
    EXPECT_EQ(holes, screws) << mode.fileName(i) << ": every container fills exactly";
    if (i == 0) {
      EXPECT_LE(lf->screwCount(), 8) << "the first level is small";
      EXPECT_EQ(holes.size(), 2u) << "the first level holds two colours";
      EXPECT_TRUE(holes.count(Palette::indexOfName("Red")) && holes.count(Palette::indexOfName("Green")))
          << "the first-level tutorial sends a red, then a green container";
    } else {
      // Equal counts pass, so two neighbouring levels may have the same number of screws.
      EXPECT_GE(lf->screwCount(), lastScrews) << mode.fileName(i) << " has fewer screws than the level before";
    }
    lastScrews = lf->screwCount();
    slotRescue = slotRescue || !lf->usesSlot(2);
    // Both slots must be locked in the same level; one locked here and the other elsewhere does
    // not count.
    freeUnlock = freeUnlock || (!lf->usesSlot(0) && !lf->usesSlot(1));
    drill = drill || lf->bufferHoles < 5;
  }
  EXPECT_TRUE(slotRescue) << "a level with slot 2 locked";
  EXPECT_TRUE(freeUnlock) << "a level with slots 0 and 1 locked";
  EXPECT_TRUE(drill) << "a level with a short buffer row";
}

INSTANTIATE_TEST_SUITE_P(Modes, BuiltInLevels,
                         ::testing::Values(ModeCase{"Flat", &LevelLibrary::flatLevelCount, &LevelLibrary::flatLevel,
                                                    &LevelLibrary::flatLevelName},
                                           ModeCase{"ThreeD", &LevelLibrary::threeDLevelCount,
                                                    &LevelLibrary::threeDLevel, &LevelLibrary::threeDLevelName}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test

namespace content_test {
namespace {

// The valid level with a colour-rush layout; each case below breaks one of its fields.
const std::string kRush = std::string(kGood).substr(0, std::string(kGood).rfind('}')) + R"(,
  "colourRush": { "cars": [ { "position": [-2, 0, 0], "facing": "LEFT" }, { "position": [2, 0, 0] } ],
    "lane": [[-3, 4, 0], [3, 4, 0]], "forward": [0, 3, 0], "back": [0, -3, 0], "right": [4, 0, 0], "left": [-4, 0, 0],
    "slots": [[100, 1700], [300, 1700], [540, 1700], [780, 1700], [980, 1700]],
    "exit": [[5, 5, 0], [9, 5, 0]], "wheelEffect": false }
})";

// kRush is kGood with its closing brace cut off and the layout added, so it keeps kGood's two
// containers and needs two cars. The second car names no facing and gets "FORWARD".
TEST(LevelFile, AColourRushLayoutKeepsItsCarsLanePointsSlotsAndExit) {
  std::string error;
  std::optional<LevelFile> lf = LevelFile::parse(kRush, error);
  ASSERT_TRUE(lf) << error;
  ASSERT_TRUE(lf->colourRush);
  const LevelFile::ColourRush& r = *lf->colourRush;
  ASSERT_EQ(r.cars.size(), 2u);
  EXPECT_EQ(r.cars[0].facing, "LEFT");
  EXPECT_EQ(r.cars[1].facing, "FORWARD");
  EXPECT_EQ(r.cars[1].position, plat::Vec3(2, 0, 0));
  EXPECT_EQ(r.lane.size(), 2u);
  EXPECT_EQ(r.right, plat::Vec3(4, 0, 0));
  // An ASSERT, since slots[4] is read next.
  ASSERT_EQ(r.slots.size(), 5u);
  EXPECT_FLOAT_EQ(r.slots[4].x, 980);
  EXPECT_EQ(r.exit.back(), plat::Vec3(9, 5, 0));
  EXPECT_FALSE(r.wheelEffect);
  EXPECT_FALSE(LevelFile::parse(kGood, error)->colourRush) << "a main-mode level has no layout";
}

// Runs the edits on kRush, so the main-mode fields are valid and the refusal comes from the
// layout.
class ColourRushRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(ColourRushRejects, ABrokenFieldWithAMessageNamingIt) {
  std::string text = kRush;
  const BadCase& c = GetParam();
  const size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, std::string(c.from).size(), c.to);
  std::string error;
  EXPECT_FALSE(LevelFile::parse(text, error));
  EXPECT_NE(error.find(c.error), std::string::npos) << "message: " << error;
}

// CarMissing leaves 1 car for 2 containers. LanePointShort gives a point 2 numbers where 3 are
// needed. FourSlots drops the last of the 5 slot points. Missing "back" or "exit" entries are
// refused, whereas a car may leave out its facing but not its position.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourRushRejects,
    ::testing::Values(
        BadCase{"CarMissing", ", { \"position\": [2, 0, 0] }", "", "colourRush.cars: needs one car per container"},
        BadCase{"UnknownFacing", "\"LEFT\"", "\"UP\"", "colourRush.cars[0].facing"},
        BadCase{"CarWithoutPosition", "{ \"position\": [2, 0, 0] }", "{ }", "colourRush.cars[1]: needs a position"},
        BadCase{"EmptyLane", "[[-3, 4, 0], [3, 4, 0]]", "[]", "colourRush.lane"},
        BadCase{"LanePointShort", "[[-3, 4, 0], [3, 4, 0]]", "[[-3, 4]]", "colourRush.lane[0]"},
        BadCase{"NoBackPoint", "\"back\": [0, -3, 0],", "", "colourRush.back: is missing"},
        BadCase{"FourSlots", ", [980, 1700]]", "]", "colourRush.slots: needs a list of 5 points"},
        BadCase{"NoExit", "\"exit\": [[5, 5, 0], [9, 5, 0]],", "", "colourRush.exit: is missing"},
        BadCase{"WheelNotABool", "\"wheelEffect\": false", "\"wheelEffect\": 1", "colourRush.wheelEffect"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace content_test

namespace content_test {
namespace {

// Each level is measured against the first one and not against its neighbour, so the number of
// cars may drop between later levels as long as it never falls below the first.
TEST(LevelLibrary, TheBuiltInColourRushLevelsRiseInDifficulty) {
  const int n = LevelLibrary::colourRushLevelCount();
  ASSERT_GE(n, 5);
  size_t firstCars = 0;
  bool slotFourLocked = false, covered = false;
  for (int i = 0; i < n; ++i) {
    std::optional<LevelFile> lf = LevelLibrary::colourRushLevel(i);
    ASSERT_TRUE(lf) << LevelLibrary::colourRushLevelName(i);
    ASSERT_TRUE(lf->colourRush);
    EXPECT_EQ(lf->colourRush->cars.size(), lf->containers.size());
    // Set before the comparison below, so level 0 is compared with itself and passes.
    if (i == 0) firstCars = lf->colourRush->cars.size();
    EXPECT_GE(lf->colourRush->cars.size(), firstCars) << "the first level is the smallest";
    if (i > 0) {
      // At least three cars from the second level on, whatever the size of the first.
      EXPECT_GT(lf->colourRush->cars.size(), 2u) << LevelLibrary::colourRushLevelName(i);
    }
    slotFourLocked = slotFourLocked || !lf->usesSlot(4);
    for (const LevelFile::Model& m : lf->models)
      for (const LevelFile::Block& b : m.blocks) covered = covered || b.cover;
  }
  EXPECT_TRUE(slotFourLocked);
  EXPECT_TRUE(covered) << "a level whose screws lie under a cover";
  // The valid indices end at n - 1; n itself gives an empty result and not the last level again.
  EXPECT_FALSE(LevelLibrary::colourRushLevel(n)) << "past the last level";
}

}  // namespace
}  // namespace content_test
