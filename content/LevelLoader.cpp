#include "content/LevelLoader.h"

#include "content/JamTemplates.h"
#include "content/LevelFile.h"
#include "content/Palette.h"
#include "content/SceneUi.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/DragRotate.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "framework/SpaceChildrenEvenly.h"
#include "framework/SetTransformOnEnable.h"
#include "jam/BoosterManager.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/CubeWithScrews.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/ModelSwitcher.h"
#include "jam/ScrewsLeftCounter.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/RectTransform.h"

using plat::GameObject;
using plat::Transform;
using plat::Vec3;
using StackColor = Vantorel::StackColors::StackColor;

plat::Vec3 LevelLoader::slotPosition(int i) {
  return Vec3((static_cast<float>(i) - 2.0f) * kSlotSpacing, 0, kSlotRowZ);
}

// Holes of a row: the shown ones first, then the hidden ones the drill reveals. A container lays its
// holes out here, centred on the shown ones; the buffer row has its own row layout.
void LevelLoader::addHoles(plat::Runtime& rt, Transform& row, int shown, int hidden, bool layOutHere) {
  GameObject* hole = JamTemplates::get(rt, JamTemplates::kHole);
  if (!hole) return;
  for (int i = 0; i < shown + hidden; ++i) {
    GameObject* h = rt.instantiate(*hole, &row, false);
    h->setName(std::string(JamTemplates::kHole) + "_" + std::to_string(i));
    if (layOutHere) {
      const float x = (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2) * JamTemplates::kHoleSpacing;
      h->transform().setLocalPosition(Vec3(x, 0.09f, 0));
    }
  }
}

// Centre of the blocks a flat model turns about: the model stands there, so the pivot its rotator
// finds at start is where it already stands and nothing glides.
plat::Vec3 LevelLoader::flatCentre(const LevelFile::Model& model) {
  Vec3 sum;
  int n = 0;
  for (const LevelFile::Block& b : model.blocks) {
    if (b.name.find(kFlatPivotName) == std::string::npos) continue;
    sum += b.position;
    ++n;
  }
  return n == 0 ? Vec3() : sum / static_cast<float>(n);
}

void LevelLoader::addBlocks(plat::Runtime& rt, const LevelFile& level, size_t modelIndex, Transform& model,
                            const Vec3& origin) {
  GameObject* blockTemplate = JamTemplates::get(rt, JamTemplates::kBlock);
  GameObject* screwTemplate = JamTemplates::get(rt, JamTemplates::kScrew);
  if (!blockTemplate || !screwTemplate || modelIndex >= level.models.size()) return;
  const std::vector<LevelFile::Block>& blocks = level.models[modelIndex].blocks;
  // Spot names count over the whole level so every screw has its own name.
  size_t first = 0;
  for (size_t m = 0; m < modelIndex; ++m) first += level.models[m].blocks.size();
  for (size_t b = 0; b < blocks.size(); ++b) {
    const LevelFile::Block& entry = blocks[b];
    GameObject* block = rt.instantiate(*blockTemplate, &model, false);
    block->setName(entry.name);
    block->transform().setLocalPosition(entry.position - origin);
    block->transform().setLocalEulerAngles(Vec3(0, entry.yaw, 0));
    block->getComponent<plat::MeshFilter>()->setSharedMesh(JamTemplates::boxMesh(entry.size));
    block->getComponent<plat::BoxCollider>()->setSize(entry.size);
    auto* cube = block->getComponent<CubeWithScrews>();
    cube->canSwing = entry.swing;
    for (size_t s = 0; s < entry.screws.size(); ++s) {
      const LevelFile::Screw& screw = entry.screws[s];
      GameObject* spot = rt.instantiate(*screwTemplate, &block->transform(), false);
      spot->setName("Screw_" + std::to_string(first + b) + "_" + std::to_string(s));
      spot->transform().setLocalPosition(LevelFile::spotPosition(entry, screw));
      spot->transform().setLocalRotation(
          plat::Quat::fromToRotation(Vec3(0, 1, 0), LevelFile::faceNormal(screw.face)));
      cube->screws.push_back(true);
      cube->stackColorsListOfScrews.push_back(static_cast<StackColor>(screw.color));
    }
  }
}

