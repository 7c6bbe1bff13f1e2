#pragma once
// LevelHud: the heads-up display of a level scene on its own canvas: the
// level, coin and screws-left labels, the pause button and pause menu, the
// store page, the booster bar (hammer, cleaner, drill, shuffle, drone, fill;
// in colour rush shuffle, drone and fill) with counts,
// plus marks and blockers, the buy popups (200 coins or a rewarded video),
// the notices, the rescue offers of a full buffer row, the lock icons over
// the parking slots and the area in which dragging turns the model.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/PowerUpsType.h"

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
  /// Name of each booster kind's button ("Hammer" + "Button" ...), in PowerUpsType order.
  static constexpr const char* kBoosters[] = {"Hammer", "Cleaner", "Drill", "Shuffle", "Drone", "Fill"};
  static constexpr int kBoosterCount = 6;
  /// The booster bar from left to right: all six in the flat and 3D levels; shuffle, drone and fill in colour
  /// rush. The blockers in PauseManager::powerUps follow this order (the tutorial's hints address them by it).
  static std::vector<PowerUpsType> barOrder(bool colourRush);
  /// Middle of the button at a place of a bar of `buttons` buttons, reference pixels.
  static plat::Vec2 barCentre(std::ptrdiff_t place, size_t buttons);

  /// The gift box offered after a won level and the rating prompt that follows it, on their own canvas.
  static GifBoxHandler* buildGiftBox(plat::Runtime& rt);
  /// Builds the display, with the colour-rush booster bar when `colourRush`; `cam` places the lock icons over
  /// the slots (colour rush moves them onto its slot anchors at the level start). Returns the display component.
  static PauseManager* build(plat::Runtime& rt, plat::Camera& cam, bool colourRush = false);
  /// A full-screen popup (it takes the touches while shown) with a title, hidden at start.
  static plat::GameObject* popup(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                 const std::string& title);

 private:
  // A notice: a panel with a line of text that lets touches through, hidden at start.
  static plat::GameObject* notice(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                  const std::string& text, float y);
  static void buildBoosterBar(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent, bool colourRush);
  static void buildBuyPopups(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
  static void buildPauseMenu(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
  static void buildRescueOffers(plat::Runtime& rt, PauseManager& hud, plat::Transform& parent);
};
