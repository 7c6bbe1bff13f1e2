#pragma once
// Registers the game's scenes and templates with a runtime.
namespace plat {
class Runtime;
}

class GameContent {
 public:
  static void registerAll(plat::Runtime& rt);  ///< scenes by build index, templates by name
};
