#pragma once
// CanvasGroup: fades and gates a whole interface subtree: its alpha multiplies
// the shown colour of every graphic below it, and it can stop the subtree from
// taking pointer ray casts or from being interactable. Groups multiply with
// the groups above them unless ignoreParentGroups is set.
#include "platform/core/Behaviour.h"

namespace plat {

class GameObject;

class CanvasGroup final : public Behaviour {
  PLAT_COMPONENT(CanvasGroup, Behaviour)

 public:
  CanvasGroup() = default;

  float alpha() const { return alpha_; }                        ///< 0..1
  void setAlpha(float a);                                       ///< clamped to 0..1
  bool interactable() const { return interactable_; }           ///< controls below react to the pointer
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }       ///< elements below take ray casts
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }  ///< stops the walk to groups above
  void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  /// Product of the alphas of the enabled groups on and above the object.
  static float groupAlpha(const GameObject& go);
  /// False when an enabled group on or above the object does not block ray casts.
  static bool allowsRaycasts(const GameObject& go);
  /// False when an enabled group on or above the object is not interactable.
  static bool allowsInteraction(const GameObject& go);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace plat
