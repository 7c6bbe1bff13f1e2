// The "Flat_Levels" scene for every built-in level: the objects the game code
// finds by name and field, the colours from the level file, and a camera that
// shows every screw head so a tap can reach it.
#include "FlatLevelFixture.h"

#include <fstream>

#include "content/LevelLibrary.h"
#include "content/Palette.h"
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
