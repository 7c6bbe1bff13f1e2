// The "Flat_Levels" scene for every built-in level: the objects the game code
// finds by name and field, the colours from the level file, and a camera that
// shows every screw head so a tap can reach it.
#include "FlatLevelFixture.h"

#include <algorithm>
#include <fstream>

#include "content/LevelLibrary.h"
#include "content/Palette.h"
#include "framework/DragRotate.h"
#include "framework/CollectedStacksCounter.h"
#include "jam/ContainerLock.h"
#include "jam/CubeWithScrews.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/base/LogCapture.h"

namespace content_test {
namespace {

class EveryFlatLevel : public FlatLevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EveryFlatLevel, IsBuiltAsItsFileSays) {
  const int index = GetParam();
  std::optional<LevelFile> file = LevelLibrary::flatLevel(index);
  ASSERT_TRUE(file);
  startLevel(index, true);
  Vantorel::LevelManager& flow = *Vantorel::LevelManager::instance;
  ASSERT_EQ(static_cast<int>(flow.levelModels.size()), LevelLibrary::flatLevelCount());
  plat::GameObject& level = *flow.currentLevelInstance;
  EXPECT_EQ(level.name(), "Level_" + std::to_string(index));
  for (int i = 0; i < static_cast<int>(flow.levelModels.size()); ++i)
    EXPECT_EQ(flow.levelModels[static_cast<size_t>(i)]->activeSelf(), i == index);

  // Goal: one departure per container, reported to the level flow's win.
  auto* goal = level.getComponent<Vantorel::CollectedStacksCounter>();
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->needToCollect, std::vector<int>{static_cast<int>(file->containers.size())});

  // Queue in file order with the file's colours and holes.
  ContainersManager& m = *ContainersManager::instance;
  ASSERT_EQ(queued.size(), file->containers.size());
  for (size_t i = 0; i < queued.size(); ++i) {
    EXPECT_EQ(static_cast<int>(queued[i]->stackColor), file->containers[i].color);
    EXPECT_EQ(queued[i]->holes.size(), static_cast<size_t>(file->containers[i].holes));
    EXPECT_EQ(queued[i]->hiddenHoles.size(), static_cast<size_t>(file->containers[i].hidden));
  }
  EXPECT_EQ(m.nonColoredHoles->holes.size(), static_cast<size_t>(file->bufferHoles));

  // Five slots with their locks, and a lock icon shown exactly while its slot is locked.
  plat::GameObject* slots = t->find("ContainersHolderFinalPositions");
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->transform().childCount(), 5);
  ASSERT_EQ(m.containersPos.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    ContainerLock* lock = slots->transform().child(i)->getComponent<ContainerLock>();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->isLocked, !file->usesSlot(i)) << "slot " << i;
    ASSERT_TRUE(lock->lockIcon) << "slot " << i;
    EXPECT_EQ(lock->lockIcon->name(), "Container_Lock-" + std::to_string(i + 1));
    EXPECT_EQ(lock->lockIcon->activeSelf(), lock->isLocked);
  }

  // Screws carry the file's colours, and the camera ray through each head meets that screw first.
  std::vector<ScrewForJam*> screws = LevelManagerUnvuvudUze::instance->CurrentScrews();
  ASSERT_EQ(static_cast<int>(screws.size()), file->screwCount());
  plat::Camera& cam = *plat::Camera::main();
  t->module<plat::PhysicsWorld>().syncTransforms();
  size_t k = 0;
  for (const LevelFile::Block& b : file->models[0].blocks) {
    for (const LevelFile::Screw& s : b.screws) {
      ScrewForJam& screw = *screws[k++];
      EXPECT_TRUE(screw.thisColor() == Palette::flat()->colors[static_cast<size_t>(s.color)]) << screw.name();
      const plat::Vec3 head = screw.getComponent<RayCastDetection>()->headCenter();
      const plat::Vec3 vp = cam.worldToViewportPoint(head);
      EXPECT_TRUE(vp.x > 0.02f && vp.x < 0.98f && vp.y > 0.02f && vp.y < 0.98f && vp.z > 0) << screw.name();
      plat::RaycastHit hit;
      ASSERT_TRUE(plat::PointerDispatcher::castPointer(cam, screenOf(head), hit)) << screw.name();
      EXPECT_EQ(&hit.collider->gameObject(), &screw.gameObject());
      EXPECT_TRUE(screw.getComponent<RayCastDetection>()->IsHitOnHead(hit.point)) << screw.name();
    }
  }
  // The parking slots and the buffer row are in view as well.
  for (plat::Transform* slot : slots->transform().children()) {
    const plat::Vec3 vp = cam.worldToViewportPoint(slot->position());
    EXPECT_TRUE(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1) << slot->gameObject().name();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryFlatLevel, ::testing::Range(0, LevelLibrary::flatLevelCount()));

