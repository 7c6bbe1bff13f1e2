/*
 * Fills the frames of the menu's reward pages and settings page. Each builder makes its visible
 * parts and stores them in the fields of the shell component that runs the page, which also
 * receives the button operations, named by strings. Positions are fractions of the frame's size,
 * so the contents follow a frame of another size, though the sizes of the parts themselves stay
 * fixed. Parts that share a place are told apart by creation order, the later one being drawn on
 * top.
 */
#include "content/RewardPages.h"

#include <memory>
#include <string>

#include "content/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Bonus.h"
#include "shell/FortuneSpinWheel.h"
#include "shell/PiggyBankHolder.h"
#include "shell/RewardData.h"
#include "shell/Rewards.h"
#include "shell/Store_Manager.h"
#include "shell/ToggleSliderMusic.h"
#include "shell/ToggleSliderSound.h"
#include "shell/ToggleSliderVibrate.h"

using plat::GameObject;
using plat::Vec2;
using Pellow::FortuneSpinWheel::FortuneSpinWheel;
using Pellow::FortuneSpinWheel::RewardData;

namespace {
const plat::Color kWhite(1, 1, 1, 1);
const plat::Color kEntry(0.3f, 0.36f, 0.6f, 1);
const plat::Color kGold(0.95f, 0.75f, 0.2f, 1);
const plat::Color kGreen(0.3f, 0.8f, 0.35f, 1);
const plat::Color kGrey(0.45f, 0.45f, 0.5f, 1);

std::shared_ptr<plat::Sprite> sprite(const std::string& name, const plat::Color& tint) {
  auto s = std::make_shared<plat::Sprite>(name, Vec2(128, 128));
  s->setTint(tint);
  return s;
}

// The frame's size in pixels: its children are placed from its lower-left corner.
Vec2 sizeOf(GameObject& frame) { return plat::RectTransform::of(frame)->sizeDelta(); }

// Builds one settings row for any switch component T that has ToggleBtn, btn and Img. The button
// gets no operation here; the component receives it in ToggleBtn instead. Despite its name, btn is
// the button's image, which is white so that the sprites' own tints show.
template <class T>
void toggle(plat::Runtime& rt, plat::Transform& parent, const char* name, const char* caption, float y) {
  const float w = sizeOf(parent.gameObject()).x;
  SceneUi::label(rt, std::string(name) + "_Label", parent, Vec2(w * 0.35f, y), caption, 56);
  plat::Button* b = SceneUi::button(rt, name, parent, Vec2(w * 0.72f, y), Vec2(220, 110), kWhite, "", nullptr, "");
  auto* t = rt.createObject(std::string(name) + "_Switch", &b->transform())->addComponent<T>();
  t->ToggleBtn = b;
  t->btn = b->gameObject().getComponent<plat::Image>();
  // The order is fixed: the first sprite is the green "on" picture, the second the grey "off" one.
  t->Img = {sprite("SwitchOn", kGreen), sprite("SwitchOff", kGrey)};
}
}  // namespace

void RewardPages::settings(plat::Runtime& rt, GameObject& frame) {
  const float h = sizeOf(frame).y;
  toggle<ToggleSliderMusic>(rt, frame.transform(), "Toggle_Music", "Music", h * 0.7f);
  toggle<ToggleSliderSound>(rt, frame.transform(), "Toggle_Sound", "Sound", h * 0.5f);
  toggle<ToggleSliderVibrate>(rt, frame.transform(), "Toggle_Vibrate", "Vibration", h * 0.3f);
}

