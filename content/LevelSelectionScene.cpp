/*
 * Builds the level selection scene: a mode panel, a flat-or-3D panel, three level grids, a Back
 * button and a locked notice, all on one canvas. The panels, buttons and notice are handed to a
 * single LevelSelectionManager, created first because the buttons need it as their target. Flat
 * and 3D cells call the manager directly with their level index, while colour-rush cells are
 * wrapped in LevelButton components that the manager receives as a list.
 */
#include "content/LevelSelectionScene.h"

#include <string>

#include "content/LevelLibrary.h"
#include "content/SceneUi.h"
#include "content/ShellScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/LevelButton.h"
#include "shell/LevelSelectionManager.h"

using plat::GameObject;
using plat::Vec2;

namespace {
const plat::Color kBackground(0.18f, 0.3f, 0.55f, 1);
const plat::Color kPanel(0.1f, 0.14f, 0.28f, 0.92f);
const plat::Color kLevel(0.3f, 0.8f, 0.35f, 1);
const plat::Color kLock(0.45f, 0.45f, 0.5f, 1);
const plat::Color kMode(0.95f, 0.6f, 0.2f, 1);
const Vec2 kCell(260, 220);

// Centre of grid cell i: three to a row, from the top down.
Vec2 cell(int i) {
  // Integer arithmetic gives the column and the row. For i = 4, 4 % 3 = 1 and 4 / 3 = 1, so the
  // centre is at 0.22 + 0.28 = 0.5 of the width and 300 below the first row. Cells are 220 high,
  // which leaves 80 between rows.
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  return Vec2(w * (0.22f + 0.28f * static_cast<float>(i % 3)), h * 0.68f - 300.0f * static_cast<float>(i / 3));
}

// A full-size page with a white title at 80% of the height, above the first grid row at 68%. The
// caller adds the contents and decides whether the page starts hidden.
GameObject* panel(plat::Runtime& rt, const char* name, plat::Transform& parent, const char* title) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  GameObject* p = SceneUi::fill(rt, name, parent);
  SceneUi::label(rt, "Title", p->transform(), Vec2(w / 2, h * 0.8f), title, 84)->setColor(plat::Color::white());
  return p;
}
}  // namespace

// Only stores the build function under the scene's name, so this has to run before anything loads
// the scene by that name.
void LevelSelectionScene::registerWith(plat::Runtime& rt) {
  rt.scenes().registerScene(kName, &LevelSelectionScene::build);
}

// Puts a level button and a lock button in the same cell for each index and appends them to the
// manager's lists for flat or 3D. Entry i of both lists belongs to level i, so call this once per
// kind: a second call would append after the first and break that match.
void LevelSelectionScene::buildGrid(plat::Runtime& rt, LevelSelectionManager& sel, plat::Transform& grid,
                                    const char* prefix, int count, bool threeD) {
  // A std::string is needed because two C strings cannot be joined with +.
  const std::string p = prefix;
  for (int i = 0; i < count; ++i) {
    // The label counts from 1 but the handler receives the index from 0: the button showing "1"
    // passes 0. The handler is given by name, so a renamed manager method is not caught by the
    // compiler here.
    GameObject* level = &SceneUi::button(rt, p + "Level_" + std::to_string(i), grid, cell(i), kCell, kLevel,
                                         std::to_string(i + 1), &sel,
                                         threeD ? "On3DLevelButtonClick" : "OnFlatLevelButtonClick", i)
                             ->gameObject();
    level->addComponent<plat::Animator>();  // the pressed level's animation
    GameObject* lock = &SceneUi::button(rt, p + "Lock_" + std::to_string(i), grid, cell(i), kCell, kLock, "Locked",
                                        &sel, threeD ? "On3DLockButtonClick" : "OnFlatLockButtonClick", i)
                            ->gameObject();
    (threeD ? sel.TD_levelButtons : sel.F_levelButtons).emplace_back(level);
    (threeD ? sel.TD_lockButtons : sel.F_lockButtons).emplace_back(lock);
  }
}

