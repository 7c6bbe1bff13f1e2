// Cameras: conversions between world, viewport and screen points, rays, main camera.
#include <gtest/gtest.h>

#include "MathPrinters.h"

#include <cmath>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace plat::test {
namespace {

// Puts a camera in a tilted pose on a 1080 by 2340 screen and checks that its point, matrix and
// ray conversions agree with each other. The fixture's SetUp builds that camera once per CamCase,
// so the four parameterised tests run for perspective and orthographic, each with a full and an
// inset viewport. Expected values come from the transform, the pixel rectangle and plain
// trigonometry. The last two tests build their own runtime and cover the aspect ratio and the
// choice of the main camera.
struct CamCase {
  // Becomes the end of the generated test name, so it must be unique in the list and hold just
  // letters, digits or underscores.
  const char* label;
  bool ortho;
  // Fractions of the screen, not pixels: {0.1, 0.25, 0.5, 0.6} gives a pixel rectangle at (108,
  // 585) that is 540 wide and 1404 high.
  Rect viewport;
};

class CameraConversions : public ::testing::TestWithParam<CamCase> {
 protected:
  void SetUp() override {
    t.rt().screen().width = 1080;
    t.rt().screen().height = 2340;
    GameObject* go = t->createObject("cam");
    go->transform().setPosition({1, 2, -10});
    go->transform().setRotation(Quat::euler(10, 30, 5));
    cam = go->addComponent<Camera>();
    // Size and field of view are both set in every case, but the projection picks which one shapes
    // the view: half height 6 when orthographic, half angle 25 degrees when perspective.
    cam->setOrthographic(GetParam().ortho);
    cam->setOrthographicSize(6);
    cam->setFieldOfView(50);
    cam->setRect(GetParam().viewport);
  }
  TestRuntime t;
  Camera* cam = nullptr;
};

TEST_P(CameraConversions, WorldScreenAndViewportRoundTrip) {
  // Each point lies in front of the tilted camera. The perspective case divides by depth, so a
  // point on the camera plane could not be converted back.
  const Vec3 points[] = {{0, 0, 0}, {3, -2, 5}, {-4, 7, 20}, {1.5f, 2.5f, -8}};
  for (const Vec3& p : points) {
    Vec3 s = cam->worldToScreenPoint(p);
    expectNear(cam->screenToWorldPoint(s), p, 2e-3f, "screen " + p.toString());
    Vec3 v = cam->worldToViewportPoint(p);
    expectNear(cam->viewportToWorldPoint(v), p, 2e-3f, "viewport " + p.toString());
    // This tolerance is in pixels while the two above are in world units, which is why it is ten
    // times looser.
    expectNear(cam->viewportToScreenPoint(v), s, 2e-2f, "viewport to screen " + p.toString());
    // The depth is the distance in front of the camera plane.
    float depth = Vec3::dot(p - cam->transform().position(), cam->transform().forward());
    EXPECT_NEAR(s.z, depth, 1e-3f);
  }
}

TEST_P(CameraConversions, ViewEdgesAndCentreLandOnTheViewportRectangle) {
  const Transform& tr = cam->transform();
  const float d = 12;
  // A point straight ahead must map to the middle of the view whatever the rotation, with its
  // distance d kept as the third component.
  Vec3 centre = tr.position() + tr.forward() * d;
  expectNear(cam->worldToViewportPoint(centre), Vec3(0.5f, 0.5f, d), 1e-4f, "centre");
  Rect px = cam->pixelRect();
  Vec3 s = cam->worldToScreenPoint(centre);
  EXPECT_NEAR(s.x, px.center().x, 0.05f);
  EXPECT_NEAR(s.y, px.center().y, 0.05f);
  // Top edge of the view: half height at that depth straight above the centre.
  float half = GetParam().ortho ? 6.0f : d * std::tan(25.0f * mathf::kDeg2Rad);
  // In perspective the half height is 12 * tan(25 degrees), about 5.6. It has to be measured along
  // the camera's own up axis, as the camera is rolled and world up would miss the edge.
  Vec3 top = cam->worldToViewportPoint(centre + tr.up() * half);
  EXPECT_NEAR(top.y, 1.0f, 1e-4f);
  // Half width is half height times aspect. For the inset viewport the aspect is 540 / 1404, about
  // 0.385, so the orthographic half width is about 2.3.
  Vec3 right = cam->worldToViewportPoint(centre + tr.right() * half * cam->aspect());
  EXPECT_NEAR(right.x, 1.0f, 1e-4f);
  EXPECT_NEAR(cam->worldToScreenPoint(centre + tr.right() * half * cam->aspect()).x, px.xMax(), 0.05f);
}

TEST_P(CameraConversions, MatricesAgreeWithThePointConversions) {
  Vec3 p(2, 1, 6);
  Vec4 clip = cam->projectionMatrix() * Vec4(cam->worldToCameraMatrix().multiplyPoint3x4(p), 1);
  Vec3 vp = cam->worldToViewportPoint(p);
  // Dividing by w gives -1 to 1, and adding 1 and halving gives the viewport's 0 to 1, so a clip
  // ratio of 0 becomes 0.5. In the orthographic case w is 1 and the division changes nothing.
  EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, vp.x, 1e-4f);
  EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, vp.y, 1e-4f);
  expectNear(cam->cameraToWorldMatrix().multiplyPoint3x4(cam->worldToCameraMatrix().multiplyPoint3x4(p)), p, 1e-4f,
             "view round trip");
}

