#pragma once
// StackContainerRandomSpawnSlices: an offered pie. Setting `spawn` rebuilds it
// on the next frame from the pie template of its slot count: between one and
// all-but-one filled slots (the last ones), coloured in runs, turned by a
// random number of whole slots.
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class StackContainerRandomSpawnSlices : public plat::Behaviour {
  PLAT_COMPONENT(StackContainerRandomSpawnSlices, plat::Behaviour)

 public:
  bool spawn = false;                    ///< request, served on the next frame
  bool spawnAtStart = false;
  bool rotateRandomlyAfterSpawned = true;
  bool setStackToDefaultLayer = true;
  int pieSlicesCount = 6;                ///< slots per pie
  std::vector<plat::Ref<plat::GameObject>> piePrefabs;  ///< pie templates by slot count (entry n)
  int countOfStackToSpawnMin = 1, countOfStackToSpawnMax = 1;  ///< filled slots, both inclusive
  int countOfStackToSpawn = 0;           ///< filled slots of the last pie
  float distanceOfStackedObjects = 0;    ///< each slice moves this much along its slot's local -x
  plat::Vec3 rotateAfterSpawn, localPosAfterSpawn, localScaleAfterSpawn{1, 1, 1};
  StackColorsRef stackColorsAsset;
  int maxDifferentColorsInStack = 0;     ///< stored, not read by the colouring
  int minConsequentColorsAboveEachOther = 1;
  int minSpawnAtStart = 0, maxSpawnAtStart = 0;

  void start() override;
  void update() override;
  void SetFixedSpawnCountOnce(int spawnCount);  ///< both bounds for 2 s
  void SetBackSpawnCountToDefault();
  /// Builds the pie; a slot count without a template is refused with a log.
  void SpawnChildren();
  void ColorizeStack();
  static void registerOps(plat::OpTable<StackContainerRandomSpawnSlices>& t);
};

}  // namespace Vantorel
