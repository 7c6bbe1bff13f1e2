// Frame order, first-frame rules, activation, destruction and error isolation.
#include <gtest/gtest.h>

#include "Tracer.h"
#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"

namespace plat::test {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { trace().clear(); }
  TestRuntime t{1, 0.02f};  // one fixed step per frame
};

// Records the phases of one frame from the routine, delayed-call and end-of-frame sides too.
class PhaseProbe : public Behaviour {
  PLAT_COMPONENT(PhaseProbe, Behaviour)
 public:
  void start() override {
    trace().push_back("start");
    startRoutine(loop());
    startRoutine(endLoop());
    invokeRepeating("Tick", 0.0f, 0.02f);
  }
  void fixedUpdate() override { trace().push_back("fixed"); }
  void update() override { trace().push_back("update"); }
  void lateUpdate() override { trace().push_back("late"); }
  void Tick() { trace().push_back("invoke"); }
  static void registerOps(OpTable<PhaseProbe>& t) { t.add("Tick", &PhaseProbe::Tick); }
  Routine loop() {
    for (;;) {
      co_await nextFrame();
      trace().push_back("routine");
    }
  }
  Routine endLoop() {
    for (;;) {
      co_await endOfFrame();
      trace().push_back("endOfFrame");
    }
  }
};

TEST_F(Lifecycle, OneFrameRunsThePhasesInOrder) {
  GameObject* go = t->createObject("probe");
  go->addComponent<PhaseProbe>();
  t.frame();  // start, then the first fixed/update/late; routines wait for the next frame
  trace().clear();
  t.frame();
  std::vector<std::string> want = {"fixed", "update", "invoke", "routine", "late", "endOfFrame"};
  EXPECT_EQ(trace(), want);
}

