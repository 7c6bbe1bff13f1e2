/*
 * Builds the main menu scene in one pass: camera and sounds, a Main_menu component, then a canvas
 * whose children are laid down from back to front. Buttons carry the name of a Main_menu operation
 * as a string, and the objects made here are stored in that component's fields, through which it
 * can reach them later. Objects are first placed by full-screen coordinates, and many are then
 * re-anchored to a screen edge. The services' pages come near the end, because they add bindings
 * to menu buttons that must exist by then.
 */
#include "content/MainMenuScene.h"

#include "content/RewardPages.h"
#include "content/SceneUi.h"
#include "content/ServicesPanels.h"
#include "content/ShellScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/LeaderboardManager.h"
#include "shell/Main_menu.h"

using plat::GameObject;
using plat::Vec2;

namespace {
const plat::Color kBackground(0.2f, 0.45f, 0.75f, 1);
const plat::Color kSide(0.95f, 0.6f, 0.2f, 1);
const plat::Color kBar(0.1f, 0.14f, 0.28f, 1);
const plat::Color kEntry(0.3f, 0.36f, 0.6f, 1);
const plat::Color kGlow(1, 0.9f, 0.4f, 0.5f);
const Vec2 kSideButton(260, 150);

// Re-anchors a full-screen child to a point of the screen, keeping its place, so the entrance
// tweens' start values (off the nearest edge) read as distances from that edge.
void anchor(const Main_menu::Obj& g, Vec2 a) {
  plat::RectTransform* r = plat::RectTransform::of(*g);
  // The place has to be read before the anchors change, because an anchored position is an offset
  // from the anchor.
  const Vec2 at = r->anchoredPosition();
  r->setAnchorMin(a);
  r->setAnchorMax(a);
  // Subtracting the new anchor's own place keeps the object where it was. This assumes that it was
  // placed from the lower-left corner of a full-screen parent. The title at (w/2, 0.84h), anchored
  // to (0.5, 1), ends at (0, -0.16h); a right-hand entry at x = w - 170, anchored to x = 1, ends
  // at x = -170.
  r->setAnchoredPosition(Vec2(at.x - a.x * SceneUi::kWidth, at.y - a.y * SceneUi::kHeight));
}

// Gives back the button's object instead of its component, since Main_menu's fields hold objects.
// The menu may be null with an empty operation, for a button whose bindings are added later.
GameObject* button(plat::Runtime& rt, const std::string& name, plat::Transform& parent, Vec2 centre, Vec2 size,
                   const plat::Color& c, const std::string& caption, Main_menu* menu, const std::string& op) {
  return &SceneUi::button(rt, name, parent, centre, size, c, caption, menu, op)->gameObject();
}
}  // namespace

// The game services' pages: the leaderboard with its manager and the persistent handler's achievements
// panel (an empty page while no handler runs). The menu buttons open the panels with their
// pages, and each panel's close button closes both.
void MainMenuScene::servicesPages(plat::Runtime& rt, GameObject& canvas, Main_menu& m) {
  // Adds one more call to a button's click event and leaves those already there in place. A
  // missing object, or one without a Button, is passed over, so the page is still built without
  // that link.
  auto bind = [](const Main_menu::Obj& buttonObj, plat::Object* target, const char* op) {
    if (auto* b = buttonObj ? buttonObj->getComponent<plat::Button>() : nullptr)
      b->onClick().addBinding(plat::Ref<plat::Object>(target), op);
  };
  GameObject* lbPage = SceneUi::fill(rt, "LeaderboardPage", canvas.transform());
  LeaderboardManager* lb = ServicesPanels::buildLeaderboardPage(rt, lbPage->transform());
  m.Lb_page = lbPage;
  m.lb_frame = lb->LeaderboardUI;
  // The panel's own close button doubles as the page's back button. It is looked up by the name
  // "Close", so the lookup must come before the renaming on the next line.
  m.lb_back = &lb->LeaderboardUI->transform().find("Close")->gameObject();
  m.lb_back->setName("LeaderboardPage_Back");  // named as every page's back button
  bind(m.leaderboard, lb, "OpenLeaderboards");  // after the page opens
  bind(m.lb_back, &m, "close_Lb_page");
  lbPage->setActive(false);

  // The panel is built around the running handler, so this branch needs a live instance at the
  // time the scene is built; a handler that appears later does not change the page.
  if (AchievmentsHandler* ach = AchievmentsHandler::Instance.get()) {
    GameObject* achPage = SceneUi::fill(rt, "AchievementsPage", canvas.transform());
    GameObject* panel = ServicesPanels::buildAchievementsPage(rt, achPage->transform(), *ach);
    m.achive_page = achPage;
    m.Ach_frame = panel;
    m.Ach_back = &panel->transform().find("Close")->gameObject();
    m.Ach_back->setName("AchievementsPage_Back");
    // The handler's own coin text serves as the coin frame here. Achieve_Coin_Score_Txt is not
    // assigned in this branch, unlike in the one below.
    m.Ach_coinframe = &ach->coinsText->gameObject();
    bind(m.achieve, ach, "OpenAchPage");  // the panel opens before the page's entrance
    bind(m.Ach_back, &m, "close_Achieve_page");
    achPage->setActive(false);
  } else {
    ShellScene::Page p = ShellScene::page(rt, "AchievementsPage", canvas.transform(), "Achievements", &m,
                                          "close_Achieve_page");
    m.achive_page = p.page;
    m.Ach_frame = p.frame;
    m.Ach_back = p.back;
    m.Ach_coinframe = p.coinFrame;
    m.Achieve_Coin_Score_Txt = p.coins;
  }
  // Bound for both branches, and last, so that with a handler the click runs OpenAchPage first.
  // That order is possible because build makes this button without an operation, whereas the
  // leaderboard button already has open_Lb_page when its second binding is added.
  bind(m.achieve, &m, "open_Achieve_page");
}

void MainMenuScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &MainMenuScene::build); }

void MainMenuScene::build(plat::Runtime& rt) {
  ShellScene::camera(rt, kBackground);
  ShellScene::soundBank(rt);
  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  GameObject* menuObj = rt.createObject("MainMenu");
  // The component comes before the canvas because the buttons below take m as the target of their
  // operations, and the page helper writes into its fields.
  auto* m = menuObj->addComponent<Main_menu>();
  m->developerPageUrl = "https://developer.example/games";
  m->privacyPolicyUrl = "https://developer.example/privacy";
  m->instagramUrl = "https://social.example/screwjam-photos";
  m->facebookUrl = "https://social.example/screwjam";

  GameObject* canvas = SceneUi::canvas(rt, "MenuCanvas", 0);
  SceneUi::image(rt, "Background", canvas->transform(), Vec2(w / 2, h / 2), Vec2(w, h), kBackground, false);

  // The menu: title, play, and a column of entries on each side.
  GameObject* ui = SceneUi::fill(rt, "Menu_Ui", canvas->transform());
  m->Menu_Ui = ui;
  plat::Transform& u = ui->transform();
  m->title = &SceneUi::label(rt, "Title", u, Vec2(w / 2, h * 0.84f), "SCREW JAM", 120)->gameObject();
  m->title->getComponent<plat::Text>()->setColor(plat::Color(1, 0.88f, 0.3f, 1));
  m->Home_Icon = SceneUi::image(rt, "Home_Icon", u, Vec2(w / 2, h * 0.74f), Vec2(220, 220),
                                plat::Color(0.85f, 0.85f, 0.9f, 1), false);
  m->play = button(rt, "Menu_Play", u, Vec2(w / 2, h * 0.5f), Vec2(440, 180), plat::Color(0.3f, 0.8f, 0.35f, 1),
                   "PLAY", m, "Open_Levels");
  const float left = 170, right = w - 170;
  // Shares size, colour and parent among the side entries. Rows in both columns are 0.07h apart,
  // from 0.66h down to 0.38h.
  auto side = [&](const char* name, float x, float y, const char* caption, const char* op) {
    return button(rt, name, u, Vec2(x, y), kSideButton, kSide, caption, m, op);
  };
  // A glow is 30 larger than the button in each direction, 290 by 180 against 260 by 150, which
  // leaves a rim of 15 on every side. It must be made before its button: both are children of the
  // same parent, and the later one is drawn on top.
  auto glow = [&](const char* name, float x, float y) {
    return SceneUi::image(rt, name, u, Vec2(x, y), kSideButton + Vec2(30, 30), kGlow, false);
  };
  m->exit = side("Menu_Exit", left, h * 0.66f, "Exit", "open_exit_page");
  m->bonusBg = glow("BonusBg", left, h * 0.59f);
  m->bonus = side("Menu_Bonus", left, h * 0.59f, "Daily", "open_Bonus_page");
  m->rewardsBg = glow("RewardsBg", left, h * 0.52f);
  m->rewards = side("Menu_Rewards", left, h * 0.52f, "Social", "open_Rewards_page");
  m->shopShortcutLeft = side("Menu_ShopLeft", left, h * 0.45f, "Shop", "open_shop_page");
  m->Spin_wheel = side("Menu_Wheel", left, h * 0.38f, "Wheel", "spin_wheel");
  m->about = side("Menu_About", right, h * 0.66f, "About", "open_about_page");
  m->leaderboard = side("Menu_Leaderboard", right, h * 0.59f, "Scores", "open_Lb_page");
  // Made without a target, because the services' achievements panel has to open before the page's
  // entrance runs; servicesPages adds both calls in that order.
  m->achieve = button(rt, "Menu_Achievements", u, Vec2(right, h * 0.52f), kSideButton, kSide, "Awards", nullptr, "");
  m->piggy_BankBg = glow("PiggyBankBg", right, h * 0.45f);
  m->piggy_Bank = side("Menu_PiggyBank", right, h * 0.45f, "Piggy", "piggy_bank");
  m->shopShortcutRightBg = glow("ShopRightBg", right, h * 0.38f);
  m->shopShortcutRight = side("Menu_ShopRight", right, h * 0.38f, "Coins", "open_shop_page");
  // A child of the canvas and not of Menu_Ui, so switching Menu_Ui off does not hide it.
  m->Menu_UiObjects = SceneUi::image(rt, "Menu_UiObjects", canvas->transform(), Vec2(w / 2, h * 0.28f),
                                     Vec2(w * 0.7f, 24), plat::Color(1, 1, 1, 0.35f), false);

  // Anchoring waits until the objects exist, because anchor dereferences the field it is given.
  // Title and icon hang from the top edge, and play is measured from the bottom one.
  anchor(m->title, Vec2(0.5f, 1));
  anchor(m->Home_Icon, Vec2(0.5f, 1));
  anchor(m->play, Vec2(0.5f, 0));
  // A button and its glow get the same anchor; with different ones the pair would drift apart on a
  // screen of another shape. The loop runs over pointers to the fields, so a new side entry must
  // be added to this list or the next.
  for (const auto* g : {&m->exit, &m->bonusBg, &m->bonus, &m->rewardsBg, &m->rewards, &m->shopShortcutLeft,
                        &m->Spin_wheel})
    anchor(*g, Vec2(0, 0.5f));
  for (const auto* g : {&m->about, &m->leaderboard, &m->achieve, &m->piggy_BankBg, &m->piggy_Bank,
                        &m->shopShortcutRightBg, &m->shopShortcutRight})
    anchor(*g, Vec2(1, 0.5f));

  // Pages, above the menu and below the bottom bar.
  using P = ShellScene::Page;
  // Makes a page and files its parts in the Main_menu fields passed by reference, so a call must
  // name the four fields of its own page. The page is also returned, for the caller to fill its
  // frame.
  auto page = [&](const char* name, const char* title, const char* closeOp, Main_menu::Obj& pageRef,
                  Main_menu::Obj& frame, Main_menu::Obj& back, Main_menu::Obj& coin, Main_menu::Label* label) {
    P p = ShellScene::page(rt, name, canvas->transform(), title, m, closeOp);
    pageRef = p.page;
    frame = p.frame;
    back = p.back;
    coin = p.coinFrame;
    // The back button keeps to the top left corner and the coin frame to the top right one.
    anchor(back, Vec2(0, 1));
    anchor(coin, Vec2(1, 1));
    // The label is null for the bonus, rewards and shop pages, whose coin text goes to a
    // RewardPages builder instead. The piggy bank page uses its text both ways.
    if (label) *label = p.coins;
    return p;
  };
  P about = page("AboutPage", "About", "close_about_page", m->about_page, m->A_frame, m->A_back, m->A_coinframe,
                 &m->About_Coin_Score_Txt);
  // Positions inside a frame count from the frame's corner, not the screen's. The contents are
  // centred on 0.43w, and the two link buttons below stand 0.2w to either side of it, at 0.23w and
  // 0.63w.
  SceneUi::label(rt, "Text", about.frame->transform(), Vec2(w * 0.43f, h * 0.36f), "Screw Jam, version 1", 48);
  button(rt, "About_Privacy", about.frame->transform(), Vec2(w * 0.43f, h * 0.24f), Vec2(420, 130), kEntry,
         "Privacy", m, "privacyPolicy");
  button(rt, "About_Instagram", about.frame->transform(), Vec2(w * 0.23f, h * 0.12f), Vec2(300, 130), kEntry,
         "Photos", m, "Insta");
  button(rt, "About_Facebook", about.frame->transform(), Vec2(w * 0.63f, h * 0.12f), Vec2(300, 130), kEntry,
         "Friends", m, "fb");
  P rate = page("RatePage", "Rate us", "close_rate_page", m->rate_page, m->R_frame, m->R_back, m->R_coinframe,
                &m->Rate_Coin_Score_Txt);
  button(rt, "Rate_Store", rate.frame->transform(), Vec2(w * 0.43f, h * 0.25f), Vec2(420, 150), kSide, "Rate now",
         m, "High_rate");
  P settings = page("SettingsPage", "Settings", "close_setting_page", m->setting_page, m->S_frame, m->S_back,
                    m->S_coinframe, &m->Setting_Coin_Score_Txt);
  RewardPages::settings(rt, *settings.frame);
  P exit = page("ExitPage", "Leave the game?", "close_exit_page", m->exit_page, m->E_frame, m->E_back,
                m->E_coinframe, &m->Exit_Coin_Score_Txt);
  button(rt, "Exit_Quit", exit.frame->transform(), Vec2(w * 0.43f, h * 0.3f), Vec2(420, 150),
         plat::Color(0.85f, 0.3f, 0.3f, 1), "Quit", m, "Exit_game");
  // Runs the same operation as the page's back button, so both ways of staying end alike.
  button(rt, "Exit_Stay", exit.frame->transform(), Vec2(w * 0.43f, h * 0.18f), Vec2(420, 150), kEntry, "Stay", m,
         "close_exit_page");
  P bonus = page("BonusPage", "Daily rewards", "close_Bonus_page", m->Bonus_page, m->B_frame, m->B_back,
                 m->B_coinframe, nullptr);
  RewardPages::calendar(rt, *bonus.frame, *bonus.coins);
  P social = page("RewardsPage", "Social rewards", "close_Rewards_page", m->Rewards_page, m->Re_frame, m->Re_back,
                  m->Re_coinframe, nullptr);
  RewardPages::social(rt, *social.page, *social.frame, *social.coins);
  // The page gets an empty title because its heading is the separate ShopTitle label below, which
  // Main_menu reaches through Sh_title.
  P shop = page("ShopPage", "", "close_shop_page", m->Shop_page, m->Sh_frame, m->Sh_back, m->Sh_coinframe, nullptr);
  RewardPages::shop(rt, *shop.page, *shop.frame, *shop.coins);
  m->Sh_title = &SceneUi::label(rt, "ShopTitle", shop.page->transform(), Vec2(w / 2, h * 0.8f), "Shop", 80)
                     ->gameObject();
  // Covers the whole screen behind the wheel. It must be made before WheelPage to lie under it,
  // and as a sibling of that page it has to be switched on and off by itself.
  m->spin_bg = SceneUi::image(rt, "SpinBg", canvas->transform(), Vec2(w / 2, h / 2), Vec2(w, h),
                              plat::Color(0.35f, 0.15f, 0.45f, 1), false);
  m->spin_bg->setActive(false);
  P wheel = page("WheelPage", "Prize wheel", "close_spin_wheel", m->Spin_Wheel_page, m->Spin_frame, m->Spin_back,
                 m->Spin_coinframe, &m->Spin_Coin_Score_Txt);
  RewardPages::wheel(rt, *wheel.page, *wheel.frame);
  P piggy = page("PiggyBankPage", "Piggy bank", "close_piggy_bank", m->Piggy_Bank_page, m->P_frame, m->P_back,
                 m->P_coinframe, &m->Piggy_Coin_Score_Txt);
  RewardPages::piggyBank(rt, *piggy.page, *piggy.frame, *piggy.coins);

  // The bottom navigation bar, drawn over the pages.
  GameObject* bar = SceneUi::image(rt, "Down_frame", canvas->transform(), Vec2(w / 2, 130), Vec2(w, 260), kBar);
  m->Down_frame = bar;
  // Must be set before the loop below, which places the bar buttons at this height. The bar covers
  // 0 to 260; a button 170 high spans 35 to 205 when centred at 120, and would span 75 to 245 at
  // 160, still inside the bar.
  m->defultYPos = 120;
  m->selectedYPos = 160;
  const Vec2 entry(190, 170);
  // One row of the bar: the button's name, caption and operation, and the address of the Main_menu
  // field that receives the button.
  struct Entry {
    const char* name;
    const char* caption;
    const char* op;
    Main_menu::Obj* field;
  };
  const Entry entries[] = {{"Bar_Shop", "Shop", "open_shop_page", &m->shop},
                           {"Bar_Rate", "Rate", "open_rate_page", &m->rate},
                           {"Bar_Home", "Home", "menu", &m->Home},
                           {"Bar_Settings", "Settings", "open_setting_page", &m->setting},
                           {"Bar_MoreGames", "Games", "moregames", &m->m_games}};
  // The centres lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, which puts Home, entry 2, in the
  // middle. The bound and the 0.2 step both belong to five entries and must change along with the
  // table.
  for (int i = 0; i < 5; ++i) {
    const Entry& e = entries[i];
    *e.field = button(rt, e.name, bar->transform(), Vec2(w * (0.1f + 0.2f * static_cast<float>(i)), m->defultYPos),
                      entry, kEntry, e.caption, m, e.op);
    // The list keeps the table's order, so index 0 is Shop and index 4 is Games.
    m->downButtons.push_back(*e.field);
  }
  // The services' panels fill the screen, their buttons along the bottom, so they lie over the bar.
  servicesPages(rt, *canvas, *m);
  ServicesPanels::buildRatePopup(rt, canvas->transform());  // over everything while it is open
}