TEST_P(CameraConversions, ScreenRaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
  Rect px = cam->pixelRect();
  Ray centre = cam->screenPointToRay(Vec3(px.center().x, px.center().y, 0));
  expectNear(centre.direction, cam->transform().forward(), 1e-4f, "centre direction");
  expectNear(centre.origin, cam->transform().position() + cam->transform().forward() * cam->nearClipPlane(), 1e-4f,
             "centre origin");
  // An off-centre pixel, where perspective rays diverge from the forward axis: for the inset
  // viewport it is (594, 865.8). The offsets start at px.x and px.y because screen points count
  // from the screen's corner, not the viewport's.
  Vec3 corner(px.x + px.width * 0.9f, px.y + px.height * 0.2f, 0);
  Ray r = cam->screenPointToRay(corner);
  // Here 30 is depth from the camera plane, not distance along the ray, so the ray parameter is
  // found by projecting onto the direction.
  Vec3 far = cam->screenToWorldPoint(Vec3(corner.x, corner.y, 30));
  // The far point lies on the ray.
  Vec3 onRay = r.getPoint(Vec3::dot(far - r.origin, r.direction));
  expectNear(onRay, far, 2e-3f, "corner ray");
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraConversions,
                         ::testing::Values(CamCase{"PerspectiveFull", false, {0, 0, 1, 1}},
                                           CamCase{"PerspectiveInset", false, {0.1f, 0.25f, 0.5f, 0.6f}},
                                           CamCase{"OrthoFull", true, {0, 0, 1, 1}},
                                           CamCase{"OrthoInset", true, {0.1f, 0.25f, 0.5f, 0.6f}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Cameras, AspectFollowsTheScreenAndTheViewportUnlessFixed) {
  TestRuntime t;
  t.rt().screen().width = 1080;
  t.rt().screen().height = 2340;
  Camera* c = t->createObject("c")->addComponent<Camera>();
  EXPECT_NEAR(c->aspect(), 1080.0f / 2340.0f, 1e-6f);
  // The viewport is half the screen's height, 2340 * 0.5 = 1170 pixels, so the aspect doubles from
  // about 0.46 to 0.92.
  c->setRect({0, 0.25f, 1, 0.5f});
  EXPECT_NEAR(c->aspect(), 1080.0f / 1170.0f, 1e-6f);
  EXPECT_EQ(c->pixelHeight(), 1170);
  t.rt().screen().width = 2340;
  t.rt().screen().height = 1080;
  // The viewport set earlier still applies after the screen turns: 1080 * 0.5 = 540 pixels high.
  EXPECT_NEAR(c->aspect(), 2340.0f / 540.0f, 1e-6f);
  c->setAspect(2);
  EXPECT_FLOAT_EQ(c->aspect(), 2);
  // A fixed aspect wins over screen and viewport until this call makes it follow them again.
  c->resetAspect();
  EXPECT_NEAR(c->aspect(), 2340.0f / 540.0f, 1e-6f);
}

TEST(Cameras, MainPrefersTheTaggedEnabledCameraElseTheFirst) {
  TestRuntime t;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = t->createObject("first")->addComponent<Camera>();
  GameObject* tagged = t->createObject("tagged");
  tagged->setTag("MainCamera");
  // The tagged camera is added second, so returning it shows that the tag outranks creation order.
  Camera* main = tagged->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  main->setEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  main->setEnabled(true);
  // Deactivating the object must rule the camera out just as disabling the component does.
  tagged->setActive(false);
  EXPECT_EQ(Camera::main(), first);
  tagged->setActive(true);
  EXPECT_EQ(Camera::main(), main);
  t->destroy(tagged);
  EXPECT_EQ(Camera::main(), first);  // a pending destroy no longer counts
  // Removal is completed by the frame, and only then is the count checked.
  t.frame();
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

}  // namespace
}  // namespace plat::test
