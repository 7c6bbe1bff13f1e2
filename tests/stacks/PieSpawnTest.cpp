// Pie spawning: at least one filled and one empty slot, the filled slots last,
// a slot count without a template refused, and colour runs that end even with
// a single colour.
#include <gtest/gtest.h>

#include <memory>

#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/StackColors.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "stacks/Slice.h"
#include "stacks/StackContainerRandomSpawnSlices.h"

namespace Vantorel::test {
namespace {

// Raises the spawn flag of a spawner component, runs one frame and reads the new pie back through
// the active flags of its slots and the colours of its slices. The spawner works from a hand-built
// six-slot template whose slots each hold one slice, so a slot counts as filled when its object is
// active. The template has to be in the list before the flag is raised, because the frame that
// follows does the spawning.
class PieSpawn : public ::testing::Test {
 protected:
  plat::GameObject* pieTemplate(int n) {
    plat::GameObject* h = t->createObject("Pie" + std::to_string(n));
    for (int i = 0; i < n; ++i) {
      plat::GameObject* slot = t->createObject("Slot", &h->transform());
      plat::GameObject* s = t->createObject("Slice", &slot->transform());
      auto* r = s->addComponent<plat::MeshRenderer>();
      auto m = std::make_shared<plat::Material>("Slice");
      r->setSharedMaterial(m);
      auto* cm = s->addComponent<ColorManager>();
      // The colour component gets the same material object as the renderer, so both refer to one
      // colour.
      cm->thisMaterial = m;
      cm->thisMaterialMultiple = {m};
      s->addComponent<Slice>();
    }
    h->transform().setPosition({0, -50, 0});  // a template object out of the way
    return h;
  }
  StackContainerRandomSpawnSlices* spawner(int minCount, int maxCount, std::vector<plat::Color> palette) {
    auto* s = t->createObject("Pie")->addComponent<StackContainerRandomSpawnSlices>();
    // Templates are looked up by slot count. Index 6 needs a list of seven, and the entries below
    // it stay empty.
    s->piePrefabs.resize(7);
    s->piePrefabs[6] = pieTemplate(6);
    s->pieSlicesCount = 6;
    s->countOfStackToSpawnMin = minCount;
    s->countOfStackToSpawnMax = maxCount;
    s->stackColorsAsset = std::make_shared<StackColors>();
    s->stackColorsAsset->colors = std::move(palette);
    return s;
  }
  static std::vector<bool> filled(StackContainerRandomSpawnSlices* s) {
    std::vector<bool> out;
    // Reads the first child, so a pie must have been spawned already. The callers check the child
    // count first.
    for (plat::Transform* slot : s->transform().child(0)->children()) out.push_back(slot->gameObject().activeSelf());
    return out;
  }
  plat::test::TestRuntime t{7, 1.0f / 60.0f};
};

TEST_F(PieSpawn, ANewPieKeepsOneFilledAndOneEmptySlotAndFillsTheLastOnes) {
  struct Case {
    // A wish for six is cut to five and a wish for none is raised to one; three passes through
    // unchanged.
    int min, max, want;
  } cases[] = {{6, 6, 5}, {0, 0, 1}, {3, 3, 3}};
  for (const Case& c : cases) {
    auto* s = spawner(c.min, c.max, {plat::Color(1, 0, 0, 1)});
    s->spawn = true;
    t.frame();
    ASSERT_EQ(s->transform().childCount(), 1u);
    EXPECT_EQ(s->countOfStackToSpawn, c.want);
    std::vector<bool> want(6, false);
    // With five wanted, i runs from 1 to 5 and only slot 0 stays empty.
    for (int i = 6 - c.want; i < 6; ++i) want[static_cast<size_t>(i)] = true;
    EXPECT_EQ(filled(s), want) << c.min << ".." << c.max;
  }
}

TEST_F(PieSpawn, ASlotCountWithoutATemplateIsRefusedWithALog) {
  auto* s = spawner(2, 2, {plat::Color(1, 0, 0, 1)});
  s->pieSlicesCount = 8;  // beyond the template list
  plat::LogCapture log;
  s->spawn = true;
  t.frame();
  EXPECT_EQ(s->transform().childCount(), 0u);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 1);
}

TEST_F(PieSpawn, OneColourOnlyFinishesThePieInThatColour) {
  const plat::Color red(1, 0, 0, 1);
  auto* s = spawner(5, 5, {red, red});  // two entries, one distinct colour
  for (int round = 0; round < 5; ++round) {
    s->spawn = true;
    t.frame();
    auto slices = s->getComponentsInChildren<ColorManager>();
    // Five slices in every round also means that a new pie replaces the one before it instead of
    // adding to it.
    ASSERT_EQ(slices.size(), 5u);
    for (auto* cm : slices) EXPECT_EQ(cm->GetColor(), red);
  }
}

}  // namespace
}  // namespace Vantorel::test