// A flat model turns about the up axis while a finger drags inside the turning area, about the centre
// of its blocks; it never turns by itself or on a tap, so screws stay where the player saw them.
TEST_F(FlatLevelFixture, TheModelTurnsFlatOnTheTableOnlyWhileDragged) {
  startLevel(1, true);
  plat::Transform& model = *LevelManagerUnvuvudUze::instance->bigCubesHolder;
  auto* turn = model.getComponent<Vantorel::DragRotate>();
  ASSERT_TRUE(turn);
  EXPECT_TRUE(turn->isFlatLevel);
  auto heads = [] {
    std::vector<plat::Vec3> out;
    for (ScrewForJam* s : LevelManagerUnvuvudUze::instance->CurrentScrews()) out.push_back(s->transform().position());
    return out;
  };
  auto largestMove = [](const std::vector<plat::Vec3>& a, const std::vector<plat::Vec3>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, (a[i] - b[i]).magnitude());
    return d;
  };
  const std::vector<plat::Vec3> atStart = heads();
  t.seconds(6.0f);  // the pivot is found, the containers dock, the idle time runs out
  EXPECT_LT(largestMove(atStart, heads()), 1e-3f) << "nothing moves without a drag";
  tapAt(plat::Vec2(440, 520));
  t.seconds(1.0f);
  EXPECT_LT(largestMove(atStart, heads()), 1e-3f) << "a tap does not turn the model";
  drag(plat::Vec2(440, 40), plat::Vec2(200, 0));
  t.seconds(1.0f);
  EXPECT_LT(largestMove(atStart, heads()), 1e-3f) << "a drag over the booster bar does not turn the model";

  const plat::Quat before = model.rotation();
  drag(plat::Vec2(440, 520), plat::Vec2(200, 0));
  t.seconds(2.0f);
  const std::vector<plat::Vec3> turned = heads();
  EXPECT_GT(plat::Quat::angle(before, model.rotation()), 20.0f);
  EXPECT_GT(plat::Vec3::dot(model.up(), plat::Vec3::up()), 0.9999f) << "turned about the up axis only";
  const plat::Vec3 pivot = model.position();
  for (size_t i = 0; i < atStart.size(); ++i) {
    EXPECT_NEAR(turned[i].y, atStart[i].y, 1e-3f) << "screw " << i << " left the table's plane";
    EXPECT_NEAR((turned[i] - pivot).magnitude(), (atStart[i] - pivot).magnitude(), 1e-3f) << "screw " << i;
  }
  t.seconds(3.0f);
  EXPECT_LT(largestMove(turned, heads()), 0.05f) << "the coasting ends and no idle turn follows";
}

// A block that drops out of a flat model leaves it; the model then turns about its remaining blocks,
// whose centre glides to where the model stands.
TEST_F(FlatLevelFixture, TheModelTurnsAboutTheBlocksLeftAfterOneDrops) {
  plat::LogCapture log;
  startLevel(1, true);
  auto* turn = LevelManagerUnvuvudUze::instance->bigCubesHolder->getComponent<Vantorel::DragRotate>();
  ASSERT_TRUE(turn);
  t.seconds(0.5f);
  std::vector<CubeWithScrews*> blocks = turn->gameObject().getComponentsInChildren<CubeWithScrews>();
  ASSERT_EQ(blocks.size(), 3u);
  CubeWithScrews& first = *blocks.front();
  for (plat::Transform* spot : first.transform().children()) spot->gameObject().setActive(false);
  first.TryToMakeCubeFall();
  EXPECT_NE(first.transform().parent(), &turn->transform()) << "the dropped block left the model";
  t.seconds(1.0f);
  plat::Vec3 centre;
  for (plat::Transform* b : turn->transform().children()) centre += b->position();
  centre = centre / static_cast<float>(turn->transform().childCount());
  EXPECT_EQ(turn->transform().childCount(), 2);
  EXPECT_LT((centre - turn->startPosition).magnitude(), 1e-3f);
  EXPECT_FALSE(log.contains("No valid children found for pivot calculation."));
}

TEST_F(FlatLevelFixture, AStoredIndexPastTheLevelsShowsNoLevelAndLogsIt) {
  plat::LogCapture log;
  plat::Prefs::setInt("Theme_select", 0);
  plat::Prefs::setInt("Game_LevelIndex", LevelLibrary::flatLevelCount());
  t->scenes().loadNow("Flat_Levels");
  t.frames(3);
  EXPECT_TRUE(log.contains("LevelManager: Invalid level index"));
  EXPECT_FALSE(Vantorel::LevelManager::instance->currentLevelInstance);
  EXPECT_FALSE(t->find("ContainersHolderFinalPositions"));
}

TEST_F(FlatLevelFixture, ALevelsFolderOverridesABuiltInFileAndABrokenOneLeavesItsIndexEmpty) {
  std::ofstream(t.dataDir() + "/flat_0.json") << R"({ "buffer": 3, "containers": [ { "color": "Red", "holes": 1 } ],
      "blocks": [ { "position": [0, 0, 0], "screws": [ { "color": "Red", "spot": [0, 0] } ] } ] })";
  std::ofstream(t.dataDir() + "/flat_1.json") << R"({ "containers": [ { "color": 42 } ], "blocks": [] })";
  struct Reset {
    ~Reset() { LevelLibrary::setFolder(""); }
  } reset;
  LevelLibrary::setFolder(t.dataDir());

  startLevel(0, true);
  EXPECT_EQ(ContainersManager::instance->nonColoredHoles->holes.size(), 3u);
  EXPECT_EQ(LevelManagerUnvuvudUze::instance->CurrentScrews().size(), 1u);

  plat::LogCapture log;
  plat::Prefs::setInt("Game_LevelIndex", 1);
  t->scenes().loadNow("Flat_Levels");
  t.frame();
  EXPECT_TRUE(log.contains("LevelLibrary: flat_1.json: containers[0]: colour index 42 is outside the palette"));
  EXPECT_TRUE(log.contains("LevelManager: Invalid level index 1"));
  Vantorel::LevelManager& flow = *Vantorel::LevelManager::instance;
  EXPECT_FALSE(flow.currentLevelInstance);
  EXPECT_TRUE(flow.levelModels[2]) << "the other levels are still built";
}

}  // namespace
}  // namespace content_test
