#pragma once
// Registers the game's scenes and templates with a runtime.
namespace plat {
class Runtime;
}

class GameContent {
 public:
  static void registerAll(plat::Runtime& rt);  ///< scenes by build index, templates by name
  static void setVerbose(bool on);             ///< keep the engine log on after the first scene loads
  static bool verbose();
};
