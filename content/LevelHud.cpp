/*
 * Builds the on-screen controls of a level and binds them to one PauseManager. build creates the
 * canvas, adds that component to it and passes it to the helpers, which store the objects they
 * make in its fields and point button clicks back at its operations. Popups and notices come from
 * two factories that leave them inactive, so a level starts with the labels, pause button, lock
 * icons and booster bar in view. Booster tables are indexed by kind, while the bar is indexed by
 * place; barOrder translates from place to kind. Siblings draw in creation order, so moving a call
 * can change what covers what.
 */
#include "content/LevelHud.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "content/JamTemplates.h"
#include "content/LevelLoader.h"
#include "content/SceneUi.h"
#include "content/ServicesPanels.h"
#include "jam/AnimactionEventHandller.h"
#include "jam/GifBoxHandler.h"
#include "jam/NonColoredLastScrewPopUp.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"
#include "shell/Store_Manager.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

// The fourth component is opacity: kPanel at 0.92 nearly hides what lies behind it, while kBlocker
// at 0.6 leaves the booster button beneath it recognisable.
const plat::Color kPanel(0.1f, 0.12f, 0.2f, 0.92f);
const plat::Color kButton(0.25f, 0.6f, 0.95f, 1);
const plat::Color kBlocker(0.05f, 0.05f, 0.08f, 0.6f);
const plat::Color kPlus(0.2f, 0.8f, 0.3f, 1);

using HudOp = void (PauseManager::*)();

// A button of a given size whose click calls `op` on the display.
plat::Button* sizedButton(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec2& centre,
                          const Vec2& size, const std::string& caption, PauseManager* hud, HudOp op) {
  GameObject* go = SceneUi::image(rt, name, parent, centre, size, kButton);
  // The picture comes first because the Button shares its object and takes that Image as its
  // target graphic.
  auto* b = go->addComponent<plat::Button>();
  b->setTargetGraphic(go->getComponent<plat::Image>());
  b->onClick().addBinding(hud, op);
  // A child is placed from its parent's lower-left corner, so half the size is the middle. For the
  // 150 x 150 pause button the caption sits at (75, 75) with text size 150 * 0.28 = 42.
  SceneUi::label(rt, "Caption", go->transform(), size * 0.5f, caption, size.y * 0.28f);
  return b;
}

// What one booster of the bar is wired to (operations of the display, by their registered names).
struct BoosterWiring {
  const char* name;      // object name of the popup
  std::string buy;       // popup: pay 200 coins
  plat::OpArg buyArg;    // refills the coin buy gives (the three count-carrying buttons)
  std::string watch;     // popup: rewarded video
  std::string close;     // popup: close
  const char* title;     // popup title
};

}  // namespace

// The popup fills its parent, so children added by callers can use whole-screen reference
// coordinates such as (w / 2, h * 0.45). It is returned hidden; a caller adds buttons and stores
// the pointer in the field through which the popup is later shown.
GameObject* LevelHud::popup(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                            const std::string& title) {
  GameObject* p = SceneUi::fill(rt, name, parent);
  p->addComponent<plat::Image>()->setColor(kPanel);
  SceneUi::label(rt, "Title", p->transform(), Vec2(SceneUi::kWidth / 2, SceneUi::kHeight * 0.62f), title, 64);
  p->setActive(false);
  return p;
}

// Unlike popup, the panel is a strip 80% of the screen wide and 200 high, centred on y. Children
// are therefore placed in the strip's own coordinates, not the screen's.
GameObject* LevelHud::notice(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                             const std::string& text, float y) {
  const float w = SceneUi::kWidth;
  // The trailing false keeps the panel from taking touches, so play continues beneath a shown
  // notice. Buttons placed on the notice have pictures of their own and still react.
  GameObject* n = SceneUi::image(rt, name, parent, Vec2(w / 2, y), Vec2(w * 0.8f, 200), kPanel, false);
  // Half of 0.8 w is 0.4 w and half of 200 is 100, which puts the text in the middle of the strip.
  SceneUi::label(rt, "Text", n->transform(), Vec2(w * 0.4f, 100), text, 52);
  n->setActive(false);
  return n;
}

