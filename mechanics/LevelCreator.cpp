/*
 * Runs the level creator: opening and closing it, saving and loading levels, and copying the
 * edited board into a test game or a level prefab. Snapshot reduces the edited board to a
 * CreatorLevelFile, which serves both for writing files and, compared with saved_, for spotting
 * unsaved work. Copies are requested through the two SpawnGridsFor methods that clear and wait,
 * and made by their delayed counterparts, which choose copyBoard, copyNuts or copyLayers by
 * levelCreatorType. Hexagon boards are rebuilt from their layout and then patched over several
 * frames, while nut and layered boards are cloned whole and adjusted at once.
 */
#include "mechanics/LevelCreator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/ColorManager.h"
#include "framework/DestroyGameobject.h"
#include "framework/PhysicalButton.h"
#include "framework/ShowcaseParent.h"
#include "framework/TutorialHandManager.h"
#include "mechanics/LayersManager.h"
#include "mechanics/PlaceSelectedObject.h"
#include "mechanics/Screw.h"
#include "mechanics/ScrewManager.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/base/TextFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "stacks/GridGenerator.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/SpawnerOfStackContainer.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel {

namespace {

std::string lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void destroyChildren(plat::Transform& t) {
  plat::Runtime& rt = t.gameObject().runtime();
  // Children leave the list at once, so going from the last to the first keeps the remaining
  // indices valid.
  for (size_t i = t.childCount(); i-- > 0;) rt.destroyImmediate(&t.child(i)->gameObject());
}

// Removes the in-world buttons of a copy, and lets its pieces be selected and its cells be hit.
void readyForPlay(plat::GameObject& copy) {
  plat::Runtime& rt = copy.runtime();
  // The missing button is also what makes CreatorNutSpawner::IsEdited false, so spawners in a copy
  // no longer react to clicks or the wheel.
  for (PhysicalButton* b : copy.getComponentsInChildren<PhysicalButton>(true)) rt.destroyImmediate(b);
  for (SelectableAfterPlaced* s : copy.getComponentsInChildren<SelectableAfterPlaced>(true)) s->canSelect = true;
  for (plat::Transform* cell : copy.transform().children())
    if (auto* box = cell->gameObject().getComponent<plat::BoxCollider>()) box->setEnabled(true);
}

}  // namespace

void LevelCreator::registerOps(plat::OpTable<LevelCreator>& t) {
  t.add("OpenLevelCreator", &LevelCreator::OpenLevelCreator);
  t.add("CloseLevelCreator", &LevelCreator::CloseLevelCreator);
  t.add("SpawnGridsForTestGame", &LevelCreator::SpawnGridsForTestGame);
  t.add("SpawnGridsForLevelPrefab", &LevelCreator::SpawnGridsForLevelPrefab);
  t.add("SpawnGridsForTestGameRealSpawn", &LevelCreator::SpawnGridsForTestGameRealSpawn);
  t.add("SpawnGridsForNewLevelPrefab", &LevelCreator::SpawnGridsForNewLevelPrefab);
  t.add("ConfirmCloseLevelCreator", &LevelCreator::ConfirmCloseLevelCreator);
  t.add("CancelCloseLevelCreator", &LevelCreator::CancelCloseLevelCreator);
  t.add("SaveLevel", &LevelCreator::SaveLevel);
  t.add("LoadLevel", &LevelCreator::LoadLevel);
}

void LevelCreator::start() {
  anim = getComponent<plat::Animation>();
  showcase = ShowcaseParent::Find(*this);
}

void LevelCreator::OpenLevelCreator() {
  if (gameModeAnim) gameModeAnim->play("CloseGameMode");
  if (showcase)
    if (auto* hand = showcase->gameObject().getComponentInChildren<TutorialHandManager>(true)) hand->HideTutorial(true);
  for (const auto& o : objectsToDisableOnLevelCreatorMode)
    if (o) o->setActive(false);
  if (showcase) showcase->isInGameMode = false;
  // The board as it stands on opening is the baseline, so closing without a change raises no
  // warning.
  saved_ = Snapshot();
}

