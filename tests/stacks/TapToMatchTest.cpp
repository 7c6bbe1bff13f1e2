// Tap-to-match cards and dominos: the target search by exact colour and by
// pips, face-down cards, the domino's used sides and its single count, and the
// editor's card count per colour.
#include "StackBoardFixture.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/StackColors.h"
#include "platform/render/SpriteRenderer.h"
#include "stacks/Clickable.h"
#include "stacks/DominoPointsManager.h"
#include "stacks/MatchSymbolWithColor.h"
#include "stacks/SortCardsLevelCheck.h"

namespace Vantorel::test {
namespace {

// Counts the failure events of a card.
class FailCount : public plat::Behaviour {
  PLAT_COMPONENT(FailCount, plat::Behaviour)
 public:
  int fails = 0;
  void Fail() { ++fails; }
  static void registerOps(plat::OpTable<FailCount>& t) { t.add("Fail", &FailCount::Fail); }
};

// Cards match by colour and dominos by pips. Both are pieces with a Clickable, and the tests call
// its Tap directly, so no camera is needed.
class TapToMatch : public StackBoard {
 protected:
  // Puts a card on top of the cell and ties its failure event to a counter of its own, which
  // fails() reads later.
  Clickable* card(CheckNeighbours* on, const plat::Color& c) {
    plat::GameObject* g = piece(on->transform(), c, "Card");
    auto* k = g->addComponent<Clickable>();
    k->OnFailedMatch.addBinding(counterOf(k), &FailCount::Fail);
    return k;
  }
  // Adds a new counter on each call, so it is called once per card, while card() builds it.
  FailCount* counterOf(Clickable* k) { return k->gameObject().addComponent<FailCount>(); }
  static int fails(Clickable* k) { return k->getComponent<FailCount>()->fails; }
  // Builds a white domino that matches by pips and may not move to an empty cell, so a move proves
  // that a side matched. With topOnly false it is free to be picked even when covered.
  DominoPointsManager* domino(CheckNeighbours* on, int a, int b, bool topOnly) {
    plat::GameObject* g = piece(on->transform(), plat::Color::white(), "Domino");
    auto* d = g->addComponent<DominoPointsManager>();
    d->side1Points = a;
    d->side2Points = b;
    auto* k = g->addComponent<Clickable>();
    k->matchingByColorType = Clickable::MatchingColorTypes::Points;
    k->canSelectOnlyIfTopChild = topOnly;
    k->canJumpToEmptyGrid = false;
    return d;
  }
};

TEST_F(TapToMatch, ACardGoesToTheFirstExactColourThenToAnEmptyCellNeverToItsOwnCell) {
  CheckNeighbours* home = cell({0, 0, 0});
  CheckNeighbours* nearly = cell({2, 0, 0});
  CheckNeighbours* red = cell({4, 0, 0});
  CheckNeighbours* empty = cell({6, 0, 0});
  piece(home->transform(), kRed);
  Clickable* k = card(home, kRed);
  // This cell comes before the red one but is off by 0.01 in green, so a search with any tolerance
  // that wide would stop here.
  piece(nearly->transform(), plat::Color(1, 0.01f, 0, 1));
  piece(red->transform(), kRed);
  t.frame();
  k->Tap();  // the own cell tops red too, but it is never the target
  t.seconds(1);
  EXPECT_EQ(k->transform().parent(), &red->transform());
  // No cell shows blue, so the search has to fall back on the empty cell.
  Clickable* blue = card(home, kBlue);
  blue->Tap();
  t.seconds(1);
  EXPECT_EQ(blue->transform().parent(), &empty->transform());
  EXPECT_EQ(fails(blue), 0);
}

TEST_F(TapToMatch, ACoveredCardOrOneWithNowhereToGoFails) {
  CheckNeighbours* home = cell({0, 0, 0});
  Clickable* under = card(home, kGreen);
  Clickable* top = card(home, kBlue);
  top->canJumpToEmptyGrid = false;
  t.frame();
  // No frame runs between the tap and the check, so the failure event must be raised within Tap
  // itself.
  under->Tap();
  EXPECT_EQ(fails(under), 1);
  top->Tap();
  EXPECT_EQ(fails(top), 1);
  EXPECT_EQ(top->transform().parent(), &home->transform());
}

TEST_F(TapToMatch, AFaceDownCardAnswersOnlyAtItsAngleComparedOnTheCircle) {
  CheckNeighbours* home = cell({0, 0, 0});
  Clickable* k = card(home, kRed);
  k->canJumpOnlyIfFlipped = true;
  struct Case {
    float required, angle;
    bool flipped;
  } cases[] = {{180, 179.95f, true}, {180, 179.8f, false}, {0, 359.95f, true}, {360, 0.05f, true}, {0, 0.3f, false}};
  for (const Case& c : cases) {
    k->requiredRotationValueLocally = c.required;
    k->transform().setLocalEulerAngles({0, c.angle, 0});
    EXPECT_EQ(k->IsFlipped(), c.flipped) << c.required << " at " << c.angle;
  }
}

TEST_F(TapToMatch, AFreeDominoUsesItsMatchedSideCountsOnceAndTurnsAfterLanding) {
  auto* counter = root->addComponent<CollectedStacksCounter>();
  counter->collectionType = CollectedStacksCounter::CollectionType::Piece;
  CheckNeighbours* home = cell({0, 0, 0});
  CheckNeighbours* line = cell({3, 0, 0});
  domino(line, 1, 5, true);
  // The shared value is 5, this domino's second side, so the tap must use up side 2 and leave side
  // 1, with its 3, open.
  DominoPointsManager* d = domino(home, 3, 5, false);
  t.frame();
  // The list may still be empty before the first count, which stands for 0. The test compares with
  // this starting value, not with a fixed number.
  const int before = counter->tempCollectedCount.empty() ? 0 : counter->tempCollectedCount[0];
  const float yaw = d->transform().eulerAngles().y;
  d->getComponent<Clickable>()->Tap();
  // The side is marked during the tap, before the jump has had any frames; the move, the count and
  // the turn are checked after 1.5 s.
  EXPECT_FALSE(d->canSide2Match);
  EXPECT_TRUE(d->canSide1Match);
  t.seconds(1.5f);
  EXPECT_EQ(d->transform().parent(), &line->transform());
  ASSERT_FALSE(counter->tempCollectedCount.empty());
  EXPECT_EQ(counter->tempCollectedCount[0], before + 1);
  // A half turn may come out as 180 or -180, so only its size is compared.
  EXPECT_NEAR(std::fabs(plat::mathf::deltaAngle(yaw, d->transform().eulerAngles().y)), 180, 0.1f);
  d->MarkSideWhichMatchedByPoints(3);  // the second side: still one count for this domino
  EXPECT_EQ(counter->tempCollectedCount[0], before + 1);
}

TEST_F(TapToMatch, ADoubleMatchedOnItsValueKeepsBothSidesAndCountsNothing) {
  CheckNeighbours* c = cell({0, 0, 0});
  DominoPointsManager* d = domino(c, 4, 4, false);
  // Both sides show the matched 4, so the value can't tell which one was used: neither is closed
  // and the domino stays uncounted.
  d->MarkSideWhichMatchedByPoints(4);
  EXPECT_TRUE(d->canSide1Match);
  EXPECT_TRUE(d->canSide2Match);
  EXPECT_FALSE(d->hasCounted);
  EXPECT_EQ(c->GetTopChildPoints(&c->transform()), (std::vector<int>{4, 4}));
  CheckNeighbours* empty = cell({2, 0, 0});
  // An empty cell answers with a single -1, not with an empty list.
  EXPECT_EQ(empty->GetTopChildPoints(&empty->transform()), (std::vector<int>{-1}));
}

TEST_F(TapToMatch, TheSymbolFollowsThePaletteIndexOfTheColour) {
  CheckNeighbours* c = cell({0, 0, 0});
  plat::GameObject* p = piece(c->transform(), kRed);
  auto* sprite = t->createObject("Symbol", &p->transform())->addComponent<plat::SpriteRenderer>();
  auto* m = p->addComponent<MatchSymbolWithColor>();
  m->possibleColors = std::make_shared<StackColors>();
  m->possibleColors->colors = {kBlue, kRed};
  // Symbols pair with palette colours by index, so red at index 1 takes the second sprite.
  m->symbols = {std::make_shared<plat::Sprite>(), std::make_shared<plat::Sprite>()};
  m->SetUpSymbolBasedOnColor(kRed);
  EXPECT_EQ(sprite->sprite(), m->symbols[1]);
  m->SetUpSymbolBasedOnColor(kGreen);  // not in the palette: the first symbol
  EXPECT_EQ(sprite->sprite(), m->symbols[0]);
}

TEST_F(TapToMatch, TheCardCheckCountsSetsAndTheCardsEachColourLacks) {
  const plat::Color orange(1, 0.5f, 0, 1);
  CheckNeighbours* c = cell({0, 0, 0});
  for (int i = 0; i < 5; ++i) piece(c->transform(), kRed);
  for (int i = 0; i < 6; ++i) piece(c->transform(), kBlue);
  for (int i = 0; i < 3; ++i) piece(c->transform(), kGreen);
  piece(c->transform(), kYellow)->setActive(false);  // inactive cards are not counted
  auto* check = root->addComponent<SortCardsLevelCheck>();
  check->stackColors = std::make_shared<StackColors>();
  // Red stands here twice, and the seventh colour lies beyond the six card types the check
  // reports.
  check->stackColors->colors = {kBlue, kRed, kYellow, kGreen, orange, kRed, plat::Color(0.2f, 0.2f, 0.2f, 1)};
  check->updateCounter = true;
  t.frame();
  EXPECT_FALSE(check->updateCounter);
  EXPECT_EQ(check->countOfCardsTotal, 14);
  // Sets come from the total by whole division: 14 cards in sets of 3 give 4. Red's 5 cards need 1
  // more to reach 6, while blue's 6 and green's 3 already fill their sets.
  EXPECT_EQ(check->stacksToBeCollected, 4);
  ASSERT_EQ(check->cardTypes.size(), 6u);
  // The inactive yellow card leaves a 0 at index 2, and a colour with no cards isn't listed as
  // missing any.
  const int counts[] = {6, 5, 0, 3, 0, 0};  // red counts once, at its first palette index
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(static_cast<size_t>(check->cardTypes[i].colorType), i);
    EXPECT_EQ(check->cardTypes[i].count, counts[i]) << i;
  }
  ASSERT_EQ(check->missingCardTypes.size(), 1u);
  EXPECT_EQ(check->missingCardTypes[0].colorType, StackColors::StackColor::Red);
  EXPECT_EQ(check->missingCardTypes[0].missingCount, 1);

