/*
 * Builds a board of cells as children of this object, either in rows and columns or as a hexagon
 * of rings. Setting spawnGrid makes the next update rebuild once, and UpdateGrid can also be
 * called directly. A rebuild deletes the old children, lays out the new cells through spawnCell,
 * centres them and removes cells that coincide. The OverwriteValue methods store a setting and
 * raise OnOverwriteValue; they don't rebuild by themselves.
 */
#include "stacks/GridGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "framework/FollowObject.h"
#include "platform/core/Runtime.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "stacks/OccupiedGrid.h"

namespace Vantorel {

void GridGenerator::registerOps(plat::OpTable<GridGenerator>& t) {
  t.add("SpawnGrid", &GridGenerator::SpawnGrid);
  t.add("UpdateGrid", &GridGenerator::UpdateGrid);
  t.add("DeleteCurrentGrids", &GridGenerator::DeleteCurrentGrids);
  t.add("OverwriteValue_Columns", &GridGenerator::OverwriteValue_Columns);
  t.add("OverwriteValue_Rows", &GridGenerator::OverwriteValue_Rows);
  t.add("OverwriteValue_Outer_Rings", &GridGenerator::OverwriteValue_Outer_Rings);
  t.add("OverwriteValue_Distance_Column", &GridGenerator::OverwriteValue_Distance_Column);
  t.add("OverwriteValue_Distance_Row", &GridGenerator::OverwriteValue_Distance_Row);
  t.add("OverwriteValue_GridType", &GridGenerator::OverwriteValue_GridType);
  // The method is overloaded, so the cast is needed to pick the Dropdown version.
  t.add("OverwriteValue_SpawnPattern",
        static_cast<void (GridGenerator::*)(plat::Dropdown*)>(&GridGenerator::OverwriteValue_SpawnPattern));
  t.add("OverwriteOccupiedLockTypeInChildren", &GridGenerator::OverwriteOccupiedLockTypeInChildren);
}

void GridGenerator::start() {
  if (spawnGridAtStart) spawnGrid = true;
  TryToAssignSpawnablePrefabs();
}

void GridGenerator::update() {
  if (!spawnGrid) return;
  spawnedGridsInSpawner.clear();
  TryToAssignSpawnablePrefabs();
  // Cleared before building, so one request gives one rebuild.
  spawnGrid = false;
  UpdateGrid();
  if (isUsingVisualInsteadOfOwnMesh) {
    // Runs after UpdateGrid so that the new cells are covered. It switches off renderers and
    // colliders in the whole subtree, not just on the cells.
    for (auto* r : getComponentsInChildren<plat::MeshRenderer>(true)) r->setEnabled(false);
    for (auto* c : getComponentsInChildren<plat::Collider>(true)) c->setEnabled(false);
  }
}

void GridGenerator::TryToAssignSpawnablePrefabs() {
  if (gridTypesAsset) {
    // The asset fills only slots that are still empty, so a prefab set on this object takes
    // precedence over it.
    if (!gridPrefabSquare) gridPrefabSquare = gridTypesAsset->gridPrefabSquare;
    if (!gridPrefabHexagon) gridPrefabHexagon = gridTypesAsset->gridPrefabHexagon;
    if (!gridPrefabRectangle) gridPrefabRectangle = gridTypesAsset->gridPrefabRectangle;
    if (!gridPrefabCoin) gridPrefabCoin = gridTypesAsset->gridPrefabCoin;
  }
  // Comes last so that the specific prefab wins over both sources and is used for every grid type.
  if (isSpawningSpecificPrefab && specificGridPrefab)
    gridPrefabSquare = gridPrefabHexagon = gridPrefabRectangle = gridPrefabCoin = specificGridPrefab;
}

void GridGenerator::UpdateGrid() {
  DeleteCurrentGrids();
  switch (gridType) {
    case GridTypes::GridType::Hexagon:
      if (spawnPattern == SpawnPattern::Circular) GenerateHexagonGrid_Circular();
      else GenerateHexagonGrid_Linear();
      break;
    case GridTypes::GridType::Rectangle: GenerateRectangleGrid_Linear(); break;
    case GridTypes::GridType::Coin: GenerateCoinGrid_Linear(); break;
    default: GenerateSquareGrid_Linear(); break;
  }
  CenterPivot();
  // Follows the layout because it compares final positions.
  DeleteDuplicatedGrids();
  // Done last. FollowObjects become direct children here, and if they moved earlier they would
  // count towards the centre and could be removed as duplicates. As direct children they are also
  // deleted by the next rebuild.
  for (auto* f : getComponentsInChildren<FollowObject>(true))
    if (f->transform().parent() != &transform()) f->transform().setParent(&transform(), true);
}

// Removes every child, including ones this object didn't spawn. The loop relies on
// destroyImmediate taking the child out of the list at once; with a deferred destroy the count
// would never reach zero.
void GridGenerator::DeleteCurrentGrids() {
  spawnedGridsInSpawner.clear();
  plat::Runtime& rt = gameObject().runtime();
  while (transform().childCount() > 0) rt.destroyImmediate(&transform().children().back()->gameObject());
}

void GridGenerator::CenterPivot() {
  if (!centerPivot || transform().childCount() == 0) return;
  plat::Vec3 sum;
  for (plat::Transform* c : transform().children()) sum = sum + c->localPosition();
  // Three cells at x 0, 1 and 2 have the mean 1 and end up at -1, 0 and 1. A second call finds a
  // mean of about zero and changes next to nothing, so layouts may centre before UpdateGrid does.
  const plat::Vec3 mean = sum / static_cast<float>(transform().childCount());
  for (plat::Transform* c : transform().children()) c->setLocalPosition(c->localPosition() - mean);
}

void GridGenerator::DeleteDuplicatedGrids() {
  plat::Runtime& rt = gameObject().runtime();
  std::vector<plat::Vec3> seen;
  // A copy, since destroying a child changes the original list. The first cell at a position
  // stays, and only exactly equal coordinates count as the same.
  std::vector<plat::Transform*> children = transform().children();
  for (plat::Transform* c : children) {
    const plat::Vec3 p = c->position();
    if (std::any_of(seen.begin(), seen.end(), [&](const plat::Vec3& s) { return s.x == p.x && s.y == p.y && s.z == p.z; }))
      rt.destroyImmediate(&c->gameObject());
    else
      seen.push_back(p);
  }
}

plat::Transform* GridGenerator::spawnCell(const plat::Ref<plat::GameObject>& tmpl) {
  if (!tmpl) return nullptr;
  plat::GameObject* cell = gameObject().runtime().instantiate(*tmpl, &transform());
  if (!cell) return nullptr;
  // The number is the list size before this cell is added, so names start at 0 and restart with
  // each rebuild, which clears the list.
  if (!cellNamePrefix.empty()) cell->setName(cellNamePrefix + std::to_string(spawnedGridsInSpawner.size()));
  spawnedGridsInSpawner.emplace_back(&cell->transform());
  if (gridMat)
    if (auto* r = cell->getComponent<plat::MeshRenderer>()) r->setSharedMaterial(gridMat);
  return &cell->transform();
}

void GridGenerator::rowLayout(const plat::Ref<plat::GameObject>& tmpl, bool hexagonOffset) {
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      plat::Transform* cell = spawnCell(tmpl);
      if (!cell) continue;
      float x = columnDistance * static_cast<float>(col);
      // Odd rows shift by half a column so that hexagons interlock: with columnDistance 1, row 0
      // starts at x 0 and row 1 at 0.5.
      if (hexagonOffset && row % 2 == 1) x += columnDistance * 0.5f;
      cell->setLocalPosition({x, 0, rowDistance * static_cast<float>(row)});
    }
  CenterPivot();
}

