// The level creator scene end to end: the shipped script builds a board with
// the mouse, tries it in the test game and saves it; the saved level is listed
// in the creator, loads again, and plays to a win as a scene of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>

#include "LevelSceneFixture.h"
#include "app/InputScript.h"
#include "content/LevelCreatorScene.h"
#include "framework/PhysicalButton.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/CreatorLevelFile.h"
#include "mechanics/LevelCreator.h"
#include "mechanics/Screw.h"
#include "stacks/SelectableAfterPlaced.h"
#include "platform/base/LogCapture.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Button.h"
#include "stacks/GridGenerator.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/UnlockableGrid.h"

namespace content_test {
namespace {

using Vantorel::CreatorLevelFile;

class CreatorScene : public LevelSceneFixture {
 protected:
  // A shipped script, its times counted from `from` seconds of the run (a script's times are
  // seconds since the run began).
  std::optional<InputScript> script(const std::string& file, double from = 0) {
    std::string text, error;
    EXPECT_EQ(plat::TextFile::read(std::string(APP_SCRIPTS_DIR) + "/" + file, text, error), plat::TextFile::Result::Ok);
    std::istringstream lines(text);
    std::string line, shifted;
    while (std::getline(lines, line)) {
      std::istringstream in(line);
      double time = 0;
      std::string rest;
      if (line.empty() || line[0] == '#' || !(in >> time)) {
        shifted += line + "\n";
        continue;
      }
      std::getline(in, rest);
      shifted += std::to_string(time + from) + rest + "\n";
    }
    std::optional<InputScript> s = InputScript::parse(shifted, error);
    EXPECT_TRUE(s) << error;
    return s;
  }
  // Plays a level's script until the level is won or lost (or the frames run out).
  void playUntilOver(InputScript& s, int frames = 1500) {
    for (int i = 0; i < frames && !cleared() && !failed(); ++i) {
      s.update(t.rt());
      t.frame();
    }
  }
  void replay(InputScript& s) {
    while (!s.finished()) {
      s.update(t.rt());
      t.frame();
    }
    t.seconds(0.5f);
  }
  Vantorel::GridGenerator* board(const std::string& name) {
    plat::GameObject* go = t->find(name);
    return go ? go->getComponent<Vantorel::GridGenerator>() : nullptr;
  }
  // The board the shipped creator script builds: cell 1 blocked, cell 3 locked (at the creator's
  // price of 5), cell 5 gone.
  static CreatorLevelFile scriptedBoard() {
    CreatorLevelFile f;
    f.gridType = static_cast<int>(Vantorel::GridTypes::GridType::Hexagon);
    f.spawnPattern = static_cast<int>(Vantorel::GridGenerator::SpawnPattern::Circular);
    f.outerRings = 1;
    f.columnDistance = 1.3f;
    f.deleted = {5};
    f.markers = {{1, static_cast<int>(Vantorel::OccupiedGrid::LockType::Occupied), 0},
                 {3, static_cast<int>(Vantorel::OccupiedGrid::LockType::Locked), 5}};
    return f;
  }
};

TEST_F(CreatorScene, TheShippedScriptBuildsTestsAndSavesALevel) {
  plat::LogCapture log;
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::kName));
  t.frame();
  auto* creator = t->findObjectOfType<Vantorel::LevelCreator>();
  ASSERT_NE(creator, nullptr);
  std::optional<InputScript> s = script("level_creator_build_test_save.txt");
  ASSERT_TRUE(s);
  // Up to the test game: the edited board stays as built while its copy is played below it.
  while (t->time().unscaledTime < 5.9) {
    s->update(t.rt());
    t.frame();
  }
  EXPECT_FALSE(creator->showcase->isInGameMode);
  Vantorel::GridGenerator* edited = board("EditedBoard");
  Vantorel::GridGenerator* test = board("TestBoard");
  ASSERT_TRUE(edited && test);
  EXPECT_EQ(edited->transform().childCount(), 6u);
  ASSERT_EQ(test->transform().childCount(), 6u);
  int blocked = 0, locked = 0;
  for (plat::Transform* c : test->transform().children()) {
    auto* state = c->gameObject().getComponent<Vantorel::OccupiedGrid>();
    if (!state->IsOccupied()) continue;
    (state->lockType == Vantorel::OccupiedGrid::LockType::Locked ? locked : blocked)++;
  }
  EXPECT_EQ(blocked, 1);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(test->transform().find("TestCell_5"), nullptr);
  EXPECT_NE(edited->transform().find("EditCell_1")->gameObject().getComponent<Vantorel::PhysicalButton>(), nullptr);

