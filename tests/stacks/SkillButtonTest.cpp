// Skills paid with template money: the label per level, free uses then the
// price, the single armed skill, the hammer with its own target, the nut
// skill's two nuts and the remove icons of the nut and bolt skills.
#include "StackBoardFixture.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/LevelManager.h"
#include "mechanics/BoltMover.h"
#include "mechanics/NutMoveOnBolt.h"
#include "mechanics/ShowRemoveIcons.h"
#include "platform/ui/Text.h"
#include "stacks/ClickableByHammer.h"
#include "stacks/HammerSkill.h"
#include "stacks/SkillButton.h"

namespace Vantorel::test {
namespace {

// Arms skills through their buttons and checks what each use costs, what it marks on the board and
// what ends it. The level index decides whether a button is unlocked, the free uses are taken
// before the money, and the armed skill is static state shared by all buttons. Arming puts click
// targets on pieces or shows icons over nuts and bolts, and using the skill or clearing the state
// takes them away again.
class Skills : public StackBoard {
 protected:
  void SetUp() override {
    StackBoard::SetUp();
    level = root->addComponent<LevelManager>();
    money = t->createObject("Money", &root->transform())->addComponent<CollectedPiecesCounter>();
  }
  // The armed skill is static and would outlive the test. It is cleared here while the runtime and
  // its objects still exist, since the fixture's members are destroyed only after this call.
  void TearDown() override { SkillButton::ClearSkillState(); }
  SkillButton* button(SkillButton::SkillType type = SkillButton::SkillType::HexaHammer) {
    plat::GameObject* g = t->createObject("Skill", &root->transform());
    auto* b = g->addComponent<SkillButton>();
    b->skillType = type;
    b->bottomText = t->createObject("Label", &g->transform())->addComponent<plat::Text>();
    return b;
  }
  std::string label(const SkillButton* b) const { return b->bottomText->text(); }
  LevelManager* level = nullptr;
  CollectedPiecesCounter* money = nullptr;
};

TEST_F(Skills, TheLabelShowsTheLevelThenTheFreeUsesThenThePriceAndMoneyIsOnlySpentWhenArmed) {
  // The hammer is refused on an empty board, so a stack has to be there before the label and price
  // steps can arm it.
  CheckNeighbours* c = cell({0, 0, 0});
  pieces(c, kRed, 2);
  SkillButton* b = button();
  t.frame();
  // The index counts from zero: 0 is the first level, where the button still names level 2, and 1
  // unlocks it.
  level->tempLevelIndex = 0;
  t.seconds(0.6f);
  EXPECT_EQ(label(b), "LVL 2");
  b->TryToUseSkill();
  EXPECT_FALSE(b->IsArmed());
  level->tempLevelIndex = 1;
  // Refreshes the label at once, with no wait for a timed update.
  b->CheckIfCanUseSkill();
  EXPECT_EQ(label(b), "1");
  b->TryToUseSkill();  // the free use
  ASSERT_TRUE(b->IsArmed());
  EXPECT_EQ(label(b), "$15");
  // Only one skill can be armed at a time, so the state is cleared before the next attempt.
  // Otherwise a refusal would say nothing about the money.
  SkillButton::ClearSkillState();
  // One short of the price: the attempt is refused and the sum stays whole. Exactly 15 is enough
  // and leaves 0.
  money->tempCount = 14;
  b->TryToUseSkill();
  EXPECT_FALSE(b->IsArmed());
  EXPECT_EQ(money->tempCount, 14);
  money->tempCount = 15;
  b->TryToUseSkill();
  EXPECT_TRUE(b->IsArmed());
  EXPECT_EQ(money->tempCount, 0);
}

TEST_F(Skills, OneSkillAtATimeAndAnEmptyBoardRefusesTheHammerForFree) {
  CheckNeighbours* c = cell({0, 0, 0});
  SkillButton* hammer = button();
  SkillButton* nuts = button(SkillButton::SkillType::NutsRemoveNuts);
  t.frame();
  level->tempLevelIndex = 1;
  t.seconds(0.6f);
  hammer->TryToUseSkill();
  EXPECT_FALSE(hammer->IsArmed());
  // A refused attempt must not use up the free use, or the hammer could not be armed below once a
  // piece is there.
  EXPECT_EQ(hammer->canUseForFreeCount, 1);
  pieces(c, kRed, 1);
  hammer->TryToUseSkill();
  ASSERT_TRUE(hammer->IsArmed());
  nuts->TryToUseSkill();
  EXPECT_FALSE(nuts->IsArmed());
  EXPECT_EQ(nuts->canUseForFreeCount, 1);
}

TEST_F(Skills, EachHammerHitsItsOwnTargetAndNothingWhenTheTargetIsGone) {
  CheckNeighbours* a = cell({0, 0, 0});
  CheckNeighbours* b = cell({3, 0, 0});
  pieces(a, kRed, 3);
  pieces(b, kBlue, 2);
  SkillButton* s = button();
  // Two free uses let the hammer be armed twice without any money.
  s->canUseForFreeThisTimes = 2;
  plat::GameObject* tmpl = t->createObject("Hammer");
  tmpl->addComponent<HammerSkill>();
  tmpl->setActive(false);
  s->hammerPrefab = tmpl;
  t.frame();
  level->tempLevelIndex = 1;
  t.seconds(0.6f);
  s->TryToUseSkill();
  // Arming makes the top piece of a stack clickable. The marker must be gone again as soon as a
  // hammer is on its way.
  ASSERT_NE(a->transform().children().back()->getComponent<ClickableByHammer>(), nullptr);
  s->SpawnHammer(a->transform().children().back());
  EXPECT_FALSE(s->IsArmed());
  EXPECT_EQ(root->getComponentsInChildren<ClickableByHammer>(true).size(), 0u);
  s->TryToUseSkill();
  s->SpawnHammer(b->transform().children().back());
  auto hammers = t->findObjectsOfType<HammerSkill>(true);
  // The template carries a hammer component too and the search includes inactive objects, so it is
  // taken out to leave the two spawned hammers.
  std::erase_if(hammers, [&](HammerSkill* h) { return &h->gameObject() == tmpl; });
  ASSERT_EQ(hammers.size(), 2u);
  // The order of the search result is not relied on. The hammers are told apart by the stack their
  // target lies on.
  HammerSkill* first = hammers[0]->target && hammers[0]->target->parent() == &a->transform() ? hammers[0] : hammers[1];
  HammerSkill* second = first == hammers[0] ? hammers[1] : hammers[0];
  first->Impact();  // the first hammer hits the first stack even though a second one was spawned since
  t.seconds(1);
  EXPECT_EQ(count(a), 0);
  EXPECT_EQ(count(b), 2);
  // Takes away the top piece, which is the second hammer's target, and leaves one piece on the
  // stack. That piece must survive the impact.
  t->destroyImmediate(&b->transform().children().back()->gameObject());
  second->Impact();  // its piece is gone: nothing happens
  t.seconds(1);
  EXPECT_EQ(count(b), 1);
}

TEST_F(Skills, TheNutSkillEndsAfterTheSecondNutAndAllowsTwoAgainNextTime) {
  std::vector<NutMoveOnBolt*> nuts;
  for (int i = 0; i < 3; ++i) nuts.push_back(t->createObject("Nut", &root->transform())->addComponent<NutMoveOnBolt>());
  plat::GameObject* iconsObj = t->createObject("Icons", &root->transform());
  iconsObj->addComponent<ShowRemoveIcons>();
  // One hidden icon for each nut; the expectations below pair them by index.
  for (int i = 0; i < 3; ++i) t->createObject("Icon", &iconsObj->transform())->setActive(false);
  const auto shown = [&] {
    std::vector<bool> out;
    for (plat::Transform* icon : iconsObj->transform().children()) out.push_back(icon->gameObject().activeSelf());
    return out;
  };
  SkillButton* s = button(SkillButton::SkillType::NutsRemoveNuts);
  s->canUseForFreeThisTimes = 2;
  t.frame();
  level->tempLevelIndex = 1;
  t.seconds(0.6f);
  s->TryToUseSkill();
  ASSERT_TRUE(SkillButton::IsArmed(SkillButton::SkillType::NutsRemoveNuts));
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));  // every nut is marked
  // The middle nut goes first, so hiding the icons merely from the front or the back would show
  // up.
  s->RemovedNut(nuts[1]);
  EXPECT_TRUE(s->IsArmed());
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));  // only the taken nut's mark goes
  s->RemovedNut(nuts[0]);
  EXPECT_FALSE(s->IsArmed());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  s->TryToUseSkill();
  s->RemovedNut(nuts[2]);
  // One nut into the second use the skill is still armed, so the count of removed nuts began again
  // at zero. Carried over from the first use, it would have ended the skill here.
  EXPECT_TRUE(s->IsArmed());
  SkillButton::ClearSkillState();  // the level's end hides the marks too
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(Skills, TheBoltSkillMarksEveryBoltAndItsEndHidesTheMarks) {
  plat::GameObject* boltObj = t->createObject("Bolt", &root->transform());
  auto* bolt = boltObj->addComponent<BoltMover>();
  bolt->boltStart = &t->createObject("BoltStart", &boltObj->transform())->transform();
  plat::GameObject* iconsObj = t->createObject("Icons", &root->transform());
  auto* icons = iconsObj->addComponent<ShowRemoveIcons>();
  // Two icons for a single bolt: the spare one must stay hidden when the skill is armed.
  for (int i = 0; i < 2; ++i) t->createObject("Icon", &iconsObj->transform())->setActive(false);
  SkillButton* s = button(SkillButton::SkillType::NutsRemoveBolts);
  t.frame();
  level->tempLevelIndex = 1;
  t.seconds(0.6f);
  s->TryToUseSkill();
  ASSERT_TRUE(s->IsArmed());
  ASSERT_EQ(icons->bolts.size(), 1u);
  EXPECT_TRUE(iconsObj->transform().child(0)->gameObject().activeSelf());
  EXPECT_FALSE(iconsObj->transform().child(1)->gameObject().activeSelf());
  // One bolt ends this skill, unlike the nut skill with its two.
  s->RemovedBolt();
  EXPECT_FALSE(s->IsArmed());
  EXPECT_FALSE(iconsObj->transform().child(0)->gameObject().activeSelf());
}

TEST_F(Skills, TheLevelsEndAndAScenesButtonGoingAwayLeaveNothingArmed) {
  CheckNeighbours* c = cell({0, 0, 0});
  pieces(c, kRed, 1);
  SkillButton* s = button();
  t.frame();
  level->tempLevelIndex = 1;
  t.seconds(0.6f);
  s->TryToUseSkill();
  ASSERT_TRUE(s->IsArmed());
  level->ActivateLevelFailedPanel();
  EXPECT_FALSE(SkillButton::currentlyUsingSkill);
  EXPECT_EQ(root->getComponentsInChildren<ClickableByHammer>(true).size(), 0u);
  // The first arming spent the free use, so it is given back before the button is armed again.
  s->ResetUse();
  s->TryToUseSkill();
  ASSERT_TRUE(s->IsArmed());
  // The button is destroyed while armed. The static state outlives it and would block the other
  // buttons if it stayed set.
  t->destroyImmediate(&s->gameObject());
  EXPECT_FALSE(SkillButton::currentlyUsingSkill);
}

}  // namespace
}  // namespace Vantorel::test
