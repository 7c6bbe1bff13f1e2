#pragma once
// StackContainerRandomSpawn: the container of a random stack. Setting `spawn`
// makes it rebuild its pieces in its next frame: a count drawn between the
// bounds, stacked along spawnDirection, coloured in runs of at least
// minConsequentColorsAboveEachOther (or all in fixColor). It can hand its
// pieces to a cell and remove itself (merge-mode refills).
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "stacks/GridTypes.h"

namespace Vantorel {

class StackContainerRandomSpawn : public plat::Behaviour {
  PLAT_COMPONENT(StackContainerRandomSpawn, plat::Behaviour)

 public:
  bool spawn = false;                    ///< one-shot request, served and cleared in the next frame
  bool spawnAtStart = false;
  bool doesHaveOnEnableMethod = true;    ///< run the enable-time work
  bool setStackToDefaultLayer = true;
  bool isSpawningSpecificPrefab = false;
  plat::Ref<plat::GameObject> specificPrefab;
  GridTypes::GridType gridType = GridTypes::GridType::Square;
  GridTypesRef gridTypesAsset;
  int countOfStackToSpawnMin = 1, countOfStackToSpawnMax = 1;  ///< both inclusive
  int countOfStackToSpawn = 0;           ///< the count drawn for the last spawn
  plat::Vec3 spawnDirection{0, 1, 0};
  float distanceOfStackedObjects = 0.104f;
  plat::Ref<plat::GameObject> gridPrefabSquare, gridPrefabHexagon, gridPrefabRectangle, gridPrefabCoin;
  StackColorsRef stackColorsAsset;
  bool updateColorsManually = false;
  std::vector<StackColors::StackColor> stackColorsList;
  int maxDifferentColorsInStack = 0;     ///< written by the level creator; not read by the colouring
  int minConsequentColorsAboveEachOther = 1;
  plat::Color fixColor = plat::Color::white();  ///< white = no fixed colour
  bool addChildrenToGridAtStart = false;
  bool isOrderReversed = false;          ///< kept for data; pieces are always handed over bottom first
  bool getGridParentFromFollowerScript = false;
  plat::Ref<plat::Transform> gridAsParentOfChildren;
  int minSpawnAtStart = 0, maxSpawnAtStart = 0;

  void onEnable() override;
  void start() override;
  void update() override;
  void onValidate() override { if (updateColorsManually) ColorizeStackManually(); }  ///< edits recolour by list

  void TryToAssignSpawnablePrefabs();
  void SetFixedSpawnCountOnce(int spawnCount);  ///< both bounds for 2 s
  void SetBackSpawnCountToDefault();
  void SetFixedSpawnColorOnce(const plat::Color& spawnColor);  ///< fixColor for 2 s
  void SetBackSpawnColorToDefault();
  void SpawnChildren();
  void ColorizeStack();
  void ColorizeStackManually();
  void TryToAddChildrenToGrid();
  void TryToAddAnimation();

  /// Colour of a new run: a uniform draw among the distinct colours other than the
  /// current one; the current colour when fewer than two distinct colours exist.
  static plat::Color NextRunColor(const std::vector<plat::Color>& colors, const plat::Color& current);

  static void registerOps(plat::OpTable<StackContainerRandomSpawn>& t);

 private:
  plat::Routine startRoutine_();
  plat::Ref<plat::GameObject> pieceTemplate() const;
  std::vector<plat::Color> drawColors() const;
};

}  // namespace Vantorel
