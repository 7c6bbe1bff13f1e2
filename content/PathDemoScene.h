#pragma once
// PathDemoScene: the "Path_Demo" development scene: a ball finds its way
// around walls to a flag over a grid of walkable squares; the "Go" button
// sends it.
namespace plat {
class Runtime;
}

class PathDemoScene {
 public:
  static constexpr const char* kName = "Path_Demo";
  static constexpr int kObstacleLayer = 8;
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
