// The level builder, run while the level is edited (not playing): containers
// made from the colour list (one size, or mixed sizes added or replaced by the
// template of their size), the saved record, screws spread so that their count
// and colours match the holes, overlapping screws moved apart, and the screw
// total split into container sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/StackColors.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/CubeWithScrews.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/ScrewBoxCalculator.h"
#include "jam/ScrewForJam.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"

namespace {

using plat::Vec3;
using StackColor = Vantorel::StackColors::StackColor;
// Runs the level builder in editing mode and compares what it leaves in the scene with the colour
// lists, saved record and screw flags. The fixture hangs an empty container holder and an empty
// model under one level object; a test sets fields on the builder, raises a request flag and calls
// onValidate, which does the work and clears the flag. Container results are read from the
// holder's children in order, screw results from each block's flag and colour vectors, which share
// the index of the spot. The playing flag is shared by the whole application, so the fixture
// switches it off and restores it afterwards. The last group tests the screw total calculator,
// which is served by a frame in play mode.
constexpr StackColor B = StackColor::Blue, R = StackColor::Red, Y = StackColor::Yellow, G = StackColor::Green;

class LevelBuilder : public ::testing::Test {
 public:
  void SetUp() override {
    // The builder refuses to work while the application plays, so this has to come before any
    // request.
    plat::Application::setPlaying(false);
    // Palette entries are looked up by the number of the StackColor, so their order matters: blue,
    // red, yellow, green, as in the constants above.
    palette->colors = {plat::Color(0, 0, 1), plat::Color(1, 0, 0), plat::Color(1, 1, 0), plat::Color(0, 1, 0)};
    root = t->createObject("Level");
    root->addComponent<Vantorel::ShowcaseParent>();
    holder = t->createObject("Queue", &root->transform());
    model = t->createObject("Model", &root->transform());
    builder = root->addComponent<LevelManagerUnvuvudUze>();
    builder->containerHolder = &holder->transform();
    builder->bigCubesHolder = &model->transform();
  }
  // The flag outlives the fixture, so it is put back for whichever test runs next in the same
  // process.
  void TearDown() override { plat::Application::setPlaying(true); }

