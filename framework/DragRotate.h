#pragma once
// DragRotate: turns a level's 3D model while the player drags, lets it coast
// after release, turns it slowly after two idle seconds, zooms in three steps
// by pinch or buttons, and re-centres the pivot on the remaining blocks. In
// colour rush the model turns directly with the drag about two angles.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class DragRotate : public plat::Behaviour {
  PLAT_COMPONENT(DragRotate, plat::Behaviour)

 public:
  std::string includeObjectsWithNameIntoPivotCalculation = "BigCube";
  float pivotAdjustingDuration = 0.65f;
  plat::Vec3 lastMousePosition;
  bool isDragging = false;
  plat::Vec3 startPosition;
  plat::Vec3 latestCentralPivot;
  float rotationSpeed = 9;
  float rotationDamp = 5;
  plat::Vec2 rotationVelocity;
  float idleTimer = 0;
  float idleThreshold = 2;
  float autoRotationSpeed = 10;
  int minZoomLevel = -2, maxZoomLevel = 2;
  int zoomLevel = 1;
  bool isFlatLevel = false;
  plat::Ref<plat::GameObject> model;
  float yRotaction = 0, xRotaction = 0;
  float minXRotation = -90, maxXRotation = 90;
  bool isLimit = true;
  bool canrotayeY = true;
  float initialPinchDistance = 0;
  float initialZoomLevel = 0;
  bool isPinching = false;

  void start() override;
  void update() override;
  void ZoomIn();
  void ZoomOut();
  void RepositionCentralPivot(plat::Transform* doNotInclude);
  void RepositionAtStart();
  void UpdateScale();
  /// Scale factor of a zoom level.
  static float zoomFactor(int level);
  static void registerOps(plat::OpTable<DragRotate>& t);

 private:
  void pointerInput(bool colourRush);
  void pinch();
  plat::Routine scaleGlide(float factor);
  plat::Routine pivotGlide();
};

}  // namespace Vantorel
