/*
 * Turns a Setup, which is plain level data plus a play mode, into a running scene. Shared parts
 * (cells, pieces, markers, dominos, random stacks) are registered once as templates, then every
 * level is built under its own inactive root and handed to the LevelManager, which wakes the one
 * to play. Within a level, cells are addressed by their order under the board, and all level data
 * uses those indices. Behaviour comes mostly from the mode: it decides which components a cell or
 * piece gets and which methods are bound by name to the clear, fail and purchase events.
 */
#include "content/StackScene.h"

#include <algorithm>
#include <memory>

#include "content/LevelHud.h"
#include "content/Palette.h"
#include "content/SceneUi.h"
#include "content/SkillButtons.h"
#include "framework/CameraAutoSize.h"
#include "framework/CheckForMoreTargetPositions.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/FollowObject.h"
#include "framework/LevelManager.h"
#include "framework/MainCameraController.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "framework/SphereCaster.h"
#include "framework/UnlockedColors.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Score_Txts.h"
#include "shell/SetUpLevelDetailsUI.h"
#include "stacks/ActiveStackContainersRandomManualRespawn.h"
#include "stacks/ActiveStackContainersRespawn.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/Clickable.h"
#include "stacks/DealStackButton.h"
#include "stacks/DominoPointsManager.h"
#include "stacks/LockedSlotsWithKey.h"
#include "stacks/Draggable.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/Slice.h"
#include "stacks/SlicesOrderNextToEachOther.h"
#include "stacks/SpawnerOfStackContainer.h"
#include "stacks/StackContainer.h"
#include "stacks/StackContainerRandomSpawn.h"
#include "stacks/StackContainerRandomSpawnSlices.h"
#include "stacks/UnlockableGrid.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;
using Vantorel::GridTypes;

namespace {

constexpr const char* kCell = "StackCell";
constexpr const char* kPiece = "StackPiece";
constexpr const char* kOccupied = "OccupiedMarker";
constexpr const char* kLocked = "LockedMarker";
constexpr const char* kRandomStack = "StackRandomContainer";
constexpr const char* kKeyLock = "KeyLockMarker";
constexpr const char* kDomino = "DominoPiece";
// Cells sit on this layer, and the probes of cells and offered containers look at nothing else.
constexpr int kCellLayer = 1;
// Height of one step in a stack. Code that places pieces by hand and the containers that spawn
// them share it, so stacks from either source line up.
constexpr float kSpacing = 0.104f;
const plat::Color kTile(0.78f, 0.8f, 0.86f, 1);

// A copy of a primitive's mesh scaled in place, so an unscaled object (a cell, whose
// children are its pieces) can look flat.
std::shared_ptr<plat::Mesh> scaledMesh(plat::PrimitiveType type, const Vec3& scale) {
  // Works on a copy, so the mesh handed out for the primitive keeps its own size.
  auto mesh = std::make_shared<plat::Mesh>(*plat::Mesh::primitive(type));
  std::vector<Vec3> v = mesh->vertices();
  for (Vec3& p : v) p = Vec3::scale(p, scale);
  mesh->setVertices(std::move(v));
  return mesh;
}

GameObject* shape(plat::Runtime& rt, const std::string& name, plat::PrimitiveType type, const Vec3& scale,
                  const plat::Color& color) {
  GameObject* g = rt.createObject(name);
  g->addComponent<plat::MeshFilter>(scaledMesh(type, scale));
  // Every call makes its own material, so recolouring one shape does not touch another.
  auto mat = std::make_shared<plat::Material>(name);
  mat->setColor(color);
  g->addComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
  return g;
}

plat::Color paletteColor(int i) { return Palette::flat()->at(i); }

constexpr const char* kPieHolder = "PieSlots";

// A pie's slot holder under `parent` (none: at the scene root): StackScene::kPieSlots slots at even steps round its up
// axis, each holding one slice. With colours, the last slots are filled with them in order and
// the others are empty; without, every slot is filled (the pie spawner empties and colours them).
GameObject* pieSlots(plat::Runtime& rt, plat::Transform* parent, const std::vector<int>& colors) {
  const int n = StackScene::kPieSlots;
  // Colours beyond the sixth are dropped. Two colours give filled = 2 and k = i - 4, so slots 4
  // and 5 show colours 0 and 1 while slots 0 to 3 have a negative k and stay hidden.
  const int filled = colors.empty() ? n : std::min(static_cast<int>(colors.size()), n);
  GameObject* holder = rt.createObject(kPieHolder, parent);
  holder->addComponent<Vantorel::SlicesOrderNextToEachOther>();
  for (int i = 0; i < n; ++i) {
    GameObject* slot = rt.createObject("Slot_" + std::to_string(i), &holder->transform());
    // With six slots, slot 0 stands at 60 degrees and slot 5 at a full turn.
    slot->transform().setLocalRotation(plat::Quat::angleAxis(360.0f / static_cast<float>(n) * static_cast<float>(i + 1), Vec3::up()));
    const int k = i - (n - filled);  // index into the colours of a filled slot
    // Hidden slots get a slice as well, in neutral grey, so all six slots have the same structure.
    GameObject* slice = shape(rt, "Slice", plat::PrimitiveType::Cube, {0.36f, 0.16f, 0.3f},
                              colors.empty() || k < 0 ? plat::Color(0.9f, 0.9f, 0.9f, 1) : paletteColor(colors[static_cast<size_t>(k)]));
    slice->transform().setParent(&slot->transform(), false);
    // The offset is along the slot's own x axis, so the slot's turn carries the slice to its place
    // on the ring.
    slice->transform().setLocalPosition({0.27f, 0.08f, 0});
    auto* cm = slice->addComponent<Vantorel::ColorManager>();
    cm->thisMaterial = slice->getComponent<plat::MeshRenderer>()->sharedMaterial();
    slice->addComponent<Vantorel::Slice>();
    slot->setActive(k >= 0);
  }
  return holder;
}

}  // namespace

