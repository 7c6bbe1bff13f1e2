// Operations called by name with colour and vector arguments: fixed arguments
// of content bindings, event arguments passed on, and refused mismatches.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace plat::test {
namespace {

class Painter : public Behaviour {
  PLAT_COMPONENT(Painter, Behaviour)
 public:
  Color color;
  Vec3 offset;
  int calls = 0;
  void Paint(const Color& c) { color = c, ++calls; }
  void Move(Vec3 v) { offset = v, ++calls; }
  static void registerOps(OpTable<Painter>& t) {
    t.add("Paint", &Painter::Paint);
    t.add("Move", &Painter::Move);
  }
};

TEST(OpArgs, ColoursAndVectorsReachOperationsCalledByName) {
  TestRuntime t;
  Painter* p = t->createObject("p")->addComponent<Painter>();
  Event<> fixed;
  fixed.addBinding(Ref<Object>(p), "Paint", OpArg(Color(0.2f, 0.4f, 0.6f, 1)));
  fixed.addBinding(Ref<Object>(p), "Move", OpArg(Vec3(1, 2, 3)));
  fixed.invoke();
  EXPECT_EQ(p->color, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(p->offset, Vec3(1, 2, 3));

  Event<Color> passed;
  passed.addDynamicBinding(Ref<Object>(p), "Paint");
  passed.invoke(Color::green());
  EXPECT_EQ(p->color, Color::green());

  LogCapture log;
  EXPECT_TRUE(callOp(*p, "Paint", OpArg(Vec3(1, 1, 1))));  // a vector is no colour
  EXPECT_TRUE(callOp(*p, "Move", OpArg(3)));
  EXPECT_EQ(p->calls, 3);
  EXPECT_EQ(log.count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace plat::test
