#include "content/JamTemplates.h"

#include "content/LevelLoader.h"
#include "content/Palette.h"
#include "framework/ColorManager.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/CubeWithScrews.h"
#include "jam/RayCastDetection.h"
#include "jam/ScrewForJam.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using plat::GameObject;
using plat::Vec3;

namespace {

// A visible object: a mesh and one material.
void addLook(GameObject& go, std::shared_ptr<plat::Mesh> mesh, std::shared_ptr<plat::Material> mat) {
  go.addComponent<plat::MeshFilter>(std::move(mesh));
  go.addComponent<plat::MeshRenderer>()->setSharedMaterial(std::move(mat));
}

}  // namespace

std::shared_ptr<plat::Mesh> JamTemplates::boxMesh(const Vec3& size) {
  auto mesh = std::make_shared<plat::Mesh>(*plat::Mesh::primitive(plat::PrimitiveType::Cube));
  std::vector<Vec3> v = mesh->vertices();
  for (Vec3& p : v) p = Vec3(p.x * size.x, p.y * size.y, p.z * size.z);
  mesh->setVertices(std::move(v));
  mesh->setName("Box");
  return mesh;
}

std::shared_ptr<plat::Material> JamTemplates::material(const std::string& name, float r, float g, float b) {
  auto m = plat::Material::copyOf(*plat::Material::defaultMaterial());
  m->setName(name);
  m->setColor(plat::Color(r, g, b, 1));
  return m;
}

const std::shared_ptr<plat::Material>& JamTemplates::paintMaterial() {
  static const std::shared_ptr<plat::Material> m = material("Paint", 1, 1, 1);
  return m;
}

void JamTemplates::registerAll(plat::Runtime& rt) {
  plat::TemplateRegistry& t = rt.templates();
  if (t.has(kContainer)) return;
  t.add(kContainer, &JamTemplates::buildContainer);
  t.add(kHole, &JamTemplates::buildHole);
  t.add(kScrew, &JamTemplates::buildScrew);
  t.add(kBlock, &JamTemplates::buildBlock);
  t.add(kContainerDoor, &JamTemplates::buildDoor);
  t.add(kBufferWarning, &JamTemplates::buildWarning);
  t.add(kTouchEffect, [](plat::Runtime& r) { return buildEffect(r, kTouchEffect, 1, 1, 1); });
  t.add(kWinEffect, [](plat::Runtime& r) { return buildEffect(r, kWinEffect, 1, 0.85f, 0.2f); });
  t.add(kScrewParticles, [](plat::Runtime& r) { return buildEffect(r, kScrewParticles, 0.8f, 0.8f, 0.8f); });
  t.add(kCollectEffect, [](plat::Runtime& r) { return buildEffect(r, kCollectEffect, 0.4f, 1, 0.4f); });
  t.add(kHammerEffect, [](plat::Runtime& r) { return buildEffect(r, kHammerEffect, 0.55f, 0.35f, 0.2f); });
  t.add(kBreakParticles, [](plat::Runtime& r) { return buildEffect(r, kBreakParticles, 0.9f, 0.7f, 0.4f); });
  t.add(kDrill, &JamTemplates::buildDrill);
  t.add(kDrone, &JamTemplates::buildDrone);
}

GameObject* JamTemplates::get(plat::Runtime& rt, const std::string& name) { return rt.templates().get(name); }

// Container: a body painted from the palette, its colouring component (read to match screws to
// it) and the hole row; the loader adds the holes and sets the colour. The lid comes from the
// level's door template when the row starts.
GameObject* JamTemplates::buildContainer(plat::Runtime& rt) {
  GameObject* root = rt.createObject(kContainer);
  addLook(*root, boxMesh(Vec3(1.15f, 0.16f, 0.5f)), paintMaterial());
  auto* paint = root->addComponent<Vantorel::ColorManager>();
  paint->thisMaterial = paintMaterial();
  paint->stackColors = Palette::flat();
  root->addComponent<plat::BoxCollider>()->setSize(Vec3(1.15f, 0.16f, 0.5f));  // the armed drone's tap
  auto* row = root->addComponent<ContainerHolesHolder>();
  row->stackColorsAsset = Palette::flat();
  row->boxSides.emplace_back(root->getComponent<plat::MeshRenderer>());
  return root;
}

