// Meshes (primitives, validation) and renderer world bounds.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SpriteRenderer.h"

namespace plat::test {
namespace {

// Checks the built-in shapes, the rules for editing a mesh and the world-space boxes of renderers.
// Each PrimCase pairs a shape with its expected full size, and one parameterised test walks that
// shape's triangles to compare winding with normals. The remaining tests build small meshes or
// objects by hand, so the expected boxes and normals can be worked out on paper.
struct PrimCase {
  PrimitiveType type;
  Vec3 size;
  // True where the origin lies inside the shape. The plane and quad pass through the origin, so
  // their outward product would be 0 and fail the strict check.
  bool closed;
};

class PrimitiveMeshes : public ::testing::TestWithParam<PrimCase> {};

TEST_P(PrimitiveMeshes, HaveTheUnitSizeAndOutwardConsistentFaces) {
  auto m = Mesh::primitive(GetParam().type);
  ASSERT_NE(m, nullptr);
  // Asking twice must give the same object, not an equal one, so an edit to it would reach all its
  // users.
  EXPECT_EQ(Mesh::primitive(GetParam().type), m);  // shared
  EXPECT_EQ(m->bounds().center, Vec3());
  EXPECT_EQ(m->bounds().size(), GetParam().size) << m->bounds().size().toString();
  ASSERT_EQ(m->normals().size(), m->vertexCount());
  ASSERT_EQ(m->uvs().size(), m->vertexCount());
  const auto& v = m->vertices();
  const auto& t = m->triangles();
  ASSERT_FALSE(t.empty());
  for (size_t k = 0; k < t.size(); k += 3) {
    Vec3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
    // The cross product follows the winding order, and its length is twice the triangle's area, so
    // a collapsed triangle has no usable direction.
    Vec3 face = Vec3::cross(b - a, c - a);
    if (face.sqrMagnitude() < 1e-12f) continue;  // degenerate pole triangles
    // Winding agrees with the stored normals; for closed shapes they point away from the centre.
    Vec3 n = m->normals()[t[k]] + m->normals()[t[k + 1]] + m->normals()[t[k + 2]];
    // Only the sign matters, so neither vector is normalised. Summing the three corner normals
    // also suits curved shapes, where they differ.
    ASSERT_GT(Vec3::dot(face, n), 0) << "triangle " << k / 3;
    if (GetParam().closed) {
      ASSERT_GT(Vec3::dot(face, (a + b + c) / 3), 0) << "triangle " << k / 3;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshes,
                         ::testing::Values(PrimCase{PrimitiveType::Cube, {1, 1, 1}, true},
                                           PrimCase{PrimitiveType::Sphere, {1, 1, 1}, true},
                                           PrimCase{PrimitiveType::Capsule, {1, 2, 1}, true},
                                           PrimCase{PrimitiveType::Cylinder, {1, 2, 1}, true},
                                           PrimCase{PrimitiveType::Plane, {10, 0, 10}, false},
                                           PrimCase{PrimitiveType::Quad, {1, 1, 0}, false}));

TEST(Meshes, BadIndexListsAreRefusedAndEditsStayOnTheOwnCopy) {
  LogCapture cap;
  Mesh m("tri");
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  EXPECT_FALSE(m.setTriangles({0, 1}));
  // Three vertices allow indices 0 to 2, so 3 is out of range; the list before it fails because
  // its length is not a multiple of three. A refused list leaves the mesh without triangles.
  EXPECT_FALSE(m.setTriangles({0, 1, 3}));
  EXPECT_TRUE(m.triangles().empty());
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
  EXPECT_TRUE(m.setTriangles({0, 1, 2}));
  m.recalculateNormals();
  // The edges are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1).
  EXPECT_EQ(m.normals()[0], Vec3(0, 0, -1));
  EXPECT_EQ(m.bounds().max(), Vec3(1, 1, 0));

  TestRuntime t;
  GameObject* cube = Primitives::create(PrimitiveType::Cube);
  auto* f = cube->getComponent<MeshFilter>();
  // As with materials, this getter gives the filter a private copy, which the shared getter
  // returns from then on.
  auto own = f->mesh();
  own->setVertices({{0, 0, 0}, {4, 4, 4}});
  EXPECT_EQ(Mesh::primitive(PrimitiveType::Cube)->bounds().size(), Vec3(1, 1, 1));
  EXPECT_EQ(f->sharedMesh(), own);
}

TEST(RendererBounds, FollowTheObjectsPoseInWorldSpace) {
  TestRuntime t;
  GameObject* parent = t->createObject("p");
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setLocalScale({2, 2, 2});
  GameObject* cube = Primitives::create(PrimitiveType::Cube, "c", &parent->transform());
  cube->transform().setLocalPosition({0, 1, 0});
  cube->transform().setLocalRotation(Quat::euler(0, 45, 0));
  Bounds b = cube->getComponent<MeshRenderer>()->bounds();
  // The parent's scale applies to the local offset: y is 1 * 2 = 2, and x comes from the parent's
  // 10.
  EXPECT_EQ(b.center, Vec3(10, 2, 0));
  float diag = 2 * std::sqrt(2.0f);
  // The cube's side is 2 after scaling. Turned 45 degrees about y, its width and depth grow to the
  // diagonal, about 2.83, while the height stays 2.
  EXPECT_NEAR(b.size().x, diag, 1e-4f);
  EXPECT_NEAR(b.size().y, 2, 1e-4f);
  EXPECT_NEAR(b.size().z, diag, 1e-4f);

  // Without a mesh the box is empty at the object's position.
  auto* bare = t->createObject("bare")->addComponent<MeshRenderer>();
  bare->transform().setPosition({1, 2, 3});
  EXPECT_EQ(bare->bounds().center, Vec3(1, 2, 3));
  EXPECT_EQ(bare->bounds().size(), Vec3());

  // A sprite's box sits around its pivot: 200 x 100 pixels at 100 per unit, pivot bottom-left.
  auto* sr = t->createObject("s")->addComponent<SpriteRenderer>();
  sr->setSprite(std::make_shared<Sprite>("icon", Vec2(200, 100), Vec2(0, 0), 100));
  // The sprite is 2 by 1 units and extends right and up from its pivot, so its centre is at (1,
  // 0.5).
  EXPECT_EQ(sr->bounds().center, Vec3(1, 0.5f, 0));
  // Flipping mirrors around the pivot, not around the sprite's middle, so the centre moves to x =
  // -1.
  sr->setFlipX(true);
  EXPECT_EQ(sr->bounds().center, Vec3(-1, 0.5f, 0));
}

}  // namespace
}  // namespace plat::test