// Runs once per level scene. The component is created before anything else on the canvas because
// every later step writes into its fields or binds clicks to it. The labels and bar go under
// LevelUi, the popups under a later sibling, so an open popup covers the bar.
PauseManager* LevelHud::build(plat::Runtime& rt, plat::Camera& cam, bool colourRush) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  GameObject* canvas = SceneUi::canvas(rt, "Canvas", kSortingOrder);
  auto* hud = canvas->addComponent<PauseManager>();

  // Labels and the pause button along the top; the lock icons over the parking slots.
  GameObject* levelUi = SceneUi::fill(rt, "LevelUi", canvas->transform());
  plat::Transform& ui = levelUi->transform();
  hud->LevelUi = levelUi;
  // The label texts given here are starting values; the pointers are kept so that the display can
  // overwrite them.
  hud->levelText = SceneUi::label(rt, "LevelText", ui, Vec2(w / 2, h - 120), "1", 64);
  hud->coinsText = SceneUi::label(rt, "CoinText", ui, Vec2(w - 200, h - 120), "0", 56);
  hud->screwCount = SceneUi::label(rt, "ScrewsLeftText", ui, Vec2(w / 2, h - 215), "", 44);
  sizedButton(rt, "PauseButton", ui, Vec2(110, h - 120), Vec2(150, 150), "II", hud, &PauseManager::Pause_Game);
  for (int i = 0; i < 5; ++i) {
    // The screen position is read from the camera once, here, so the camera must already have its
    // final pose and projection when build is called. Moving it afterwards leaves the icons
    // behind.
    const Vec3 p = cam.worldToScreenPoint(LevelLoader::slotPosition(i));
    // Icon names count from 1 while slots count from 0: slot 0 gets "Container_Lock-1".
    GameObject* icon = SceneUi::image(rt, "Container_Lock-" + std::to_string(i + 1), ui, Vec2(p.x, p.y),
                                      Vec2(150, 110), plat::Color(0.3f, 0.3f, 0.35f, 1));
    auto* b = icon->addComponent<plat::Button>();
    b->setTargetGraphic(icon->getComponent<plat::Image>());
    // Appending in loop order makes index i of backGroundButtons the icon of parking slot i; slot
    // 2 is the middle one, where slotPosition gives x = 0.
    hud->backGroundButtons.emplace_back(b);
  }
  // Dragging inside this area turns the model: between the booster bar and the parking slots.
  GameObject* area = SceneUi::node(rt, "ActiveUIArea", ui, Vec2(w / 2, (kBarY + kButtonSize + h * 0.62f) / 2),
                                   Vec2(w, h * 0.62f - kBarY - kButtonSize));
  // The area runs from 340 (kBarY + kButtonSize) up to 62% of the screen height. The bar's buttons
  // end at 170 + 85 = 255, which leaves a strip of 85 pixels where a touch neither turns the model
  // nor hits a booster.
  hud->activeUIArea = plat::RectTransform::of(*area);
  buildBoosterBar(rt, *hud, ui, colourRush);

  // Effects of the cleaner and the shuffle, shown by their boosters.
  hud->Sweeper = SceneUi::image(rt, "Sweeper", ui, Vec2(w / 2, h * 0.7f), Vec2(w, 120), plat::Color(1, 1, 1, 0.6f),
                                false);
  // Both effects are created without touch handling, so while they are shown over the play area
  // they do not swallow taps.
  hud->S_particle = SceneUi::image(rt, "S_particle", ui, Vec2(w / 2, h * 0.7f), Vec2(200, 200),
                                   plat::Color(1, 1, 0.6f, 0.6f), false);
  hud->Sweeper->setActive(false);
  hud->S_particle->setActive(false);
  // The colour-rush shuffle's swirl: it grows out of the shuffle button and turns over the waiting cars.
  const std::vector<PowerUpsType> bar = barOrder(colourRush);
  // find yields the place of the shuffle button, and both bar orders contain it; without it the
  // place would be one past the last button. In the full bar the shuffle is place 3 of 6, so x is
  // 3.5 / 6 of the width; in colour rush it is place 0 of 3, so x is 1 / 6.
  const float shuffleX = barCentre(std::find(bar.begin(), bar.end(), PowerUpsType::shuffle) - bar.begin(), bar.size()).x;
  // Start and target are empty 1 x 1 nodes that serve purely as positions. They share the swirl's
  // parent, so all three use the same coordinates.
  hud->startPos = plat::RectTransform::of(*SceneUi::node(rt, "ShuffleEffectStart", ui, Vec2(shuffleX, kBarY), Vec2(1, 1)));
  hud->targetPos = plat::RectTransform::of(*SceneUi::node(rt, "ShuffleEffectTarget", ui, Vec2(w / 2, h * 0.3f), Vec2(1, 1)));
  GameObject* swirl = SceneUi::image(rt, "ShuffleEffect", ui, Vec2(shuffleX, kBarY), Vec2(240, 240),
                                     plat::Color(1, 0.85f, 0.3f, 0), false);
  // The swirl's colour has opacity 0, so activating the object is not enough to make it visible;
  // its opacity must be raised as well.
  hud->shuffelEffect = swirl->getComponent<plat::Image>();
  swirl->setActive(false);
  // These fields receive the templates themselves, the same kind of object LevelLoader passes to
  // instantiate, not copies placed in the scene.
  hud->particlePrefab = JamTemplates::get(rt, JamTemplates::kScrewParticles);
  hud->collectEffect = JamTemplates::get(rt, JamTemplates::kCollectEffect);
  hud->HammerPrefab = JamTemplates::get(rt, JamTemplates::kHammerEffect);
  hud->breakParticlePrefab = JamTemplates::get(rt, JamTemplates::kBreakParticles);
  hud->drill_prefab = JamTemplates::get(rt, JamTemplates::kDrill);
  // Where the drill works: over the hole it reveals in a row of five or of six holes.
  for (auto [target, visible] : {std::pair{&hud->hole_pos, 5}, std::pair{&hud->hole_pos_1, 6}}) {
    // The number is the count of holes visible before the drill is used, so the names are
    // DrillTarget_5 and DrillTarget_6.
    GameObject* t = rt.createObject("DrillTarget_" + std::to_string(visible));
    // Revealing a hole makes the centred row one longer, and the new hole is its last. With 5
    // visible the row becomes 6, whose last place is 5 - 5 / 2 = 2.5 spacings from the middle;
    // with 6 it becomes 7 and the place is 3. Both equal visible / 2. The division must be done in
    // float, or 5 / 2 would give 2.
    t->transform().setPosition(Vec3(static_cast<float>(visible) / 2 * LevelLoader::kBufferSpacing, 0.6f,
                                    LevelLoader::kBufferRowZ));
    *target = &t->transform();
  }

  // Popups over the display, in draw order: the later ones lie above the earlier ones.
  GameObject* popups = SceneUi::fill(rt, "Popups", canvas->transform());
  // Rescue offers are built first and so lie lowest; the buy popups, store and pause menu can open
  // on top of them.
  plat::Transform& pt = popups->transform();
  buildRescueOffers(rt, *hud, pt);
  buildBuyPopups(rt, *hud, pt);
  buildPauseMenu(rt, *hud, pt);
  hud->HammerPopup = notice(rt, "HammerPopup", pt, "Tap a block to break it", h * 0.78f);
  // This position is inside the notice strip, not on the screen: the button's right edge ends 5
  // pixels short of the strip's, and its top, at 160 + 55 = 215, rises 15 above it.
  sizedButton(rt, "CloseButton", hud->HammerPopup->transform(), Vec2(w * 0.8f - 60, 160), Vec2(110, 110), "X", hud,
              &PauseManager::popup_close);
  hud->CleanerPopup = notice(rt, "CleanerPopup", pt, "Nothing to clean up", h * 0.55f);
  hud->DrillPopup = notice(rt, "DrillPopup", pt, "No hidden hole left", h * 0.55f);
  hud->NoCoinsPop = notice(rt, "NoCoinsPop", pt, "Not enough coins", h * 0.3f);
  // The gift box has its own canvas with a higher sorting order, so its place in this sequence
  // does not affect what it covers. Its handler is not stored in the display.
  buildGiftBox(rt);
  hud->AutoFillFillTipPopUP = notice(rt, "AutoFillFillTipPopUP", pt, "No container to fill now", h * 0.55f);
  // The drone: its offer, the armed message and the no-space notice; its model and pick-up effect.
  hud->droneTipPopUp = popup(rt, "droneTipPopUp", pt, "Send the drone for a container?");
  SceneUi::button(rt, "YesButton", hud->droneTipPopUp->transform(), Vec2(w / 2, h * 0.45f), "Yes", hud,
                  &PauseManager::AgreeDroneTip);
  SceneUi::button(rt, "NoButton", hud->droneTipPopUp->transform(), Vec2(w / 2, h * 0.35f), "No", hud,
                  &PauseManager::CloseDroveTipPopup);
  hud->droneTipMessage = notice(rt, "droneTipMessage", pt, "Tap a waiting container", h * 0.78f);
  hud->droneTipNoSpace = notice(rt, "droneTipNoSpace", pt, "No free slot for the drone", h * 0.55f);
  hud->dronePrefab = JamTemplates::get(rt, JamTemplates::kDrone);
  hud->dronePickPueffect = JamTemplates::get(rt, JamTemplates::kCollectEffect);
  return hud;
}

