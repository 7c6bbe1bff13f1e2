/*
 * Turns a table of level specs into the bolts puzzle. registerWith names the scene to the runtime
 * and adds the nut fragment template; build hands KitScene a setup whose callback, buildLevel,
 * makes one level's bolts, nuts, boxes, skill screen and exit sensor under the level root. Taps
 * and exits reach the game components through bindings that name the method as a string, so those
 * strings must follow any rename. A bolt has to be posed before its nuts are made, because their
 * world positions are worked out from it.
 */
#include "content/BoltsScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/KitScene.h"
#include "content/SceneUi.h"
#include "content/SkillButtons.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/OnTriggerEnterDoEvent.h"
#include "framework/PhysicalButton.h"
#include "framework/RotateConstantly.h"
#include "mechanics/BoltMover.h"
#include "mechanics/NutMoveOnBolt.h"
#include "mechanics/ScrewBox.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Text.h"

using plat::GameObject;
using plat::Vec3;

namespace {

// A negative offset puts the nut toward the trailing end: Nut_C, at -1 on a bolt centred at (0.5,
// 0) and pointing along -x, sits at (1.5, 0).
struct NutSpec {
  const char* name;
  float along;  // from the bolt's middle toward its leading end
};
// Both ends follow from middle, angle and length: Bolt_B at (0, -0.5), 90 degrees, length 3.5,
// runs from y -2.25 up to its leading end at y 1.25.
struct BoltSpec {
  const char* name;
  float x, y;        // middle of the bolt
  float angle;       // degrees from +x of the pull-out direction, in the board's plane
  float length;
  std::vector<NutSpec> nuts;
};
// Middle and size in the board's plane; the depth is the same for every box and set in buildLevel.
struct BoxSpec {
  float x, y, w, h;
};
struct LevelSpec {
  std::vector<BoltSpec> bolts;
  std::vector<BoxSpec> boxes;
};

// Rising difficulty: two free bolts; a bolt whose way out is barred by another; three bolts,
// two of them crossing (a block between them stops the nuts), and a box held by two bolts.
const LevelSpec kLevels[] = {
    {{{"Bolt_A", 0, 1, 0, 3, {{"Nut_A", 0}}}, {"Bolt_B", 0, -1.5f, 180, 3, {}}}, {}},
    {{{"Bolt_A", 0, 2.5f, 0, 3, {{"Nut_A", 0.5f}}}, {"Bolt_B", 0, -0.5f, 90, 3.5f, {{"Nut_B", -0.5f}}}}, {}},
    {{{"Bolt_A", 0, 2.5f, 0, 3, {{"Nut_A", 0.5f}}},
      {"Bolt_C", 0.5f, 0, 180, 4, {{"Nut_C", -1}}},
      {"Bolt_B", 0, -0.5f, 90, 3.5f, {{"Nut_B", -1.0f}}}},
     {{0, 1.75f, 1.2f, 1.4f}}},
};

const plat::Color kBolt(0.7f, 0.72f, 0.78f, 1);
// Shared by the nut's look and its fragments, so that the pieces match the nut they come from.
const plat::Color kNut(0.95f, 0.7f, 0.2f, 1);

// The offset runs along the bolt's own z, its pull-out direction, so the marker travels and turns
// with the bolt. As a trigger it reports overlaps without pushing anything.
GameObject* marker(plat::Runtime& rt, const char* name, plat::Transform& bolt, float z) {
  GameObject* m = rt.createObject(name, &bolt);
  m->setLayer(KitScene::kMarkerLayer);
  m->transform().setLocalPosition(Vec3(0, 0, z));
  auto* s = m->addComponent<plat::SphereCollider>();
  s->setRadius(0.1f);
  s->setIsTrigger(true);
  return m;
}

// The nut hangs under the common nuts parent, not under its bolt, so its pose is copied from the
// bolt once, in world space, and does not follow the bolt afterwards.
void buildNut(plat::Runtime& rt, const NutSpec& spec, const plat::Transform& bolt, plat::Transform& parent) {
  GameObject* nut = rt.createObject(spec.name, &parent);
  nut->transform().setPositionAndRotation(bolt.position() + bolt.forward() * spec.along, bolt.rotation());
  auto* s = nut->addComponent<plat::SphereCollider>();
  s->setRadius(0.25f);
  s->setIsTrigger(true);
  nut->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  GameObject* look = KitScene::cube(rt, "NutLook", &nut->transform(), Vec3::zero(), Vec3(0.5f, 0.5f, 0.22f), kNut);
  // Leaves the 0.25 trigger sphere as the nut's own shape; the cube is only for show.
  look->getComponent<plat::BoxCollider>()->setEnabled(false);
  GameObject* outline = rt.createObject("Outline_Bad", &nut->transform());
  auto* flash = outline->addComponent<plat::Animation>();
  flash->setPlayAutomatically(false);
  auto clip = plat::AnimationClip::create("OutlineBad", 0.3f);
  clip->addScaleKey("", 0, Vec3(1, 1, 1));
  // Swells to 1.2 at half time and ends at the scale it began with, so a finished flash leaves no
  // change in size.
  clip->addScaleKey("", 0.15f, Vec3(1.2f, 1.2f, 1.2f));
  clip->addScaleKey("", 0.3f, Vec3(1, 1, 1));
  flash->setClip(clip);
  auto* spin = nut->addComponent<Vantorel::RotateConstantly>();
  spin->isRotatingOnLocalAxis = true;
  // Only z turns: the nut took the bolt's rotation, so its local z lies along the shaft.
  spin->rotateAmount = Vec3(0, 0, 720);
  auto* mover = nut->addComponent<Vantorel::NutMoveOnBolt>();
  auto* button = nut->addComponent<Vantorel::PhysicalButton>();
  button->OnButtonPressed.addBinding(plat::Ref<plat::Object>(mover), "Unscrew");
}

void buildLevel(plat::Runtime& rt, int i, KitScene::Level& level, Vantorel::LevelManager&) {
  // The index is not checked here, so the scene's level count must not exceed the entries of
  // kLevels.
  const LevelSpec& spec = kLevels[i];
  plat::Transform& root = level.root->transform();
  GameObject* prefabs = rt.createObject("Prefabs", &root);
  // Switched off before the block is made beneath it, so the block serves only as a source for
  // copies and takes no part in the level.
  prefabs->setActive(false);
  GameObject* crossBlock =
      KitScene::cube(rt, "CrossBlock", &prefabs->transform(), Vec3::zero(), Vec3(0.45f, 0.45f, 0.45f), {0.4f, 0.3f, 0.25f, 1});
  GameObject* board = rt.createObject("Board", &root);
  GameObject* nuts = rt.createObject("Nuts", &root);
  // Slots are made in table order, so reordering kLevels changes which bolt places the block. In
  // the third level Bolt_C comes before Bolt_B, which it crosses at (0, 0).
  for (const BoltSpec& b : spec.bolts) {
    // Each bolt under a slot of its own: of a crossing pair, the one whose slot comes first places the block.
    GameObject* slot = rt.createObject(std::string(b.name) + "_Slot", &board->transform());
    GameObject* bolt = rt.createObject(b.name, &slot->transform());
    const float a = b.angle * 3.14159265f / 180;
    // Local z becomes the pull-out direction: 90 degrees gives (0, 1, 0), up the board. The up
    // vector -z is at right angles to every direction in the board's plane, so the rotation is
    // defined for any angle.
    bolt->transform().setPositionAndRotation(Vec3(b.x, b.y, 0),
                                             plat::Quat::lookRotation(Vec3(std::cos(a), std::sin(a), 0), Vec3(0, 0, -1)));
    auto* capsule = bolt->addComponent<plat::CapsuleCollider>();
    capsule->setDirection(2);
    capsule->setRadius(0.15f);
    capsule->setHeight(b.length);
    bolt->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    GameObject* look = plat::Primitives::create(plat::PrimitiveType::Capsule, "BoltLook", &bolt->transform());
    // Lays the mesh's long y axis along the bolt's z. A length of 3 then gives a y scale of 1.5,
    // and 0.3 across is twice the collider's radius.
    look->transform().setLocalEulerAngles(Vec3(90, 0, 0));
    look->transform().setLocalScale(Vec3(0.3f, b.length / 2, 0.3f));
    // BoltStart is the leading end, BoltEnd the trailing one; for length 3 they sit at z 1.5 and
    // -1.5.
    marker(rt, "BoltStart", bolt->transform(), b.length / 2);
    marker(rt, "BoltEnd", bolt->transform(), -b.length / 2);
    auto* mover = bolt->addComponent<Vantorel::BoltMover>();
    mover->boxBlockPrefab = crossBlock;
    auto* button = bolt->addComponent<Vantorel::PhysicalButton>();
    button->OnButtonPressed.addBinding(plat::Ref<plat::Object>(mover), "TryToRemoveBolt");
    for (const NutSpec& n : b.nuts) buildNut(rt, n, bolt->transform(), nuts->transform());
  }
  for (size_t k = 0; k < spec.boxes.size(); ++k) {
    // A box must overlap the bolts meant to hold it. This one spans y 1.05 to 2.45: Bolt_A, 0.15
    // thick around y 2.5, reaches down to 2.35, and Bolt_B's tip ends inside at 1.25.
    const BoxSpec& box = spec.boxes[k];
    GameObject* go = KitScene::cube(rt, "BoltBox_" + std::to_string(k), &board->transform(), Vec3(box.x, box.y, 0.1f),
                                    Vec3(box.w, box.h, 0.3f), {0.55f, 0.4f, 0.25f, 1});
    go->setLayer(KitScene::kMarkerLayer);
    go->getComponent<plat::BoxCollider>()->setIsTrigger(true);
    go->addComponent<Vantorel::ScrewBox>();
    GameObject* debris = rt.createObject("Debris", &go->transform());
    // Off before the pieces get their bodies, which are not kinematic and would otherwise fall
    // while the box still stands.
    debris->setActive(false);
    for (int d = 0; d < 4; ++d) {
      // Centres at -0.3, -0.1, 0.1 and 0.3 with width 0.2 put the four pieces edge to edge.
      GameObject* piece = KitScene::cube(rt, "Piece", &debris->transform(), Vec3(-0.3f + 0.2f * d, 0, 0),
                                         Vec3(0.2f, 0.8f, 0.8f), {0.55f, 0.4f, 0.25f, 1});
      piece->addComponent<plat::Rigidbody>();
    }
  }
  // The skills' screen: the template money that pays for them, the remove-nut and remove-bolt
  // buttons (usable from level 2) and the icons that mark what an armed skill can take.
  GameObject* screen = SceneUi::canvas(rt, "SkillCanvas", 5);
  screen->transform().setParent(&root, false);
  plat::Text* money = SceneUi::label(rt, "Money", screen->transform(), plat::Vec2(SceneUi::kWidth / 2, SceneUi::kHeight * 0.2f), "0", 56);
  money->gameObject().addComponent<Vantorel::CollectedPiecesCounter>();
  SkillButtons::buildRemoveIcons(rt, screen->transform());
  SkillButtons::build(rt, screen->transform(),
                      {{Vantorel::SkillButton::SkillType::NutsRemoveNuts, "RemoveNutsSkill", "Nuts", "Tap two nuts to take them"},
                       {Vantorel::SkillButton::SkillType::NutsRemoveBolts, "RemoveBoltSkill", "Bolt", "Tap a bolt to take it"}});
  // The exit sensor around the board: a bolt without nuts that leaves it counts.
  GameObject* sensor = rt.createObject("ExitSensor", &root);
  sensor->setLayer(KitScene::kMarkerLayer);
  auto* area = sensor->addComponent<plat::BoxCollider>();
  // Reaches 3.5 to each side and 4.5 up and down. Bolts have to start inside, since it is leaving
  // that counts; the widest reach in the table is Bolt_C's, to x 2.5.
  area->setSize(Vec3(7, 9, 3));
  area->setIsTrigger(true);
  auto* exit = sensor->addComponent<Vantorel::OnTriggerEnterDoEvent>();
  // A bolt added to kLevels needs this text in its name, or its exit goes uncounted; Nut_A does
  // not contain it.
  exit->colliderNameContains = "Bolt";
  level.counter->collectionType = Vantorel::CollectedStacksCounter::CollectionType::Stack;
  // The goal follows the table: two bolts in the first level, three in the third. Nuts and boxes
  // add nothing to it.
  level.counter->needToCollect = {static_cast<int>(spec.bolts.size())};
  exit->onTriggerExitEvent.addBinding(plat::Ref<plat::Object>(level.counter), "IncreaseCollectedStacks", plat::OpArg(1));
}

}  // namespace