void GridGenerator::GenerateSquareGrid_Linear() { rowLayout(gridPrefabSquare, false); }
void GridGenerator::GenerateRectangleGrid_Linear() { rowLayout(gridPrefabRectangle, false); }
void GridGenerator::GenerateCoinGrid_Linear() { rowLayout(gridPrefabCoin, false); }
void GridGenerator::GenerateHexagonGrid_Linear() { rowLayout(gridPrefabHexagon, true); }

void GridGenerator::SpawnHexagon(const plat::Vec3& position) {
  plat::Transform* cell = spawnCell(gridPrefabHexagon);
  if (!cell) return;
  cell->setPosition(position);
  // Drops the template's own rotation, so the turns below start from a known orientation.
  cell->setRotation(plat::Quat::identity());
  if (rotateHexagonAtCircularSpawn) {
    cell->rotate(plat::Vec3::right(), -90, plat::Space::Self);
    // Turns about the cell's own forward axis, which the quarter turn before it has made vertical.
    // Swapping the two calls would give a different orientation.
    cell->rotate(plat::Vec3::forward(), 30, plat::Space::Self);
  }
}

// Places a cell by whole-number lattice coordinates and skips points already used, so overlapping
// rings are caught without comparing floats.
void GridGenerator::spawnLatticePoint(int x, int z) {
  if (std::find(latticeUsed_.begin(), latticeUsed_.end(), std::make_pair(x, z)) != latticeUsed_.end()) return;
  latticeUsed_.emplace_back(x, z);
  const float h = columnDistance * 1.7320508f * 0.5f;
  // The scale puts all six neighbours at distance h. With columnDistance 2, h is about 1.732: the
  // step (0, 2) moves 1.732 along z, and (1, 1) moves 1.5 and 0.866, which is the same length.
  SpawnHexagon({0.75f * columnDistance * static_cast<float>(x), 0, 0.5f * h * static_cast<float>(z)});
}

