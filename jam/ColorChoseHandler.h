#pragma once
// ColorChoseHandler: the colour-rush container chooser; its presence marks
// colour rush. A tap on a waiting car tests whether another car stands
// behind it, hands it to an armed drone, or drives it along the lane to the
// lane end above the first free slot, from where the container manager flies
// it into the slot. It also places the parking slots on their screen anchors.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace plat {
class RectTransform;
}
class ContainersManager;

class ColorChoseHandler : public plat::Behaviour {
  PLAT_COMPONENT(ColorChoseHandler, plat::Behaviour)

 public:
  static inline plat::Ref<ColorChoseHandler> Instance;  ///< present in colour-rush levels only; the newest wins

  float tapCooldown = 0.5f;                                  ///< taps are ignored this long after a car tap
  bool isOnCooldown = false;                                 ///< the cooldown runs
  std::vector<plat::Ref<plat::RectTransform>> fanialPos;     ///< screen anchors of the parking slots
  std::vector<plat::Ref<plat::Transform>> moveOutPoints;     ///< exit way-points (the manager's outPath)
  std::vector<plat::Ref<plat::Transform>> movePath;          ///< lane points
  plat::Vec3 finalPosRotaction;                              ///< local Euler angles of every slot at start
  float scaleVal = 0.5f;                                     ///< scale of a car around its refusal shake
  plat::Ref<plat::Transform> forwardPoint, backPoint, rightPoint, leftPoint;  ///< lane references
  float moveDuration = 0.5f;                                 ///< drive seconds per path point
  plat::Ref<plat::GameObject> wheelEffect;                   ///< wheel effect template
  plat::RaycastHit hit;                                      ///< the last tap's hit
  std::vector<plat::RaycastHit> hitcontainer;                ///< the last blocked test's hits
  plat::Ref<plat::Transform> hitPoint;                       ///< the car of the last tap
  bool _ItsBlock = false;                                    ///< the last tapped car is blocked
  std::vector<plat::Ref<plat::Transform>> selectedContainers;  ///< cars driving or given to the drone
  std::vector<plat::Ref<plat::Transform>> currentMoving;     ///< cars on their way, not yet in a slot

  void awake() override { Instance = this; }
  void update() override;  ///< the tap test

  bool IsPointerOverUIBlockingLayer(int blockingLayer) const;  ///< an active interface object of that layer is under the mouse
  plat::Routine TapCooldownRoutine();                         ///< isOnCooldown for tapCooldown seconds
  void HandleContainerTap(plat::Transform* hitPoint);          ///< blocked test, drone target or drive
  /// "RIGHT", "LEFT", "FORWARD" or "BACK": where otherRotation's forward points, seen from baseRotation.
  static std::string GetRelativeRotation(const plat::Vec3& baseRotation, const plat::Vec3& otherRotation);
  void MoveCarToTargetSmooth(plat::Transform* car, const std::string& facing);  ///< builds the path and drives
  plat::Transform* GetClosestPoint(const plat::Transform* car) const;  ///< nearest lane point, null for an empty lane
  static plat::Vec3 GetRotationByDirection(const plat::Vec3& dir);     ///< Euler facing of a car moving along dir
  /// The drive's way-points for a car at c facing `facing`, nearest lane point p and slot position f.
  std::vector<plat::Vec3> BuildPath(const std::string& facing, const plat::Vec3& c, const plat::Vec3& p,
                                    const plat::Vec3& f) const;
  void BlockEffect();     ///< the refusal shake of hitPoint
  void SetPos();          ///< the shake's end: scale back to scaleVal
  void CurrentReach(plat::Transform* container);  ///< the car arrived in its slot
  bool IsBlocked(plat::Transform* car);           ///< another car stands behind it (along -forward)
  void ReturnToWaiting(plat::Transform* car);     ///< a car that found no slot waits again
  /// The level start: outPath := moveOutPoints; each slot with an anchor is put where the anchor shows on the
  /// screen (at its present distance from the camera) and turned to finalPosRotaction; its lock icon follows.
  void PlaceSlots(ContainersManager& manager);
  /// Screen point of an anchor's pivot, through its canvas's camera (an overlay canvas: its world x and y).
  static plat::Vec2 anchorScreenPoint(const plat::RectTransform& anchor);

  static void registerOps(plat::OpTable<ColorChoseHandler>& t);

 private:
  float lastDriveTime_ = 0;  // the drive's last frame time for the turn
  void placeLockIcon(int slot, const plat::Vec2& screenPoint);  // the lock icon "Container_Lock-" + (slot + 1)
};
