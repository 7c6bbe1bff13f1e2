// The grid generator's layouts, the cell states and the locked-cell cover.
#include <set>
#include <tuple>

#include "StackBoardFixture.h"
#include "framework/CollectedPiecesCounter.h"
#include "platform/core/Prefs.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/ui/Text.h"
#include "stacks/GridGenerator.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel::test {
namespace {

// Checks where generated grid cells are placed, how a cell turns occupied or free, and how a price
// cover unlocks its cell. GridBoard supplies cell templates through a types asset made in memory
// and reads the layout from the generator's children. LockedCell builds on it with a money counter
// and a cell whose marker child carries the cover. There a purchase goes from the balance to the
// price, and the purchase event then calls back into the cover to free the cell, which the tests
// see after further frames.
class GridBoard : public StackBoard {
 protected:
  GridGenerator* generator(GridTypes::GridType type) {
    plat::GameObject* g = t->createObject("Generator", &root->transform());
    auto* gen = g->addComponent<GridGenerator>();
    gen->gridType = type;
    gen->gridTypesAsset = types;
    return gen;
  }
  plat::GameObject* cellTemplate(const std::string& name) {
    // The name is captured by value, so the builder does not depend on the caller's string staying
    // alive.
    return t->templates().build([name](plat::Runtime& rt) {
      plat::GameObject* g = rt.createObject(name);
      g->addComponent<plat::MeshRenderer>();
      return g;
    });
  }
  void SetUp() override {
    StackBoard::SetUp();
    types = std::make_shared<GridTypes>();
    types->gridPrefabSquare = cellTemplate("Square");
    types->gridPrefabHexagon = cellTemplate("Hexagon");
  }
  // The positions come in child order, which the hexagon check relies on when it compares cell by
  // cell.
  static std::vector<plat::Vec3> positions(const GridGenerator* g) {
    std::vector<plat::Vec3> out;
    for (plat::Transform* c : g->transform().children()) out.push_back(c->position());
    return out;
  }
  GridTypesRef types;
};

TEST_F(GridBoard, RowBoardsAreCentredOnTheGenerator) {
  GridGenerator* sq = generator(GridTypes::GridType::Square);
  sq->rows = 3;
  sq->columns = 4;
  sq->SpawnGrid();
  t.frame();
  std::set<float> xs, zs;
  for (const auto& p : positions(sq)) {
    xs.insert(p.x);
    zs.insert(p.z);
  }
  EXPECT_EQ(sq->transform().childCount(), 12u);
  EXPECT_EQ(sq->GetSpawnedGrids().size(), 12u);
  // Four columns one unit apart start at -(4 - 1) / 2 = -1.5. Whole and half numbers are exact as
  // floats, so the sets can be compared without a tolerance.
  EXPECT_EQ(xs, (std::set<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
  EXPECT_EQ(zs, (std::set<float>{-1, 0, 1}));

  GridGenerator* hex = generator(GridTypes::GridType::Hexagon);
  hex->rows = 2;
  hex->columns = 2;
  hex->SpawnGrid();
  t.frame();
  const auto p = positions(hex);
  ASSERT_EQ(p.size(), 4u);
  // The second row is shifted by half a cell: -0.75 and 0.25 become -0.25 and 0.75. The whole
  // board is centred, not each row, so the x values sum to zero over both rows.
  const float x[] = {-0.75f, 0.25f, -0.25f, 0.75f}, z[] = {-0.5f, -0.5f, 0.5f, 0.5f};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(p[i].x, x[i]);
    EXPECT_FLOAT_EQ(p[i].z, z[i]);
  }
}

TEST_F(GridBoard, RingBoardsAreFullHexagonsWithoutGapsOrDoubles) {
  // Ring r adds 6r cells to the centre cell: two rings give 1 + 6 + 12 = 19.
  const int expected[] = {1, 7, 19, 37, 61, 91, 127};
  for (int rings = 0; rings <= 6; ++rings) {
    GridGenerator* g = generator(GridTypes::GridType::Hexagon);
    g->spawnPattern = GridGenerator::SpawnPattern::Circular;
    g->outerRings = rings;
    g->TryToAssignSpawnablePrefabs();
    // The cells are read with no frame in between, so UpdateGrid must have placed them by the time
    // it returns.
    g->UpdateGrid();
    const auto p = positions(g);
    EXPECT_EQ(static_cast<int>(p.size()), expected[rings]) << rings << " rings";
    EXPECT_EQ(GridGenerator::CircularCellCount(rings), expected[rings]);
    std::set<std::tuple<float, float>> distinct;
    plat::Vec3 sum;
    float maxR = 0;
    for (const auto& q : p) {
      // A cell spawned twice on one spot would leave this set smaller than the number of cells.
      distinct.insert({q.x, q.z});
      sum = sum + q;
    }
    EXPECT_EQ(distinct.size(), p.size());
    const plat::Vec3 centre = sum / static_cast<float>(p.size());
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.z, 0, 1e-4f);
    // A full hexagon: every cell within R steps of the centre cell, and R steps reached.
    const float step = 1.7320508f * 0.5f;  // centre-to-centre distance of neighbours
    // The corner cells lie farthest out, exactly R steps from the centre: for two rings 2 * 0.866
    // = 1.732. A missing corner ring or a stray cell would change this maximum or the count.
    for (const auto& q : p) maxR = std::max(maxR, std::sqrt(q.x * q.x + q.z * q.z));
    EXPECT_NEAR(maxR, step * static_cast<float>(rings), 1e-3f) << rings;
    // The generator goes at once with its cells, so the next board, built on the same spot, starts
    // without them.
    t->destroyImmediate(&g->gameObject());
  }
}

TEST_F(GridBoard, CoincidingRowsAreRemovedAsDuplicates) {
  GridGenerator* g = generator(GridTypes::GridType::Square);
  g->rows = 3;
  g->columns = 2;
  // With no distance between rows, the three rows of two cells fall onto the same two places.
  g->rowDistance = 0;
  g->SpawnGrid();
  t.frame();
  EXPECT_EQ(g->transform().childCount(), 2u);
  // The list keeps its six entries; those of the four removed duplicates are empty references, so
  // a user of the list must test each one.
  EXPECT_EQ(g->GetSpawnedGrids().size(), 6u);
  int live = 0;
  for (const auto& c : g->GetSpawnedGrids()) live += c ? 1 : 0;
  EXPECT_EQ(live, 2);
}

TEST_F(GridBoard, AFreeRequestIsServedBeforeAnOccupiedRequestOfTheSameFrame) {
  CheckNeighbours* c = cell({0, 0, 0});
  auto* state = c->gameObject().addComponent<OccupiedGrid>();
  state->occupiedGridPrefab = cellTemplate("Block");
  state->occupiedOffset = {0, 0.5f, 0};
  t.frame();
  state->setGridOccupied = true;
  t.frame();
  ASSERT_TRUE(state->IsOccupied());
  EXPECT_FLOAT_EQ(state->GetOccupiedChildGrid()->transform().position().y, 0.5f);
  // One frame serves one request. The free request wins, and the occupied request stays pending
  // until the next frame.
  state->setGridFree = true;
  state->setGridOccupied = true;
  t.frame();
  EXPECT_FALSE(state->IsOccupied());
  t.frame();
  EXPECT_TRUE(state->IsOccupied());
}

class LockedCell : public GridBoard {
 protected:
  void SetUp() override {
    GridBoard::SetUp();
    root->setName("#3 Sort Coins");
    money = t->createObject("Money", &root->transform())->addComponent<CollectedPiecesCounter>();
    c = cell({0, 0, 0});
    state = c->gameObject().addComponent<OccupiedGrid>();
    plat::GameObject* marker = t->createObject("LockedMarker", &c->transform());
    plat::GameObject* coverObj = t->createObject("Cover", &marker->transform());
    // The cover gets a material of its own, since coverColor reads the first shared material and
    // needs one to be there.
    coverObj->addComponent<plat::MeshRenderer>()->setSharedMaterial(std::make_shared<plat::Material>("Cover"));
    cover = coverObj->addComponent<UnlockableGrid>();
    cover->price = 50;
    // The event finds its target by method name, so renaming that method means changing this
    // string as well.
    cover->OnPurchased.addBinding(cover, "UnlockParentGrid");
  }
  // Sets an absolute balance by adding the difference, which may be negative: from 30 to 50 it
  // adds 20.
  void balance(int v) { money->IncreaseCollectedCounterWithoutEffects(v - money->GetCurrentMoneyCount()); }
  plat::Color coverColor() const {
    return cover->getComponent<plat::MeshRenderer>()->sharedMaterials()[0]->color();
  }
  CollectedPiecesCounter* money = nullptr;
  CheckNeighbours* c = nullptr;
  OccupiedGrid* state = nullptr;
  UnlockableGrid* cover = nullptr;
};

TEST_F(LockedCell, AFullPriceCoverNeedsTheWholeBalanceAndThenFreesItsCell) {
  int failed = 0;
  cover->OnFailedPurchase.addListener([&] { ++failed; });
  balance(30);
  t.frame();
  EXPECT_EQ(coverColor(), cover->defaultColor);
  cover->TryToBuyGrid();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(money->GetCurrentMoneyCount(), 30);
  // The colour follows the balance directly; no frame runs before it is checked.
  balance(50);
  EXPECT_EQ(coverColor(), cover->buyableColor);
  cover->TryToBuyGrid();
  EXPECT_EQ(money->GetCurrentMoneyCount(), 0);
  EXPECT_EQ(cover->GetTempPrice(), 0);
  t.frames(2);
  EXPECT_FALSE(state->IsOccupied());
  // No child is left, so the marker that held the cover is gone too, and the test no longer uses
  // the cover here.
  EXPECT_EQ(c->transform().childCount(), 0u);
}

TEST_F(LockedCell, APartPaymentLowersThePriceStoresItAndKeepsTheCellLocked) {
  cover->needToPayFullAmount = false;
  balance(30);
  t.frame();
  const std::string key = cover->StorageKey();
  int purchases = 0;
  // A part payment raises the purchase event as well, so the bound unlock call also runs; the cell
  // stays occupied because 50 - 30 = 20 is still owed.
  cover->OnPurchased.addListener([&] { ++purchases; });
  cover->TryToBuyGrid();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(cover->GetTempPrice(), 20);
  EXPECT_EQ(cover->priceText ? cover->priceText->text() : std::string("20"), "20");
  // The default of -1 cannot be mistaken for a price, so a missing entry fails the check.
  EXPECT_EQ(plat::Prefs::getInt(key, -1), 20);
  t.frames(2);
  EXPECT_TRUE(state->IsOccupied());  // 20 still to pay
  // Nothing to pay with: refused, no purchase.
  int failed = 0;
  cover->OnFailedPurchase.addListener([&] { ++failed; });
  // The two refusals together raise the failure event just once.
  EXPECT_FALSE(cover->Buy(0));
  cover->TryToBuyGrid();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(purchases, 1);
}

TEST_F(LockedCell, ACoverWithoutMoneyCounterRefusesEveryTap) {
  t->destroyImmediate(&money->gameObject());
  t.frame();
  int failed = 0;
  cover->OnFailedPurchase.addListener([&] { ++failed; });
  cover->TryToBuyGrid();
  EXPECT_EQ(failed, 1);
  // The amount equals the full price and is still refused, so the missing counter alone decides.
  EXPECT_FALSE(cover->Buy(50));
  EXPECT_EQ(cover->GetTempPrice(), 50);
}

}  // namespace
}  // namespace Vantorel::test
