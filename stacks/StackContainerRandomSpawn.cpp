/*
 * Builds a random stack when spawn is set, and can hand its pieces over to a grid cell. One update
 * does the whole rebuild: templates are resolved, old pieces destroyed, new ones created, animated
 * and then coloured. Fixed counts and colours are temporary overrides of the fields that spawning
 * and colouring read, and delayed calls take them back after two seconds. The handover runs from
 * onEnable and again shortly after start; when it succeeds, the container destroys itself.
 */
#include "stacks/StackContainerRandomSpawn.h"

#include <algorithm>

#include "framework/ColorManager.h"
#include "framework/FollowObject.h"
#include "framework/PositionAnimation.h"
#include "framework/RotationAnimation.h"
#include "framework/UnlockedColors.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SpawnerOfStackContainer.h"

namespace Vantorel {

void StackContainerRandomSpawn::registerOps(plat::OpTable<StackContainerRandomSpawn>& t) {
  // SetFixedSpawnCountOnce and SetFixedSpawnColorOnce pass these same strings to invoke, so a
  // rename has to change both places.
  t.add("SetBackSpawnCountToDefault", &StackContainerRandomSpawn::SetBackSpawnCountToDefault);
  t.add("SetBackSpawnColorToDefault", &StackContainerRandomSpawn::SetBackSpawnColorToDefault);
  t.add("SpawnChildren", &StackContainerRandomSpawn::SpawnChildren);
  t.add("ColorizeStack", &StackContainerRandomSpawn::ColorizeStack);
  t.add("TryToAddChildrenToGrid", &StackContainerRandomSpawn::TryToAddChildrenToGrid);
}

void StackContainerRandomSpawn::onEnable() {
  if (!doesHaveOnEnableMethod) return;
  TryToAssignSpawnablePrefabs();
  if (spawnAtStart) spawn = true;
  if (plat::Application::isPlaying()) TryToAddChildrenToGrid();
}

void StackContainerRandomSpawn::start() { startRoutine(startRoutine_()); }

plat::Routine StackContainerRandomSpawn::startRoutine_() {
  TryToAssignSpawnablePrefabs();
  co_await plat::wait(0.1f);
  if (spawnAtStart) spawn = true;
  if (plat::Application::isPlaying()) TryToAddChildrenToGrid();
}

// Old pieces are destroyed immediately, which lets the clearing loop end and keeps them out of the
// child count that ColorizeStack uses. Colouring comes after SpawnChildren because it paints the
// pieces that exist by then.
void StackContainerRandomSpawn::update() {
  if (!spawn) return;
  spawn = false;
  // Repeated here because a request can arrive before start has run.
  TryToAssignSpawnablePrefabs();
  plat::Transform& t = transform();
  plat::Runtime& rt = gameObject().runtime();
  while (t.childCount() > 0) rt.destroyImmediate(&t.children().back()->gameObject());
  SpawnChildren();
  TryToAddAnimation();
  ColorizeStack();
}

// Fills just the empty template fields from the asset. A specific prefab then replaces all four,
// so it is used whatever gridType says.
void StackContainerRandomSpawn::TryToAssignSpawnablePrefabs() {
  if (gridTypesAsset) {
    if (!gridPrefabSquare) gridPrefabSquare = gridTypesAsset->gridPrefabSquare;
    if (!gridPrefabHexagon) gridPrefabHexagon = gridTypesAsset->gridPrefabHexagon;
    if (!gridPrefabRectangle) gridPrefabRectangle = gridTypesAsset->gridPrefabRectangle;
    if (!gridPrefabCoin) gridPrefabCoin = gridTypesAsset->gridPrefabCoin;
  }
  if (isSpawningSpecificPrefab && specificPrefab)
    gridPrefabSquare = gridPrefabHexagon = gridPrefabRectangle = gridPrefabCoin = specificPrefab;
}

// Saves both bounds, then makes them equal so that the draw in SpawnChildren has one possible
// result.
void StackContainerRandomSpawn::SetFixedSpawnCountOnce(int spawnCount) {
  minSpawnAtStart = countOfStackToSpawnMin;
  maxSpawnAtStart = countOfStackToSpawnMax;
  invoke("SetBackSpawnCountToDefault", 2);
  countOfStackToSpawnMin = countOfStackToSpawnMax = spawnCount;
}

void StackContainerRandomSpawn::SetBackSpawnCountToDefault() {
  countOfStackToSpawnMin = minSpawnAtStart;
  countOfStackToSpawnMax = maxSpawnAtStart;
}

// No earlier colour is saved: the delayed reset puts back white, which ColorizeStack reads as no
// fixed colour. White itself can therefore not be requested.
void StackContainerRandomSpawn::SetFixedSpawnColorOnce(const plat::Color& spawnColor) {
  invoke("SetBackSpawnColorToDefault", 2);
  fixColor = spawnColor;
}

void StackContainerRandomSpawn::SetBackSpawnColorToDefault() { fixColor = plat::Color::white(); }

plat::Ref<plat::GameObject> StackContainerRandomSpawn::pieceTemplate() const {
  switch (gridType) {
    case GridTypes::GridType::Coin: return gridPrefabCoin;
    case GridTypes::GridType::Rectangle: return gridPrefabRectangle;
    case GridTypes::GridType::Hexagon: return gridPrefabHexagon;
    // Square and any value not listed above use the square template.
    default: return gridPrefabSquare;
  }
}

// Draws the count and stacks the pieces from the container outwards. The count is recorded and the
// container's Animation played even when no template is set.
void StackContainerRandomSpawn::SpawnChildren() {
  const int lo = std::min(countOfStackToSpawnMin, countOfStackToSpawnMax);
  const int hi = std::max(countOfStackToSpawnMin, countOfStackToSpawnMax);
  // The upper end of range is exclusive, hence hi + 1. Bounds of 5 and 3 are sorted to 3 and 5 and
  // give 3, 4 or 5 pieces.
  const int n = plat::Random::range(lo, hi + 1);
  countOfStackToSpawn = n;
  plat::Ref<plat::GameObject> tmpl = pieceTemplate();
  if (tmpl) {
    plat::Runtime& rt = gameObject().runtime();
    plat::Transform& t = transform();
    for (int k = 0; k < n; ++k) {
      plat::GameObject* piece = rt.instantiate(*tmpl, &t);
      if (!piece) continue;
      // The first piece sits one step away from the container, not on it: with the default
      // direction and a spacing of 0.104, piece k = 2 is 0.312 above.
      piece->transform().setPosition(t.position() + spawnDirection * distanceOfStackedObjects * static_cast<float>(k + 1));
      if (auto* jump = piece->getComponent<ParabolicJump>())
        piece->transform().setLocalEulerAngles(jump->localRotationForced);
      if (setStackToDefaultLayer) piece->setLayer(0);
    }
  }
  if (auto* anim = getComponent<plat::Animation>()) anim->play();
}

plat::Color StackContainerRandomSpawn::NextRunColor(const std::vector<plat::Color>& colors,
                                                    const plat::Color& current) {
  std::vector<plat::Color> others;
  // Duplicates are dropped so that a repeated palette entry gets no extra weight: from red, blue,
  // blue, green with red current, blue and green are equally likely.
  for (const auto& c : colors)
    if (c != current && std::none_of(others.begin(), others.end(), [&](const plat::Color& o) { return o == c; }))
      others.push_back(c);
  if (others.empty()) return current;
  return others[static_cast<size_t>(plat::Random::range(0, static_cast<int>(others.size())))];
}

// During play the unlocked colours of a parent come first. An empty unlocked list falls back to
// the whole palette, and without a palette the result is empty, which leaves the pieces white
// unless a colour is fixed.
std::vector<plat::Color> StackContainerRandomSpawn::drawColors() const {
  if (auto* unlocked = plat::Application::isPlaying() ? getComponentInParent<UnlockedColors>(true) : nullptr) {
    auto colors = unlocked->GetUnlockedColors();
    if (!colors.empty()) return colors;
  }
  if (stackColorsAsset) return stackColorsAsset->colors;
  return {};
}

// Walks the pieces in order and starts a new colour run at random, but only where both the
// finished run and the pieces left are long enough. A fixed colour skips the draws and paints
// every piece alike.
void StackContainerRandomSpawn::ColorizeStack() {
  const std::vector<plat::Color> colors = drawColors();
  const bool fixed = fixColor != plat::Color::white();
  plat::Color current = plat::Color::white();
  if (fixed) current = fixColor;
  else if (!colors.empty()) current = colors[static_cast<size_t>(plat::Random::range(0, static_cast<int>(colors.size())))];
  const int children = static_cast<int>(transform().childCount());
  int run = 0, i = 0;
  for (auto* cm : getComponentsInChildren<ColorManager>(true)) {
    // A piece about to be destroyed takes no colour and does not count towards a run.
    if (cm->gameObject().pendingDestroy()) continue;
    if (!fixed) {
      // True for one draw in three. It is taken before the length tests, so moving it behind them
      // would change the random sequence.
      const bool draw = plat::Random::range(0, 3) == 0;
      // The second test saves room for a full last run. With a minimum of 2 and 5 pieces, a switch
      // can come at i = 2 (5 >= 4) or i = 3 (5 >= 5), but not at i = 4 (5 < 6).
      if (draw && run >= minConsequentColorsAboveEachOther && children >= minConsequentColorsAboveEachOther + i) {
        current = NextRunColor(colors, current);
        run = 0;
      }
    }
    cm->ChangeColor(current);
    cm->SetUpNumberInStackBasedOnColor(current);
    ++run;
    ++i;
  }
}

void StackContainerRandomSpawn::ColorizeStackManually() {
  if (!stackColorsAsset) return;
  const size_t n = transform().childCount();
  // Fits the list to the children: missing entries become Blue and surplus ones are cut off.
  stackColorsList.resize(n, StackColors::StackColor::Blue);
  size_t i = 0;
  for (auto* cm : getComponentsInChildren<ColorManager>(true)) {
    // The search can find more ColorManagers than there are direct children, and the list has
    // entries for the children alone.
    if (i >= stackColorsList.size()) break;
    const int index = static_cast<int>(stackColorsList[i]);
    if (!stackColorsAsset->validIndex(index)) plat::Log::info("Index ", index, " is out of range for colors array. Skipping.");
    else cm->ChangeColorInEditor(stackColorsAsset->colors[static_cast<size_t>(index)]);
    // Also advances past an invalid index, so later pieces keep their own entries.
    ++i;
  }
}

// Moves the pieces to the cell and then removes the emptied container. Nothing is moved or
// destroyed unless the option is on and a cell is known.
void StackContainerRandomSpawn::TryToAddChildrenToGrid() {
  // A follower's target replaces any cell set on the component, even if that target is empty.
  if (getGridParentFromFollowerScript)
    if (auto* follower = getComponentInParent<FollowObject>(true)) gridAsParentOfChildren = follower->objectToFollow;
  if (!addChildrenToGridAtStart || !gridAsParentOfChildren) return;
  plat::Transform* cell = gridAsParentOfChildren.get();
  // Bottom piece first, so the cell's child order matches the pieces' heights.
  std::vector<plat::Transform*> pieces = transform().children();
  // Runs over a copy of the child list, because each setParent takes a piece out of the original.
  for (plat::Transform* p : pieces) p->setParent(cell, true);
  if (auto* check = cell->getComponent<CheckNeighbours>()) check->StartCheckNeighbourColorsCoroutine(1, false);
  // Last step, after the pieces have left, so that they are not destroyed along with the
  // container.
  gameObject().runtime().destroy(&gameObject());
}

void StackContainerRandomSpawn::TryToAddAnimation() {
  if (!plat::Application::isPlaying()) return;
  // The spawner is given its own child 0, so AddSpawnAnim takes the path that triggers the
  // components on that child.
  if (auto* spawner = getComponentInParent<SpawnerOfStackContainer>(true))
    if (spawner->transform().childCount() > 0) spawner->AddSpawnAnim(&spawner->transform().child(0)->gameObject());
  // The pieces are animated here one by one, since AddSpawnAnim looks only at the container
  // object.
  for (plat::Transform* piece : transform().children()) {
    if (auto* shake = piece->getComponent<RotationAnimation>())
      if (shake->animationType == RotationAnimation::RotationAnimationType::Shake) shake->Shake();
    if (auto* nod = piece->getComponent<PositionAnimation>()) nod->PlaySelectedAnimation();
  }
}

}  // namespace Vantorel
