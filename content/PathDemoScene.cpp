/*
 * Lays out a small course in the z = 0 plane and wires it up. Two walls, a flag and a ball are
 * made from primitives, a grid and a path finder share one object, and a button calls the finder
 * by operation name. The obstacle layer links the parts: walls are put on it and the grid's mask
 * selects it.
 */
#include "content/PathDemoScene.h"

#include "content/SceneUi.h"
#include "mechanics/GridManager.h"
#include "mechanics/Pathfinding.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"

namespace {

using plat::Vec2;
using plat::Vec3;

// Makes its own material for each block, so colouring one does not recolour another.
plat::GameObject* block(const char* name, plat::PrimitiveType type, const Vec3& at, const Vec3& size,
                        const plat::Color& colour) {
  plat::GameObject* g = plat::createPrimitiveWithCollider(type, name);
  g->transform().setPosition(at);
  g->transform().setLocalScale(size);
  auto mat = std::make_shared<plat::Material>(name);
  mat->setColor(colour);
  g->getComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
  return g;
}

}  // namespace

void PathDemoScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &PathDemoScene::build); }

void PathDemoScene::build(plat::Runtime& rt) {
  plat::GameObject* cam = rt.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 0, -20});
  cam->addComponent<plat::Camera>();

  // Two walls with gaps at opposite ends, so the way winds between them.
  for (const auto& [at, size] : {std::pair{Vec3(-1.5f, 1, 0), Vec3(0.8f, 5.8f, 1)},
                              std::pair{Vec3(1.5f, -1, 0), Vec3(0.8f, 5.8f, 1)}}) {
    // The first wall spans y from -1.9 to 3.9 and the second from -3.9 to 1.9. In a field reaching
    // from -4 to 4, that leaves an opening of about 2 below the first and above the second.
    plat::GameObject* wall = block("Wall", plat::PrimitiveType::Cube, at, size, plat::Color::gray());
    wall->setLayer(kObstacleLayer);
  }
  plat::GameObject* flag = block("Flag", plat::PrimitiveType::Cube, {4.5f, 3.5f, 0}, {0.6f, 0.6f, 0.6f},
                                 plat::Color::green());
  plat::GameObject* ball = block("Ball", plat::PrimitiveType::Sphere, {-4.5f, -3.5f, 0}, {0.8f, 0.8f, 0.8f},
                                 plat::Color::red());

  plat::GameObject* gridGo = rt.createObject("PathGrid");
  auto* grid = gridGo->addComponent<Vantorel::GridManager>();
  grid->gridWorldSize = {10, 8};
  // A radius of 0.5 makes a node 1 wide, so 10 by 8 units hold 10 by 8 nodes. Ball and flag, at
  // (-4.5, -3.5) and (4.5, 3.5), then stand in the middle of opposite corner squares.
  grid->nodeRadius = 0.5f;
  // The ball and the flag have colliders too, but they are not put on this layer, so they do not
  // count as obstacles.
  grid->obstacleMask = plat::LayerMask::only(kObstacleLayer);
  auto* finder = gridGo->addComponent<Vantorel::Pathfinding>();
  // The ball is what moves and the flag is where it goes; both must exist before this call.
  finder->SetDetails(&ball->transform(), &flag->transform());

  rt.module<plat::EventSystem>();  // interface touches
  plat::GameObject* canvas = SceneUi::canvas(rt, "Canvas", 0);
  SceneUi::button(rt, "Go", canvas->transform(), Vec2(SceneUi::kWidth / 2, SceneUi::kHeight * 0.1f), "Go", finder,
                  "FollowPathToTarget");
}
