// The neighbour merge: colour rules, who gives in a pair, whole-run transfers,
// blocked and full receivers, and the order of hits.
#include "StackBoardFixture.h"
#include "platform/core/Random.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel::test {
namespace {

class NeighbourMerge : public StackBoard {
 protected:
  // Queues a check of the cell, as a landing or a drop does.
  void request(CheckNeighbours* c) { c->StartCheckNeighbourColorsCoroutine(0, false); }
};

TEST(StackColours, SimilarWithinFiveHundredthsPerChannelAndAlphaIgnored) {
  struct Case {
    plat::Color a, b;
    bool similar;
  } cases[] = {
      {{0.5f, 0.5f, 0.5f, 1}, {0.54f, 0.46f, 0.54f, 1}, true},
      {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.56f, 1}, false},
      {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.2f}, true},
      {{1, 0, 0, 1}, {0, 0, 1, 1}, false},
      {{1, 0, 0, 1}, {1, 0, 0, 1}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckNeighbours::AreColorsSimilar(c.a, c.b), c.similar) << c.a.toString() << " " << c.b.toString();
    EXPECT_EQ(CheckNeighbours::AreColorsSimilar(c.b, c.a), c.similar);
  }
}

TEST_F(NeighbourMerge, TopAndSecondColourSeeMarkersCoversAndSingleColours) {
  CheckNeighbours* c = cell({0, 0, 0});
  EXPECT_EQ(c->GetTopChildColor(&c->transform()), plat::Color::white());
  pieces(c, {kBlue, kBlue, kRed, kRed});
  EXPECT_EQ(c->GetTopChildColor(&c->transform()), kRed);
  EXPECT_EQ(c->GetSecondFromTopChildColor(&c->transform()), kBlue);
  EXPECT_TRUE(c->ShowsTwoOrMoreColors(&c->transform()));
  piece(c->transform(), kBlue);  // the cached second colour follows the new top
  EXPECT_EQ(c->GetSecondFromTopChildColor(&c->transform()), kRed);
  CheckNeighbours* one = cell({5, 0, 0});
  pieces(one, kGreen, 3);
  EXPECT_EQ(one->GetSecondFromTopChildColor(&one->transform()), plat::Color::white());
  EXPECT_FALSE(one->ShowsTwoOrMoreColors(&one->transform()));
  // An "occupied" marker on top, or a cover anywhere below, blocks the cell.
  t->createObject("OccupiedMarker(Clone)", &one->transform());
  EXPECT_EQ(one->GetTopChildColor(&one->transform()), plat::Color::white());
  CheckNeighbours* locked = cell({8, 0, 0});
  pieces(locked, kGreen, 2);
  t->createObject("Cover", &locked->transform().child(0)->transform())->addComponent<UnlockableGrid>();
  EXPECT_EQ(locked->GetTopChildColor(&locked->transform()), plat::Color::white());
}

TEST_F(NeighbourMerge, TheCellShowingTwoColoursGivesItsTopRunAndKeepsTheRest) {
  for (bool mixedFirst : {true, false}) {
    SCOPED_TRACE(mixedFirst);
    const float z = mixedFirst ? 0.0f : 10.0f;
    CheckNeighbours* mixed = cell({mixedFirst ? 0.0f : 1.0f, 0, z});
    CheckNeighbours* plain = cell({mixedFirst ? 1.0f : 0.0f, 0, z});
    pieces(mixed, {kBlue, kBlue, kRed, kRed, kRed, kRed, kRed});
    pieces(plain, kRed, 2);
    t.frame();
    request(mixedFirst ? mixed : plain);
    t.frames(2);
    EXPECT_TRUE(mixed->IsCheckingNeighbours() || plain->IsCheckingNeighbours());
    t.seconds(0.05f * 4 + 0.02f);
    EXPECT_EQ(count(mixed), 2);  // all five red pieces are on their way, one per 0.05 s
    t.seconds(1.5f);
    EXPECT_EQ(colors(mixed), (std::vector<plat::Color>{kBlue, kBlue}));
    EXPECT_EQ(count(plain), 7);
    for (plat::Transform* p : plain->transform().children()) EXPECT_FALSE(p->getComponent<ParabolicJump>()->IsJumping());
  }
}