// Makes seven day boxes, each with an active frame, a check mark and a claim button. The button's
// operation is built from the day number, GetReward_3 for day 3, so Bonus needs one operation per
// day under that pattern.
void RewardPages::calendar(plat::Runtime& rt, GameObject& frame, plat::Text& coins) {
  auto* bonus = rt.createObject("DailyBonus")->addComponent<Bonus>();
  bonus->totalEarningTxt = &coins;
  // Bonus keeps its markers in separately numbered fields. This table of their addresses lets the
  // loop fill them by day and kind: active frame, check mark, claim button.
  Bonus::Obj* markers[Bonus::kDays][3] = {
      {&bonus->ACTIVE_1, &bonus->CHECK_1, &bonus->cliam1}, {&bonus->ACTIVE_2, &bonus->CHECK_2, &bonus->cliam2},
      {&bonus->ACTIVE_3, &bonus->CHECK_3, &bonus->cliam3}, {&bonus->ACTIVE_4, &bonus->CHECK_4, &bonus->cliam4},
      {&bonus->ACTIVE_5, &bonus->CHECK_5, &bonus->cliam5}, {&bonus->ACTIVE_6, &bonus->CHECK_6, &bonus->cliam6},
      {&bonus->ACTIVE_7, &bonus->CHECK_7, &bonus->cliam7}};
  const Vec2 size = sizeOf(frame);
  const Vec2 cell(250, 300);
  for (int n = 1; n <= Bonus::kDays; ++n) {
    // Four days in the upper row, three in the lower one.
    const int row = n <= 4 ? 0 : 1, col = n <= 4 ? n - 1 : n - 5;
    const float cols = row == 0 ? 4.0f : 3.0f;
    // A cell is centred in an equal share of its row. Day 1 lands at 0.5 / 4 = 0.125 of the width
    // and day 4 at 0.875; day 5, first of three, at 0.5 / 3, about 0.167.
    const Vec2 at(size.x * (static_cast<float>(col) + 0.5f) / cols, size.y * (row == 0 ? 0.68f : 0.32f));
    const std::string day = "Day_" + std::to_string(n);
    GameObject* box = SceneUi::image(rt, day, frame.transform(), at, cell, kEntry, false);
    // The gold frame is 16 larger than the cell, a rim of 8 all round. As a child it is drawn over
    // the box, so it is held at sibling index 0 to stay beneath the title, the coins and the claim
    // button.
    plat::Transform& b = box->transform();
    *markers[n - 1][0] = SceneUi::image(rt, day + "_Active", b, cell / 2, cell + Vec2(16, 16), kGold, false);
    (*markers[n - 1][0])->transform().setSiblingIndex(0);
    SceneUi::label(rt, "Title", b, Vec2(cell.x / 2, cell.y * 0.82f), "Day " + std::to_string(n), 44);
    // Days count from 1 and the rewards from 0. The check mark and claim button made after this
    // label share one spot at the foot of the cell.
    SceneUi::label(rt, "Coins", b, Vec2(cell.x / 2, cell.y * 0.55f),
                   std::to_string(Bonus::kRewards[static_cast<size_t>(n - 1)]), 52);
    *markers[n - 1][1] = SceneUi::image(rt, day + "_Check", b, Vec2(cell.x / 2, cell.y * 0.2f), Vec2(80, 80), kGreen,
                                        false);
    *markers[n - 1][2] = &SceneUi::button(rt, day + "_Claim", b, Vec2(cell.x / 2, cell.y * 0.2f), Vec2(200, 80),
                                          kGreen, "Claim", bonus, "GetReward_" + std::to_string(n))
                              ->gameObject();
  }
}

// The component sits on the page and the buttons in the frame. The captions take their amount from
// Rewards::kReward, so they follow a change of that constant.
void RewardPages::social(plat::Runtime& rt, GameObject& page, GameObject& frame, plat::Text& coins) {
  auto* rewards = page.addComponent<Rewards>();
  rewards->totalCoins = &coins;
  const Vec2 size = sizeOf(frame);
  const struct {
    const char* name;
    const char* caption;
    const char* op;
  } pages[] = {{"Social_Facebook", "Friends page", "OpenFacebookUrl"},
               {"Social_Youtube", "Video channel", "OpenYoutubeUrl"},
               {"Social_Twitter", "News feed", "Twitter"},
               {"Social_Insta", "Photo page", "OpenInstaLink"}};
  // Four rows at 0.72, 0.56, 0.40 and 0.24 of the frame's height; a fifth would fall to 0.08.
  float y = 0.72f;
  for (const auto& p : pages) {
    SceneUi::button(rt, p.name, frame.transform(), Vec2(size.x / 2, size.y * y), Vec2(560, 140), kEntry,
                    std::string(p.caption) + "  +" + std::to_string(Rewards::kReward), rewards, p.op);
    y -= 0.16f;
  }
}

// The amount in the text comes from Store_Manager::kAdReward, while the operation's name is a
// fixed string and must match Store_Manager.
void RewardPages::shop(plat::Runtime& rt, GameObject& page, GameObject& frame, plat::Text& coins) {
  auto* store = page.addComponent<Store_Manager>();
  store->totalCoins = &coins;
  const Vec2 size = sizeOf(frame);
  SceneUi::label(rt, "Offer", frame.transform(), Vec2(size.x / 2, size.y * 0.6f),
                 std::to_string(Store_Manager::kAdReward) + " coins for a video", 56);
  SceneUi::button(rt, "Shop_GetCoins", frame.transform(), Vec2(size.x / 2, size.y * 0.4f), Vec2(520, 160), kGreen,
                  "Watch", store, "Get_1000_Coins");
}