TEST_F(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  GameObject* go = t->createObject("a");
  go->addComponent<Tracer>();
  EXPECT_EQ(trace(), (std::vector<std::string>{"a:awake", "a:onEnable"}));
  t.frame();
  t.frame();
  std::vector<std::string> want = {"a:awake", "a:onEnable", "a:start", "a:fixedUpdate", "a:update",
                                   "a:lateUpdate", "a:fixedUpdate", "a:update", "a:lateUpdate"};
  EXPECT_EQ(trace(), want);
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
  GameObject* parent = t->createObject("p");
  parent->setActive(false);
  GameObject* child = t->createObject("c", &parent->transform());
  child->addComponent<Tracer>();
  t.frame();
  EXPECT_TRUE(trace().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->setActive(true);
  EXPECT_EQ(trace(), (std::vector<std::string>{"c:awake", "c:onEnable"}));
  parent->setActive(false);
  parent->setActive(true);
  EXPECT_EQ(countOf("c:awake"), 1);
  EXPECT_EQ(countOf("c:onEnable"), 2);
  EXPECT_EQ(countOf("c:onDisable"), 1);
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateAndStartsWhenEnabled) {
  GameObject* go = t->createObject("a");
  auto* tr = go->addComponent<Tracer>();
  tr->setEnabled(false);
  t.frames(2);
  EXPECT_EQ(countOf("a:start"), 0);
  EXPECT_EQ(countOf("a:update"), 0);
  tr->setEnabled(true);
  t.frame();
  EXPECT_EQ(countOf("a:start"), 1);
  EXPECT_EQ(countOf("a:update"), 1);
}

class SelfDestroyInAwake : public Behaviour {
  PLAT_COMPONENT(SelfDestroyInAwake, Behaviour)
 public:
  void awake() override { gameObject().runtime().destroy(&gameObject()); }
  void start() override { trace().push_back("start"); }
  void update() override { trace().push_back("update"); }
  void onDestroy() override { trace().push_back("onDestroy"); }
};

TEST_F(Lifecycle, DestroyedDuringAwakeNeverGetsItsFirstFrame) {
  GameObject* go = t->createObject("x");
  Ref<GameObject> ref(go);
  go->addComponent<SelfDestroyInAwake>();
  EXPECT_TRUE(ref);  // destruction is deferred to the end of the frame
  t.frames(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(trace(), (std::vector<std::string>{"onDestroy"}));
}

TEST_F(Lifecycle, DestroyedObjectReadsNullEverywhereAndGetsNoMoreCallbacks) {
  GameObject* root = t->createObject("root");
  GameObject* child = t->createObject("child", &root->transform());
  auto* tr = child->addComponent<Tracer>();
  Ref<GameObject> rRoot(root), rChild(child);
  Ref<Tracer> rTr(tr);
  Ref<Component> rAsComponent(rTr);
  Ref<Transform> rT(&child->transform());
  t.frame();
  trace().clear();
  t->destroy(root);
  t.frame();  // no update for a pending object, then destruction at the end of the frame
  EXPECT_EQ(trace(), (std::vector<std::string>{"child:onDisable", "child:onDestroy"}));
  for (bool alive : {bool(rRoot), bool(rChild), bool(rTr), bool(rAsComponent), bool(rT)}) EXPECT_FALSE(alive);
  trace().clear();
  t.frames(2);
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(t->find("child"), nullptr);
}

class QuietTracer : public Tracer {  // has Tracer's callbacks without overriding them
  PLAT_COMPONENT(QuietTracer, Tracer)
};

class Plain : public Behaviour {  // no callback at all
  PLAT_COMPONENT(Plain, Behaviour)
 public:
  int value = 0;
};

class KillsOnDisable : public Behaviour {
  PLAT_COMPONENT(KillsOnDisable, Behaviour)
 public:
  Ref<GameObject> victim;
  void onDisable() override {
    trace().push_back(name() + ":kill");
    if (victim) Runtime::current().destroyImmediate(victim.get());
  }
};

// A destruction calls the disable and destroy callbacks a class has, its own or inherited, and
// none it lacks; a callback may destroy another object of the subtree at once; handles into a
// subtree with nothing to call read null just the same.
TEST_F(Lifecycle, DestructionCallsTheCallbacksEachClassHas) {
  GameObject* root = t->createObject("root");
  root->addComponent<Plain>();
  GameObject* a = t->createObject("a", &root->transform());
  a->addComponent<QuietTracer>();
  GameObject* b = t->createObject("b", &root->transform());
  b->addComponent<Plain>();
  GameObject* c = t->createObject("c", &root->transform());
  c->addComponent<Tracer>();
  a->addComponent<KillsOnDisable>()->victim = c;
  GameObject* lone = t->createObject("lone");
  GameObject* loneChild = t->createObject("loneChild", &lone->transform());
  Ref<Plain> plain(loneChild->addComponent<Plain>());
  Ref<GameObject> rb(b), rc(c), rLone(lone), rLoneChild(loneChild);
  t.frame();
  trace().clear();
  t->destroyImmediate(lone);
  EXPECT_FALSE(rLone);
  EXPECT_FALSE(rLoneChild);
  EXPECT_FALSE(plain);
  EXPECT_TRUE(trace().empty());
  t->destroyImmediate(root);
  EXPECT_EQ(trace(), (std::vector<std::string>{"a:onDisable", "a:kill", "c:onDisable", "c:onDestroy", "a:onDestroy"}));
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rc);
  trace().clear();
  t.frames(2);
  EXPECT_TRUE(trace().empty());
}

#ifndef NDEBUG
// Using a handle whose target is gone stops the program at once, naming the handle's type.
TEST(LifecycleDeath, ArrowAndStarThroughAGoneTargetStopWithTheTypeName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        TestRuntime rt;
        Ref<Tracer> r(rt->createObject("gone")->addComponent<Tracer>());
        rt->destroyImmediate(&r->gameObject());
        r->gameObject();
      },
      "Ref<plat::test::.*Tracer>: the target was destroyed");
  EXPECT_DEATH(
      {
        TestRuntime rt;
        Ref<GameObject> r(rt->createObject("gone"));
        rt->destroyImmediate(r.get());
        (void)(*r).name();
      },
      "Ref<plat::GameObject>: the target was destroyed");
  EXPECT_DEATH(
      {
        Ref<Transform> empty;
        (void)empty->childCount();
      },
      "Ref<plat::Transform>: the handle is empty");
}
#endif

TEST_F(Lifecycle, DestroyImmediateAndDelayedDestroy) {
  GameObject* a = t->createObject("a");
  GameObject* b = t->createObject("b");
  Ref<GameObject> ra(a), rb(b);
  t->destroyImmediate(a);
  EXPECT_FALSE(ra);
  t->destroy(b, 0.1f);
  t.frames(4);  // 0.08 s
  EXPECT_TRUE(rb);
  t.frames(2);
  EXPECT_FALSE(rb);
}

TEST_F(Lifecycle, RemovedComponentIsGoneForLaterSearchesAtOnce) {
  GameObject* a = t->createObject("a");
  auto* tr = a->addComponent<Tracer>();
  t->destroy(tr);
  EXPECT_EQ(a->getComponent<Tracer>(), nullptr);
  t.frame();
  EXPECT_EQ(countOf("a:update"), 0);
  EXPECT_EQ(countOf("a:onDestroy"), 1);
}

// A first-frame callback that destroys, at once, another new object whose first frame is due
// in the same pass: that one never gets it (and is never touched again).
class DestroysOtherInStart : public Behaviour {
  PLAT_COMPONENT(DestroysOtherInStart, Behaviour)
 public:
  Ref<GameObject> victim;
  void start() override {
    trace().push_back("killer:start");
    if (victim) gameObject().runtime().destroyImmediate(victim.get());
  }
};

