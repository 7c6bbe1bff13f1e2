#pragma once
// A small stack board for the stack-mechanics tests: a template root with its
// check queue, cells on layer 1 with a box collider and a sphere probe, and
// coloured pieces (a mesh renderer with its own material, a colour component
// and a jump) stacked on them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SphereCaster.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/ParabolicJump.h"

namespace Vantorel::test {

inline const plat::Color kRed{1, 0, 0, 1};
inline const plat::Color kBlue{0, 0, 1, 1};
inline const plat::Color kGreen{0, 1, 0, 1};
inline const plat::Color kYellow{1, 1, 0, 1};

class StackBoard : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    root = t->createObject("Zedi Vuzeruro Board");
    showcase = root->addComponent<ShowcaseParent>();
    board = t->createObject("Grids", &root->transform());
    queue = t->createObject("Queue", &root->transform())->addComponent<CheckNeighboursQueue>();
    queue->gridsToCheckParent = &board->transform();
  }

  /// A cell at a world position on layer 1, probing its neighbours within 0.6 units.
  CheckNeighbours* cell(const plat::Vec3& pos, const std::string& name = "Cell") {
    plat::GameObject* g = t->createObject(name, &board->transform());
    g->setLayer(1);
    g->transform().setPosition(pos);
    g->addComponent<plat::BoxCollider>()->setSize({0.9f, 0.2f, 0.9f});
    auto* probe = g->addComponent<SphereCaster>();
    probe->sphereRadius = 0.6f;
    probe->sphereCastDirection = plat::Vec3::zero();
    auto* c = g->addComponent<CheckNeighbours>();
    return c;
  }

  /// A piece of a colour on top of a cell (or any parent), at the cell's next stacking place.
  plat::GameObject* piece(plat::Transform& on, const plat::Color& c, const std::string& name = "Piece") {
    plat::GameObject* g = t->createObject(name, &on);
    auto* r = g->addComponent<plat::MeshRenderer>();
    auto m = std::make_shared<plat::Material>("Piece");
    m->setColor(c);
    r->setSharedMaterial(m);
    g->addComponent<ColorManager>();
    g->addComponent<ParabolicJump>();
    const float k = static_cast<float>(on.childCount());
    g->transform().setPosition(on.position() + plat::Vec3::up() * 0.104f * k);
    return g;
  }
  void pieces(CheckNeighbours* c, const std::vector<plat::Color>& bottomFirst) {
    for (const auto& col : bottomFirst) piece(c->transform(), col);
  }
  void pieces(CheckNeighbours* c, const plat::Color& col, int n) {
    for (int i = 0; i < n; ++i) piece(c->transform(), col);
  }
  static plat::Color colorOf(const plat::Transform* p) {
    return p->getComponent<plat::MeshRenderer>()->sharedMaterials()[0]->color();
  }
  static std::vector<plat::Color> colors(const CheckNeighbours* c) {
    std::vector<plat::Color> out;
    for (plat::Transform* p : c->transform().children()) out.push_back(colorOf(p));
    return out;
  }
  static int count(const CheckNeighbours* c) { return static_cast<int>(c->transform().childCount()); }

  /// A top-down orthographic main camera over the origin.
  plat::Camera* camera() {
    plat::GameObject* g = t->createObject("Main Camera");
    g->setTag("MainCamera");
    g->transform().setPosition({0, 10, 0});
    g->transform().setEulerAngles({90, 0, 0});
    auto* cam = g->addComponent<plat::Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(5);
    return cam;
  }
  static plat::Vec2 screenOf(const plat::Vec3& world) {
    const plat::Vec3 p = plat::Camera::main()->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  plat::InputModule& input() { return t->module<plat::InputModule>(); }
  void tapAt(const plat::Vec3& world) {
    input().pressMouse(0, screenOf(world));
    t.frame();
    input().releaseMouse(0, screenOf(world));
    t.frame();
  }

  plat::test::TestRuntime t{7, kFrame};
  plat::GameObject* root = nullptr;
  ShowcaseParent* showcase = nullptr;
  plat::GameObject* board = nullptr;
  CheckNeighboursQueue* queue = nullptr;
};

}  // namespace Vantorel::test
