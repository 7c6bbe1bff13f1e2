/*
 * Assembles a playable level scene in one pass: camera and light, the level flow manager, one
 * level object per level file, the display, the tutorial, the praise picture and the result
 * panels. The flow manager is the hub: the levels are built against it, the result buttons call
 * it, and the tutorial reads its list of levels. Order matters, because templates must be
 * registered before they are looked up, and the camera pose and the levels must exist before the
 * tutorial projects the first car onto the screen.
 */
#include "content/LevelScene.h"

#include <memory>
#include <string>

#include "content/JamTemplates.h"
#include "content/LevelFile.h"
#include "content/LevelHud.h"
#include "content/SceneUi.h"
#include "content/ServicesPanels.h"
#include "content/ShellScene.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/ContainersManager.h"
#include "jam/TutorialHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"
#include "shell/RandomMessagePopup.h"
#include "shell/Score_Txts.h"
#include "shell/SetUpLevelDetailsUI.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {
const plat::Color kPanel(0.1f, 0.12f, 0.2f, 0.92f);
// Zero alpha: the tutorial's MoveHole image has a position and a size but shows nothing by itself.
const plat::Color kClear(0, 0, 0, 0);
}  // namespace

// Creates the two scene-wide objects, the tagged camera and a directional light, and returns the
// camera because the display and the tutorial overlay both need it. The pose must be final here:
// buildTutorial converts a world position to a screen point through this camera and does so only
// once.
plat::Camera* LevelScene::buildCamera(plat::Runtime& rt, const Setup& setup) {
  GameObject* go = rt.createObject("Main Camera");
  go->setTag("MainCamera");
  go->transform().setPosition(setup.cameraPosition);
  go->transform().setEulerAngles(setup.cameraAngles);
  auto* cam = go->addComponent<plat::Camera>();
  cam->setFieldOfView(60);
  // Level geometry more than 100 units from the camera is clipped, so a setup that moves the
  // camera back has to stay within that distance.
  cam->setFarClipPlane(100);
  cam->setClearFlags(plat::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(plat::Color(0.55f, 0.75f, 0.9f, 1));
  GameObject* light = rt.createObject("Directional Light");
  light->transform().setEulerAngles(Vec3(60, -30, 0));
  light->addComponent<plat::Light>();
  return cam;
}

void LevelScene::build(plat::Runtime& rt, const Setup& setup) {
  JamTemplates::registerAll(rt);
  // The returned module is not used; the call itself is what matters, as it makes sure the event
  // system is there before any button is built.
  rt.module<plat::EventSystem>();  // interface touches (and the input it reads)
  plat::Camera* cam = buildCamera(rt, setup);
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;

  // Level flow: the manager, its sound bank, the tap blocker shown with a result, the level objects.
  GameObject* flowObj = rt.createObject("LevelManager");
  auto* flow = flowObj->addComponent<Vantorel::LevelManager>();
  ShellScene::audio(rt, *flowObj->addComponent<Vantorel::SoundsManagerForTemplate>());
  // The key comes from the setup, so each mode's scene can keep its level index under a key of its
  // own.
  flow->level_index = setup.indexKey;
  flow->containerDoor = JamTemplates::get(rt, JamTemplates::kContainerDoor);
  flow->warningEffect = JamTemplates::get(rt, JamTemplates::kBufferWarning);
  flow->touchEffectPrefab = JamTemplates::get(rt, JamTemplates::kTouchEffect);
  flow->clearParticles.emplace_back(JamTemplates::get(rt, JamTemplates::kWinEffect));

  GameObject* levels = rt.createObject("Levels");
  flow->levelParent = &levels->transform();
  // Position i in levelModels must stay level file i. With three files of which file 1 is bad, the
  // list becomes Level_0, empty, Level_2; without the placeholder Level_2 would move to position 1
  // and be taken for the wrong level. Code that walks the list therefore has to test each entry
  // before using it.
  for (int i = 0, n = setup.levelCount(); i < n; ++i) {
    // The parsed file lives for one pass of the loop, so nothing built from it may keep a
    // reference to it.
    std::optional<LevelFile> file = setup.level(i);
    if (!file) {
      flow->levelModels.emplace_back();  // a bad file leaves its index empty (the flow logs it)
      continue;
    }
    // The object comes back inactive, which is why later component searches inside the levels,
    // below and in buildTutorial, pass true to include inactive objects.
    flow->levelModels.emplace_back(
        LevelLoader::build(rt, *file, "Level_" + std::to_string(i), &levels->transform(), flow, setup.kind));
  }

  // Each level's template root carries a sound bank of its own: it plays the same clips.
  for (const auto& level : flow->levelModels)
    if (level)
      for (auto* bank : level->getComponentsInChildren<Vantorel::SoundsManagerForTemplate>(true))
        ShellScene::fillClips(*bank);

  PauseManager* hud = LevelHud::build(rt, *cam, setup.kind == LevelLoader::Kind::ColourRush);
  flow->gameui = hud->LevelUi.get();
  // Has to come after the loop that fills levelModels, since the colour-rush hint looks inside the
  // first entry. The overlay is parented to the display's own object.
  buildTutorial(rt, setup, hud->transform(), *flow, *cam);
  buildPraise(rt);

  // Result panels and their labels, above everything else.
  const Vec2 yes(w / 2, h * 0.45f), no(w / 2, h * 0.35f);
  // Both components sit on the results object rather than on a panel, so they do not depend on
  // which of the two panels is showing. They are filled with pointers to the labels and panels as
  // these are created.
  GameObject* results = SceneUi::resultCanvas(rt);
  auto* details = results->addComponent<SetUpLevelDetailsUI>();
  auto* scores = results->addComponent<Score_Txts>();
  GameObject* cleared = LevelHud::popup(rt, "LevelCleared", results->transform(), "Level cleared!");
  scores->LvlComText = SceneUi::label(rt, "Score", cleared->transform(), Vec2(w / 2, h * 0.55f), "0");
  scores->LC_coins_txt = SceneUi::label(rt, "Coins", cleared->transform(), Vec2(w / 2, h * 0.5f), "0");
  SceneUi::button(rt, "NextButton", cleared->transform(), yes, "Next", flow, &Vantorel::LevelManager::LoadNextLevel,
                  0.5f);
  // Handlers here are member pointers, so renaming a method of the flow manager breaks the build
  // instead of the button.
  SceneUi::button(rt, "HomeButton", cleared->transform(), no, "Home", flow, &Vantorel::LevelManager::Goto_Home);
  SceneUi::button(rt, "ShareButton", cleared->transform(), Vec2(w / 2, h * 0.25f), "Share", details,
                  &SetUpLevelDetailsUI::share);
  ServicesPanels::addNativeShare(*results, nullptr);
  // Mirrors the cleared panel: score at 55% of the height, coins at 50%, main button at 45%, Home
  // at 35%. The shared yes and no positions keep both panels aligned.
  GameObject* failed = LevelHud::popup(rt, "LevelFailed", results->transform(), "Out of moves");
  scores->LvlFailText = SceneUi::label(rt, "Score", failed->transform(), Vec2(w / 2, h * 0.55f), "0");
  scores->Lf_coins_txt = SceneUi::label(rt, "Coins", failed->transform(), Vec2(w / 2, h * 0.5f), "0");
  SceneUi::button(rt, "RetryButton", failed->transform(), yes, "Retry", flow, &Vantorel::LevelManager::ReloadGame);
  SceneUi::button(rt, "HomeButton", failed->transform(), no, "Home", flow, &Vantorel::LevelManager::Goto_Home);
  details->levelClearedPanel = cleared;
  details->levelFailedPanel = failed;
  // A child of the results object and not of either panel, so one label serves both outcomes.
  details->levelText = SceneUi::label(rt, "LevelText", results->transform(), Vec2(w / 2, h * 0.7f), "1", 56);
}

// The praise picture after departures: over the play field, under the result panels, taking no touches.
// It is anchored at the middle of the screen, so it rises from there into its place above.
void LevelScene::buildPraise(plat::Runtime& rt) {
  GameObject* canvas = SceneUi::canvas(rt, "PraiseCanvas", 12);
  auto* praise = canvas->addComponent<RandomMessagePopup>();
  // The (0, 0) position is only a placeholder; the anchored position set below replaces it.
  GameObject* pic = SceneUi::image(rt, "PraiseMessage", canvas->transform(), Vec2(0, 0), Vec2(560, 200),
                                   plat::Color(1, 1, 1, 1), false);
  plat::RectTransform* r = plat::RectTransform::of(*pic);
  r->setAnchorMin(Vec2(0.5f, 0.5f));
  r->setAnchorMax(Vec2(0.5f, 0.5f));
  // With both anchors at the centre this is an offset from the middle: 0.22 of kHeight upward, or
  // about 72% of the way up a canvas of that height.
  r->setAnchoredPosition(Vec2(0, SceneUi::kHeight * 0.22f));
  praise->messageImage = pic->getComponent<plat::Image>();
  const struct {
    const char* name;
    plat::Color tint;
  } pictures[] = {{"Great", plat::Color(0.3f, 0.8f, 0.35f, 1)},
                  {"Awesome", plat::Color(0.95f, 0.6f, 0.2f, 1)},
                  {"Superb", plat::Color(0.55f, 0.4f, 0.95f, 1)}};
  for (const auto& p : pictures) {
    // The sprite has the same 560 by 200 size as the image that shows it, so the two must be
    // changed together to avoid stretching.
    auto sprite = std::make_shared<plat::Sprite>(p.name, Vec2(560, 200));
    sprite->setTint(p.tint);
    praise->messageSprites.push_back(std::move(sprite));
  }
}

// Tutorial overlay: nothing in it takes touches except its buttons, so taps reach the screws.
void LevelScene::buildTutorial(plat::Runtime& rt, const Setup& setup, plat::Transform& canvas,
                               const Vantorel::LevelManager& flow, const plat::Camera& cam) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  const Vec2 yes(w / 2, h * 0.45f);
  GameObject* tutorialObj = SceneUi::fill(rt, "Tutorial", canvas);
  auto* tutorial = tutorialObj->addComponent<TutorialHandler>();
  // The handler sits on the outer object and only this inner overlay is switched off, so hiding
  // the hints does not disable the handler. The intro page and the turning help are siblings of
  // the overlay and can show while it is hidden.
  GameObject* overlay = SceneUi::fill(rt, "Overlay", tutorialObj->transform());
  overlay->setActive(false);
  tutorial->mainObject = overlay;
  // The final false keeps an image from taking touches. It matters most here, as this one covers
  // the whole screen and would otherwise swallow the taps meant for the screws.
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
  // Positions count from the parent's lower left corner, so (0.4 w, 100) is the centre of the 0.8
  // w by 200 box.
  tutorial->messageText = SceneUi::label(rt, "MessageText", tutorial->messageBox->transform(),
                                         Vec2(w * 0.4f, 100), "", 52);
  for (const auto& g : {tutorial->hideArea, tutorial->hand, tutorial->moveHole, tutorial->holeContainers,
                        tutorial->nonColorHoles, tutorial->messageBox})
    g->setActive(false);
  // Booster hints raise the message box just above the booster bar, clear of the pointing hand.
  tutorial->messageBoxPos2 = SceneUi::node(rt, "MessageBoxPos2", overlay->transform(),
                                           Vec2(w / 2, LevelHud::kBarY + LevelHud::kButtonSize + 180), Vec2(w * 0.8f, 200));
  // Colour rush: the hand points at the first waiting car of the first level, where a new player starts.
  if (setup.kind == LevelLoader::Kind::ColourRush && !flow.levelModels.empty() && flow.levelModels.front()) {
    const auto* cm = flow.levelModels.front()->getComponentInChildren<ContainersManager>(true);
    // Without a container manager or a first child, containerPoint is left unset.
    if (cm && cm->transform().childCount() > 0) {
      // Projected once at build time: the point marks where the car stands now and does not follow
      // it later.
      const plat::Vec3 p = cam.worldToScreenPoint(cm->transform().child(0)->position());
      tutorial->containerPoint = SceneUi::node(rt, "ContainerPoint", overlay->transform(), Vec2(p.x, p.y), Vec2(160, 160));
    }
  }
  tutorial->introPage = LevelHud::popup(rt, "IntroPage", tutorialObj->transform(), setup.introText);
  SceneUi::button(rt, "PlayButton", tutorial->introPage->transform(), yes, "Play", tutorial,
                  &TutorialHandler::CloseIntro);
  tutorial->rotactionMessage = LevelHud::popup(rt, "RotateHelp", tutorialObj->transform(), setup.turnHelpText);
  SceneUi::button(rt, "OkButton", tutorial->rotactionMessage->transform(), yes, "OK", tutorial,
                  &TutorialHandler::CloseRotactionHelp);
}
