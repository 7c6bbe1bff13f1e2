/*
 * Describes its levels as tables of plates, screws and holes and turns one into objects when the
 * shared kit calls buildLevel. registerWith must run first, because it also registers the hole
 * template that the levels copy. Plates are loose bodies and screws are kinematic ones beside them
 * in the hierarchy, while the level's counter is set to the number of plates. Visible cubes have
 * their own colliders switched off, so that touches and physics meet just the colliders chosen
 * here.
 */
#include "content/PlatesScene.h"

#include <string>
#include <vector>

#include "content/KitScene.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "mechanics/ClickableScrewManager.h"
#include "mechanics/Screw.h"
#include "mechanics/ScrewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

using plat::GameObject;
using plat::Vec3;

namespace {

struct PlateSpec {
  float x, y;
  std::vector<float> screwsAlong;  // x offsets of its screws from the plate's middle
};
// The tables give a level as many free holes as it has screws: 2, 4 and 6.
struct LevelSpec {
  std::vector<PlateSpec> plates;  // freed from the last one up
  std::vector<std::pair<float, float>> holes;  // free holes in the board
};

constexpr float kPlateWidth = 1.8f, kPlateHeight = 0.6f;

// Rising difficulty: one plate; two plates stacked (a plate hangs below its last screw, so the
// lower one goes first); three stacked plates.
const LevelSpec kLevels[] = {
    {{{0, 0.5f, {-0.6f, 0.6f}}}, {{-2.2f, -2.5f}, {2.2f, -2.5f}}},
    {{{0, 1.5f, {-0.6f, 0.6f}}, {0, -0.5f, {-0.6f, 0.6f}}}, {{-2.4f, -2.5f}, {2.4f, -2.5f}, {-2.4f, -3.3f}, {2.4f, -3.3f}}},
    {{{0, 2.5f, {-0.6f, 0.6f}}, {0, 1.0f, {-0.6f, 0.6f}}, {0, -0.5f, {-0.6f, 0.6f}}},
     {{-2.4f, -2.5f}, {2.4f, -2.5f}, {-2.4f, -3.3f}, {2.4f, -3.3f}, {-1.5f, -3.3f}, {1.5f, -3.3f}}},
};

const plat::Color kPlateColors[] = {{0.35f, 0.65f, 0.9f, 1}, {0.95f, 0.6f, 0.3f, 1}, {0.5f, 0.8f, 0.45f, 1}};

GameObject* buildHole(plat::Runtime& rt) {
  GameObject* hole = rt.createObject(PlatesScene::kHole);
  auto* box = hole->addComponent<plat::BoxCollider>();
  box->setSize(Vec3(0.3f, 0.3f, 0.02f));
  KitScene::cube(rt, "HoleLook", &hole->transform(), Vec3(0, 0, 0.01f), Vec3(0.25f, 0.25f, 0.02f), {0.1f, 0.1f, 0.12f, 1})
      ->getComponent<plat::BoxCollider>()
      ->setEnabled(false);
  return hole;
}

void buildScrew(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec3& at) {
  GameObject* screw = rt.createObject(name, &parent);
  // Its own up axis points at the viewer, along the screw.
  screw->transform().setPositionAndRotation(at, plat::Quat::fromToRotation(Vec3::up(), Vec3(0, 0, -1)));
  // Direction 1 is the local y axis, which the rotation above has turned towards the viewer, so
  // the capsule lies along the screw and not across it.
  auto* capsule = screw->addComponent<plat::CapsuleCollider>();
  capsule->setDirection(1);
  capsule->setRadius(0.12f);
  capsule->setHeight(0.5f);
  // Kinematic, so gravity does not pull the screw down.
  screw->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  KitScene::cube(rt, "ScrewHead", &screw->transform(), Vec3(0, 0.15f, 0), Vec3(0.26f, 0.06f, 0.26f), {0.8f, 0.8f, 0.82f, 1})
      ->getComponent<plat::BoxCollider>()
      ->setEnabled(false);
  screw->addComponent<Vantorel::Screw>();
}

// Expects an index from 0 to 2, one for each entry of kLevels; kLevelCount has to agree with that
// table.
void buildLevel(plat::Runtime& rt, int i, KitScene::Level& level, Vantorel::LevelManager&) {
  const LevelSpec& spec = kLevels[i];
  plat::Transform& root = level.root->transform();
  KitScene::cube(rt, "Board", &root, Vec3(0, 0, 0.3f), Vec3(6, 7.5f, 0.2f), {0.55f, 0.45f, 0.35f, 1})
      ->getComponent<plat::BoxCollider>()
      ->setEnabled(false);
  GameObject* holes = rt.createObject("Holes", &root);
  // Copies of one template would share its name, so a letter tells them apart: HolePrefab_Big_A,
  // HolePrefab_Big_B and so on.
  char letter = 'A';
  for (auto [hx, hy] : spec.holes) {
    GameObject* hole = rt.instantiate(*rt.templates().get(PlatesScene::kHole), &holes->transform(), false);
    hole->setName(std::string(PlatesScene::kHole) + "_" + letter++);
    hole->transform().setPosition(Vec3(hx, hy, 0.18f));
  }
  GameObject* plates = rt.createObject("Plates", &root);
  // Counts on across the plates: in the second level shape_1 has Screw_1 and Screw_2, and shape_2
  // has Screw_3 and Screw_4.
  int screwNumber = 0;
  for (size_t p = 0; p < spec.plates.size(); ++p) {
    const PlateSpec& plate = spec.plates[p];
    GameObject* go = rt.createObject("shape_" + std::to_string(p + 1), &plates->transform());
    go->transform().setPosition(Vec3(plate.x, plate.y, 0));
    go->addComponent<plat::BoxCollider>()->setSize(Vec3(kPlateWidth, kPlateHeight, 0.1f));
    auto* body = go->addComponent<plat::Rigidbody>();
    // A plate may slide in x and y and swing about z, but it cannot leave its plane or tilt out of
    // it.
    body->setConstraints(plat::kFreezePositionZ | plat::kFreezeRotationX | plat::kFreezeRotationY);
    KitScene::cube(rt, "PlateLook", &go->transform(), Vec3::zero(), Vec3(kPlateWidth, kPlateHeight, 0.1f), kPlateColors[p % 3])
        ->getComponent<plat::BoxCollider>()
        ->setEnabled(false);
    go->addComponent<Vantorel::ScrewManager>();
    // Screws become children of "Plates" and not of their own plate, so a plate that swings or
    // falls does not carry them along. They are placed at z = -0.15, on the viewer's side of the
    // plate.
    for (float along : plate.screwsAlong)
      buildScrew(rt, "Screw_" + std::to_string(++screwNumber), plates->transform(),
                 Vec3(plate.x + along, plate.y, -0.15f));
  }
  rt.createObject("Input", &root)->addComponent<Vantorel::ClickableScrewManager>();
  // One counter entry holding the number of plates, so the third level needs {3}.
  level.counter->needToCollect = {static_cast<int>(spec.plates.size())};
}

}  // namespace

void PlatesScene::registerWith(plat::Runtime& rt) {
  rt.scenes().registerScene(kName, &PlatesScene::build);
  // The check lets the scene be registered again without adding the template twice.
  if (!rt.templates().has(kHole)) rt.templates().add(kHole, &buildHole);
}

void PlatesScene::build(plat::Runtime& rt) {
  // The braces clear the fields that are not set below.
  KitScene::Setup s{};
  s.sceneName = kName;
  s.indexKey = kLevelIndexKey;
  s.templateKind = kTemplateKind;
  s.levelCount = kLevelCount;
  s.cameraPosition = Vec3(0, 0, -10);
  s.cameraAngles = Vec3(0, 0, 0);
  s.failText = "";
  s.buildLevel = &buildLevel;
  KitScene::build(rt, s);
}
