/*
 * Builds a level scene in code and leaves its display ready to be read by tests. A test first
 * calls store() to put counts and coins into the preferences, then build(), which keeps the
 * layout, registers the scene builders and loads "Level". The builder reads that layout back from
 * the fixture on every load, so a reload makes the same objects anew while the builder itself
 * leaves the stored preferences alone. After that, hud(), shown() and text() look at whichever
 * display is current.
 */
#pragma once
// A level scene reduced to what the heads-up display talks to: the display
// with every count label, plus mark and popup, a container manager with five
// open parking slots and a buffer row (five holes and one hidden hole), the
// booster manager on that row, the level setup that runs the shuffles and the
// tutorial overlay. The scene is registered as "Level" so it can be reloaded.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestRuntime.h"
#include "framework/GameData.h"
#include "jam/BoosterManager.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/TutorialHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"

namespace hudtest {

using plat::GameObject;

/// 1/32 s frames: exact in binary, so timed waits end on known frames.
constexpr float kFrame = 1.0f / 32.0f;

/// What the scene is built with.
struct HudLayout {
  // Also decides whether buildScene adds the ColorChoseHandler and mixed containers, so the stored
  // mode and the scene's objects agree.
  int mode = 0;                  ///< "Theme_select": 2 is colour rush
  bool shuffleLabel = true;      ///< the display has a shuffle count label
};

class HudFixture : public ::testing::Test {
 public:
  /// Stores the counts and coins, registers the level scene and loads it (first frame run).
  void build(const HudLayout& layout = {}) {
    // Must come before loadNow: the builder captures only the fixture and reads the layout from
    // this member.
    layout_ = layout;
    plat::Prefs::setInt("Theme_select", layout.mode);
    // Set before the scene exists, because buildScene adds a TutorialHandler and the level is
    // meant to be entered as by a player past the first steps.
    Vantorel::GameData::SetTutorialComplete();
    Vantorel::GameData::RotateHelpComplete();
    Vantorel::GameData::IntroComplete();
    t->scenes().registerScene("Level", [this](plat::Runtime& rt) { buildScene(rt); });
    t->scenes().registerScene("Main_Menu", [](plat::Runtime& rt) { rt.createObject("Menu"); });
    t->scenes().loadNow("Level");
    t.frame();
  }

  /// Stored counts of the six boosters and the coins, before build().
  static void store(int hammer, int cleaner, int drill, int shuffle, int fill, int drone, int coins) {
    plat::Prefs::setInt("Hammer_count", hammer);
    plat::Prefs::setInt("Cleaner_count", cleaner);
    plat::Prefs::setInt("Drill_count", drill);
    plat::Prefs::setInt("ShuffleScrew", shuffle);
    // The shuffle count goes under both keys, so one call serves classic levels and colour rush
    // alike.
    plat::Prefs::setInt("ShuffleScrewColorChose", shuffle);
    Vantorel::GameData::SetFillPower(fill);
    Vantorel::GameData::SetDronePower(drone);
    plat::Prefs::setInt("CoinScore", coins);
  }