// Builds the disc, the pointer, the prizes and the result panel for FortuneSpinWheel. Prize data,
// pictures and count labels are three lists that must stay in step, since slot i is entry i in
// each of them.
void RewardPages::wheel(plat::Runtime& rt, GameObject& page, GameObject& frame) {
  auto* wheel = page.addComponent<FortuneSpinWheel>();
  const Vec2 size = sizeOf(frame);
  const Vec2 centre(size.x / 2, size.y * 0.6f);
  const float radius = 300;
  GameObject* circle = SceneUi::image(rt, "Wheel_Circle", frame.transform(), centre, Vec2(2 * radius, 2 * radius),
                                      plat::Color(0.9f, 0.85f, 0.7f, 1), false);
  wheel->m_CircleBase = circle->getComponent<plat::Image>();
  // The pointer is 70 high and centred 330 above the middle, so its lower end reaches down to 295,
  // just inside the disc's rim at 300.
  SceneUi::image(rt, "Wheel_Pointer", frame.transform(), centre + Vec2(0, radius + 30), Vec2(50, 70),
                 plat::Color(0.85f, 0.2f, 0.2f, 1), false);
  // Eight prizes, slot i at 45 * i degrees clockwise from the top.
  const struct {
    const char* title;
    const char* type;
    int count;
    const char* key;
    plat::Color tint;
  } prizes[FortuneSpinWheel::kSlots] = {
      {"Coin", "coin", 100, "CoinScore", kGold},
      {"Hammer", "booster", 1, "Hammer_count", plat::Color(0.7f, 0.45f, 0.25f, 1)},
      {"Coin", "coin", 250, "CoinScore", kGold},
      {"Nothing", RewardData::kNothing, 0, "CoinScore", kGrey},
      {"Coin", "coin", 50, "CoinScore", kGold},
      {"Drill", "booster", 1, "Drill_count", plat::Color(0.4f, 0.6f, 0.9f, 1)},
      {"Coin", "coin", 500, "CoinScore", kGold},
      {"Cleaner", "booster", 1, "Cleaner_count", plat::Color(0.5f, 0.85f, 0.8f, 1)}};
  const float pi = 3.14159265f;
  for (int i = 0; i < FortuneSpinWheel::kSlots; ++i) {
    // The strings and counts are copied from the table into an object of their own, shared with
    // the wheel, so the table can end with this function.
    auto prize = std::make_shared<RewardData>();
    prize->m_Title = prizes[i].title;
    prize->m_Type = prizes[i].type;
    prize->m_Count = prizes[i].count;
    prize->RewardGiven = prizes[i].key;
    prize->m_Icon = sprite(std::string("Prize_") + prizes[i].title, prizes[i].tint);
    wheel->m_RewardData.push_back(prize);
    // Sine gives x and cosine gives y, which starts at the top and runs clockwise. Pictures sit
    // 0.68 * 300 = 204 from the disc's middle at (300, 300): slot 0 at (300, 504) and slot 2, at
    // 90 degrees, at (504, 300).
    const float a = static_cast<float>(i) * FortuneSpinWheel::kSlotDegrees * pi / 180;
    const Vec2 at = Vec2(radius, radius) + Vec2(std::sin(a), std::cos(a)) * (radius * 0.68f);
    // The picture is a child of the disc, so it turns along with it.
    GameObject* pic = SceneUi::image(rt, "Wheel_Slot_" + std::to_string(i), circle->transform(), at, Vec2(120, 120),
                                     kWhite, false);
    wheel->m_RewardPictures.emplace_back(pic->getComponent<plat::Image>());
    wheel->m_RewardCounts.emplace_back(SceneUi::label(rt, "Count", pic->transform(), Vec2(60, -20), "", 40));
  }
  // This button and the one for an extra spin share one place, with the second drawn on top;
  // FortuneSpinWheel holds both and can show one at a time.
  wheel->m_SpinButton = SceneUi::button(rt, "Wheel_Spin", frame.transform(), Vec2(size.x / 2, size.y * 0.14f),
                                        Vec2(420, 140), kGreen, "Spin", wheel, "StartSpin");
  wheel->m_NewSpinButton = SceneUi::button(rt, "Wheel_ExtraSpin", frame.transform(), Vec2(size.x / 2, size.y * 0.14f),
                                           Vec2(420, 140), kGold, "Spin for a video", wheel, "StartExtraSpin_withAD");
  // The result panel lies over the middle of the wheel and starts hidden. Its icon and amount are
  // handed over blank, for the wheel to fill in.
  GameObject* panel = SceneUi::image(rt, "Wheel_Result", frame.transform(), centre, Vec2(460, 360),
                                     plat::Color(0.15f, 0.15f, 0.3f, 0.95f), false);
  SceneUi::label(rt, "Won", panel->transform(), Vec2(230, 310), "You won", 48);
  GameObject* icon = SceneUi::image(rt, "Icon", panel->transform(), Vec2(230, 190), Vec2(140, 140), kWhite, false);
  wheel->m_RewardFinalImage = icon->getComponent<plat::Image>();
  wheel->m_RewardFinalText = SceneUi::label(rt, "Amount", panel->transform(), Vec2(230, 60), "", 56);
  wheel->m_RewardPanel = panel;
  panel->setActive(false);
}

