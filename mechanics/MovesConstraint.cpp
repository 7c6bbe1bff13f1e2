/*
 * Keeps the count of remaining moves, shows it and raises the out-of-moves event. Every change of
 * the count ends in UpdateMoves, which refreshes the text and checks the limits.
 */
#include "mechanics/MovesConstraint.h"

#include "framework/CollectedStacksCounter.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"

namespace Vantorel {

void MovesConstraint::registerOps(plat::OpTable<MovesConstraint>& t) {
  t.add("UpdateMoves", &MovesConstraint::UpdateMoves);
  t.add("SetUpMaxMovesAuutomaticallyByCollectables", &MovesConstraint::SetUpMaxMovesAuutomaticallyByCollectables);
}

void MovesConstraint::start() {
  anim = getComponent<plat::Animation>();
  thisText = getComponent<plat::Text>();
  tempMoves = countOfMovesAtStart;
  UpdateMoves(0);
  // The operation is named by string, as in registerOps; a rename must change both.
  if (setUpMovesAutomatically) invoke("SetUpMaxMovesAuutomaticallyByCollectables", kAutoSetupDelay);
}

int MovesConstraint::AutomaticMoves(float multiplier, int goal) {
  // A multiplier of 1.5 and a goal of 10 give 15 moves.
  return plat::mathf::roundToInt(multiplier * static_cast<float>(goal));
}

void MovesConstraint::SetUpMaxMovesAuutomaticallyByCollectables() {
  auto* counter = getComponentInParent<CollectedStacksCounter>(true);
  const int moves = AutomaticMoves(moreThanMinimumMovesByMultiplier, counter ? counter->GetCurrentlyNeededToCollect() : 0);
  // No goal (or no multiplier) would leave the level without a single move.
  if (moves <= 0) return;
  // Replaces the running count too, so moves spent during the delay are given back.
  countOfMovesAtStart = tempMoves = moves;
  UpdateMoves(0);
}

bool MovesConstraint::goalReached() const {
  auto* counter = getComponentInParent<CollectedStacksCounter>(true);
  // A goal of 0 doesn't count as reached, though 0 collected would equal it.
  return counter && counter->GetCurrentlyNeededToCollect() > 0 &&
         counter->GetCurrentlyCollected() >= counter->GetCurrentlyNeededToCollect();
}

void MovesConstraint::UpdateMoves(int addMoves) {
  tempMoves += addMoves;
  if (thisText) thisText->setText(textPrefix + std::to_string(tempMoves));
  if (tempMoves <= playTickingAnimAtMoves && anim && !anim->isPlaying()) anim->play();
  // The flag lets the event fire once; adding moves later doesn't clear it. A last move that meets
  // the goal raises nothing.
  if (tempMoves <= 0 && !outOfMovesRaised && !goalReached()) {
    outOfMovesRaised = true;
    OnOutOfMoves.invoke();
  }
}

}  // namespace Vantorel
