#pragma once
// PathTween: moves a transform along a Catmull-Rom curve that starts at its
// current position and passes through the given points, at an even speed
// along the curve; optionally keeps some coordinates fixed and faces along
// the path.
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenCore.h"

namespace plat {

class Transform;

/// How a path tween faces along its path: freely, or turning about the up axis only.
enum class PathMode { Full3D, TopDown2D };

/// Options of a path tween.
struct PathOptions {
  int resolution = 10;          ///< samples per segment used to measure the curve
  bool lockX = false;           ///< keep x at its start value
  bool lockY = false;           ///< keep y at its start value
  bool lockZ = false;           ///< keep z at its start value
  bool orient = false;          ///< face along the path
  float lookAhead = 0.01f;      ///< fraction of the path ahead of the object it faces
  PathMode mode = PathMode::Full3D;
  Vec3 up = Vec3::up();         ///< up direction kept while facing
};

class PathTween final : public TweenCore {
 public:
  PathTween(Transform& t, std::vector<Vec3> points, float duration, const PathOptions& opts, bool local);
  const CatmullRomPath& path() const { return path_; }  ///< the curve (built when the tween starts)

 protected:
  void setup() override;
  void apply(float progress, int loop) override;

 private:
  Vec3 locked(Vec3 p) const;
  std::vector<Vec3> points_;
  PathOptions opts_;
  bool local_;
  Vec3 start_;
  CatmullRomPath path_;
};

}  // namespace plat
