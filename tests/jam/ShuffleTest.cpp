// The shuffle booster: the screws on the model trade colours after three
// flashes and keep the colours the holes need; in colour rush the waiting
// containers trade colours within one size. One shuffle at a time; a screw
// that a tap has given a hole, and a container that has left the queue or has
// a reserved hole, keep their colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ScrewLevelFixture.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "platform/base/LogCapture.h"

namespace jamtest {
namespace {

constexpr float kFlashes = LevelManagerUnvuvudUze::kShuffleFlashes * LevelManagerUnvuvudUze::kShuffleFlashDelay;

class Shuffle : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    // Six colours make it near impossible for a flash to look like the one before.
    palette->colors = {plat::Color(0, 0, 1), plat::Color(1, 0, 0), plat::Color(1, 1, 0),
                       plat::Color(0, 1, 0), plat::Color(1, 0.5f, 0), plat::Color(0.5f, 0, 1)};
    setup = root->addComponent<LevelManagerUnvuvudUze>();
    setup->bigCubesHolder = &model->transform();
    queue = t->createObject("Queue", &root->transform());
    setup->containerHolder = &queue->transform();
  }

  /// Blocks of at most three spots, one row of blocks below the other; runs their first frame.
  std::vector<CubeWithScrews*> makeModel(const std::vector<StackColor>& colours) {
    std::vector<CubeWithScrews*> out;
    for (size_t i = 0; i < colours.size(); i += 3) {
      std::vector<StackColor> part(colours.begin() + static_cast<long>(i),
                                   colours.begin() + static_cast<long>(std::min(colours.size(), i + 3)));
      out.push_back(makeBlock("Block" + std::to_string(i / 3), Vec3(0, 1.2f * static_cast<float>(i / 3), 0), part));
    }
    t.frame();
    return out;
  }
  int indexOf(const plat::Color& c) const { return palette->GetIndexOfColor(c); }
  std::multiset<int> coloursOnModel() const {
    std::multiset<int> out;
    for (ScrewForJam* s : setup->CurrentScrews()) out.insert(indexOf(s->thisColor()));
    return out;
  }
  static plat::Color look(ScrewForJam* s) { return s->colorMgr->GetColor(); }
  std::vector<plat::Color> looks() const {
    std::vector<plat::Color> out;
    for (ScrewForJam* s : setup->CurrentScrews()) out.push_back(look(s));
    return out;
  }
  /// A waiting container of the queue, painted through a body renderer so its look can be read.
  ContainerHolesHolder* queued(StackColor c, int holes) {
    ContainerHolesHolder* row = makeRow("Queued", &queue->transform(), Vec3(0, -6, 0), holes, c);
    auto* body = row->gameObject().addComponent<plat::MeshRenderer>();
    body->setSharedMaterial(std::make_shared<plat::Material>("Body"));
    row->boxSides.emplace_back(body);
    return row;
  }
  static plat::Color look(ContainerHolesHolder* c) {
    return c->boxSides[0]->materialAt(0)->color();
  }
  /// Steps until the running shuffle ends; the seconds it took.
  float runToEnd(int maxFrames = 200) {
    int n = 0;
    while (setup->isShuffling() && n < maxFrames) {
      t.frame();
      ++n;
    }
    return static_cast<float>(n) * kFrame;
  }
  /// Steps until the screw sits in a container hole and has screwed in.
  bool seat(ScrewForJam* s) {
    for (int i = 0; i < 60; ++i) {
      if (s->getComponentInParent<ContainerHolesHolder>() && !s->isAnimating) return true;
      t.frame();
    }
    return false;
  }

  LevelManagerUnvuvudUze* setup = nullptr;
  plat::GameObject* queue = nullptr;
};

// ---- the classic shuffle --------------------------------------------------------

struct ModelCase {
  const char* name;
  std::vector<StackColor> colours;
};
std::ostream& operator<<(std::ostream& o, const ModelCase& c) { return o << c.name; }

class ShuffleModel : public Shuffle, public ::testing::WithParamInterface<ModelCase> {};

