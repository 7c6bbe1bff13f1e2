#pragma once
// ActiveStackContainersRandomManualRespawn: the refill of merge mode. One
// spawner follows each board cell; at the start and after each clear random
// empty cells get a new stack, as long as enough cells are empty, and a
// cleared run is replaced on its own cell by a stack of the next colour.
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class ActiveStackContainersRandomManualRespawn : public plat::Behaviour {
  PLAT_COMPONENT(ActiveStackContainersRandomManualRespawn, plat::Behaviour)

 public:
  bool spawnAtStart = true;
  int countToSpawnAtStart = 5;              ///< stacks placed by the start refill (only then)
  bool canRespawn = true;
  int minimumEmptyGridsNeededToSpawn = 15;  ///< fewer empty cells: no refill
  int minCountOfRespawns = 1;               ///< stacks per refill, both bounds inclusive
  int maxCountOfRespawns = 2;
  float timeBetweenRespawnOfPieces = 0.1f;

  void start() override;
  /// A refill; a positive argument replaces the lower (first) or upper (second) bound for good.
  void TryToRespawn(int newMinSpawn, int newMaxSpawn);
  /// Every spawner following targetGrid makes a stack of the count, in the colour.
  void RespawnAtPosition(plat::Transform* targetGrid, int countOfStacksToSpawn, const plat::Color& colorToChoose);
  /// Spawners whose followed cell is empty and which hold no piece.
  int CountEmptyCandidates() const;

  static void registerOps(plat::OpTable<ActiveStackContainersRandomManualRespawn>& t);

 private:
  plat::Routine refill(int count);
};

}  // namespace Vantorel
