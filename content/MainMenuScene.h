#pragma once
// MainMenuScene: the "Main_Menu" scene: the menu with its title, play button
// and side entries, the eleven pages, and the bottom navigation bar.
namespace plat {
class Runtime;
}

class MainMenuScene {
 public:
  static constexpr const char* kName = "Main_Menu";

  static void registerWith(plat::Runtime& rt);
  static void build(plat::Runtime& rt);
};