// Registers the shared templates once per runtime. The cell template stands for the whole set: if
// it is known, the others were added with it.
void StackScene::registerTemplates(plat::Runtime& rt) {
  auto& t = rt.templates();
  if (t.has(kCell)) return;
  t.add(kOccupied, [](plat::Runtime& rt) {
    return shape(rt, kOccupied, plat::PrimitiveType::Cube, {0.7f, 0.5f, 0.7f}, plat::Color(0.25f, 0.25f, 0.3f, 1));
  });
  t.add(kLocked, &StackScene::buildLockedMarker);
  t.add(kKeyLock, [](plat::Runtime& rt) {
    // A gold plate just above the slot it closes, so it shows over the piece resting there.
    GameObject* marker = rt.createObject(kKeyLock);
    GameObject* plate = shape(rt, "Plate", plat::PrimitiveType::Cube, {0.6f, 0.06f, 0.6f}, plat::Color(0.85f, 0.7f, 0.2f, 1));
    plate->transform().setParent(&marker->transform(), false);
    plate->transform().setLocalPosition({0, 0.12f, 0});
    // Opening: the plate shrinks away.
    auto open = plat::AnimationClip::create("KeyLockOpen", 0.3f);
    open->addScaleKey("Plate", 0, Vec3::one());
    open->addScaleKey("Plate", 0.3f, Vec3::zero());
    open->addActiveKey("Plate", 0.3f, false);
    auto* anim = marker->addComponent<plat::Animation>();
    // Placing the marker must not open it, so the clip waits until it is started.
    anim->setPlayAutomatically(false);
    anim->setClip(open);
    return marker;
  });
  t.add(kDomino, [](plat::Runtime& rt) {
    // A tile with two halves; each half holds six pip rows, row k showing k + 1 pips.
    GameObject* d = shape(rt, kDomino, plat::PrimitiveType::Cube, {1.0f, 0.08f, 0.5f}, plat::Color(0.97f, 0.95f, 0.9f, 1));
    d->addComponent<plat::BoxCollider>()->setSize({1.0f, 0.12f, 0.5f});
    d->addComponent<Vantorel::ParabolicJump>();
    auto* dm = d->addComponent<Vantorel::DominoPointsManager>();
    for (int side = 0; side < 2; ++side) {
      GameObject* half = rt.createObject(side == 0 ? "Side1" : "Side2", &d->transform());
      half->transform().setLocalPosition({side == 0 ? -0.25f : 0.25f, 0.05f, 0});
      // All six pip rows are built on each half. A value of 0, which the levels also use, has no
      // row of its own.
      for (int k = 0; k < 6; ++k) {
        GameObject* rowObj = rt.createObject("Pips" + std::to_string(k + 1), &half->transform());
        for (int i = 0; i <= k; ++i) {
          GameObject* pip = shape(rt, "Pip", plat::PrimitiveType::Cube, {0.07f, 0.02f, 0.07f}, plat::Color(0.15f, 0.15f, 0.2f, 1));
          pip->transform().setParent(&rowObj->transform(), false);
          // Three pips to a line: in the row of four, pips 0 to 2 fill the line at z -0.07 and pip
          // 3 starts the next at x -0.12, z 0.07.
          pip->transform().setLocalPosition({(static_cast<float>(i % 3) - 1) * 0.12f, 0, (static_cast<float>(i / 3) - 0.5f) * 0.14f});
        }
      }
      (side == 0 ? dm->side1 : dm->side2) = &half->transform();
    }
    auto* k = d->addComponent<Vantorel::Clickable>();
    k->matchingByColorType = Vantorel::Clickable::MatchingColorTypes::Points;
    k->canSelectOnlyIfTopChild = false;
    // With empty cells ruled out, a tapped domino can only go where its points match; buildLevel
    // binds its failed match to the failed panel.
    k->canJumpToEmptyGrid = false;
    return d;
  });
  t.add(kPiece, [](plat::Runtime& rt) {
    GameObject* p = shape(rt, kPiece, plat::PrimitiveType::Cylinder, {0.85f, 0.05f, 0.85f}, plat::Color(0.5f, 0.5f, 0.5f, 1));
    auto* cm = p->addComponent<Vantorel::ColorManager>();
    // The colour manager and the renderer point at the same material; code that swaps one has to
    // swap the other.
    cm->thisMaterial = p->getComponent<plat::MeshRenderer>()->sharedMaterial();
    p->addComponent<Vantorel::ParabolicJump>();
    return p;
  });
  t.add(kCell, &StackScene::buildCell);
  t.add(kPieHolder, [](plat::Runtime& rt) {
    return pieSlots(rt, nullptr, {});
  });
  t.add(kRandomStack, [](plat::Runtime& rt) {
    GameObject* g = rt.createObject(kRandomStack);
    auto* c = g->addComponent<Vantorel::StackContainerRandomSpawn>();
    c->doesHaveOnEnableMethod = false;
    c->addChildrenToGridAtStart = true;
    // Goes with buildRefill, where each spawner has a FollowObject that points at its cell.
    c->getGridParentFromFollowerScript = true;
    c->gridType = GridTypes::GridType::Hexagon;
    c->gridPrefabHexagon = rt.templates().get(kPiece);
    c->countOfStackToSpawnMin = 2;
    c->countOfStackToSpawnMax = 3;
    c->distanceOfStackedObjects = kSpacing;
    c->stackColorsAsset = Palette::flat();
    return g;
  });
}