  /// A container template: `holes` hole children and its row set to that size; `mark` names its first hole.
  plat::GameObject* containerTemplate(int holes, const std::string& mark) {
    // A member cannot be captured by name, so a local copy is; the lambda then shares ownership of
    // the palette and needs no pointer to the fixture.
    auto pal = palette;
    return t->templates().build([holes, mark, pal](plat::Runtime& rt) {
      plat::GameObject* c = rt.createObject("ContainerTemplate");
      // Only the first child carries the mark, so a test can tell from child(0) which template a
      // container was made from.
      for (int h = 0; h < holes; ++h)
        rt.createObject(h == 0 ? mark : "HolePrefab" + std::to_string(h), &c->transform());
      auto* row = c->addComponent<ContainerHolesHolder>();
      row->defaultVisibleHoleCount = holes;
      row->stackColorsAsset = pal;
      return c;
    });
  }
  // Keeps the order of the children, so index i lines up with colour entry i and saved record i.
  // Each child must carry the row component, because callers use the entries without a null check.
  std::vector<ContainerHolesHolder*> rows() const {
    std::vector<ContainerHolesHolder*> out;
    for (plat::Transform* c : holder->transform().children())
      out.push_back(c->gameObject().getComponent<ContainerHolesHolder>());
    return out;
  }
  std::vector<StackColor> rowColours() const {
    std::vector<StackColor> out;
    for (ContainerHolesHolder* r : rows()) out.push_back(r->stackColor);
    return out;
  }
  // Makes the request through the flag and onValidate. The flag must be cleared even if nothing
  // could be built, as in the test without a holder.
  void rebuildContainers() {
    builder->updateContainers = true;
    builder->onValidate();
    EXPECT_FALSE(builder->updateContainers);
  }
  void checkSavedRecordMatchesRows() const {
    const std::vector<ContainerHolesHolder*> r = rows();
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(builder->savedSetup.size(), r.size());
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(builder->savedSetup[i].color, r[i]->stackColor) << i;
      EXPECT_EQ(builder->savedSetup[i].holeCount, r[i]->defaultVisibleHoleCount) << i;
    }
  }
  /// A block with spots at the given local positions; each spot holds a screw with a small sphere collider.
  CubeWithScrews* block(const std::string& name, Vec3 pos, const std::vector<Vec3>& spots) {
    // Child i of the block, screws[i] and stackColorsListOfScrews[i] all describe the same spot,
    // so the loop adds to all three together. Tests that replace the vectors must keep their
    // length equal to the number of spots.
    plat::GameObject* b = t->createObject(name, &model->transform());
    b->transform().setPosition(pos);
    auto* cube = b->addComponent<CubeWithScrews>();
    cube->stackColors = palette;
    for (size_t i = 0; i < spots.size(); ++i) {
      plat::GameObject* spot = t->createObject("Screw" + std::to_string(i), &b->transform());
      spot->transform().setLocalPosition(spots[i]);
      // The screw sits one level below its spot; the spot is the object that the tests expect to
      // be switched on and off.
      plat::GameObject* s = t->createObject("screw", &spot->transform());
      s->addComponent<Vantorel::ColorManager>()->stackColors = palette;
      s->addComponent<plat::SphereCollider>()->setRadius(0.05f);
      s->addComponent<ScrewForJam>();
      // Spots begin unflagged and blue, so a flag or another colour seen later was set by the test
      // or by the builder.
      cube->screws.push_back(false);
      cube->stackColorsListOfScrews.push_back(B);
    }
    return cube;
  }
  // Positions along x starting at 0; row(3, 0.5f) gives x = 0, 0.5 and 1.
  static std::vector<Vec3> row(int n, float spacing) {
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i) out.emplace_back(spacing * static_cast<float>(i), 0, 0);
    return out;
  }
  static int flags(const CubeWithScrews* b) {
    return static_cast<int>(std::count(b->screws.begin(), b->screws.end(), true));
  }
  /// Colour counts of the flagged spots over blocks.
  static std::map<StackColor, int> flaggedColours(const std::vector<CubeWithScrews*>& blocks) {
    std::map<StackColor, int> out;
    for (const CubeWithScrews* b : blocks)
      for (size_t i = 0; i < b->screws.size(); ++i)
        if (b->screws[i]) ++out[b->stackColorsListOfScrews[i]];
    return out;
  }

  // Owns the objects behind the raw pointers below, which are therefore never deleted by the
  // fixture.
  plat::test::TestRuntime t{9, 1.0f / 32.0f};
  Vantorel::StackColorsRef palette = std::make_shared<Vantorel::StackColors>();
  plat::GameObject* root = nullptr;
  plat::GameObject* holder = nullptr;
  plat::GameObject* model = nullptr;
  LevelManagerUnvuvudUze* builder = nullptr;
};

// ---- containers -----------------------------------------------------------------

struct SingleCase {
  const char* name;
  int existing;                   // containers already under the holder
  int count;                      // containerCount
  std::vector<StackColor> list;   // stackColorsList before the rebuild
  std::vector<StackColor> expect; // colours of the containers afterwards (empty: any order of `list`)
};
std::ostream& operator<<(std::ostream& o, const SingleCase& c) { return o << c.name; }

class LevelBuilderSingle : public LevelBuilder, public ::testing::WithParamInterface<SingleCase> {};