// Assembles the gift popup around a GifBoxHandler, which sits on the canvas and not on the popup.
// The popup starts inactive, while the handler's own object is left active and can switch it on
// through mainObject.
GifBoxHandler* LevelHud::buildGiftBox(plat::Runtime& rt) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  GameObject* canvas = SceneUi::canvas(rt, "GiftBoxCanvas", kGiftBoxSortingOrder);
  auto* box = canvas->addComponent<GifBoxHandler>();
  GameObject* root = popup(rt, "GiftBoxPopup", canvas->transform(), "A gift for you!");
  plat::Transform& t = root->transform();
  const Vec2 centre(w / 2, h * 0.5f);
  box->mainObject = root;
  // Rays, glow and box share one centre and are stacked by creation order: the 700-wide rays at
  // the back, then the glow, then the box.
  box->rays = SceneUi::image(rt, "Rays", t, centre, Vec2(700, 700), plat::Color(1, 0.9f, 0.5f, 0.5f), false)
                  ->getComponent<plat::Image>();
  box->glow = SceneUi::image(rt, "Glow", t, centre, Vec2(500, 500), plat::Color(1, 1, 0.8f, 0.5f), false)
                  ->getComponent<plat::Image>();
  GameObject* gift = SceneUi::image(rt, "GiftBox", t, centre, Vec2(320, 320), plat::Color(1, 1, 1, 1), false);
  box->giftbox = gift->getComponent<plat::Image>();
  // The opening clip shakes the lid and raises the event that reveals the reward.
  auto* clips = gift->addComponent<plat::Animator>();
  auto idle = plat::AnimationClip::create("Closed", 0.1f);
  // The empty path addresses the animated object itself, so the keys turn the gift picture about
  // the z axis.
  idle->addEulerKey("", 0, Vec3(0, 0, 0));
  auto open = plat::AnimationClip::create("Open", 0.6f);
  open->addEulerKey("", 0, Vec3(0, 0, 0));
  open->addEulerKey("", 0.2f, Vec3(0, 0, 10));
  open->addEulerKey("", 0.4f, Vec3(0, 0, -10));
  open->addEulerKey("", 0.6f, Vec3(0, 0, 0));
  // The event fires at 0.4 s, when the box is tilted to -10 degrees, and the remaining 0.2 s bring
  // it back upright while the reward appears. The name is plain text, so the compiler does not
  // notice if it stops matching its receiver.
  open->addEvent(0.4f, "RevileReward");
  clips->addState("Closed", idle);
  clips->addState("Open", open);
  clips->addBool("Open");
  // One bool drives both directions: setting "Open" to true plays the opening, and setting it to
  // false returns to the closed pose, ready for another gift. The parameter and the state happen
  // to share a name.
  clips->addTransition("Closed", "Open", "Open", true);
  clips->addTransition("Open", "Closed", "Open", false);
  gift->addComponent<AnimactionEventHandller>();
  box->boxAnimator = clips;
  GameObject* reward = SceneUi::node(rt, "Reward", t, Vec2(w / 2, h * 0.58f), Vec2(300, 300));
  box->rewardTransform = &reward->transform();
  // The icon sits in the middle of the 300 x 300 reward node and starts with opacity 0, so it
  // stays unseen even when the popup is shown, until its colour is changed.
  box->rewardIcon = SceneUi::image(rt, "Icon", reward->transform(), Vec2(150, 150), Vec2(200, 200),
                                   plat::Color(1, 1, 1, 0), false)
                        ->getComponent<plat::Image>();
  box->rewardName = SceneUi::label(rt, "Name", reward->transform(), Vec2(150, 0), "", 56);
  // The handler keeps the button's whole object, not its Button component, so that caption and
  // picture are switched on or off together.
  box->claimBtn = &SceneUi::button(rt, "GiftClaimButton", t, Vec2(w / 2, h * 0.3f), "Claim", box,
                                   &GifBoxHandler::CLaimReward)
                       ->gameObject();
  box->closeButton = &SceneUi::button(rt, "GiftCloseButton", t, Vec2(w / 2, h * 0.22f), "Close", box,
                                      &GifBoxHandler::CloseReward)
                          ->gameObject();
  // When the popup first appears, Claim is the one button in view; Close has to be activated
  // separately.
  box->closeButton->setActive(false);
  // One entry for each of the six kinds, whichever mode is played: a gift can name a booster that
  // the three-button colour-rush bar does not show.
  for (PowerUpsType type : {PowerUpsType::hammer, PowerUpsType::cleaner, PowerUpsType::drill, PowerUpsType::shuffle,
                            PowerUpsType::drone, PowerUpsType::fillFull})
    box->rewards.push_back(RewardData{type, nullptr});
  ServicesPanels::buildRatePopup(rt, canvas->transform());
  return box;
}

