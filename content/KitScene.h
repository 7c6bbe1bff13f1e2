#pragma once
// KitScene: what the scenes of the kit's templates are built of: the camera and
// light, the level flow manager with one inactive level object per level, and
// the result panels (next level, retry). Each level is a template root built
// by the scene's own level builder; the goal counter sits on it and reports a
// win to the level flow.
#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace plat {
class Camera;
class GameObject;
class Runtime;
class Text;
class Transform;
}  // namespace plat
namespace Vantorel {
class CollectedStacksCounter;
class LevelManager;
}  // namespace Vantorel

class KitScene {
 public:
  struct Level {
    plat::GameObject* root = nullptr;                  ///< the template root (ShowcaseParent), inactive
    Vantorel::CollectedStacksCounter* counter = nullptr;  ///< the goal counter on the root
  };
  struct Setup {
    const char* sceneName;     ///< the scene's own name (next level and retry load it again)
    const char* indexKey;      ///< stored key of the scene's level index
    const char* templateKind;  ///< template root name part that selects the mechanic
    int levelCount;
    plat::Vec3 cameraPosition;
    plat::Vec3 cameraAngles;   ///< Euler angles, degrees
    const char* failText;      ///< title of the failed panel
    /// Fills level i below its root; the flow manager is given for fail wiring.
    std::function<void(plat::Runtime&, int, Level&, Vantorel::LevelManager&)> buildLevel;
  };

  /// Builds the scene into the active scene of `rt`.
  static void build(plat::Runtime& rt, const Setup& setup);

  /// The kit's "Main Camera" at a pose, and its directional light.
  static plat::Camera* cameraAndLight(plat::Runtime& rt, const plat::Vec3& position, const plat::Vec3& angles);
  /// A lit cube (with a box collider) of a colour at a local position under a parent.
  static plat::GameObject* cube(plat::Runtime& rt, const std::string& name, plat::Transform* parent,
                                const plat::Vec3& localPosition, const plat::Vec3& scale, const plat::Color& color);
  /// A text label drawn on the screen at a point in reference pixels, kept below a parent.
  static plat::Text* screenLabel(plat::Runtime& rt, const std::string& name, plat::Transform& parent,
                                 float x, float y, const std::string& text);
  /// Layer of the marker volumes and sensors: default queries skip it.
  static constexpr int kMarkerLayer = 2;
};