// One size: the list is fitted to containerCount (grown with Blue, or cut) and reordered without equal
// neighbours; the holder gets exactly containerCount containers, child i coloured with entry i; the
// record lists them.
TEST_P(LevelBuilderSingle, MakesContainerCountContainersInTheListsColours) {
  const SingleCase& c = GetParam();
  builder->containerPrefab = containerTemplate(3, "HolePrefab0");
  // These containers exist before the rebuild, so the cases cover adding to a partly filled holder
  // and cutting an overfull one.
  for (int i = 0; i < c.existing; ++i) t->instantiate(*builder->containerPrefab, &holder->transform());
  builder->containerCount = c.count;
  builder->stackColorsList = c.list;
  rebuildContainers();

  // The loop below calls child(i) up to containerCount, so a wrong number of children must stop
  // the test here.
  ASSERT_EQ(holder->transform().childCount(), static_cast<size_t>(c.count));
  EXPECT_EQ(rowColours(), builder->stackColorsList);
  if (!c.expect.empty()) {
    EXPECT_EQ(builder->stackColorsList, c.expect);
  }
  // Containers that were there before keep their names, so only the added ones are checked. With
  // one existing and three wanted, these are Container_2 and Container_3; in the cutting case the
  // loop does not run.
  for (int i = c.existing; i < c.count; ++i)
    EXPECT_EQ(holder->transform().child(static_cast<size_t>(i))->name(), "Container_" + std::to_string(i + 1));
  checkSavedRecordMatchesRows();
}

// R, R, B has just one order without equal neighbours: R, B, R. A lone Y grown to three entries
// becomes Y, B, B and then B, Y, B. G, G, R, R cut to two leaves G, G, for which no such order
// exists, so it stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBuilderSingle,
    ::testing::Values(SingleCase{"FromNothing", 0, 3, {R, R, B}, {R, B, R}},
                      SingleCase{"GrowsTheListWithBlue", 1, 3, {Y}, {B, Y, B}},
                      SingleCase{"CutsSurplusContainersAndColours", 5, 2, {G, G, R, R}, {G, G}}),
    [](const ::testing::TestParamInfo<SingleCase>& i) { return std::string(i.param.name); });

TEST_F(LevelBuilder, MixedSizesAddOneContainerPerColourOfItsSize) {
  builder->useMixedContainers = true;
  builder->containerPrefab = containerTemplate(3, "Single");
  builder->container4HolesPrefab = containerTemplate(4, "Four");
  builder->container6HolesPrefab = containerTemplate(6, "Six");  // no 8-hole template: the single one is used
  // The two reds are neighbours on purpose: the fitting done for a single size would have to part
  // them, whereas here they must stay in place.
  builder->stackColorsList = {R, R, Y};
  rebuildContainers();

  const std::vector<ContainerHolesHolder*> r = rows();
  ASSERT_EQ(r.size(), 3u);
  const char* names[] = {"Container_Red_4H", "Container_Red_6H", "Container_Yellow_8H"};
  const char* marks[] = {"Four", "Six", "Single"};
  const int sizes[] = {4, 6, 8};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r[i]->name(), names[i]);
    EXPECT_EQ(r[i]->transform().child(0)->name(), marks[i]);
    // The third container comes from the three-hole template and still has to report 8, so the
    // size is written to the row after the template is copied.
    EXPECT_EQ(r[i]->defaultVisibleHoleCount, sizes[i]);
  }
  EXPECT_EQ(builder->stackColorsList, (std::vector<StackColor>{R, R, Y}));  // mixed: the order is the author's
  EXPECT_EQ(rowColours(), builder->stackColorsList);
  checkSavedRecordMatchesRows();
}