CreatorLevelFile::Templates LevelCreator::LevelTemplates() const {
  CreatorLevelFile::Templates out;
  const plat::GameObject& scope = showcase ? showcase->gameObject() : gameObject();
  // Searched from the showcase when there is one, because the placing tool need not be below the
  // creator itself.
  if (auto* tool = scope.getComponentInChildren<PlaceSelectedObject>(true)) {
    for (const auto& t : tool->objectsPrefabsList) out.push_back(t.get());
    out.push_back(tool->specificObjectToPlacePrefab.get());
  }
  for (const auto& t : placeableTemplates) out.push_back(t.get());
  // Unset references were pushed as null above; removing them here lets users of the list
  // dereference its entries.
  std::erase(out, nullptr);
  return out;
}

// Gives nullopt when the generator or holder needed for this kind of level is not set; SaveLevel
// and HasUnsavedWork treat that as having no board.
std::optional<CreatorLevelFile> LevelCreator::Snapshot() const {
  switch (levelCreatorType) {
    case LevelCreatorType::HexaSortCreator:
      if (gridGeneratorLevelCreator) return CreatorLevelFile::FromGenerator(*gridGeneratorLevelCreator);
      break;
    case LevelCreatorType::NutsSortCreator:
      if (gridGeneratorLevelCreator) return CreatorLevelFile::FromNutBoard(*gridGeneratorLevelCreator, LevelTemplates());
      break;
    case LevelCreatorType::ScrewsJamCreator:
      if (objectsHolderLevelCreator) {
        // An object still held by the placing tool is not part of the level yet.
        const plat::GameObject& scope = showcase ? showcase->gameObject() : gameObject();
        const auto* tool = scope.getComponentInChildren<PlaceSelectedObject>(true);
        return CreatorLevelFile::FromLayers(*objectsHolderLevelCreator, LevelTemplates(),
                                            tool ? tool->GetCurrentlySelectedObject() : nullptr);
      }
      break;
  }
  return std::nullopt;
}

bool LevelCreator::HasUnsavedWork() const {
  const std::optional<CreatorLevelFile> now = Snapshot();
  // Without a board there is nothing to lose. A board with no baseline counts as unsaved, and so
  // does the smallest difference, since the comparison is exact down to the floats.
  return now && (!saved_ || !(*now == *saved_));
}

void LevelCreator::CloseLevelCreator() {
  // With work at risk, closing stops here and is finished by ConfirmCloseLevelCreator or dropped
  // by CancelCloseLevelCreator. Without a popup assigned, the creator closes straight away.
  if (unsavedWorkPopup && HasUnsavedWork()) {
    unsavedWorkPopup->setActive(true);
    return;
  }
  close();
}

void LevelCreator::ConfirmCloseLevelCreator() { close(); }

void LevelCreator::CancelCloseLevelCreator() {
  if (unsavedWorkPopup) unsavedWorkPopup->setActive(false);
}

std::vector<int> LevelCreator::SavedLevels() const {
  return CreatorLevelFile::List(gameObject().runtime().config().dataDir);
}

void LevelCreator::SaveLevel() {
  const std::optional<CreatorLevelFile> file = Snapshot();
  if (!file) {
    plat::Log::error("LevelCreator '", name(), "': no board to save");
    return;
  }
  const std::vector<int> used = SavedLevels();
  // The list is ascending, so back() is the highest number. Gaps are not refilled: with levels 1,
  // 2 and 5 saved, the next one is 6.
  const int number = used.empty() ? 1 : used.back() + 1;
  const std::string path = CreatorLevelFile::PathFor(gameObject().runtime().config().dataDir, number);
  // PathFor returns an empty path above 999, so once level 999 exists saving is refused, even if
  // lower numbers are unused.
  if (path.empty()) {
    plat::Log::error("LevelCreator: no level number is free");
    return;
  }
  std::string error;
  if (!plat::TextFile::write(path, file->ToJson(), error)) {
    plat::Log::error("LevelCreator: ", error);
    return;
  }
  // Reached after a successful write alone: a failed one leaves the old baseline, and the work
  // still counts as unsaved.
  saved_ = file;
  lastSavedNumber = number;
  OnLevelSaved.invoke(number);
}

