/*
 * Drives the main menu by switching page objects on and off and tweening their parts into place.
 * Start-up seeds the first-run stock, records where each animated element rests and then opens the
 * menu; that order matters, since later entrances go back to the recorded pose. A page button
 * stops the menu's tweens, shows its page and plays a shared entrance, and most close buttons go
 * through one helper that returns to the menu. Coins are read from the stored data whenever a
 * label is written, so no copy is kept here.
 */
#include "shell/Main_menu.h"

#include "framework/GameData.h"

#include "framework/SoundsManagerForTemplate.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/LoadingPage.h"

using plat::Ease;
using plat::Prefs;
using plat::Tweens;
using plat::Vec2;
using plat::Vec3;

namespace {
constexpr float kEntranceSeconds = 1.0f;  // each element of the menu entrance
constexpr float kPopSeconds = 0.5f;       // frames and bottom-bar entries scaling in
constexpr float kPopDelay = 0.1f;
constexpr float kBarSettleSeconds = 0.5f; // the entries not chosen

// Gives null both for an unset reference and for an object without a RectTransform, so callers
// need just one test.
plat::RectTransform* rectOf(const Main_menu::Obj& g) { return g ? g->getComponent<plat::RectTransform>() : nullptr; }
void sound() { Vantorel::SoundsManagerForTemplate::ButtonSound(); }
void writeCoins(const Main_menu::Label& l) {
  if (l) l->setText(std::to_string(Main_menu::StoredCoins()));
}

enum class Axis { X, Y };
// Moves an element in from an absolute anchored value to its place; a missing element is skipped.
void moveIn(const Main_menu::Obj& g, Axis axis, float from, float seconds, float delay, Ease ease) {
  plat::RectTransform* r = rectOf(g);
  if (!r) return;
  plat::Tween t = axis == Axis::X ? Tweens::anchoredMoveX(r, from, seconds) : Tweens::anchoredMoveY(r, from, seconds);
  // from() makes the value passed above the start of the tween and the element's present position
  // its end. The rest pose must therefore be in place before this call, or the element would
  // settle wherever an earlier tween left it.
  t.from().delay(delay).ease(ease);
}
// Scales an element up from (0, 0); a missing element is skipped.
void popIn(const Main_menu::Obj& g, float delay) {
  if (!g) return;
  plat::Transform& t = g->transform();
  // Only x and y start at 0; z keeps its present scale.
  Tweens::scale(&t, Vec3(0, 0, t.localScale().z), kPopSeconds).from().delay(delay).ease(Ease::Spring);
}
}  // namespace

void Main_menu::registerOps(plat::OpTable<Main_menu>& t) {
  using M = Main_menu;
  t.add("Open_Levels", &M::Open_Levels);
  t.add("moregames", &M::moregames);
  t.add("privacyPolicy", &M::privacyPolicy);
  t.add("Insta", &M::Insta);
  t.add("fb", &M::fb);
  t.add("High_rate", &M::High_rate);
  t.add("Exit_game", &M::Exit_game);
  t.add("open_about_page", &M::open_about_page);
  t.add("close_about_page", &M::close_about_page);
  t.add("open_rate_page", &M::open_rate_page);
  t.add("close_rate_page", &M::close_rate_page);
  t.add("open_setting_page", &M::open_setting_page);
  t.add("close_setting_page", &M::close_setting_page);
  t.add("open_exit_page", &M::open_exit_page);
  t.add("close_exit_page", &M::close_exit_page);
  t.add("open_Lb_page", &M::open_Lb_page);
  t.add("close_Lb_page", &M::close_Lb_page);
  t.add("open_Achieve_page", &M::open_Achieve_page);
  t.add("close_Achieve_page", &M::close_Achieve_page);
  t.add("open_Bonus_page", &M::open_Bonus_page);
  t.add("close_Bonus_page", &M::close_Bonus_page);
  t.add("open_Rewards_page", &M::open_Rewards_page);
  t.add("close_Rewards_page", &M::close_Rewards_page);
  t.add("open_shop_page", &M::open_shop_page);
  t.add("close_shop_page", &M::close_shop_page);
  t.add("spin_wheel", &M::spin_wheel);
  t.add("close_spin_wheel", &M::close_spin_wheel);
  t.add("piggy_bank", &M::piggy_bank);
  t.add("close_piggy_bank", &M::close_piggy_bank);
  t.add("menu", &M::menu);
  t.add("OpenMenu", &M::OpenMenu);
  t.add("CloseMenu", &M::CloseMenu);
  t.add("T_menu_ui", &M::T_menu_ui);
  t.add("T_About_ui", &M::T_About_ui);
  t.add("T_Rate_ui", &M::T_Rate_ui);
  t.add("T_Setting_ui", &M::T_Setting_ui);
  t.add("T_Exit_ui", &M::T_Exit_ui);
  t.add("T_lb_ui", &M::T_lb_ui);
  t.add("T_Achieve_ui", &M::T_Achieve_ui);
  t.add("T_Bonus_ui", &M::T_Bonus_ui);
  t.add("T_Rewards_ui", &M::T_Rewards_ui);
  t.add("T_Shop_ui", &M::T_Shop_ui);
  t.add("T_SpinWheel_ui", &M::T_SpinWheel_ui);
  t.add("T_piggy_bank_ui", &M::T_piggy_bank_ui);
}

