/*
 * Keeps the pips and the open sides of one domino. SetPoints turns the two values into visible pip
 * groups and colours; the getters report which values may match, and MarkSideWhichMatchedByPoints
 * closes a side and passes on to OnDominoMatched, which counts the piece.
 */
#include "stacks/DominoPointsManager.h"

#include "framework/CollectedStacksCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace Vantorel {

void DominoPointsManager::registerOps(plat::OpTable<DominoPointsManager>& t) {
  t.add("SetPoints", &DominoPointsManager::SetPoints);
  t.add("OnDominoMatched", &DominoPointsManager::OnDominoMatched);
  t.add("RotateBasedOnMatchablePointsSide", &DominoPointsManager::RotateBasedOnMatchablePointsSide);
}

void DominoPointsManager::update() {
  if (!randomizePoints) return;
  randomizePoints = false;
  // The upper bound is exclusive, so a side gets 0 to 6.
  side1Points = plat::Random::range(0, 7);
  side2Points = plat::Random::range(0, 7);
  SetPoints();
}

void DominoPointsManager::SetPoints() {
  auto show = [](plat::Transform* side, int points) {
    if (!side) return;
    // For 4 points only child 3 is active; for 0 points no child is.
    for (size_t k = 0; k < side->childCount(); ++k) side->child(k)->gameObject().setActive(static_cast<int>(k) + 1 == points);
  };
  show(side1.get(), side1Points);
  show(side2.get(), side2Points);
  ColorizePoints();
}

void DominoPointsManager::ColorizePoints() {
  auto paint = [this](plat::Transform* side, int points) {
    // The colour index is the pip count itself, so entry 0 belongs to a blank side; a count
    // outside the list leaves the colours as they are.
    if (!side || points < 0 || points >= static_cast<int>(colorsBasedOnPointsCount.size())) return;
    for (auto* s : side->getComponentsInChildren<plat::SpriteRenderer>(true))
      s->setColor(colorsBasedOnPointsCount[static_cast<size_t>(points)]);
  };
  paint(side1.get(), side1Points);
  paint(side2.get(), side2Points);
}

int DominoPointsManager::GetMatchablePoint() const {
  if (canSide1Match) return side1Points;
  if (canSide2Match) return side2Points;
  return -1;
}

std::vector<int> DominoPointsManager::GetAllMatchablePoints() const {
  // Used sides are reported here too, since this mode ignores the side flags.
  if (canJumpWithoutMatchingPoints) return {side1Points, side2Points};
  std::vector<int> out;
  if (canSide1Match) out.push_back(side1Points);
  if (canSide2Match) out.push_back(side2Points);
  return out;
}

void DominoPointsManager::MarkSideWhichMatchedByPoints(int matchedPoints) {
  // A 4-4 matched on 4 keeps both sides as they were and is not counted here; a 3-5 matched on 5
  // closes side 2 and is counted.
  if (side1Points == side2Points && matchedPoints == side1Points) return;
  if (matchedPoints == side1Points) canSide1Match = false;
  else if (matchedPoints == side2Points) canSide2Match = false;
  OnDominoMatched();
}

void DominoPointsManager::OnDominoMatched() {
  if (hasCounted || (canSide1Match && canSide2Match)) return;
  // Set before the lookup, so a domino without a counter above it is marked as counted too.
  hasCounted = true;
  if (auto* counter = getComponentInParent<CollectedStacksCounter>()) counter->IncreaseCollectedPieces(1, -1);
}

void DominoPointsManager::RotateBasedOnMatchablePointsSide() {
  plat::Transform& t = transform();
  if (canJumpWithoutMatchingPoints) {
    t.rotate({0, 90, 0}, plat::Space::World);
    t.setPosition(t.position() + plat::Vec3::forward() * 0.35f);
  } else if (canSide1Match) {
    t.rotate({0, 180, 0}, plat::Space::World);
  }
}

}  // namespace Vantorel
