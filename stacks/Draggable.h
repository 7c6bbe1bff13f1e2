#pragma once
// Draggable: an offered stack (a container with its pieces, or a single piece)
// that the player carries at a fixed height over the board. The closest free
// cell under it is highlighted; released there, the stack glides onto the
// cell, hands its pieces over, asks for the cell's neighbour check and the
// spawner row's refill. Released anywhere else it glides back.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/PointerDragTarget.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"

namespace plat {
class Camera;
}

namespace Vantorel {

class ActiveStackContainersRespawn;
class CheckForMoreTargetPositions;
class CheckNeighboursQueue;
class SphereCaster;

class Draggable : public plat::Behaviour, public plat::PointerDragTarget {
  PLAT_COMPONENT(Draggable, plat::Behaviour)

 public:
  static constexpr int kDragFloorLayer = 7;  ///< the invisible planes the pointer ray hits

  plat::Vec3 dragOffset;                      ///< added to the drag-floor hit point (x and z)
  bool cannotDragWhileCheckingNeighbours = false;
  bool cannotDragWhileStackPieceIsJumping = false;
  bool onlyCanDragIfHasChildren = false;
  bool disableMeshRendererOnDrag = false;
  bool destroyAfterDragFinished = true;
  bool snapBackToStartPosAfterDragFinished = false;
  bool isSnappingToGrid = false;
  bool startMovingAtMouseClick = true;
  bool canPlaceAnywhere = false;
  float movementSpeed = 5;                    ///< glide speed, units per second
  plat::Vec3 originalPosition;                ///< world position at start; the glide-back target
  plat::Vec3 mousePosition;                   ///< grab offset in screen pixels
  bool isMovingBack = false;                  ///< a glide runs
  plat::Ref<plat::Camera> mainCam;
  bool isHeightRelativeToStartPos = true;
  float fixedHeight = 1;
  plat::Ref<SphereCaster> sphereCaster;
  plat::Ref<plat::GameObject> tempCollidingGrid;  ///< the candidate cell
  plat::Color gridHighlightedColor = plat::Color::green();
  plat::Ref<plat::GameObject> gridHighlightPrefab;
  plat::Ref<plat::GameObject> tempGridHighlightObj;
  plat::Vec3 gridHighlightPlacementOffset;
  bool canDrag = true;
  plat::Ref<ActiveStackContainersRespawn> tempSpawnerParent;
  plat::Ref<CheckNeighboursQueue> neighboursCheckingQueue;
  plat::Ref<CheckForMoreTargetPositions> checkForMoreTargets;
  plat::Ref<plat::GameObject> latestCollidingGrid;

  void start() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerDrag() override {}
  void onDrag(const plat::PointerEventData& e) override;
  void onEndDrag(const plat::PointerEventData& e) override;

  /// Glide to a world point, then hand the pieces to the candidate cell (when there is one).
  plat::Routine MoveToPosition(plat::Vec3 targetPos);
  plat::Routine MoveBackToOriginalPosition();
  /// The free hit (no children, no cover below it) closest to the point, or null.
  static plat::GameObject* FindClosestObject(const plat::Vec3& pos1, const std::vector<plat::GameObject*>& objectsToCheck);
  /// A free cell: no children at all and no UnlockableGrid anywhere below it.
  static bool IsFreeCell(const plat::GameObject& cell);
  void HighlightOn();
  void HighlightOff();

  static void registerOps(plat::OpTable<Draggable>& t);

 private:
  bool pressGuard() const;
  void followStep();
  void chooseGlide(bool allowPlaceAnywhere);
  void handOver();
  float carryHeight() const { return isHeightRelativeToStartPos ? originalPosition.y + fixedHeight : fixedHeight; }
};

}  // namespace Vantorel
