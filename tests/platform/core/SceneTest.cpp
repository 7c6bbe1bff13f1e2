// Scenes: loading at the end of the frame, persistent objects, background loads, searches.
#include <gtest/gtest.h>

#include "Tracer.h"
#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace plat::test {
namespace {

// Its awake entry carries the level held at that moment, so a test can tell whether the value was
// set before the object woke.
class Configured : public Behaviour {
  PLAT_COMPONENT(Configured, Behaviour)
 public:
  int level = 0;
  void awake() override { trace().push_back("awake level=" + std::to_string(level)); }
};

class Scenes : public ::testing::Test {
 protected:
  // The trace is one list for the whole process, so it is cleared before Menu is built and its
  // Tracer writes the first entries. Menu is registered first and Level second, which is why Level
  // is expected at build index 1.
  void SetUp() override {
    trace().clear();
    t->scenes().registerScene("Menu", [](Runtime& rt) {
      rt.createObject("menuThing")->addComponent<Tracer>();
    });
    t->scenes().registerScene("Level", [](Runtime& rt) {
      GameObject* g = rt.createObject("levelThing");
      g->addComponent<Configured>()->level = 3;  // set before awake: building defers it
      g->setTag("Player");
    });
    t->scenes().loadNow("Menu");
  }
  TestRuntime t;
};

TEST_F(Scenes, LoadReplacesNonPersistentObjectsAtTheEndOfTheFrame) {
  GameObject* keep = t->createObject("keep");
  t->dontDestroyOnLoad(keep);
  // A Ref reads false once its object is destroyed, so it shows the moment the old scene goes; a
  // raw pointer could not be tested after that.
  Ref<GameObject> menu(t->find("menuThing"));
  ASSERT_TRUE(menu);
  EXPECT_TRUE(t->scenes().load("Level"));
  EXPECT_TRUE(menu);  // not yet
  EXPECT_EQ(t->scenes().activeName(), "Menu");
  t.frame();
  EXPECT_FALSE(menu);
  EXPECT_EQ(t->scenes().activeName(), "Level");
  EXPECT_EQ(t->scenes().activeBuildIndex(), 1);
  EXPECT_NE(t->find("keep"), nullptr);
  EXPECT_NE(t->findWithTag("Player"), nullptr);
  // level=3 rather than the default 0 proves that awake ran after the builder had assigned the
  // field.
  EXPECT_EQ(countOf("awake level=3"), 1);
  EXPECT_EQ(countOf("menuThing:onDestroy"), 1);
}

TEST_F(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = t->scenes().loadAsync("Level");
  ASSERT_TRUE(op);
  // Set before the first frame, so that the load cannot finish by itself during the ten frames
  // that follow.
  op->allowSceneActivation = false;
  bool done = false;
  op->completed.push_back([&] { done = true; });
  t.frames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(t->scenes().activeName(), "Menu");
  op->allowSceneActivation = true;
  t.frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(done);
  EXPECT_EQ(t->scenes().activeName(), "Level");
}

TEST_F(Scenes, ReloadAndUnknownScenes) {
  LogCapture cap;
  EXPECT_FALSE(t->scenes().load("Nowhere"));
  // Two scenes are registered, at indices 0 and 1, so 7 names none.
  EXPECT_FALSE(t->scenes().load(7));
  EXPECT_EQ(t->scenes().loadAsync("Nowhere"), nullptr);
  EXPECT_EQ(cap.count(LogLevel::Error), 3);
  // The rebuilt object has the same name as the old one. The Ref proves that the old one went, the
  // search by name that a new one came.
  Ref<GameObject> before(t->find("menuThing"));
  t->scenes().reloadActive();
  t.frame();
  EXPECT_FALSE(before);
  EXPECT_NE(t->find("menuThing"), nullptr);
}

TEST_F(Scenes, AnObjectDestroyedAtOnceWhileTheSceneIsBuiltIsNeverWoken) {
  t->scenes().registerScene("Trimmed", [](Runtime& rt) {
    GameObject* parent = rt.createObject("parent");
    rt.createObject("gone", &parent->transform())->addComponent<Tracer>();
    rt.createObject("kept", &parent->transform())->addComponent<Configured>()->level = 1;
    // child(0) is "gone", the first child made under the parent. It is destroyed inside the
    // builder, before the awakes held back during building are run.
    rt.destroyImmediate(&parent->transform().child(0)->gameObject());
  });
  trace().clear();
  ASSERT_TRUE(t->scenes().loadNow("Trimmed"));
  EXPECT_EQ(t->find("gone"), nullptr);
  EXPECT_NE(t->find("kept"), nullptr);
  EXPECT_EQ(countOf("gone:awake"), 0);
  EXPECT_EQ(countOf("awake level=1"), 1);
}

TEST_F(Scenes, SearchesByNameTagTypeWithAndWithoutInactive) {
  GameObject* a = t->createObject("a");
  GameObject* b = t->createObject("b", &a->transform());
  b->addComponent<Configured>();
  b->setActive(false);
  EXPECT_EQ(t->find("b"), nullptr);
  // The path is refused although its parent "a" is active: the inactive last step is enough.
  EXPECT_EQ(t->find("a/b"), nullptr);
  b->setActive(true);
  EXPECT_EQ(t->find("a/b"), b);
  b->setActive(false);
  // Without an argument the search leaves out inactive objects; passing true brings them in.
  EXPECT_EQ(t->findObjectsOfType<Configured>().size(), 0u);
  EXPECT_EQ(t->findObjectsOfType<Configured>(true).size(), 1u);
  EXPECT_NE(a->getComponentInChildren<Configured>(true), nullptr);
  EXPECT_EQ(a->getComponentInChildren<Configured>(false), nullptr);
}

}  // namespace
}  // namespace plat::test
