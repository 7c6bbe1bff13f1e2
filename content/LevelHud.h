#pragma once
// LevelHud: the heads-up display of a level scene on its own canvas: the
// level, coin and screws-left labels, the pause button and pause menu, the
// store page, the booster bar (hammer, cleaner, drill, shuffle) with counts,
// plus marks and blockers, the buy popups (200 coins or a rewarded video),
// the notices, the rescue offers of a full buffer row, the lock icons over
// the parking slots and the area in which dragging turns the model.
#include <string>

#include "platform/math/Vec2.h"

namespace plat {
class Camera;
class GameObject;
class Runtime;
class Transform;
}  // namespace plat
class PauseManager;
class GifBoxHandler;

class LevelHud {
 public:
  static constexpr int kSortingOrder = 0;
  static constexpr int kGiftBoxSortingOrder = 25;  ///< the gift box and rating prompt lie above the result panels
  static constexpr float kBarY = 170;          ///< centre height of the booster bar, pixels
  static constexpr float kButtonSize = 170;    ///< booster button edge, pixels
  /// Booster bar order; the tutorial's booster hints address the blockers by this index.
  static constexpr const char* kBoosters[] = {"Hammer", "Cleaner", "Drill", "Shuffle", "Drone", "Fill"};
  static constexpr int kBoosterCount = 6;

  /// Builds the display; `cam` places the lock icons over the slots. Returns the display component.
  /// The gift box offered after a won level and the rating prompt that follows it, on their own canvas.
  static GifBoxHandler* buildGiftBox(plat::Runtime& rt);
  static PauseManager* build(plat::Runtime& rt, plat::Camera& cam);
  /// A full-screen popup (it takes the touches while shown) with a title, hidden at start.
  static plat::GameObject* popup(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                 const std::string& title);

 private:
  // A notice: a panel with a line of text that lets touches through, hidden at start.
  static plat::GameObject* notice(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                  const std::string& text, float y);
  static void buildBoosterBar(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
  static void buildBuyPopups(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
  static void buildPauseMenu(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
  static void buildRescueOffers(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
};