// Splits the width into equal cells and returns the middle of one. With three buttons the centres
// lie at 1/6, 3/6 and 5/6 of the width. buttons must not be 0, since it is the divisor.
plat::Vec2 LevelHud::barCentre(std::ptrdiff_t place, size_t buttons) {
  return Vec2(SceneUi::kWidth * (static_cast<float>(place) + 0.5f) / static_cast<float>(buttons), kBarY);
}

// Both the bar and the swirl's start point are computed from this list, so a change of order here
// moves them together.
std::vector<PowerUpsType> LevelHud::barOrder(bool colourRush) {
  if (colourRush) return {PowerUpsType::shuffle, PowerUpsType::drone, PowerUpsType::fillFull};
  return {PowerUpsType::hammer, PowerUpsType::cleaner, PowerUpsType::drill,
          PowerUpsType::shuffle, PowerUpsType::drone, PowerUpsType::fillFull};
}

// Makes two passes over the bar: the buttons with their counts and plus marks, then the blockers.
// Fields of boosters absent from the bar are not assigned, so in colour rush the hammer, cleaner
// and drill have no count label or plus mark.
void LevelHud::buildBoosterBar(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent, bool colourRush) {
  // The button operation of each booster kind, in PowerUpsType order.
  const HudOp ops[kBoosterCount] = {&PauseManager::Use_Hammer,   &PauseManager::Use_cleaner,
                                    &PauseManager::Add_Hole,     &PauseManager::ChangeScrews,
                                    &PauseManager::DronePowerUp, &PauseManager::AutoFillFullPowerUp};
  const std::vector<PowerUpsType> order = barOrder(colourRush);
  const int n = static_cast<int>(order.size());
  const Vec2 size(kButtonSize, kButtonSize);
  std::vector<Vec2> centres;
  for (int i = 0; i < n; ++i) {
    // i is the place in the bar and kind the index into the tables. In colour rush place 0 holds
    // the shuffle, kind 3, so the leftmost button is "ShuffleButton" and calls ChangeScrews.
    // Indexing ops or kBoosters with i would wire it to the hammer.
    const int kind = static_cast<int>(order[static_cast<size_t>(i)]);
    const PauseManager::Booster& booster = PauseManager::kBoosters[kind];
    const Vec2 c = barCentre(i, order.size());
    centres.push_back(c);
    plat::Button* b = sizedButton(rt, std::string(kBoosters[kind]) + "Button", parent, c, size, kBoosters[kind], &hud,
                                  ops[kind]);
    plat::Transform& bt = b->transform();
    // booster.label and booster.plus are pointers to members of PauseManager; applying them to hud
    // selects the fields that belong to this kind.
    hud.*booster.label = SceneUi::label(rt, "Count", bt, Vec2(kButtonSize - 20, kButtonSize - 20), "0", 40);
    // The mark has the same centre as the count and is created after it, so it covers the number
    // when shown. It takes no touches, and a tap on it reaches the button beneath.
    GameObject* mark = SceneUi::image(rt, "Plus", bt, Vec2(kButtonSize - 20, kButtonSize - 20), Vec2(60, 60), kPlus,
                                      false);
    SceneUi::label(rt, "Caption", mark->transform(), Vec2(30, 30), "+", 48);
    mark->setActive(false);
    hud.*booster.plus = mark;
  }
  // Blockers lie over the buttons (drawn after them) and take their touches while shown; the tutorial's
  // booster hints address them by their place in the bar.
  for (int i = 0; i < n; ++i) {
    const char* name = kBoosters[static_cast<int>(order[static_cast<size_t>(i)])];
    GameObject* blocker = SceneUi::image(rt, std::string(name) + "Blocker", parent, centres[static_cast<size_t>(i)],
                                         size, kBlocker);
    blocker->setActive(false);
    // Stored by place, not by kind: in colour rush powerUps[0] is the shuffle's blocker, in the
    // full bar the hammer's.
    hud.powerUps.emplace_back(blocker);
  }
}

