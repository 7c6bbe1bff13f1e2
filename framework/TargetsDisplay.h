#pragma once
// TargetsDisplay: one interface instance per target colour with its icon and
// count; counting a colour down updates its "current/goal" text.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace plat {
class GameObject;
class Sprite;
class Transform;
}

namespace Vantorel {

class TargetsDisplay : public plat::Behaviour {
  PLAT_COMPONENT(TargetsDisplay, plat::Behaviour)

 public:
  struct TargetData {
    plat::Color color{0, 0, 0, 0};
    int targetCount = 0;   ///< the goal
    int currentCount = 0;  ///< collected so far
  };
  struct ColorIconMapping {
    plat::Color color;
    std::shared_ptr<plat::Sprite> icon;
  };

  bool updateTargets = false;                          ///< editor convenience; read by nothing
  int targetCount = 1;                                 ///< number of targets
  std::vector<TargetData> targetsList;                 ///< one per target
  std::vector<ColorIconMapping> colorIconMappings;     ///< icon per colour
  plat::Ref<plat::GameObject> targetUIPrefab;          ///< one instance per target
  plat::Ref<plat::Transform> targetsHolder;            ///< parent of the instances
  plat::Ref<plat::Transform> background1, background2; ///< widened with the target count
  plat::Ref<plat::Transform> texts;                    ///< read by nothing
  float scaleOffset = 1;                               ///< base width of the backgrounds
  std::vector<plat::Ref<plat::GameObject>> targetUIInstances;  ///< the instances, in target order

  /// Sizes the list and the instances to targetCount, shows each target's icon and goal, and
  /// widens the backgrounds to scaleOffset + targetCount. Without template or holder: logged.
  void UpdateTargets();
  /// For every instance: the icon of its target's colour and the goal as text.
  void UpdateTargetVisuals();
  /// The first target of that colour counts one down (not below 0); its text shows "current/goal".
  void DecreaseTargetCounter(const plat::Color& targetColor);
  /// Icon of the first mapping of an equal colour; null (logged) when none matches.
  std::shared_ptr<plat::Sprite> GetIconForColor(const plat::Color& color) const;
  static void registerOps(plat::OpTable<TargetsDisplay>& t);

 private:
  void showTarget(size_t i);
};

}  // namespace Vantorel