void LevelCreator::LoadLevel(int number) {
  std::string error;
  std::optional<CreatorLevelFile> file = CreatorLevelFile::Load(gameObject().runtime().config().dataDir, number, error);
  if (!file) {
    plat::Log::error("LevelCreator: ", error);
    return;
  }
  // Checked before anything is applied, so a file of the wrong kind leaves the edited board as it
  // was.
  if (file->kind != static_cast<int>(levelCreatorType)) {
    plat::Log::error("LevelCreator '", name(), "': level ", number, " is of another kind");
    return;
  }
  if (levelCreatorType == LevelCreatorType::ScrewsJamCreator) {
    if (!objectsHolderLevelCreator) return;
    file->ApplyLayers(*objectsHolderLevelCreator, LevelTemplates());
  } else {
    if (!gridGeneratorLevelCreator) return;
    file->ApplyLayout(*gridGeneratorLevelCreator);
    // The cells do not exist until the generator has rebuilt, so the rest of the file is applied
    // later. The routine runs on the generator and therefore ends with it.
    gridGeneratorLevelCreator->startRoutine(applyCells(*file));
  }
  // The baseline comes from the file and not from Snapshot, because a grid board still lacks its
  // new cells at this point.
  saved_ = *file;
  lastSavedNumber = number;
}

// Takes the file by value: LoadLevel's local is gone by the time the routine resumes after the
// wait.
plat::Routine LevelCreator::applyCells(CreatorLevelFile file) {
  co_await plat::nextFrame();  // the generator rebuilds in its frame
  // Tested again because the generator reference may have been cleared during the wait.
  if (gridGeneratorLevelCreator) file.ApplyCells(*gridGeneratorLevelCreator, LevelTemplates());
}

void LevelCreator::close() {
  if (unsavedWorkPopup) unsavedWorkPopup->setActive(false);
  if (gameModeAnim) gameModeAnim->play("OpenGameMode");
  for (const auto& o : objectsToDisableOnLevelCreatorMode)
    if (o) o->setActive(true);
  // A generator's cells may hold another generator (a nut board's test copy) and go at once with it.
  std::vector<plat::Ref<GridGenerator>> generators;
  // Collected as Refs first, so a generator destroyed along with an earlier one reads as null in
  // the loop below and is skipped.
  for (GridGenerator* g : gameObject().getComponentsInChildren<GridGenerator>(true)) generators.emplace_back(g);
  for (const auto& g : generators)
    if (g) g->DeleteCurrentGrids();
  // The same two passes as for the generators, as deleting one container may take another spawner
  // with it.
  std::vector<plat::Ref<SpawnerOfStackContainer>> spawners;
  for (SpawnerOfStackContainer* s : gameObject().getComponentsInChildren<SpawnerOfStackContainer>(true))
    spawners.emplace_back(s);
  for (const auto& s : spawners)
    if (s) s->DeleteCurrentContainer();
  clearLayeredTestGame();
  if (showcase) showcase->isInGameMode = true;
}

void LevelCreator::clearLayeredTestGame() {
  plat::Runtime& rt = gameObject().runtime();
  if (objectsHolderTestGame) destroyChildren(*objectsHolderTestGame);  // the plates first, then their screws
  // Screws that were still below the holder went with it and read as null. Those left are screws
  // that had moved elsewhere, which destroying the holder's children cannot reach.
  for (const auto& s : testGameScrews_)
    if (s) rt.destroyImmediate(s.get());
  testGameScrews_.clear();
}

void LevelCreator::SpawnGridsForTestGame() {
  // Cancelling first makes a repeated request restart the delay, so several quick clicks end in
  // one copy.
  cancelInvoke("SpawnGridsForTestGameRealSpawn");
  invoke("SpawnGridsForTestGameRealSpawn", kCopyDelay);
  // The old test board is cleared now, not after the delay.
  if (gridGeneratorTestGame) gridGeneratorTestGame->DeleteCurrentGrids();
}

void LevelCreator::SpawnGridsForLevelPrefab() {
  cancelInvoke("SpawnGridsForNewLevelPrefab");
  invoke("SpawnGridsForNewLevelPrefab", kCopyDelay);
  if (gridGeneratorTestGame) gridGeneratorTestGame->DeleteCurrentGrids();
}

