#pragma once
// SpawnObjectsAndTheirVisuals: keeps a number of logic objects under one
// parent paired with visual objects under another (visual i follows object i).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class GameObject;
class Transform;
}

namespace Vantorel {

class SpawnObjectsAndTheirVisuals : public plat::Behaviour {
  PLAT_COMPONENT(SpawnObjectsAndTheirVisuals, plat::Behaviour)

 public:
  enum class TypeOfSpawner : int { ConveyorBelt = 0, FirstLineArea = 1 };

  plat::Ref<plat::GameObject> objectPrefab;  ///< template of an object; none = a bare cube
  plat::Ref<plat::GameObject> visualPrefab;  ///< template of a visual
  plat::Ref<plat::Transform> objectParent, visualParent;
  int numberOfObjects = 0;
  plat::Vec3 visualFollowOffset;             ///< a visual's offset from its object
  TypeOfSpawner spawnerType = TypeOfSpawner::ConveyorBelt;

  /// Removes the last objects and visuals beyond numberOfObjects (end of frame), adds the
  /// missing ones, and for belts gives each belt its visual's "ConveyorBelt" renderer.
  void AdjustChildCount();
  /// Adds objects (and a following visual each; a missing visual is skipped with a log).
  void AddMissingChildren(int missingCount);
  /// Removes the last excessCount children of parent at the end of the frame.
  void DeferRemoveExcessChildren(plat::Transform* parent, int excessCount);
  /// Removes every component of obj but its transform, at once.
  static void RemoveAllComponents(plat::GameObject* obj);
  /// Warns while the visual template or a parent is missing.
  void onValidate() override;
  static void registerOps(plat::OpTable<SpawnObjectsAndTheirVisuals>& t);
};

}  // namespace Vantorel