// The old containers all come from the single template but claim sizes 6, 4 and 5. Name, position,
// scale, colour and size must carry over to the replacement, while the first child shows which
// template it was made from.
TEST_F(LevelBuilder, MixedReplacingSwapsEachContainerForTheTemplateOfItsSizeInPlace) {
  builder->useMixedContainers = true;
  builder->canReplace = true;
  builder->containerPrefab = containerTemplate(3, "Single");
  builder->container4HolesPrefab = containerTemplate(4, "Four");
  builder->container6HolesPrefab = containerTemplate(6, "Six");
  struct Old {
    const char* name;
    int size;
    StackColor colour;
    Vec3 pos;
  };
  const Old old[] = {{"A", 6, G, Vec3(1, 0, 0)}, {"B", 4, R, Vec3(2, 0, 0)}, {"C", 5, Y, Vec3(3, 0, 0)}};
  // These references read as false once their object is destroyed, whereas raw pointers would
  // dangle after the rebuild.
  std::vector<plat::Ref<plat::GameObject>> before;
  for (const Old& o : old) {
    plat::GameObject* go = t->instantiate(*builder->containerPrefab, &holder->transform());
    go->setName(o.name);
    go->transform().setPosition(o.pos);
    // A scale other than 1 makes it visible if the replacement kept its template's scale.
    go->transform().setLocalScale(Vec3(2, 2, 2));
    auto* rowC = go->getComponent<ContainerHolesHolder>();
    rowC->defaultVisibleHoleCount = o.size;
    rowC->stackColor = o.colour;
    before.emplace_back(go);
  }
  // No colour list is set in this test, so the new containers can get their colours only from the
  // ones they replace.
  rebuildContainers();

  const std::vector<ContainerHolesHolder*> r = rows();
  ASSERT_EQ(r.size(), 3u);
  const char* marks[] = {"Six", "Four", "Single"};  // a size without its own template takes the single one
  for (size_t i = 0; i < 3; ++i) {
    // Needed above all for C: its replacement comes from the same template as the old one, so the
    // mark alone would not show that it was swapped.
    EXPECT_FALSE(before[i]) << "the old container " << old[i].name << " is gone";
    EXPECT_EQ(r[i]->name(), old[i].name);
    EXPECT_EQ(r[i]->transform().child(0)->name(), marks[i]);
    EXPECT_EQ(r[i]->defaultVisibleHoleCount, old[i].size);
    EXPECT_EQ(r[i]->stackColor, old[i].colour);
    EXPECT_LT((r[i]->transform().position() - old[i].pos).magnitude(), 1e-5f);
    EXPECT_LT((r[i]->transform().localScale() - Vec3(2, 2, 2)).magnitude(), 1e-5f);
  }
  checkSavedRecordMatchesRows();
}

TEST_F(LevelBuilder, WithoutAHolderOrInPlayNothingIsBuilt) {
  builder->containerPrefab = containerTemplate(3, "HolePrefab0");
  builder->containerCount = 2;
  builder->containerHolder.reset();
  plat::LogCapture cap;
  rebuildContainers();
  EXPECT_EQ(holder->transform().childCount(), 0u);
  EXPECT_TRUE(cap.contains("no containerHolder"));

  // With the holder back and the template still set, play mode is the one thing left to stop the
  // build.
  builder->containerHolder = &holder->transform();
  plat::Application::setPlaying(true);
  builder->updateContainers = true;
  builder->onValidate();  // the builder never runs in play
  EXPECT_TRUE(builder->updateContainers);
  // Calling the methods directly skips onValidate, so they have to refuse play mode themselves,
  // and they log that they did.
  builder->UpdateContainers();
  builder->SpawnScrews();
  EXPECT_EQ(holder->transform().childCount(), 0u);
  EXPECT_TRUE(cap.contains("runs only while editing"));
}

// ---- screws -------------------------------------------------------------------------

struct SpreadCase {
  const char* name;
  std::vector<int> slotsPerBlock;
  std::vector<std::pair<StackColor, int>> containers;  // colour, holes (mixed sizes)
};
std::ostream& operator<<(std::ostream& o, const SpreadCase& c) { return o << c.name; }

class LevelBuilderSpread : public LevelBuilder, public ::testing::WithParamInterface<SpreadCase> {};