  replay(*s);
  EXPECT_EQ(s->skipped(), 0);
  EXPECT_TRUE(creator->showcase->isInGameMode);  // saved, so it closed without asking
  EXPECT_FALSE(creator->unsavedWorkPopup->activeSelf());
  EXPECT_EQ(edited->transform().childCount(), 0u);
  std::string error;
  std::optional<CreatorLevelFile> saved = CreatorLevelFile::Load(t.dataDir(), 1, error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(*saved, scriptedBoard());
  EXPECT_GE(t->scenes().buildIndexOf(LevelCreatorScene::savedSceneName(1)), 0);  // a scene of its own
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  // Listed in the creator, and loaded again from there.
  creator->OpenLevelCreator();
  t.seconds(0.1f);
  plat::GameObject* load = t->find("Load_1");
  ASSERT_NE(load, nullptr);
  EXPECT_NE(t->find("Play_1"), nullptr);
  load->getComponent<plat::Button>()->press();
  t.frames(3);
  ASSERT_EQ(edited->transform().childCount(), 6u);
  EXPECT_TRUE(edited->transform().find("EditCell_1")->gameObject().getComponent<Vantorel::OccupiedGrid>()->IsOccupied());
  EXPECT_FALSE(creator->HasUnsavedWork());
}

TEST_F(CreatorScene, ASavedLevelPlaysToAWinAsItsOwnScene) {
  plat::LogCapture log;
  std::string error;
  ASSERT_TRUE(plat::TextFile::write(CreatorLevelFile::PathFor(t.dataDir(), 1), scriptedBoard().ToJson(), error)) << error;
  ASSERT_TRUE(LevelCreatorScene::registerSaved(t.rt(), 1));
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::savedSceneName(1)));
  t.frame();
  EXPECT_EQ(t->find("Cell_5"), nullptr);
  std::optional<InputScript> s = script("creator_level_1_win.txt");
  ASSERT_TRUE(s);
  playUntilOver(*s);
  EXPECT_TRUE(cleared());
  EXPECT_EQ(s->skipped(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(CreatorScene, ThePlatesScriptPlacesTurnsColoursPicksHeadsSavesAndTheLevelPlaysToAWin) {
  plat::LogCapture log;
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::kPlatesName));
  t.frame();
  std::optional<InputScript> s = script("level_creator_plates_build_test_save.txt");
  ASSERT_TRUE(s);
  replay(*s);
  EXPECT_EQ(s->skipped(), 0);
  std::string error;
  std::optional<CreatorLevelFile> saved = CreatorLevelFile::Load(t.dataDir(), 1, error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->kind, CreatorLevelFile::Layers);
  EXPECT_EQ(saved->layers, 3);
  ASSERT_EQ(saved->placed.size(), 5u);
  const CreatorLevelFile::Placed& plank = saved->placed[0];
  EXPECT_EQ(plank.prefab, "Shape_Plank");
  EXPECT_NEAR(plank.position.x, 0, 1e-4f);
  EXPECT_NEAR(plank.position.y, 1, 1e-4f);
  EXPECT_EQ(plank.color, 1);  // one wheel notch on from the first palette colour
  EXPECT_NEAR(saved->placed[1].position.x, -0.6f, 1e-4f);
  EXPECT_EQ(saved->placed[1].prefab, "CreatorScrew");
  EXPECT_EQ(saved->placed[1].variant, 1);  // Ctrl and the wheel: the wide head
  EXPECT_EQ(saved->placed[2].variant, 0);
  EXPECT_EQ(saved->placed[3].prefab, "HolePrefab_Big");
  EXPECT_NEAR(saved->placed[3].rotation.z, 90, 1e-3f);  // two right clicks
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  // The saved level plays: both screws into the free holes free the plank.
  t->scenes().loadNow(LevelCreatorScene::savedSceneName(1));
  t.frame();
  std::optional<InputScript> win = script("creator_plates_1_win.txt", t->time().unscaledTime);
  ASSERT_TRUE(win);
  playUntilOver(*win, 1200);
  EXPECT_TRUE(cleared());
  EXPECT_EQ(win->skipped(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(CreatorScene, ThePlatesTestGamePlaysWhileTheEditedWorkStaysInert) {
  plat::LogCapture log;
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::kPlatesName));
  t.frame();
  std::optional<InputScript> s = script("level_creator_plates_build_test_save.txt");
  ASSERT_TRUE(s);
  while (t->time().unscaledTime < 8.95) {  // built, and the test game's copy pinned
    s->update(t.rt());
    t.frame();
  }
  plat::GameObject* holder = t->find("Layers");
  ASSERT_NE(holder, nullptr);
  std::vector<plat::Vec3> edited;
  for (auto* screw : holder->getComponentsInChildren<Vantorel::Screw>(true)) edited.push_back(screw->transform().position());
  ASSERT_EQ(edited.size(), 2u);
  // The first screw lifted out of the copy, screwed into the copy's first free hole.
  const double from = t->time().unscaledTime;
  std::string error;
  std::optional<InputScript> play = InputScript::parse(
      std::to_string(from + 0.2) + " tap 389 1422\n" + std::to_string(from + 0.8) + " tap 137 541\n", error);
  ASSERT_TRUE(play) << error;
  for (int i = 0; i < 200 && !play->finished(); ++i) {
    play->update(t.rt());
    t.frame();
  }
  t.seconds(1.0f);
  bool inHole = false;
  for (auto* screw : t->findObjectsOfType<Vantorel::Screw>()) {
    if (screw->transform().isChildOf(holder->transform())) continue;
    const plat::Vec3 at = screw->transform().position();
    inHole = inHole || (std::abs(at.x + 1.6f) < 0.15f && std::abs(at.y + 2.5f) < 0.15f);
  }
  EXPECT_TRUE(inHole);
  std::vector<plat::Vec3> after;
  for (auto* screw : holder->getComponentsInChildren<Vantorel::Screw>(true)) after.push_back(screw->transform().position());
  EXPECT_EQ(after, edited);  // the edited screws stay where they were placed

  // Saved as built; closing takes the test game away, loose screws included.
  replay(*s);
  std::optional<CreatorLevelFile> saved = CreatorLevelFile::Load(t.dataDir(), 1, error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->placed.size(), 5u);
  EXPECT_EQ(t->findObjectsOfType<Vantorel::Screw>().size(), 2u);
  EXPECT_EQ(t->find("TestGame")->transform().childCount(), 0u);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(CreatorScene, TheNutsScriptBuildsTestsAndSavesANutBoardThatPlaysToAWin) {
  plat::LogCapture log;
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::kNutsName));
  t.frame();
  std::optional<InputScript> s = script("level_creator_nuts_build_test_save.txt");
  ASSERT_TRUE(s);
  while (t->time().unscaledTime < 5.9) {  // built and tried
    s->update(t.rt());
    t.frame();
  }
  Vantorel::GridGenerator* edited = board("EditedNutBoard");
  Vantorel::GridGenerator* test = board("TestNutBoard");
  ASSERT_TRUE(edited && test);
  ASSERT_EQ(edited->transform().childCount(), 4u);
  plat::Transform* spawner = edited->transform().child(0)->find("NutSpawner");
  ASSERT_NE(spawner, nullptr);
  ASSERT_EQ(spawner->childCount(), 3u);
  EXPECT_FALSE(spawner->child(0)->gameObject().getComponent<Vantorel::SelectableAfterPlaced>()->canSelect);
  // The copy plays its nuts on the cells themselves; the edited nuts stay in their spawners.
  ASSERT_EQ(test->transform().childCount(), 1u);
  plat::Transform& copy = *test->transform().child(0);
  ASSERT_EQ(copy.childCount(), 4u);
  EXPECT_EQ(copy.child(0)->find("NutSpawner"), nullptr);
  EXPECT_EQ(copy.getComponentsInChildren<Vantorel::SelectableAfterPlaced>().size(), 6u);
  for (auto* nut : copy.getComponentsInChildren<Vantorel::SelectableAfterPlaced>()) EXPECT_TRUE(nut->canSelect);
  EXPECT_EQ(copy.getComponentsInChildren<Vantorel::PhysicalButton>(true).size(), 0u);
  EXPECT_EQ(edited->transform().child(1)->find("NutSpawner")->childCount(), 3u);

  replay(*s);
  EXPECT_EQ(s->skipped(), 0);
  std::string error;
  std::optional<CreatorLevelFile> saved = CreatorLevelFile::Load(t.dataDir(), 1, error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->kind, CreatorLevelFile::Nuts);
  EXPECT_EQ(saved->columns, 4);
  enum : int { Blue = 0, Red = 1 };
  const std::pair<int, int> nuts[] = {{0, Red}, {0, Blue}, {0, Blue}, {1, Blue}, {1, Red}, {1, Red}};
  ASSERT_EQ(saved->placed.size(), std::size(nuts));
  for (size_t i = 0; i < std::size(nuts); ++i) {
    EXPECT_EQ(saved->placed[i].slot, nuts[i].first) << i;
    EXPECT_EQ(saved->placed[i].color, nuts[i].second) << i;
    EXPECT_TRUE(saved->placed[i].inSpawner) << i;
  }
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  // The saved board is the first tap-to-sort board: its winning script wins it.
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::savedSceneName(1)));
  t.frame();
  std::optional<InputScript> win = script("sort_nuts_0_win.txt", t->time().unscaledTime);
  ASSERT_TRUE(win);
  playUntilOver(*win);
  EXPECT_TRUE(cleared());
  EXPECT_EQ(win->skipped(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(CreatorScene, ASavedNutBoardPlaysItsNutsAsATapToSortLevel) {
  // The first nut-sort board, as a creator would save it: red-blue-blue and blue-red-red
  // (bottom first) on a row of four cells; the nut-sort scene's winning script wins it.
  CreatorLevelFile f;
  f.kind = CreatorLevelFile::Nuts;
  f.gridType = static_cast<int>(Vantorel::GridTypes::GridType::Square);
  f.columns = 4;
  enum : int { Blue = 0, Red = 1 };
  const int stacks[2][3] = {{Red, Blue, Blue}, {Blue, Red, Red}};
  for (int cell = 0; cell < 2; ++cell)
    for (int colour : stacks[cell]) f.placed.push_back({cell, true, "Nut", {}, {}, colour, false});
  plat::LogCapture log;
  std::string error;
  ASSERT_TRUE(plat::TextFile::write(CreatorLevelFile::PathFor(t.dataDir(), 2), f.ToJson(), error)) << error;
  ASSERT_TRUE(LevelCreatorScene::registerSaved(t.rt(), 2));
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::savedSceneName(2)));
  t.frame();
  ASSERT_NE(t->find("Cell_3"), nullptr);
  EXPECT_EQ(t->find("Cell_0")->transform().childCount(), 3u);
  std::optional<InputScript> s = script("sort_nuts_0_win.txt", t->time().unscaledTime);
  ASSERT_TRUE(s);
  playUntilOver(*s);
  EXPECT_TRUE(cleared());
  EXPECT_EQ(s->skipped(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(CreatorScene, OnlyNumberedLevelsBecomeScenes) {
  plat::LogCapture log;
  EXPECT_FALSE(LevelCreatorScene::registerSaved(t.rt(), 0));
  EXPECT_FALSE(LevelCreatorScene::registerSaved(t.rt(), 1000));
  // A scene of a level whose file is gone says so instead of failing.
  ASSERT_TRUE(LevelCreatorScene::registerSaved(t.rt(), 7));
  ASSERT_TRUE(t->scenes().loadNow(LevelCreatorScene::savedSceneName(7)));
  t.frame();
  EXPECT_NE(t->find("Message"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 1);
}

}  // namespace
}  // namespace content_test
