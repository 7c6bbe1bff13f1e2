#pragma once
// Rotate: a board turned about the world up axis by horizontal drags that
// start at the board's height on the screen, settling on the nearest step of
// snapRotationDegreeOnY once let go.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"

namespace plat {
class Camera;
}

namespace Vantorel {

class ShowcaseParent;

class Rotate : public plat::Behaviour {
  PLAT_COMPONENT(Rotate, plat::Behaviour)

 public:
  bool onlyRotateIfGameIsStill = true;   ///< held presses wait while the template is busy or unfocused
  bool onlyRotateIfGameIsInFocus = true; ///< ... and while the camera rig looks at another template
  float dragSpeed = 2;                   ///< degrees per screen width of drag
  float snapRotationDegreeOnY = 60;
  plat::Vec2 fingerDownPosition, fingerUpPosition;
  float screen_width = 0;                ///< screen width in pixels, taken at start
  bool isDragging = false;
  float lastXPosition = 0;
  plat::Quat targetRotation;             ///< where the board settles; its rotation at start
  plat::Ref<ShowcaseParent> showcaseParent;
  plat::Ref<plat::Camera> mainCam;

  void start() override;
  void update() override;
  /// Aims the board at the nearest snap step of its present angle about up (halves to even).
  void SnapRotation();
  /// The snap step nearest to an angle in degrees (halves to even), in degrees.
  static float SnappedAngle(float degrees, float step);
  static void registerOps(plat::OpTable<Rotate>& t);

 private:
  bool busy() const;           // the template is not still or not focused
  bool pressOnBoard(float y) const;
};

}  // namespace Vantorel