// As many spots are flagged as the containers have holes, every block holding at least one, and the
// flagged spots carry each colour as often as its containers have holes.
TEST_P(LevelBuilderSpread, FlagsOneScrewPerHoleInTheHolesColours) {
  const SpreadCase& c = GetParam();
  builder->useMixedContainers = true;
  // With the overlap step off, the flags checked below are the result of the spreading alone.
  builder->checkOverlappingScrewsAfterSpawn = false;
  std::map<StackColor, int> need;
  int holes = 0;
  for (auto [colour, n] : c.containers) {
    plat::GameObject* go = t->createObject("Container", &holder->transform());
    // These rows have no hole children, so the demand for screws has to come from
    // defaultVisibleHoleCount.
    auto* rowC = go->addComponent<ContainerHolesHolder>();
    rowC->stackColor = colour;
    rowC->defaultVisibleHoleCount = n;
    // Containers of one colour add up: in the first case red needs 4 + 2 = 6, next to 6 green.
    need[colour] += n;
    holes += n;
  }
  std::vector<CubeWithScrews*> blocks;
  for (size_t b = 0; b < c.slotsPerBlock.size(); ++b)
    blocks.push_back(block("Block" + std::to_string(b), Vec3(0, 2.0f * static_cast<float>(b), 0),
                           row(c.slotsPerBlock[b], 0.5f)));
  EXPECT_EQ(builder->CalculateScrewColorRequirements(), need);

  plat::LogCapture cap;
  builder->updateScrews = true;
  builder->onValidate();
  EXPECT_FALSE(builder->updateScrews);
  EXPECT_TRUE(cap.contains("TotalScrewNeed" + std::to_string(holes)));
  EXPECT_TRUE(cap.contains("=== Final Screw Color Distribution ==="));

  int total = 0;
  for (CubeWithScrews* b : blocks) {
    EXPECT_GE(flags(b), 1) << b->name();
    total += flags(b);
    // Flags and scene must agree in both directions: a flagged spot is active and an unflagged one
    // is hidden.
    for (size_t i = 0; i < b->screws.size(); ++i)  // the spots show exactly the flagged screws
      EXPECT_EQ(b->transform().child(i)->gameObject().activeSelf(), b->screws[i]) << b->name() << " " << i;
  }
  const int blockCount = static_cast<int>(blocks.size());
  // Each block gets at least one screw even if the holes run out: 4 holes over 5 blocks give 5
  // screws, not 4.
  EXPECT_EQ(total, std::max(holes, blockCount));
  // With more blocks than holes there is a screw that matches no hole, so the colour counts cannot
  // equal the demand.
  if (holes >= blockCount) {
    EXPECT_EQ(flaggedColours(blocks), need);
  }
}

// The cases fill 12 of 18 spots, then all 6 of 6 so that no choice of spot remains, and last
// spread 4 blue holes over 5 blocks.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBuilderSpread,
    ::testing::Values(SpreadCase{"TwelveHolesOverThreeBlocks", {6, 6, 6}, {{R, 4}, {G, 6}, {R, 2}}},
                      SpreadCase{"EveryFreeSlotTaken", {3, 3}, {{Y, 6}}},
                      SpreadCase{"MoreBlocksThanScrews", {3, 3, 3, 3, 3}, {{B, 4}}}),
    [](const ::testing::TestParamInfo<SpreadCase>& i) { return std::string(i.param.name); });

TEST_F(LevelBuilder, OneScrewOfAnOverlappingPairMovesToAFreeSlotKeepingItsColour) {
  // The first two screws are 0.05 apart, well within this box, while spots 2 and 3 lie about a
  // whole unit or more from every other spot.
  builder->overlapBoxSize = Vec3(0.3f, 0.3f, 0.3f);
  // Spots 0 and 1 overlap; spots 2 and 3 are free and clear of every screw.
  CubeWithScrews* b = block("Block", Vec3(0, 0, 0), {Vec3(0, 0, 0), Vec3(0.05f, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)});
  b->screws = {true, true, false, false};
  b->stackColorsListOfScrews = {R, G, B, B};
  // The flags were written by hand, so the spots are brought in line with them before the overlap
  // check looks at the screws.
  builder->UpdateScrews();
  builder->CheckOverlapingScrews();

  EXPECT_EQ(flags(b), 2);
  // Either screw of the pair may be the one that moves, so the test asks only that exactly one is
  // left.
  EXPECT_NE(b->screws[0], b->screws[1]);  // one of the pair stayed
  EXPECT_TRUE(b->screws[2]);              // the first free slot clear of screws took the other
  EXPECT_FALSE(b->screws[3]);
  // Spot 2 was blue before the move; one red and one green prove that the moved screw brought its
  // colour along and overwrote the blue.
  EXPECT_EQ(flaggedColours({b}), (std::map<StackColor, int>{{R, 1}, {G, 1}}));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(b->transform().child(i)->gameObject().activeSelf(), b->screws[i]);
}