// ---- first run ----------------------------------------------------------------------------------

void Main_menu::SeedFirstRunCoins() {
  // Tests whether the key exists, not what it holds, so a player who has spent everything down to
  // 0 gets no second grant.
  if (!Prefs::hasKey(Vantorel::GameData::kCoinsKey)) Vantorel::GameData::AddCoins(kFirstRunCoins);
}

void Main_menu::SeedFirstRunBoosters() {
  if (Prefs::hasKey("SetPowerDefult")) return;
  // The marker is separate from the counts, so boosters that have been used up are not filled
  // again at the next start.
  Prefs::setInt("SetPowerDefult", 1);
  for (const char* key : {"Hammer_count", "Cleaner_count", "Drill_count", "ShuffleScrew", "ShuffleScrewColorChose"})
    Vantorel::GameData::SetBoosterCount(key, kFirstRunBoosters);
}

int Main_menu::StoredCoins() { return Vantorel::GameData::Coins(); }

// ---- lifecycle ----------------------------------------------------------------------------------

void Main_menu::awake() {
  instance = this;
  plat::Screen::setSleepTimeout(plat::Screen::kNeverSleep);
  SeedFirstRunCoins();
}

void Main_menu::start() {
  SeedFirstRunBoosters();
  // Must come before menu(), which starts tweens on these same elements; recorded later, a tween's
  // starting value could be taken for the rest pose.
  recordRestPose();
  menu();
  // Follows menu() because the resetPose() inside it writes the scales of these entries and would
  // undo a pop-in that had already begun.
  for (const Obj* g : {&Home, &m_games, &setting, &shop, &rate}) popIn(*g, kPopDelay);
}

// Holds each element that an entrance or the start-up pop-in moves or scales. An element newly
// added to an entrance belongs here too, or nothing brings it back when its tween is cut short.
// Pointers to the members are returned, so the references are read at the time of recording.
std::vector<Main_menu::Obj*> Main_menu::restPoseElements() {
  return {&exit, &setting, &bonus, &shop, &achieve, &leaderboard, &rewards, &about, &title, &play, &m_games, &rate,
          &Home, &A_frame, &A_back, &A_coinframe, &R_frame, &R_back, &R_coinframe, &S_frame, &S_back, &S_coinframe,
          &E_frame, &E_back, &E_coinframe, &lb_frame, &lb_back, &lb_coinframe, &Ach_frame, &Ach_back, &Ach_coinframe,
          &B_frame, &B_back, &B_coinframe, &Re_frame, &Re_back, &Re_coinframe, &Sh_frame, &Sh_back, &Sh_coinframe,
          &Sh_title, &P_frame, &P_back, &P_coinframe, &Spin_frame, &Spin_back, &Spin_coinframe, &Home_Icon,
          &piggy_Bank, &shopShortcutRight, &shopShortcutLeft, &Spin_wheel, &bonusBg, &rewardsBg, &piggy_BankBg,
          &shopShortcutRightBg};
}

void Main_menu::recordRestPose() {
  // Clearing first lets a second recording replace the first instead of adding to it.
  initialPositions.clear();
  initialScales.clear();
  for (Obj* g : restPoseElements()) {
    plat::RectTransform* r = rectOf(*g);
    // Elements that are unset or have no RectTransform enter neither list, so the two lists stay
    // parallel.
    if (!r) continue;
    initialPositions.emplace_back(r, r->anchoredPosition());
    initialScales.emplace_back(r, r->transform().localScale());
  }
}

