// Matrices: TRS composition and inverse, projections in the +Z-forward view convention.

#include <gtest/gtest.h>

#include "MathPrinters.h"

namespace plat {
namespace {

// Checks matrix building, composition, inversion and projection against results worked out by
// hand. The parameterised cases push points through a translate-rotate-scale matrix and back
// through its inverse, including mirrored scales and steep pitches. The remaining tests fix the
// conventions other code depends on: column-major storage, products applied right to left, and a
// view space that looks down +Z.
struct TrsCase {
  Vec3 pos;
  Vec3 euler;
  Vec3 scale;
};

class TrsRoundTrip : public ::testing::TestWithParam<TrsCase> {};

TEST_P(TrsRoundTrip, InverseUndoesTheTransformOfPoints) {
  const TrsCase& c = GetParam();
  Quat rot = Quat::euler(c.euler);
  Mat4 m = Mat4::trs(c.pos, rot, c.scale);
  Mat4 inv = m.inverse();
  const Vec3 points[] = {Vec3::zero(), Vec3(1, 2, 3), Vec3(-4, 0.5f, 7), Vec3(100, -50, 25)};
  for (const Vec3& p : points) {
    Vec3 world = m.multiplyPoint3x4(p);
    // Scale first, then rotation, then translation.
    expectNear(world, c.pos + rot * Vec3::scale(c.scale, p), 1e-3f);
    expectNear(inv.multiplyPoint3x4(world), p, 1e-3f);
    // The full projective multiply must agree with the 3x4 one here, since a TRS matrix leaves w
    // at 1.
    expectNear(inv.multiplyPoint(m.multiplyPoint(p)), p, 1e-3f);
  }
  Mat4 prod = m * inv;
  for (int r = 0; r < 4; ++r)
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(prod.at(r, col), r == col ? 1.0f : 0.0f, 1e-5f) << r << "," << col;
  // Vectors take rotation and scale but no translation.
  expectNear(m.multiplyVector(Vec3::forward()), rot * Vec3(0, 0, c.scale.z), 1e-4f);
  // Zero tolerance: the position has to come out exactly as it was put in.
  expectNear(m.getPosition(), c.pos, 0);
}

INSTANTIATE_TEST_SUITE_P(Mat4, TrsRoundTrip,
                         ::testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
                                           TrsCase{{-5, 0, 10}, {0, 90, 0}, {2, 3, 4}},
                                           TrsCase{{0.5f, -7, 2}, {89, 10, -120}, {0.1f, 5, -1}},
                                           TrsCase{{3, 3, 3}, {270, 180, 45}, {-2, 0.5f, 0.5f}}));

TEST(Mat4, StorageIsColumnMajorAndProductsComposeRightToLeft) {
  Mat4 t = Mat4::translate(Vec3(1, 2, 3));
  // Index is column * 4 + row, so the translation in column 3 starts at 12.
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t.m[13], 2.0f);
  EXPECT_EQ(t.at(2, 3), 3.0f);
  Mat4 r = Mat4::rotate(Quat::euler(0, 90, 0));
  // r applied first turns forward to right, then t moves it.
  expectNear((t * r).multiplyPoint3x4(Vec3::forward()), Vec3(2, 2, 3), 1e-6f);
  // The other order: t moves the origin to (1, 2, 3), then the quarter turn about Y sends x to -z
  // and z to x, giving (3, 2, -1).
  expectNear((r * t).multiplyPoint3x4(Vec3::zero()), Vec3(3, 2, -1), 1e-6f);
  EXPECT_TRUE(Mat4().isIdentity());
  EXPECT_EQ(t.transpose().at(3, 0), 1.0f);
  // The determinant is the product of the scales, 2 * 3 * 4 = 24; rotation and translation do not
  // change it.
  EXPECT_NEAR(Mat4::trs(Vec3(4, 5, 6), Quat::euler(10, 20, 30), Vec3(2, 3, 4)).determinant(), 24.0f, 1e-4f);
}

TEST(Mat4, SingularInverseIsZero) {
  // The zero y scale flattens space, so no inverse exists; callers get the zero matrix and can
  // test for it.
  Mat4 flat = Mat4::scale(Vec3(1, 0, 1));
  EXPECT_EQ(flat.inverse(), Mat4::zero());
}

TEST(Mat4, RotationAndScaleAreRecovered) {
  Quat q = Quat::euler(20, -70, 140);
  // Positive scales matter here: a pair of negative ones equals a half turn, so rotation and scale
  // could not be told apart.
  Mat4 m = Mat4::trs(Vec3(1, 2, 3), q, Vec3(2, 0.5f, 3));
  EXPECT_EQ(m.rotation(), q);
  expectNear(m.lossyScale(), Vec3(2, 0.5f, 3), 1e-5f);
}

TEST(Mat4, PerspectiveLooksDownPositiveZ) {
  // With a 90-degree vertical field of view the half height at z = 1 is 1, and aspect 2 makes the
  // half width 2, hence the corner (2, 1, 1) below.
  Mat4 p = Mat4::perspective(90, 2.0f, 1, 101);
  expectNear(p.multiplyPoint(Vec3(0, 0, 1)), Vec3(0, 0, -1), 1e-5f);    // near plane
  expectNear(p.multiplyPoint(Vec3(0, 0, 101)), Vec3(0, 0, 1), 1e-5f);   // far plane
  expectNear(p.multiplyPoint(Vec3(2, 1, 1)), Vec3(1, 1, -1), 1e-5f);    // top-right corner of the near plane
  EXPECT_GT((p * Vec4(0, 0, 5, 1)).w, 0.0f);                           // in front: positive w
  EXPECT_LT((p * Vec4(0, 0, -5, 1)).w, 0.0f);                          // behind the camera
}

TEST(Mat4, OrthoMapsTheBoxToTheUnitCube) {
  Mat4 o = Mat4::ortho(-4, 4, -2, 2, 0.5f, 10.5f);
  expectNear(o.multiplyPoint(Vec3(-4, -2, 0.5f)), Vec3(-1, -1, -1), 1e-5f);
  expectNear(o.multiplyPoint(Vec3(4, 2, 10.5f)), Vec3(1, 1, 1), 1e-5f);
  // Depth is linear in this projection, so the midpoint (0.5 + 10.5) / 2 = 5.5 maps to 0.
  expectNear(o.multiplyPoint(Vec3(0, 0, 5.5f)), Vec3(0, 0, 0), 1e-5f);
}

TEST(Mat4, LookAtPlacesForwardOnTheTarget) {
  // The offset is (3, 0, 4), whose length is 5; that is why the target appears at z = 5 in local
  // space.
  Vec3 eye(1, 2, 3), target(4, 2, 7);
  Mat4 pose = Mat4::lookAt(eye, target);
  expectNear(pose.multiplyPoint3x4(Vec3(0, 0, 5)), target, 1e-5f);
  expectNear(pose.multiplyVector(Vec3::up()), Vec3::up(), 1e-5f);
  // Its inverse is a view matrix: the target lies straight ahead at its distance.
  expectNear(pose.inverse().multiplyPoint3x4(target), Vec3(0, 0, 5), 1e-5f);
}

}  // namespace
}  // namespace plat
