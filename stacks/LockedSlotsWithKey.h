#pragma once
// LockedSlotsWithKey: key-locked slots of one cell. The cell shows a number of
// lock markers and holds that many pieces fewer; each UnlockSlot opens one
// marker (its clip plays) and gives the slot back. The markers live under
// their own holder, never among the cell's pieces, so rebuilding them leaves
// the stack alone.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class CheckNeighbours;

class LockedSlotsWithKey : public plat::Behaviour {
  PLAT_COMPONENT(LockedSlotsWithKey, plat::Behaviour)

 public:
  bool spawnLockedSlots = false;                  ///< request: the markers are created again on the next frame
  plat::Ref<plat::Transform> parentOfSpawn;       ///< the marker holder (own holder beside the cell when unset)
  plat::Ref<plat::GameObject> lockedSlotPrefab;   ///< one lock marker
  int countOfLockedSlots = 0;                     ///< markers still locked
  int countOfMaxSlotsAtStart = 0;                 ///< the cell's capacity when the component started
  plat::Vec3 spawnDirection, spawnOffset;         ///< stored, not used by the placement
  plat::Ref<CheckNeighbours> thisCheckNeighboursScript;
  std::vector<plat::Ref<plat::Transform>> lockedSlots;  ///< markers not yet opened, in child order
  bool isFirstUnlock = true;                      ///< the marker list is rebuilt at the first unlock

  void start() override;
  void update() override;  ///< serves spawnLockedSlots
  /// Opens one marker (the last when reversed, else the first); logs "NO MORE SLOTS TO OPEN" with none left.
  void UnlockSlot(bool isUnlockingInReversedOrder);
  /// The cell's capacity := capacity at start - markers still locked.
  void UpdateCheckNeighboursSlots();
  static void registerOps(plat::OpTable<LockedSlotsWithKey>& t);

 private:
  plat::Transform* holder();  ///< parentOfSpawn, creating the own holder when it is unset or the cell itself
  void listMarkers();
};

}  // namespace Vantorel
