/*
 * Builds levels of coloured boxes and can belts from a small table. registerWith names the scene
 * and adds the can template; build hands KitScene a setup whose callback, buildLevel, turns one
 * LevelSpec into objects: a board of three lines with three slots each, boxes in the middle and
 * bottom lines, and belts behind them. A colour travels through the code as its enum value, which
 * is also the index into the palette and the name table. The template has to be registered before
 * a level is built, since each belt fetches it.
 */
#include "content/BoxesScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/KitScene.h"
#include "content/Palette.h"
#include "framework/CheckForMoreTargetPositions.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/LevelManager.h"
#include "framework/RewriteCollectedStacksCounter.h"
#include "mechanics/BoxJumpController.h"
#include "mechanics/BoxSpacesForCans.h"
#include "mechanics/CanBottle.h"
#include "mechanics/ConveyorBelt.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

using plat::GameObject;
using plat::Vec3;
using Colour = Vantorel::StackColors::StackColor;

namespace {

constexpr Colour R = Colour::Red, B = Colour::Blue, Y = Colour::Yellow, G = Colour::Green, O = Colour::Orange,
                 P = Colour::Purple;
// Lies below the valid palette indices, so test for it before using a value as an index.
constexpr int kNone = -1;

// One level as data. middle and bottom are read with the same column number, so they need equal
// lengths, and no more entries than a line has slots (3). A box has four can places, so the table
// gives each box colour four cans: in the third level yellow comes as two pairs on the first belt.
struct LevelSpec {
  std::vector<int> middle, bottom;        // palette index per column, kNone for no box
  std::vector<std::vector<Colour>> belts;  // left to right; the cans of each, front first
};

int c(Colour colour) { return static_cast<int>(colour); }

// Rising difficulty: two boxes and one belt; five boxes whose cans wait behind other colours on
// two belts (the wrong boxes first jam the front line); six boxes on three belts.
const LevelSpec kLevels[] = {
    {{c(R), c(B), kNone}, {kNone, kNone, kNone}, {{R, R, R, R, B, B, B, B}}},
    {{c(R), c(G), c(B)}, {c(Y), c(P), kNone}, {{Y, Y, Y, Y, R, R, R, R}, {P, P, P, P, G, G, G, G, B, B, B, B}}},
    {{c(R), c(G), c(B)},
     {c(Y), c(P), c(O)},
     {{Y, Y, R, R, Y, Y, R, R}, {P, P, G, G, P, P, G, G}, {O, O, B, B, O, O, B, B}}},
};

// Indexed by the colour's enum value, so the order has to follow StackColor. Used for object names
// only.
const char* const kColourNames[] = {"Blue", "Red", "Yellow", "Green", "Orange", "Purple"};
// Places on a belt, not a limit on its supply: a longer list of cans still goes to the belt in
// full.
constexpr int kBeltPositions = 6;
constexpr float kBeltSpacing = 0.7f;

plat::Color colourOf(Colour colour) { return Palette::flat()->at(static_cast<int>(colour)); }

/// A coloured look with its own material and the colour manager that reads and sets it.
void colouredLook(GameObject& go, plat::PrimitiveType shape, const plat::Color& colour) {
  auto* mesh = go.addComponent<plat::MeshRenderer>();
  go.addComponent<plat::MeshFilter>()->setMesh(plat::Mesh::primitive(shape));
  // The renderer and the colour manager share this one new material, so a colour set on it through
  // the manager shows on this object and leaves the other boxes and cans built here alone.
  auto material = std::make_shared<plat::Material>(go.name());
  material->setColor(colour);
  mesh->setSharedMaterial(material);
  auto* manager = go.addComponent<Vantorel::ColorManager>();
  manager->thisMaterial = material;
  manager->stackColors = Palette::flat();
}

GameObject* buildCan(plat::Runtime& rt, const std::string& name, plat::Transform* parent, const plat::Color& colour) {
  GameObject* can = rt.createObject(name, parent);
  can->transform().setLocalScale(Vec3(0.28f, 0.22f, 0.28f));
  colouredLook(*can, plat::PrimitiveType::Cylinder, colour);
  can->addComponent<Vantorel::CanBottle>();
  return can;
}

// Scale runs from 1 to peak at half the length and back to 1, so the object ends at its starting
// size. With 0.4 s and a peak of 1.1, it is largest at 0.2 s.
std::shared_ptr<plat::AnimationClip> pulse(const char* name, float length, float peak) {
  auto clip = plat::AnimationClip::create(name, length);
  clip->addScaleKey("", 0, Vec3(1, 1, 1));
  clip->addScaleKey("", length / 2, Vec3(peak, peak, peak));
  clip->addScaleKey("", length, Vec3(1, 1, 1));
  return clip;
}

// Makes a box as a child of its slot. colourIndex must be a real palette index, not kNone, because
// it indexes the name table. line affects only the name: 2 adds "_Reserve".
GameObject* buildBox(plat::Runtime& rt, int colourIndex, int line, plat::Transform& slot) {
  const Colour colour = static_cast<Colour>(colourIndex);
  GameObject* box = rt.createObject(std::string("Box_") + kColourNames[colourIndex] + (line == 2 ? "_Reserve" : ""),
                                    &slot);
  box->transform().setLocalPosition(Vec3::zero());
  box->addComponent<plat::BoxCollider>()->setSize(Vec3(1.1f, 0.7f, 1.1f));
  colouredLook(*box, plat::PrimitiveType::Cube, colourOf(colour));
  // The clips below key the scale starting from 1; with another resting scale the box would jump
  // in size when a clip starts.
  box->transform().setLocalScale(Vec3(1, 1, 1));
  GameObject* holders = rt.createObject("CanHolders", &box->transform());
  GameObject* row = rt.createObject("Row", &holders->transform());
  // k % 2 picks the side and k / 2 the row: k = 1 gives x 0.25, z -0.25, and k = 2 gives x -0.25,
  // z 0.25.
  for (int k = 0; k < 4; ++k)
    rt.createObject("CanPos_" + std::to_string(k + 1), &row->transform())
        ->transform()
        .setLocalPosition(Vec3(k % 2 ? 0.25f : -0.25f, 0.45f, k / 2 ? 0.25f : -0.25f));
  auto* spaces = box->addComponent<Vantorel::BoxSpacesForCans>();
  spaces->canHolders = &holders->transform();
  auto* anim = box->addComponent<plat::Animation>();
  anim->setPlayAutomatically(false);
  anim->addClip(pulse("BoxJump_ToFront", 0.4f, 1.1f), "BoxJump_ToFront");
  anim->addClip(pulse("BoxJump_ToMiddle", 0.4f, 1.05f), "BoxJump_ToMiddle");
  // Full: the last can lands (1 s), the box swells and vanishes, then leaves the line.
  auto filled = plat::AnimationClip::create("BoxFilledUpWithCansAnim", 1.6f);
  filled->addScaleKey("", 0, Vec3(1, 1, 1));
  filled->addScaleKey("", 1.1f, Vec3(1, 1, 1));
  filled->addScaleKey("", 1.3f, Vec3(1.15f, 1.15f, 1.15f));
  filled->addScaleKey("", 1.6f, Vec3(0.01f, 0.01f, 0.01f));
  // The event sits on the last key, when the box is down to 0.01 of its size; an earlier time
  // would call the removal while the box is still visible.
  filled->addEvent(1.6f, "RemoveCurrentBoxFromFrontLine");
  anim->addClip(filled, "BoxFilledUpWithCansAnim");
  return box;
}

// i is a zero-based index into kLevels, so kLevelCount in the header must not exceed the table's
// length.
void buildLevel(plat::Runtime& rt, int i, KitScene::Level& level, Vantorel::LevelManager&) {
  const LevelSpec& spec = kLevels[i];
  plat::Transform& root = level.root->transform();
  // Child 0: its goal rewriter counts the boxes; the board-full check watches the front line.
  GameObject* model = rt.createObject("Model", &root);
  model->addComponent<Vantorel::RewriteCollectedStacksCounter>();
  GameObject* boardObj = rt.createObject("Board", &model->transform());
  auto* board = boardObj->addComponent<Vantorel::BoxJumpController>();
  board->stackColors = Palette::flat();
  board->jumpHeight = 1.5f;
  board->jumpDuration = 0.6f;
  const char* lines[] = {"FirstLine", "MiddleLine", "BottomLine"};
  plat::Transform* holders[3];
  for (int l = 0; l < 3; ++l) {
    GameObject* holder = rt.createObject(lines[l], &boardObj->transform());
    holders[l] = &holder->transform();
    for (int s = 0; s < 3; ++s) {
      GameObject* slot = rt.createObject(std::string(lines[l]) + "_Slot_" + std::to_string(s), holders[l]);
      // Slots are 1.6 apart and centred on x = 0; the lines lie at z = -2, -0.5 and 1, the front
      // line nearest the camera.
      const Vec3 at(-1.6f + 1.6f * static_cast<float>(s), 0, -2.0f + 1.5f * static_cast<float>(l));
      slot->transform().setLocalPosition(at);
      // The mark on the floor sits beside the slot: a slot's children are boxes only.
      KitScene::cube(rt, "SlotMark", &boardObj->transform(), at + Vec3(0, -0.38f, 0), Vec3(1.3f, 0.05f, 1.3f),
                     l == 0 ? plat::Color(0.95f, 0.95f, 0.95f, 1) : plat::Color(0.7f, 0.7f, 0.72f, 1))
          ->getComponent<plat::BoxCollider>()
          ->setEnabled(false);
    }
  }
  board->topLineHolder = holders[0];
  board->middleLineHolder = holders[1];
  board->bottomLineHolder = holders[2];
  for (size_t s = 0; s < spec.middle.size(); ++s) {
    // One entry per column, also for empty ones, keeps the list position equal to the slot number.
    // For an empty column max turns -1 into 0, a valid colour that means nothing while the flag is
    // false.
    board->middleLineBoxPresence.push_back({spec.middle[s] != kNone, static_cast<Colour>(std::max(spec.middle[s], 0))});
    board->bottomLineBoxPresence.push_back({spec.bottom[s] != kNone, static_cast<Colour>(std::max(spec.bottom[s], 0))});
    if (spec.middle[s] != kNone) buildBox(rt, spec.middle[s], 1, *holders[1]->child(s));
    if (spec.bottom[s] != kNone) buildBox(rt, spec.bottom[s], 2, *holders[2]->child(s));
  }
  const size_t belts = spec.belts.size();
  for (size_t b = 0; b < belts; ++b) {
    // Centres the belts on x = 0: two belts stand at -0.8 and 0.8, three at -1.6, 0 and 1.6.
    const float x = (static_cast<float>(b) - static_cast<float>(belts - 1) / 2) * 1.6f;
    const std::string name = "Belt_" + std::to_string(b + 1);
    // The strip is centred on the places: they run from z = 2.8 to 6.3, the strip from 2.3 to 6.8.
    GameObject* look = KitScene::cube(rt, name + "_Look", &model->transform(),
                                      Vec3(x, -0.2f, 2.8f + kBeltSpacing * (kBeltPositions - 1) / 2),
                                      Vec3(0.8f, 0.1f, kBeltSpacing * kBeltPositions + 0.3f), {0.25f, 0.25f, 0.28f, 1});
    look->getComponent<plat::BoxCollider>()->setEnabled(false);
    GameObject* beltObj = rt.createObject(name, &model->transform());
    beltObj->transform().setLocalPosition(Vec3(x, 0, 2.8f));
    auto* belt = beltObj->addComponent<Vantorel::ConveyorBelt>();
    belt->conveyorBeltMeshRenderer = look->getComponent<plat::MeshRenderer>();
    belt->canBottlePrefab = rt.templates().get(BoxesScene::kCan);
    belt->stackColors = Palette::flat();
    // The belt gets the whole list, including the cans placed below, and totalCans counts them as
    // well.
    belt->selectedCanColors = spec.belts[b];
    belt->totalCans = static_cast<int>(spec.belts[b].size());
    for (int p = 0; p < kBeltPositions; ++p) {
      GameObject* pos = rt.createObject("CanPos_" + std::to_string(p), &beltObj->transform());
      pos->transform().setLocalPosition(Vec3(0, 0, kBeltSpacing * static_cast<float>(p)));
      // Only the first six cans get an object here. The second level's belt of 12 starts with four
      // purple and two green.
      if (p < static_cast<int>(spec.belts[b].size()))
        buildCan(rt, "Can", &pos->transform(), colourOf(spec.belts[b][static_cast<size_t>(p)]));
    }
  }
  model->addComponent<Vantorel::CheckForMoreTargetPositions>();
}

}  // namespace

void BoxesScene::registerWith(plat::Runtime& rt) {
  rt.scenes().registerScene(kName, &BoxesScene::build);
  // The check lets registerWith run again without adding the template twice.
  if (!rt.templates().has(kCan))
    rt.templates().add(kCan, [](plat::Runtime& r) { return buildCan(r, kCan, nullptr, plat::Color::white()); });
}

void BoxesScene::build(plat::Runtime& rt) {
  KitScene::Setup s{};
  s.sceneName = kName;
  s.indexKey = kLevelIndexKey;
  s.templateKind = kTemplateKind;
  s.levelCount = kLevelCount;
  s.cameraPosition = Vec3(0, 11, -7);
  s.cameraAngles = Vec3(50, 0, 0);
  s.failText = "No room left";
  s.buildLevel = &buildLevel;
  KitScene::build(rt, s);
}
