// The level setup when a jam level loads: a built level (one with a saved
// container record) paints its containers from their own palette indices and
// reorders its colour list so that no two neighbours match; the screws still
// on the model are read from the blocks' flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "framework/StackColors.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/CubeWithScrews.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/ScrewForJam.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

using StackColor = Vantorel::StackColors::StackColor;
constexpr StackColor B = StackColor::Blue, R = StackColor::Red, Y = StackColor::Yellow, G = StackColor::Green;

class LevelSetup : public ::testing::Test {
 public:
  void SetUp() override {
    palette->colors = {plat::Color(0, 0, 1), plat::Color(1, 0, 0), plat::Color(1, 1, 0), plat::Color(0, 1, 0)};
    root = t->createObject("Level");
    root->setActive(false);  // fields are set before the level wakes, as a loaded level has them
    holder = t->createObject("Queue", &root->transform());
    model = t->createObject("Model", &root->transform());
    setup = root->addComponent<LevelManagerUnvuvudUze>();
    setup->containerHolder = &holder->transform();
    setup->bigCubesHolder = &model->transform();
  }
  ContainerHolesHolder* container(StackColor c, int holes) {
    plat::GameObject* go = t->createObject("Container", &holder->transform());
    auto* body = go->addComponent<plat::MeshRenderer>();
    body->setSharedMaterial(std::make_shared<plat::Material>("Body"));  // starts grey
    auto* row = go->addComponent<ContainerHolesHolder>();
    row->stackColorsAsset = palette;
    row->stackColor = c;
    row->defaultVisibleHoleCount = holes;
    row->boxSides.emplace_back(body);
    return row;
  }
  static plat::Color look(ContainerHolesHolder* c) { return c->boxSides[0]->materialAt(0)->color(); }

  plat::test::TestRuntime t{5, 1.0f / 32.0f};
  Vantorel::StackColorsRef palette = std::make_shared<Vantorel::StackColors>();
  plat::GameObject* root = nullptr;
  plat::GameObject* holder = nullptr;
  plat::GameObject* model = nullptr;
  LevelManagerUnvuvudUze* setup = nullptr;
};

TEST_F(LevelSetup, ABuiltLevelPaintsEachContainerFromItsOwnColour) {
  std::vector<ContainerHolesHolder*> rows = {container(R, 4), container(G, 6), container(Y, 4)};
  setup->savedSetup = {{R, 4}, {G, 6}, {Y, 4}};
  root->setActive(true);
  EXPECT_EQ(LevelManagerUnvuvudUze::instance.get(), setup);
  for (ContainerHolesHolder* row : rows)
    EXPECT_EQ(look(row), palette->colors[static_cast<size_t>(row->stackColor)]);
}

TEST_F(LevelSetup, ALevelWithoutASavedRecordIsLeftAsAuthored) {
  ContainerHolesHolder* row = container(R, 4);
  const plat::Color grey = look(row);
  setup->stackColorsList = {B, B, R};
  root->setActive(true);
  EXPECT_EQ(LevelManagerUnvuvudUze::instance.get(), setup);
  EXPECT_EQ(look(row), grey);
  EXPECT_EQ(setup->stackColorsList, (std::vector<StackColor>{B, B, R}));
}

struct ListCase {
  const char* name;
  std::vector<StackColor> list;
  bool possible;  // an order without equal neighbours exists
};
std::ostream& operator<<(std::ostream& o, const ListCase& c) { return o << c.name; }

class LevelSetupList : public LevelSetup, public ::testing::WithParamInterface<ListCase> {};

// On load the colour list is reordered with no two equal neighbours, keeping its colours; when no such
// order exists the list stays as it was, with a warning.
TEST_P(LevelSetupList, TheColourListLosesItsEqualNeighbours) {
  const ListCase& c = GetParam();
  container(R, 4);
  setup->savedSetup = {{R, 4}};
  setup->stackColorsList = c.list;
  plat::LogCapture cap;
  root->setActive(true);
  const std::vector<StackColor>& got = setup->stackColorsList;
  if (c.possible) {
    EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end());
    std::vector<StackColor> a = got, b = c.list;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_FALSE(cap.contains("Couldn't shuffle"));
  } else {
    EXPECT_EQ(got, c.list);
    EXPECT_TRUE(cap.contains("Couldn't shuffle stackColorsList without adjacent duplicates."));
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, LevelSetupList,
                         ::testing::Values(ListCase{"Pairs", {B, B, R, R, Y, Y}, true},
                                           ListCase{"AlreadyApart", {B, R, B, R, G}, true},
                                           ListCase{"ThreeOfFour", {B, B, B, R}, false},
                                           ListCase{"SingleEntry", {G}, true}),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

// Only active blocks count, and of each block only the children flagged as holding a screw.
TEST_F(LevelSetup, CurrentScrewsAreTheFlaggedSpotsOfActiveBlocks) {
  auto block = [&](const std::string& name, std::vector<bool> flags) {
    plat::GameObject* b = t->createObject(name, &model->transform());
    auto* cube = b->addComponent<CubeWithScrews>();
    std::vector<ScrewForJam*> screws;
    for (size_t i = 0; i < flags.size(); ++i) {
      plat::GameObject* spot = t->createObject("Screw" + std::to_string(i), &b->transform());
      screws.push_back(t->createObject("screw", &spot->transform())->addComponent<ScrewForJam>());
    }
    cube->screws = std::move(flags);
    return std::make_pair(b, screws);
  };
  auto [a, aScrews] = block("A", {true, false, true});
  auto [hidden, hiddenScrews] = block("Hidden", {true});
  root->setActive(true);
  hidden->setActive(false);
  EXPECT_EQ(setup->CurrentScrews(), (std::vector<ScrewForJam*>{aScrews[0], aScrews[2]}));
  setup->bigCubesHolder.reset();
  EXPECT_TRUE(setup->CurrentScrews().empty());
}

}  // namespace
