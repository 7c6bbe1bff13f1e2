#pragma once
// StackContainer: the container of a stack with listed colours: setting
// `spawn` rebuilds countOfStackToSpawn square or hexagon pieces above it,
// coloured by stackColorsList (padded with Blue).
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "stacks/GridTypes.h"

namespace Vantorel {

class StackContainer : public plat::Behaviour {
  PLAT_COMPONENT(StackContainer, plat::Behaviour)

 public:
  bool spawn = false;
  bool setStackToDefaultLayer = true;
  GridTypes::GridType gridType = GridTypes::GridType::Square;
  int countOfStackToSpawn = 0;
  float distanceOfStackedObjects = 0.104f;
  plat::Ref<plat::GameObject> gridPrefabSquare, gridPrefabHexagon;
  GridTypesRef gridTypesAsset;
  StackColorsRef stackColorsAsset;
  std::vector<StackColors::StackColor> stackColorsList;  ///< one palette index per piece
  int spawnAtStart = 0;                    ///< the count saved while a fixed count is in force

  void start() override { assignTemplates(); }
  void update() override;
  void SetFixedSpawnCountOnce(int spawnCount);  ///< the count for 2 s
  void SetBackSpawnCountToDefault() { countOfStackToSpawn = spawnAtStart; }
  static void registerOps(plat::OpTable<StackContainer>& t);

 private:
  void assignTemplates();
};

}  // namespace Vantorel