void Main_menu::resetPose() {
  // Writes the values at once, without a tween. Before recordRestPose() has run the lists are
  // empty and nothing moves; references that no longer resolve are skipped.
  for (auto& [r, p] : initialPositions)
    if (r) r->setAnchoredPosition(p);
  for (auto& [r, s] : initialScales)
    if (r) r->transform().setLocalScale(s);
}

// ---- menu and bottom bar ------------------------------------------------------------------------

void Main_menu::menu() {
  OpenMenu();
  hideAllPages();
  T_menu_ui();
}

void Main_menu::hideAllPages() {
  for (const Obj* p : {&about_page, &rate_page, &setting_page, &exit_page, &Lb_page, &achive_page, &Bonus_page,
                       &Rewards_page, &Shop_page, &Spin_Wheel_page, &Piggy_Bank_page})
    plat::setActive(*p, false);
}

void Main_menu::OpenMenu() {
  // Every way back through here makes Home the chosen entry, whichever entry had opened the page.
  ChooseBottomEntry(Home);
  plat::setActive(Menu_Ui, true);
  plat::setActive(Menu_UiObjects, true);
}

// With the default values, choosing the shop moves it to y 40 at scale 1.2 in 0.3 s, while the
// other entries go to y 0 at scale 1 in 0.5 s. The chosen entry is raised even if downButtons does
// not hold it, and an unset entry simply makes all the others settle.
void Main_menu::ChooseBottomEntry(const Obj& entry) {
  for (const Obj& b : downButtons) {
    plat::RectTransform* r = rectOf(b);
    if (!r || b == entry) continue;
    Tweens::scale(&r->transform(), 1.0f, kBarSettleSeconds);
    Tweens::anchoredMoveY(r, defultYPos, kBarSettleSeconds).ease(Ease::OutQuad);
  }
  if (plat::RectTransform* r = rectOf(entry)) {
    Tweens::scale(&r->transform(), 1.2f, animateTime);
    Tweens::anchoredMoveY(r, selectedYPos, animateTime).ease(Ease::OutQuad);
  }
}

// The four backgrounds are handled by name ahead of the early return, so their tweens stop even
// when Menu_Ui is not set. The remaining tweens are found by walking the transforms under Menu_Ui.
void Main_menu::CloseMenu() {
  plat::setActive(Menu_Ui, false);
  plat::setActive(Menu_UiObjects, false);
  for (const Obj* g : {&bonusBg, &rewardsBg, &piggy_BankBg, &shopShortcutRightBg})
    if (*g) Tweens::killAll(plat::Ref<plat::Object>((*g).get()));
  if (!Menu_Ui) return;
  for (plat::Transform* t : Menu_Ui->getComponentsInChildren<plat::Transform>(true))
    Tweens::killAll(plat::Ref<plat::Object>(&t->gameObject()));
}

void Main_menu::T_menu_ui() {
  // The pose is reset first because each moveIn() below takes the element's present position as
  // its end.
  resetPose();
  const float s = kEntranceSeconds;
  // The delays stagger the entrance: exit and about start at 0.25 s and arrive at 1.25 s, while
  // play starts last, at 0.7 s, and arrives at 1.7 s.
  moveIn(title, Axis::Y, 100, s, 0.35f, Ease::OutBounce);
  moveIn(Home_Icon, Axis::Y, -100, s, 0.45f, Ease::OutBounce);
  moveIn(play, Axis::Y, -500, s, 0.7f, Ease::InOutQuad);
  struct Side {
    const Obj* element;
    float from;
    float delay;
  };
  // Negative values bring an element in from the left and positive ones from the right. An element
  // and its background share the same start and delay, so they travel as one; changing one row of
  // such a pair would pull them apart.
  const Side sides[] = {{&exit, -500, 0.25f},
                        {&bonus, -500, 0.35f},
                        {&bonusBg, -500, 0.35f},
                        {&rewards, -500, 0.45f},
                        {&rewardsBg, -500, 0.45f},
                        {&shopShortcutLeft, -500, 0.55f},
                        {&Spin_wheel, -500, 0.65f},
                        {&about, 500, 0.25f},
                        {&leaderboard, 500, 0.35f},
                        {&achieve, 500, 0.45f},
                        {&piggy_Bank, 500, 0.55f},
                        {&piggy_BankBg, 500, 0.55f},
                        {&shopShortcutRight, 500, 0.65f},
                        {&shopShortcutRightBg, 500, 0.65f}};
  for (const Side& e : sides) moveIn(*e.element, Axis::X, e.from, s, e.delay, Ease::InOutQuad);
}