GameObject* LevelLoader::build(plat::Runtime& rt, const LevelFile& level, const std::string& name, Transform* parent,
                               Vantorel::LevelManager* flow, Kind kind) {
  JamTemplates::registerAll(rt);
  GameObject* root = rt.createObject(name, parent);
  root->setActive(false);
  root->addComponent<Vantorel::ShowcaseParent>();
  // The goal: every container leaves once; the last departure wins the level.
  auto* goal = root->addComponent<Vantorel::CollectedStacksCounter>();
  goal->collectionType = Vantorel::CollectedStacksCounter::CollectionType::Piece;
  goal->needToCollect = {static_cast<int>(level.containers.size())};
  if (flow) goal->OnCollectedAll.addBinding(flow, &Vantorel::LevelManager::ActivateLevelClearedPanel);
  root->addComponent<Vantorel::SoundsManagerForTemplate>();
  auto* setup = root->addComponent<LevelManagerUnvuvudUze>();

  // Container queue: the manager's own children, in file order.
  GameObject* managerObj = rt.createObject("ContainersManager", &root->transform());
  auto* manager = managerObj->addComponent<ContainersManager>();
  // A flat level's queue waits in view above the slots, where the drone can be sent to it.
  managerObj->transform().setLocalPosition(Vec3(0, 0, kind == Kind::Flat ? kFlatQueueZ : kContainerStartZ + 2));
  GameObject* containerTemplate = JamTemplates::get(rt, JamTemplates::kContainer);
  for (size_t i = 0; i < level.containers.size() && containerTemplate; ++i) {
    const LevelFile::Container& entry = level.containers[i];
    GameObject* c = rt.instantiate(*containerTemplate, &managerObj->transform(), false);
    c->setName("Container_" + std::to_string(i) + "_" + Palette::nameOf(entry.color));
    c->transform().setLocalPosition(Vec3(0, 0, static_cast<float>(i) * 0.6f));
    auto* row = c->getComponent<ContainerHolesHolder>();
    row->stackColor = static_cast<StackColor>(entry.color);
    row->defaultVisibleHoleCount = entry.holes;
    addHoles(rt, c->transform(), entry.holes, entry.hidden, true);
  }

  GameObject* start = rt.createObject("ContainerStart", &root->transform());
  start->transform().setLocalPosition(Vec3(0, 0, kContainerStartZ));

  // Five parking slots laid out in a row, each with its lock.
  GameObject* slots = rt.createObject("ContainersHolderFinalPositions", &root->transform());
  slots->transform().setLocalPosition(Vec3(0, 0, kSlotRowZ));
  auto* slotRow = slots->addComponent<Vantorel::SpaceChildrenEvenly>();
  slotRow->distance = Vec3(kSlotSpacing, 0, 0);
  slotRow->isCentered = true;
  for (int i = 0; i < LevelFile::kSlotCount; ++i) {
    GameObject* slot = rt.createObject("Slot_" + std::to_string(i), &slots->transform());
    slot->addComponent<ContainerLock>()->isLocked = !level.usesSlot(i);
  }
  if (kind == Kind::ColourRush) slots->transform().setLocalPosition(kRushSlotRow);
  slotRow->OrderChildren();

  // Buffer row: holes for screws whose container is not docked yet.
  GameObject* buffer = rt.createObject("NonColoredHolesHolder", &root->transform());
  buffer->transform().setLocalPosition(Vec3(0, 0, kBufferRowZ));
  // No screw ever waits in the buffer in colour rush: its row lies out of that camera's sight.
  if (kind == Kind::ColourRush) buffer->transform().setLocalPosition(kRushBufferRow);
  auto* bufferRow = buffer->addComponent<ContainerHolesHolder>();
  bufferRow->stackColorsAsset = Palette::flat();
  bufferRow->defaultVisibleHoleCount = level.bufferHoles;
  auto* bufferLayout = buffer->addComponent<Vantorel::SpaceChildrenEvenly>();
  bufferLayout->distance = Vec3(kBufferSpacing, 0, 0);
  bufferLayout->isCentered = true;
  addHoles(rt, buffer->transform(), level.bufferHoles, JamTemplates::kMaxBufferHoles - level.bufferHoles, false);

  // Collection point of the hammer and the cleaner.
  GameObject* boosters = rt.createObject("BoosterManager", &root->transform());
  auto* bm = boosters->addComponent<BoosterManager>();
  GameObject* point = rt.createObject("CollectionPoint", &boosters->transform());
  point->transform().setLocalPosition(Vec3(0, 0.5f, kBufferRowZ - 0.8f));
  bm->Transformpt = &point->transform();
  bm->Cn = bufferRow;
  bm->CM = manager;

  manager->containersHolderFinalPositions = &slots->transform();
  manager->movementOfContainerStartsFromHere = &start->transform();
  manager->nonColoredHoles = bufferRow;
  manager->BM = bm;

  // The models, shown one after another, and the screws-left count over the shown one.
  auto* switcher = root->addComponent<ModelSwitcher>();
  switcher->nonColoredHolesHolder = buffer;
  auto* screwsLeft = root->addComponent<ScrewsLeftCounter>();
  screwsLeft->prefix = "Screws left: ";
  screwsLeft->modelSwitcher = switcher;
  screwsLeft->nonColoredHolesHolder = buffer;
  GameObject* models = nullptr;
  if (kind == Kind::Flat) {
    // A flat level has one model lying on the table. It turns about the up axis while dragged, about
    // the centre of its blocks, and never by itself: a screw stays where the player last saw it.
    models = rt.createObject("Model", &root->transform());
    const Vec3 centre = level.models.empty() ? Vec3() : flatCentre(level.models[0]);
    models->transform().setLocalPosition(centre);
    auto* turn = models->addComponent<Vantorel::DragRotate>();
    turn->isFlatLevel = true;
    turn->autoRotationSpeed = 0;
    turn->zoomLevel = 0;  // the board keeps the size it was laid out at
    turn->includeObjectsWithNameIntoPivotCalculation = kFlatPivotName;
    addBlocks(rt, level, 0, models->transform(), centre);
    switcher->models.emplace_back(models);
  } else {
    // Each model of a 3D level is a rotator whose blocks are its direct children.
    models = rt.createObject("Models", &root->transform());
    for (size_t m = 0; m < level.models.size(); ++m) {
      GameObject* rotator = rt.createObject("Model_" + std::to_string(m), &models->transform());
      rotator->transform().setLocalPosition(kind == Kind::ColourRush ? kRushModelCentre : kModelCentre);
      auto* turn = rotator->addComponent<Vantorel::DragRotate>();
      turn->isFlatLevel = false;
      addBlocks(rt, level, m, rotator->transform());
      switcher->models.emplace_back(rotator);
      rotator->setActive(m == 0);  // the switcher shows the next one when this one is cleared
    }
  }
  if (kind == Kind::ColourRush) addColourRush(rt, level, *root, managerObj->transform());
  setup->containerHolder = &managerObj->transform();
  setup->bigCubesHolder = &models->transform();
  setup->stackColor = Palette::flat();
  // Colour-rush cars are built one by one with their own sizes: the mode's shuffle deals colours among them.
  setup->useMixedContainers = kind == Kind::ColourRush;
  return root;
}