// The delayed half of SpawnGridsForTestGame. The true passed on marks a copy that is played right
// away, which copyNuts and copyLayers prepare differently from a prefab.
void LevelCreator::SpawnGridsForTestGameRealSpawn() {
  switch (levelCreatorType) {
    case LevelCreatorType::HexaSortCreator:
      if (gridGeneratorTestGame) copyBoard(*gridGeneratorTestGame);
      break;
    case LevelCreatorType::NutsSortCreator:
      if (gridGeneratorTestGame) copyNuts(*gridGeneratorTestGame, true);
      break;
    case LevelCreatorType::ScrewsJamCreator:
      if (objectsHolderTestGame) copyLayers(*objectsHolderTestGame, true);
      break;
  }
}

// Differs from the test game in its targets and in the false passed on, which keeps nut spawners
// and plate colours in the copy.
void LevelCreator::SpawnGridsForNewLevelPrefab() {
  switch (levelCreatorType) {
    case LevelCreatorType::HexaSortCreator:
      if (gridGeneratorNewLevelPrefab) copyBoard(*gridGeneratorNewLevelPrefab);
      break;
    case LevelCreatorType::NutsSortCreator:
      if (gridGeneratorNewLevelPrefab) copyNuts(*gridGeneratorNewLevelPrefab, false);
      break;
    case LevelCreatorType::ScrewsJamCreator:
      if (objectsHolderNewLevelPrefab) copyLayers(*objectsHolderNewLevelPrefab, false);
      break;
  }
}

// Copies the layout alone and has the target build its own cells. Deletions, locks and prices are
// carried over afterwards by the routines started below.
void LevelCreator::copyBoard(GridGenerator& target) {
  if (!gridGeneratorLevelCreator) return;
  const GridGenerator& from = *gridGeneratorLevelCreator;
  target.columns = from.columns;
  target.rows = from.rows;
  target.columnDistance = from.columnDistance;
  target.rowDistance = from.rowDistance;
  target.gridType = from.gridType;
  target.spawnPattern = from.spawnPattern;
  target.outerRings = from.outerRings;
  target.spawnGrid = true;
  plat::Ref<plat::Transform> parent(&target.transform());
  // Run on the target so they end with it.
  target.startRoutine(RemoveSelectablePhysicalButtonComponentFromGrids(parent, kCellSetUpDelay));
  target.startRoutine(SetUpOccupiedComponentsForGrids(parent, kCellSetUpDelay));
}

plat::Routine LevelCreator::RemoveSelectablePhysicalButtonComponentFromGrids(plat::Ref<plat::Transform> gridsParent,
                                                                             float timeDelay) {
  co_await plat::wait(timeDelay);
  // The board may have been destroyed during the wait, in which case nothing is left to strip.
  if (!gridsParent) co_return;
  plat::Runtime& rt = gridsParent->gameObject().runtime();
  for (PhysicalButton* b : gridsParent->gameObject().getComponentsInChildren<PhysicalButton>()) rt.destroyImmediate(b);
}

