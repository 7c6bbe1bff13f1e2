#pragma once
// CubeWithScrews: a block of a level's model carrying screw spots. It keeps,
// per child, whether the child is a spot holding a screw and the palette index
// of that screw. Each time a spot leaves, the block reacts to the spots still
// on it: two or more keep it fixed, one hangs it on a hinge at that spot so it
// swings, none drops it out of the model under gravity.
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"

namespace plat {
class Rigidbody;
}

class CubeWithScrews : public plat::Behaviour {
  PLAT_COMPONENT(CubeWithScrews, plat::Behaviour)

 public:
  using StackColor = Vantorel::StackColors::StackColor;

  static constexpr float kSwingMass = 10;          ///< mass of a block hanging on its last screw
  static constexpr float kSwingAngularDrag = 1;    ///< angular damping while it swings
  static constexpr float kSwingPush = 10;          ///< first angular push about the hinge axis
  static constexpr float kDropForwardImpulse = 10; ///< impulse along the block's forward axis when it drops
  static constexpr float kDropUpImpulse = 3;       ///< impulse along its up axis when it drops

  std::vector<bool> screws;                      ///< per child: the child is a spot holding a screw
  Vantorel::StackColorsRef stackColors;          ///< palette used to colour the screws
  std::vector<StackColor> stackColorsListOfScrews;  ///< palette index per child
  bool canSwing = true;                          ///< false: never hangs on a last screw
  plat::Ref<plat::GameObject> compoundParent;    ///< compound root made for the block, else null
  int activeSpotsAtLastCheck = -1;               ///< spots still held, counted by the last TryToMakeCubeFall

  /// The palette index list (created empty when missing).
  std::vector<StackColor>& StackColorsListOfScrews() { return stackColorsListOfScrews; }
  /// Replaces the palette index list; refused with a logged error while playing.
  void setStackColorsListOfScrews(std::vector<StackColor> list);
  /// Palette index of a spot's screw (by the spot's child index); -1 with a logged error when unknown.
  int GetColorOfScrew(plat::Transform* spot) const;
  /// Palette index stored for a child index; -1 with a logged error for a missing or negative entry.
  int GetColor(int index) const;
  /// Child index of a spot within the block, -1 when it is not a child.
  int GetIndexOfScrewBasedOnScrewParent(plat::Transform* spot) const;
  /// Called after a spot left: fixed with two or more spots, hinged with one, dropped with none.
  void TryToMakeCubeFall();
  /// Number of active children named with "Screw", and the child index of the last one (-1 when none).
  int countActiveSpots(int* lastIndex = nullptr) const;
  /// Hangs the block on a hinge at child screwIndex (once; nothing when canSwing is off or the index is bad).
  void AttachHingeToLastScrew(int screwIndex);
  /// Removes the block's hinge, else the compound root's hinge.
  void RemoveHingeIfExists();
  /// Colour rush: 1 s after a drop the first collider goes off, 2 s later the block is hidden.
  plat::Routine DisableColliders();
  /// Switches the block's mesh collider off after delay seconds.
  plat::Routine DisableColliderAfterDelay(float delay);
  /// Wraps the block in a dynamic root with a box collider around its renderer bounds (compoundParent).
  void SetupCompoundMesh();

  // Editing upkeep (content tools; not while playing unless noted).
  void onValidate() override;            ///< resizes the flags to the child count, then the colour list
  void UpdateStackColorsListCount();     ///< colour list length := flag count (child count when none)
  void ColorizeScrewsManually();         ///< colours each flagged spot's screw with its palette entry
  void UpdateScrews();                   ///< spots active by their flags, screws re-read their colour (also in play)

  static void registerOps(plat::OpTable<CubeWithScrews>& t);

 private:
  plat::Rigidbody* bodyOrNew();          // the block's rigid body, added when missing
  void makeMeshColliderConvex();
  void drop();
};
