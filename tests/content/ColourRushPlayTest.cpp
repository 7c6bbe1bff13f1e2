// Colour rush end to end: the "ChoseColor_Levels" scene as the game registers
// it, a player who taps the waiting cars through the camera; a level is won
// when every car has filled and driven off, and failed by the stuck check.
#include <gtest/gtest.h>

#include <set>

#include "LevelSceneFixture.h"
#include "app/InputScript.h"
#include "content/LevelFile.h"
#include "content/LevelLibrary.h"
#include "content/SceneUi.h"
#include "framework/GameData.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerLock.h"
#include "platform/core/Screen.h"
#include "platform/math/Quat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content_test {
namespace {

class ColourRushPlay : public LevelSceneFixture {
 protected:
  /// A waiting car that nothing stands behind, or null.
  plat::Transform* freeCar() {
    ColorChoseHandler* chooser = ColorChoseHandler::Instance.get();
    if (!chooser) return nullptr;
    for (auto& c : ContainersManager::instance->displayedContainers) {
      if (!c) continue;
      plat::Transform* car = &c->transform();
      const bool taken = std::any_of(chooser->selectedContainers.begin(), chooser->selectedContainers.end(),
                                     [car](const auto& r) { return r.get() == car; });
      if (!taken && !chooser->IsBlocked(car)) return car;
    }
    return nullptr;
  }
  /// Taps free cars (in list order, the ones in `order` first) until the level ends or time runs out.
  void play(float maxSeconds, const std::vector<int>& order = {}) {
    size_t next = 0;
    for (float elapsed = 0; elapsed < maxSeconds && !cleared() && !failed(); elapsed += 0.6f) {
      plat::Transform* car = nullptr;
      if (next < order.size()) car = &queued[static_cast<size_t>(order[next++])]->transform();
      else car = freeCar();
      if (car && !ContainersManager::instance->IsFull(ColorChoseHandler::Instance->currentMoving)) tapAt(screenOf(car->position()));
      t.seconds(0.6f);
    }
  }
};

TEST_F(ColourRushPlay, TappingTheCarsOneByOneWinsTheFirstLevelAndOpensTheNext) {
  startScene(2, 0, true);
  ASSERT_TRUE(ColorChoseHandler::Instance);
  ASSERT_EQ(queued.size(), 2u);
  tapAt(screenOf(queued[0]->transform().position()));
  EXPECT_EQ(ColorChoseHandler::Instance->currentMoving.size(), 1u) << "the tap on the car drives it";
  play(60);
  EXPECT_TRUE(cleared());
  EXPECT_FALSE(failed());
  EXPECT_EQ(plat::Prefs::getInt("LevelColourRush1", 0), 1);
}

TEST_F(ColourRushPlay, EveryCoveredColourDockedWithoutFillFailsByTheStuckCheck) {
  Vantorel::GameData::SetFillPower(0);
  startScene(2, 3, true);
  ASSERT_EQ(queued.size(), 6u);
  play(30, {0, 1, 2, 3, 4});  // every colour under the lid; the lid's own car waits
  EXPECT_TRUE(failed());
  EXPECT_FALSE(cleared());
}

// ---- the booster bar, the slot anchors, the shuffle and the drone in the scene -----------------------

TEST_F(ColourRushPlay, TheBoosterBarHoldsShuffleDroneAndFillFromLeftToRight) {
  startScene(2, 0, true);
  PauseManager& hud = *PauseManager::instance;
  const char* const order[] = {"ShuffleButton", "DroneButton", "FillButton"};
  float lastX = -1;
  for (const char* name : order) {
    plat::GameObject* b = t->find(name);
    ASSERT_TRUE(b) << name;
    const float x = middleOf(*b).x;
    EXPECT_GT(x, lastX) << name << " stands right of the one before";
    lastX = x;
  }
  for (const char* name : {"HammerButton", "CleanerButton", "DrillButton"}) EXPECT_FALSE(t->find(name)) << name;
  // The blockers follow the bar: the tutorial's hint 2 (the fill) uncovers the fill button only.
  ASSERT_EQ(hud.powerUps.size(), 3u);
  EXPECT_EQ(hud.powerUps[0]->name(), "ShuffleBlocker");
  EXPECT_EQ(hud.powerUps[1]->name(), "DroneBlocker");
  EXPECT_EQ(hud.powerUps[2]->name(), "FillBlocker");
  hud.ActivePowerUps(2);
  EXPECT_TRUE(hud.powerUps[0]->activeSelf());
  EXPECT_FALSE(hud.powerUps[2]->activeSelf());
  EXPECT_EQ(hud.AutoFillFill_countText->text(), std::to_string(Vantorel::GameData::FillPower()));
}

TEST_F(ColourRushPlay, TheSlotsAndTheirLockIconsStandWhereTheSlotAnchorsShow) {
  startScene(2, 0, true);  // slot 4 is locked in the first level
  ColorChoseHandler& chooser = *ColorChoseHandler::Instance;
  ContainersManager& cm = *ContainersManager::instance;
  ASSERT_EQ(chooser.fanialPos.size(), 5u);
  const std::optional<LevelFile> file = LevelLibrary::colourRushLevel(0);
  ASSERT_TRUE(file && file->colourRush);
  const float scale = static_cast<float>(plat::Screen::width()) / SceneUi::kWidth;  // canvases match the width
  for (size_t i = 0; i < 5; ++i) {
    const plat::Vec2 want = file->colourRush->slots[i] * scale;
    const plat::Vec2 got = screenOf(cm.containersHolderFinalPositions->child(i)->position());
    EXPECT_NEAR(got.x, want.x, 0.5f) << "slot " << i;
    EXPECT_NEAR(got.y, want.y, 0.5f) << "slot " << i;
  }
  plat::GameObject* icon = t->find("Container_Lock-5");
  ASSERT_TRUE(icon) << "the locked slot shows its lock";
  const plat::Vec2 iconAt = middleOf(*icon);
  const plat::Vec2 slotAt = screenOf(cm.containersHolderFinalPositions->child(4)->position());
  EXPECT_NEAR(iconAt.x, slotAt.x, 0.5f);
  EXPECT_NEAR(iconAt.y, slotAt.y, 0.5f);
}

TEST_F(ColourRushPlay, DockedCarsShowTheirHolesToTheCameraAndTheUnusedBufferRowIsOutOfSight) {
  startScene(2, 0, true);
  ContainerHolesHolder& car = *queued[0];
  tapAt(screenOf(car.transform().position()));
  t.seconds(4);
  ASSERT_TRUE(ContainersManager::instance->IsDocked(&car));
  const plat::Vec3 toCamera = plat::Camera::main()->transform().position() - car.transform().position();
  EXPECT_GT(plat::Vec3::dot(car.transform().up(), toCamera.normalized()), 0.9f) << "its holes face the player";
  const plat::Vec3 buffer =
      plat::Camera::main()->worldToViewportPoint(ContainersManager::instance->nonColoredHoles->transform().position());
  EXPECT_TRUE(buffer.y < 0 || buffer.y > 1 || buffer.x < 0 || buffer.x > 1) << buffer.x << ", " << buffer.y;
}

TEST_F(ColourRushPlay, ABlockedCarShakesAndKeepsItsSizeAndPlace) {
  startScene(2, 3, true);  // the blue car waits behind the green one
  ContainerHolesHolder& blue = *queued[5];
  const plat::Vec3 scale = blue.transform().localScale();
  const plat::Vec3 at = blue.transform().position();
  tapAt(screenOf(at));
  t.seconds(0.1f);
  EXPECT_NE(blue.transform().localScale(), scale) << "it shakes";
  t.seconds(1);
  EXPECT_EQ(blue.transform().localScale(), scale);
  EXPECT_EQ(blue.transform().position(), at);
  EXPECT_TRUE(ColorChoseHandler::Instance->currentMoving.empty());
}

// Mended: a press on the interface went on to the car under it and drove it.
TEST_F(ColourRushPlay, APressOnAPopupOverACarNeverDrivesIt) {
  startScene(2, 0, true);
  PauseManager::instance->Enable_StorePage();  // a full-screen page over the cars
  tapAt(screenOf(queued[0]->transform().position()));
  EXPECT_TRUE(ColorChoseHandler::Instance->currentMoving.empty());
  PauseManager::instance->Close_StorePage();
  tapAt(screenOf(queued[0]->transform().position()));
  EXPECT_EQ(ColorChoseHandler::Instance->currentMoving.size(), 1u) << "with the page closed the tap drives it";
}

TEST_F(ColourRushPlay, TheShuffleButtonDealsTheWaitingCarsColoursAgainAndSpendsAColourRushShuffle) {
  plat::Prefs::setInt("ShuffleScrewColorChose", 2);
  plat::Prefs::setInt("ShuffleScrew", 5);
  startScene(2, 2, true);  // four waiting cars of one size
  std::multiset<int> before;
  for (auto& c : queued) before.insert(static_cast<int>(c->stackColor));
  press(*t->find("ShuffleButton"));
  EXPECT_TRUE(PauseManager::instance->Shuffling) << "the swirl shows";
  press(*t->find("ShuffleButton"));  // a second tap while it runs changes nothing
  EXPECT_EQ(plat::Prefs::getInt("ShuffleScrewColorChose", 0), 1);
  EXPECT_EQ(plat::Prefs::getInt("ShuffleScrew", 0), 5) << "the classic shuffle count is untouched";
  t.seconds(LevelManagerUnvuvudUze::kColourRushShuffleWait + 1.5f);
  EXPECT_FALSE(PauseManager::instance->Shuffling);
  std::multiset<int> after;
  for (auto& c : queued) after.insert(static_cast<int>(c->stackColor));
  EXPECT_EQ(after, before) << "the cars trade their colours among themselves";
  EXPECT_EQ(PauseManager::instance->shuffle_count->text(), "1");
}

TEST_F(ColourRushPlay, TheDroneCarriesABlockedCarIntoAFreeSlotWhereItCollects) {
  Vantorel::GameData::SetDronePower(2);
  startScene(2, 3, true);  // the blue car waits behind the green one
  ContainerHolesHolder& blue = *queued[5];
  ASSERT_TRUE(ColorChoseHandler::Instance->IsBlocked(&blue.transform()));
  press(*t->find("DroneButton"));
  pressChild(PauseManager::instance->droneTipPopUp, "YesButton");
  tapAt(screenOf(blue.transform().position()));
  EXPECT_TRUE(PauseManager::instance->IsSetContainer) << "the drone takes the blocked car";
  EXPECT_EQ(Vantorel::GameData::DronePower(), 1);
  t.seconds(5);
  EXPECT_TRUE(blue.isReach) << "delivered into a slot";
  EXPECT_TRUE(ContainersManager::instance->IsDocked(&blue));
  EXPECT_TRUE(ColorChoseHandler::Instance->currentMoving.empty());
  EXPECT_GT(blue.ReservedHoleCount(), 0) << "it pulled the blue screws of the lid";
  EXPECT_FALSE(PauseManager::instance->isDroneActive);
}

// Mended: a car the drone took and then brought back (no slot left at the drop) used to stay chosen, so it
// took no further tap and counted as on its way for good.
TEST_F(ColourRushPlay, ACarTheDroneBringsBackWaitsAgainAndCanBeTapped) {
  Vantorel::GameData::SetDronePower(2);
  startScene(2, 1, true);
  ColorChoseHandler& chooser = *ColorChoseHandler::Instance;
  ContainersManager& cm = *ContainersManager::instance;
  ContainerHolesHolder& car = *queued[0];
  const plat::Vec3 pose = car.transform().localPosition();
  const plat::Quat turn = car.transform().localRotation();
  press(*t->find("DroneButton"));
  pressChild(PauseManager::instance->droneTipPopUp, "YesButton");
  tapAt(screenOf(car.transform().position()));
  ASSERT_TRUE(PauseManager::instance->IsSetContainer);
  t.seconds(1.2f);  // the drone has the car; every slot closes before the drop
  for (auto& lock : cm.containersPos) lock->isLocked = true;
  t.seconds(3);
  EXPECT_FALSE(car.isReach);
  EXPECT_EQ(car.transform().parent(), &cm.transform()) << "back among the waiting cars";
  EXPECT_NEAR((car.transform().localPosition() - pose).magnitude(), 0, 1e-4f);
  EXPECT_NEAR(plat::Quat::angle(car.transform().localRotation(), turn), 0, 0.01f) << "facing as before";
  EXPECT_EQ(Vantorel::GameData::DronePower(), 2) << "the drone is refunded";
  EXPECT_TRUE(chooser.selectedContainers.empty());
  EXPECT_TRUE(chooser.currentMoving.empty());
  for (auto& lock : cm.containersPos) lock->isLocked = false;
  tapAt(screenOf(car.transform().position()));
  EXPECT_EQ(chooser.currentMoving.size(), 1u) << "the car drives on a tap again";
}

TEST_F(ColourRushPlay, AStuckBoardIsSavedByTheFillBooster) {
  Vantorel::GameData::SetFillPower(2);
  Vantorel::GameData::CompleteFullFill();  // the first-time hint is behind the player
  startScene(2, 3, true);
  play(12, {0, 1, 2, 3, 4});
  ASSERT_FALSE(failed()) << "fill charges left: the stuck check hints instead of failing";
  EXPECT_GE(ContainersManager::instance->showUsePowerCount, 1) << "a fill hint was given";
  const size_t inPlay = ContainersManager::instance->movedContainers.size();
  ASSERT_EQ(inPlay, 5u);
  plat::Transform* fill = PauseManager::instance->transform().find("BoosterBar/FillButton");
  if (!fill)
    for (auto* b : PauseManager::instance->getComponentsInChildren<plat::RectTransform>(true))
      if (b->gameObject().name() == "FillButton") fill = &b->transform();
  ASSERT_TRUE(fill) << "the display has no fill button";
  auto* button = fill->getComponent<plat::Button>();
  ASSERT_TRUE(button);
  button->press();
  t.seconds(5);
  EXPECT_LT(ContainersManager::instance->movedContainers.size(), inPlay) << "the filled container left";
  EXPECT_FALSE(failed());
}

struct ScriptCase {
  const char* file;
  int level;
  bool wins;
  int fillCharges;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class ColourRushScripts : public ColourRushPlay, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ColourRushScripts, TheShippedScriptReachesItsResult) {
  const ScriptCase& c = GetParam();
  Vantorel::GameData::SetFillPower(c.fillCharges);
  startScene(2, c.level, false);  // a fresh player, as from the command line: the intro shows first
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/" + c.file, error);
  ASSERT_TRUE(script) << error;
  for (int i = 0; i < 3000 && !cleared() && !failed(); ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_EQ(cleared(), c.wins);
  EXPECT_EQ(failed(), !c.wins);
  EXPECT_EQ(script->skipped(), 0);
  if (c.fillCharges > 0) {
    EXPECT_FALSE(Vantorel::GameData::CanShowFullFillPower()) << "the stuck board offered the fill";
    EXPECT_LE(Vantorel::GameData::FillPower(), c.fillCharges);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ColourRushScripts,
                         ::testing::Values(ScriptCase{"colour_rush_0_win.txt", 0, true, 0},
                                           ScriptCase{"colour_rush_3_fail.txt", 3, false, 0},
                                           ScriptCase{"colour_rush_3_fill_win.txt", 3, true, 1}),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace content_test
