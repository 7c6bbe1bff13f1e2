#pragma once
// SnapObjectToGrid: keeps its object on the lattice of the first active
// GridMovementsController in its parent's subtree whenever the object moves
// (while playing only when snapInPlayMode is set).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class GridMovementsController;

class SnapObjectToGrid : public plat::Behaviour {
  PLAT_COMPONENT(SnapObjectToGrid, plat::Behaviour)

 public:
  enum class AxisLock : int { None = 0, X = 1, Y = 2, Z = 3 };

  bool snapInPlayMode = false;
  bool snapInEditMode = true;
  AxisLock keepAxis = AxisLock::None;  ///< the world axis on which the object keeps its coordinate
  plat::Vec3 snapOffset;               ///< added to the lattice point
  plat::Ref<GridMovementsController> gridController;  ///< found at the last snap
  plat::Vec3 lastPosition;             ///< world position after the last snap

  void onEnable() override;
  void update() override;  ///< snaps when the object moved since the last snap and snapping is on
  /// Snaps once; nothing without a controller.
  void SnapToGrid();
  static void registerOps(plat::OpTable<SnapObjectToGrid>& t);
};

}  // namespace Vantorel
