#pragma once
// MainMenuScene: the "Main_Menu" scene: the menu with its title, play button
// and side entries, the eleven pages (the achievements and leaderboard pages
// are the game services' panels), the rating popup and the bottom navigation bar.
namespace plat {
class GameObject;
class Runtime;
}  // namespace plat
class Main_menu;

class MainMenuScene {
 public:
  static constexpr const char* kName = "Main_Menu";

  static void registerWith(plat::Runtime& rt);
  static void build(plat::Runtime& rt);

 private:
  static void servicesPages(plat::Runtime& rt, plat::GameObject& canvas, Main_menu& m);
};