// Creates all six popups whatever the mode, by walking three tables in step. Row i of wiring,
// popups and coinLabels must describe the same booster; a row inserted in one table alone would
// show one booster's price popup and sell another.
void LevelHud::buildBuyPopups(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  using plat::opName;
  using P = PauseManager;
  // The first three buy operations receive the argument 1; the other three have an empty argument.
  const BoosterWiring wiring[kBoosterCount] = {
      {"buy_hammer_popup", opName(&P::buy_hammer_coins), 1, opName(&P::afterWatching_AD_AddHammer),
       opName(&P::close_buy_hammer_popup), "Buy a hammer"},
      {"buy_Cleaner_popup", opName(&P::buy_cleaner_coins), 1, opName(&P::afterWatching_AD_AddSweeper),
       opName(&P::close_buy_cleaner_popup), "Buy a cleaner"},
      {"buy_Drill_popup", opName(&P::buy_Drill_coins), 1, opName(&P::afterWatching_AD_AddHole),
       opName(&P::close_buy_drill_popup), "Buy a drill"},
      {"buy_ShufflePower_popup", opName(&P::BuyShufflePOwer), {}, opName(&P::WatchVideoShufflePower),
       opName(&P::CloseShufflePopUp), "Buy a shuffle"},
      {"buy_Drone_popup", opName(&P::BuyDronePower), {}, opName(&P::WatchVideoDronePower),
       opName(&P::CloseBuyDronePopUp), "Buy a drone"},
      {"buy_AutoFillFill_popup", opName(&P::BuyAutoFillFullPower), {}, opName(&P::WatchVideoAutoFillFullPower),
       opName(&P::CloseAutoFillFullPopUp), "Buy a fill"},
  };
  // The tables hold addresses of the display's fields, so the loop can assign through them without
  // a branch for each booster.
  plat::Ref<GameObject>* popups[kBoosterCount] = {&hud.buy_hammer_popup,       &hud.buy_Cleaner_popup,
                                                  &hud.buy_Drill_popup,        &hud.buy_ShufflePower_popup,
                                                  &hud.buy_Drone_popup,        &hud.buy_AutoFillFill_popup};
  plat::Ref<plat::Text>* coinLabels[kBoosterCount] = {&hud.Hammer_Coin_Score_Txt, &hud.Cleaner_Coin_Score_Txt,
                                                      &hud.Drill_Coin_Score_Txt,  &hud.shuffle_Coin__Txt,
                                                      &hud.Drone_Coin_Txt,        &hud.AutoFillFill_Coin__Txt};
  for (int i = 0; i < kBoosterCount; ++i) {
    const BoosterWiring& wire = wiring[i];
    GameObject* p = popup(rt, wire.name, parent, wire.title);
    plat::Transform& t = p->transform();
    *coinLabels[i] = SceneUi::label(rt, "Coins", t, Vec2(w / 2, h * 0.56f), "0", 56);
    SceneUi::button(rt, "BuyButton", t, Vec2(w / 2, h * 0.47f), "200 coins", &hud, wire.buy, wire.buyArg);
    SceneUi::button(rt, "WatchButton", t, Vec2(w / 2, h * 0.39f), "Watch a video", &hud, wire.watch);
    SceneUi::button(rt, "CloseButton", t, Vec2(w / 2, h * 0.31f), "Close", &hud, wire.close);
    *popups[i] = p;
  }
}