TEST_F(Lifecycle, ObjectDestroyedAtOnceByAnotherFirstFrameNeverGetsItsOwn) {
  auto* killer = t->createObject("killer")->addComponent<DestroysOtherInStart>();
  GameObject* victim = t->createObject("victim");
  victim->addComponent<Tracer>();  // its first frame is due after the killer's
  killer->victim = victim;
  t->createObject("later")->addComponent<Tracer>();
  trace().clear();
  t.frame();
  EXPECT_EQ(countOf("victim:start"), 0);
  EXPECT_EQ(countOf("later:start"), 1);
}

// Destroying some of many objects over several frames keeps creation order for searches and
// per-frame callbacks, and the object count exact, whether or not the runtime has tidied up.
TEST_F(Lifecycle, DestructionKeepsCreationOrderAndCounts) {
  const size_t before = t->objectCount();
  std::vector<Ref<GameObject>> objs;
  for (int i = 0; i < 12; ++i) {
    objs.emplace_back(t->createObject("o" + std::to_string(i)));
    objs.back()->addComponent<Tracer>();
  }
  t.frame();
  for (int i : {1, 4, 5, 7, 8, 9, 10}) {
    t->destroy(objs[static_cast<size_t>(i)].get());
    t.frame();
  }
  EXPECT_EQ(t->objectCount(), before + 5);
  t->createObject("o12")->addComponent<Tracer>();
  t.frame();
  trace().clear();
  t.frame();
  std::vector<std::string> found;
  for (Tracer* tr : t->findObjectsOfType<Tracer>()) found.push_back(tr->name());
  const std::vector<std::string> order{"o0", "o2", "o3", "o6", "o11", "o12"};
  EXPECT_EQ(found, order);
  std::vector<std::string> updates;
  for (const std::string& e : trace())
    if (e.size() > 7 && e.substr(e.size() - 7) == ":update") updates.push_back(e.substr(0, e.size() - 7));
  EXPECT_EQ(updates, order);
  EXPECT_EQ(t->objectCount(), before + 6);
}

class Thrower : public Behaviour {
  PLAT_COMPONENT(Thrower, Behaviour)
 public:
  void update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ACallbackThatThrowsIsLoggedWithItsObjectAndTheFrameGoesOn) {
  LogCapture cap;
  t->createObject("bad")->addComponent<Thrower>();
  t->createObject("good")->addComponent<Tracer>();
  t.frame();
  EXPECT_TRUE(cap.contains("'bad'"));
  EXPECT_TRUE(cap.contains("boom"));
  EXPECT_EQ(countOf("good:update"), 1);
}

TEST_F(Lifecycle, ApplicationPauseFocusQuitReachEnabledComponents) {
  t->createObject("a")->addComponent<Tracer>();
  t.frame();
  trace().clear();
  t.pause(true);
  t.focus(false);
  t.pause(false);
  t.quit();
  EXPECT_EQ(trace(), (std::vector<std::string>{"a:pause", "a:blur", "a:resume", "a:quit"}));
  EXPECT_TRUE(t->app().quitRequested);
}

TEST_F(Lifecycle, TimeScaleZeroStopsFixedStepsAndScaledTime) {
  t->createObject("a")->addComponent<Tracer>();
  t.frame();
  t->time().timeScale = 0;
  trace().clear();
  const double before = t->time().time;
  t.frames(3);
  EXPECT_EQ(countOf("a:fixedUpdate"), 0);
  EXPECT_EQ(countOf("a:update"), 3);
  EXPECT_EQ(t->time().time, before);
  EXPECT_GT(t->time().unscaledTime, 0.07);
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

// A module made during a frame joins the phases from the next frame on.
class CountingModule : public RuntimeModule {
 public:
  using RuntimeModule::RuntimeModule;
  void animationPhase() override { ++ticks; }
  int ticks = 0;
};

class ModuleMaker : public Behaviour {
  PLAT_COMPONENT(ModuleMaker, Behaviour)
 public:
  void update() override { gameObject().runtime().module<CountingModule>(); }
};

TEST(Modules, AModuleCreatedDuringAFrameStartsNextFrame) {
  TestRuntime t;
  t->createObject("m")->addComponent<ModuleMaker>();
  t.frame();
  ASSERT_NE(t->findModule<CountingModule>(), nullptr);
  EXPECT_EQ(t->findModule<CountingModule>()->ticks, 0);
  t.frame();
  EXPECT_EQ(t->findModule<CountingModule>()->ticks, 1);
}

}  // namespace
}  // namespace plat::test
