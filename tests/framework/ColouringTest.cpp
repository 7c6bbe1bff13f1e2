// Palette lookups, per-object colouring and the unlocked colours of a template.
#include <gtest/gtest.h>

#include <climits>

#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/StackColors.h"
#include "framework/UnlockedColors.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "stacks/StackContainerRandomSpawn.h"

namespace Vantorel {
namespace {

using plat::Color;

// Six colours whose order the tests rely on: index 0 is blue, 1 is red, 3 is green and 5 is the
// last valid one.
StackColorsRef palette() {
  auto p = std::make_shared<StackColors>();
  p->colors = {Color(0, 0, 1), Color(1, 0, 0), Color(1, 1, 0), Color(0, 1, 0), Color(1, 0.5f, 0), Color(0.5f, 0, 1)};
  return p;
}

class Colouring : public ::testing::Test {
 protected:
  // Builds a piece with a fresh material and keeps that material in shared, so a test can check
  // that recolouring left it alone. Calling it again replaces shared with the newer piece's
  // material.
  ColorManager* coloured(Color start) {
    plat::GameObject* g = t->createObject("piece");
    auto* r = g->addComponent<plat::MeshRenderer>();
    auto m = std::make_shared<plat::Material>("Piece");
    m->setColor(start);
    r->setSharedMaterial(m);
    shared = m;
    auto* cm = g->addComponent<ColorManager>();
    cm->stackColors = pal;
    return cm;
  }
  plat::test::TestRuntime t{5};
  StackColorsRef pal = palette();
  std::shared_ptr<plat::Material> shared;
};

// Colours match within a small tolerance that lies between 1e-6 and 0.001 per channel, alpha
// included. A colour with no match gives -1.
TEST_F(Colouring, IdentityRuleDecidesPaletteIndices) {
  const Color blue(0, 0, 1);
  EXPECT_EQ(pal->GetIndexOfColor(blue), 0);
  EXPECT_EQ(pal->GetIndexOfColor(Color(0, 0, 1, 0.999f)), -1);       // 0.001 in alpha is a different colour
  EXPECT_EQ(pal->GetIndexOfColor(Color(0.000001f, 0, 1)), 0);       // 1e-6 in one channel is the same
  EXPECT_EQ(pal->GetIndexOfColor(Color(0.3f, 0.3f, 0.3f)), -1);
}

// The maximum is exclusive: 3 draws indices 0 to 2. It is also capped one below the palette size,
// so 6 and 9 both end at index 4 and the sixth colour is not drawn.
TEST_F(Colouring, RandomColourBoundsFollowTheMaximumRule) {
  struct Case {
    int max;
    int highestDrawn;
  };
  for (Case c : {Case{3, 2}, Case{6, 4}, Case{9, 4}}) {
    int highest = -1;
    // The test wants the exact highest index, so it has to turn up at least once; 400 draws over
    // at most five indices make a miss practically impossible.
    for (int i = 0; i < 400; ++i) highest = std::max(highest, pal->GetIndexOfColor(pal->GetRandomColor(c.max)));
    EXPECT_EQ(highest, c.highestDrawn) << c.max;
  }
}

TEST_F(Colouring, RecolourKeepsAlphaTouchesOnlyThisObjectAndRemembersTheIndex) {
  ColorManager* cm = coloured(Color(1, 1, 1, 0.5f));
  t.frame();
  cm->ChangeColor(1);
  EXPECT_EQ(cm->GetColor(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(cm->GetColorIndex(), 1);
  EXPECT_EQ(shared->color(), Color(1, 1, 1, 0.5f));  // the shared material is untouched
  // Green is palette index 3, yet the saved index stays 1: only a change by index updates it. The
  // alpha of 1 passed in is dropped in favour of the piece's own 0.5.
  cm->ChangeColor(Color(0, 1, 0, 1));
  EXPECT_EQ(cm->GetColor(), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(cm->GetColorIndex(), 1);  // a colour change keeps the saved index
}

TEST_F(Colouring, SameColourChangesNothingAndKeepsAHiddenObjectHidden) {
  ColorManager* cm = coloured(Color(1, 0, 0));
  cm->visibleOnlyAfterSelectedColor = true;
  cm->SetVisibility(false);
  // The piece is already red, so this call ends without reaching the step that shows the renderer.
  // The blue below is a real change and makes it visible.
  cm->ChangeColor(Color(1, 0, 0));
  EXPECT_FALSE(cm->getComponent<plat::MeshRenderer>()->isEnabled());
  cm->ChangeColor(Color(0, 0, 1));
  EXPECT_TRUE(cm->getComponent<plat::MeshRenderer>()->isEnabled());
}

TEST_F(Colouring, IndicesOutsideThePaletteAreRefused) {
  ColorManager* cm = coloured(Color(1, 0, 0));
  cm->ChangeColor(-1);
  // The palette has six colours, so 6 is the first index past its end.
  cm->ChangeColor(6);
  cm->savedColorIndex = 40;
  // Without an argument the saved index is used. 40 is out of range, so the colour stays red and
  // the saved value is left as it was.
  cm->ChangeColor();
  EXPECT_EQ(cm->GetColor(), Color(1, 0, 0));
  EXPECT_EQ(cm->GetColorIndex(), 40);
  cm->defaultColor = Color(0.3f, 0.3f, 0.3f);
  cm->SaveColorByIndex(-1);
  EXPECT_EQ(cm->GetColorIndex(), -1);
}

TEST_F(Colouring, NextColourUnlocksOneMoreAndStopsAtThePaletteEnd) {
  plat::GameObject* root = t->createObject("Board");
  // The board is inactive while it is built, so the palette and the spawner are in place before
  // the component wakes.
  root->setActive(false);
  auto* u = root->addComponent<UnlockedColors>();
  u->stackColors = pal;
  auto* spawner = t->createObject("spawner", &root->transform())->addComponent<StackContainerRandomSpawn>();
  root->setActive(true);
  ASSERT_EQ(u->GetUnlockedColors().size(), 1u);
  EXPECT_EQ(u->GetNextColor(pal->colors[0]), pal->colors[1]);
  // The unlocked count is stored under the object's name followed by a fixed suffix, so renaming
  // the board would start a new count.
  EXPECT_EQ(plat::Prefs::getInt("Boardunlocked_colors"), 2);
  EXPECT_TRUE(spawner->spawn);
  // A colour that is not in the palette has no successor, and white is returned for it.
  EXPECT_EQ(u->GetNextColor(Color(0.3f, 0.3f, 0.3f)), Color::white());
  plat::Prefs::setInt("Boardunlocked_colors", 6);
  u->LoadColors();
  // All six are unlocked, so the last colour is its own successor. The stored count still goes up
  // to 7, which is why it must be limited when it is read.
  EXPECT_EQ(u->GetNextColor(pal->colors[5]), pal->colors[5]);
  EXPECT_EQ(plat::Prefs::getInt("Boardunlocked_colors"), 7);
  // A stored count at the int limits reads in range and the next unlock holds at the top.
  for (int stored : {INT_MAX, INT_MIN}) {
    plat::Prefs::setInt("Boardunlocked_colors", stored);
    u->LoadColors();
    EXPECT_EQ(u->GetUnlockedColors().size(), stored == INT_MAX ? pal->colors.size() : 0u);
    // Adding one to INT_MAX would overflow, so that count stays put. INT_MIN is read as zero
    // unlocked colours, and the next unlock therefore stores 1.
    u->UnlockNextColor();
    EXPECT_EQ(plat::Prefs::getInt("Boardunlocked_colors"), stored == INT_MAX ? INT_MAX : 1);
  }
}

}  // namespace
}  // namespace Vantorel
