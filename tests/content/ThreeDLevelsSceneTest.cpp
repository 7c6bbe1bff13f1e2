// The "3D_Levels" scene for every built-in 3D level: one rotator per model
// with the file's blocks as its children, only the first model shown, screws
// standing on their faces, the pivot glide that centres the blocks where the
// rotator stood, and turning by drags only inside the display's turning area.
#include "ThreeDLevelFixture.h"

#include <fstream>

#include "content/LevelFile.h"
#include "content/LevelLibrary.h"
#include "content/LevelLoader.h"
#include "jam/CubeWithScrews.h"
#include "jam/ScrewsLeftCounter.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"

namespace content_test {
namespace {

class EveryThreeDLevel : public ThreeDLevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EveryThreeDLevel, IsBuiltAsItsFileSays) {
  plat::LogCapture log;
  const int index = GetParam();
  std::optional<LevelFile> file = LevelLibrary::threeDLevel(index);
  ASSERT_TRUE(file);
  startLevel(index, true);
  Vantorel::LevelManager& flow = *Vantorel::LevelManager::instance;
  ASSERT_EQ(static_cast<int>(flow.levelModels.size()), LevelLibrary::threeDLevelCount());
  plat::GameObject& level = *flow.currentLevelInstance;
  EXPECT_EQ(level.name(), "Level_" + std::to_string(index));
  ASSERT_EQ(queued.size(), file->containers.size());

  // One rotator per model, the file's blocks its direct children; only the first is shown.
  ModelSwitcher* models = switcher();
  ASSERT_TRUE(models);
  ASSERT_EQ(models->models.size(), file->models.size());
  EXPECT_EQ(LevelManagerUnvuvudUze::instance->bigCubesHolder.get(), level.transform().find("Models"));
  for (size_t m = 0; m < file->models.size(); ++m) {
    Vantorel::DragRotate* turn = rotator(static_cast<int>(m));
    ASSERT_TRUE(turn) << "model " << m;
    EXPECT_EQ(models->models[m].get(), &turn->gameObject());
    EXPECT_FALSE(turn->isFlatLevel);
    EXPECT_EQ(turn->gameObject().activeSelf(), m == 0) << "model " << m;
    const std::vector<LevelFile::Block>& blocks = file->models[m].blocks;
    ASSERT_EQ(turn->transform().childCount(), blocks.size());
    for (size_t b = 0; b < blocks.size(); ++b) {
      plat::Transform& block = *turn->transform().child(static_cast<int>(b));
      EXPECT_EQ(block.name(), blocks[b].name);
      EXPECT_NE(block.name().find(turn->includeObjectsWithNameIntoPivotCalculation), std::string::npos);
      EXPECT_EQ(block.getComponent<CubeWithScrews>()->canSwing, blocks[b].swing);
      // Each spot stands on its face: the screw's up axis is the face normal.
      for (size_t s = 0; s < blocks[b].screws.size(); ++s) {
        plat::Transform& spot = *block.child(static_cast<int>(s));
        const plat::Vec3 normal = block.transformDirection(LevelFile::faceNormal(blocks[b].screws[s].face));
        EXPECT_GT(plat::Vec3::dot(spot.up(), normal), 0.999f) << spot.name();
      }
    }
  }
  std::vector<ScrewForJam*> screws = LevelManagerUnvuvudUze::instance->CurrentScrews();
  ASSERT_EQ(static_cast<int>(screws.size()), file->screwCount(0)) << "only the shown model's screws are in play";

  // The model, the parking slots and the buffer row are in view.
  plat::Camera& cam = *plat::Camera::main();
  Vantorel::DragRotate& shown = *rotator(0);
  std::vector<plat::Vec3> inView = {shown.transform().position()};
  for (plat::Transform* slot : t->find("ContainersHolderFinalPositions")->transform().children())
    inView.push_back(slot->position());
  inView.push_back(ContainersManager::instance->nonColoredHoles->transform().position());
  for (const plat::Vec3& p : inView) {
    const plat::Vec3 vp = cam.worldToViewportPoint(p);
    EXPECT_TRUE(vp.x > 0.05f && vp.x < 0.95f && vp.y > 0.1f && vp.y < 0.9f && vp.z > 0)
        << "(" << p.x << ", " << p.y << ", " << p.z << ") at viewport " << vp.x << ", " << vp.y;
  }
  // Some screw is in view from the start, and some only once the model is turned.
  int facing = 0;
  for (ScrewForJam* s : screws) facing += facesCamera(*s) ? 1 : 0;
  EXPECT_GT(facing, 0);
  EXPECT_LT(facing, static_cast<int>(screws.size()));

