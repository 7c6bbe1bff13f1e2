/*
 * Connects a level's result canvas to the main camera and passes its button presses on to shared
 * managers. awake publishes this object through instance and start sets up the rendering. The
 * button methods keep no state of their own: each looks up its target's instance at the moment of
 * the press and does nothing when that target is absent.
 */
#include "shell/SetUpLevelDetailsUI.h"

#include "framework/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/AdController.h"
#include "services/ShareNative.h"
#include "shell/PauseManager.h"

void SetUpLevelDetailsUI::registerOps(plat::OpTable<SetUpLevelDetailsUI>& t) {
  t.add("open_store", &SetUpLevelDetailsUI::open_store);
  t.add("pause_Game", &SetUpLevelDetailsUI::pause_Game);
  t.add("home", &SetUpLevelDetailsUI::home);
  t.add("moregames", &SetUpLevelDetailsUI::moregames);
  t.add("next_lvl", &SetUpLevelDetailsUI::next_lvl);
  t.add("retry_lvl", &SetUpLevelDetailsUI::retry_lvl);
  t.add("share", &SetUpLevelDetailsUI::share);
  t.add("RateUs", &SetUpLevelDetailsUI::RateUs);
  t.add("Unlck_container", &SetUpLevelDetailsUI::Unlck_container);
}

void SetUpLevelDetailsUI::awake() {
  instance = this;
  // Resolved here because start tests m_canvas before using it; a canvas that is already assigned
  // is kept.
  if (!m_canvas) m_canvas = gameObject().getComponent<plat::Canvas>();
}

void SetUpLevelDetailsUI::start() {
  Cam = plat::Camera::main();
  // Both are needed, so if either is missing the canvas keeps its present render mode and camera.
  // The buttons still work, since none of them uses the canvas or Cam.
  if (!m_canvas || !Cam) {
    plat::Log::warning("Canvas or Camera is not assigned.");
    return;
  }
  // The mode is switched first, then the camera it draws through is given.
  m_canvas->setRenderMode(plat::Canvas::RenderMode::ScreenSpaceCamera);
  m_canvas->setWorldCamera(Cam.get());
}

void SetUpLevelDetailsUI::open_store() {
  if (PauseManager::instance) PauseManager::instance->Enable_StorePage();
}
void SetUpLevelDetailsUI::pause_Game() {
  if (PauseManager::instance) PauseManager::instance->Pause_Game();
}
void SetUpLevelDetailsUI::home() {
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->Goto_Home();
}
void SetUpLevelDetailsUI::moregames() {
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->moregames();
}
void SetUpLevelDetailsUI::next_lvl() {
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->LoadNextLevel(0.5f);
}
void SetUpLevelDetailsUI::retry_lvl() {
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ReloadGame();
}
void SetUpLevelDetailsUI::share() {
  if (ShareNative::instance) ShareNative::instance->ShareSocial();
}
void SetUpLevelDetailsUI::RateUs() {
  if (AdController::instance) AdController::instance->RateUs();
}
