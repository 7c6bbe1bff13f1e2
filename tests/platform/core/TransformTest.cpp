// Hierarchy and poses.
#include <gtest/gtest.h>

#include <string>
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

// Children removed one at a time leave gaps that are closed before the list is read: order,
// indices, paths and copies see only the children that are left, in their order, and the
// handles of the removed ones read null.
TEST(Transforms, ChildOrderSurvivesManyChildrenLeaving) {
  TestRuntime t;
  GameObject* p = t->createObject("p");
  GameObject* other = t->createObject("other");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 12; ++i) kids.push_back(t->createObject("c" + std::to_string(i), &p->transform()));
  auto names = [&](const GameObject& g) {
    std::vector<std::string> out;
    for (Transform* c : g.transform().children()) out.push_back(c->name());
    return out;
  };
  Ref<GameObject> gone(*kids[0]);
  t->destroyImmediate(kids[0]);
  t->destroyImmediate(kids[3]);
  EXPECT_FALSE(gone);
  EXPECT_EQ(kids[4]->transform().siblingIndex(), 2);  // read between removals
  t->destroy(kids[5]);
  kids[6]->transform().setParent(&other->transform());
  t.frame();
  t->destroyImmediate(kids[8]);
  kids[9]->transform().setAsFirstSibling();  // moved while a gap is open
  t->destroyImmediate(kids[10]);
  GameObject* late = t->createObject("late", &p->transform());
  EXPECT_EQ(names(*p), (std::vector<std::string>{"c9", "c1", "c2", "c4", "c7", "c11", "late"}));
  EXPECT_EQ(p->transform().childCount(), 7u);
  EXPECT_EQ(p->transform().child(3), &kids[4]->transform());
  EXPECT_EQ(late->transform().siblingIndex(), 6);
  EXPECT_EQ(p->transform().find("c7"), &kids[7]->transform());
  EXPECT_EQ(p->transform().find("c8"), nullptr);
  // A move of the parent with gaps open still reaches every child.
  t->destroyImmediate(kids[1]);
  p->transform().setPosition({3, 0, 0});
  EXPECT_EQ(kids[11]->transform().position(), Vec3(3, 0, 0));
  GameObject* copy = t->instantiate(*p);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(names(*copy), (std::vector<std::string>{"c9", "c2", "c4", "c7", "c11", "late"}));
  for (int i : {9, 2, 4, 7, 11}) t->destroyImmediate(kids[static_cast<size_t>(i)]);
  EXPECT_EQ(names(*p), (std::vector<std::string>{"late"}));
  EXPECT_EQ(late->transform().siblingIndex(), 0);
  EXPECT_EQ(other->transform().child(0), &kids[6]->transform());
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
