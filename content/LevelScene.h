#pragma once
// LevelScene: what both level scenes are built of: the camera and light, the
// level flow manager with one level object per level file of the mode, the
// heads-up display, the tutorial overlay and the result panels with their
// buttons. Each scene gives its mode's settings.
#include <optional>

#include "content/LevelLoader.h"
#include "platform/math/Vec3.h"

namespace plat {
class Camera;
class Runtime;
}  // namespace plat
namespace Vantorel {
class LevelManager;
}
class LevelFile;

class LevelScene {
 public:
  struct Setup {
    const char* indexKey;                      ///< stored key of the scene's level index
    LevelLoader::Kind kind;                    ///< how the levels' models are built
    int (*levelCount)();                       ///< number of level files of the mode
    std::optional<LevelFile> (*level)(int);    ///< the parsed level file of an index (nullopt when bad)
    plat::Vec3 cameraPosition;                 ///< main camera pose
    plat::Vec3 cameraAngles;                   ///< Euler angles, degrees
    const char* introText;                     ///< the tutorial's intro page
    const char* turnHelpText;                  ///< the tutorial's help about turning the model
  };

  /// Builds the scene into the active scene of `rt`.
  static void build(plat::Runtime& rt, const Setup& setup);

 private:
  static plat::Camera* buildCamera(plat::Runtime& rt, const Setup& setup);
  static void buildTutorial(plat::Runtime& rt, const Setup& setup, plat::Transform& canvas,
                            const Vantorel::LevelManager& flow, const plat::Camera& cam);
  static void buildPraise(plat::Runtime& rt);
};
