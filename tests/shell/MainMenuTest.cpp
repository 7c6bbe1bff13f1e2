// The main menu as the game builds it: first-run coins and boosters seeded
// once, pages that open and close with their entrances, the bottom bar's
// chosen entry, the rest pose restored before every entrance, elements that
// are not set skipped, and the buttons that leave the menu.
#include "ShellFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/Main_menu.h"

namespace shell_test {
namespace {

using plat::Prefs;

// Runs the real Main_Menu scene and checks it from outside: buttons are pressed by element name,
// while stored values, visibility and the poses of the bar's entries are read back. Each test
// calls startAt itself, so anything put in Prefs before that call is what the menu finds on its
// start. Timed waits between steps let entrances and bar movements end, because the pose checks
// have narrow tolerances. The parameterised part takes one open and close round through a table of
// pages; the other tests cover the bar, interruption, a bare menu and the ways out.
class Menu : public ShellFixture {
 protected:
  // Looks the instance up on each call instead of keeping it, so it follows a scene that was
  // started again. It is dereferenced unchecked: call it only after a scene with a menu has
  // started.
  Main_menu& menu() { return *Main_menu::instance; }
  static float barY(const Main_menu::Obj& entry) { return plat::RectTransform::of(*entry)->anchoredPosition().y; }
  static float scaleOf(const Main_menu::Obj& entry) { return entry->transform().localScale().x; }
  // Height and scale must both have arrived, so an entry still moving does not count. An entry can
  // also be neither raised nor resting, which is why tests ask for the state they want and not for
  // the absence of the other.
  bool raised(const Main_menu::Obj& entry) {
    return std::abs(barY(entry) - menu().selectedYPos) < 0.5f && std::abs(scaleOf(entry) - 1.2f) < 0.01f;
  }
  bool resting(const Main_menu::Obj& entry) {
    return std::abs(barY(entry) - menu().defultYPos) < 0.5f && std::abs(scaleOf(entry) - 1) < 0.01f;
  }
};

TEST_F(Menu, AFreshInstallGets500CoinsAndFourOfEachSeededBoosterOnce) {
  startAt("Main_Menu");
  EXPECT_EQ(Prefs::getInt("CoinScore"), 500);
  for (const char* k : {"Hammer_count", "Cleaner_count", "Drill_count", "ShuffleScrew", "ShuffleScrewColorChose"})
    EXPECT_EQ(Prefs::getInt(k), 4) << k;
  EXPECT_EQ(Prefs::getInt("SetPowerDefult"), 1);
  EXPECT_FALSE(Prefs::hasKey("DronePowerUp")) << "read as four while missing";
  EXPECT_FALSE(Prefs::hasKey("FillPowerUp"));
  // A later start keeps what the player has.
  Prefs::setInt("CoinScore", 37);
  // Zero is the value that matters: a seed that looked at the count instead of at having run
  // before would fill it up to 4 again.
  Prefs::setInt("Hammer_count", 0);
  t.restart();
  // The restart begins a new run, so the scripted services and the game's content have to be set
  // up again before the scene starts.
  scripted = t->module<plat::DeviceServices>().useScripted();
  GameContent::registerAll(t.rt());
  startAt("Main_Menu");
  EXPECT_EQ(Prefs::getInt("CoinScore"), 37);
  EXPECT_EQ(Prefs::getInt("Hammer_count"), 0);
}

// Coins and boosters are decided separately: 12 stored coins stay 12, yet Drill_count still goes
// from missing to 4.
TEST_F(Menu, BoostersAreSeededEvenWhenCoinsAlreadyExist) {
  Prefs::setInt("CoinScore", 12);
  startAt("Main_Menu");
  EXPECT_EQ(Prefs::getInt("CoinScore"), 12);
  EXPECT_EQ(Prefs::getInt("Drill_count"), 4);
}

struct PageCase {
  const char* opener;  // element pressed
  const char* page;
  const char* back;
  const char* coins;   // the page's coin label, or null
};

class MenuPages : public Menu, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MenuPages, OpenOverTheHiddenMenuAndCloseBackToIt) {
  const PageCase& c = GetParam();
  // Set before the start and different from the 500 of a first run, so a label reading 321 must
  // have come from the store.
  Prefs::setInt("CoinScore", 321);
  startAt("Main_Menu");
  t.seconds(2);  // the menu's entrance
  EXPECT_TRUE(shown("Menu_Ui"));
  press(c.opener);
  // Checked with no frame in between: the press itself swaps page and menu, and only the entrance
  // takes time.
  EXPECT_TRUE(shown(c.page));
  EXPECT_FALSE(shown("Menu_Ui"));
  // Only null or not null counts here. The label's path is built from the page name, for example
  // AboutPage_Coins/CoinText below AboutPage.
  if (c.coins) {
    EXPECT_EQ(find(c.page)->transform().find(std::string(c.page) + "_Coins/CoinText")->gameObject()
                  .getComponent<plat::Text>()->text(),
              "321");
  }
  t.seconds(1.5f);  // the page's entrance
  press(c.back);
  EXPECT_FALSE(shown(c.page));
  EXPECT_TRUE(shown("Menu_Ui"));
  // The bar has to be back as well, which matters for the wheel page because it hides the bar
  // while open.
  EXPECT_TRUE(shown("Down_frame"));
}

// The page name becomes the test's name, so it must be unique in the table and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, MenuPages,
    ::testing::Values(PageCase{"Menu_About", "AboutPage", "AboutPage_Back", "AboutPage"},
                      PageCase{"Bar_Rate", "RatePage", "RatePage_Back", "RatePage"},
                      PageCase{"Bar_Settings", "SettingsPage", "SettingsPage_Back", "SettingsPage"},
                      PageCase{"Menu_Exit", "ExitPage", "Exit_Stay", "ExitPage"},
                      PageCase{"Menu_Leaderboard", "LeaderboardPage", "LeaderboardPage_Back", nullptr},
                      PageCase{"Menu_Achievements", "AchievementsPage", "AchievementsPage_Back", nullptr},
                      PageCase{"Menu_Bonus", "BonusPage", "BonusPage_Back", nullptr},
                      PageCase{"Menu_Rewards", "RewardsPage", "RewardsPage_Back", nullptr},
                      PageCase{"Menu_ShopLeft", "ShopPage", "ShopPage_Back", nullptr},
                      PageCase{"Menu_Wheel", "WheelPage", "WheelPage_Back", "WheelPage"},
                      PageCase{"Menu_PiggyBank", "PiggyBankPage", "PiggyBankPage_Back", "PiggyBankPage"}),
    [](const auto& info) { return std::string(info.param.page); });

