// Hole reservation for a screw of a colour: which container gets it, the
// buffer fallback, the coins it pays, and the hand-over of buffered screws.
#include "ContainerLevelFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"

namespace jamtest {
namespace {

class ReservationTest : public ContainerLevelFixture {};

// Two red containers docked in slots 4 and 3 (in that order in the manager's list), four holes each.
struct PickCase {
  const char* name;
  int reservedFirst;   // reserved holes of the container earlier in the list
  int reservedSecond;  // reserved holes of the one later in the list
  bool allowBuffer;
  const char* expected;  // "first", "second", "buffer" or "none"
};

class ReservationPickTest : public ContainerLevelFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ReservationPickTest, TheDockedContainerOfTheColourWithMostReservedHolesWins) {
  const PickCase& c = GetParam();
  build({});
  ContainerHolesHolder* first = dock(kRed, 4);
  ContainerHolesHolder* second = dock(kRed, 3);
  reserve(*first, c.reservedFirst);
  reserve(*second, c.reservedSecond);
  plat::Transform* hole = cm->ReserveNextEmptyHoleByColor(colorOf(kRed), c.allowBuffer);
  const std::string where = !hole ? "none"
                            : ContainerHolesHolder::RowOfHole(hole) == first  ? "first"
                            : ContainerHolesHolder::RowOfHole(hole) == second ? "second"
                            : ContainerHolesHolder::RowOfHole(hole) == bufferRow ? "buffer"
                                                                                : "elsewhere";
  EXPECT_EQ(where, c.expected);
  if (hole) {
    EXPECT_TRUE(ContainerHolesHolder::RowOfHole(hole)->IsHoleReserved(hole));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReservationPickTest,
    ::testing::Values(PickCase{"MoreReservedWins", 2, 1, true, "first"},
                      PickCase{"TieGoesToTheLaterOne", 1, 1, true, "second"},
                      PickCase{"BothEmptyTieGoesToTheLaterOne", 0, 0, true, "second"},
                      // A full container is kept and not passed over for the other red one.
                      PickCase{"KeptFullContainerFallsBackToTheBuffer", 4, 1, true, "buffer"},
                      PickCase{"KeptFullContainerWithoutBufferGivesNone", 4, 1, false, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationTest, OnlyDockedContainersOfTheColourTakeAScrew) {
  build({.queue = {kRed}});
  dock(kBlue, 4);
  // The queued red container is not docked; a sliding one has no parent either.
  plat::Transform* hole = cm->ReserveNextEmptyHoleByColor(colorOf(kRed), true);
  EXPECT_EQ(ContainerHolesHolder::RowOfHole(hole), bufferRow);
  EXPECT_EQ(cm->ReserveNextEmptyHoleByColor(colorOf(kRed), false), nullptr);
  EXPECT_EQ(queued[0]->ReservedHoleCount(), 0);
}

TEST_F(ReservationTest, ReservationTakesTheFirstFreeHoleAndAFullBufferRefuses) {
  build({.queue = {}, .bufferHoles = 2});
  ContainerHolesHolder* red = dock(kRed, 4, 3);
  red->holeStatus[0] = true;  // hole 0 taken, hole 1 free
  EXPECT_EQ(cm->ReserveNextEmptyHoleByColor(colorOf(kRed), true), red->holes[1].get());
  EXPECT_EQ(cm->ReserveNextEmptyHoleByColor(colorOf(kGreen), true), bufferRow->holes[0].get());
  EXPECT_EQ(cm->ReserveNextEmptyHoleByColor(colorOf(kGreen), true), bufferRow->holes[1].get());
  EXPECT_EQ(cm->ReserveNextEmptyHoleByColor(colorOf(kGreen), true), nullptr);
  EXPECT_EQ(bufferRow->ReservedHoleCount(), 2);
}

// ---- coins -----------------------------------------------------------------------------------

TEST_F(ReservationTest, EachContainerReservationPaysOneCoinAndTwoPiggyCoinsOneSecondLater) {
  plat::Prefs::setInt("CoinScore", 40);
  build({});
  ContainerHolesHolder* red = dock(kRed, 4, 8);
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(cm->ReserveNextEmptyHoleByColor(colorOf(kRed), true), nullptr);
    t.seconds(0.1f);
  }
  EXPECT_EQ(red->ReservedHoleCount(), 5);
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 40);  // 0.5 s after the first: nothing paid yet
  t.seconds(0.55f);                                   // 1 s after the first, before the second's second
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 41);
  EXPECT_EQ(plat::Prefs::getInt("PeggyCoin"), 2);
  t.seconds(0.5f);
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 45);
  EXPECT_EQ(plat::Prefs::getInt("PeggyCoin"), 10);
  EXPECT_EQ(cm->coinScore, 45);
}

