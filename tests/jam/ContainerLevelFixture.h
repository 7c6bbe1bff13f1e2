#pragma once
// A main-mode level built in code: a level root with the level flow, goal
// counter and sound bank; the container manager with its queue of coloured
// containers; five parking slots with locks; the buffer row; the display with
// the two rescue offers and the result panels. Containers can also be docked
// by hand to test reservation without the slides.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "framework/SpaceChildrenEvenly.h"
#include "framework/StackColors.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/ScrewForJam.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "shell/LevelSelectionManager.h"
#include "shell/PauseManager.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace jamtest {

using Color = Vantorel::StackColors::StackColor;
constexpr Color kBlue = Color::Blue, kRed = Color::Red, kYellow = Color::Yellow, kGreen = Color::Green,
                kOrange = Color::Orange, kPurple = Color::Purple;

struct LevelLayout {
  std::vector<Color> queue;                                  ///< queued containers, in child order
  int holesPerContainer = 3;
  int bufferHoles = 5;
  std::vector<bool> locked = {true, true, false, false, false};  ///< per slot
  int mode = 0;                                              ///< "Theme_select"
  bool tutorialDone = true;
};

class ContainerLevelFixture : public ::testing::Test {
 protected:
  void SetUp() override { LevelSelectionManager::theme_sel = -1; }

  /// Builds the level and runs the first frame (starts); nothing has docked yet.
  void build(const LevelLayout& layout) {
    plat::Prefs::setInt("Theme_select", layout.mode);
    if (layout.tutorialDone) {
      Vantorel::GameData::SetTutorialComplete();
      Vantorel::GameData::RotateHelpComplete();
    }
    palette = std::make_shared<Vantorel::StackColors>();
    palette->colors = {plat::Color::blue(), plat::Color::red(), plat::Color::yellow(), plat::Color::green(),
                       plat::Color(1, 0.5f, 0, 1), plat::Color(0.5f, 0, 1, 1)};

    root = t->createObject("Level");
    root->addComponent<Vantorel::ShowcaseParent>();
    lm = root->addComponent<Vantorel::LevelManager>();
    counter = root->addComponent<Vantorel::CollectedStacksCounter>();
    // Hand-docked levels have no queue: their goal stays out of reach.
    counter->needToCollect = {layout.queue.empty() ? 99 : static_cast<int>(layout.queue.size())};
    counter->OnCollectedAll.addBinding(plat::Ref<plat::Object>(lm), "ActivateLevelClearedPanel");
    root->addComponent<Vantorel::SoundsManagerForTemplate>();
    plat::GameObject* model = t->createObject("Model", &root->transform());
    lm->levelModels.emplace_back(model);
    lm->levelParent = &root->transform();
    warning = t->createObject("Warning");
    for (int i = 0; i < 8; ++i) t->createObject("Mark" + std::to_string(i), &warning->transform());
    warning->setActive(false);
    lm->warningEffect = warning;

    slots = t->createObject("ContainersHolderFinalPositions", &root->transform());
    slots->addComponent<Vantorel::SpaceChildrenEvenly>();
    for (int i = 0; i < 5; ++i) {
      plat::GameObject* slot = t->createObject("Slot" + std::to_string(i), &slots->transform());
      slot->addComponent<ContainerLock>()->isLocked = layout.locked[static_cast<size_t>(i)];
    }
    buffer = t->createObject("NonColoredHolesHolder", &root->transform());
    bufferRow = addHoles(*buffer, layout.bufferHoles, layout.bufferHoles);
    startPoint = t->createObject("Start", &root->transform());
    startPoint->transform().setPosition(plat::Vec3(0, -5, 0));

    plat::GameObject* managerObj = t->createObject("ContainersManager", &root->transform());
    cm = managerObj->addComponent<ContainersManager>();
    cm->containersHolderFinalPositions = &slots->transform();
    cm->movementOfContainerStartsFromHere = &startPoint->transform();
    cm->nonColoredHoles = bufferRow;
    for (size_t i = 0; i < layout.queue.size(); ++i)
      queued.push_back(makeContainer("Container" + std::to_string(i), layout.queue[i], layout.holesPerContainer,
                                     &managerObj->transform()));

    plat::GameObject* hud = t->createObject("HUD");
    display = hud->addComponent<PauseManager>();
    display->watchvideo_screwContainer = t->createObject("SlotUnlockOffer", &hud->transform());
    display->watchvideo_clearHoles = t->createObject("ClearOffer", &hud->transform());
    display->watchvideo_screwContainer->setActive(false);
    display->watchvideo_clearHoles->setActive(false);
    auto* details = hud->addComponent<SetUpLevelDetailsUI>();
    details->levelClearedPanel = t->createObject("Cleared", &hud->transform());
    details->levelFailedPanel = t->createObject("Failed", &hud->transform());
    details->levelClearedPanel->setActive(false);
    details->levelFailedPanel->setActive(false);
    t.frame();
  }

