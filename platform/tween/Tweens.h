#pragma once
// Tweens: the typed calls that start tweens on engine objects, for game code.
//   Tweens::localMove(t, {0, 2, 0}, 0.5f).ease(Ease::OutBack).onComplete([] { ... });
//   Tweens::killAll(t, true);
// Every call returns a Tween handle. A null or destroyed target is logged and
// gives an empty handle. Tweens advance in the frame's tween phase, die with
// their target, and keep running while the target is inactive (only a
// destroyed target stops them).
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace plat {

class CanvasGroup;
class Graphic;
class RectTransform;
class Renderer;
class Transform;
class TweenModule;

class Tweens {
 public:
  // Position.
  static Tween move(const Ref<Transform>& t, const Vec3& to, float duration);        ///< world position
  static Tween localMove(const Ref<Transform>& t, const Vec3& to, float duration);   ///< local position
  static Tween moveX(const Ref<Transform>& t, float to, float duration);             ///< world x only
  static Tween moveY(const Ref<Transform>& t, float to, float duration);             ///< world y only
  static Tween moveZ(const Ref<Transform>& t, float to, float duration);             ///< world z only
  static Tween localMoveX(const Ref<Transform>& t, float to, float duration);        ///< local x only
  static Tween localMoveY(const Ref<Transform>& t, float to, float duration);        ///< local y only
  static Tween localMoveZ(const Ref<Transform>& t, float to, float duration);        ///< local z only

  // Rotation (Euler degrees).
  static Tween rotate(const Ref<Transform>& t, const Vec3& to, float duration, RotateMode m = RotateMode::Fast);
  static Tween localRotate(const Ref<Transform>& t, const Vec3& to, float duration,
                           RotateMode m = RotateMode::Fast);

  // Scale (local).
  static Tween scale(const Ref<Transform>& t, const Vec3& to, float duration);
  static Tween scale(const Ref<Transform>& t, float to, float duration);             ///< the same on every axis
  static Tween scaleX(const Ref<Transform>& t, float to, float duration);
  static Tween scaleY(const Ref<Transform>& t, float to, float duration);
  static Tween scaleZ(const Ref<Transform>& t, float to, float duration);

  // Paths: from the current position through the points (world or local).
  static Tween path(const Ref<Transform>& t, std::vector<Vec3> points, float duration, const PathOptions& o = {});
  static Tween localPath(const Ref<Transform>& t, std::vector<Vec3> points, float duration,
                         const PathOptions& o = {});

  // Vibrations around the current value, ending on it.
  static Tween shakePosition(const Ref<Transform>& t, float duration, const Vec3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween shakeScale(const Ref<Transform>& t, float duration, const Vec3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  static Tween shakeRotation(const Ref<Transform>& t, float duration, const Vec3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween punchPosition(const Ref<Transform>& t, const Vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween punchScale(const Ref<Transform>& t, const Vec3& punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween punchRotation(const Ref<Transform>& t, const Vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);

  // Interface rectangles (anchored position).
  static Tween anchoredMove(const Ref<RectTransform>& r, const Vec2& to, float duration);
  static Tween anchoredMoveX(const Ref<RectTransform>& r, float to, float duration);
  static Tween anchoredMoveY(const Ref<RectTransform>& r, float to, float duration);
  static Tween sizeDelta(const Ref<RectTransform>& r, const Vec2& to, float duration);

  // Colours and fades: images and texts (own colour), canvas groups, materials, a renderer's own material.
  static Tween fade(const Ref<Graphic>& g, float alpha, float duration);
  static Tween color(const Ref<Graphic>& g, const Color& to, float duration);
  static Tween fade(const Ref<CanvasGroup>& g, float alpha, float duration);
  static Tween fade(const Ref<Material>& m, float alpha, float duration);
  static Tween color(const Ref<Material>& m, const Color& to, float duration);
  static Tween fade(const std::shared_ptr<Material>& m, float alpha, float duration);   ///< a held material
  static Tween color(const std::shared_ptr<Material>& m, const Color& to, float duration);
  static Tween color(const Ref<Renderer>& r, const Color& to, float duration);  ///< slot 0, own copy

  // Any value (T: float, Vec2, Vec3 or Color) through accessors: bound to a target (stops when it is
  // destroyed, the accessors are not called again) or free.
  template <class T>
  static Tween to(const Ref<Object>& target, std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(const T&)>> set, const T& end, float duration);
  template <class T>
  static Tween to(std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(const T&)>> set, const T& end, float duration);

  // Timelines and timers.
  static Sequence sequence();                                                 ///< an empty sequence
  /// Calls f after `seconds` (scaled time, or real time when unscaled); kill the handle to cancel.
  static Tween delayedCall(float seconds, std::function<void()> f, bool unscaled = false);

  // Control.
  /// Kills the tweens of an object or of its components (a sequence with a part on it counts); returns how many.
  static int killAll(const Ref<Object>& target, bool complete = false);
  static int killEverything(bool complete = false);                       ///< every tween
  static bool isTweening(const Ref<Object>& target);                     ///< it has an active tween
  static TweenModule* engine();                                          ///< the current runtime's engine (logged when none)

 private:
  template <class T>
  static Tween value(Object* target, std::function<T(Object*)> get, std::function<void(Object*, const T&)> set,
                     const T& end, float duration);
  static Transform* check(const Ref<Transform>& t, const char* call);
};

}  // namespace plat