// Most parts go into the frame, but the popup goes onto the page, so it is placed by screen
// coordinates and can cover the frame.
void RewardPages::piggyBank(plat::Runtime& rt, GameObject& page, GameObject& frame, plat::Text& coins) {
  auto* bank = page.addComponent<PiggyBankHolder>();
  bank->CoinText = &coins;
  const Vec2 size = sizeOf(frame);
  plat::Transform& f = frame.transform();
  SceneUi::image(rt, "Piggy_BarBack", f, Vec2(size.x / 2, size.y * 0.62f), Vec2(700, 70), kGrey, false);
  // The gold bar has the same place and size as the grey one behind it. As a horizontally filled
  // image it shows a part of its width, and the grey shows through for the rest.
  GameObject* fill = SceneUi::image(rt, "Piggy_Bar", f, Vec2(size.x / 2, size.y * 0.62f), Vec2(700, 70), kGold, false);
  auto* bar = fill->getComponent<plat::Image>();
  bar->setImageType(plat::Image::Type::Filled);
  bar->setFillMethod(plat::Image::FillMethod::Horizontal);
  bank->PiggyBankFill = bar;
  bank->PiggyBankText = SceneUi::label(rt, "Piggy_Count", f, Vec2(size.x / 2, size.y * 0.72f), "0/1600", 52);
  // The two "Break" buttons cover the same spot: the green one runs BreakPiggyBank and the grey
  // one EneablePop. The component holds both, so it can swap them.
  bank->BreakBtn = SceneUi::button(rt, "Piggy_Break", f, Vec2(size.x / 2, size.y * 0.42f), Vec2(460, 140), kGreen,
                                   "Break", bank, "BreakPiggyBank");
  bank->BreakBtn2 = SceneUi::button(rt, "Piggy_NotYet", f, Vec2(size.x / 2, size.y * 0.42f), Vec2(460, 140), kGrey,
                                    "Break", bank, "EneablePop");
  // The 500 is passed along as the operation's argument and is written out again in the caption,
  // so the two must change together.
  SceneUi::button(rt, "Piggy_Deposit", f, Vec2(size.x / 2, size.y * 0.24f), Vec2(460, 140), kEntry, "+500 for a video",
                  bank, "AddPeggyBankCoin", 500);
  // The text quotes PiggyBankHolder::kBreakAt, so it follows the real threshold. The notice starts
  // hidden and is reached through NotEnoughCoinspop.
  GameObject* notice = SceneUi::image(rt, "Piggy_NotEnough", f, Vec2(size.x / 2, size.y * 0.86f), Vec2(700, 110),
                                      plat::Color(0.2f, 0.2f, 0.3f, 0.95f), false);
  SceneUi::label(rt, "Text", notice->transform(), Vec2(350, 55),
                 "Break it from " + std::to_string(PiggyBankHolder::kBreakAt) + " coins", 44);
  notice->setActive(false);
  bank->NotEnoughCoinspop = notice;
  // The popup is 800 by 600 and its children count from its corner, so x = 400 is its middle.
  GameObject* popup = SceneUi::image(rt, "Piggy_Popup", page.transform(), Vec2(SceneUi::kWidth / 2, SceneUi::kHeight / 2),
                                     Vec2(800, 600), plat::Color(0.15f, 0.15f, 0.3f, 0.97f));
  SceneUi::label(rt, "Text", popup->transform(), Vec2(400, 420), "Your piggy bank is ready!", 52);
  SceneUi::button(rt, "Piggy_PopupClose", popup->transform(), Vec2(400, 150), Vec2(320, 120), kEntry, "OK", bank,
                  "ClosePiggyBank");
  popup->setActive(false);
  bank->PiggeyBankPopup = popup;
}