// Hole: shown at the size the drill's reveal gives a hole.
GameObject* JamTemplates::buildHole(plat::Runtime& rt) {
  GameObject* hole = rt.createObject(kHole);
  hole->transform().setLocalScale(Vec3(0.3f, 0.3f, 0.3f));
  GameObject* rim = rt.createObject("Rim", &hole->transform());
  addLook(*rim, plat::Mesh::primitive(plat::PrimitiveType::Cylinder), material("Hole", 0.12f, 0.12f, 0.14f));
  rim->transform().setLocalScale(Vec3(0.8f, 0.05f, 0.8f));
  return hole;
}

// Screw: the spot (what flies into a hole) and the screw object under it, head up.
GameObject* JamTemplates::buildScrew(plat::Runtime& rt) {
  GameObject* spot = rt.createObject(kScrew);
  GameObject* screw = rt.createObject("ScrewPin", &spot->transform());
  screw->transform().setLocalScale(Vec3(kScrewScale, kScrewScale, kScrewScale));
  addLook(*screw, plat::Mesh::primitive(plat::PrimitiveType::Capsule), paintMaterial());
  auto* paint = screw->addComponent<Vantorel::ColorManager>();
  paint->thisMaterial = paintMaterial();
  paint->stackColors = Palette::flat();
  // The capsule's top is the head centre the probe and the head-hit test use (local y 0.5).
  auto* shape = screw->addComponent<plat::CapsuleCollider>();
  shape->setRadius(0.4f);
  shape->setHeight(1.0f);
  shape->setDirection(1);
  auto* probe = screw->addComponent<RayCastDetection>();
  probe->raycastLayerMask = plat::kDefaultQueryMask;
  auto* clips = screw->addComponent<plat::Animation>();
  clips->setPlayAutomatically(false);
  clips->addClip(screwInClip(), kScrewInClip);
  clips->addClip(unscrewClip(), kUnscrewClip);
  clips->addClip(blockedClip(), kBlockedClip);
  auto* s = screw->addComponent<ScrewForJam>();
  s->screwInAnimName = kScrewInClip;
  s->unscrewAnimName = kUnscrewClip;
  s->BlockscrewAnimName = kBlockedClip;
  s->finalLocalPositionInHole = Vec3(0, 0, 0);
  s->finalLocalRotationInHole = Vec3(0, 0, 0);
  return spot;
}

// Block: a box the loader sizes, with its collider and the spot bookkeeping.
GameObject* JamTemplates::buildBlock(plat::Runtime& rt) {
  GameObject* block = rt.createObject(kBlock);
  block->setTag(kBlockTag);
  addLook(*block, boxMesh(Vec3(1, 0.2f, 1)), material("Block", 0.85f, 0.8f, 0.72f));
  block->addComponent<plat::BoxCollider>()->setSize(Vec3(1, 0.2f, 1));
  auto* cube = block->addComponent<CubeWithScrews>();
  cube->stackColors = Palette::flat();
  cube->canSwing = false;
  return block;
}

// Lid of a container: made inactive when the row starts, shown and slid shut when it leaves.
GameObject* JamTemplates::buildDoor(plat::Runtime& rt) {
  GameObject* door = rt.createObject("Door");
  door->transform().setLocalPosition(Vec3(0, 0.12f, -0.4f));
  addLook(*door, boxMesh(Vec3(1.15f, 0.04f, 0.5f)), paintMaterial());
  auto* paint = door->addComponent<Vantorel::ColorManager>();
  paint->thisMaterial = paintMaterial();
  paint->stackColors = Palette::flat();
  return door;
}

// Buffer warning: one marker per possible buffer hole, placed over the hole by the manager.
GameObject* JamTemplates::buildWarning(plat::Runtime& rt) {
  GameObject* root = rt.createObject(kBufferWarning);
  auto red = material("Warning", 1, 0.15f, 0.1f);
  for (int i = 0; i < kMaxBufferHoles; ++i) {
    GameObject* mark = rt.createObject("Warn_" + std::to_string(i), &root->transform());
    addLook(*mark, plat::Mesh::primitive(plat::PrimitiveType::Quad), red);
    mark->transform().setLocalEulerAngles(Vec3(90, 0, 0));
    mark->transform().setLocalScale(Vec3(0.4f, 0.4f, 0.4f));
  }
  return root;
}