// ---- pages --------------------------------------------------------------------------------------

void Main_menu::pageEntrance(const Obj& frame, const Obj& back, const Obj& coin) {
  // All three parts start after 0.1 s: the frame has its full size at 0.6 s, the coin frame lands
  // at 1.1 s and the back button at 1.2 s. Parts a page lacks are skipped.
  resetPose();
  popIn(frame, kPopDelay);
  moveIn(back, Axis::Y, 1000, 1.1f, kPopDelay, Ease::InOutQuad);
  moveIn(coin, Axis::Y, 1000, 1.0f, kPopDelay, Ease::InOutQuad);
}

void Main_menu::T_About_ui() { pageEntrance(A_frame, A_back, A_coinframe); }
void Main_menu::T_Rate_ui() { pageEntrance(R_frame, R_back, R_coinframe); }
void Main_menu::T_Setting_ui() { pageEntrance(S_frame, S_back, S_coinframe); }
void Main_menu::T_Exit_ui() { pageEntrance(E_frame, E_back, E_coinframe); }
void Main_menu::T_lb_ui() { pageEntrance(lb_frame, lb_back, lb_coinframe); }
void Main_menu::T_Achieve_ui() { pageEntrance(Ach_frame, Ach_back, Ach_coinframe); }
void Main_menu::T_Bonus_ui() { pageEntrance(B_frame, B_back, B_coinframe); }
void Main_menu::T_Rewards_ui() { pageEntrance(Re_frame, Re_back, Re_coinframe); }
void Main_menu::T_Shop_ui() {
  pageEntrance(Sh_frame, Sh_back, Sh_coinframe);
  // Comes after pageEntrance(), whose reset writes the title's scale as well.
  popIn(Sh_title, kPopDelay);
}
void Main_menu::T_SpinWheel_ui() { pageEntrance(Spin_frame, Spin_back, Spin_coinframe); }
void Main_menu::T_piggy_bank_ui() { pageEntrance(P_frame, P_back, P_coinframe); }

// The entrance runs last, so it starts with the page hidden and the menu objects active again.
void Main_menu::closeWithMenuEntrance(const Obj& page) {
  sound();
  plat::setActive(page, false);
  OpenMenu();
  T_menu_ui();
}

void Main_menu::open_about_page() {
  sound();
  plat::setActive(about_page, true);
  // Written at each opening, so the label shows the balance of that moment.
  writeCoins(About_Coin_Score_Txt);
  // Stops the menu's tweens before the page entrance resets the pose; a menu tween still running
  // could write over the reset values.
  CloseMenu();
  T_About_ui();
}
void Main_menu::close_about_page() { closeWithMenuEntrance(about_page); }

// Rate, setting and shop belong to the bottom bar, so each chooses its entry and hides every page
// before showing its own. Going straight from one to another thus leaves a single page open.
// hideAllPages() has to come before the page is switched on, or it would hide it again.
void Main_menu::open_rate_page() {
  sound();
  ChooseBottomEntry(rate);
  CloseMenu();
  hideAllPages();
  plat::setActive(rate_page, true);
  writeCoins(Rate_Coin_Score_Txt);
  T_Rate_ui();
}
void Main_menu::close_rate_page() { closeWithMenuEntrance(rate_page); }

void Main_menu::open_setting_page() {
  sound();
  ChooseBottomEntry(setting);
  CloseMenu();
  hideAllPages();
  plat::setActive(setting_page, true);
  writeCoins(Setting_Coin_Score_Txt);
  T_Setting_ui();
}
void Main_menu::close_setting_page() { closeWithMenuEntrance(setting_page); }

void Main_menu::open_exit_page() {
  sound();
  plat::setActive(exit_page, true);
  writeCoins(Exit_Coin_Score_Txt);
  CloseMenu();
  T_Exit_ui();
}
void Main_menu::close_exit_page() { closeWithMenuEntrance(exit_page); }

