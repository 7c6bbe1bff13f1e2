// A row of holes: visible and hidden holes, the reserved flags, the colour
// from the palette, the lid made from the level's template, and the drill.
#include "ContainerLevelFixture.h"
#include "jam/TutorialHandler.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"

namespace jamtest {
namespace {

// Checks ContainerHolesHolder inside a running test runtime. row() builds a parent object with
// hole children, adds the component and steps a frame, after which the tests read the visible,
// hidden and reserved state or call the row directly. Every test needs build({}) before it makes a
// row; the drill tests get that from their SetUp. The drill tests also fill in the display object,
// because a drill changes the row, the stored charge count and the popups together, and they step
// simulated time to see the delayed effects.
class HoleRowTest : public ContainerLevelFixture {
 protected:
  /// A container row outside the queue with holeCount hole children, visible of them shown.
  ContainerHolesHolder* row(int holeCount, int visible, Color c = kRed) {
    plat::GameObject* go = t->createObject("Row");
    t->createObject("Decoration", &go->transform());  // not a hole: its name lacks the identifier
    ContainerHolesHolder* r = addHoles(*go, holeCount, visible);
    r->stackColor = c;
    t.frame();
    return r;
  }
};

TEST_F(HoleRowTest, TheFirstHolesAreVisibleInChildOrderAndTheRestHidden) {
  build({});
  ContainerHolesHolder* r = row(8, 5);
  // ASSERT stops the test here, since the loops below index five and three entries and would run
  // past shorter lists.
  ASSERT_EQ(r->holes.size(), 5u);
  ASSERT_EQ(r->hiddenHoles.size(), 3u);
  EXPECT_EQ(r->holeStatus, std::vector<bool>(5, false));
  for (size_t i = 0; i < 5; ++i) {
    // The decoration was created as the first child, so finding HolePrefab0 at index 0 also shows
    // that it was skipped.
    EXPECT_EQ(r->holes[i]->gameObject().name(), "HolePrefab" + std::to_string(i));
    EXPECT_TRUE(r->holes[i]->gameObject().activeSelf());
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r->hiddenHoles[i]->gameObject().name(), "HolePrefab" + std::to_string(i + 5));
    EXPECT_FALSE(r->hiddenHoles[i]->gameObject().activeSelf());
  }
}

TEST_F(HoleRowTest, FlagsReserveInOrderAndOnlyReservedHolesOfTheRowUnreserve) {
  build({});
  ContainerHolesHolder* r = row(3, 3);
  ContainerHolesHolder* other = row(1, 1);
  EXPECT_EQ(r->NonColorHolesCount(), 0);  // first hole free
  EXPECT_TRUE(r->ReserveNextEmptyHole());
  EXPECT_TRUE(r->ReserveNextEmptyHole());
  // The count is the index of the first free hole: with holes 0 and 1 reserved it is 2, and
  // holes[2] is the next one handed out.
  EXPECT_EQ(r->NonColorHolesCount(), 2);
  EXPECT_EQ(r->GetNextEmptyHole(), r->holes[2].get());
  EXPECT_TRUE(r->ReserveNextEmptyHole());
  EXPECT_FALSE(r->ReserveNextEmptyHole());
  EXPECT_EQ(r->GetNextEmptyHole(), nullptr);
  EXPECT_EQ(r->NonColorHolesCount(), 0);  // no hole free reads the same as the first free
  EXPECT_FALSE(r->UnReserveHole(other->holes[0].get()));
  EXPECT_FALSE(r->UnReserveHole(nullptr));
  EXPECT_TRUE(r->UnReserveHole(r->holes[1].get()));
  EXPECT_FALSE(r->UnReserveHole(r->holes[1].get()));  // already free
  // The search starts at the front, so the freed middle hole is offered again while holes 0 and 2
  // stay reserved.
  EXPECT_EQ(r->GetNextEmptyHole(), r->holes[1].get());
  // Holes 0 and 2 are still reserved at this point, so a count of 0 afterwards means that both
  // were released by one call.
  r->CleanerPowerUP();
  EXPECT_EQ(r->ReservedHoleCount(), 0);
  EXPECT_EQ(ContainerHolesHolder::RowOfHole(r->holes[0].get()), r);
  EXPECT_EQ(ContainerHolesHolder::RowOfHole(&r->transform()), nullptr);
}

TEST_F(HoleRowTest, SeatedScrewsAreRecordedOnceAndTheLastOneIsKept) {
  build({});
  ContainerHolesHolder* r = row(3, 3);
  ScrewForJam* a = makeScrew(colorOf(kRed), r->holes[0].get(), "A");
  ScrewForJam* b = makeScrew(colorOf(kRed), r->holes[1].get(), "B");
  // Being parented under a hole is not enough; a screw counts for the row only after AddScrew.
  EXPECT_EQ(r->GetLastScrew(), nullptr);
  r->AddScrew(&a->transform());
  r->AddScrew(&b->transform());
  // Adding A again after B must neither raise the count to 3 nor make A the last screw.
  r->AddScrew(&a->transform());
  EXPECT_EQ(r->GetFullyInsertedScrewCount(), 2);
  EXPECT_TRUE(r->DoesHaveScrew(&a->transform()));
  EXPECT_EQ(r->GetLastScrew(), b);
}

TEST_F(HoleRowTest, AColourOutsideThePaletteReadsWhiteAndPaintsNothing) {
  build({});
  ContainerHolesHolder* r = row(1, 1);
  EXPECT_EQ(r->GetContainerColor(), colorOf(kRed));
  r->stackColor = static_cast<Color>(17);
  plat::LogCapture cap;
  EXPECT_EQ(r->GetContainerColor(), plat::Color::white());
  EXPECT_TRUE(cap.contains("palette index 17 is outside the palette"));
  r->ColorizeManually();
  // The capture spans both calls, so the error from reading the colour and the one from painting
  // add up here.
  EXPECT_GE(cap.count(plat::LogLevel::Error), 2);
}

TEST_F(HoleRowTest, PaintingColoursTheBodySidesInTheirSlots) {
  build({});
  ContainerHolesHolder* r = row(1, 1, kGreen);
  auto side = [&](const char* n) {
    auto* mr = t->createObject(n, &r->transform())->addComponent<plat::MeshRenderer>();
    // Two separate materials per renderer let the test tell the painted slot from the one that
    // must stay untouched.
    mr->setSharedMaterials({std::make_shared<plat::Material>("a"), std::make_shared<plat::Material>("b")});
    return mr;
  };
  plat::MeshRenderer* body = side("Body");
  plat::MeshRenderer* top = side("Top");
  r->boxSides = {body, top};
  // The two indices differ on purpose: the body is painted in slot 1 and the top in slot 0, so
  // mixing them up fails the checks below.
  r->materialIndex = 1;
  r->topMaterialIndex = 0;
  r->ColorizeManually();
  EXPECT_EQ(body->sharedMaterials()[1]->color(), colorOf(kGreen));
  EXPECT_NE(body->sharedMaterials()[0]->color(), colorOf(kGreen));
  EXPECT_EQ(top->sharedMaterials()[0]->color(), colorOf(kGreen));
}

TEST_F(HoleRowTest, ARowWithoutALidGetsAHiddenOneFromTheLevelsTemplateAndShowsItWhenLeaving) {
  build({});
  plat::GameObject* lidTemplate = t->createObject("LidTemplate");
  // The template has to be in place before the frame below, by the end of which the row has made
  // its lid.
  lm->containerDoor = lidTemplate;
  plat::GameObject* go = t->createObject("NoLid");
  t->createObject("HolePrefab0", &go->transform());
  auto* r = go->addComponent<ContainerHolesHolder>();
  r->stackColorsAsset = palette;
  t.frame();
  ASSERT_TRUE(r->door);
  EXPECT_EQ(r->door->parent(), &go->transform());
  EXPECT_TRUE(r->moveFrom);
  EXPECT_FALSE(r->door->gameObject().activeSelf());
  // The new lid is also a child of the row but must not be counted as a hole.
  EXPECT_EQ(r->holes.size(), 1u);
  r->CloseDoor();
  EXPECT_TRUE(r->door->gameObject().activeSelf());
  t.seconds(0.4f);
  EXPECT_NEAR(r->door->localPosition().z, 0.55f, 1e-4f);  // a template lid slides shut
}

// ---- drill -----------------------------------------------------------------------------------

class DrillTest : public HoleRowTest {
 protected:
  // Starts with five charges and both popups hidden, so a popup found active later was opened by
  // the drill under test.
  void SetUp() override {
    HoleRowTest::SetUp();
    build({});
    Vantorel::GameData::SetBoosterCount("Drill_count", 5);
    display->DrillPopup = t->createObject("DrillHint");
    display->DrillPopup->setActive(false);
    display->buy_Drill_popup = t->createObject("DrillBuy");
    display->buy_Drill_popup->setActive(false);
    display->D_count = t->createObject("DrillCount")->addComponent<plat::Text>();
    display->drill_prefab = t->createObject("DrillTemplate");
    display->hole_pos = &t->createObject("HolePos")->transform();
    display->hole_pos_1 = &t->createObject("HolePos1")->transform();
  }
};

TEST_F(DrillTest, RevealsHiddenHolesInOrderAtOnceOnRowsOfOtherSizesAndThenShowsTheHint) {
  ContainerHolesHolder* r = row(7, 4);
  // The pointers are taken up front because each reveal moves an entry out of hiddenHoles and
  // shifts the indices of the rest.
  const std::vector<plat::Transform*> hidden = {r->hiddenHoles[0].get(), r->hiddenHoles[1].get(),
                                                r->hiddenHoles[2].get()};
  EXPECT_TRUE(r->ShowNextHiddenHoleWithLimit());  // 4 visible: revealed at once
  EXPECT_EQ(r->holes.size(), 5u);
  EXPECT_EQ(r->holes.back().get(), hidden[0]);
  EXPECT_FALSE(r->holeStatus.back());
  EXPECT_TRUE(hidden[0]->gameObject().activeSelf());
  EXPECT_EQ(display->Drill_cnt, 4);
  EXPECT_EQ(plat::Prefs::getInt("Drill_count"), 4);
  EXPECT_EQ(display->D_count->text(), "4");
  EXPECT_FALSE(display->drill);

  EXPECT_TRUE(r->ShowNextHiddenHoleWithLimit());  // 5 visible: the 4 s drill animation
  EXPECT_EQ(r->holes.size(), 5u);
  ASSERT_TRUE(display->drill);
  // 3.9 s and then 0.2 s more bracket the 4 s mark: the hole must still be hidden just before it
  // and shown just after.
  t.seconds(3.9f);
  EXPECT_EQ(r->holes.size(), 5u);
  EXPECT_FALSE(hidden[1]->gameObject().activeSelf());
  t.seconds(0.2f);
  EXPECT_EQ(r->holes.size(), 6u);
  EXPECT_EQ(r->holes.back().get(), hidden[1]);
  EXPECT_FALSE(display->drill);

  EXPECT_TRUE(r->ShowNextHiddenHoleWithLimit());  // 6 visible: animated too
  t.seconds(4.1f);
  EXPECT_EQ(r->holes.size(), 7u);
  EXPECT_EQ(r->holes.back().get(), hidden[2]);
  // Three reveals have used three of the five charges, animated or not.
  EXPECT_EQ(display->Drill_cnt, 2);

  EXPECT_FALSE(r->ShowNextHiddenHoleWithLimit());  // nothing left: the hint for 1 s, no charge
  EXPECT_TRUE(display->DrillPopup->activeSelf());
  EXPECT_EQ(display->Drill_cnt, 2);
  t.seconds(1.1f);
  EXPECT_FALSE(display->DrillPopup->activeSelf());
}

TEST_F(DrillTest, WithoutAChargeTheBuyOfferOpensAndDuringATutorialStepNothingIsSpent) {
  ContainerHolesHolder* r = row(6, 4);
  // The score is stored before the refused drill because the offer's text is filled in when the
  // popup opens.
  plat::Prefs::setInt("CoinScore", 321);
  display->Drill_Coin_Score_Txt = t->createObject("DrillCoins")->addComponent<plat::Text>();
  Vantorel::GameData::SetBoosterCount("Drill_count", 0);
  EXPECT_FALSE(r->ShowNextHiddenHoleWithLimit());
  EXPECT_TRUE(display->buy_Drill_popup->activeSelf());
  EXPECT_EQ(display->Drill_Coin_Score_Txt->text(), "321");
  EXPECT_EQ(r->hiddenHoles.size(), 2u);

  auto* tutorial = t->createObject("Tutorial")->addComponent<TutorialHandler>();
  tutorial->isTutorialActive = true;
  Vantorel::GameData::SetBoosterCount("Drill_count", 1);
  EXPECT_TRUE(r->ShowNextHiddenHoleWithLimit());
  EXPECT_EQ(display->Drill_cnt, 1);
  // With four holes visible the reveal is immediate, so the fifth is there without stepping time,
  // while the single charge stays unspent.
  EXPECT_EQ(r->holes.size(), 5u);
}

}  // namespace
}  // namespace jamtest