// Works in three steps with a frame between them, because each needs the result of the one before.
// After each wait both boards are checked again, as either may have gone in the meantime.
plat::Routine LevelCreator::SetUpOccupiedComponentsForGrids(plat::Ref<plat::Transform> gridsParent, float timeDelay) {
  co_await plat::wait(timeDelay);
  plat::Ref<GridGenerator> edited = gridGeneratorLevelCreator;
  if (!gridsParent || !edited) co_return;
  // (a) cells deleted in the creator go from the copy.
  {
    const auto& cells = edited->spawnedGridsInSpawner;
    plat::Transform& copy = *gridsParent;
    plat::Runtime& rt = copy.gameObject().runtime();
    // Child k of the copy still matches edited cell k here. Going backwards keeps that true while
    // cells are removed: with cells 1 and 3 of 5 deleted, 3 goes first, then 1, leaving 0, 2 and
    // 4.
    for (size_t k = std::min(copy.childCount(), cells.size()); k-- > 0;) {
      if (cells[k]) continue;
      plat::GameObject& cell = copy.child(k)->gameObject();
      // Detached first so that the cell leaves the child list at once, whenever the destruction
      // itself takes place. The pairing below counts on a list without gaps.
      cell.transform().setParent(nullptr, true);
      rt.destroy(&cell);
    }
  }
  co_await plat::nextFrame();
  if (!gridsParent || !edited) co_return;
  // (b) occupied and locked cells; (c) one frame later, the covers' prices. Deleted cells were
  // removed, so the remaining copy cells pair with the edited cells that still exist.
  std::vector<plat::Ref<plat::Transform>> pairs;
  // Skipping the deleted cells closes the same gaps on this side: edited cells 0, 2 and 4 pair
  // with copy children 0, 1 and 2.
  for (const auto& c : edited->spawnedGridsInSpawner)
    if (c) pairs.push_back(c);
  const size_t n = std::min(pairs.size(), gridsParent->childCount());
  for (size_t k = 0; k < n; ++k) {
    auto* mine = gridsParent->child(k)->gameObject().getComponent<OccupiedGrid>();
    auto* theirs = pairs[k]->gameObject().getComponent<OccupiedGrid>();
    if (!mine || !theirs) continue;
    mine->lockType = theirs->lockType;
    if (theirs->IsOccupied()) mine->setGridOccupied = true;
    else mine->setGridFree = true;
  }
  co_await plat::nextFrame();
  if (!gridsParent || !edited) co_return;
  // The child count is read again, and each pair tested, since cells on either board may have
  // disappeared during the last frame.
  for (size_t k = 0; k < std::min(n, gridsParent->childCount()); ++k) {
    if (!pairs[k]) continue;
    // A cell without a cover has no price to copy and is skipped. Inactive covers are searched
    // too.
    auto* theirs = pairs[k]->gameObject().getComponentInChildren<UnlockableGrid>(true);
    if (!theirs) continue;
    auto* mine = gridsParent->child(k)->gameObject().getComponentInChildren<UnlockableGrid>(true);
    if (!mine) continue;
    mine->ChangePrice(theirs->tempPrice);
    if (auto* col = mine->gameObject().getComponent<plat::Collider>()) col->setEnabled(true);
  }
}

// Clones the edited board with its pieces below the target, replacing what was there. For a test
// game the nuts then move from their spawners to the cells and the spawners are removed; a prefab
// keeps them.
void LevelCreator::copyNuts(GridGenerator& target, bool testGame) {
  if (!gridGeneratorLevelCreator) return;
  GridGenerator& edited = *gridGeneratorLevelCreator;
  destroyChildren(target.transform());
  plat::Runtime& rt = gameObject().runtime();
  // The copy is made first and changed afterwards: the edited board stays as it is.
  plat::GameObject* copy = rt.instantiate(edited.gameObject(), edited.transform().position(),
                                          edited.transform().rotation(), &target.transform());
  // The clone already has its cells, so it must not build a grid of its own at start.
  if (auto* gen = copy->getComponent<GridGenerator>()) gen->spawnGridAtStart = false;
  if (testGame) {
    // Nuts placed in spawners sit on their cells instead, at their own place in the order.
    std::vector<plat::Ref<plat::GameObject>> spawners;
    for (SelectableAfterPlaced* piece : copy->getComponentsInChildren<SelectableAfterPlaced>()) {
      plat::Transform* spawner = piece->transform().parent();
      // Compares in lower case and by part of the name, so a spawner whose name carries a suffix
      // is still recognised. Pieces with any other parent stay where they are.
      if (!spawner || lower(spawner->gameObject().name()).find("nutspawner") == std::string::npos) continue;
      piece->canSelectAtStart = true;
      // Several nuts share one spawner, which must be listed once.
      if (std::find(spawners.begin(), spawners.end(), plat::Ref<plat::GameObject>(&spawner->gameObject())) == spawners.end())
        spawners.emplace_back(&spawner->gameObject());
      const int index = piece->transform().siblingIndex();
      if (plat::Transform* cell = spawner->parent()) {
        piece->transform().setParent(cell, true);
        piece->transform().setSiblingIndex(index);
      }
    }
    // Spawners that held no nut were not met in the loop above and are picked up here by their
    // exact name below each cell.
    for (plat::Transform* cell : copy->transform().children())
      if (plat::Transform* s = cell->find("NutSpawner"))
        if (std::find(spawners.begin(), spawners.end(), plat::Ref<plat::GameObject>(&s->gameObject())) == spawners.end())
          spawners.emplace_back(&s->gameObject());
    // Removed after both searches, when their nuts already hang on the cells; destroying a spawner
    // earlier would take its remaining nuts with it.
    for (const auto& s : spawners)
      if (s) {
        s->transform().setParent(nullptr, true);
        rt.destroyImmediate(s.get());
      }
  }
  readyForPlay(*copy);
}

