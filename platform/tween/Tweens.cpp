/*
 * Turns a typed request on an engine object into a tween core and adds it to the current runtime's
 * TweenModule, which returns the handle. Most calls take the same path: resolve the Ref to a raw
 * pointer, give back an empty handle if that fails, then pass a getter and a setter to value(),
 * which builds a ValueTween around them. Rotations, paths, shakes, sequences and timers build
 * their own cores and add those directly. No state is kept here, so calls may come in any order,
 * but starting a tween needs a current runtime.
 */
#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/core/BlockAllocator.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/ProgressTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/ValueTween.h"

namespace plat {

namespace {
// The cast is unchecked. It holds because the accessors using it are handed the same target that
// their tween was created with, which was a Transform.
Transform* tf(Object* o) { return static_cast<Transform*>(o); }

// Tweens made in bulk come from the block pools, so the engine's pass over them reads memory in order.
template <class C, class... A>
std::shared_ptr<C> makeTween(A&&... args) {
  // allocate_shared puts the tween and its reference count in one allocation, so both come from
  // the pool.
  return std::allocate_shared<C>(BlockAllocator<C>(), std::forward<A>(args)...);
}
}  // namespace

// Failing to find a runtime is logged and not fatal, so each caller must test the result for null.
// It is public because the shake and punch helpers below are not members.
TweenModule* Tweens::engine() {
  Runtime* rt = Runtime::tryCurrent();
  if (!rt) {
    Log::error("tweens: no runtime exists");
    return nullptr;
  }
  return &rt->module<TweenModule>();
}

// Resolves the Ref once and names the failed call in the log. Callers return an empty handle on
// null and use the raw pointer from then on.
Transform* Tweens::check(const Ref<Transform>& t, const char* call) {
  Transform* p = t.get();
  if (!p) Log::error("tweens: ", call, " on a null or destroyed transform");
  return p;
}

// Callers name T explicitly, as in value<Vec3>, because T cannot be deduced from a lambda passed
// as a std::function. The getter is only stored here; the start value is read later, in
// ValueTween's setup or applyFrom. A null target is allowed and makes a free tween.
template <class T>
Tween Tweens::value(Object* target, std::function<T(Object*)> get, std::function<void(Object*, const T&)> set,
                    const T& end, float duration) {
  TweenModule* e = engine();
  if (!e) return {};
  return e->add(makeTween<ValueTween<T>>(target, std::move(get), std::move(set), end, duration));
}

// ---------------------------------------------------------------- position

Tween Tweens::move(const Ref<Transform>& t, const Vec3& to, float d) {
  Transform* p = check(t, "move");
  if (!p) return {};
  // The lambdas capture nothing and work on the object the tween passes in, so no second pointer
  // to the transform is kept in them.
  return value<Vec3>(p, [](Object* o) { return tf(o)->position(); },
                     [](Object* o, const Vec3& v) { tf(o)->setPosition(v); }, to, d);
}

Tween Tweens::localMove(const Ref<Transform>& t, const Vec3& to, float d) {
  Transform* p = check(t, "localMove");
  if (!p) return {};
  return value<Vec3>(p, [](Object* o) { return tf(o)->localPosition(); },
                     [](Object* o, const Vec3& v) { tf(o)->setLocalPosition(v); }, to, d);
}

namespace {
// Axis indexes the vector (0 is x, 1 is y, 2 is z) and Local picks the space. Both are template
// arguments, so each instantiation is a plain function that fits the getter type.
template <int Axis, bool Local>
float readAxis(Object* o) {
  Vec3 v = Local ? tf(o)->localPosition() : tf(o)->position();
  return v[Axis];
}
// Reads the whole position again on each write and replaces one component, so moveX and moveY can
// run together on one transform. With the position at (1, 2, 3), writeAxis<0, false> with 5 gives
// (5, 2, 3), keeping whatever y and z another tween has just set.
template <int Axis, bool Local>
void writeAxis(Object* o, const float& x) {
  Vec3 v = Local ? tf(o)->localPosition() : tf(o)->position();
  v[Axis] = x;
  if (Local) tf(o)->setLocalPosition(v);
  else tf(o)->setPosition(v);
}
template <int Axis>
float readScale(Object* o) {
  return tf(o)->localScale()[Axis];
}
// Rereads the scale for the same reason as writeAxis: tweens on different axes must not undo each
// other.
template <int Axis>
void writeScale(Object* o, const float& x) {
  Vec3 v = tf(o)->localScale();
  v[Axis] = x;
  tf(o)->setLocalScale(v);
}
}  // namespace

// Defines one single-axis move. #Name turns the method's name into the text that check() logs, so
// the message cannot drift from the method.
#define PLAT_AXIS_MOVE(Name, Axis, Local)                                        \
  Tween Tweens::Name(const Ref<Transform>& t, float to, float d) {              \
    Transform* p = check(t, #Name);                                              \
    if (!p) return {};                                                           \
    return value<float>(p, &readAxis<Axis, Local>, &writeAxis<Axis, Local>, to, d); \
  }
PLAT_AXIS_MOVE(moveX, 0, false)
PLAT_AXIS_MOVE(moveY, 1, false)
PLAT_AXIS_MOVE(moveZ, 2, false)
PLAT_AXIS_MOVE(localMoveX, 0, true)
PLAT_AXIS_MOVE(localMoveY, 1, true)
PLAT_AXIS_MOVE(localMoveZ, 2, true)
#undef PLAT_AXIS_MOVE

// ---------------------------------------------------------------- rotation and scale

Tween Tweens::rotate(const Ref<Transform>& t, const Vec3& to, float d, RotateMode m) {
  Transform* p = check(t, "rotate");
  // engine() is asked only when the transform is live, so a dead target logs one message, and the
  // single test of e covers both failures.
  TweenModule* e = p ? engine() : nullptr;
  if (!e) return {};
  // The closing flag is the only thing that differs from localRotate, which passes true.
  return e->add(makeTween<RotationTween>(*p, to, d, m, false));
}

Tween Tweens::localRotate(const Ref<Transform>& t, const Vec3& to, float d, RotateMode m) {
  Transform* p = check(t, "localRotate");
  TweenModule* e = p ? engine() : nullptr;
  if (!e) return {};
  return e->add(makeTween<RotationTween>(*p, to, d, m, true));
}

Tween Tweens::scale(const Ref<Transform>& t, const Vec3& to, float d) {
  Transform* p = check(t, "scale");
  if (!p) return {};
  return value<Vec3>(p, [](Object* o) { return tf(o)->localScale(); },
                     [](Object* o, const Vec3& v) { tf(o)->setLocalScale(v); }, to, d);
}

// Goes through the vector overload, which does the target check. An uneven scale ends up even: (1,
// 2, 1) scaled to 3 finishes at (3, 3, 3).
Tween Tweens::scale(const Ref<Transform>& t, float to, float d) { return scale(t, Vec3(to, to, to), d); }

// The scale counterpart of PLAT_AXIS_MOVE. It has no space argument because both accessors use the
// local scale.
#define PLAT_AXIS_SCALE(Name, Axis)                                        \
  Tween Tweens::Name(const Ref<Transform>& t, float to, float d) {        \
    Transform* p = check(t, #Name);                                        \
    if (!p) return {};                                                     \
    return value<float>(p, &readScale<Axis>, &writeScale<Axis>, to, d);    \
  }
PLAT_AXIS_SCALE(scaleX, 0)
PLAT_AXIS_SCALE(scaleY, 1)
PLAT_AXIS_SCALE(scaleZ, 2)
#undef PLAT_AXIS_SCALE

// ---------------------------------------------------------------- paths

Tween Tweens::path(const Ref<Transform>& t, std::vector<Vec3> points, float d, const PathOptions& o) {
  Transform* p = check(t, "path");
  TweenModule* e = p ? engine() : nullptr;
  if (!e) return {};
  // An empty list is refused before a core is built. Reading p->name() is valid here, since e is
  // non-null only when p is. A single point is accepted, because the path starts from the current
  // position.
  if (points.empty()) {
    Log::error("tweens: path on '", p->name(), "' has no points");
    return {};
  }
  // The points were taken by value and are moved on, so a caller's own list is not changed. The
  // closing false becomes true in localPath.
  return e->add(std::make_shared<PathTween>(*p, std::move(points), d, o, false));
}

Tween Tweens::localPath(const Ref<Transform>& t, std::vector<Vec3> points, float d, const PathOptions& o) {
  Transform* p = check(t, "localPath");
  TweenModule* e = p ? engine() : nullptr;
  if (!e) return {};
  if (points.empty()) {
    Log::error("tweens: localPath on '", p->name(), "' has no points");
    return {};
  }
  return e->add(std::make_shared<PathTween>(*p, std::move(points), d, o, true));
}

// ---------------------------------------------------------------- shakes and punches

namespace {
// Shared by the three shake calls. It repeats the null check because Tweens::check is private and
// this is a free function; call supplies the public method's name for the log.
Tween shake(const Ref<Transform>& t, ShakeTween::Channel ch, float d, const Vec3& s, int vib, float rnd, bool fade,
            const char* call) {
  Transform* p = t.get();
  if (!p) {
    Log::error("tweens: ", call, " on a null or destroyed transform");
    return {};
  }
  TweenModule* e = Tweens::engine();
  if (!e) return {};
  // The random source belongs to the runtime that owns the engine, so a shake draws from that
  // runtime's generator. A punch takes none.
  return e->add(ShakeTween::makeShake(*p, ch, d, s, vib, rnd, fade, e->runtime().random()));
}
// Takes the vector before the duration, like the public punch calls, while makePunch wants the
// duration first. Keep the swap in mind when changing either list.
Tween punch(const Ref<Transform>& t, ShakeTween::Channel ch, const Vec3& v, float d, int vib, float el,
            const char* call) {
  Transform* p = t.get();
  if (!p) {
    Log::error("tweens: ", call, " on a null or destroyed transform");
    return {};
  }
  TweenModule* e = Tweens::engine();
  if (!e) return {};
  return e->add(ShakeTween::makePunch(*p, ch, d, v, vib, el));
}
}  // namespace

// The three shake calls differ only in the channel and the logged name.
Tween Tweens::shakePosition(const Ref<Transform>& t, float d, const Vec3& s, int vib, float rnd, bool fade) {
  return shake(t, ShakeTween::Channel::Position, d, s, vib, rnd, fade, "shakePosition");
}
Tween Tweens::shakeScale(const Ref<Transform>& t, float d, const Vec3& s, int vib, float rnd, bool fade) {
  return shake(t, ShakeTween::Channel::Scale, d, s, vib, rnd, fade, "shakeScale");
}
Tween Tweens::shakeRotation(const Ref<Transform>& t, float d, const Vec3& s, int vib, float rnd, bool fade) {
  return shake(t, ShakeTween::Channel::Rotation, d, s, vib, rnd, fade, "shakeRotation");
}
// The same holds for the punches. vib and el are passed through without a range check here.
Tween Tweens::punchPosition(const Ref<Transform>& t, const Vec3& v, float d, int vib, float el) {
  return punch(t, ShakeTween::Channel::Position, v, d, vib, el, "punchPosition");
}
Tween Tweens::punchScale(const Ref<Transform>& t, const Vec3& v, float d, int vib, float el) {
  return punch(t, ShakeTween::Channel::Scale, v, d, vib, el, "punchScale");
}
Tween Tweens::punchRotation(const Ref<Transform>& t, const Vec3& v, float d, int vib, float el) {
  return punch(t, ShakeTween::Channel::Rotation, v, d, vib, el, "punchRotation");
}

// ---------------------------------------------------------------- interface and colours

namespace {
// These casts are unchecked like tf(). Each may be used only in accessors of a tween whose target
// was created as that type.
RectTransform* rt(Object* o) { return static_cast<RectTransform*>(o); }
Graphic* gr(Object* o) { return static_cast<Graphic*>(o); }
Material* mat(Object* o) { return static_cast<Material*>(o); }
// The counterpart of check() for other target types. T is deduced from the Ref, so the overloads
// of fade and color share it.
template <class T>
T* checked(const Ref<T>& r, const char* call) {
  T* p = r.get();
  if (!p) Log::error("tweens: ", call, " on a null or destroyed target");
  return p;
}
}  // namespace

Tween Tweens::anchoredMove(const Ref<RectTransform>& r, const Vec2& to, float d) {
  RectTransform* p = checked(r, "anchoredMove");
  if (!p) return {};
  return value<Vec2>(p, [](Object* o) { return rt(o)->anchoredPosition(); },
                     [](Object* o, const Vec2& v) { rt(o)->setAnchoredPosition(v); }, to, d);
}

Tween Tweens::anchoredMoveX(const Ref<RectTransform>& r, float to, float d) {
  RectTransform* p = checked(r, "anchoredMoveX");
  if (!p) return {};
  return value<float>(p, [](Object* o) { return rt(o)->anchoredPosition().x; },
                      [](Object* o, const float& x) {
                        // The rectangle's position is read again on each write, so an
                        // anchoredMoveY running at the same time keeps its y.
                        Vec2 v = rt(o)->anchoredPosition();
                        v.x = x;
                        rt(o)->setAnchoredPosition(v);
                      },
                      to, d);
}

Tween Tweens::anchoredMoveY(const Ref<RectTransform>& r, float to, float d) {
  RectTransform* p = checked(r, "anchoredMoveY");
  if (!p) return {};
  return value<float>(p, [](Object* o) { return rt(o)->anchoredPosition().y; },
                      [](Object* o, const float& y) {
                        Vec2 v = rt(o)->anchoredPosition();
                        v.y = y;
                        rt(o)->setAnchoredPosition(v);
                      },
                      to, d);
}

Tween Tweens::sizeDelta(const Ref<RectTransform>& r, const Vec2& to, float d) {
  RectTransform* p = checked(r, "sizeDelta");
  if (!p) return {};
  return value<Vec2>(p, [](Object* o) { return rt(o)->sizeDelta(); },
                     [](Object* o, const Vec2& v) { rt(o)->setSizeDelta(v); }, to, d);
}

Tween Tweens::fade(const Ref<Graphic>& g, float alpha, float d) {
  Graphic* p = checked(g, "fade");
  if (!p) return {};
  return value<float>(p, [](Object* o) { return gr(o)->alpha(); },
                      [](Object* o, const float& a) { gr(o)->setAlpha(a); }, alpha, d);
}

Tween Tweens::color(const Ref<Graphic>& g, const Color& to, float d) {
  Graphic* p = checked(g, "color");
  if (!p) return {};
  return value<Color>(p, [](Object* o) { return gr(o)->color(); },
                      [](Object* o, const Color& c) { gr(o)->setColor(c); }, to, d);
}

Tween Tweens::fade(const Ref<CanvasGroup>& g, float alpha, float d) {
  CanvasGroup* p = checked(g, "fade");
  if (!p) return {};
  return value<float>(p, [](Object* o) { return static_cast<CanvasGroup*>(o)->alpha(); },
                      [](Object* o, const float& a) { static_cast<CanvasGroup*>(o)->setAlpha(a); }, alpha, d);
}

// A material's alpha is part of its colour. The setter takes the current colour and swaps only the
// alpha, so other changes to red, green and blue survive. A color() tween writes all four
// channels, so running it with this one makes both write the alpha, and the later write in a frame
// wins.
Tween Tweens::fade(const Ref<Material>& m, float alpha, float d) {
  Material* p = checked(m, "fade");
  if (!p) return {};
  return value<float>(p, [](Object* o) { return mat(o)->color().a; },
                      [](Object* o, const float& a) { mat(o)->setColor(mat(o)->color().withAlpha(a)); }, alpha, d);
}

Tween Tweens::color(const Ref<Material>& m, const Color& to, float d) {
  Material* p = checked(m, "color");
  if (!p) return {};
  return value<Color>(p, [](Object* o) { return mat(o)->color(); },
                      [](Object* o, const Color& c) { mat(o)->setColor(c); }, to, d);
}

// Only the raw pointer goes on; the shared pointer is not captured by the tween. The caller must
// keep holding the material for as long as the tween should run.
Tween Tweens::fade(const std::shared_ptr<Material>& m, float alpha, float d) {
  return fade(Ref<Material>(m.get()), alpha, d);
}

Tween Tweens::color(const std::shared_ptr<Material>& m, const Color& to, float d) {
  return color(Ref<Material>(m.get()), to, d);
}

Tween Tweens::color(const Ref<Renderer>& r, const Color& to, float d) {
  Renderer* p = checked(r, "color");
  if (!p) return {};
  // A material missing at the start is reported here, once. If it goes missing later, the
  // accessors below cope without logging.
  if (!p->material()) {
    Log::error("tweens: color on '", p->name(), "' whose renderer has no material");
    return {};
  }
  // The renderer's own material is looked up each step, so it is never kept past the renderer.
  return value<Color>(p,
                      [](Object* o) {
                        auto m = static_cast<Renderer*>(o)->material();
                        // White stands in when the material is gone at the moment the start value
                        // is read, so the tween still has a colour to start from.
                        return m ? m->color() : Color::white();
                      },
                      [](Object* o, const Color& c) {
                        // Without a material the step writes nothing, and the tween runs on to its
                        // end.
                        if (auto m = static_cast<Renderer*>(o)->material()) m->setColor(c);
                      },
                      to, d);
}

// ---------------------------------------------------------------- free values

template <class T>
Tween Tweens::to(const Ref<Object>& target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(const T&)>> set, const T& end, float d) {
  Object* o = target.object();
  if (!o) {
    Log::error("tweens: value tween on a null or destroyed target");
    return {};
  }
  // Calling an empty std::function throws, and that would happen later inside the engine's pass.
  // The test must also come before the moves below, which empty get and set.
  if (!get || !set) {
    Log::error("tweens: value tween needs both a getter and a setter");
    return {};
  }
  // The caller's accessors take no object, so thin wrappers drop the argument. The target serves
  // only to bind the tween's lifetime.
  return value<T>(o, [g = std::move(get)](Object*) { return g(); },
                  [s = std::move(set)](Object*, const T& v) { s(v); }, end, d);
}

// type_identity_t keeps the accessors out of deduction, so lambdas can be passed and T comes from
// end alone. An end of 1.0f makes T float; a plain 1 would make it int, which has no instantiation
// below and would not link.
template <class T>
Tween Tweens::to(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(const T&)>> set,
                 const T& end, float d) {
  if (!get || !set) {
    Log::error("tweens: value tween needs both a getter and a setter");
    return {};
  }
  return value<T>(nullptr, [g = std::move(get)](Object*) { return g(); },
                  [s = std::move(set)](Object*, const T& v) { s(v); }, end, d);
}

// The bodies of to() live in this file, so other files can link only against the types listed
// here. A new type also needs its line in ValueTween.cpp, and must support adding, subtracting and
// scaling by a float.
#define PLAT_TO(T)                                                                                      \
  template Tween Tweens::to<T>(const Ref<Object>&, std::type_identity_t<std::function<T()>>,            \
                               std::type_identity_t<std::function<void(const T&)>>, const T&, float);   \
  template Tween Tweens::to<T>(std::type_identity_t<std::function<T()>>,                                \
                               std::type_identity_t<std::function<void(const T&)>>, const T&, float);
PLAT_TO(float)
PLAT_TO(Vec2)
PLAT_TO(Vec3)
PLAT_TO(Color)
#undef PLAT_TO

// ---------------------------------------------------------------- sequences, timers, control

Sequence Tweens::sequence() {
  TweenModule* e = engine();
  if (!e) return {};
  // The core is added to the engine while still empty. The returned Sequence wraps the same core,
  // so parts appended through it reach the one already added.
  auto s = std::make_shared<SequenceCore>();
  e->add(s);
  return Sequence(s);
}

Tween Tweens::delayedCall(float seconds, std::function<void()> f, bool unscaled) {
  TweenModule* e = engine();
  if (!e) return {};
  // A timer is a tween with no target whose duration is the delay and whose completion runs f.
  // Nothing ties it to an object, so whatever f captures must outlive the delay, or the handle
  // must be killed first.
  auto t = std::make_shared<ProgressTween>(nullptr, seconds, nullptr, nullptr);
  t->setEase(Ease::Linear);
  t->setUnscaled(unscaled);
  // The callback is set before add(), so the engine receives the timer fully configured.
  t->setOnComplete(std::move(f));
  return e->add(t);
}

// A dead target is logged and counts as 0 killed. Having no runtime gives 0 as well, logged by
// engine().
int Tweens::killAll(const Ref<Object>& target, bool complete) {
  Object* o = target.object();
  if (!o) {
    Log::error("tweens: killAll on a null or destroyed target");
    return 0;
  }
  TweenModule* e = engine();
  return e ? e->killAll(*o, complete) : 0;
}

int Tweens::killEverything(bool complete) {
  TweenModule* e = engine();
  return e ? e->killEverything(complete) : 0;
}

// Unlike killAll, a null or destroyed target is not logged: asking about it is legitimate and the
// answer is simply false.
bool Tweens::isTweening(const Ref<Object>& target) {
  Object* o = target.object();
  if (!o) return false;
  TweenModule* e = engine();
  // e is tested first, so countOf is not reached without an engine.
  return e && e->countOf(*o) > 0;
}

}  // namespace plat
