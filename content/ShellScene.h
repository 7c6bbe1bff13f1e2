#pragma once
// ShellScene: what the intro, menu and selection scenes share: a camera that
// clears to a colour, the interface event system, the audio facade with a
// sound bank of generated clips and a music player, and full-screen pages
// with a frame, a back button and a coin frame.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace plat {
class GameObject;
class Object;
class Runtime;
class Text;
class Transform;
}  // namespace plat
namespace Vantorel {
class SoundsManagerForTemplate;
}

class ShellScene {
 public:
  /// The parts of a page, as the menu animates them.
  struct Page {
    plat::GameObject* page = nullptr;   ///< the whole page, hidden at start
    plat::GameObject* frame = nullptr;  ///< the panel in its middle
    plat::GameObject* back = nullptr;   ///< the back button at the top left
    plat::GameObject* coinFrame = nullptr;  ///< the coin frame at the top right
    plat::Text* coins = nullptr;        ///< its label
  };

  /// The main camera (tagged "MainCamera"), clearing to `background`, and the interface event system.
  static void camera(plat::Runtime& rt, const plat::Color& background);
  /// The audio facade of the scene and its music player (tag "Music"); fills `bank` with the game's clips.
  static void audio(plat::Runtime& rt, Vantorel::SoundsManagerForTemplate& bank);
  /// Gives a sound bank the game's clips (generated tones, made once).
  static void fillClips(Vantorel::SoundsManagerForTemplate& bank);
  /// A sound bank on its own object, with the scene's audio facade.
  static Vantorel::SoundsManagerForTemplate* soundBank(plat::Runtime& rt);
  /// A full-screen page named `name` with a title; its back button calls `closeOp` on `target`.
  static Page page(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const std::string& title,
                   plat::Object* target, const std::string& closeOp);
};