  // A colour beyond the named ones, or outside the palette, counts for the total only.
  piece(c->transform(), plat::Color(0.2f, 0.2f, 0.2f, 1));
  piece(c->transform(), plat::Color(0.3f, 0.1f, 0.1f, 1));
  // Now 16 / 4 gives 4 sets, though the two extra cards fit no type. Blue has 6 of 8, red 5 of 8
  // and green 3 of 4, which gives the shortages below.
  check->cardsNeededToMatch = 4;
  check->updateCounter = true;
  t.frame();
  EXPECT_EQ(check->countOfCardsTotal, 16);
  EXPECT_EQ(check->stacksToBeCollected, 4);
  ASSERT_EQ(check->missingCardTypes.size(), 3u);  // blue lacks 2, red 3, green 1
  EXPECT_EQ(check->missingCardTypes[0].missingCount, 2);
  EXPECT_EQ(check->missingCardTypes[1].missingCount, 3);
  EXPECT_EQ(check->missingCardTypes[2].missingCount, 1);
  check->cardsNeededToMatch = 0;  // no set size: nothing to collect, nothing missing
  // Recount runs at once, without the flag and the frame used above. A set size of 0 must not
  // reach the division.
  check->Recount();
  EXPECT_EQ(check->stacksToBeCollected, 0);
  EXPECT_TRUE(check->missingCardTypes.empty());
}

}  // namespace
}  // namespace Vantorel::test