// During the flashes only the look changes (three times, 0.2 s apart): the colour a tap reserves by and
// the saved index stay each screw's own. Then the colours are permuted: the same multiset, and every
// screw's look, saved index, tap colour and block entry agree.
TEST_P(ShuffleModel, KeepsTheColourMultisetAndFlashesThreeTimes) {
  std::vector<CubeWithScrews*> blocks = makeModel(GetParam().colours);
  const std::multiset<int> before = coloursOnModel();
  std::vector<ScrewForJam*> screws = setup->CurrentScrews();
  std::vector<int> own;
  for (ScrewForJam* s : screws) own.push_back(indexOf(s->thisColor()));

  std::vector<plat::Color> shown = looks();
  ASSERT_TRUE(setup->ShuffelScrew());
  EXPECT_TRUE(setup->isShuffling());
  int flashes = looks() != shown ? 1 : 0;  // the first flash comes with the call
  shown = looks();
  int frames = 0;
  while (setup->isShuffling() && frames < 200) {
    for (size_t i = 0; i < screws.size(); ++i) {
      EXPECT_EQ(indexOf(screws[i]->thisColor()), own[i]) << "screw " << i << " frame " << frames;
      EXPECT_EQ(screws[i]->colorMgr->GetColorIndex(), own[i]) << "screw " << i << " frame " << frames;
    }
    t.frame();
    ++frames;
    if (setup->isShuffling() && looks() != shown) ++flashes;
    shown = looks();
  }
  EXPECT_EQ(flashes, 3);
  const float took = static_cast<float>(frames) * kFrame;
  EXPECT_GE(took, kFlashes);
  EXPECT_LT(took, kFlashes + 4 * kFrame);

  EXPECT_EQ(coloursOnModel(), before);
  for (CubeWithScrews* b : blocks) {
    for (size_t i = 0; i < b->screws.size(); ++i) {
      ScrewForJam* s = screwOf(b, i);
      const int colour = indexOf(s->thisColor());
      EXPECT_EQ(s->colorMgr->GetColorIndex(), colour);
      EXPECT_EQ(indexOf(look(s)), colour);
      EXPECT_EQ(static_cast<int>(b->stackColorsListOfScrews[i]), colour);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Models, ShuffleModel,
    ::testing::Values(ModelCase{"TwoOfOneAndOneOfAnother", {StackColor::Red, StackColor::Red, StackColor::Blue}},
                      ModelCase{"FourColours", {StackColor::Blue, StackColor::Red, StackColor::Yellow,
                                                StackColor::Green}},
                      ModelCase{"ThreePairsOverTwoBlocks",
                                {StackColor::Red, StackColor::Green, StackColor::Yellow, StackColor::Red,
                                 StackColor::Green, StackColor::Yellow}}),
    [](const ::testing::TestParamInfo<ModelCase>& i) { return std::string(i.param.name); });

TEST_F(Shuffle, ByTheSecondFlashTheScrewsShowOtherColoursThanTheirOwn) {
  makeModel({StackColor::Red, StackColor::Red, StackColor::Red, StackColor::Red, StackColor::Red, StackColor::Red});
  ASSERT_TRUE(setup->ShuffelScrew());
  t.seconds(0.3f);
  std::set<int> seen;
  for (ScrewForJam* s : setup->CurrentScrews()) seen.insert(indexOf(look(s)));
  EXPECT_GT(seen.size(), 1u);
  runToEnd();
  EXPECT_EQ(coloursOnModel(), (std::multiset<int>{1, 1, 1, 1, 1, 1}));
  for (ScrewForJam* s : setup->CurrentScrews()) EXPECT_EQ(indexOf(look(s)), 1);
}

// ---- screws that left the model ----------------------------------------------------

struct LeaveCase {
  const char* name;
  // >= 0: frames after the tap before the shuffle; -1: tapped 3 frames into the shuffle; -2: tapped
  // in the frame the final colours land, before the spot has lifted off its block.
  int shuffleAfterFrames;
  bool seatFirst;
};
std::ostream& operator<<(std::ostream& o, const LeaveCase& c) { return o << c.name; }

class ShuffleLeaving : public Shuffle, public ::testing::WithParamInterface<LeaveCase> {};

// A red screw is tapped and gets the red container's hole. However the shuffle and its flight overlap,
// it stays red, looks red and seats in the red container; the screws still on the model keep their
// multiset among them.
TEST_P(ShuffleLeaving, AScrewGivenAHoleKeepsItsColour) {
  const LeaveCase& c = GetParam();
  std::vector<CubeWithScrews*> blocks =
      makeModel({StackColor::Red, StackColor::Green, StackColor::Yellow, StackColor::Blue, StackColor::Green});
  ContainerHolesHolder* red = dock(StackColor::Red);
  ScrewForJam* tapped = screwOf(blocks[0], 0);
  const plat::Color redColour = palette->colors[1];

  std::multiset<int> others = coloursOnModel();
  others.erase(others.find(1));
  if (c.shuffleAfterFrames >= 0) {
    tapHead(tapped);
    ASSERT_TRUE(tapped->ReservedHole());
    if (c.seatFirst) {
      ASSERT_TRUE(seat(tapped));
    }
    t.frames(c.shuffleAfterFrames);
    ASSERT_TRUE(setup->ShuffelScrew());
  } else if (c.shuffleAfterFrames == -1) {
    ASSERT_TRUE(setup->ShuffelScrew());
    t.frames(3);
    // Mid-flash the screw may look like any colour; it reserves by its own.
    tapHead(tapped);
    ASSERT_TRUE(tapped->ReservedHole());
  } else {
    ASSERT_TRUE(setup->ShuffelScrew());
    t->module<plat::InputModule>().moveMouse(screenOf(tapped->getComponent<RayCastDetection>()->headCenter()));
    const int flashFrames = static_cast<int>(std::ceil(LevelManagerUnvuvudUze::kShuffleFlashDelay / kFrame));
    t.frames(LevelManagerUnvuvudUze::kShuffleFlashes * flashFrames - 1);
    ASSERT_TRUE(setup->isShuffling());
    tapped->onPointerTap();
    ASSERT_TRUE(tapped->ReservedHole());
    t.frame();
    ASSERT_FALSE(setup->isShuffling());  // the colours landed while the screw still sat on its block
    EXPECT_EQ(tapped->transform().parent()->parent(), &blocks[0]->transform());
  }
  runToEnd();
  t.frames(10);  // the tapped screw has left the block by now
  EXPECT_EQ(coloursOnModel(), others);
  EXPECT_EQ(tapped->thisColor(), redColour);
  EXPECT_EQ(look(tapped), redColour);
  EXPECT_EQ(tapped->colorMgr->GetColorIndex(), 1);
  ASSERT_TRUE(seat(tapped));
  EXPECT_EQ(tapped->getComponentInParent<ContainerHolesHolder>(), red);
  EXPECT_EQ(look(tapped), redColour);
}

INSTANTIATE_TEST_SUITE_P(Moments, ShuffleLeaving,
                         ::testing::Values(LeaveCase{"ReservedBeforeItLifts", 0, false},
                                           LeaveCase{"InFlight", 4, false},
                                           LeaveCase{"Seated", 0, true},
                                           LeaveCase{"TappedDuringTheFlashes", -1, false},
                                           LeaveCase{"TappedAsTheColoursLand", -2, false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

// ---- one shuffle at a time ------------------------------------------------------------

struct SecondCase {
  const char* name;
  bool firstClassic;
  bool secondClassic;
};
std::ostream& operator<<(std::ostream& o, const SecondCase& c) { return o << c.name; }

class ShuffleTwice : public Shuffle, public ::testing::WithParamInterface<SecondCase> {};

// A shuffle started while one runs is refused: it reports false, changes nothing and leaves the running
// one to end on its own time; afterwards a shuffle is accepted again.
TEST_P(ShuffleTwice, ASecondShuffleWhileOneRunsIsRefused) {
  const SecondCase& c = GetParam();
  makeModel({StackColor::Red, StackColor::Red, StackColor::Blue, StackColor::Green});
  setup->useMixedContainers = true;
  queued(StackColor::Red, 4);
  queued(StackColor::Blue, 4);
  queued(StackColor::Green, 6);
  t.frame();
  auto start = [&](bool classic) { return classic ? setup->ShuffelScrew() : setup->ShufflePowerHubColors(); };
  const std::multiset<int> screws = coloursOnModel();

  ASSERT_TRUE(start(c.firstClassic));
  t.frames(2);
  plat::LogCapture cap;
  EXPECT_FALSE(start(c.secondClassic));
  EXPECT_TRUE(cap.contains("already running"));
  EXPECT_FALSE(start(c.secondClassic));
  const float expected = c.firstClassic ? kFlashes : LevelManagerUnvuvudUze::kColourRushShuffleWait + kFlashes;
  const float took = runToEnd() + 2 * kFrame;
  EXPECT_GE(took, expected);
  EXPECT_LT(took, expected + 5 * kFrame);  // not extended by the refused ones
  EXPECT_EQ(coloursOnModel(), screws);

  EXPECT_TRUE(start(c.secondClassic));
  runToEnd();
  EXPECT_EQ(coloursOnModel(), screws);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShuffleTwice,
                         ::testing::Values(SecondCase{"ClassicThenClassic", true, true},
                                           SecondCase{"ClassicThenColourRush", true, false},
                                           SecondCase{"ColourRushThenColourRush", false, false},
                                           SecondCase{"ColourRushThenClassic", false, true}),
                         [](const ::testing::TestParamInfo<SecondCase>& i) { return std::string(i.param.name); });

TEST_F(Shuffle, AnInterruptedShufflePutsTheColoursBackAndAllowsANewOne) {
  makeModel({StackColor::Red, StackColor::Green, StackColor::Yellow});
  std::vector<ScrewForJam*> screws = setup->CurrentScrews();
  ASSERT_TRUE(setup->ShuffelScrew());
  t.frames(3);
  setup->gameObject().setActive(false);
  EXPECT_FALSE(setup->isShuffling());
  for (ScrewForJam* s : screws) EXPECT_EQ(look(s), s->thisColor());
  setup->gameObject().setActive(true);
  EXPECT_TRUE(setup->ShuffelScrew());
}

// ---- the colour-rush shuffle --------------------------------------------------------------

// After 1.5 s the waiting containers flash three times; then each size keeps its set of colours. A
// container with a reserved hole and one that has left the queue keep theirs, also in look.
TEST_F(Shuffle, ColourRushTradesColoursOnlyWithinOneSize) {
  setup->useMixedContainers = true;
  std::vector<ContainerHolesHolder*> fours = {queued(StackColor::Red, 4), queued(StackColor::Blue, 4),
                                              queued(StackColor::Green, 4)};
  std::vector<ContainerHolesHolder*> sixes = {queued(StackColor::Yellow, 6), queued(StackColor::Purple, 6),
                                              queued(StackColor::Orange, 6)};
  ContainerHolesHolder* reserved = queued(StackColor::Red, 6);
  ContainerHolesHolder* leaving = queued(StackColor::Blue, 6);
  t.frame();
  for (ContainerHolesHolder* c : fours) c->ColorizeManually();
  for (ContainerHolesHolder* c : sixes) c->ColorizeManually();
  reserved->ColorizeManually();
  leaving->ColorizeManually();
  reserved->ReserveNextEmptyHole();
  auto colours = [](const std::vector<ContainerHolesHolder*>& g) {
    std::multiset<int> out;
    for (ContainerHolesHolder* c : g) out.insert(static_cast<int>(c->stackColor));
    return out;
  };
  const std::multiset<int> fourColours = colours(fours), sixColours = colours(sixes);
  std::vector<ContainerHolesHolder*> all = fours;
  all.insert(all.end(), sixes.begin(), sixes.end());
  auto allLooks = [&] {
    std::vector<plat::Color> out;
    for (ContainerHolesHolder* c : all) out.push_back(look(c));
    return out;
  };
  std::vector<plat::Color> shown = allLooks();

  ASSERT_TRUE(setup->ShufflePowerHubColors());
  t.seconds(LevelManagerUnvuvudUze::kColourRushShuffleWait - 2 * kFrame);
  EXPECT_EQ(allLooks(), shown);  // nothing moves during the first 1.5 s

  int flashes = 0;
  std::vector<int> own;
  for (ContainerHolesHolder* c : all) own.push_back(static_cast<int>(c->stackColor));
  for (int frame = 0; setup->isShuffling() && frame < 200; ++frame) {
    t.frame();
    if (!setup->isShuffling()) break;
    if (allLooks() != shown) {
      // After the first flash one container is sent to a parking slot: it leaves the shuffle.
      if (++flashes == 1) leaving->transform().setParent(manager->containersHolderFinalPositions->child(0), true);
    }
    shown = allLooks();
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(static_cast<int>(all[i]->stackColor), own[i]);
    }
  }
  EXPECT_EQ(flashes, 3);
  EXPECT_EQ(colours(fours), fourColours);
  EXPECT_EQ(colours(sixes), sixColours);
  for (ContainerHolesHolder* c : all) EXPECT_EQ(look(c), palette->colors[static_cast<size_t>(c->stackColor)]);
  EXPECT_EQ(reserved->stackColor, StackColor::Red);
  EXPECT_EQ(look(reserved), palette->colors[1]);
  EXPECT_EQ(leaving->stackColor, StackColor::Blue);
  EXPECT_EQ(look(leaving), palette->colors[0]);
}

TEST_F(Shuffle, ColourRushDoesNothingWithoutMixedContainers) {
  ContainerHolesHolder* a = queued(StackColor::Red, 4);
  queued(StackColor::Blue, 4);
  t.frame();
  EXPECT_FALSE(setup->ShufflePowerHubColors());
  EXPECT_FALSE(setup->isShuffling());
  t.seconds(3);
  EXPECT_EQ(a->stackColor, StackColor::Red);
}

}  // namespace
}  // namespace jamtest