void LevelHud::buildPauseMenu(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  // The store panel is created before the pause panel and would draw beneath it, so the last
  // statement moves it to the pause panel's sibling index. After three rescue offers and six buy
  // popups the store is child 9 and the pause panel 10; the move swaps them. This needs both to
  // have the same parent.
  hud.StorePanel = popup(rt, "StorePanel", parent, "Store");
  SceneUi::button(rt, "CloseButton", hud.StorePanel->transform(), Vec2(w / 2, h * 0.35f), "Close", &hud,
                  &PauseManager::Close_StorePage);
  auto* store = hud.StorePanel->addComponent<Store_Manager>();
  store->totalCoins = SceneUi::label(rt, "Coins", hud.StorePanel->transform(), Vec2(w / 2, h * 0.55f), "0", 56);
  // This click goes to the Store_Manager on the panel, by operation name instead of a member
  // pointer, so renaming the operation there means changing this text too.
  SceneUi::button(rt, "Shop_GetCoins", hud.StorePanel->transform(), Vec2(w / 2, h * 0.45f), "+1000 for a video",
                  store, "Get_1000_Coins");
  hud.pausePanel = popup(rt, "PausePanel", parent, "Paused");
  plat::Transform& t = hud.pausePanel->transform();
  SceneUi::button(rt, "ResumeButton", t, Vec2(w / 2, h * 0.52f), "Resume", &hud, &PauseManager::Resume_Game);
  SceneUi::button(rt, "RestartButton", t, Vec2(w / 2, h * 0.44f), "Restart", &hud, &PauseManager::Restart_Game);
  SceneUi::button(rt, "StoreButton", t, Vec2(w / 2, h * 0.36f), "Store", &hud, &PauseManager::Enable_StorePage);
  SceneUi::button(rt, "HomeButton", t, Vec2(w / 2, h * 0.28f), "Home", &hud, &PauseManager::QuitGame_scene);
  // The store page opens above the pause menu.
  hud.StorePanel->transform().setSiblingIndex(hud.pausePanel->transform().siblingIndex());
}