// Drill: a body over the buffer row with a spinning bit the reveal turns.
GameObject* JamTemplates::buildDrill(plat::Runtime& rt) {
  GameObject* drill = rt.createObject(kDrill);
  drill->transform().setPosition(Vec3(0, 1.0f, LevelLoader::kBufferRowZ));
  addLook(*drill, boxMesh(Vec3(0.25f, 0.25f, 0.5f)), material(kDrill, 0.95f, 0.6f, 0.1f));
  GameObject* bit = rt.createObject("drill_bit", &drill->transform());
  bit->transform().setLocalPosition(Vec3(0, -0.25f, 0));
  addLook(*bit, boxMesh(Vec3(0.06f, 0.3f, 0.06f)), material("DrillBit", 0.7f, 0.7f, 0.75f));
  return drill;
}

// Drone: a flat body with four rotors; made over the queue, it lifts a container and flies it to a slot.
GameObject* JamTemplates::buildDrone(plat::Runtime& rt) {
  GameObject* drone = rt.createObject(kDrone);
  drone->transform().setLocalPosition(Vec3(0, 1.5f, 0));
  addLook(*drone, boxMesh(Vec3(0.6f, 0.1f, 0.6f)), material(kDrone, 0.3f, 0.3f, 0.35f));
  for (int i = 0; i < 4; ++i) {
    GameObject* rotor = rt.createObject("Rotor_" + std::to_string(i), &drone->transform());
    rotor->transform().setLocalPosition(Vec3(i % 2 ? 0.35f : -0.35f, 0.08f, i / 2 ? 0.35f : -0.35f));
    addLook(*rotor, boxMesh(Vec3(0.3f, 0.02f, 0.05f)), material("Rotor", 0.8f, 0.8f, 0.85f));
  }
  return drone;
}

GameObject* JamTemplates::buildEffect(plat::Runtime& rt, const std::string& name, float r, float g, float b) {
  GameObject* fx = rt.createObject(name);
  addLook(*fx, plat::Mesh::primitive(plat::PrimitiveType::Sphere), material(name, r, g, b));
  fx->transform().setLocalScale(Vec3(0.2f, 0.2f, 0.2f));
  return fx;
}

// Unscrew: the screw turns out and rises; the event lifts the spot off the block.
std::shared_ptr<plat::AnimationClip> JamTemplates::unscrewClip() {
  static const auto clip = [] {
    auto c = plat::AnimationClip::create(kUnscrewClip, 0.25f);
    c->addPositionKey("", 0, Vec3(0, 0, 0));
    c->addPositionKey("", 0.25f, Vec3(0, 0.15f, 0));
    c->addEulerKey("", 0, Vec3(0, 0, 0));
    c->addEulerKey("", 0.12f, Vec3(0, 180, 0));
    c->addEulerKey("", 0.25f, Vec3(0, 359, 0));
    c->addEvent(kUnscrewEventTime, "OnUnscrewed");
    return c;
  }();
  return clip;
}

// Screw-in: the reverse turn, back down into the hole, within the 0.4 s the screw waits.
std::shared_ptr<plat::AnimationClip> JamTemplates::screwInClip() {
  static const auto clip = [] {
    auto c = plat::AnimationClip::create(kScrewInClip, 0.35f);
    c->addPositionKey("", 0, Vec3(0, 0.15f, 0));
    c->addPositionKey("", 0.35f, Vec3(0, 0, 0));
    c->addEulerKey("", 0, Vec3(0, 359, 0));
    c->addEulerKey("", 0.17f, Vec3(0, 180, 0));
    c->addEulerKey("", 0.35f, Vec3(0, 0, 0));
    return c;
  }();
  return clip;
}

// Blocked: a short wiggle in place.
std::shared_ptr<plat::AnimationClip> JamTemplates::blockedClip() {
  static const auto clip = [] {
    auto c = plat::AnimationClip::create(kBlockedClip, 0.3f);
    c->addEulerKey("", 0, Vec3(0, 0, 0));
    c->addEulerKey("", 0.1f, Vec3(0, 0, 8));
    c->addEulerKey("", 0.2f, Vec3(0, 0, -8));
    c->addEulerKey("", 0.3f, Vec3(0, 0, 0));
    return c;
  }();
  return clip;
}
