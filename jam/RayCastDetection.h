#pragma once
// RayCastDetection: the head probe of a screw. A sphere just above the screw
// head finds covering objects (names containing "Big"); a tap point is on the
// head when it lies in the head sphere or on the sides or underside of the
// probe sphere.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"

class ScrewForJam;

class RayCastDetection : public plat::Behaviour {
  PLAT_COMPONENT(RayCastDetection, plat::Behaviour)

 public:
  float rayDistance = 0.07f;                  ///< head centre to probe centre, along the screw's up axis
  plat::Vec3 rayOffset{0, 0.5f, 0};           ///< head centre in the screw's local coordinates
  float screwHeadRadius = 0.11f;              ///< probe and head sphere radius (set by mode on the first frame)
  plat::LayerMask raycastLayerMask;           ///< layers the probe sphere tests
  plat::Ref<ScrewForJam> sam;                 ///< the screw on the same object
  bool hitBlockingObject = false;             ///< result of the last probe
  plat::Ref<plat::GameObject> blockingObject; ///< covering object of the last probe, else null

  void awake() override;
  void start() override;

  /// Probe radius of a game mode: 0.15 flat, 0.1 3D, 0.085 otherwise.
  static float headRadiusForMode(int mode);
  plat::Vec3 headCenter() const;              ///< H: screw position plus the turned, scaled offset
  plat::Vec3 probeCenter() const;             ///< P: H moved along the screw's up axis by rayDistance
  /// Runs the probe: sets hitBlockingObject, blockingObject and the screw's canUnscrewByClick.
  void CheckRayCast();
  bool IsBlock();                             ///< runs the probe and returns hitBlockingObject
  /// True for the screw object, its parent (the spot) or its grandparent (the block).
  bool IsPartOfThisHierarchy(const plat::Transform* other) const;
  /// Whether a world point (a tap's hit point) lies on the screw head.
  bool IsHitOnHead(const plat::Vec3& worldTapPos) const;

  static void registerOps(plat::OpTable<RayCastDetection>& t);
};
