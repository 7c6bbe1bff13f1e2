#pragma once
// CollectedStacksCounter: the level goal. Mechanics report each collected
// stack or piece; reaching the goal raises the all-collected event that the
// level wiring connects to the win operation.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Vantorel {

class LevelManager;

class CollectedStacksCounter : public plat::Behaviour {
  PLAT_COMPONENT(CollectedStacksCounter, plat::Behaviour)

 public:
  enum class CollectionType : int { Stack = 0, Piece = 1 };

  static inline plat::Ref<CollectedStacksCounter> instance;
  CollectionType collectionType = CollectionType::Piece;
  std::vector<int> needToCollect;
  plat::Event<> OnCollectedAny;
  plat::Event<> OnCollectedAll;
  std::vector<int> tempCollectedCount;
  plat::Ref<LevelManager> levelManager;
  std::vector<long long> collectedInstancesByID;

  void awake() override { instance = this; }
  void start() override;
  void IncreaseCollectedStacks(int count);                      ///< stack mode: count and test at once
  void IncreaseCollectedPieces(int count, long long instanceID);///< piece mode: once per identity, test later
  void SetUpCollectable(int indexOfLevel, int countToCollect);  ///< goal of one slot
  int GetCurrentlyNeededToCollect() const;
  int GetCurrentlyCollected() const;
  void ResetInstanceIDs() { collectedInstancesByID.clear(); }
  void Delay();                                                 ///< the delayed goal test
  static void registerOps(plat::OpTable<CollectedStacksCounter>& t);
};

}  // namespace Vantorel