// The leaderboard and achievements panels of the game services open over these pages once they exist.
void Main_menu::open_Lb_page() {
  sound();
  plat::setActive(Lb_page, true);
  CloseMenu();
  T_lb_ui();
}
void Main_menu::close_Lb_page() { closeWithMenuEntrance(Lb_page); }

void Main_menu::open_Achieve_page() {
  sound();
  plat::setActive(achive_page, true);
  CloseMenu();
  T_Achieve_ui();
}
void Main_menu::close_Achieve_page() { closeWithMenuEntrance(achive_page); }

void Main_menu::open_Bonus_page() {
  sound();
  plat::setActive(Bonus_page, true);
  CloseMenu();
  T_Bonus_ui();
}
void Main_menu::close_Bonus_page() { closeWithMenuEntrance(Bonus_page); }

void Main_menu::open_Rewards_page() {
  sound();
  plat::setActive(Rewards_page, true);
  CloseMenu();
  T_Rewards_ui();
}
// Avoids closeWithMenuEntrance(), since that goes through OpenMenu() and would choose Home.
void Main_menu::close_Rewards_page() {
  sound();
  plat::setActive(Rewards_page, false);
  plat::setActive(Menu_Ui, true);  // the bottom bar stays as it is
  plat::setActive(Menu_UiObjects, true);
  T_menu_ui();
}

void Main_menu::open_shop_page() {
  sound();
  ChooseBottomEntry(shop);
  CloseMenu();
  hideAllPages();
  plat::setActive(Shop_page, true);
  T_Shop_ui();
}
void Main_menu::close_shop_page() { closeWithMenuEntrance(Shop_page); }

// Down_frame and spin_bg are switched just by this method and close_spin_wheel(), so the wheel has
// to be left through its own close button to bring the frame back.
void Main_menu::spin_wheel() {
  plat::setActive(Spin_Wheel_page, true);
  plat::setActive(spin_bg, true);
  plat::setActive(Down_frame, false);
  plat::setActive(Menu_Ui, false);  // the menu's tweens keep running
  plat::setActive(Menu_UiObjects, false);
  T_SpinWheel_ui();
  writeCoins(Spin_Coin_Score_Txt);
}

void Main_menu::close_spin_wheel() {
  plat::setActive(Spin_Wheel_page, false);
  plat::setActive(spin_bg, false);
  plat::setActive(Down_frame, true);
  // Only OpenMenu() is called, so the menu returns without replaying its entrance.
  OpenMenu();
}

void Main_menu::piggy_bank() {
  plat::setActive(Piggy_Bank_page, true);
  plat::setActive(Menu_Ui, false);
  plat::setActive(Menu_UiObjects, false);
  T_piggy_bank_ui();
  writeCoins(Piggy_Coin_Score_Txt);
}

void Main_menu::close_piggy_bank() {
  plat::setActive(Piggy_Bank_page, false);
  OpenMenu();
}

// ---- buttons that leave the menu ----------------------------------------------------------------

void Main_menu::Open_Levels() {
  sound();
  // With the overlay present, a second tap during the load still sounds, but LoadingPage refuses
  // the request.
  LoadingPage::Load("Lvl_Selection");
}

void Main_menu::openLink(const std::string& url) {
  sound();
  // The sound has already played, so a link without an address is still heard as a tap; it is
  // logged and opens nothing.
  if (url.empty()) {
    plat::Log::error("Main_menu: no address is configured for this link");
    return;
  }
  plat::Application::openUrl(url);
}

void Main_menu::moregames() { openLink(developerPageUrl); }
void Main_menu::privacyPolicy() { openLink(privacyPolicyUrl); }
void Main_menu::Insta() { openLink(instagramUrl); }
void Main_menu::fb() { openLink(facebookUrl); }

void Main_menu::High_rate() {
  sound();
  // The ad service handles the rating while it exists; without it the store page is opened
  // directly, so the button works in both cases.
  if (AdController::instance) AdController::instance->RateUs();
  else plat::Application::openUrl(AdController::StorePageAddress());
}

void Main_menu::Exit_game() {
  sound();
  plat::Log::info("Exiting the game...");
  plat::Application::quit();
}