void LevelSelectionScene::buildRushGrid(plat::Runtime& rt, LevelSelectionManager& sel, plat::Transform& grid) {
  for (int i = 0, n = LevelLibrary::colourRushLevelCount(); i < n; ++i) {
    // Each entry is a node the size of a cell, and both buttons sit at half that size, (130, 110),
    // which is its centre. Their names can repeat because every entry is a parent of its own.
    GameObject* entry = SceneUi::node(rt, "RushLevel_" + std::to_string(i), grid, cell(i), kCell);
    // No target is bound here, unlike in buildGrid; the buttons are reached through the
    // LevelButton below.
    plat::Button* select = SceneUi::button(rt, "Select", entry->transform(), kCell * 0.5f, kCell, kLevel,
                                           std::to_string(i + 1), nullptr, "");
    select->gameObject().addComponent<plat::Animator>();
    plat::Button* lock = SceneUi::button(rt, "Lock", entry->transform(), kCell * 0.5f, kCell, kLock, "Locked",
                                         nullptr, "");
    auto* b = entry->addComponent<LevelButton>();
    b->selectButton = select;
    // lockIcon and lockButton refer to the same object, once as the thing to show or hide and once
    // as the button.
    b->lockIcon = &lock->gameObject();
    b->lockButton = lock;
    sel.levelButtons.emplace_back(b);
  }
}

void LevelSelectionScene::build(plat::Runtime& rt) {
  ShellScene::camera(rt, kBackground);
  ShellScene::soundBank(rt);
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  GameObject* selObj = rt.createObject("LevelSelection");
  auto* sel = selObj->addComponent<LevelSelectionManager>();

  GameObject* canvas = SceneUi::canvas(rt, "SelectionCanvas", 0);
  plat::Transform& c = canvas->transform();
  SceneUi::image(rt, "Background", c, Vec2(w / 2, h / 2), Vec2(w, h), kBackground, false);
  sel->Theme_Bg = SceneUi::image(rt, "Theme_Bg", c, Vec2(w / 2, h * 0.5f), Vec2(w * 0.86f, h * 0.5f), kPanel, false);

  GameObject* modes = panel(rt, "ModePanel", c, "Choose a mode");
  SceneUi::button(rt, "Mode_Classic", modes->transform(), Vec2(w / 2, h * 0.58f), Vec2(560, 200), kMode, "Classic",
                  sel, "SelectMode");
  // Colour rush calls its theme method straight from the mode panel; flat and 3D are chosen on the
  // separate theme panel.
  SceneUi::button(rt, "Mode_ColourRush", modes->transform(), Vec2(w / 2, h * 0.46f), Vec2(560, 200), kMode,
                  "Colour rush", sel, "select_theme3");
  sel->moadeSelectionPanal = modes;

  GameObject* themes = panel(rt, "ThemePanel", c, "Flat or 3D?");
  SceneUi::button(rt, "Theme_Flat", themes->transform(), Vec2(w / 2, h * 0.58f), Vec2(560, 200), kMode, "Flat",
                  sel, "select_theme1");
  SceneUi::button(rt, "Theme_3D", themes->transform(), Vec2(w / 2, h * 0.46f), Vec2(560, 200), kMode, "3D", sel,
                  "select_theme2");
  themes->setActive(false);
  sel->Theme_Panel = themes;

  GameObject* flat = panel(rt, "FlatLevels", c, "Flat levels");
  // The last argument must agree with the prefix and the count, as it picks both the handlers and
  // the lists that are filled.
  buildGrid(rt, *sel, flat->transform(), "Flat", LevelLibrary::flatLevelCount(), false);
  sel->flat_level = flat;
  GameObject* td = panel(rt, "3DLevels", c, "3D levels");
  buildGrid(rt, *sel, td->transform(), "3D", LevelLibrary::threeDLevelCount(), true);
  sel->TD_level = td;
  GameObject* rush = panel(rt, "ColourRushLevels", c, "Colour rush");
  buildRushGrid(rt, *sel, rush->transform());
  sel->colourRushLevels = rush;

  // Parented to the canvas rather than to a panel, so it stays available whichever panel is shown.
  SceneUi::button(rt, "Selection_Back", c, Vec2(220, h - 150), Vec2(300, 130), kLock, "Back", sel, "Back_To_Menu");
  GameObject* notice = SceneUi::image(rt, "LockedPopup", c, Vec2(w / 2, h * 0.2f), Vec2(w * 0.8f, 160), kPanel, false);
  SceneUi::label(rt, "Text", notice->transform(), Vec2(w * 0.4f, 80), "Win the level before to unlock it", 46)
      ->setColor(plat::Color::white());
  // Starts hidden; the manager gets the object so that it can show it.
  notice->setActive(false);
  sel->lockedPopup = notice;
}