  // Looked up at each call because a reload replaces the display; a reference kept across a load
  // would be stale. Needs build() first.
  PauseManager& hud() { return *PauseManager::instance; }
  // Asks the hierarchy, so a popup that is active itself but sits under an inactive parent counts
  // as not shown; an unassigned reference does too.
  static bool shown(const plat::Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
  static std::string text(const plat::Ref<plat::Text>& t) { return t ? t->text() : "<none>"; }

  // With 1/32 s frames a wait of 0.5 s is exactly 16 frames, with no rounding error to push it to
  // a seventeenth.
  plat::test::TestRuntime t{7, kFrame};

 private:
  // Popups start inactive, so one that a test finds shown was opened after the scene was built.
  GameObject* popup(plat::Runtime& rt, const std::string& name, plat::Transform& parent) {
    GameObject* p = rt.createObject(name, &parent);
    p->setActive(false);
    return p;
  }
  plat::Text* label(plat::Runtime& rt, const std::string& name, plat::Transform& parent) {
    return rt.createObject(name, &parent)->addComponent<plat::Text>();
  }

  void buildScene(plat::Runtime& rt) {
    rt.createObject("Tutorial")->addComponent<TutorialHandler>();
    if (layout_.mode == 2) rt.createObject("ColorChose")->addComponent<ColorChoseHandler>();

    GameObject* hudObj = rt.createObject("HUD");
    auto* pm = hudObj->addComponent<PauseManager>();
    plat::Transform& h = hudObj->transform();
    pm->coinsText = label(rt, "Coins", h);
    pm->H_count = label(rt, "HammerCount", h);
    pm->C_count = label(rt, "CleanerCount", h);
    pm->D_count = label(rt, "DrillCount", h);
    if (layout_.shuffleLabel) pm->shuffle_count = label(rt, "ShuffleCount", h);
    pm->AutoFillFill_countText = label(rt, "FillCount", h);
    pm->Drone_countText = label(rt, "DroneCount", h);
    pm->Hammer_Coin_Score_Txt = label(rt, "HammerCoins", h);
    pm->Cleaner_Coin_Score_Txt = label(rt, "CleanerCoins", h);
    pm->Drill_Coin_Score_Txt = label(rt, "DrillCoins", h);
    pm->shuffle_Coin__Txt = label(rt, "ShuffleCoins", h);
    pm->AutoFillFill_Coin__Txt = label(rt, "FillCoins", h);
    pm->Drone_Coin_Txt = label(rt, "DroneCoins", h);
    // Unlike the popups, the marks are not deactivated here. They all share one object name, so
    // tests tell them apart by the display's fields.
    for (auto* mark : {&pm->plusBtn_Hammer, &pm->plusBtn_Cleaner, &pm->plusBtn_Drill, &pm->plusBtn_Shuffle,
                       &pm->plusBtn_FillFull, &pm->plusBtn_Drone})
      *mark = rt.createObject("Plus", &h);
    // Pairs each object name with the address of the display's field, so the loop below creates
    // and wires a popup in one step. The map iterates in name order, which is therefore the
    // sibling order too.
    const std::map<std::string, plat::Ref<GameObject>*> popups = {
        {"buy_hammer_popup", &pm->buy_hammer_popup},
        {"buy_Cleaner_popup", &pm->buy_Cleaner_popup},
        {"buy_Drill_popup", &pm->buy_Drill_popup},
        {"buy_ShufflePower_popup", &pm->buy_ShufflePower_popup},
        {"buy_AutoFillFill_popup", &pm->buy_AutoFillFill_popup},
        {"buy_Drone_popup", &pm->buy_Drone_popup},
        {"NoCoinsPop", &pm->NoCoinsPop},
        {"HammerPopup", &pm->HammerPopup},
        {"DrillPopup", &pm->DrillPopup},
        {"AutoFillFillTipPopUP", &pm->AutoFillFillTipPopUP},
        {"droneTipPopUp", &pm->droneTipPopUp},
        {"droneTipNoSpace", &pm->droneTipNoSpace},
        {"pausePanel", &pm->pausePanel},
        {"StorePanel", &pm->StorePanel},
    };
    for (const auto& [name, field] : popups) *field = popup(rt, name, h);
    GameObject* effect = popup(rt, "ShuffleEffect", h);
    pm->shuffelEffect = effect->addComponent<plat::Image>();
    pm->startPos = plat::RectTransform::of(*rt.createObject("EffectStart", &h));
    pm->targetPos = plat::RectTransform::of(*rt.createObject("EffectTarget", &h));
    // Only the target is moved, 300 along y, so the effect's two ends lie apart.
    pm->targetPos->setAnchoredPosition(plat::Vec2(0, 300));

    GameObject* level = rt.createObject("Level");
    GameObject* cmObj = rt.createObject("ContainersManager", &level->transform());
    auto* cm = cmObj->addComponent<ContainersManager>();
    GameObject* slots = rt.createObject("ContainersHolderFinalPositions", &level->transform());
    for (int i = 0; i < 5; ++i) rt.createObject("Slot" + std::to_string(i), &slots->transform());
    cm->containersHolderFinalPositions = &slots->transform();
    GameObject* rowObj = rt.createObject("NonColoredHolesHolder", &level->transform());
    for (int i = 0; i < 6; ++i) rt.createObject("HolePrefab" + std::to_string(i), &rowObj->transform());
    rt.createObject("Lid", &rowObj->transform());
    // Added after the holes and the lid, so they already exist whatever the component looks up
    // when it is added.
    auto* row = rowObj->addComponent<ContainerHolesHolder>();
    // Child 6 is the lid because the six holes take indices 0 to 5. Adding a hole above means
    // raising this index, or the door would be a hole.
    row->door = &rowObj->transform().child(6)->gameObject().transform();
    row->defaultVisibleHoleCount = 5;
    cm->nonColoredHoles = row;
    auto* bm = rt.createObject("BoosterManager", &level->transform())->addComponent<BoosterManager>();
    bm->Cn = row;
    bm->CM = cm;
    // The booster manager and the container manager refer to each other; both directions have to
    // be wired.
    cm->BM = bm;

    auto* setup = rt.createObject("LevelSetup", &level->transform())->addComponent<LevelManagerUnvuvudUze>();
    if (layout_.mode == 2) {
      setup->useMixedContainers = true;
      // The holder is the object that carries the ContainersManager, so the setup and the manager
      // work on the same transform.
      setup->containerHolder = &cmObj->transform();
    }
  }

  HudLayout layout_;
};

}  // namespace hudtest
