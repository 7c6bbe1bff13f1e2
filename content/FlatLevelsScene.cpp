#include "content/FlatLevelsScene.h"

#include "content/JamTemplates.h"
#include "content/LevelLibrary.h"
#include "content/LevelLoader.h"
#include "content/SceneUi.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/NonColoredLastScrewPopUp.h"
#include "jam/TutorialHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"
#include "shell/Score_Txts.h"
#include "shell/SetUpLevelDetailsUI.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

const plat::Color kPanel(0.1f, 0.12f, 0.2f, 0.92f);
const plat::Color kClear(0, 0, 0, 0);

// A popup: a full-screen panel (it takes the touches while shown) with a title, hidden at start.
GameObject* popup(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const std::string& title) {
  GameObject* p = SceneUi::fill(rt, name, parent);
  p->addComponent<plat::Image>()->setColor(kPanel);
  const plat::ScreenState& s = rt.screen();
  SceneUi::label(rt, "Title", p->transform(), Vec2(s.width / 2.0f, s.height * 0.62f), title, 64);
  p->setActive(false);
  return p;
}

Vec2 screenPoint(const plat::Camera& cam, const Vec3& world) {
  const Vec3 p = cam.worldToScreenPoint(world);
  return Vec2(p.x, p.y);
}

}  // namespace

void FlatLevelsScene::registerWith(plat::Runtime& rt) {
  JamTemplates::registerAll(rt);
  rt.scenes().registerScene(kName, &FlatLevelsScene::build);
}

