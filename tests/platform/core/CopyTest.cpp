// Copying live objects and templates, with reference remapping and events.
#include <gtest/gtest.h>

#include "Tracer.h"
#include "TestRuntime.h"
#include "platform/core/Event.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace plat::test {
namespace {

// Copies live objects and templates with instantiate() and checks what the copy points at, where
// it lands and which callbacks it gets. Linker holds references into and out of its own subtree, a
// list mixing both, and two events, so one copy exercises every kind of link. Its awake logs
// value, which shows whether the fields were filled by then. Callbacks and event calls are read
// back from the shared trace() log, which tests clear just before the step they measure.
class Linker : public Behaviour {
  PLAT_COMPONENT(Linker, Behaviour)
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Tracer> insideTracer;
  std::vector<Ref<Transform>> list;
  int value = 0;
  Event<> clicked;
  Event<int> counted;
  void awake() override { trace().push_back(name() + ":awake v=" + std::to_string(value)); }
};

class Copies : public ::testing::Test {
 protected:
  // The log is reached through a free function and shared by the tests, so entries left by an
  // earlier one would upset the exact comparisons.
  void SetUp() override { trace().clear(); }
  TestRuntime t;
};

TEST_F(Copies, ReferencesIntoTheSubtreePointIntoTheCopyOthersStay) {
  GameObject* other = t->createObject("other");
  GameObject* root = t->createObject("root");
  GameObject* kid = t->createObject("kid", &root->transform());
  GameObject* hidden = t->createObject("hidden", &kid->transform());
  // Deactivated before the tracer is added, so neither this tracer nor its copy wakes, and the log
  // of the copy holds Linker's line alone.
  hidden->setActive(false);
  auto* tr = hidden->addComponent<Tracer>();
  auto* l = root->addComponent<Linker>();
  l->inside = kid;
  l->outside = other;
  l->insideTracer = tr;
  // One entry lies inside the subtree and one outside, so remapping has to be decided for each
  // element.
  l->list = {Ref<Transform>(&kid->transform()), Ref<Transform>(&other->transform())};
  l->value = 7;
  l->clicked.addBinding(Ref<Object>(tr), "Ping");
  // A dynamic binding passes on the event's own argument, so invoke(5) below arrives as Count5.
  l->counted.addDynamicBinding(Ref<Object>(tr), "Count");
  int listenerCalls = 0;
  l->clicked.addListener([&] { ++listenerCalls; });
  root->transform().setLocalPosition({1, 2, 3});

  trace().clear();
  GameObject* copy = t->instantiate(*root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "root(Clone)");
  // v=7 and not v=0 shows that the fields are copied before awake runs.
  EXPECT_EQ(trace(), (std::vector<std::string>{"root(Clone):awake v=7"}));  // created during the copy
  auto* cl = copy->getComponent<Linker>();
  ASSERT_NE(cl, nullptr);
  Transform* ckid = copy->transform().find("kid");
  ASSERT_NE(ckid, nullptr);
  Transform* chidden = ckid->find("hidden");
  ASSERT_NE(chidden, nullptr);
  EXPECT_FALSE(chidden->gameObject().activeSelf());  // inactive parts are copied, still inactive
  EXPECT_EQ(cl->inside.get(), &ckid->gameObject());
  EXPECT_EQ(cl->outside.get(), other);
  EXPECT_EQ(cl->insideTracer.get(), chidden->gameObject().getComponent<Tracer>());
  EXPECT_EQ(cl->list[0].get(), ckid);
  EXPECT_EQ(cl->list[1].get(), &other->transform());
  // Neither root nor copy has a parent, so the local position set above is also the world
  // position.
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));

  // Persistent bindings are copied and remapped; runtime listeners are not.
  EXPECT_EQ(cl->clicked.bindingCount(), 1u);
  EXPECT_EQ(cl->clicked.listenerCount(), 0u);
  trace().clear();
  cl->clicked.invoke();
  cl->counted.invoke(5);
  // Only the copied root gains the (Clone) suffix, so the tracer's object is still called hidden.
  // Bindings reach it although that object is inactive.
  EXPECT_EQ(trace(), (std::vector<std::string>{"hidden:Ping", "hidden:Count5"}));
  EXPECT_EQ(listenerCalls, 0);
  // The original keeps its listener: the count goes from 0 to 1 only here.
  l->clicked.invoke();
  EXPECT_EQ(listenerCalls, 1);
}

TEST_F(Copies, TemplatesAreNeverUpdatedAndCopiesGoToTheActiveScene) {
  // The builder returns the root; Lid belongs to the template by being parented under it.
  t->templates().add("Crate", [](Runtime& rt) {
    GameObject* g = rt.createObject("Crate");
    g->addComponent<Tracer>();
    rt.createObject("Lid", &g->transform());
    return g;
  });
  GameObject* tpl = t->templates().get("Crate");
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(tpl->isTemplate());
  t.frames(2);
  // Not even awake or onEnable is logged for a template, though its Tracer would log both on a
  // live object.
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(t->find("Crate"), nullptr);
  GameObject* c = t->instantiate(*tpl);
  EXPECT_FALSE(c->isTemplate());
  EXPECT_TRUE(c->transform().find("Lid"));
  t.frame();
  EXPECT_EQ(countOf("Crate(Clone):update"), 1);
  EXPECT_EQ(t->templates().get("Crate"), tpl);  // built once
}

TEST_F(Copies, CopyUnderAParentKeepsLocalPoseOrWorldPose) {
  GameObject* parent = t->createObject("parent");
  parent->transform().setPosition({10, 0, 0});
  GameObject* src = t->createObject("src");
  src->transform().setPosition({1, 0, 0});
  // The last argument chooses which pose survives. With false the local (1,0,0) is kept and lands
  // at 10 + 1 = 11; with true the world position stays 1, which makes the local one -9.
  GameObject* local = t->instantiate(*src, &parent->transform(), false);
  GameObject* world = t->instantiate(*src, &parent->transform(), true);
  EXPECT_EQ(local->transform().position(), Vec3(11, 0, 0));
  EXPECT_EQ(world->transform().position(), Vec3(1, 0, 0));
  EXPECT_EQ(local->transform().parent(), &parent->transform());
}

TEST_F(Copies, EventsCallBindingsThenListenersAndSkipDestroyedTargets) {
  GameObject* a = t->createObject("a");
  auto* tr = a->addComponent<Tracer>();
  Event<> e;
  e.addBinding(Ref<Object>(tr), "Ping");
  // This binding switches off the object that owns the first binding's target, so a:onDisable
  // appears in the log between the ping and the listener.
  e.addBinding(Ref<Object>(a), "SetActive", OpArg(false));
  int id = e.addListener([] { trace().push_back("listener"); });
  trace().clear();
  e.invoke();
  EXPECT_EQ(trace(), (std::vector<std::string>{"a:Ping", "a:onDisable", "listener"}));
  EXPECT_FALSE(a->activeSelf());
  // Without this the listener would still log, and the empty trace at the end could not show that
  // the bindings were skipped.
  e.removeListener(id);
  t->destroyImmediate(a);
  // Destroying the object logs its own callback, so the log is cleared before the second invoke.
  trace().clear();
  e.invoke();
  EXPECT_TRUE(trace().empty());
}

}  // namespace
}  // namespace plat::test
