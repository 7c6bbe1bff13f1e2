#pragma once
// ZediVuzeruroScene: the "Zedi_Vuzeruro" scene: hexagon boards onto which the player
// drags offered stacks; neighbouring stacks merge, full runs clear, a full
// board fails. Three levels.
namespace plat {
class Runtime;
}

class ZediVuzeruroScene {
 public:
  static constexpr const char* kName = "Zedi_Vuzeruro";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Zedi_Vuzeruro";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
