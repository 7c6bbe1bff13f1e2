/*
 * Builds the opening scene and the objects that outlive it. build first calls buildPersistent,
 * then sets up camera, sound, a still picture with the title, and a video player with its loader;
 * buildDialogue lays the character, speech bubbles and start button on the same canvas. The loader
 * links the two halves: it holds the player and is also the target of the start button.
 * buildPersistent checks the static instances before creating anything, so it can be called again
 * or from a run that skips the intro.
 */
#include "content/IntroScene.h"

#include "content/SceneUi.h"
#include "content/ServicesPanels.h"
#include "content/ShellScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/VideoClip.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/AdmobManager.h"
#include "services/CallBacksController.h"
#include "services/FirebaseInit.h"
#include "services/FirebaseNotificationHandler.h"
#include "services/MessageHandler.h"
#include "shell/CharDialog.h"
#include "shell/Load_Menu_scene.h"
#include "shell/LoadingPage.h"
#include "shell/TypewriterEffect.h"

using plat::GameObject;
using plat::Vec2;

namespace {
// Used for both the camera and the full-screen picture, so the two blend where they meet.
const plat::Color kSky(0.16f, 0.22f, 0.42f, 1);
const plat::Color kBubble(1, 1, 1, 0.95f);
}  // namespace

void IntroScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &IntroScene::build); }

void IntroScene::build(plat::Runtime& rt) {
  buildPersistent(rt);
  ShellScene::camera(rt, kSky);
  ShellScene::soundBank(rt);
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;

  // The start-up video: a still picture for as long as the clip lasts.
  GameObject* canvas = SceneUi::canvas(rt, "IntroCanvas", 0);
  SceneUi::image(rt, "VideoPicture", canvas->transform(), Vec2(w / 2, h / 2), Vec2(w, h), kSky, false);
  SceneUi::label(rt, "GameTitle", canvas->transform(), Vec2(w / 2, h * 0.82f), "SCREW JAM", 120)
      ->setColor(plat::Color(1, 0.85f, 0.3f, 1));
  GameObject* videoObj = rt.createObject("IntroVideo");
  auto* video = videoObj->addComponent<plat::VideoPlayer>();
  // The player does not start by itself; the loader receives it below and can control it.
  video->setPlayOnAwake(false);
  video->setClip(plat::VideoClip::create("intro", kVideoSeconds));
  auto* loader = videoObj->addComponent<Load_Menu_scene>();
  loader->videoplayer = video;
  buildDialogue(rt, *canvas, loader, video);
}

