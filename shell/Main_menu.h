#pragma once
// Main_menu: the "Main_Menu" scene. Seeds the first-run coins and boosters,
// keeps the screen awake, runs the bottom navigation bar (the chosen entry
// grows and rises), shows the menu with an entrance animation and opens and
// closes its eleven pages. Every entrance first puts the animated elements
// back to the rest pose recorded on the first frame; elements that are not
// set are skipped everywhere.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {
class RectTransform;
class Text;
}  // namespace plat

class Main_menu : public plat::Behaviour {
  PLAT_COMPONENT(Main_menu, plat::Behaviour)

 public:
  using Obj = plat::Ref<plat::GameObject>;
  using Label = plat::Ref<plat::Text>;

  static constexpr int kFirstRunCoins = 500;   ///< "CoinScore" of a fresh install
  static constexpr int kFirstRunBoosters = 4;  ///< each seeded booster count of a fresh install

  static inline plat::Ref<Main_menu> instance;

  float defultYPos = 0;      ///< anchored y of a bottom-bar entry at rest
  float selectedYPos = 40;   ///< anchored y of the chosen entry
  float animateTime = 0.3f;  ///< the chosen entry's animation
  std::vector<Obj> downButtons;  ///< the bottom-bar entries

  // Pages and frames.
  Obj about_page, rate_page, setting_page, exit_page, Lb_page, achive_page, Bonus_page, Rewards_page, Shop_page,
      Menu_Ui, Spin_Wheel_page, Piggy_Bank_page, Down_frame, spin_bg, Menu_UiObjects;
  // Coin labels, each set to the stored coins when its page opens.
  Label About_Coin_Score_Txt, Rate_Coin_Score_Txt, LB_Coin_Score_Txt, Achieve_Coin_Score_Txt, Exit_Coin_Score_Txt,
      Setting_Coin_Score_Txt, Spin_Coin_Score_Txt, Piggy_Coin_Score_Txt;
  // Menu elements.
  Obj exit, setting, bonus, shop, achieve, leaderboard, rewards, about, title, play, m_games, rate, Home;
  Obj shopShortcutLeft, shopShortcutRight, shopShortcutRightBg;  ///< the two shop shortcut entries
  Obj Spin_wheel, piggy_Bank, Home_Icon, bonusBg, rewardsBg, piggy_BankBg;
  // Page parts: frame, back button, coin frame.
  Obj A_frame, A_back, A_coinframe, R_frame, R_back, R_coinframe, S_frame, S_back, S_coinframe, E_frame, E_back,
      E_coinframe, lb_frame, lb_back, lb_coinframe, Ach_frame, Ach_back, Ach_coinframe, B_frame, B_back, B_coinframe,
      Re_frame, Re_back, Re_coinframe, Sh_frame, Sh_back, Sh_coinframe, Sh_title, P_frame, P_back, P_coinframe,
      Spin_frame, Spin_back, Spin_coinframe;
  // Addresses of the outside links (configuration).
  std::string developerPageUrl, privacyPolicyUrl, instagramUrl, facebookUrl;

  /// The rest pose recorded on the first frame, in recording order.
  std::vector<std::pair<plat::Ref<plat::RectTransform>, plat::Vec2>> initialPositions;
  std::vector<std::pair<plat::Ref<plat::RectTransform>, plat::Vec3>> initialScales;

  void awake() override;
  void start() override;

  /// 500 coins when "CoinScore" is missing.
  static void SeedFirstRunCoins();
  /// Four of each seeded booster, once, under the marker "SetPowerDefult".
  static void SeedFirstRunBoosters();
  /// The stored coins, as the page labels show them.
  static int StoredCoins();

  // Menu.
  void menu();          ///< open the menu, hide every page, menu entrance
  void OpenMenu();      ///< bottom bar with Home chosen; menu on
  void CloseMenu();     ///< menu off; its running tweens stopped
  void T_menu_ui();     ///< the menu entrance
  void ChooseBottomEntry(const Obj& entry);  ///< the entry grows and rises, the others settle

  // Buttons.
  void Open_Levels();
  void moregames();
  void privacyPolicy();
  void Insta();
  void fb();
  void High_rate();
  void Exit_game();
  void open_about_page();
  void close_about_page();
  void open_rate_page();
  void close_rate_page();
  void open_setting_page();
  void close_setting_page();
  void open_exit_page();
  void close_exit_page();
  void open_Lb_page();
  void close_Lb_page();
  void open_Achieve_page();
  void close_Achieve_page();
  void open_Bonus_page();
  void close_Bonus_page();
  void open_Rewards_page();
  void close_Rewards_page();
  void open_shop_page();
  void close_shop_page();
  void spin_wheel();
  void close_spin_wheel();
  void piggy_bank();
  void close_piggy_bank();

  // Page entrances.
  void T_About_ui();
  void T_Rate_ui();
  void T_Setting_ui();
  void T_Exit_ui();
  void T_lb_ui();
  void T_Achieve_ui();
  void T_Bonus_ui();
  void T_Rewards_ui();
  void T_Shop_ui();
  void T_SpinWheel_ui();
  void T_piggy_bank_ui();

  static void registerOps(plat::OpTable<Main_menu>& t);

 private:
  std::vector<Obj*> restPoseElements();
  void recordRestPose();
  void resetPose();
  void pageEntrance(const Obj& frame, const Obj& back, const Obj& coin);
  void hideAllPages();
  void closeWithMenuEntrance(const Obj& page);
  void openLink(const std::string& url);
};