void LevelLoader::addColourRush(plat::Runtime& rt, const LevelFile& level, GameObject& root, Transform& cars) {
  if (!level.colourRush) {
    plat::Log::error("LevelLoader: a colour-rush level without its colourRush layout");
    return;
  }
  const LevelFile::ColourRush& layout = *level.colourRush;
  GameObject* chooserObj = rt.createObject("ColorChoseHandler", &root.transform());
  auto* chooser = chooserObj->addComponent<ColorChoseHandler>();
  auto point = [&rt, chooserObj](const std::string& name, const Vec3& p) {
    Transform* t = &rt.createObject(name, &chooserObj->transform())->transform();
    t->setLocalPosition(p);
    return t;
  };
  for (size_t i = 0; i < layout.lane.size(); ++i) chooser->movePath.emplace_back(point("Lane_" + std::to_string(i), layout.lane[i]));
  for (size_t i = 0; i < layout.exit.size(); ++i)
    chooser->moveOutPoints.emplace_back(point("Exit_" + std::to_string(i), layout.exit[i]));
  // The slot anchors: points of the reference screen on a canvas of their own, which scales them to the real
  // screen; the manager's level start puts each parking slot where its anchor shows.
  GameObject* anchors = SceneUi::canvas(rt, "SlotAnchors", 0);
  anchors->transform().setParent(&chooserObj->transform(), false);
  for (size_t i = 0; i < layout.slots.size(); ++i) {
    GameObject* a = SceneUi::node(rt, "SlotAnchor_" + std::to_string(i), anchors->transform(), layout.slots[i],
                                  plat::Vec2(1, 1));
    chooser->fanialPos.emplace_back(plat::RectTransform::of(*a));
  }
  // Docked cars face the camera as waiting ones do: the slots take the lane's base pose.
  chooser->finalPosRotaction = Vec3(90, 180, 0);
  // The cars keep their built size: a refused car shakes and comes back to it.
  chooser->scaleVal = 1;
  chooser->forwardPoint = point("ForwardPoint", layout.forward);
  chooser->backPoint = point("BackPoint", layout.back);
  chooser->rightPoint = point("RightPoint", layout.right);
  chooser->leftPoint = point("LeftPoint", layout.left);
  if (layout.wheelEffect) {
    GameObject* wheel = JamTemplates::get(rt, JamTemplates::kTouchEffect);
    if (wheel) chooser->wheelEffect = wheel;
  }
  // Waiting cars: each container on its pose, turned from the lane's base pose by its facing, its
  // colliders under the car marker so a tap and the blocked test find the car.
  cars.setLocalPosition(Vec3());
  const plat::Quat base = plat::Quat::euler(Vec3(90, 180, 0));
  for (size_t i = 0; i < layout.cars.size() && i < cars.childCount(); ++i) {
    Transform* car = cars.child(i);
    const std::string& f = layout.cars[i].facing;
    const float turn = f == "RIGHT" ? 90.0f : f == "LEFT" ? -90.0f : f == "BACK" ? 180.0f : 0.0f;
    car->setLocalPosition(layout.cars[i].position);
    car->setRotation(base * plat::Quat::euler(Vec3(0, turn, 0)));
    auto* marker = car->gameObject().addComponent<Vantorel::SetTransformOnEnable>();
    marker->shouldUnparentAtStart = false;
    marker->canChangeRotation = false;
    GameObject* body = rt.createObject("CarBody", car);
    body->addComponent<plat::BoxCollider>()->setSize(Vec3(1.1f, 0.5f, 0.7f));
  }
}