// skipTarget is the object the start button calls and video the argument it passes; build gives
// the loader and its player. The canvas must exist already, as the dialogue is built under it.
void IntroScene::buildDialogue(plat::Runtime& rt, GameObject& canvas, plat::Object* skipTarget, plat::Object* video) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  GameObject* root = SceneUi::fill(rt, "IntroDialog", canvas.transform());
  auto* dialog = root->addComponent<CharDialog>();
  GameObject* character = SceneUi::image(rt, "Character", root->transform(), Vec2(w * 0.25f, h * 0.27f),
                                         Vec2(380, 520), plat::Color(0.95f, 0.55f, 0.25f, 1), false);
  dialog->char_img = character;
  // Eyes and mouth are children of the character, so their positions count within its 380 by 520
  // picture: x = 190 is the middle.
  dialog->CharEyes = SceneUi::image(rt, "CharEyes", character->transform(), Vec2(190, 400), Vec2(200, 50),
                                    plat::Color(0.1f, 0.1f, 0.1f, 1), false);
  dialog->CharMouth = SceneUi::image(rt, "CharMouth", character->transform(), Vec2(190, 300), Vec2(120, 40),
                                     plat::Color(0.6f, 0.1f, 0.1f, 1), false);
  GameObject* hand = SceneUi::image(rt, "HandAnim", root->transform(), Vec2(w * 0.6f, h * 0.24f), Vec2(120, 160),
                                    plat::Color::white(), false);
  // The animator is added switched off, so the hand stays still until something enables it.
  hand->addComponent<plat::Animator>()->setEnabled(false);
  dialog->hand_Anim = hand;

  const char* lines[] = {"Hi! I'm Bolt, the screw master.", "Tap a screw to send it to its box.",
                         "Fill every box to clear the level!"};
  // Pointers to the dialogue's own fields, so the loop can fill each one. The order must match
  // lines, and both arrays need as many entries as the loop has turns.
  plat::Ref<GameObject>* bubbles[] = {&dialog->Dialog_1, &dialog->Dialog_2, &dialog->Dialog_3};
  for (int i = 0; i < 3; ++i) {
    // Each bubble sits 0.09 of the height below the one before: 0.62, 0.53, 0.44. It is 0.68 of
    // the width and 180 high, so the label at (0.34 w, 90) is in its centre.
    GameObject* bubble = SceneUi::image(rt, "Dialog_" + std::to_string(i + 1), root->transform(),
                                        Vec2(w * 0.62f, h * (0.62f - 0.09f * static_cast<float>(i))),
                                        Vec2(w * 0.68f, 180), kBubble, false);
    plat::Text* text = SceneUi::label(rt, "Line", bubble->transform(), Vec2(w * 0.34f, 90), lines[i], 46);
    // The effect sits on the label's own object and is pointed at that label, so each bubble types
    // its line independently.
    auto* typing = text->gameObject().addComponent<TypewriterEffect>();
    typing->textMeshPro = text;
    typing->I_tween = true;
    *bubbles[i] = bubble;
  }
  // The method is given by name, so renaming OnVideoFinished in the loader means changing this
  // string too. Pressing the button takes the path meant for the end of the clip, with the same
  // player as argument.
  plat::Button* start = SceneUi::button(rt, "StartButton", root->transform(), Vec2(w / 2, h * 0.12f), "Start",
                                        skipTarget, "OnVideoFinished", plat::OpArg(plat::Ref<plat::Object>(video)));
  dialog->StartBtn = &start->gameObject();
  // Hidden only now, because the loop goes through the dialogue's fields, which must be filled
  // first. The character and the hand stay active.
  for (const auto* g : {&dialog->Dialog_1, &dialog->Dialog_2, &dialog->Dialog_3, &dialog->CharMouth,
                        &dialog->CharEyes, &dialog->StartBtn})
    (*g)->setActive(false);
}

// Created once per run: a later load of this scene finds them and builds none.
void IntroScene::buildPersistent(plat::Runtime& rt) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  // Each group is tested separately, so a run that has the loading page but no advertisements gets
  // just the missing part.
  if (!LoadingPage::instance) {
    GameObject* canvas = SceneUi::canvas(rt, "LoadingPage", 100);
    auto* page = canvas->addComponent<LoadingPage>();
    GameObject* ui = SceneUi::image(rt, "LoaderUI", canvas->transform(), Vec2(w / 2, h / 2), Vec2(w, h),
                                    plat::Color(0.08f, 0.1f, 0.18f, 1));
    page->LoaderUI = ui;
    page->LoadingText = SceneUi::label(rt, "LoadingText", ui->transform(), Vec2(w / 2, h / 2), "Loading", 72);
    page->LoadingText->setColor(plat::Color::white());
  }
  if (!AdController::instance) {
    GameObject* ads = SceneUi::canvas(rt, "AdController", 90);
    auto* facade = ads->addComponent<AdController>();
    // Read once, when the facade is created; a later change of the setting does not reach it from
    // here.
    facade->useTestAds = plat::DeviceServices::current().settings().useTestAds;
    ads->addComponent<Corvane::AdmobManager>()->adController = facade;
    ads->addComponent<CallBacksController>();
    ads->addComponent<MessageHandler>();
    // One update popup: the remote settings open it, its buttons act through the facade.
    GameObject* popup = ServicesPanels::buildUpdatePopup(rt, ads->transform(), facade);
    // The facade and the remote settings get the same popup, so what one opens the other can act
    // on.
    facade->AppUpdatePopup = popup;
    ServicesPanels::addRemoteSettings(*ads, popup);
  }
  // Game services, analytics and push messages live on one object kept for the launch; a service that
  // already exists keeps its first copy (the later one removes itself).
  if (!AchievmentsHandler::Instance || !FirebaseInit::instance || !FirebaseNotificationHandler::instance)
    rt.dontDestroyOnLoad(ServicesPanels::buildServices(rt));
}
