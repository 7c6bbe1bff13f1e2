#pragma once
// TableTween: a tween described by a table of named values, carried by a
// component on the object it moves, so game code can find it
// (getComponent<TableTween>()) and stop it by removing the component.
//   TableTween::scaleTo(go, {{"scale", Vec3(1, 1, 1)}, {"time", 0.5f}, {"easetype", "easeOutBack"}});
// Keys: "time" (seconds, default 1), "speed" (units per second, instead of
// time), "delay", "easetype" (by name, default easeOutExpo), "looptype"
// ("none", "loop", "pingPong"), "ignoretimescale", "islocal", "space"
// ("self" or "world", for rotateBy), "oncomplete" (an operation called by
// name on "oncompletetarget", default the tweened object), and the values:
// "position", "scale", "rotation" (Euler degrees), "amount" (rotateBy: full
// turns; shakePosition: offsets), "x", "y", "z" (one axis of them).
// Unknown easing or loop names are logged and the default is used.
// The tween pauses while its component is disabled or its object inactive,
// and ends when the component or the object is destroyed. When a tween of
// the same kind (move, scale, rotate, shake) starts on an object, the older
// running ones of that kind are stopped. A finished tween removes its
// component. A copied component (a copied object) does not run.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenArgs.h"

namespace plat {

class GameObject;
class Transform;

class TableTween final : public Behaviour {
  PLAT_COMPONENT(TableTween, Behaviour)

 public:
  enum class Kind { Move, Scale, Rotate, Shake };
  static constexpr Ease kDefaultEase = Ease::OutExpo;  ///< ease when the table names none

  TableTween() = default;
  TableTween(const TableTween& o);  ///< copies the description only: the copy does not run

  // Each starts a tween on the object and returns its component (null, logged, for a null object).
  static TableTween* moveTo(const Ref<GameObject>& go, const TweenArgs& a);
  static TableTween* moveFrom(const Ref<GameObject>& go, const TweenArgs& a);   ///< jumps to the values, moves back
  static TableTween* scaleTo(const Ref<GameObject>& go, const TweenArgs& a);
  static TableTween* scaleFrom(const Ref<GameObject>& go, const TweenArgs& a);  ///< jumps to the values, scales back
  static TableTween* rotateTo(const Ref<GameObject>& go, const TweenArgs& a);   ///< each angle the short way
  static TableTween* rotateBy(const Ref<GameObject>& go, const TweenArgs& a);   ///< "amount" in full turns
  static TableTween* shakePosition(const Ref<GameObject>& go, const TweenArgs& a);  ///< random offsets up to "amount", fading
  /// Stops and removes every table tween of the object (and of its children, inactive ones included).
  static int stop(const Ref<GameObject>& go, bool includeChildren = false);
  static int count(const Ref<GameObject>& go);  ///< running table tweens on the object

  Kind kind() const { return kind_; }                     ///< what it tweens
  const std::string& method() const { return method_; }  ///< "scaleTo", "moveFrom" ...
  bool isRunning() const { return tween_.isActive(); }   ///< its tween is still going (false for a copy)
  Tween tween() const { return tween_; }                  ///< the engine tween it drives

  void onEnable() override;   ///< resumes the tween
  void onDisable() override;  ///< pauses the tween
  void onDestroy() override;  ///< stops the tween

 private:
  using SetupFn = std::function<void(Transform&)>;
  using ApplyFn = std::function<void(Transform&, float progress)>;
  /// Adds the component and its engine tween; distance is what "speed" divides.
  static TableTween* launch(GameObject& go, Kind kind, const char* method, const TweenArgs& a, float distance,
                            SetupFn setup, ApplyFn apply);
  void finish();   // completion: calls the completion operation, removes the component
  void stopNow();  // stops the tween and removes the component

  Kind kind_ = Kind::Move;
  std::string method_;
  std::string onCompleteOp_;
  Ref<Object> onCompleteTarget_;
  Tween tween_;
};

}  // namespace plat