TEST_F(ReservationTest, BufferReservationsPayNothing) {
  plat::Prefs::setInt("CoinScore", 7);
  build({});
  dock(kBlue, 4);
  for (int i = 0; i < 3; ++i) ASSERT_NE(cm->ReserveNextEmptyHoleByColor(colorOf(kRed), true), nullptr);
  t.seconds(2.0f);
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 7);
  EXPECT_EQ(plat::Prefs::getInt("PeggyCoin"), 0);
}

TEST_F(ReservationTest, CoinLabelsFollowTheStoredBalance) {
  plat::Prefs::setInt("CoinScore", 10);
  build({});
  plat::GameObject* label = t->createObject("Coins");
  cm->coinScoreText = label->addComponent<plat::Text>();
  display->coinsText = t->createObject("HudCoins")->addComponent<plat::Text>();
  cm->AddCoinScore(5);
  EXPECT_EQ(cm->coinScoreText->text(), "15");
  EXPECT_EQ(display->coinsText->text(), "15");
  cm->SubCoinScore(7);
  EXPECT_EQ(cm->coinScore, 8);
  EXPECT_EQ(cm->coinScoreText->text(), "8");
  EXPECT_EQ(display->coinsText->text(), "8");
  // More than is held is refused: coins never go below 0.
  plat::LogCapture log;
  cm->SubCoinScore(200);
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 8);
  EXPECT_EQ(display->coinsText->text(), "8");
  EXPECT_TRUE(log.contains("cannot be spent"));
}

// ---- buffer hand-over ------------------------------------------------------------------------

TEST_F(ReservationTest, ADockedContainerPullsAsManyBufferedScrewsAsItHasFreeHoles) {
  build({});
  std::vector<ScrewForJam*> reds;
  for (int i = 0; i < 3; ++i) {
    plat::Transform* hole = cm->ReserveNextEmptyHoleByColor(colorOf(kRed), true);
    reds.push_back(makeScrew(colorOf(kRed), hole, "Red" + std::to_string(i)));
    reds.back()->reservedHole = hole;
  }
  ScrewForJam* blue = makeScrew(colorOf(kBlue), bufferRow->holes[3].get(), "Blue");
  t.frame();
  ContainerHolesHolder* red = dock(kRed, 4, 2);
  cm->TryToGetPiecesFromNonColoredHolesHolder();
  EXPECT_TRUE(reds[0]->isUnscrew);
  EXPECT_TRUE(reds[1]->isUnscrew);
  EXPECT_FALSE(reds[2]->isUnscrew);  // no hole left for the third
  EXPECT_FALSE(blue->isUnscrew);
  EXPECT_EQ(reds[0]->reservedHole.get(), red->holes[0].get());
  EXPECT_EQ(reds[1]->reservedHole.get(), red->holes[1].get());
  EXPECT_FALSE(red->HasFreeHole());
  // The leaving screws freed their buffer holes; the third keeps its own.
  EXPECT_FALSE(bufferRow->holeStatus[0]);
  EXPECT_FALSE(bufferRow->holeStatus[1]);
  EXPECT_TRUE(bufferRow->holeStatus[2]);
  // A second offer never claims a screw twice.
  cm->TryToGetPiecesFromNonColoredHolesHolder();
  EXPECT_EQ(red->ReservedHoleCount(), 2);
  t.seconds(1.1f);
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 2);  // the pulled screws paid like taps
}

// ---- holes of screws in flight ---------------------------------------------------------------

TEST_F(ReservationTest, AReservedHoleIsValidOnlyWhileItsRowLivesAndHoldsTheReservation) {
  build({});
  ContainerHolesHolder* red = dock(kRed, 4, 2);
  plat::Ref<plat::Transform> hole = cm->ReserveNextEmptyHoleByColor(colorOf(kRed), false);
  EXPECT_TRUE(cm->IsReservedHoleValid(hole));
  EXPECT_FALSE(cm->IsReservedHoleValid(red->holes[1]));  // not reserved
  EXPECT_FALSE(cm->IsReservedHoleValid(plat::Ref<plat::Transform>()));
  t->destroy(&red->gameObject());
  EXPECT_FALSE(cm->IsReservedHoleValid(hole));  // destroy requested
  t.frame();
  EXPECT_FALSE(hole);
  EXPECT_FALSE(cm->IsReservedHoleValid(hole));

  plat::GameObject* spot = t->createObject("LostSpot");
  plat::Ref<plat::GameObject> lost(spot);
  cm->OnScrewLost(&spot->transform());
  t.frame();
  EXPECT_FALSE(lost);
  EXPECT_EQ(cm->lostScrews, 1);
}

}  // namespace
}  // namespace jamtest
