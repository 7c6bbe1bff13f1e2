// A model part held by its screws: kinematic while screws hold it, a short hop
// up for each removed screw (one at a time), and a fall once the last is gone.
#include <gtest/gtest.h>

#include "ScrewLevelFixture.h"
#include "jam/PartFallManager.h"
#include "platform/physics/Rigidbody.h"

namespace jamtest {
namespace {

class BlockPartFall : public ScrewLevel {};

TEST_F(BlockPartFall, HopsForEachRemovedScrewAndFallsAtTheLast) {
  CubeWithScrews* block = makeBlock("Part", Vec3(0, 0, 0), {StackColor::Red, StackColor::Red, StackColor::Red});
  auto* rb = block->gameObject().addComponent<plat::Rigidbody>();
  auto* part = block->gameObject().addComponent<PartFallManager>();
  t.frame();
  ASSERT_EQ(part->screwsTotal, 3);
  EXPECT_TRUE(rb->isKinematic());

  const Vec3 start = block->transform().position();
  part->ScrewRemoved();
  part->ScrewRemoved();  // during the hop: counted, no second hop
  EXPECT_EQ(part->screwsRemoved, 2);
  t.seconds(0.4f);
  const Vec3 hop = block->transform().position() - start;
  EXPECT_FALSE(part->isFloating);
  EXPECT_GE(hop.y, 0.2f - 1e-4f);
  EXPECT_LE(hop.y, 0.4f + 1e-4f);
  EXPECT_LE(std::abs(hop.x), 0.2f + 1e-4f);
  EXPECT_LE(std::abs(hop.z), 0.2f + 1e-4f);
  EXPECT_TRUE(rb->isKinematic());

  part->ScrewRemoved();
  EXPECT_FALSE(rb->isKinematic());
  const float before = block->transform().position().y;
  t.seconds(0.5f);
  EXPECT_LT(block->transform().position().y, before - 0.5f);
}

}  // namespace
}  // namespace jamtest
