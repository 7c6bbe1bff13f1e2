#pragma once
// The game's main menu with a fixed wall clock, for the reward pages: opening
// a page from the menu, moving the date, restarting the game on the same data
// folder, and watching rewarded ads that earn their reward.
#include <string>

#include "ShellFixture.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Text.h"

namespace shell_test {

class MenuRewardsFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    setDate(2026, 3, 5);
  }
  /// Fixes the wall clock at noon of a local date.
  void setDate(int year, int month, int day) {
    plat::LocalDateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = 12;
    t->module<plat::WallClock>().setLocal(d);
    date_ = d;
  }
  /// Moves the fixed clock by whole days (negative: back).
  void moveDays(int days) {
    plat::LocalDateTime d = date_;
    d.day += days;
    t->module<plat::WallClock>().setLocal(d);
    date_ = plat::WallClock::toLocal(t->module<plat::WallClock>().now());
  }
  /// Quits nothing: the process ends and the game starts again on the same data at the menu.
  void restartAtMenu() {
    t.restart();
    scripted = t->module<plat::DeviceServices>().useScripted();
    GameContent::registerAll(t.rt());
    t->module<plat::WallClock>().setLocal(date_);
    plat::test::freshAdLibrary();
    startAt("Main_Menu");
  }
  /// Starts at the menu and lets its entrance end.
  void menu() {
    startAt("Main_Menu");
    t.seconds(1.5f);
  }
  /// Presses a menu entry and lets the page's entrance end.
  void open(const std::string& entry) {
    press(entry);
    t.seconds(1.3f);
  }
  /// Steps until rewarded ads shown so far have earned and granted.
  void watchAds() {
    for (int i = 0; i < 8; ++i) {
      scripted.ads->flush();
      t.frame();
    }
  }
  static int coins() { return plat::Prefs::getInt("CoinScore"); }

  plat::LocalDateTime date_;
};

}  // namespace shell_test
