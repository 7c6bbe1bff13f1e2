// Hierarchy and poses.
#include <gtest/gtest.h>

#include <vector>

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


// Roots removed one at a time leave gaps that are closed up later: order and sibling indices
// stay those of the roots that are left, whichever way they leave.
TEST(Transforms, RootOrderSurvivesManyRootsLeaving) {
  TestRuntime t;
  std::vector<GameObject*> roots;
  for (int i = 0; i < 12; ++i) roots.push_back(t->createObject("r" + std::to_string(i)));
  GameObject* holder = t->createObject("holder");
  t->destroy(roots[0]);
  t->destroyImmediate(roots[3]);
  roots[5]->transform().setParent(&holder->transform());
  t->dontDestroyOnLoad(roots[7]);
  t.frame();
  for (int i : {1, 2, 4, 6, 8, 9, 10, 11}) t->destroyImmediate(roots[static_cast<size_t>(i)]);
  GameObject* late = t->createObject("late");
  roots[5]->transform().setParent(nullptr);
  EXPECT_EQ(holder->transform().siblingIndex(), 0);
  EXPECT_EQ(late->transform().siblingIndex(), 1);
  EXPECT_EQ(roots[5]->transform().siblingIndex(), 2);
  roots[5]->transform().setAsFirstSibling();
  EXPECT_EQ(roots[5]->transform().siblingIndex(), 0);
  EXPECT_EQ(late->transform().siblingIndex(), 2);
  EXPECT_EQ(roots[7]->transform().siblingIndex(), 0);  // alone among the kept objects
  t->destroyImmediate(holder);
  EXPECT_EQ(late->transform().siblingIndex(), 1);
  EXPECT_EQ(t->find("r5"), roots[5]);
  EXPECT_EQ(t->find("r6"), nullptr);
}

// A transform watched for moves is listed once however often it or a parent moves, and leaves
// the list when it is destroyed; one no system watches is never listed.
TEST(Transforms, WatchedTransformsAreListedOnceWhenTheyMove) {
  TestRuntime t;
  GameObject* parent = t->createObject("parent");
  GameObject* child = t->createObject("child", &parent->transform());
  GameObject* other = t->createObject("other");
  GameObject* gone = t->createObject("gone");
  std::vector<Transform*> moved;
  t->takeMovedTransforms(moved);
  EXPECT_TRUE(moved.empty());
  child->transform().watchMoves(true);
  other->transform().watchMoves(true);
  gone->transform().watchMoves(true);
  parent->transform().setPosition({1, 0, 0});
  parent->transform().setPosition({2, 0, 0});
  EXPECT_EQ(child->transform().position(), Vec3(2, 0, 0));
  parent->transform().setPosition({3, 0, 0});  // the child was read, so it changes again
  gone->transform().setLocalScale({2, 2, 2});
  other->transform().setLocalPosition({0, 1, 0});
  t->destroyImmediate(gone);
  t->takeMovedTransforms(moved);
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[0], &child->transform());
  EXPECT_EQ(moved[1], nullptr);  // destroyed while listed
  EXPECT_EQ(moved[2], &other->transform());
  t->takeMovedTransforms(moved);
  EXPECT_TRUE(moved.empty());
  other->transform().watchMoves(false);
  other->transform().setLocalPosition({0, 2, 0});
  child->transform().setLocalPosition({0, 0, 1});
  t->takeMovedTransforms(moved);
  EXPECT_EQ(moved, std::vector<Transform*>{&child->transform()});
}

}  // namespace
}  // namespace plat::test