// Builds the cover of a cell that has to be bought. The marker is meant to be placed under a cell,
// since the purchase event unlocks the parent grid; the price is filled in by buildLevel.
GameObject* StackScene::buildLockedMarker(plat::Runtime& rt) {
  GameObject* marker = rt.createObject(kLocked);
  GameObject* cover = shape(rt, "Cover", plat::PrimitiveType::Cube, {0.8f, 0.3f, 0.8f}, plat::Color(0.55f, 0.4f, 0.2f, 1));
  cover->transform().setParent(&marker->transform(), false);
  cover->transform().setLocalPosition({0, 0.15f, 0});
  cover->addComponent<plat::BoxCollider>()->setSize({0.8f, 0.3f, 0.8f});
  // The remaining price, on a small world-space label facing the camera.
  GameObject* tag = rt.createObject("PriceCanvas", &cover->transform());
  plat::RectTransform::of(*tag)->setSizeDelta(Vec2(100, 60));
  tag->addComponent<plat::Canvas>()->setRenderMode(plat::Canvas::RenderMode::WorldSpace);
  tag->transform().setLocalPosition({0, 0.25f, 0});
  // Same pitch as the camera holder in buildLevel, so the label lies parallel to the view; change
  // both together.
  tag->transform().setEulerAngles({58, 0, 0});
  // Brings the 100 by 60 canvas down to 1.0 by 0.6 world units.
  tag->transform().setLocalScale({0.01f, 0.01f, 0.01f});
  SceneUi::label(rt, "Price", tag->transform(), Vec2(50, 30), "0", 48)->setColor(plat::Color::white());
  auto* grid = cover->addComponent<Vantorel::UnlockableGrid>();
  grid->buyableColor = plat::Color(0.3f, 0.8f, 0.3f, 1);
  grid->OnPurchased.addBinding(grid, "UnlockParentGrid");
  return marker;
}

// Builds one empty tile with its state, its neighbour probe and its match check. The tile itself
// is left unscaled, because pieces become its children and would inherit a scale.
GameObject* StackScene::buildCell(plat::Runtime& rt) {
  // Makes sure the two marker templates fetched below exist; it returns at once when the set is
  // already registered.
  registerTemplates(rt);
  GameObject* c = shape(rt, kCell, plat::PrimitiveType::Cylinder, {1.05f, 0.02f, 1.05f}, kTile);
  c->setLayer(kCellLayer);
  auto* cm = c->addComponent<Vantorel::ColorManager>();
  cm->thisMaterial = c->getComponent<plat::MeshRenderer>()->sharedMaterial();
  c->addComponent<plat::BoxCollider>()->setSize({1.0f, 0.3f, 1.0f});
  auto* probe = c->addComponent<Vantorel::SphereCaster>();
  probe->sphereRadius = 0.8f;
  probe->sphereCastDirection = Vec3::zero();
  // Limits the probe to cells, so colliders on other layers do not count as neighbours.
  probe->layerMask = plat::LayerMask(1u << kCellLayer);
  auto* state = c->addComponent<Vantorel::OccupiedGrid>();
  state->occupiedGridPrefab = rt.templates().get(kOccupied);
  state->lockedGridPrefab = rt.templates().get(kLocked);
  c->addComponent<Vantorel::CheckNeighbours>();
  return c;
}

// Builds the shared light and level flow, then all levels, then the result panels. Templates come
// first because the level builders fetch them by name.
void StackScene::build(plat::Runtime& rt, const Setup& setup) {
  registerTemplates(rt);
  rt.module<plat::EventSystem>();
  GameObject* light = rt.createObject("Directional Light");
  light->transform().setEulerAngles(Vec3(55, -30, 0));
  light->addComponent<plat::Light>();

  GameObject* flowObj = rt.createObject("LevelManager");
  auto* flow = flowObj->addComponent<Vantorel::LevelManager>();
  flowObj->addComponent<Vantorel::SoundsManagerForTemplate>();
  flow->level_index = setup.indexKey;
  // The levels lie below the flow manager, where the board checks look for it.
  GameObject* levels = rt.createObject("Levels", &flowObj->transform());
  flow->levelParent = &levels->transform();
  for (int i = 0; i < static_cast<int>(setup.levels.size()); ++i) buildLevel(rt, setup, i, levels->transform(), *flow);
  buildResults(rt, *flow);
}