// Finds plates by "shape" anywhere in the object's name, in upper or lower case, inactive ones
// included. Returns all of them, also those that had no button, so the caller can settle their
// colours.
std::vector<plat::GameObject*> LevelCreator::MakeScrewedPlates(plat::GameObject& board) {
  plat::Runtime& rt = board.runtime();
  std::vector<plat::GameObject*> shapes;
  for (plat::Transform* t : board.getComponentsInChildren<plat::Transform>(true))
    if (lower(t->gameObject().name()).find("shape") != std::string::npos) shapes.push_back(&t->gameObject());
  for (plat::GameObject* shape : shapes) {
    // The creator's in-world button becomes the plate's screw mechanics.
    const std::vector<PhysicalButton*> buttons = shape->getComponents<PhysicalButton>();
    for (PhysicalButton* b : buttons) rt.destroyImmediate(b);
    // The pointers in buttons are dead by now and just the list's emptiness is read. A shape that
    // had no button gets no ScrewManager, and one that already has it gets no second.
    if (!buttons.empty() && !shape->getComponent<ScrewManager>()) shape->addComponent<ScrewManager>();
    for (DestroyGameobject* d : shape->getComponents<DestroyGameobject>()) rt.destroyImmediate(d);
  }
  return shapes;
}

void LevelCreator::copyLayers(plat::Transform& target, bool testGame) {
  if (!objectsHolderLevelCreator) return;
  // Needed besides destroyChildren, because screws of the previous test game may no longer be
  // below the target.
  if (testGame) clearLayeredTestGame();
  destroyChildren(target);
  plat::Runtime& rt = gameObject().runtime();
  plat::Transform& edited = *objectsHolderLevelCreator;
  // A copy starts its screws at their template pose: the edited turns are given back in order.
  std::vector<plat::Quat> screwRotations;
  // World rotations, read in the same traversal and with inactive screws included as for the copy
  // below, so that entry i belongs to the same screw in both lists.
  for (Screw* s : edited.gameObject().getComponentsInChildren<Screw>(true)) screwRotations.push_back(s->transform().rotation());
  // A test copy takes the edited holder's world pose, while a prefab copy is given no pose, just
  // its parent.
  plat::GameObject* copy = testGame ? rt.instantiate(edited.gameObject(), edited.position(), edited.rotation(), &target)
                                    : rt.instantiate(edited.gameObject(), &target);
  const std::vector<Screw*> copiedScrews = copy->getComponentsInChildren<Screw>(true);
  for (size_t i = 0; i < std::min(copiedScrews.size(), screwRotations.size()); ++i)
    copiedScrews[i]->transform().setRotation(screwRotations[i]);
  if (testGame) {
    // Remembered so that clearLayeredTestGame can find these screws even after they leave their
    // plates.
    for (Screw* s : copiedScrews) testGameScrews_.emplace_back(&s->gameObject());
    // The copy is played: its placing planes would catch the taps meant for its screws and holes.
    for (plat::Transform* t : copy->getComponentsInChildren<plat::Transform>(true))
      if (t->gameObject().name() == "PlaneLayer") t->gameObject().setActive(false);
  }
  // The copy shows every layer; the edited holder keeps its own setting.
  if (auto* layers = copy->getComponent<LayersManager>()) layers->loadAllLayersOnStart = true;
  for (plat::GameObject* shape : MakeScrewedPlates(*copy)) {
    // Plates in a test game lose their ColorManager, whereas those of a prefab keep it and load
    // their colour when the level starts.
    if (testGame) {
      for (ColorManager* c : shape->getComponents<ColorManager>()) rt.destroyImmediate(c);
    } else if (auto* c = shape->getComponent<ColorManager>()) {
      c->loadColorAtStart = true;
    }
  }
  if (testGame) return;
  // A negative index means no colour was saved: such objects get palette index 0, and indices
  // already saved are kept.
  for (ColorManager* c : copy->getComponentsInChildren<ColorManager>(true))
    if (c->savedColorIndex < 0) c->SaveColorByIndex(0);
  // Runs after MakeScrewedPlates so that the managers it has just added are reset as well.
  for (ScrewManager* m : copy->getComponentsInChildren<ScrewManager>(true)) m->ResetScrews();
}

}  // namespace Vantorel