// The offers share two button rows, yes above no. The slot offer answers through a component on
// its own popup; the other two call the display directly.
void LevelHud::buildRescueOffers(plat::Runtime& rt, PauseManager& hud, plat::Transform& pt) {
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  const Vec2 yes(w / 2, h * 0.45f), no(w / 2, h * 0.35f);
  hud.watchvideo_screwContainer = popup(rt, "watchvideo_screwContainer", pt, "Out of space! Open a slot?");
  auto* slotOffer = hud.watchvideo_screwContainer->addComponent<NonColoredLastScrewPopUp>();
  SceneUi::button(rt, "WatchButton", hud.watchvideo_screwContainer->transform(), yes, "Watch", slotOffer,
                  &NonColoredLastScrewPopUp::WatchVideo_NCLSP);
  SceneUi::button(rt, "CloseButton", hud.watchvideo_screwContainer->transform(), no, "No thanks", slotOffer,
                  &NonColoredLastScrewPopUp::close);
  hud.watchvideo_clearHoles = popup(rt, "watchvideo_clearHoles", pt, "Out of space! Clear the holes?");
  SceneUi::button(rt, "WatchButton", hud.watchvideo_clearHoles->transform(), yes, "Watch", &hud,
                  &PauseManager::Clear_holes_after_WatchAd);
  SceneUi::button(rt, "CloseButton", hud.watchvideo_clearHoles->transform(), no, "No thanks", &hud,
                  &PauseManager::closeLifeSaveNonmatchedScrewRemove_popup);
  hud.WatchvideoPopUp = popup(rt, "WatchvideoPopUp", pt, "Open this slot?");
  SceneUi::button(rt, "WatchButton", hud.WatchvideoPopUp->transform(), yes, "Watch", &hud,
                  &PauseManager::unlockAfterWatchAd);
}
