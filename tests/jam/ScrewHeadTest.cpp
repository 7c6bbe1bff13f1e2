// The screw's head: which tap points lie on it, the probe radius of each mode,
// and which objects cover the head.
#include <gtest/gtest.h>

#include "ScrewLevelFixture.h"
#include "platform/core/Runtime.h"

namespace jamtest {
namespace {

class ScrewHead : public ScrewLevel {};

// A screw standing upright (up = +y) and one turned to face the camera (up = -z) at twice the size:
// the head centre and the probe follow the screw's pose and scale.
TEST_F(ScrewHead, TapPointsOnTheHeadFollowTheTwoSpheresAndTheTopRule) {
  struct Case {
    const char* what;
    bool faceCamera;      // up = -z and scale 2, else up = +y and scale 1
    float rayDistance;
    Vec3 fromProbe;       // tap point relative to the probe centre, in (right, up, forward of the screw)
    bool onHead;
  };
  const Case cases[] = {
      {"head centre", false, 0.07f, {0, -0.07f, 0}, true},
      {"just inside the head sphere", false, 0.07f, {0.149f, -0.07f, 0}, true},
      {"just outside both spheres", false, 0.07f, {0.151f, -0.07f - 0.02f, 0}, false},
      {"top of the probe sphere", false, 0.07f, {0, 0.14f, 0}, false},
      {"side of the probe sphere", false, 0.07f, {0.14f, 0, 0}, true},
      {"underside of the probe sphere", false, 0.2f, {0.1f, -0.1f, 0}, true},
      {"slope just below the limit", false, 0.07f, {0.14f * 0.98178f, 0.14f * 0.19f, 0}, true},
      {"slope just above the limit", false, 0.07f, {0.14f * 0.97771f, 0.14f * 0.21f, 0}, false},
      {"probe centre itself, away from the head", false, 0.2f, {0, 0, 0}, true},
      {"beyond the probe sphere", false, 0.07f, {0.16f, 0, 0}, false},
      {"turned: top of the probe sphere", true, 0.07f, {0, 0.14f, 0}, false},
      {"turned: side of the probe sphere", true, 0.07f, {0, 0, 0.14f}, true},
      {"turned: head centre", true, 0.07f, {0, -0.07f, 0}, true},
  };
  plat::GameObject* g = t->createObject("screw");
  auto* probe = g->addComponent<RayCastDetection>();
  t.frame();
  ASSERT_FLOAT_EQ(probe->screwHeadRadius, 0.15f);
  for (const Case& c : cases) {
    g->transform().setPosition(Vec3(1, 2, 3));
    g->transform().setRotation(plat::Quat::identity());
    g->transform().setLocalScale(Vec3(1, 1, 1));
    if (c.faceCamera) {
      g->transform().setUp(Vec3(0, 0, -1));
      g->transform().setLocalScale(Vec3(2, 2, 2));
    }
    probe->rayDistance = c.rayDistance;
    const plat::Transform& tr = g->transform();
    const Vec3 p = probe->probeCenter();
    const Vec3 tap = p + tr.right() * c.fromProbe.x + tr.up() * c.fromProbe.y + tr.forward() * c.fromProbe.z;
    if (!c.faceCamera) {
      EXPECT_NEAR((probe->headCenter() - Vec3(1, 2.5f, 3)).magnitude(), 0, 1e-5f) << c.what;
    } else {
      EXPECT_NEAR((probe->headCenter() - Vec3(1, 2, 2)).magnitude(), 0, 1e-5f) << c.what;  // 0.5 x scale 2 along -z
    }
    EXPECT_EQ(probe->IsHitOnHead(tap), c.onHead) << c.what;
  }
}

TEST_F(ScrewHead, ProbeRadiusFollowsTheStoredMode) {
  struct Case {
    int mode;
    float radius;
  };
  for (Case c : {Case{0, 0.15f}, Case{1, 0.1f}, Case{2, 0.085f}, Case{5, 0.085f}}) {
    plat::Prefs::setInt("Theme_select", c.mode);
    auto* probe = t->createObject("screw")->addComponent<RayCastDetection>();
    EXPECT_FLOAT_EQ(probe->screwHeadRadius, 0.11f);
    t.frame();
    EXPECT_FLOAT_EQ(probe->screwHeadRadius, c.radius) << "mode " << c.mode;
  }
}

// Only an object named with "Big" covers a head, and never the screw's own spot or block.
TEST_F(ScrewHead, OnlyForeignBigObjectsOverTheProbeCoverTheHead) {
  struct Case {
    const char* coverName;
    bool coverIsTheBlock;  // the covering box is the screw's own block
    bool covered;
  };
  const Case cases[] = {
      {"BigCover", false, true},
      {"Cover", false, false},
      {"BigBlock", true, false},
  };
  for (const Case& c : cases) {
    CubeWithScrews* block = makeBlock(c.coverIsTheBlock ? c.coverName : "Block", Vec3(0, 0, 0), {StackColor::Red});
    ScrewForJam* screw = screwOf(block, 0);
    t.frame();
    auto* probe = screw->getComponent<RayCastDetection>();
    plat::GameObject* cover = nullptr;
    if (c.coverIsTheBlock) {
      // Grow the block's own box until it reaches the probe sphere.
      block->getComponent<plat::BoxCollider>()->setSize(Vec3(1, 1, 2));
    } else {
      cover = t->createObject(c.coverName);
      cover->transform().setPosition(probe->probeCenter() + Vec3(0, 0, -0.1f));
      cover->addComponent<plat::BoxCollider>()->setSize(Vec3(0.2f, 0.2f, 0.2f));
    }
    EXPECT_EQ(probe->IsBlock(), c.covered) << c.coverName;
    EXPECT_EQ(screw->canUnscrewByClick, !c.covered) << c.coverName;
    EXPECT_EQ(probe->blockingObject.get(), c.covered ? cover : nullptr) << c.coverName;
    if (cover) t->destroyImmediate(cover);
    t->destroyImmediate(&block->gameObject());
  }
}

}  // namespace
}  // namespace jamtest
