// The prize wheel: the slot under the pointer, the two-stage slowdown at a
// fixed step, one free spin per local date and one extra spin per rewarded
// ad, prizes paid into coins or another stored count, an empty slot, only
// the wheel's own start beginning a spin, and a page closed mid-spin still
// paying the prize the spin lands on.
#include <cmath>

#include "MenuRewardsFixture.h"
#include "framework/GameData.h"
#include "shell/FortuneSpinWheel.h"
#include "shell/Main_menu.h"
#include "shell/RewardData.h"

namespace shell_test {
namespace {

using Pellow::FortuneSpinWheel::FortuneSpinWheel;
using Pellow::FortuneSpinWheel::RewardData;
using plat::Prefs;

struct SlotCase {
  float rotation;
  int slot;
};

TEST(PrizeWheelSlots, TheSlotUnderThePointerAfterATurn) {
  const SlotCase cases[] = {{0, 0},       {360, 0},    {720, 0},    {10, 7},     {370, 7},   {46, 6},
                            {406, 6},     {1126, 6},   {44.9f, 7},  {45, 7},     {90, 6},    {315, 1},
                            {359.9f, 0},  {180, 4},    {-0.001f, 0}};
  for (const SlotCase& c : cases) EXPECT_EQ(FortuneSpinWheel::SlotFor(c.rotation), c.slot) << c.rotation;
}

TEST(PrizeWheelSlowdown, TwoStagesAtAFixedStepMatchTheRunTimeAndTurn) {
  const float dt = 1.0f / 60;
  // The fast stage ends on the first frame at or below speed 2, up to one frame's loss (4 dt) under it;
  // the slow stage then lasts up to 4 dt / 0.3 less, and turns up to 2 * 4 dt / 0.3 speed-seconds less.
  const float shortBy = 4 * dt / 0.3f;
  for (float v0 : {4.0f, 9.0f, 14.0f}) {
    float v = v0, rotation = 0, seconds = 0;
    while (v > 0) {
      v = FortuneSpinWheel::Slowed(v, dt);
      rotation += dt * FortuneSpinWheel::kDegreesPerSpeed * v;
      seconds += dt;
    }
    const float exactSeconds = (v0 - 2) / 4 + 2 / 0.3f;
    const float exactTurn = 100 * ((v0 * v0 - 4) / 8 + 20.0f / 3);
    EXPECT_LE(seconds, exactSeconds + 2 * dt) << v0;
    EXPECT_GE(seconds, exactSeconds - shortBy - 2 * dt) << v0;
    EXPECT_LE(rotation, exactTurn * 1.005f) << v0;
    EXPECT_GE(rotation, exactTurn - 100 * 2 * shortBy - exactTurn * 0.005f) << v0;
  }
  EXPECT_FLOAT_EQ(FortuneSpinWheel::Slowed(2.5f, 0.1f), 2.1f) << "fast stage above 2";
  EXPECT_FLOAT_EQ(FortuneSpinWheel::Slowed(2.0f, 0.1f), 1.97f) << "slow stage from 2 down";
}

class Wheel : public MenuRewardsFixture {
 protected:
  FortuneSpinWheel& wheel() { return *find("WheelPage")->getComponent<FortuneSpinWheel>(); }
  void openWheel() { open("Menu_Wheel"); }
  /// Every slot pays a different amount of coins: slot i pays 10 + i.
  void coinPrizes() {
    for (int i = 0; i < FortuneSpinWheel::kSlots; ++i) {
      auto p = std::make_shared<RewardData>();
      p->m_Count = 10 + i;
      wheel().m_RewardData[static_cast<size_t>(i)] = p;
    }
  }
  /// Spins with the shown button and steps to the end of the result.
  void spinToTheEnd() {
    press("Wheel_Spin");
    ASSERT_TRUE(wheel().m_IsSpinning);
    t.seconds(9.8f);
    ASSERT_FALSE(wheel().m_IsSpinning);
    t.seconds(3.3f);
  }
};

TEST_F(Wheel, OneFreeSpinADateThenOneExtraSpinPerRewardedAd) {
  menu();
  openWheel();
  coinPrizes();
  EXPECT_TRUE(shown("Wheel_Spin"));
  EXPECT_FALSE(shown("Wheel_ExtraSpin"));
  // Leaving and coming back the same date keeps the free spin.
  press("WheelPage_Back");
  openWheel();
  EXPECT_TRUE(shown("Wheel_Spin"));
  const int before = coins();
  spinToTheEnd();
  EXPECT_EQ(Prefs::getString("LastSpinDate"), "20260305");
  const int won = coins() - before;
  EXPECT_GE(won, 10);
  EXPECT_LE(won, 17);
  EXPECT_EQ(Main_menu::instance->Spin_Coin_Score_Txt->text(), std::to_string(coins()));
  EXPECT_FALSE(shown("Wheel_Spin"));
  EXPECT_TRUE(shown("Wheel_ExtraSpin"));
  wheel().StartSpin();
  EXPECT_FALSE(wheel().m_IsSpinning) << "no spin left";
  // Each rewarded ad gives one more spin.
  press("Wheel_ExtraSpin");
  watchAds();
  EXPECT_EQ(Vantorel::GameData::Spin(), 1);
  EXPECT_TRUE(shown("Wheel_Spin"));
  spinToTheEnd();
  EXPECT_EQ(Vantorel::GameData::Spin(), 0);
  EXPECT_TRUE(shown("Wheel_ExtraSpin"));
  // Two ads, one used; the other is kept for the next date, after that date's free spin.
  press("Wheel_ExtraSpin");
  watchAds();
  EXPECT_FALSE(shown("Wheel_ExtraSpin")) << "the spin button shows now";
  wheel().RewardSpin();
  EXPECT_EQ(Vantorel::GameData::Spin(), 2);
  spinToTheEnd();
  EXPECT_EQ(Vantorel::GameData::Spin(), 1);
  moveDays(1);
  restartAtMenu();
  t.seconds(1.5f);
  openWheel();
  spinToTheEnd();
  EXPECT_EQ(Vantorel::GameData::Spin(), 1) << "the date's free spin first";
  press("WheelPage_Back");
  openWheel();
  EXPECT_TRUE(shown("Wheel_Spin"));
  spinToTheEnd();
  EXPECT_EQ(Vantorel::GameData::Spin(), 0);
}

TEST_F(Wheel, APageClosedMidSpinPaysThePrizeTheSpinLandsOn) {
  menu();
  openWheel();
  coinPrizes();
  press("Wheel_Spin");
  t.seconds(2);
  ASSERT_TRUE(wheel().m_IsSpinning);
  // Where the spin will stop, finishing it at the wheel's own step.
  float v = wheel().m_SpinSpeed, rotation = wheel().m_Rotation;
  while (v > 0) {
    v = FortuneSpinWheel::Slowed(v, FortuneSpinWheel::kFinishStep);
    rotation += FortuneSpinWheel::kFinishStep * FortuneSpinWheel::kDegreesPerSpeed * v;
  }
  const int slot = FortuneSpinWheel::SlotFor(rotation);
  const int before = coins();
  press("WheelPage_Back");
  EXPECT_EQ(coins(), before + 10 + slot);
  t.seconds(15);
  EXPECT_EQ(coins(), before + 10 + slot) << "paid once";
  openWheel();
  EXPECT_FALSE(wheel().m_IsSpinning);
  EXPECT_EQ(wheel().m_Rotation, 0);
  EXPECT_TRUE(shown("Wheel_ExtraSpin"));
}

TEST_F(Wheel, APageClosedWhileThePrizeWaitsStillPaysItOnce) {
  menu();
  openWheel();
  coinPrizes();
  press("Wheel_Spin");
  t.seconds(9.8f);
  ASSERT_FALSE(wheel().m_IsSpinning);
  const int slot = wheel().m_RewardNumber;
  ASSERT_GE(slot, 0);
  const int before = coins();
  press("WheelPage_Back");  // within the second before the prize shows
  EXPECT_EQ(coins(), before + 10 + slot);
  openWheel();
  t.seconds(4);
  EXPECT_EQ(coins(), before + 10 + slot);
}

TEST_F(Wheel, AnEmptySlotShowsNoPanelAndAnotherKeyLeavesTheCoinsAlone) {
  menu();
  const int drills = Prefs::getInt("Drill_count");
  openWheel();
  for (auto& p : wheel().m_RewardData) {
    p = std::make_shared<RewardData>();
    p->m_Type = RewardData::kNothing;
  }
  const int before = coins();
  press("Wheel_Spin");
  t.seconds(9.8f);
  t.seconds(1.0f);
  EXPECT_FALSE(shown("Wheel_Result"));
  t.seconds(0.2f);
  EXPECT_EQ(wheel().m_RewardNumber, -1) << "reset 1.1 s after the stop";
  EXPECT_EQ(coins(), before);
  // A booster prize.
  for (auto& p : wheel().m_RewardData) {
    p = std::make_shared<RewardData>();
    p->m_Count = 2;
    p->RewardGiven = "Drill_count";
  }
  wheel().RewardSpin();
  press("Wheel_Spin");
  t.seconds(9.8f);
  t.seconds(1.05f);
  EXPECT_TRUE(shown("Wheel_Result"));
  EXPECT_EQ(Prefs::getInt("Drill_count"), drills + 2);
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(Main_menu::instance->Spin_Coin_Score_Txt->text(), std::to_string(before));
}

TEST_F(Wheel, OnlyTheWheelsOwnStartBeginsASpin) {
  menu();
  openWheel();
  EXPECT_EQ(wheel().type().findOp("Spin"), nullptr) << "no unchecked start by name";
  press("Wheel_Spin");
  const float speed = wheel().m_SpinSpeed;
  wheel().StartSpin();  // while spinning
  EXPECT_EQ(wheel().m_SpinSpeed, speed);
  EXPECT_GE(speed, FortuneSpinWheel::kMinStartSpeed - 1);
}

}  // namespace
}  // namespace shell_test