TEST_F(Menu, TheShopShortcutRaisesTheShopEntryOfTheBar) {
  startAt("Main_Menu");
  t.seconds(1);  // the bar's entries have popped in
  press("Menu_ShopLeft");
  // Long enough for the bar's movement to end; a reading taken on the way would be neither raised
  // nor resting.
  t.seconds(0.6f);
  EXPECT_TRUE(raised(menu().shop));
  EXPECT_TRUE(resting(menu().Home));
}

TEST_F(Menu, TheWheelHidesTheBarAndClosingItRaisesHome) {
  startAt("Main_Menu");
  t.seconds(1);
  press("Bar_Settings");
  t.seconds(0.6f);
  // Makes sure the raise has left Home for Settings, so that Home being raised at the end is the
  // work of closing the wheel and not a leftover from the start.
  ASSERT_TRUE(raised(menu().setting));
  menu().close_setting_page();
  menu().spin_wheel();
  t.frame();
  EXPECT_FALSE(shown("Down_frame"));
  EXPECT_TRUE(shown("SpinBg"));
  press("WheelPage_Back");
  t.seconds(0.6f);
  EXPECT_TRUE(shown("Down_frame"));
  EXPECT_FALSE(shown("SpinBg"));
  EXPECT_TRUE(raised(menu().Home));
}

TEST_F(Menu, LeavingTheSocialPageLeavesTheBarAsItWas) {
  startAt("Main_Menu");
  t.seconds(1);
  press("Bar_Settings");
  // Opened with the settings page still up and its entry chosen, so there is a raised entry that
  // the way back could disturb.
  menu().open_Rewards_page();
  t.seconds(0.6f);
  press("RewardsPage_Back");
  t.seconds(0.6f);
  EXPECT_TRUE(shown("Menu_Ui"));
  // The entrances put the bar entries back to their rest pose; nothing raises Home again.
  EXPECT_TRUE(resting(menu().setting));
  EXPECT_TRUE(resting(menu().Home));
}