void GridGenerator::GenerateHexagonGrid_Circular() {
  // Points left over from an earlier build would make spawnLatticePoint skip cells that have since
  // been deleted.
  latticeUsed_.clear();
  const int R = std::max(0, outerRings);
  static constexpr int kSteps[6][2] = {{-1, 1}, {-1, -1}, {0, -2}, {1, -1}, {1, 1}, {0, 2}};
  spawnLatticePoint(0, 0);
  for (int i = 1; i <= R; ++i) {
    // Ring i is centred on (0, -2i), not on the origin, so every ring passes through (0, 0). Ring
    // 1 visits (1, -1), (0, 0), (-1, -1), (-1, -3), (0, -4) and (1, -3). This leaves gaps inside,
    // which SpawnMissingHexagons fills.
    int x = i, z = -i;
    for (const auto& step : kSteps)
      for (int s = 0; s < i; ++s) {
        spawnLatticePoint(x, z);
        x += step[0];
        z += step[1];
      }
  }
  const float h = columnDistance * 1.7320508f * 0.5f;
  SpawnMissingHexagons(columnDistance, h);
  latticeUsed_.clear();
  CenterPivot();
}

void GridGenerator::SpawnMissingHexagons(float, float) {
  const int R = std::max(0, outerRings);
  for (int k = 1; k <= std::min(R, 5); ++k) {
    // Each k fills a V of 2k - 1 points with its tip at z0. For k = 1 that is (0, -2), the middle
    // of ring 1; for k = 2 it is (0, -6), (-1, -5) and (1, -5). With two rings this completes a
    // hexagon of 19 cells.
    const int z0 = -(4 * k - 2);
    spawnLatticePoint(0, z0);
    for (int m = k - 1; m >= 1; --m) {
      spawnLatticePoint(-m, z0 + m);
      spawnLatticePoint(m, z0 + m);
    }
  }
  if (R <= 5) return;
  // Larger boards: every lattice point of the hexagon of R rings around (0, -2R) that
  // the rings left open, column by column.
  const int cz = -2 * R;
  for (int x = -R; x <= R; ++x)
    for (int z = cz - 2 * R; z <= cz + 2 * R; ++z) {
      // Lattice points have an even coordinate sum. Comparing with 0 also works for negative sums,
      // where the remainder is -1.
      if ((x + z) % 2 != 0) continue;
      const int dx = std::abs(x), dz = std::abs(z - cz);
      // The left side is the number of steps from the centre. For R = 6 the centre is (0, -12):
      // (6, -6) is 6 steps away and belongs to the board, while (6, -4) is 7 away and doesn't.
      if (dx + std::max(0, (dz - dx) / 2) <= R) spawnLatticePoint(x, z);
    }
}

void GridGenerator::OverwriteValue_Columns(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  // Counts are rounded to the nearest whole number, whereas the two distance setters keep the
  // slider's fraction.
  columns = plat::mathf::roundToInt(slider->value());
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteValue_Rows(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  rows = plat::mathf::roundToInt(slider->value());
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteValue_Outer_Rings(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  outerRings = plat::mathf::roundToInt(slider->value());
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteValue_Distance_Column(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  columnDistance = slider->value();
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteValue_Distance_Row(plat::Slider* slider) {
  if (!canOverwriteValuesByUI || !slider) return;
  rowDistance = slider->value();
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteValue_GridType(plat::Dropdown* dropdown) {
  if (!canOverwriteValuesByUI || !dropdown) return;
  const int v = dropdown->value();
  // The option index is used directly as the enum value, so the dropdown's options have to follow
  // the enum's order. Other indices leave the setting alone and raise no event.
  if (v < 0 || v > 3) return;
  gridType = static_cast<GridTypes::GridType>(v);
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteValue_SpawnPattern(plat::Dropdown* dropdown) {
  // Only unpacks the value; the permission and range checks are in the int overload.
  if (dropdown) OverwriteValue_SpawnPattern(dropdown->value());
}

void GridGenerator::OverwriteValue_SpawnPattern(int dropdownValue) {
  if (!canOverwriteValuesByUI || dropdownValue < 0 || dropdownValue > 1) return;
  spawnPattern = static_cast<SpawnPattern>(dropdownValue);
  OnOverwriteValue.invoke();
}

void GridGenerator::OverwriteOccupiedLockTypeInChildren(plat::Dropdown* dropdown) {
  // Acts at once on the cells already present instead of storing a setting, and it neither asks
  // canOverwriteValuesByUI nor raises OnOverwriteValue. Disabled OccupiedGrids are left out.
  for (auto* g : getComponentsInChildren<OccupiedGrid>())
    if (g->isEnabled()) g->OverwriteValue_LockType(dropdown);
}

}  // namespace Vantorel
