#include "content/LevelLoader.h"

#include "content/JamTemplates.h"
#include "content/LevelFile.h"
#include "content/Palette.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "framework/SpaceChildrenEvenly.h"
#include "jam/BoosterManager.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/CubeWithScrews.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"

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

GameObject* LevelLoader::build(plat::Runtime& rt, const LevelFile& level, const std::string& name, Transform* parent,
                               Vantorel::LevelManager* flow) {
  JamTemplates::registerAll(rt);
  GameObject* root = rt.createObject(name, parent);
  root->setActive(false);
  root->addComponent<Vantorel::ShowcaseParent>();
  // The goal: every container leaves once; the last departure wins the level.
  auto* goal = root->addComponent<Vantorel::CollectedStacksCounter>();
  goal->collectionType = Vantorel::CollectedStacksCounter::CollectionType::Piece;
  goal->needToCollect = {static_cast<int>(level.containers.size())};
  if (flow) goal->OnCollectedAll.addBinding(plat::Ref<plat::Object>(flow), "ActivateLevelClearedPanel");
  root->addComponent<Vantorel::SoundsManagerForTemplate>();
  auto* setup = root->addComponent<LevelManagerUnvuvudUze>();

  // Container queue: the manager's own children, in file order.
  GameObject* managerObj = rt.createObject("ContainersManager", &root->transform());
  auto* manager = managerObj->addComponent<ContainersManager>();
  managerObj->transform().setLocalPosition(Vec3(0, 0, LevelLoader::kContainerStartZ + 2));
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
  slotRow->OrderChildren();

  // Buffer row: holes for screws whose container is not docked yet.
  GameObject* buffer = rt.createObject("NonColoredHolesHolder", &root->transform());
  buffer->transform().setLocalPosition(Vec3(0, 0, kBufferRowZ));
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

  // The model: blocks carrying screw spots.
  GameObject* model = rt.createObject("Model", &root->transform());
  GameObject* blockTemplate = JamTemplates::get(rt, JamTemplates::kBlock);
  GameObject* screwTemplate = JamTemplates::get(rt, JamTemplates::kScrew);
  for (size_t b = 0; b < level.blocks.size() && blockTemplate && screwTemplate; ++b) {
    const LevelFile::Block& entry = level.blocks[b];
    GameObject* block = rt.instantiate(*blockTemplate, &model->transform(), false);
    block->setName(entry.name);
    block->transform().setLocalPosition(entry.position);
    block->transform().setLocalEulerAngles(Vec3(0, entry.yaw, 0));
    block->getComponent<plat::MeshFilter>()->setSharedMesh(JamTemplates::boxMesh(entry.size));
    block->getComponent<plat::BoxCollider>()->setSize(entry.size);
    auto* cube = block->getComponent<CubeWithScrews>();
    for (size_t s = 0; s < entry.screws.size(); ++s) {
      GameObject* spot = rt.instantiate(*screwTemplate, &block->transform(), false);
      spot->setName("Screw_" + std::to_string(b) + "_" + std::to_string(s));
      spot->transform().setLocalPosition(Vec3(entry.screws[s].spot.x, entry.size.y / 2, entry.screws[s].spot.y));
      cube->screws.push_back(true);
      cube->stackColorsListOfScrews.push_back(static_cast<StackColor>(entry.screws[s].color));
    }
  }
  setup->containerHolder = &managerObj->transform();
  setup->bigCubesHolder = &model->transform();
  return root;
}
