#pragma once
// GridGenerator: lays out the cells of a stack board as its children: square,
// rectangle and coin boards in rows and columns, hexagon boards in offset rows
// or as a hexagon of rings around a centre cell. Setting `spawnGrid` rebuilds
// the board in the next frame; the board is centred on the generator and
// cells that share a position are removed.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"
#include "stacks/GridTypes.h"

namespace plat {
class Dropdown;
class Slider;
}  // namespace plat

namespace Vantorel {

class GridGenerator : public plat::Behaviour {
  PLAT_COMPONENT(GridGenerator, plat::Behaviour)

 public:
  enum class SpawnPattern : int { Linear = 0, Circular = 1 };

  bool spawnGrid = false;                     ///< one-shot request: rebuild in the next frame
  bool isSpawningSpecificPrefab = false;
  plat::Ref<plat::GameObject> specificGridPrefab;
  std::vector<plat::Ref<plat::Transform>> spawnedGridsInSpawner;  ///< cells of the last build (removed ones read null)
  GridTypesRef gridTypesAsset;
  std::shared_ptr<plat::Material> gridMat;    ///< given to every created cell's mesh renderer
  GridTypes::GridType gridType = GridTypes::GridType::Square;
  SpawnPattern spawnPattern = SpawnPattern::Linear;
  bool rotateHexagonAtCircularSpawn = false;
  bool centerPivot = true;
  bool spawnGridAtStart = false;
  bool isUsingVisualInsteadOfOwnMesh = false;
  bool isLockedGridClickable = true;
  int outerRings = 1;
  int columns = 1;
  int rows = 1;
  float columnDistance = 1;                   ///< spacing along x (hexagon: the cell width)
  float rowDistance = 1;                      ///< spacing along z
  plat::Ref<plat::GameObject> gridPrefabSquare, gridPrefabHexagon, gridPrefabRectangle, gridPrefabCoin;
  bool canOverwriteValuesByUI = true;
  plat::Event<> OnOverwriteValue;
  std::string cellNamePrefix;                 ///< when set, each cell is named this + its index in the build

  void start() override;
  void update() override;

  void SpawnGrid() { spawnGrid = true; }
  void UpdateGrid();                          ///< the build
  void DeleteCurrentGrids();                  ///< destroys every child at once, last first
  const std::vector<plat::Ref<plat::Transform>>& GetSpawnedGrids() const { return spawnedGridsInSpawner; }
  void TryToAssignSpawnablePrefabs();
  void CenterPivot();
  void DeleteDuplicatedGrids();
  void SpawnHexagon(const plat::Vec3& position);
  void SpawnMissingHexagons(float hexWidth, float hexHeight);
  void GenerateSquareGrid_Linear();
  void GenerateHexagonGrid_Linear();
  void GenerateHexagonGrid_Circular();
  void GenerateRectangleGrid_Linear();
  void GenerateCoinGrid_Linear();

  void OverwriteValue_Columns(plat::Slider* slider);
  void OverwriteValue_Rows(plat::Slider* slider);
  void OverwriteValue_Outer_Rings(plat::Slider* slider);
  void OverwriteValue_Distance_Column(plat::Slider* slider);
  void OverwriteValue_Distance_Row(plat::Slider* slider);
  void OverwriteValue_GridType(plat::Dropdown* dropdown);
  void OverwriteValue_SpawnPattern(plat::Dropdown* dropdown);
  void OverwriteValue_SpawnPattern(int dropdownValue);
  void OverwriteOccupiedLockTypeInChildren(plat::Dropdown* dropdown);

  /// Number of cells of a circular hexagon board of R rings: 3R(R + 1) + 1.
  static int CircularCellCount(int rings) { return 3 * rings * (rings + 1) + 1; }

  static void registerOps(plat::OpTable<GridGenerator>& t);

 private:
  plat::Transform* spawnCell(const plat::Ref<plat::GameObject>& tmpl);
  void rowLayout(const plat::Ref<plat::GameObject>& tmpl, bool hexagonOffset);
  void spawnLatticePoint(int x, int z);
  std::vector<std::pair<int, int>> latticeUsed_;
};

}  // namespace Vantorel