  /// A row of holes ("HolePrefab" children) on an object; a lid child keeps the level's lid template out.
  ContainerHolesHolder* addHoles(plat::GameObject& go, int holeCount, int visible) {
    for (int h = 0; h < holeCount; ++h) t->createObject("HolePrefab" + std::to_string(h), &go.transform());
    auto* row = go.addComponent<ContainerHolesHolder>();
    row->defaultVisibleHoleCount = visible;
    row->stackColorsAsset = palette;
    row->door = &t->createObject("Lid", &go.transform())->transform();
    return row;
  }

  ContainerHolesHolder* makeContainer(const std::string& name, Color c, int holes, plat::Transform* parent) {
    plat::GameObject* go = t->createObject(name, parent);
    ContainerHolesHolder* row = addHoles(*go, holes, holes);
    row->stackColor = c;
    return row;
  }

  /// Docks a container by hand (not queued): parented under slot i and known to the manager.
  ContainerHolesHolder* dock(Color c, int slot, int holes = 4) {
    ContainerHolesHolder* row = makeContainer("Docked" + std::to_string(slot), c, holes,
                                              slots->transform().child(static_cast<size_t>(slot)));
    cm->containers.emplace_back(row);
    cm->movedContainers.emplace_back(row);
    t.frame();  // its holes are set up on its first frame
    return row;
  }

  /// A screw object with its colouring component, coloured c, under a parent.
  ScrewForJam* makeScrew(const plat::Color& c, plat::Transform* parent, const std::string& name = "Screw") {
    plat::GameObject* spot = t->createObject(name + "Spot", parent);
    plat::GameObject* go = t->createObject(name, &spot->transform());
    auto* renderer = go->addComponent<plat::MeshRenderer>();
    auto mat = std::make_shared<plat::Material>("ScrewMat");
    mat->setColor(c);
    renderer->setSharedMaterial(mat);
    go->addComponent<Vantorel::ColorManager>();
    auto* screw = go->addComponent<ScrewForJam>();
    screw->setThisColor(c);
    return screw;
  }

  /// Steps frames until the condition holds (at most maxFrames); returns whether it held.
  template <class F>
  bool stepUntil(F&& cond, int maxFrames = 100) {
    for (int i = 0; i < maxFrames && !cond(); ++i) t.frame();
    return cond();
  }

  /// Reserves n holes of a row without a screw.
  static void reserve(ContainerHolesHolder& row, int n) {
    for (int i = 0; i < n; ++i) row.ReserveNextEmptyHole();
  }

  plat::Color colorOf(Color c) const { return palette->colors[static_cast<size_t>(c)]; }
  plat::Transform* slot(int i) const { return slots->transform().child(static_cast<size_t>(i)); }
  int slotIndexOf(const ContainerHolesHolder* c) const {
    const plat::Transform* p = c ? c->transform().parent() : nullptr;
    return p && p->parent() == &slots->transform() ? p->siblingIndex() : -1;
  }
  bool showing(const plat::Ref<plat::GameObject>& g) const { return g && g->activeSelf(); }

  plat::test::TestRuntime t{11, 0.05f};
  Vantorel::StackColorsRef palette;
  plat::GameObject* root = nullptr;
  plat::GameObject* slots = nullptr;
  plat::GameObject* buffer = nullptr;
  plat::GameObject* startPoint = nullptr;
  plat::GameObject* warning = nullptr;
  Vantorel::LevelManager* lm = nullptr;
  Vantorel::CollectedStacksCounter* counter = nullptr;
  ContainersManager* cm = nullptr;
  ContainerHolesHolder* bufferRow = nullptr;
  PauseManager* display = nullptr;
  std::vector<ContainerHolesHolder*> queued;
};

}  // namespace jamtest
