/*
 * Builds a tap-to-slide block puzzle from a small table of levels. The entry point fills a
 * KitScene setup and hands it buildLevel as a callback, which turns one table row into a model
 * holding the blocks, a grid of position markers and a move counter. Blocks carry their behaviour
 * as components joined by events: a clear drives the animation, collider and lock steps, a hit
 * plays the failed animation, and running out of moves raises the fail panel on the shared level
 * flow. Event targets are given as method names in strings, so the compiler does not catch a
 * renamed method.
 */
#include "content/TapAwayScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/KitScene.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/RewriteCollectedStacksCounter.h"
#include "mechanics/Block.h"
#include "mechanics/LockBlock.h"
#include "mechanics/MovesConstraint.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "stacks/GridMovementsController.h"
#include "stacks/PossibleGridPositions.h"

using plat::GameObject;
using plat::Vec3;
using Vantorel::Block;
using Dir = Vantorel::Block::MoveDirection;

namespace {

// x and y are lattice cells one unit apart and become the block's local position unchanged.
struct BlockSpec {
  const char* name;
  int x, y;
  Dir dir;
  int lockClears;  // 0 = not locked
};
// In the third level Block_L at (0,0) faces up into Block_A, which faces left into Block_B. B must
// go before A and A before L, and one more clear brings the lock's count to three.
struct LevelSpec {
  std::vector<BlockSpec> blocks;
  int moves;         // authored moves
  float autoMoves;   // multiplier of the goal (0 = the authored count stays)
};

// Rising difficulty: free blocks; a row that must be cleared from its open end; a lock
// that opens after three clears and a block that waits for the one above it.
const LevelSpec kLevels[] = {
    {{{"Block_A", -1, 0, Dir::Left, 0}, {"Block_B", 0, 0, Dir::Up, 0}, {"Block_C", 1, 0, Dir::Right, 0}}, 5, 0},
    {{{"Block_A", -1, 0, Dir::Right, 0}, {"Block_B", 0, 0, Dir::Right, 0}, {"Block_C", 1, 0, Dir::Up, 0},
      {"Block_D", 0, 1, Dir::Up, 0}},
     5, 0},
    {{{"Block_A", 0, 1, Dir::Left, 0}, {"Block_B", -1, 1, Dir::Up, 0}, {"Block_C", 1, 0, Dir::Right, 0},
      {"Block_D", -1, 0, Dir::Down, 0}, {"Block_L", 0, 0, Dir::Up, 3}, {"Block_E", 1, 1, Dir::Right, 0}},
     10, 1.5f},
};

const plat::Color kColors[] = {{0.9f, 0.35f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.95f, 0.8f, 0.25f, 1},
                               {0.4f, 0.8f, 0.45f, 1}, {0.7f, 0.45f, 0.85f, 1}, {0.95f, 0.55f, 0.2f, 1}};

// Smaller than the lattice step of 1, so resting neighbours keep a gap of 0.1.
constexpr float kBlockSize = 0.9f;

// Offset of the direction nub from the block's centre, before the parent's scale is taken out.
// Negative z is the side the camera looks from.
Vec3 arrowOf(Dir d) {
  switch (d) {
    case Dir::Up: return {0, 0.3f, -0.5f};
    case Dir::Down: return {0, -0.3f, -0.5f};
    case Dir::Left: return {-0.3f, 0, -0.5f};
    default: return {0.3f, 0, -0.5f};
  }
}

// Keys are absolute scales, not factors, so a clip for a block has to start from kBlockSize or the
// block would jump in size.
std::shared_ptr<plat::AnimationClip> scaleClip(const char* name, float length, std::vector<std::pair<float, float>> keys) {
  auto clip = plat::AnimationClip::create(name, length);
  for (auto [time, s] : keys) clip->addScaleKey("", time, Vec3(s, s, s));
  return clip;
}

void buildBlock(plat::Runtime& rt, const BlockSpec& spec, int index, plat::Transform& model, Vantorel::Block*& out) {
  GameObject* go = KitScene::cube(rt, spec.name, &model, Vec3(static_cast<float>(spec.x), static_cast<float>(spec.y), 0),
                                  Vec3(kBlockSize, kBlockSize, kBlockSize), kColors[index % 6]);
  auto* box = go->getComponent<plat::BoxCollider>();
  box->setIsTrigger(true);
  // Kinematic, so forces and gravity do not move the block.
  go->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  // A nub on the face the block slides toward shows its direction.
  KitScene::cube(rt, "Arrow", &go->transform(), arrowOf(spec.dir) / kBlockSize, Vec3(0.25f, 0.25f, 0.1f),
                 plat::Color(1, 1, 1, 1))
      ->getComponent<plat::BoxCollider>()
      ->setEnabled(false);
  auto* anim = go->addComponent<plat::Animation>();
  anim->setPlayAutomatically(false);
  anim->addClip(scaleClip("MovableCubeCleared", 0.5f, {{0, kBlockSize}, {0.5f, 0}}), "MovableCubeCleared");
  // The bump peaks at 1.0, a full lattice cell, and returns to the resting 0.9.
  anim->addClip(scaleClip("MovableCubeFailed", 0.3f, {{0, kBlockSize}, {0.15f, 1.0f}, {0.3f, kBlockSize}}),
                "MovableCubeFailed");
  auto* block = go->addComponent<Block>();
  block->movementDirection = spec.dir;
  // Every block name in kLevels contains this text, while the Arrow and LockOverlay children do
  // not.
  block->collidingObjectsName = "Block";
  block->bounceAmount = 0.15f;
  // One lattice step, the distance between the centres of adjacent blocks.
  block->rayCheckDistanceForNextBlockOnCollision = 1.0f;
  const plat::Ref<plat::Object> self(block);
  block->OnThisCanBeCleared.addBinding(self, "PlayClearedAnimation");
  block->OnThisCanBeCleared.addBinding(self, "RemoveColliderAndSetNonClickable");
  block->OnThisCanBeCleared.addBinding(self, "ReduceLockedBlockCounter");
  block->OnHitAnotherBlock.addBinding(self, "PlayFailedAnimation");
  if (spec.lockClears > 0) {
    GameObject* overlay = KitScene::cube(rt, "LockOverlay", &go->transform(), Vec3(0, 0, -0.55f),
                                         Vec3(0.8f, 0.8f, 0.05f), plat::Color(0.2f, 0.2f, 0.25f, 1));
    // As with the arrow, the collider is off so that the block's own box is the only active one.
    overlay->getComponent<plat::BoxCollider>()->setEnabled(false);
    overlay->addComponent<plat::Text>()->setText(std::to_string(spec.lockClears));
    auto* lock = go->addComponent<Vantorel::LockBlock>();
    // The lock is given the overlay, not the block itself.
    lock->lockedBlock = overlay;
    lock->boxesToClear = spec.lockClears;
  }
  out = block;
}

// The index is used on kLevels unchecked, so it must lie between 0 and 2.
void buildLevel(plat::Runtime& rt, int i, KitScene::Level& level, Vantorel::LevelManager& flow) {
  const LevelSpec& spec = kLevels[i];
  // Child 0 of the root: its goal rewriter counts the blocks below it.
  GameObject* model = rt.createObject("Model", &level.root->transform());
  model->addComponent<Vantorel::RewriteCollectedStacksCounter>();
  model->addComponent<Vantorel::GridMovementsController>();
  model->addComponent<Vantorel::PossibleGridPositions>()->boxSize = Vec3(0.5f, 0.5f, 0.5f);
  for (size_t b = 0; b < spec.blocks.size(); ++b) {
    Vantorel::Block* block = nullptr;
    buildBlock(rt, spec.blocks[b], static_cast<int>(b), model->transform(), block);
  }
  // A marker on every lattice point of the board and its rim, where the default queries skip them.
  GameObject* markers = rt.createObject("Markers", &level.root->transform());
  // Blocks start within x -1 to 1 and y 0 to 1, so the 7 by 8 markers reach at least two cells
  // past them sideways and three up and down.
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 4; ++y) {
      GameObject* m = rt.createObject("PossiblePosition_" + std::to_string(x) + "_" + std::to_string(y),
                                      &markers->transform());
      m->setLayer(KitScene::kMarkerLayer);
      m->transform().setLocalPosition(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
      auto* box = m->addComponent<plat::BoxCollider>();
      box->setSize(Vec3(0.2f, 0.2f, 0.2f));
      box->setIsTrigger(true);
    }
  plat::Text* text = KitScene::screenLabel(rt, "MovesText", level.root->transform(), 540, 2000, "");
  auto* moves = text->gameObject().addComponent<Vantorel::MovesConstraint>();
  moves->countOfMovesAtStart = spec.moves;
  // The first two levels have a multiplier of 0 and keep their 5 authored moves; the third has
  // 1.5, which turns the automatic count on.
  moves->setUpMovesAutomatically = spec.autoMoves > 0;
  moves->moreThanMinimumMovesByMultiplier = spec.autoMoves;
  moves->playTickingAnimAtMoves = 2;
  auto* tick = text->gameObject().addComponent<plat::Animation>();
  tick->setPlayAutomatically(false);
  // The label rests at scale 1, unlike the blocks, so its pulse starts and ends there.
  tick->setClip(scaleClip("Ticking", 0.4f, {{0, 1}, {0.2f, 1.2f}, {0.4f, 1}}));
  moves->OnOutOfMoves.addBinding(plat::Ref<plat::Object>(&flow), "ActivateLevelFailedPanel");
}

}  // namespace

// Only hands over the build function; no objects are created here.
void TapAwayScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &TapAwayScene::build); }

void TapAwayScene::build(plat::Runtime& rt) {
  KitScene::Setup s{};
  s.sceneName = kName;
  s.indexKey = kLevelIndexKey;
  s.templateKind = kTemplateKind;
  // Must not exceed the number of rows in kLevels, because buildLevel indexes that table directly.
  s.levelCount = kLevelCount;
  // Height 0.5 is midway between block rows 0 and 1.
  s.cameraPosition = Vec3(0, 0.5f, -10);
  s.cameraAngles = Vec3(0, 0, 0);
  s.failText = "Out of moves";
  s.buildLevel = &buildLevel;
  KitScene::build(rt, s);
}