// Builds one level under an inactive root. The order matters: the grid must exist before cells can
// be indexed, markers and stacks go in by index, and cells are deleted only after those lists are
// done.
void StackScene::buildLevel(plat::Runtime& rt, const Setup& setup, int index, plat::Transform& levels,
                            Vantorel::LevelManager& flow) {
  const Level& lv = setup.levels[static_cast<size_t>(index)];
  GameObject* root = rt.createObject(std::string(setup.kind) + " " + std::to_string(index + 1), &levels);
  root->setActive(false);  // woken by the level flow when it is the stored level
  flow.levelModels.emplace_back(root);
  root->addComponent<Vantorel::ShowcaseParent>()->ifFailedThenSelectOtherStack = true;
  auto* goal = root->addComponent<Vantorel::CollectedStacksCounter>();
  // A goal of 2 means two cleared runs in the tap, deal and match modes, but in the others it
  // means two pieces. Dominos use the match mode yet never clear as runs, so they count pieces.
  const bool countsRuns = (setup.play == Play::Tap || setup.play == Play::Deal || setup.play == Play::Match) && lv.dominos.empty();
  goal->collectionType = countsRuns ? Vantorel::CollectedStacksCounter::CollectionType::Stack
                                                 : Vantorel::CollectedStacksCounter::CollectionType::Piece;
  goal->needToCollect = {lv.goal};
  goal->OnCollectedAll.addBinding(&flow, "ActivateLevelClearedPanel");

  // The camera rig sits in this template, so its check queue runs.
  GameObject* holder = rt.createObject("CamHolder", &root->transform());
  holder->transform().setPosition({0, 14, -8.5f});
  holder->transform().setEulerAngles({58, 0, 0});
  GameObject* camObj = rt.createObject("Main Camera", &holder->transform());
  camObj->setTag("MainCamera");
  auto* cam = camObj->addComponent<plat::Camera>();
  cam->setOrthographic(true);
  cam->setFarClipPlane(60);
  cam->setClearFlags(plat::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(plat::Color(0.93f, 0.86f, 0.75f, 1));
  // A closer view than the full reference screen: the board fills the portrait.
  camObj->addComponent<Vantorel::CameraAutoSize>()->referenceResolution = {1080 * 0.6f, 2340 * 0.6f};
  camObj->addComponent<Vantorel::MainCameraController>()->gamesCamHolders = {&holder->transform()};

  GameObject* board = rt.createObject("Board", &root->transform());
  auto* queue = rt.createObject("CheckQueue", &root->transform())->addComponent<Vantorel::CheckNeighboursQueue>();
  queue->gridsToCheckParent = &board->transform();
  // The drag and cake modes do without this check because they get CheckForMoreTargetPositions
  // below, which handles the end of play for offered stacks.
  queue->checkIfAllGridsAreFilled = setup.play != Play::Drag && setup.play != Play::Cake;

  auto* gen = board->addComponent<Vantorel::GridGenerator>();
  gen->gridType = lv.shape;
  // The same cell serves all shapes, so whichever prefab the grid type selects, it is this one.
  gen->gridPrefabHexagon = gen->gridPrefabSquare = gen->gridPrefabRectangle = gen->gridPrefabCoin =
      rt.templates().get(kCell);
  // A positive column count selects the rectangular layout; zero columns select rings around a
  // centre.
  if (lv.columns > 0) {
    gen->columns = lv.columns;
    gen->rows = lv.rows;
    const bool apart = setup.play == Play::Deal || setup.play == Play::Match;
    // Pies trade with the cells beside them, which their probes reach; diagonal cells stay apart.
    const bool close = setup.play == Play::Cake;
    // At 1.2 between centres, the near face of the next tile's 1.0 wide collider is 0.7 away,
    // inside the 0.8 probe; the nearest corner of a diagonal one is about 0.99 away, outside it.
    gen->columnDistance = apart ? 1.7f : close ? 1.2f : 1.4f;
    gen->rowDistance = apart ? 1.9f : close ? 1.2f : 1.6f;
  } else {
    gen->spawnPattern = Vantorel::GridGenerator::SpawnPattern::Circular;
    gen->outerRings = lv.rings;
    gen->columnDistance = 1.3f;
  }
  // Creates the cells from the settings above, so those have to be set before it and the children
  // read after it.
  gen->UpdateGrid();
  board->transform().setPosition({0, 0, lv.columns > 0 ? 0.5f : 1.0f});

  std::vector<Vantorel::CheckNeighbours*> cells;
  // From here on, a cell's index is its place in this list, and the names and level data both rely
  // on it.
  for (plat::Transform* c : board->transform().children()) cells.push_back(c->gameObject().getComponent<Vantorel::CheckNeighbours>());
  for (size_t k = 0; k < cells.size(); ++k) {
    Vantorel::CheckNeighbours* cell = cells[k];
    cell->gameObject().setName(cellName(static_cast<int>(k)));
    cell->countOfStacksNeededToMatch = lv.runLength;
    cell->maxCountOfStackChildren = lv.capacity;
    if (setup.play == Play::Cake) cell->isCheckingForSlices = true;
    if (setup.hammer) {
      // The tile's collider lies just under its pieces, so a tap on a piece reaches the piece.
      cell->getComponent<plat::BoxCollider>()->setSize({1.0f, 0.1f, 1.0f});
      // Puts the collider's top at 0.005, while the lowest piece rests at 0.104.
      cell->getComponent<plat::BoxCollider>()->setCenter({0, -0.045f, 0});
    }
    if (setup.play == Play::Merge) cell->OnRemovedMatchingStackElements.addBinding(cell, "SpawnNewFirstStackElement");
    // Each clear adds one run to the goal counter, in line with the Stack collection type chosen
    // above; the tap and deal modes do the same below.
    if (setup.play == Play::Match) cell->OnRemovedMatchingStackElements.addBinding(cell, "IncreaseCollectedCount_Stack");
    if (setup.play == Play::Tap || setup.play == Play::Deal) {
      cell->gameObject().addComponent<Vantorel::GridChildrenAreSelectable>()->distanceOfStackedObjects = kSpacing;
      cell->OnRemovedMatchingStackElements.addBinding(cell, "IncreaseCollectedCount_Stack");
      cell->getComponent<plat::BoxCollider>()->setSize({1.0f, 1.6f, 1.0f});  // taps on the stack land on its cell
      // The box then spans from -0.1 to 1.5 in height, enough to cover a stack together with its
      // tile.
      cell->getComponent<plat::BoxCollider>()->setCenter({0, 0.7f, 0});
    }
  }
  // Indices outside the board are skipped, here and in the lists that follow.
  for (int k : lv.occupied)
    if (k >= 0 && static_cast<size_t>(k) < cells.size())
      rt.instantiate(*rt.templates().get(kOccupied), &cells[static_cast<size_t>(k)]->transform());
  for (const auto& [k, price] : lv.locked) {
    if (k < 0 || static_cast<size_t>(k) >= cells.size()) continue;
    GameObject* marker = rt.instantiate(*rt.templates().get(kLocked), &cells[static_cast<size_t>(k)]->transform());
    // The component sits on the marker's Cover child, not on the marker itself.
    marker->getComponentInChildren<Vantorel::UnlockableGrid>(true)->price = price;
  }
  for (const auto& [k, colors] : lv.stacks) {
    if (k < 0 || static_cast<size_t>(k) >= cells.size()) continue;
    plat::Transform& cell = cells[static_cast<size_t>(k)]->transform();
    // A pie is one child of the cell that holds all its slices, so the colours are not stacked as
    // separate pieces.
    if (setup.play == Play::Cake) {
      GameObject* pie = rt.createObject("Pie", &cell);
      pie->transform().setLocalPosition(Vec3::zero());
      pieSlots(rt, &pie->transform(), colors);
      continue;
    }
    for (int c : colors) {
      GameObject* p = rt.instantiate(*rt.templates().get(kPiece), &cell);
      // The new piece is already counted here: the first gets number 0 and the second number 1.
      p->setName(pieceName(k, static_cast<int>(cell.childCount()) - 1));
      // The count includes the new piece, so the first rests one step up at 0.104 and the second
      // at 0.208. Anything placed under the cell earlier raises the stack too.
      p->transform().setLocalPosition(Vec3::up() * kSpacing * static_cast<float>(cell.childCount()));
      auto* cm = p->getComponent<Vantorel::ColorManager>();
      // Copies the template's material before colouring it; otherwise pieces sharing that material
      // would change colour together. Renderer and colour manager both get the copy.
      auto mat = std::make_shared<plat::Material>(*cm->thisMaterial);
      mat->setColor(paletteColor(c));
      p->getComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      cm->thisMaterial = mat;
      if (setup.play == Play::Tap || setup.play == Play::Deal)
        p->addComponent<Vantorel::SelectableAfterPlaced>()->levitateAmountLocalOffset = {0, 0.8f, 0};
      if (setup.play == Play::Match) {
        p->addComponent<plat::BoxCollider>()->setSize({0.85f, 0.1f, 0.85f});
        // Once a card has started its jump, it takes no further taps.
        p->addComponent<Vantorel::Clickable>()->OnStartedToJump.addBinding(p->getComponent<Vantorel::Clickable>(),
                                                                            "SetUnclickable");
      }
    }
  }

  for (const auto& [k, tiles] : lv.dominos) {
    if (k < 0 || static_cast<size_t>(k) >= cells.size()) continue;
    plat::Transform& cell = cells[static_cast<size_t>(k)]->transform();
    for (const auto& [a, b] : tiles) {
      GameObject* d = rt.instantiate(*rt.templates().get(kDomino), &cell);
      d->setName(pieceName(k, static_cast<int>(cell.childCount()) - 1));
      d->transform().setLocalPosition(Vec3::up() * kSpacing * static_cast<float>(cell.childCount()));
      auto* dm = d->getComponent<Vantorel::DominoPointsManager>();
      // The numbers go in while the level root is still inactive, before the tile is first shown.
      dm->side1Points = a;
      dm->side2Points = b;
      d->getComponent<Vantorel::Clickable>()->OnFailedMatch.addBinding(&flow, "ActivateLevelFailedPanel");
    }
  }
  // Runs after the lists above, so that they can use the indices of the full board.
  for (int k : lv.deleted)
    if (k >= 0 && static_cast<size_t>(k) < cells.size()) {
      // Detaching first takes the cell off the board's child list straight away, so buildRefill
      // makes no spawner for it.
      cells[static_cast<size_t>(k)]->transform().setParent(nullptr, false);
      rt.destroyImmediate(&cells[static_cast<size_t>(k)]->gameObject());
    }
  // Money is needed where something can be bought or earned: locked cells, the merge mode or the
  // hammer.
  if (!lv.locked.empty() || setup.play == Play::Merge || setup.hammer) {
    // Template money, shown on the screen while this template plays.
    GameObject* hud = SceneUi::canvas(rt, "MoneyCanvas", 5);
    // Moved below the level root so that it appears and disappears with its level.
    hud->transform().setParent(&root->transform(), false);
    plat::Text* label = SceneUi::label(rt, "Money", hud->transform(), Vec2(SceneUi::kWidth / 2, SceneUi::kHeight * 0.93f), "0", 64);
    auto* money = label->gameObject().addComponent<Vantorel::CollectedPiecesCounter>();
    money->increaseMoneyViaCheckNeighboursScriptNames.push_back(setup.kind);  // clears pay here
    if (setup.hammer)
      SkillButtons::build(rt, hud->transform(),
                          {{Vantorel::SkillButton::SkillType::HexaHammer, "HammerButton", "Hammer", "Tap a stack to smash it"}});
  }
  if (setup.play == Play::Merge || setup.play == Play::Cake) {
    auto* colors = root->addComponent<Vantorel::UnlockedColors>();
    colors->stackColors = Palette::flat();
    colors->unlockedColorsAtStart = 3;
    colors->canSaveUnlockedColors = false;
    if (setup.play == Play::Merge) buildRefill(rt, root->transform(), board->transform(), lv.refillAtStart);
  }
  if (setup.play == Play::Drag || setup.play == Play::Cake) root->addComponent<Vantorel::CheckForMoreTargetPositions>();
  if (setup.play == Play::Deal) buildDealing(rt, lv, root->transform(), cells);
  if (setup.play == Play::Drag || setup.play == Play::Merge || setup.play == Play::Cake)
    buildOffers(rt, setup, index, root->transform());
}

// Gives every remaining cell its own spawner, which the respawn component uses to refill the
// board. With atStart at 0 the board begins without spawned stacks; with 3, as in a coin level,
// three are asked for at the start.
void StackScene::buildRefill(plat::Runtime& rt, plat::Transform& root, plat::Transform& board, int atStart) {
  GameObject* refillObj = rt.createObject("Refill", &root);
  auto* refill = refillObj->addComponent<Vantorel::ActiveStackContainersRandomManualRespawn>();
  refill->countToSpawnAtStart = atStart;
  refill->spawnAtStart = atStart > 0;
  refill->minimumEmptyGridsNeededToSpawn = 4;
  // Equal limits fix the number of respawns at one.
  refill->minCountOfRespawns = 1;
  refill->maxCountOfRespawns = 1;
  for (plat::Transform* cell : board.children()) {
    GameObject* s = rt.createObject("CellSpawner", &refillObj->transform());
    s->transform().setPosition(cell->position());
    // Ties the spawner to its cell, and it is also how the spawned stack finds the grid it belongs
    // to.
    s->addComponent<Vantorel::FollowObject>()->objectToFollow = cell;
    s->addComponent<Vantorel::SpawnerOfStackContainer>()->stackContainerRandom = rt.templates().get(kRandomStack);
  }
}

// Sets up which cells accept dealt cards, which slots are locked by key, and the row of stacks
// with its deal button.
void StackScene::buildDealing(plat::Runtime& rt, const Level& lv, plat::Transform& root,
                              const std::vector<Vantorel::CheckNeighbours*>& cells) {
  // Writes the flag on every cell, so those not listed are closed to dealing. With dealTo {3, 4},
  // only cells 3 and 4 receive cards.
  for (size_t k = 0; k < cells.size(); ++k)
    cells[k]->getComponent<Vantorel::OccupiedGrid>()->canDealToThisGrid =
        std::find(lv.dealTo.begin(), lv.dealTo.end(), static_cast<int>(k)) != lv.dealTo.end();
  // Collects the locks first, so the key cell can then be bound to all of them.
  std::vector<Vantorel::LockedSlotsWithKey*> keyed;
  for (const auto& [k, count] : lv.keyLocks) {
    if (k < 0 || static_cast<size_t>(k) >= cells.size()) continue;
    auto* lock = cells[static_cast<size_t>(k)]->gameObject().addComponent<Vantorel::LockedSlotsWithKey>();
    lock->lockedSlotPrefab = rt.templates().get(kKeyLock);
    lock->countOfLockedSlots = count;
    lock->spawnLockedSlots = true;
    keyed.push_back(lock);
  }
  // A negative keyFrom means there is no key cell. Otherwise each clear on that cell calls
  // UnlockSlot on every lock, so a lock with two slots needs two clears.
  if (lv.keyFrom >= 0 && static_cast<size_t>(lv.keyFrom) < cells.size())
    for (auto* lock : keyed)
      cells[static_cast<size_t>(lv.keyFrom)]->OnRemovedMatchingStackElements.addBinding(lock, "UnlockSlot", plat::OpArg(false));
  // The deal row: containers holding their first stacks, renewed at random after each deal.
  GameObject* rowObj = rt.createObject("DealRow", &root);
  rowObj->addComponent<Vantorel::ActiveStackContainersRespawn>();
  const float n = static_cast<float>(lv.deals.size());
  for (size_t j = 0; j < lv.deals.size(); ++j) {
    GameObject* g = rt.createObject("Deal_" + std::to_string(j), &rowObj->transform());
    // The row is shifted left by 1.0 to make room for the button: three stacks stand at x -2.4,
    // -1.0 and 0.4, and the button at 2.3.
    g->transform().setPosition({(static_cast<float>(j) - (n - 1) / 2) * 1.4f - 1.0f, 0, -4.2f});
    auto* c = g->addComponent<Vantorel::StackContainerRandomSpawn>();
    c->doesHaveOnEnableMethod = false;
    c->gridType = GridTypes::GridType::Hexagon;
    c->gridPrefabHexagon = rt.templates().get(kPiece);
    c->countOfStackToSpawnMin = 2;
    c->countOfStackToSpawnMax = 3;
    c->distanceOfStackedObjects = kSpacing;
    c->stackColorsAsset = Palette::flat();
    for (int col : lv.deals[j]) {
      GameObject* p = rt.instantiate(*rt.templates().get(kPiece), &g->transform());
      // The first piece lies at height 0 here, one step lower than on a cell, because the
      // container has no tile.
      p->transform().setLocalPosition(Vec3::up() * kSpacing * static_cast<float>(g->transform().childCount() - 1));
      auto* cm = p->getComponent<Vantorel::ColorManager>();
      // As on the board, each piece gets its own copy of the material.
      auto mat = std::make_shared<plat::Material>(*cm->thisMaterial);
      mat->setColor(paletteColor(col));
      p->getComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
      cm->thisMaterial = mat;
    }
  }
  GameObject* button = shape(rt, "DealButton", plat::PrimitiveType::Cube, {1.2f, 0.4f, 0.8f}, plat::Color(0.3f, 0.6f, 0.9f, 1));
  button->transform().setParent(&root, false);
  button->transform().setPosition({2.3f, 0, -4.2f});
  button->addComponent<plat::BoxCollider>()->setSize({1.2f, 0.4f, 0.8f});
  // Matches the lift given to the pieces already on the board in buildLevel, so dealt cards rise
  // by the same amount when selected.
  button->addComponent<Vantorel::DealStackButton>()->selectableAfterPlacedLevitateAmountLocalOffset = {0, 0.8f, 0};
}

// Sets up the drag surface and one spawner per offer in a row below the board.
void StackScene::buildOffers(plat::Runtime& rt, const Setup& setup, int index, plat::Transform& root) {
  const Level& lv = setup.levels[static_cast<size_t>(index)];
  GameObject* floor = rt.createObject("DragFloor", &root);
  floor->setLayer(Vantorel::Draggable::kDragFloorLayer);
  // The top of the floor is at -0.25, below the tiles, and it reaches 20 units to each side so
  // that a drag stays over it.
  floor->transform().setPosition({0, -0.3f, 0});
  floor->addComponent<plat::BoxCollider>()->setSize({40, 0.1f, 40});
  GameObject* rowObj = rt.createObject("Offers", &root);
  rowObj->addComponent<Vantorel::ActiveStackContainersRespawn>()->timeBetweenRespawns = 0.1f;
  // A copy, since the next line may fill it while the level data stays as given.
  std::vector<std::vector<int>> offers = lv.offers;
  // An empty colour list stands for a random pie: randomOffers = 3 gives three empty lists. A
  // negative count gives none.
  if (setup.play == Play::Cake && offers.empty()) offers.assign(static_cast<size_t>(std::max(lv.randomOffers, 0)), {});
  const float n = static_cast<float>(offers.size());
  for (size_t j = 0; j < offers.size(); ++j) {
    GameObject* s = rt.createObject(offerName(static_cast<int>(j)), &rowObj->transform());
    // Three offers stand at x -2.4, 0 and 2.4.
    s->transform().setPosition({(static_cast<float>(j) - (n - 1) / 2) * 2.4f, 0, -4.6f});
    auto* spawner = s->addComponent<Vantorel::SpawnerOfStackContainer>();
    spawner->isSpawningRandomContainer = false;
    spawner->spawn = true;
    // Random pies of a scene are all built alike, so they share one template. Fixed offers need
    // their own, told apart by level and slot: the third offer of the first level ends in
    // _Offer_0_2.
    const std::string name = offers[j].empty() ? std::string(setup.sceneName) + "_RandomOffer"
                                               : std::string(setup.sceneName) + "_Offer_" + std::to_string(index) + "_" +
                                                     std::to_string(j);
    addOfferTemplate(rt, name, setup.play, offers[j]);
    spawner->stackContainerManual = rt.templates().get(name);
  }
}

// Registers the draggable container for one offer. The first registration of a name wins, so a
// name must always stand for the same colours and mode.
void StackScene::addOfferTemplate(plat::Runtime& rt, const std::string& name, Play play, const std::vector<int>& colors) {
  if (rt.templates().has(name)) return;
  // Captures by value because the registry keeps the builder after the arguments are gone.
  rt.templates().add(name, [colors, play](plat::Runtime& rt) {
    GameObject* g = rt.createObject(play == Play::Cake ? "OfferedPie" : "OfferedStack");
    if (play == Play::Cake) {
      // The pie rides on the offered container and is handed to the cell it is dropped on.
      GameObject* pie = rt.createObject("Pie", &g->transform());
      auto* spawner = pie->addComponent<Vantorel::StackContainerRandomSpawnSlices>();
      spawner->pieSlicesCount = kPieSlots;
      // The list is indexed by slice count, so seven entries are needed to reach index 6, the only
      // one filled.
      spawner->piePrefabs.resize(kPieSlots + 1);
      spawner->piePrefabs[kPieSlots] = rt.templates().get(kPieHolder);
      spawner->countOfStackToSpawnMin = 2;
      spawner->countOfStackToSpawnMax = 4;
      spawner->minConsequentColorsAboveEachOther = 2;
      spawner->stackColorsAsset = Palette::flat();
      // Only a pie without given colours spawns at random; otherwise its slices are placed here
      // and nothing is drawn by chance.
      if (colors.empty()) spawner->spawnAtStart = true;
      else pieSlots(rt, &pie->transform(), colors);
    } else {
      auto* c = g->addComponent<Vantorel::StackContainer>();
      c->gridType = GridTypes::GridType::Hexagon;
      c->gridPrefabHexagon = rt.templates().get(kPiece);
      c->countOfStackToSpawn = static_cast<int>(colors.size());
      c->distanceOfStackedObjects = kSpacing;
      c->stackColorsAsset = Palette::flat();
      // The container works with the enum, while the level data holds plain numbers, so both must
      // number the colours alike.
      for (int col : colors) c->stackColorsList.push_back(static_cast<Vantorel::StackColors::StackColor>(col));
    }
    g->addComponent<plat::BoxCollider>()->setSize({1.0f, 0.6f, 1.0f});
    auto* probe = g->addComponent<Vantorel::SphereCaster>();
    probe->sphereRadius = 0.45f;
    // Looks straight down for up to 3 units, so the container finds the cell it hovers over.
    probe->sphereCastDirection = {0, -1, 0};
    probe->castDistance = 3;
    probe->layerMask = plat::LayerMask(1u << kCellLayer);
    auto* d = g->addComponent<Vantorel::Draggable>();
    d->gridHighlightedColor = plat::Color(0.55f, 0.9f, 0.55f, 1);
    d->movementSpeed = 12;
    d->cannotDragWhileStackPieceIsJumping = true;
    return g;
  });
}

// Builds the cleared and failed panels and gives them to the details component. Their buttons call
// back into the level flow by method name, so renaming LoadNextLevel or ReloadGame means changing
// the strings here.
void StackScene::buildResults(plat::Runtime& rt, Vantorel::LevelManager& flow) {
  const float w = SceneUi::kWidth, h = SceneUi::kHeight;
  // Both panels put their button in the same place, as each belongs to its own outcome.
  const Vec2 yes(w / 2, h * 0.45f);
  GameObject* results = SceneUi::resultCanvas(rt);
  auto* details = results->addComponent<SetUpLevelDetailsUI>();
  auto* scores = results->addComponent<Score_Txts>();
  GameObject* cleared = LevelHud::popup(rt, "LevelCleared", results->transform(), "Level cleared!");
  scores->LvlComText = SceneUi::label(rt, "Score", cleared->transform(), Vec2(w / 2, h * 0.55f), "0");
  SceneUi::button(rt, "NextButton", cleared->transform(), yes, "Next", &flow, "LoadNextLevel", 0.5f);
  GameObject* failed = LevelHud::popup(rt, "LevelFailed", results->transform(), "No room left");
  scores->LvlFailText = SceneUi::label(rt, "Score", failed->transform(), Vec2(w / 2, h * 0.55f), "0");
  SceneUi::button(rt, "RetryButton", failed->transform(), yes, "Retry", &flow, "ReloadGame");
  details->levelClearedPanel = cleared;
  details->levelFailedPanel = failed;
  details->levelText = SceneUi::label(rt, "LevelText", results->transform(), Vec2(w / 2, h * 0.88f), "1", 56);
}
