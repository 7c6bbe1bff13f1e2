#pragma once
// RewardPages: the contents of the main menu's reward and settings pages: the
// login calendar, the prize wheel with its eight prizes, the piggy bank, the
// social rewards, the coin shop and the three settings switches. Each builder
// fills the frame of a page the menu scene made.
namespace plat {
class GameObject;
class Runtime;
class Text;
}  // namespace plat
class Main_menu;

class RewardPages {
 public:
  /// The three switches on the settings page.
  static void settings(plat::Runtime& rt, plat::GameObject& frame);
  /// The calendar's seven days on its page; the calendar itself lives on an object that is always there.
  static void calendar(plat::Runtime& rt, plat::GameObject& frame, plat::Text& coins);
  /// The social rewards page: four page buttons; `page` carries the component.
  static void social(plat::Runtime& rt, plat::GameObject& page, plat::GameObject& frame, plat::Text& coins);
  /// The coin shop: the rewarded-ad button.
  static void shop(plat::Runtime& rt, plat::GameObject& page, plat::GameObject& frame, plat::Text& coins);
  /// The prize wheel: wheel, slots, spin buttons, result panel.
  static void wheel(plat::Runtime& rt, plat::GameObject& page, plat::GameObject& frame);
  /// The piggy bank: bar, label, break, deposit, notice and popup.
  static void piggyBank(plat::Runtime& rt, plat::GameObject& page, plat::GameObject& frame, plat::Text& coins);
};