TEST_F(Menu, AnInterruptedEntranceStillEndsInTheAuthoredLayout) {
  startAt("Main_Menu");
  // With an empty map the loops below would pass without comparing anything.
  ASSERT_FALSE(menu().initialPositions.empty());
  t.seconds(0.5f);  // half way through the menu's entrance
  press("Menu_About");
  t.seconds(0.3f);  // and the page's
  press("AboutPage_Back");
  // Longer than a whole menu entrance, so whatever the two interruptions left behind has had time
  // to end or to show.
  t.seconds(2.5f);
  // Compares each element with the rest pose the menu recorded for it: position within half a unit
  // here, scale within 0.01 below.
  for (auto& [rect, pos] : menu().initialPositions) {
    if (rect->name() == "Bar_Home") continue;  // raised again by the menu
    EXPECT_NEAR(rect->anchoredPosition().x, pos.x, 0.5f) << rect->name();
    EXPECT_NEAR(rect->anchoredPosition().y, pos.y, 0.5f) << rect->name();
  }
  for (auto& [rect, scale] : menu().initialScales) {
    if (rect->name() == "Bar_Home") continue;  // raised again by the menu
    EXPECT_NEAR(rect->transform().localScale().x, scale.x, 0.01f) << rect->name();
  }
}

TEST_F(Menu, AMenuWithoutItsElementsSkipsThemAndStopsNothing) {
  startAt("Intro");
  {
    // The intro's remote settings read fails (no reply is scripted) on the library's thread: let it end
    // before the capture, so only what the bare menu logs is counted.
    plat::LogCapture settled;
    // Each round delivers pending scripted replies and steps one frame, until the message appears.
    // The limit of 200 keeps a message that never comes from hanging the test.
    for (int i = 0; i < 200 && !settled.contains("remote settings not read"); ++i) {
      scripted.flush();
      t.frame();
    }
  }
  // Starts after the first capture has gone out of scope, so the intro's messages are not counted.
  plat::LogCapture log;
  // Added by code to an empty object, so none of its element references has been set by a scene.
  auto* bare = t->createObject("BareMenu")->addComponent<Main_menu>();
  t.frame();
  // Calls each opener and then its closer on the same component, without a frame between them. The
  // list needs one common type, so a method with another signature cannot simply be added.
  for (auto op : {&Main_menu::open_about_page, &Main_menu::close_about_page, &Main_menu::open_shop_page,
                  &Main_menu::close_shop_page, &Main_menu::spin_wheel, &Main_menu::close_spin_wheel,
                  &Main_menu::piggy_bank, &Main_menu::close_piggy_bank, &Main_menu::open_Rewards_page,
                  &Main_menu::close_Rewards_page, &Main_menu::T_menu_ui})
    (bare->*op)();
  // Gives delayed and animated work started by those calls time to run, so a late error is counted
  // too.
  t.seconds(1);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

TEST_F(Menu, ButtonsThatLeaveTheMenu) {
  startAt("Main_Menu");
  press("Bar_MoreGames");
  // These three are called on the component directly; their place between the two presses fixes
  // their place in the list compared below.
  menu().privacyPolicy();
  menu().Insta();
  menu().fb();
  t.seconds(1);
  press("Bar_Rate");
  t.seconds(1);
  press("Rate_Store");
  std::vector<std::string> opened;
  // The scripted opener records each call with its arguments, the first being the address. The
  // comparison is on the whole list, so a missing, doubled or reordered call fails.
  for (const auto& c : scripted.opener->calls().named("open")) opened.push_back(c.args[0]);
  EXPECT_EQ(opened, (std::vector<std::string>{menu().developerPageUrl, menu().privacyPolicyUrl, menu().instagramUrl,
                                              menu().facebookUrl, AdController::StorePageAddress()}));
  // Play belongs to the menu, so the page is closed and the menu's entrance is left to end before
  // the press.
  menu().close_rate_page();
  t.seconds(1.5f);
  press("Menu_Play");
  settle();
  EXPECT_EQ(scene(), "Lvl_Selection");
}

TEST_F(Menu, TheExitPageQuitsTheGame) {
  startAt("Main_Menu");
  t.seconds(1);
  press("Menu_Exit");
  t.seconds(1.5f);
  press("Exit_Quit");
  // Quitting only raises a flag on the test's application, so the test goes on running and can
  // read it.
  EXPECT_TRUE(t->app().quitRequested);
}

}  // namespace
}  // namespace shell_test
