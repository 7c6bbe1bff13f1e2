#pragma once
// ScrewManager: a plate pinned to its board by one hinge per screw through it.
// The screws met in the first 1.3 s pin it (a hole is made at each); a plate
// left with one hinge swings on it, with none it falls free and, once it has
// fallen off the board, counts toward the level goal. While a screw is lifted
// its hinge hangs on a dummy pin at the screw's place; every lifted screw has
// a dummy of its own.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class Collider;
class HingeJoint;
class Rigidbody;
}  // namespace plat

namespace Vantorel {

class Screw;

class ScrewManager : public plat::Behaviour {
  PLAT_COMPONENT(ScrewManager, plat::Behaviour)

 public:
  static constexpr float kStartupStep = 0.1f;   ///< seconds between the collider steps of the start-up
  static constexpr float kPinningTail = 1;      ///< pinning goes on this long after the last step

  std::string nameOfHolePrefabToSpawn = "HolePrefab_Big";
  bool unparentHolePrefabAtSpawn = true;
  plat::Ref<plat::Rigidbody> rb;
  std::vector<plat::Ref<plat::HingeJoint>> activeHinges;
  std::vector<plat::Ref<plat::GameObject>> screws;  ///< entry i: the body on hinge i (a screw or a dummy)
  bool canCheckForScrews = true;                    ///< screws met now pin the plate (false: no start-up pinning)
  std::vector<plat::Ref<plat::Collider>> colliders;
  plat::Vec3 holePosOffset{0, 0, -0.06f};
  float holeDiameter = 0.2f;
  plat::Ref<plat::GameObject> currentDummyScrewObject;       ///< the dummy of the screw lifted last
  plat::Ref<plat::GameObject> currentlyReplacedScrewObject;  ///< the screw lifted last
  plat::Ref<plat::HingeJoint> currentHingeJoint;             ///< its hinge
  /// A free plate this far below where it started has left the board and counts.
  float fallOutDepth = 6;
  bool hasLeftBoard = false;

  void start() override;
  void update() override;
  void onTriggerEnter(plat::Collider& other) override;

  /// The screw's hinge moves to a new kinematic dummy at the screw's pose.
  void ReplaceToDummyScrew(Screw* screwToReplace);
  /// The hinge of the screw lifted last goes back to it from its dummy.
  void UndoDummyScrewReplace();
  /// The same for one screw: its hinge back from its own dummy, the screw on the dummy's pose.
  void UndoDummyScrewReplace(Screw* screw);
  /// The screw was moved elsewhere: its hinge (on its dummy) is removed with the dummy.
  void RemoveScrew(plat::GameObject* screw);
  /// One hinge: the plate swings on it; none: it falls free.
  void UpdateHingesAndCheckForLastScrew();
  void SpawnHole(const plat::Vec3& screwPosition);
  plat::HingeJoint* SetupHingeJoint(plat::GameObject* screw);
  /// Stops pinning and removes every hinge; the colliders become enabled triggers. Called before
  /// the plate's first frame, the start-up only makes the body kinematic and the reset holds.
  void ResetScrews();
  bool IsLifted(const Screw* screw) const;  ///< the screw has a dummy on this plate
  static void registerOps(plat::OpTable<ScrewManager>& t);

 private:
  struct Dummy {
    plat::Ref<plat::GameObject> screw, dummy;
    plat::Ref<plat::HingeJoint> hinge;
  };
  plat::Routine StartUp();
  void pin(plat::GameObject& screw);
  std::vector<Dummy>::iterator dummyOf(const plat::GameObject* screw);
  void syncCurrent();

  std::vector<Dummy> dummies_;
  plat::Vec3 startPosition_;
};

}  // namespace Vantorel