TEST_F(NeighbourMerge, TwoSingleColourStacksTossACoinAndTheWholeStackMoves) {
  int aGave = 0, bGave = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    plat::Random::initState(seed);
    CheckNeighbours* a = cell({0, 0, 10.0f * seed});
    CheckNeighbours* b = cell({1, 0, 10.0f * seed});
    pieces(a, kGreen, 3);
    pieces(b, kGreen, 2);
    t.frame();
    request(a);
    t.seconds(1.5f);
    ASSERT_TRUE(count(a) == 0 || count(b) == 0) << seed;
    EXPECT_EQ(count(a) + count(b), 5);
    (count(a) == 0 ? aGave : bGave)++;
  }
  EXPECT_GT(aGave, 0);
  EXPECT_GT(bGave, 0);
}

TEST_F(NeighbourMerge, EmptyBlockedAndFullNeighboursTakeNothing) {
  CheckNeighbours* giver = cell({0, 0, 0});
  pieces(giver, {kBlue, kRed});
  CheckNeighbours* empty = cell({1, 0, 0});
  CheckNeighbours* occupied = cell({-1, 0, 0});
  t->createObject("Occupied", &occupied->transform());
  CheckNeighbours* full = cell({0, 0, 1});
  pieces(full, kRed, 3);
  full->maxCountOfStackChildren = 3;
  t.frame();
  request(giver);
  t.seconds(1.0f);
  EXPECT_EQ(count(giver), 2);
  EXPECT_EQ(count(empty), 0);
  EXPECT_EQ(count(occupied), 1);
  EXPECT_EQ(count(full), 3);
  EXPECT_TRUE(queue->GetQueue().empty());
}

TEST_F(NeighbourMerge, ARunMovesOnlyWhenTheReceiverHasRoomForAllOfIt) {
  // Room for two of a run of three: nothing moves, so the cells cannot hand the rest back
  // and forth; a selectable piece that rests is not sent up by the refusal.
  CheckNeighbours* giver = cell({0, 0, 0});
  pieces(giver, {kBlue, kRed, kRed, kRed});
  auto* sel = giver->transform().child(3)->gameObject().addComponent<SelectableAfterPlaced>();
  CheckNeighbours* receiver = cell({1, 0, 0});
  pieces(receiver, kRed, 2);
  receiver->maxCountOfStackChildren = 4;
  t.frame();
  for (int i = 0; i < 3; ++i) {
    request(giver);
    request(receiver);
    t.seconds(1.0f);
  }
  EXPECT_EQ(colors(giver), (std::vector<plat::Color>{kBlue, kRed, kRed, kRed}));
  EXPECT_EQ(count(receiver), 2);
  EXPECT_FALSE(sel->IsLevitating());
  receiver->maxCountOfStackChildren = 5;
  request(giver);
  t.seconds(1.5f);
  EXPECT_EQ(count(receiver), 5);
  EXPECT_EQ(colors(giver), (std::vector<plat::Color>{kBlue}));
}

TEST_F(NeighbourMerge, ACheckResolvesItsHitsOneAfterAnotherInDistanceThenIdOrder) {
  CheckNeighbours* centre = cell({0, 0, 0});
  pieces(centre, {kBlue, kYellow});
  // Three neighbours, each taking the centre's top only in turn: the first one
  // (in hit order) that matches takes the yellow piece.
  CheckNeighbours* first = cell({1, 0, 0}, "First");
  CheckNeighbours* second = cell({-1, 0, 0}, "Second");
  CheckNeighbours* third = cell({0, 0, 1}, "Third");
  pieces(first, {kGreen, kYellow});
  pieces(second, {kGreen, kYellow});
  pieces(third, {kGreen, kBlue});
  t.frame();
  const auto hits = centre->getComponent<SphereCaster>()->CastSphere(centre->transform().position());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0], &first->gameObject());  // equal distances: the lower instance id first
  request(centre);
  t.frames(2);
  EXPECT_EQ(queue->currentlyChecking.get(), centre);
  t.seconds(2.0f);
  // The centre shows two colours and gives its yellow to "First" (the first hit); then,
  // holding blue only, it meets "Second" (yellow: no trade) and "Third", which shows two
  // colours and gives its blue top to the centre.
  EXPECT_EQ(colors(first), (std::vector<plat::Color>{kGreen, kYellow, kYellow}));
  EXPECT_EQ(colors(second), (std::vector<plat::Color>{kGreen, kYellow}));
  EXPECT_EQ(colors(third), (std::vector<plat::Color>{kGreen}));
  EXPECT_EQ(colors(centre), (std::vector<plat::Color>{kBlue, kBlue}));
}

}  // namespace
}  // namespace Vantorel::test
