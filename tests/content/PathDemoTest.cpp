// The path finder's demo scene: the shipped script sends the ball around the
// walls to the flag, and the ball never enters a blocked square on its way.
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "app/InputScript.h"
#include "content/PathDemoScene.h"
#include "mechanics/GridManager.h"
#include "platform/base/LogCapture.h"

namespace content_test {
namespace {

class PathDemo : public LevelSceneFixture {};

TEST_F(PathDemo, TheBallFollowsItsPathAroundTheWallsToTheFlag) {
  plat::LogCapture log;
  t->scenes().loadNow(PathDemoScene::kName);
  t.frame();
  auto* grid = t->findObjectOfType<Vantorel::GridManager>();
  ASSERT_NE(grid, nullptr);
  int blocked = 0;
  for (const Vantorel::Node& n : grid->grid) blocked += !n.walkable;
  EXPECT_EQ(blocked, 12);  // two walls of six squares
  plat::GameObject* ball = t->find("Ball");
  plat::GameObject* flag = t->find("Flag");
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/path_demo.txt", error);
  ASSERT_TRUE(script) << error;
  const plat::Vec3 start = ball->transform().position();
  for (int i = 0; i < 60 * 12; ++i) {
    script->update(t.rt());
    t.frame();
    const int node = grid->NodeFromWorldPoint(ball->transform().position());
    ASSERT_GE(node, 0);
    EXPECT_TRUE(grid->grid[static_cast<size_t>(node)].walkable) << "frame " << i;
  }
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_GT(plat::Vec3::distance(ball->transform().position(), start), 5);
  EXPECT_LT(plat::Vec3::distance(ball->transform().position(), flag->transform().position()), 0.6f);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

}  // namespace
}  // namespace content_test
