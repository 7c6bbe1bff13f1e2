// The template root's queries over its active pieces.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/RotateConstantly.h"
#include "framework/ShowcaseParent.h"
#include "platform/core/Transform.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {
namespace {

// Builds a template root and asks it about the pieces beneath it: whether one jumps, rotates or
// levitates, and which grids are active. The tests set the state on the pieces by hand, so the
// answers come from walking the hierarchy and no animation has to run. The last test goes the
// other way, from a component up to its root.
class TemplateRoot : public ::testing::Test {
 protected:
  plat::test::TestRuntime t;
  // Members are initialised in the order they are declared, so the runtime must stay above the
  // root and the root above its component.
  plat::GameObject* root = t->createObject("Zedi Vuzeruro board");
  ShowcaseParent* sp = root->addComponent<ShowcaseParent>();
};

TEST_F(TemplateRoot, EmptyTemplateAnswersNothing) {
  EXPECT_FALSE(sp->IsAnyStackJumping());
  EXPECT_FALSE(sp->IsSelectableLevitating());
  EXPECT_FALSE(sp->IsAnyStackRotating());
  // White and null are the answers when nothing levitates, so a caller can't tell a white piece
  // from none by the colour alone.
  EXPECT_EQ(sp->GetLevitatingColor(), plat::Color::white());
  EXPECT_EQ(sp->GetTempSelectedGridStack(), nullptr);
  EXPECT_TRUE(sp->GetActiveGrids().empty());
}

TEST_F(TemplateRoot, QueriesSeeActivePiecesOnlyButClearingReachesInactiveOnes) {
  plat::GameObject* cell = t->createObject("cell", &root->transform());
  auto* grid = cell->addComponent<GridChildrenAreSelectable>();
  cell->addComponent<OccupiedGrid>();
  plat::GameObject* piece = t->createObject("piece", &cell->transform());
  auto* sel = piece->addComponent<SelectableAfterPlaced>();
  piece->addComponent<ParabolicJump>()->isJumping = true;
  piece->addComponent<RotateConstantly>()->StartToRotate();
  sel->isLevitating = true;
  EXPECT_TRUE(sp->IsAnyStackJumping());
  EXPECT_TRUE(sp->IsAnyStackRotating());
  // The selected grid is found through its levitating child: the piece carries the flag, and the
  // cell above it has the grid component.
  EXPECT_EQ(sp->GetTempSelectedGridStack(), grid);
  EXPECT_EQ(sp->GetActiveGrids(), (std::vector<GridChildrenAreSelectable*>{grid}));
  // Closing the cell to dealing takes it off the dealing list, while the cell itself stays active.
  cell->getComponent<OccupiedGrid>()->canDealToThisGrid = false;
  EXPECT_TRUE(sp->GetActiveGridsWhichCanBeDealtCardToo().empty());

  piece->setActive(false);
  // The flag on the piece is still true here. The query misses it because the piece is inactive.
  EXPECT_FALSE(sp->IsSelectableLevitating());
  EXPECT_FALSE(sp->IsAnyStackJumping());
  // Clearing must reach inactive pieces too, or this one would still count as levitating when
  // switched on again.
  sp->SetLevitatingToFalseInAllChildren();
  EXPECT_FALSE(sel->isLevitating);
}

TEST_F(TemplateRoot, FindsTheNearestRootAndItsMode) {
  // Two levels below the root, so looking at the direct parent alone would not find it.
  plat::GameObject* deep = t->createObject("deep", &t->createObject("mid", &root->transform())->transform());
  auto* cm = deep->addComponent<ColorManager>();
  EXPECT_EQ(ShowcaseParent::Find(*cm), sp);
  EXPECT_TRUE(ShowcaseParent::InGameMode(*cm));
  sp->SetGameMode(false);
  EXPECT_FALSE(ShowcaseParent::InGameMode(*cm));
  plat::GameObject* loose = t->createObject("loose");
  EXPECT_TRUE(ShowcaseParent::InGameMode(*loose->addComponent<ColorManager>()));  // no template: play
}

}  // namespace
}  // namespace Vantorel
