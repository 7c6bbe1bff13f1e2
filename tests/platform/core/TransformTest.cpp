// Hierarchy and poses.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"

namespace plat::test {
namespace {

TEST(Transforms, ReparentKeepsWorldPoseOrLocalPose) {
  TestRuntime t;
  GameObject* p = t->createObject("p");
  p->transform().setPosition({5, 0, 0});
  p->transform().setRotation(Quat::euler(0, 90, 0));
  p->transform().setLocalScale({2, 2, 2});
  GameObject* c = t->createObject("c");
  c->transform().setPosition({1, 1, 1});
  c->transform().setParent(&p->transform(), true);
  EXPECT_EQ(c->transform().position(), Vec3(1, 1, 1));
  EXPECT_EQ(c->transform().lossyScale(), Vec3(1, 1, 1));
  GameObject* d = t->createObject("d");
  d->transform().setLocalPosition({0, 0, 1});
  d->transform().setParent(&p->transform(), false);
  // Forward (0,0,1) turned 90 degrees about Y points along +X, scaled by 2, then moved by 5.
  EXPECT_EQ(d->transform().position(), Vec3(7, 0, 0));
  EXPECT_EQ(p->transform().transformPoint({0, 0, 1}), Vec3(7, 0, 0));
  EXPECT_EQ(p->transform().inverseTransformPoint({7, 0, 0}), Vec3(0, 0, 1));
  EXPECT_EQ(d->transform().siblingIndex(), 1);
  d->transform().setAsFirstSibling();
  EXPECT_EQ(p->transform().child(0), &d->transform());
  c->transform().setParent(nullptr);
  EXPECT_EQ(p->transform().childCount(), 1u);
  EXPECT_EQ(c->transform().position(), Vec3(1, 1, 1));
}

TEST(Transforms, BadHierarchyRequestsAreRefused) {
  TestRuntime t;
  LogCapture cap;
  GameObject* a = t->createObject("a");
  GameObject* b = t->createObject("b", &a->transform());
  a->transform().setParent(&b->transform());  // a cycle
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(a->transform().child(5), nullptr);
  t->destroy(nullptr);
  a->setLayer(40);
  EXPECT_EQ(a->layer(), 0);
  EXPECT_EQ(cap.count(LogLevel::Error), 4);
}

TEST(Transforms, FindDeepAndPaths) {
  TestRuntime t;
  GameObject* a = t->createObject("a");
  GameObject* b = t->createObject("b", &a->transform());
  GameObject* c = t->createObject("c", &b->transform());
  EXPECT_EQ(a->transform().find("b/c"), &c->transform());
  EXPECT_EQ(a->transform().find("c"), nullptr);
  EXPECT_EQ(a->transform().findDeep("c"), &c->transform());
  EXPECT_TRUE(c->transform().isChildOf(a->transform()));
  EXPECT_EQ(c->transform().root(), &a->transform());
}

}  // namespace
}  // namespace plat::test