// Both spots lie within one overlap box, so the screw that is taken out has nowhere to go: the
// flags drop from 2 to 1 and the loss is logged instead of the overlap being kept.
TEST_F(LevelBuilder, AnOverlapWithNoFreeSlotLeftIsReported) {
  builder->overlapBoxSize = Vec3(0.3f, 0.3f, 0.3f);
  CubeWithScrews* b = block("Block", Vec3(0, 0, 0), {Vec3(0, 0, 0), Vec3(0.05f, 0, 0)});
  b->screws = {true, true};
  b->stackColorsListOfScrews = {R, G};
  builder->UpdateScrews();
  // Starts after UpdateScrews, so the message found below comes from the overlap check.
  plat::LogCapture cap;
  builder->CheckOverlapingScrews();
  EXPECT_EQ(flags(b), 1);
  EXPECT_TRUE(cap.contains("one screw short"));
}

// ---- container sizes for a screw total --------------------------------------------------

struct SplitCase {
  // total and the three minimums are the input; the boxes, their sum in used and the message are
  // what the calculator must answer.
  const char* name;
  int total, min4, min6, min8;
  int boxes4, boxes6, boxes8, used;
  const char* message;
};
std::ostream& operator<<(std::ostream& o, const SplitCase& c) { return o << c.name; }

class ScrewBoxSplit : public LevelBuilder, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ScrewBoxSplit, SplitsTheTotalIntoEightSixAndFourHoleContainers) {
  const SplitCase& c = GetParam();
  // The fixture's SetUp turned play mode off; the calculator is served by a running frame, so it
  // is turned on again here.
  plat::Application::setPlaying(true);
  auto* calc = t->createObject("Calculator")->addComponent<ScrewBoxCalculator>();
  calc->totalScrews = c.total;
  calc->minBoxes4 = c.min4;
  calc->minBoxes6 = c.min6;
  calc->minBoxes8 = c.min8;
  calc->updateCalculation = true;
  t.frame();  // the request is served on the next frame
  EXPECT_FALSE(calc->updateCalculation);
  EXPECT_EQ(calc->boxes4, c.boxes4);
  EXPECT_EQ(calc->boxes6, c.boxes6);
  EXPECT_EQ(calc->boxes8, c.boxes8);
  EXPECT_EQ(calc->totalBoxesUsed, c.used);
  EXPECT_EQ(calc->message, c.message);
}

// Eights are filled first: 70 is 8 x 8 + 6, and 76 is 9 x 8 + 4. 66 leaves 2 after eight eights,
// too few for a four, so the message asks for 2 more and no extra box is counted. Minimums are
// taken off before that: 28 - 4 - 8 leaves 16, two more eights, hence three in total. Minimums of
// 3 x 4 + 2 x 6 = 24 exceed a total of 20 by 4; they are kept and the message gives the
// difference.
INSTANTIATE_TEST_SUITE_P(
    Totals, ScrewBoxSplit,
    ::testing::Values(SplitCase{"SeventyTwo", 72, 0, 0, 0, 0, 0, 9, 9, "Perfect fit!"},
                      SplitCase{"Seventy", 70, 0, 0, 0, 0, 1, 8, 9, "Perfect fit!"},
                      SplitCase{"SixtySixIsTwoShort", 66, 0, 0, 0, 0, 0, 8, 8, "Need 2 more screws to fill last box."},
                      SplitCase{"FourOnTop", 76, 0, 0, 0, 1, 0, 9, 10, "Perfect fit!"},
                      SplitCase{"MinimumsAboveTheTotal", 20, 3, 2, 0, 3, 2, 0, 5, "Remove 4 screws to fit exactly."},
                      SplitCase{"MinimumsThenEights", 28, 1, 0, 1, 1, 0, 3, 4, "Perfect fit!"}),
    [](const ::testing::TestParamInfo<SplitCase>& i) { return std::string(i.param.name); });

}  // namespace
