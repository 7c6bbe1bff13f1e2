// Dealing the offered stacks onto the dealable columns, and key-locked slots
// that lower a cell's capacity until they are opened.
#include "StackBoardFixture.h"
#include "stacks/ActiveStackContainersRespawn.h"
#include "stacks/DealStackButton.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/LockedSlotsWithKey.h"
#include "stacks/MergeStackButton.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/StackContainerRandomSpawn.h"

namespace Vantorel::test {
namespace {

// Deals offered card stacks onto board columns and checks how key-locked slots change a cell's
// capacity. The Dealing tests place columns and a row of offered stacks, run a frame, call
// TryToDeal on the button, and then step time while IsDealingCards tells whether the deal is still
// on. Cards are followed by their parent: a card counts as dealt once it is a child of a column.
// The KeyLocks tests set a cell's capacity first, add the lock, and run a frame before they read
// the lowered capacity or the markers.
class Dealing : public StackBoard {
 protected:
  GridChildrenAreSelectable* column(const plat::Vec3& pos, bool dealable = true) {
    CheckNeighbours* c = cell(pos, "Column");
    c->gameObject().addComponent<OccupiedGrid>()->canDealToThisGrid = dealable;
    return c->gameObject().addComponent<GridChildrenAreSelectable>();
  }
  StackContainerRandomSpawn* offered(int cards) {
    // The row is created with the first offered stack and then reused, so the stacks of one test
    // are siblings in the order in which they were offered.
    if (!row) row = t->createObject("Spawners", &root->transform())->addComponent<ActiveStackContainersRespawn>();
    auto* s = t->createObject("Container", &row->transform())->addComponent<StackContainerRandomSpawn>();
    // Neighbouring cards differ in colour, blue at even and red at odd places, so no run longer
    // than one card exists in an offered stack.
    for (int i = 0; i < cards; ++i) piece(s->transform(), i % 2 ? kRed : kBlue, "Card" + std::to_string(i));
    return s;
  }
  DealStackButton* button() {
    plat::GameObject* g = t->createObject("Deal", &root->transform());
    g->transform().setPosition({0, 0, -3});
    return g->addComponent<DealStackButton>();
  }
  ActiveStackContainersRespawn* row = nullptr;
};

TEST_F(Dealing, CardsFlyTopFirstAtTheirPacesAndArriveReversed) {
  std::vector<GridChildrenAreSelectable*> cols{column({0, 0, 0}), column({2, 0, 0}), column({4, 0, 0})};
  column({6, 0, 0});  // a column beyond the offered stacks gets nothing
  const int sizes[] = {4, 2, 5};
  std::vector<std::vector<plat::Transform*>> stacks;
  // The child lists are copied before the deal, bottom card first, because dealing moves the cards
  // to other parents and the old order could not be read afterwards.
  for (int n : sizes) stacks.push_back(offered(n)->transform().children());
  DealStackButton* deal = button();
  t.frame();
  deal->TryToDeal();
  ASSERT_TRUE(deal->IsDealingCards());
  // Times at which each card reached its column, in dealing order.
  std::vector<float> arrivals;
  float now = 0;
  size_t seen = 0;
  // The five second limit ends the loop even if the deal never finishes.
  while (deal->IsDealingCards() && now < 5) {
    t.frame();
    now += kFrame;
    size_t dealt = 0;
    for (auto* c : cols) dealt += c->transform().childCount();
    // Two cards that land within one frame get the same time, so the list keeps one entry per
    // card.
    for (; seen < dealt; ++seen) arrivals.push_back(now);
  }
  ASSERT_EQ(arrivals.size(), 11u);
  const float slack = 2.5f * kFrame;
  EXPECT_NEAR(arrivals[0], 0.5f, slack);
  for (size_t i = 1; i < arrivals.size(); ++i) {
    // With stacks of 4, 2 and 5 cards, card 4 opens the second stack and card 6 the third. Their
    // gap is the 0.05 s card pace plus a 0.1 s pause between stacks.
    const bool newStack = i == 4 || i == 6;
    EXPECT_NEAR(arrivals[i] - arrivals[i - 1], newStack ? 0.15f : 0.05f, slack) << "card " << i;
  }
  // The deal ends after 0.5 + 0.55 + 0.3 = 1.35 s, so the pause also follows the last stack.
  EXPECT_NEAR(now, 0.5f + 11 * 0.05f + 3 * 0.1f, 4 * slack);
  for (size_t s = 0; s < 3; ++s) {
    ASSERT_EQ(cols[s]->transform().childCount(), stacks[s].size());
    for (size_t k = 0; k < stacks[s].size(); ++k) {
      // The top card leaves first and becomes the lowest in the column: for four cards, column
      // child 0 is the former child 3.
      EXPECT_EQ(cols[s]->transform().child(k), stacks[s][stacks[s].size() - 1 - k]);
      EXPECT_NE(stacks[s][k]->getComponent<SelectableAfterPlaced>(), nullptr);
    }
  }
}

TEST_F(Dealing, ADealIsRefusedWhileARunIsLiftedOrADealRunsAndTheBoardWaits) {
  GridChildrenAreSelectable* a = column({0, 0, 0});
  plat::GameObject* p = piece(a->transform(), kRed);
  p->addComponent<SelectableAfterPlaced>();
  offered(2);
  DealStackButton* deal = button();
  auto* merge = t->createObject("Merge", &root->transform())->addComponent<MergeStackButton>();
  t.frame();
  a->OnTap(true);
  t.seconds(0.3f);
  ASSERT_TRUE(a->IsLevitating());
  deal->TryToDeal();
  EXPECT_FALSE(deal->IsDealingCards());
  a->OnTap(true);
  t.seconds(0.3f);
  ASSERT_FALSE(a->IsLevitating());
  deal->TryToDeal();
  ASSERT_TRUE(deal->IsDealingCards());
  a->OnTap(true);  // the board refuses taps during a deal
  // The first card needs about 0.5 s to arrive, so at 0.2 s the deal is running and the column
  // still holds just its own piece.
  t.seconds(0.2f);
  EXPECT_FALSE(a->IsLevitating());
  merge->MergeStack();  // and the merge button too
  t.seconds(2);
  EXPECT_FALSE(deal->IsDealingCards());
  // One piece of its own and two dealt cards: neither the refused deal nor the merge call changed
  // the count.
  EXPECT_EQ(a->transform().childCount(), 3u);
}

TEST_F(Dealing, AFullColumnKeepsNoCardAndClosedColumnsAreSkipped) {
  // The closed column comes first, so the single offered stack reaches the open one only if the
  // closed one is passed over.
  column({-2, 0, 0}, false);
  GridChildrenAreSelectable* a = column({0, 0, 0});
  a->getComponent<CheckNeighbours>()->maxCountOfStackChildren = 2;
  StackContainerRandomSpawn* s = offered(4);
  DealStackButton* deal = button();
  t.frame();
  deal->TryToDeal();
  // This is 0.75 s: the fourth card is due at 0.65 s and the deal ends at about 0.8 s, so the
  // capacity of two is checked while the deal is still on.
  t.seconds(0.5f + 4 * 0.05f + 0.05f);
  EXPECT_EQ(a->transform().childCount(), 2u);
  t.seconds(1);
  EXPECT_FALSE(deal->IsDealingCards());
  EXPECT_FALSE(s->spawn);  // the request was served
}

class KeyLocks : public StackBoard {
 protected:
  LockedSlotsWithKey* locked(CheckNeighbours* c, int count, bool spawnMarkers) {
    auto* k = c->gameObject().addComponent<LockedSlotsWithKey>();
    marker = t->createObject("Lock");
    marker->setActive(false);
    k->lockedSlotPrefab = marker;
    k->countOfLockedSlots = count;
    k->spawnLockedSlots = spawnMarkers;
    return k;
  }
  plat::GameObject* marker = nullptr;
};

TEST_F(KeyLocks, CapacityFallsByTheLockedSlotsAndEachUnlockGivesOneBack) {
  CheckNeighbours* c = cell({0, 0, 0});
  c->maxCountOfStackChildren = 6;
  // The capacity must be set before the frame that applies the lock: 6 - 2 = 4, and the unlocks
  // then lead to 5, 6 and again 6.
  LockedSlotsWithKey* k = locked(c, 2, true);
  t.frame();
  EXPECT_EQ(c->maxCountOfStackChildren, 4);
  k->UnlockSlot(false);
  EXPECT_EQ(c->maxCountOfStackChildren, 5);
  k->UnlockSlot(false);
  EXPECT_EQ(c->maxCountOfStackChildren, 6);
  k->UnlockSlot(false);  // nothing left: logged, nothing changes
  EXPECT_EQ(c->maxCountOfStackChildren, 6);
  EXPECT_EQ(k->countOfLockedSlots, 0);
}

TEST_F(KeyLocks, ReversedUnlockOpensTheLastMarkerFirstAndMarkersNeverTouchThePieces) {
  CheckNeighbours* c = cell({0, 0, 0});
  c->maxCountOfStackChildren = 6;
  pieces(c, kRed, 2);
  LockedSlotsWithKey* k = locked(c, 3, true);
  t.frame();
  t.frame();
  ASSERT_TRUE(k->parentOfSpawn);
  plat::Transform* holder = k->parentOfSpawn.get();
  ASSERT_NE(holder, &c->transform());
  ASSERT_EQ(holder->childCount(), 3u);
  EXPECT_EQ(count(c), 2);  // the pieces stay; the markers are not among them
  // The markers are remembered before any unlock and later compared by address only, so it does
  // not matter whether they still exist.
  plat::Transform* last = holder->child(2);
  plat::Transform* first = holder->child(0);
  k->UnlockSlot(true);
  ASSERT_EQ(k->lockedSlots.size(), 2u);
  EXPECT_EQ(k->lockedSlots.back().get(), holder->child(1));
  EXPECT_NE(k->lockedSlots.front().get(), last);
  k->UnlockSlot(false);
  ASSERT_EQ(k->lockedSlots.size(), 1u);
  EXPECT_NE(k->lockedSlots.front().get(), first);
  // A rebuild replaces the markers and leaves the stack alone.
  k->spawnLockedSlots = true;
  t.frame();
  EXPECT_EQ(count(c), 2);
  // Three locked slots less two unlocks leave one, so the rebuild makes a single marker.
  EXPECT_EQ(holder->childCount(), 1u);
}

}  // namespace
}  // namespace Vantorel::test