  // Re-centred: the blocks' centre glides to where the rotator stood, and the count is shown.
  t.seconds(1.2f);
  plat::Vec3 centre;
  for (plat::Transform* b : shown.transform().children()) centre += b->position();
  centre = centre * (1.0f / static_cast<float>(shown.transform().childCount()));
  EXPECT_LT((centre - shown.startPosition).magnitude(), 1e-3f);
  EXPECT_LT((shown.startPosition - level.transform().transformPoint(LevelLoader::kModelCentre)).magnitude(), 1e-4f);
  EXPECT_EQ(PauseManager::instance->screwCount->text(), "Screws left: " + std::to_string(file->screwCount(0)));
  EXPECT_EQ(PauseManager::instance->levelText->text(), std::to_string(index + 1));
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryThreeDLevel, ::testing::Range(0, LevelLibrary::threeDLevelCount()));

struct DragCase {
  const char* name;
  plat::Vec2 from;  // where the finger goes down
  bool turns;       // the model turns
};

class DragInTheTurningArea : public ThreeDLevelFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragInTheTurningArea, TurnsTheModelOnlyInsideIt) {
  startLevel(0, true);
  t.seconds(0.5f);
  Vantorel::DragRotate& turn = *rotator(0);
  const plat::Quat before = turn.transform().rotation();
  drag(GetParam().from, plat::Vec2(200, 0));
  t.frames(3);
  const float angle = plat::Quat::angle(before, turn.transform().rotation());
  if (GetParam().turns)
    EXPECT_GT(angle, 20.0f);
  else
    EXPECT_LT(angle, 0.5f) << "the booster bar and the top of the screen do not turn the model";
}

INSTANTIATE_TEST_SUITE_P(Points, DragInTheTurningArea,
                         ::testing::Values(DragCase{"BelowTheModel", plat::Vec2(440, 520), true},
                                           DragCase{"BelowTheBoosterBar", plat::Vec2(440, 40), false},
                                           DragCase{"OverTheSlots", plat::Vec2(440, 2000), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeDLevelFixture, AStoredIndexPastTheLevelsShowsNoLevelAndLogsIt) {
  plat::LogCapture log;
  plat::Prefs::setInt("Theme_select", 1);
  plat::Prefs::setInt("Game_LevelIndex2", LevelLibrary::threeDLevelCount());
  t->scenes().loadNow("3D_Levels");
  t.frames(3);
  EXPECT_TRUE(log.contains("LevelManager: Invalid level index"));
  EXPECT_FALSE(Vantorel::LevelManager::instance->currentLevelInstance);
}

TEST_F(ThreeDLevelFixture, AFileWithoutAModelListIsNoThreeDLevelAndLeavesItsIndexEmpty) {
  std::ofstream(t.dataDir() + "/3d_0.json") << R"({ "containers": [ { "color": "Red", "holes": 1 } ],
      "blocks": [ { "position": [0, 0, 0], "screws": [ { "color": "Red", "spot": [0, 0] } ] } ] })";
  struct Reset {
    ~Reset() { LevelLibrary::setFolder(""); }
  } reset;
  LevelLibrary::setFolder(t.dataDir());
  plat::LogCapture log;
  plat::Prefs::setInt("Theme_select", 1);
  plat::Prefs::setInt("Game_LevelIndex2", 0);
  t->scenes().loadNow("3D_Levels");
  t.frame();
  EXPECT_TRUE(log.contains("LevelLibrary: 3d_0.json: a 3D level needs a list of models"));
  Vantorel::LevelManager& flow = *Vantorel::LevelManager::instance;
  EXPECT_FALSE(flow.currentLevelInstance);
  EXPECT_TRUE(flow.levelModels[1]) << "the other levels are still built";
}

}  // namespace
}  // namespace content_test
