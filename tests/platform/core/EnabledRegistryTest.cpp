// The registry of enabled components of one kind: creation order whatever order they were
// enabled in, and many leaving (one at a time or all at once) keeps the rest in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EnabledRegistry.h"

namespace plat::test {
namespace {

class Listed : public Behaviour {
  PLAT_COMPONENT(Listed, Behaviour)
 public:
  void onEnable() override { gameObject().runtime().module<EnabledRegistry<Listed>>().add(*this); }
  void onDisable() override { gameObject().runtime().module<EnabledRegistry<Listed>>().remove(*this); }
};

std::vector<std::string> names(Runtime& rt) {
  std::vector<std::string> out;
  for (Listed* l : rt.module<EnabledRegistry<Listed>>().live()) out.push_back(l->name());
  return out;
}

TEST(EnabledRegistry, KeepsCreationOrderWhileManyLeaveAndComeBack) {
  TestRuntime t;
  std::vector<Listed*> items;
  for (int i = 0; i < 10; ++i) items.push_back(t->createObject("l" + std::to_string(i))->addComponent<Listed>());
  auto& reg = t->module<EnabledRegistry<Listed>>();
  for (int i : {0, 2, 3, 5, 6, 8}) items[static_cast<size_t>(i)]->setEnabled(false);  // past half: closed up
  EXPECT_EQ(names(t.rt()), (std::vector<std::string>{"l1", "l4", "l7", "l9"}));
  items[5]->setEnabled(true);
  items[0]->setEnabled(true);
  items[4]->setEnabled(false);  // leaves a gap
  items[4]->setEnabled(true);   // and takes it back
  items[7]->setEnabled(false);
  EXPECT_EQ(names(t.rt()), (std::vector<std::string>{"l0", "l1", "l4", "l5", "l9"}));
  EXPECT_EQ(reg.size(), 5u);
  items[7]->setEnabled(true);
  items[7]->setEnabled(true);  // already listed
  EXPECT_EQ(reg.size(), 6u);
  t->destroy(items[1]);
  t.frame();
  EXPECT_EQ(names(t.rt()), (std::vector<std::string>{"l0", "l4", "l5", "l7", "l9"}));
}

}  // namespace
}  // namespace plat::test
