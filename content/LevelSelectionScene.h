#pragma once
// LevelSelectionScene: the "Lvl_Selection" scene: the mode panel, the theme
// panel and one grid of level buttons per mode, sized to the levels that
// exist; colour-rush levels unlock one by one like the others.
namespace plat {
class Runtime;
class Transform;
}  // namespace plat
class LevelSelectionManager;

class LevelSelectionScene {
 public:
  static constexpr const char* kName = "Lvl_Selection";

  static void registerWith(plat::Runtime& rt);
  static void build(plat::Runtime& rt);

 private:
  /// A grid of level buttons and lock buttons; names are prefix + "Level_" / "Lock_" + index.
  static void buildGrid(plat::Runtime& rt, LevelSelectionManager& sel, plat::Transform& grid, const char* prefix,
                        int count, bool threeD);
  static void buildRushGrid(plat::Runtime& rt, LevelSelectionManager& sel, plat::Transform& grid);
};
