#pragma once
// BoltsScene: the "BoltsAndNuts" scene: pull puzzles of bolts lying across each
// other with nuts on them, seen from the front. A bolt that leaves the board
// counts; all bolts gone wins. The kind has no fail.
namespace plat {
class Runtime;
}

class BoltsScene {
 public:
  static constexpr const char* kName = "BoltsAndNuts";
  static constexpr const char* kLevelIndexKey = "BoltsAndNuts_LevelIndex";
  static constexpr const char* kTemplateKind = "Bolt Pull";
  static constexpr int kLevelCount = 3;

  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
