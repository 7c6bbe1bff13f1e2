// A destroy callback can tell a scene's teardown or the game's quit from a
// destroy of its own object.
#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"

namespace plat::test {
namespace {

std::vector<bool>& seen() {
  static std::vector<bool> s;
  return s;
}

class NotesTeardown : public Behaviour {
  PLAT_COMPONENT(NotesTeardown, Behaviour)
 public:
  void onDestroy() override { seen().push_back(Runtime::current().isTearingDown()); }
};

class SparksOnDestroy : public Behaviour {
  PLAT_COMPONENT(SparksOnDestroy, Behaviour)
 public:
  void onDestroy() override { Runtime::current().createObject("spark"); }
};

// An object a destroy callback makes while its scene goes away lives on in the scene loaded next,
// and goes with that one in turn.
TEST(Teardown, ObjectsMadeWhileASceneGoesAwayJoinTheNextScene) {
  TestRuntime t;
  t->scenes().registerScene("A", [](Runtime& rt) { rt.createObject("a")->addComponent<SparksOnDestroy>(); });
  t->scenes().registerScene("B", [](Runtime& rt) { rt.createObject("b"); });
  t->scenes().loadNow("A");
  t->scenes().loadNow("B");
  GameObject* spark = t->find("spark");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->scene(), &t->activeScene());
  EXPECT_EQ(spark->transform().siblingIndex(), 0);
  EXPECT_EQ(t->find("b")->transform().siblingIndex(), 1);
  Ref<GameObject> held(spark);
  t->scenes().loadNow("B");
  EXPECT_FALSE(held);
}

TEST(Teardown, DestroyCallbacksSeeWhetherTheirSceneIsTornDownOrTheGameQuits) {
  seen().clear();
  {
    TestRuntime t;
    t->scenes().registerScene("A", [](Runtime& rt) { rt.createObject("a")->addComponent<NotesTeardown>(); });
    t->scenes().registerScene("B", [](Runtime&) {});
    t->scenes().loadNow("A");
    t->destroy(t->find("a"));
    t.frame();
    t->scenes().loadNow("A");
    EXPECT_FALSE(t->isTearingDown());
    t->scenes().loadNow("B");   // scene change
    EXPECT_FALSE(t->isTearingDown());
    t->scenes().loadNow("A");
    t.quit();
    EXPECT_TRUE(t->isTearingDown());
    t->destroy(t->find("a"));  // a destroy after quitting counts as teardown
    t.frame();
    t->createObject("last")->addComponent<NotesTeardown>();
  }  // runtime end
  EXPECT_EQ(seen(), (std::vector<bool>{false, true, true, true}));
}

}  // namespace
}  // namespace plat::test
