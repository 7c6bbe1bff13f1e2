// Stack spawning: piece counts and colour runs of a random stack, hand-over
// to a cell, the spawner row refill and the merge-mode refill.
#include <set>

#include "StackBoardFixture.h"
#include "framework/FollowObject.h"
#include "framework/UnlockedColors.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "stacks/ActiveStackContainersRandomManualRespawn.h"
#include "stacks/ActiveStackContainersRespawn.h"
#include "stacks/Draggable.h"
#include "stacks/SpawnerOfStackContainer.h"
#include "stacks/StackContainerRandomSpawn.h"

namespace Vantorel::test {
namespace {

// Spawns random stacks from templates and follows them from the container, through the spawner
// that offers or hands them over, to the cell that receives them. One kind of container passes its
// pieces to the cell its spawner follows, the other stays under the spawner as a stack to be
// dragged away. Refill components sit above several spawners and decide when and how many of them
// spawn. The draws are random, so the tests repeat them or accept a small set of results.
class StackSpawn : public StackBoard {
 protected:
  void SetUp() override {
    StackBoard::SetUp();
    palette = std::make_shared<StackColors>();
    palette->colors = {kBlue, kRed, kYellow, kGreen};
    // The builder makes its objects through the runtime it is handed, not through the fixture's.
    pieceTemplate = t->templates().build([](plat::Runtime& rt) {
      plat::GameObject* g = rt.createObject("Piece");
      auto mat = std::make_shared<plat::Material>("Piece");
      g->addComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      g->addComponent<ColorManager>()->thisMaterial = mat;
      g->addComponent<ParabolicJump>();
      return g;
    });
  }
  // A container template of a random stack.
  plat::GameObject* containerTemplate(int lo, int hi, bool handsOver) {
    // Local copies of the members: capturing by value inside a method would capture only the
    // object pointer, and the builder would then read the fixture's members through it.
    plat::Ref<plat::GameObject> piece = pieceTemplate;
    StackColorsRef pal = palette;
    return t->templates().build([=](plat::Runtime& rt) {
      plat::GameObject* g = rt.createObject("Container");
      auto* c = g->addComponent<StackContainerRandomSpawn>();
      c->gridPrefabSquare = piece;
      c->countOfStackToSpawnMin = lo;
      c->countOfStackToSpawnMax = hi;
      c->stackColorsAsset = pal;
      c->minConsequentColorsAboveEachOther = 2;
      // With these flags the container gives its pieces to the cell found through the spawner's
      // follower. Without them it stays where it is and can be dragged.
      if (handsOver) {
        c->doesHaveOnEnableMethod = false;
        c->addChildrenToGridAtStart = true;
        c->getGridParentFromFollowerScript = true;
      } else {
        g->addComponent<Draggable>();
      }
      return g;
    });
  }
  StackContainerRandomSpawn* container(int lo, int hi) {
    plat::GameObject* g = t->createObject("Stack");
    auto* c = g->addComponent<StackContainerRandomSpawn>();
    c->gridPrefabSquare = pieceTemplate;
    c->countOfStackToSpawnMin = lo;
    c->countOfStackToSpawnMax = hi;
    c->stackColorsAsset = palette;
    return c;
  }
  // Lengths of the colour runs from the bottom up. Two blue pieces under three red ones give 2 and
  // 3, and an object without children gives an empty list.
  static std::vector<int> runs(const plat::Transform& t) {
    std::vector<int> out;
    plat::Color last;
    for (size_t i = 0; i < t.childCount(); ++i) {
      const plat::Color c = colorOf(t.child(i));
      // The first piece opens a run whatever its colour. If it happened to equal the default
      // colour, the list would still be empty when its last entry is counted up.
      if (i == 0 || c != last) out.push_back(0);
      ++out.back();
      last = c;
    }
    return out;
  }
  StackColorsRef palette;
  plat::Ref<plat::GameObject> pieceTemplate;
};

TEST_F(StackSpawn, CountsAreDrawnWithinBothBoundsInclusive) {
  StackContainerRandomSpawn* c = container(3, 5);
  std::set<int> seen;
  // Forty draws give each of the three counts ample chance to come up.
  for (int i = 0; i < 40; ++i) {
    c->spawn = true;
    t.frame();
    // The child count equals the new draw in every round, so a respawn replaces the old pieces
    // instead of piling onto them.
    EXPECT_EQ(static_cast<int>(c->transform().childCount()), c->countOfStackToSpawn);
    seen.insert(c->countOfStackToSpawn);
  }
  // The exact set shows both that the two bounds are reached and that no draw falls outside them.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  c->countOfStackToSpawnMin = c->countOfStackToSpawnMax = 4;
  c->spawn = true;
  t.frame();
  EXPECT_EQ(c->transform().childCount(), 4u);
  // The first piece lies one step above the container, so the fourth is four steps up, at 0.416.
  EXPECT_NEAR(c->transform().child(3)->position().y, 0.104f * 4, 1e-5f);
}

TEST_F(StackSpawn, RunsAreAtLeastTheMinimumAndNeighbouringRunsDiffer) {
  StackContainerRandomSpawn* c = container(5, 5);
  c->minConsequentColorsAboveEachOther = 2;
  bool sawTwoRuns = false;
  for (int i = 0; i < 60; ++i) {
    c->spawn = true;
    t.frame();
    const auto r = runs(c->transform());
    // The last run is left out because the stack may end before it is full: five pieces split as
    // 2, 2 and 1 pass. Adding 1 on the left avoids subtracting from an unsigned size.
    for (size_t k = 0; k + 1 < r.size(); ++k) EXPECT_GE(r[k], 2);
    // A new colour starts only at the third or fourth piece.
    if (r.size() > 1) {
      sawTwoRuns = true;
      EXPECT_TRUE(r[0] == 2 || r[0] == 3);
    }
  }
  // Without at least one stack of two runs the checks on the first run would have tested nothing.
  EXPECT_TRUE(sawTwoRuns);
  // A fixed colour overrides the palette, so the whole stack comes out green.
  c->fixColor = kGreen;
  c->spawn = true;
  t.frame();
  for (plat::Transform* p : c->transform().children()) EXPECT_EQ(colorOf(p), kGreen);
}

TEST_F(StackSpawn, ANewRunDrawsAnotherColourOrKeepsTheOnlyOne) {
  for (int i = 0; i < 20; ++i) {
    // Red is in the list twice, so leaving out a single entry would not be enough. Twenty draws
    // make a wrong pick likely to show.
    EXPECT_NE(StackContainerRandomSpawn::NextRunColor({kRed, kBlue, kRed, kGreen}, kRed), kRed);
  }
  // With no different colour to draw, the current one is kept. The same holds for an empty list,
  // so the choice ends in both cases.
  EXPECT_EQ(StackContainerRandomSpawn::NextRunColor({kRed, kRed}, kRed), kRed);
  EXPECT_EQ(StackContainerRandomSpawn::NextRunColor({}, kBlue), kBlue);
  // A stack drawing from one unlocked colour is one run and spawning ends.
  plat::GameObject* unlockedHolder = t->createObject("Template");
  auto* unlocked = unlockedHolder->addComponent<UnlockedColors>();
  unlocked->unlockedColors = {kYellow};
  StackContainerRandomSpawn* c = container(8, 8);
  // The container is put under the holder before it spawns, so that it finds the unlocked colours
  // above it. They take the place of its own palette of four colours.
  c->transform().setParent(&unlockedHolder->transform());
  c->spawn = true;
  t.frame();
  EXPECT_EQ(runs(c->transform()), (std::vector<int>{8}));
}

TEST_F(StackSpawn, AHandedOverStackJoinsItsCellBottomFirstAndAsksForACheck) {
  CheckNeighbours* target = cell({2, 0, 0});
  plat::GameObject* spawnerObj = t->createObject("Spawner", &root->transform());
  // The spawner does not hold the cell itself; the handed-over container reaches it through this
  // follower.
  spawnerObj->addComponent<FollowObject>()->objectToFollow = &target->transform();
  auto* spawner = spawnerObj->addComponent<SpawnerOfStackContainer>();
  spawner->stackContainerRandom = containerTemplate(2, 2, true);
  t.frame();
  // Asks for four red pieces, which overrides the two that the template would draw and its random
  // colours.
  spawner->SpawnContainer(4, kRed);
  t.frame();
  t.seconds(0.15f);
  ASSERT_EQ(count(target), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(colorOf(target->transform().child(static_cast<size_t>(i))), kRed);
    if (i > 0) {
      // Child order and height must agree, since the last child counts as the top of a stack.
      EXPECT_GT(target->transform().child(static_cast<size_t>(i))->position().y,
                target->transform().child(static_cast<size_t>(i - 1))->position().y);
    }
  }
  // After the hand-over the container itself is gone, which leaves the spawner free.
  EXPECT_EQ(spawnerObj->transform().childCount(), 0u);
  // Read after the pieces have arrived, so only a check that follows the hand-over can raise it.
  const int before = queue->realTestCount;
  t.seconds(1.1f);
  EXPECT_GT(queue->realTestCount, before);
}

TEST_F(StackSpawn, TheMergeRefillNeedsEnoughEmptyCellsAndDrawsItsCountInclusively) {
  // The two counts lie on either side of the default minimum of empty cells, which this test
  // leaves untouched.
  for (int empty : {14, 15}) {
    SCOPED_TRACE(empty);
    plat::GameObject* refillObj = t->createObject("Refill", &root->transform());
    auto* refill = refillObj->addComponent<ActiveStackContainersRandomManualRespawn>();
    // Keeps the start refill out of the way, so that the explicit call below is the only one to
    // fill cells.
    refill->spawnAtStart = false;
    refill->minCountOfRespawns = 2;
    refill->maxCountOfRespawns = 3;
    refill->timeBetweenRespawnOfPieces = 0;
    plat::Ref<plat::GameObject> tmpl = containerTemplate(2, 2, true);
    for (int i = 0; i < empty; ++i) {
      // The cells are two units apart, beyond the 0.6 reach of their probes, and each round gets
      // its own row at z 140 or 150, so the rows do not mix.
      CheckNeighbours* c = cell({static_cast<float>(i) * 2, 0, empty * 10.0f});
      plat::GameObject* s = t->createObject("Spawner", &refillObj->transform());
      s->addComponent<FollowObject>()->objectToFollow = &c->transform();
      s->addComponent<SpawnerOfStackContainer>()->stackContainerRandom = tmpl;
    }
    t.frame();
    EXPECT_EQ(refill->CountEmptyCandidates(), empty);
    refill->TryToRespawn(0, 0);
    t.seconds(0.5f);
    // The refill reports empty cells only, so the filled ones are the difference: 15 before and 12
    // after make 3.
    const int filled = empty - refill->CountEmptyCandidates();
    if (empty == 14) EXPECT_EQ(filled, 0);
    else EXPECT_TRUE(filled == 2 || filled == 3) << filled;
    // The first refill stays in the scene during the second round and must not go on spawning.
    refill->canRespawn = false;
  }
}

TEST_F(StackSpawn, TheStartRefillUsesItsOwnCountOnce) {
  plat::GameObject* refillObj = t->createObject("Refill", &root->transform());
  auto* refill = refillObj->addComponent<ActiveStackContainersRandomManualRespawn>();
  refill->countToSpawnAtStart = 5;
  // Lowers the minimum so that the number of empty cells does not hold back either refill.
  refill->minimumEmptyGridsNeededToSpawn = 1;
  refill->timeBetweenRespawnOfPieces = 0;
  plat::Ref<plat::GameObject> tmpl = containerTemplate(1, 1, true);
  for (int i = 0; i < 20; ++i) {
    CheckNeighbours* c = cell({static_cast<float>(i) * 2, 0, 0});
    plat::GameObject* s = t->createObject("Spawner", &refillObj->transform());
    s->addComponent<FollowObject>()->objectToFollow = &c->transform();
    s->addComponent<SpawnerOfStackContainer>()->stackContainerRandom = tmpl;
  }
  t.seconds(0.5f);
  // Twenty cells less the five of the start refill.
  EXPECT_EQ(refill->CountEmptyCandidates(), 15);
  // The start count must not linger in the normal bounds; the next refill draws one or two, not
  // five.
  EXPECT_EQ(refill->minCountOfRespawns, 1);
  EXPECT_EQ(refill->maxCountOfRespawns, 2);
  refill->TryToRespawn(0, 0);
  t.seconds(0.5f);
  const int placed = 15 - refill->CountEmptyCandidates();
  EXPECT_TRUE(placed == 1 || placed == 2) << placed;
}

TEST_F(StackSpawn, TheSpawnerRowRefillsOnlyOnceEveryOfferedStackIsTaken) {
  plat::GameObject* rowObj = t->createObject("Row", &root->transform());
  auto* row = rowObj->addComponent<ActiveStackContainersRespawn>();
  row->timeBetweenRespawns = 0.2f;
  // These containers stay under their spawners, so a spawner with a child is one that still offers
  // a stack.
  plat::Ref<plat::GameObject> tmpl = containerTemplate(2, 2, false);
  std::vector<SpawnerOfStackContainer*> spawners;
  for (int i = 0; i < 2; ++i) {
    plat::GameObject* s = t->createObject("Spawner", &rowObj->transform());
    spawners.push_back(s->addComponent<SpawnerOfStackContainer>());
    spawners.back()->stackContainerRandom = tmpl;
    spawners.back()->SpawnContainer(0);
  }
  t.frame();
  // The first one is taken: the other still offers a stack, so nothing refills.
  t->destroyImmediate(&spawners[0]->transform().child(0)->gameObject());
  row->TryToRespawn();
  t.seconds(0.5f);
  EXPECT_EQ(spawners[0]->transform().childCount(), 0u);
  t->destroyImmediate(&spawners[1]->transform().child(0)->gameObject());
  row->TryToRespawn();
  t.frame();
  // The row fills one spawner after the other: the first at once and the second after the 0.2
  // seconds set above, which the last wait just passes.
  EXPECT_EQ(spawners[0]->transform().childCount(), 1u);
  EXPECT_EQ(spawners[1]->transform().childCount(), 0u);
  t.seconds(0.25f);
  EXPECT_EQ(spawners[1]->transform().childCount(), 1u);
}

TEST_F(StackSpawn, AClearedRunInMergeModeComesBackAsFourPiecesOfTheNextColour) {
  auto* unlocked = root->addComponent<UnlockedColors>();
  // The order matters here: red is cleared, and the colour after it in this list is yellow.
  unlocked->unlockedColors = {kBlue, kRed, kYellow};
  plat::GameObject* refillObj = t->createObject("Refill", &root->transform());
  auto* refill = refillObj->addComponent<ActiveStackContainersRandomManualRespawn>();
  refill->spawnAtStart = false;
  CheckNeighbours* c = cell({0, 0, 0});
  c->countOfStacksNeededToMatch = 3;
  // The binding names the cell's own method, so clearing a run makes the same cell ask for its
  // next stack. This is what turns the cell to merge mode.
  c->OnRemovedMatchingStackElements.addBinding(c, "SpawnNewFirstStackElement");
  plat::GameObject* s = t->createObject("Spawner", &refillObj->transform());
  s->addComponent<FollowObject>()->objectToFollow = &c->transform();
  // The template alone would give one or two pieces, so the four expected below must come from the
  // cell's request.
  s->addComponent<SpawnerOfStackContainer>()->stackContainerRandom = containerTemplate(1, 2, true);
  pieces(c, kRed, 3);
  t.frame();
  // Three red pieces just meet the three needed, so the run is cleared and the new stack arrives
  // within the wait.
  c->StartCheckMatchingColorsInStack(true);
  t.seconds(0.6f);
  ASSERT_EQ(count(c), 4);
  for (plat::Transform* p : c->transform().children()) EXPECT_EQ(colorOf(p), kYellow);
}

}  // namespace
}  // namespace Vantorel::test
