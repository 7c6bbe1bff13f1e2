#pragma once
// RotateConstantly: spins its object while switched on.
#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class RotateConstantly : public plat::Behaviour {
  PLAT_COMPONENT(RotateConstantly, plat::Behaviour)

 public:
  bool isRotatingOnLocalAxis = false;
  bool isRotating = false;
  bool rotatingDifferentDirection = false;
  plat::Vec3 rotateAmount{0, 90, 0};  ///< Euler degrees per second at speed 1
  float rotationSpeed = 0.5f;
  plat::Quat rotationAtStart;
  plat::Vec3 positionAtStart;

  void lateUpdate() override;
  void StartToRotate() { isRotating = true; }
  void StopRotating() { isRotating = false; }
  bool IsRotating() const { return isRotating; }
  static void registerOps(plat::OpTable<RotateConstantly>& t);
};

}  // namespace Vantorel