void BoltsScene::registerWith(plat::Runtime& rt) {
  rt.scenes().registerScene(kName, &BoltsScene::build);
  // The pieces an exploded nut leaves for a moment.
  if (!rt.templates().has("NutFragments"))
    rt.templates().add("NutFragments", [](plat::Runtime& r) {
      // Fragments 0.12 wide stand 0.15 apart, leaving gaps of 0.03, and their colliders are off so
      // they touch nothing in play.
      GameObject* fx = r.createObject("NutFragments");
      for (int k = 0; k < 3; ++k)
        KitScene::cube(r, "Fragment", &fx->transform(), Vec3(-0.15f + 0.15f * static_cast<float>(k), 0, 0),
                       Vec3(0.12f, 0.12f, 0.12f), kNut)
            ->getComponent<plat::BoxCollider>()
            ->setEnabled(false);
      return fx;
    });
}

void BoltsScene::build(plat::Runtime& rt) {
  // The braces matter: fields not assigned below get defined values instead of leftovers from the
  // stack.
  KitScene::Setup s{};
  s.sceneName = kName;
  s.indexKey = kLevelIndexKey;
  s.templateKind = kTemplateKind;
  s.levelCount = kLevelCount;
  s.cameraPosition = Vec3(0, 0.5f, -11);
  s.cameraAngles = Vec3(0, 0, 0);
  s.failText = "";
  s.buildLevel = &buildLevel;
  KitScene::build(rt, s);
}
