/*
 * Counts collected stacks or pieces against a goal and raises OnCollectedAll when it is reached.
 * collectionType decides which of the two report methods has an effect, and neither counts outside
 * game mode. Goals and counts are parallel lists, but counting, testing and the getters all use
 * slot 0. Stacks are tested at once, pieces through Delay after a wait.
 */
#include "framework/CollectedStacksCounter.h"

#include <algorithm>

#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "jam/ColorChoseHandler.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace Vantorel {

void CollectedStacksCounter::registerOps(plat::OpTable<CollectedStacksCounter>& t) {
  t.add("IncreaseCollectedStacks", &CollectedStacksCounter::IncreaseCollectedStacks);
  t.add("Delay", &CollectedStacksCounter::Delay);
  t.add("ResetInstanceIDs", &CollectedStacksCounter::ResetInstanceIDs);
}

void CollectedStacksCounter::start() {
  // Clears counts made before start and gives each goal its own counter.
  tempCollectedCount.assign(needToCollect.size(), 0);
  levelManager = getComponent<LevelManager>();
}

void CollectedStacksCounter::IncreaseCollectedStacks(int count) {
  if (collectionType == CollectionType::Piece || !ShowcaseParent::InGameMode(*this)) return;
  if (needToCollect.empty()) {
    plat::Log::error("CollectedStacksCounter: no goal slot on '", name(), "'");
    return;
  }
  tempCollectedCount.resize(needToCollect.size(), 0);
  tempCollectedCount[0] += count;
  OnCollectedAny.invoke();
  // Can fire again for each further stack once the goal is met.
  if (tempCollectedCount[0] >= needToCollect[0]) OnCollectedAll.invoke();
}

void CollectedStacksCounter::IncreaseCollectedPieces(int count, long long instanceID) {
  if (collectionType == CollectionType::Stack || !ShowcaseParent::InGameMode(*this)) return;
  // An ID of -1 opts out of the duplicate check; any other counts once until ResetInstanceIDs.
  if (instanceID != -1) {
    if (std::find(collectedInstancesByID.begin(), collectedInstancesByID.end(), instanceID) !=
        collectedInstancesByID.end())
      return;
    collectedInstancesByID.push_back(instanceID);
  }
  if (needToCollect.empty()) {
    // A piece reported before a goal is set creates a goal of 0, which a count of 0 or more meets
    // in Delay.
    needToCollect.assign(1, 0);
    tempCollectedCount.assign(1, 0);
  }
  // The goal list is public and may have changed size on its own; the counts that still have a
  // slot survive this.
  tempCollectedCount.resize(needToCollect.size(), 0);
  tempCollectedCount[0] += count;
  OnCollectedAny.invoke();
  // Each counted collection runs its own test; the win operation's guard keeps the first result.
  invoke("Delay", ColorChoseHandler::Instance ? 1.2f : 0.8f);
}

void CollectedStacksCounter::Delay() {
  if (needToCollect.empty() || tempCollectedCount.empty()) return;
  if (tempCollectedCount[0] >= needToCollect[0]) OnCollectedAll.invoke();
}

void CollectedStacksCounter::SetUpCollectable(int indexOfLevel, int countToCollect) {
  if (indexOfLevel < 0) {
    plat::Log::error("CollectedStacksCounter: goal slot ", indexOfLevel, " is negative");
    return;
  }
  // With one goal set, slot 2 and count 7 give three slots holding 0, 0, 7. A slot that already
  // exists only gets a new goal and keeps its count.
  const size_t slots = static_cast<size_t>(indexOfLevel) + 1;
  if (needToCollect.size() < slots) {
    needToCollect.assign(slots, 0);  // earlier goals and counts are dropped
    tempCollectedCount.assign(slots, 0);
  }
  needToCollect[static_cast<size_t>(indexOfLevel)] = countToCollect;
}

int CollectedStacksCounter::GetCurrentlyNeededToCollect() const { return needToCollect.empty() ? 0 : needToCollect[0]; }
int CollectedStacksCounter::GetCurrentlyCollected() const {
  return tempCollectedCount.empty() ? 0 : tempCollectedCount[0];
}

}  // namespace Vantorel