plat::Camera* FlatLevelsScene::buildCamera(plat::Runtime& rt) {
  GameObject* go = rt.createObject("Main Camera");
  go->setTag("MainCamera");
  // Straight down on the level: screen up is the level's +Z (slots at the top, the model below).
  go->transform().setPosition(Vec3(0, 14, 1.2f));
  go->transform().setEulerAngles(Vec3(90, 0, 0));
  auto* cam = go->addComponent<plat::Camera>();
  cam->setFieldOfView(60);
  cam->setFarClipPlane(100);
  cam->setClearFlags(plat::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(plat::Color(0.55f, 0.75f, 0.9f, 1));
  GameObject* light = rt.createObject("Directional Light");
  light->transform().setEulerAngles(Vec3(60, -30, 0));
  light->addComponent<plat::Light>();
  return cam;
}

void FlatLevelsScene::build(plat::Runtime& rt) {
  rt.module<plat::EventSystem>();  // interface touches (and the input it reads)
  plat::Camera* cam = buildCamera(rt);
  const float w = static_cast<float>(rt.screen().width);
  const float h = static_cast<float>(rt.screen().height);

  // Level flow: the manager, its sound bank, the tap blocker shown with a result, the level objects.
  GameObject* flowObj = rt.createObject("LevelManager");
  auto* flow = flowObj->addComponent<Vantorel::LevelManager>();
  flowObj->addComponent<Vantorel::SoundsManagerForTemplate>();
  GameObject* blockClick = SceneUi::canvas(rt, "BlockClick", 15);
  blockClick->transform().setParent(&flowObj->transform(), false);
  blockClick->addComponent<plat::Image>()->setColor(kClear);
  blockClick->setActive(false);
  flow->level_index = kLevelIndexKey;
  flow->containerDoor = JamTemplates::get(rt, JamTemplates::kContainerDoor);
  flow->warningEffect = JamTemplates::get(rt, JamTemplates::kBufferWarning);
  flow->touchEffectPrefab = JamTemplates::get(rt, JamTemplates::kTouchEffect);
  flow->clearParticles.emplace_back(JamTemplates::get(rt, JamTemplates::kWinEffect));

  GameObject* levels = rt.createObject("Levels");
  flow->levelParent = &levels->transform();
  for (int i = 0, n = LevelLibrary::flatLevelCount(); i < n; ++i) {
    std::optional<LevelFile> file = LevelLibrary::flatLevel(i);
    if (!file) {
      flow->levelModels.emplace_back();  // a bad file leaves its index empty (the flow logs it)
      continue;
    }
    flow->levelModels.emplace_back(
        LevelLoader::build(rt, *file, "Level_" + std::to_string(i), &levels->transform(), flow));
  }

  // Heads-up display: level and coin labels, lock icons over the slots, the popups.
  GameObject* hud = SceneUi::canvas(rt, "Canvas", 0);
  auto* pause = hud->addComponent<PauseManager>();
  GameObject* levelUi = SceneUi::fill(rt, "LevelUi", hud->transform());
  pause->levelText = SceneUi::label(rt, "LevelText", levelUi->transform(), Vec2(w / 2, h - 120), "1", 64);
  pause->coinText = SceneUi::label(rt, "CoinText", levelUi->transform(), Vec2(w - 200, h - 120), "0", 56);
  pause->LevelUi = levelUi;
  for (int i = 0; i < 5; ++i) {
    GameObject* icon = SceneUi::image(rt, "Container_Lock-" + std::to_string(i + 1), levelUi->transform(),
                                      screenPoint(*cam, LevelLoader::slotPosition(i)), Vec2(150, 110),
                                      plat::Color(0.3f, 0.3f, 0.35f, 1));
    auto* b = icon->addComponent<plat::Button>();
    b->setTargetGraphic(icon->getComponent<plat::Image>());
  }
  GameObject* popups = SceneUi::fill(rt, "Popups", hud->transform());
  plat::Transform& pt = popups->transform();
  const Vec2 yes(w / 2, h * 0.45f), no(w / 2, h * 0.35f);
  pause->watchvideo_screwContainer = popup(rt, "watchvideo_screwContainer", pt, "Out of space! Open a slot?");
  auto* slotOffer = pause->watchvideo_screwContainer->addComponent<NonColoredLastScrewPopUp>();
  SceneUi::button(rt, "WatchButton", pause->watchvideo_screwContainer->transform(), yes, "Watch", slotOffer,
                  "WatchVideo_NCLSP");
  SceneUi::button(rt, "CloseButton", pause->watchvideo_screwContainer->transform(), no, "No thanks", slotOffer,
                  "close");
  pause->watchvideo_clearHoles = popup(rt, "watchvideo_clearHoles", pt, "Out of space! Clear the holes?");
  SceneUi::button(rt, "WatchButton", pause->watchvideo_clearHoles->transform(), yes, "Watch", pause,
                  "Clear_holes_after_WatchAd");
  SceneUi::button(rt, "CloseButton", pause->watchvideo_clearHoles->transform(), no, "No thanks", pause,
                  "closeLifeSaveNonmatchedScrewRemove_popup");
  pause->WatchvideoPopUp = popup(rt, "WatchvideoPopUp", pt, "Open this slot?");
  SceneUi::button(rt, "WatchButton", pause->WatchvideoPopUp->transform(), yes, "Watch", pause, "unlockAfterWatchAd");
  pause->DrillPopup = popup(rt, "DrillPopup", pt, "No hidden hole left");
  pause->CleanerPopup = popup(rt, "CleanerPopup", pt, "Cleaner");
  pause->buy_hammer_popup = popup(rt, "buy_hammer_popup", pt, "Buy hammers");
  pause->buy_Cleaner_popup = popup(rt, "buy_Cleaner_popup", pt, "Buy cleaners");
  pause->buy_Drill_popup = popup(rt, "buy_Drill_popup", pt, "Buy drills");
  pause->buy_AutoFillFill_popup = popup(rt, "buy_AutoFillFill_popup", pt, "Buy fills");
  pause->buy_Drone_popup = popup(rt, "buy_Drone_popup", pt, "Buy drones");
  pause->buy_ShufflePower_popup = popup(rt, "buy_ShufflePower_popup", pt, "Buy shuffles");
  pause->particlePrefab = JamTemplates::get(rt, JamTemplates::kScrewParticles);
  pause->collectEffect = JamTemplates::get(rt, JamTemplates::kCollectEffect);

  // Tutorial overlay: nothing in it takes touches except its buttons, so taps reach the screws.
  GameObject* tutorialObj = SceneUi::fill(rt, "Tutorial", hud->transform());
  auto* tutorial = tutorialObj->addComponent<TutorialHandler>();
  GameObject* overlay = SceneUi::fill(rt, "Overlay", tutorialObj->transform());
  overlay->setActive(false);
  tutorial->mainObject = overlay;
  tutorial->hideArea = SceneUi::image(rt, "HideArea", overlay->transform(), Vec2(w / 2, h / 2), Vec2(w, h),
                                      plat::Color(0, 0, 0, 0.45f), false);
  tutorial->hand = SceneUi::image(rt, "Hand", overlay->transform(), Vec2(w / 2, h / 2), Vec2(120, 160),
                                  plat::Color::white(), false);
  tutorial->moveHole = SceneUi::image(rt, "MoveHole", overlay->transform(), Vec2(w / 2, h / 2), Vec2(200, 200),
                                      kClear, false);
  tutorial->holeContainers = SceneUi::image(rt, "HoleContainers", overlay->transform(), Vec2(w / 2, h * 0.8f),
                                            Vec2(w, 260), plat::Color(1, 1, 1, 0.2f), false);
  tutorial->nonColorHoles = SceneUi::image(rt, "NonColorHoles", overlay->transform(), Vec2(w / 2, h * 0.7f),
                                           Vec2(w, 160), plat::Color(1, 1, 1, 0.2f), false);
  tutorial->messageBox = SceneUi::image(rt, "MessageBox", overlay->transform(), Vec2(w / 2, h * 0.25f),
                                        Vec2(w * 0.8f, 200), kPanel, false);
  tutorial->messageText = SceneUi::label(rt, "MessageText", tutorial->messageBox->transform(),
                                         Vec2(w * 0.4f, 100), "", 52);
  for (const auto& g : {tutorial->hideArea, tutorial->hand, tutorial->moveHole, tutorial->holeContainers,
                        tutorial->nonColorHoles, tutorial->messageBox})
    g->setActive(false);
  tutorial->introPage = popup(rt, "IntroPage", tutorialObj->transform(), "Tap a screw to send it to its box");
  SceneUi::button(rt, "PlayButton", tutorial->introPage->transform(), yes, "Play", tutorial, "CloseIntro");
  tutorial->rotactionMessage = popup(rt, "RotateHelp", tutorialObj->transform(), "Clear the board screw by screw");
  SceneUi::button(rt, "OkButton", tutorial->rotactionMessage->transform(), yes, "OK", tutorial,
                  "CloseRotactionHelp");

  // Result panels and their labels, above everything else.
  GameObject* results = SceneUi::canvas(rt, "ResultCanvas", 20);
  auto* details = results->addComponent<SetUpLevelDetailsUI>();
  auto* scores = results->addComponent<Score_Txts>();
  GameObject* cleared = popup(rt, "LevelCleared", results->transform(), "Level cleared!");
  scores->LvlComText = SceneUi::label(rt, "Score", cleared->transform(), Vec2(w / 2, h * 0.55f), "0");
  scores->LC_coins_txt = SceneUi::label(rt, "Coins", cleared->transform(), Vec2(w / 2, h * 0.5f), "0");
  SceneUi::button(rt, "NextButton", cleared->transform(), yes, "Next", flow, "LoadNextLevel", 0.5f);
  SceneUi::button(rt, "HomeButton", cleared->transform(), no, "Home", flow, "Goto_Home");
  GameObject* failed = popup(rt, "LevelFailed", results->transform(), "Out of moves");
  scores->LvlFailText = SceneUi::label(rt, "Score", failed->transform(), Vec2(w / 2, h * 0.55f), "0");
  scores->Lf_coins_txt = SceneUi::label(rt, "Coins", failed->transform(), Vec2(w / 2, h * 0.5f), "0");
  SceneUi::button(rt, "RetryButton", failed->transform(), yes, "Retry", flow, "ReloadGame");
  SceneUi::button(rt, "HomeButton", failed->transform(), no, "Home", flow, "Goto_Home");
  details->levelClearedPanel = cleared;
  details->levelFailedPanel = failed;
  details->levelText = SceneUi::label(rt, "LevelText", results->transform(), Vec2(w / 2, h * 0.7f), "1", 56);
  flow->gameui = levelUi;
}
