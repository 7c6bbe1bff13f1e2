/*
 * Builds tweens from tables of named arguments, with one component on the object for each tween. A
 * call such as moveTo() checks the object, prepares a shared Span and gives launch() a setup and
 * an apply function. launch() reads the common keys, adds the component and hands the TweenModule
 * a ProgressTween that targets it. At the start, setup stops started tweens of the same kind on
 * the object and then reads the start values; later steps write the transform. finish() makes the
 * completion call and destroys the component.
 */
#include "platform/tween/TableTween.h"

#include <cctype>
#include <memory>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/ProgressTween.h"
#include "platform/tween/TweenModule.h"

namespace plat {

namespace {

// One list serves all the calls, so a known key that a given call does not use, such as "amount"
// in moveTo, passes without a warning. The comparison in launch() is exact, including case.
constexpr const char* kKnownKeys[] = {"scale", "time", "easetype", "delay", "position", "x", "y", "z",
                                      "looptype", "space", "amount", "islocal", "oncomplete",
                                      "oncompletetarget", "rotation", "speed", "ignoretimescale", "name"};

std::string lower(std::string s) {
  // tolower() is undefined for negative values, which a plain char can hold, hence the unsigned
  // cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Accepts a transform, a game object or another component. A null object fails the casts and gives
// null, which compose() reports as no live object.
Transform* transformOf(Object* o) {
  if (auto* t = dynamic_cast<Transform*>(o)) return t;
  if (auto* g = dynamic_cast<GameObject*>(o)) return &g->transform();
  if (auto* c = dynamic_cast<Component*>(o)) return &c->transform();
  return nullptr;
}

/// The value named `key` (a vector, a number for all axes, or an object whose transform gives it via
/// `fromTransform`), then the single axes "x", "y", "z" over it.
template <class F>
Vec3 compose(const TweenArgs& a, const char* key, Vec3 base, F fromTransform) {
  // A missing key leaves base in place, so axes the table does not mention keep their value: base
  // (1, 2, 3) with only y = 5 gives (1, 5, 3). A dead handle is logged and also leaves base, and
  // the single axes still apply.
  if (const TweenArgs::Value* v = a.find(key)) {
    if (v->kind() == TweenArgs::Value::Kind::Handle) {
      if (Transform* t = transformOf(v->handle())) base = fromTransform(*t);
      else Log::error("tween table: '", key, "' names no live object");
    } else {
      base = a.vector(key, base);
    }
  }
  if (a.has("x")) base.x = a.number("x", base.x);
  if (a.has("y")) base.y = a.number("y", base.y);
  if (a.has("z")) base.z = a.number("z", base.z);
  return base;
}

Vec3 readPos(const Transform& t, bool local) { return local ? t.localPosition() : t.position(); }
void writePos(Transform& t, bool local, const Vec3& p) {
  if (local) t.setLocalPosition(p);
  else t.setPosition(p);
}

}  // namespace

// Only the kind and method name are copied. The tween handle and completion data start at their
// defaults, so the copy does not control the tween of the original.
TableTween::TableTween(const TableTween& o) : Behaviour(o), kind_(o.kind_), method_(o.method_) {}

TableTween* TableTween::launch(GameObject& go, Kind kind, const char* method, const TweenArgs& a, float distance,
                               SetupFn setup, ApplyFn apply) {
  for (const std::string& k : a.keys()) {
    bool known = false;
    for (const char* n : kKnownKeys) known = known || k == n;
    if (!known) Log::warning("tween table: ", method, " on '", go.name(), "' ignores the unknown key '", k, "'");
  }
  float time = a.number("time", 1.0f);
  if (a.has("speed")) {
    float speed = a.number("speed", 0);
    // A valid speed replaces the time: distance 6 at speed 2 takes 3 seconds. The unit follows the
    // caller's distance, for example degrees for rotations.
    if (speed > 0) time = distance / speed;
    else Log::error("tween table: ", method, " on '", go.name(), "' has a speed that is not positive; using the time");
  }
  Ease ease = kDefaultEase;
  if (a.has("easetype")) {
    std::string name = a.text("easetype", "");
    if (!Easing::parse(name, ease)) {
      Log::error("tween table: unknown easing '", name, "' in ", method, " on '", go.name(), "'; using ",
                 Easing::name(kDefaultEase));
      // The failed parse was given ease to write to, so the default is set again.
      ease = kDefaultEase;
    }
  }
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  if (a.has("looptype")) {
    std::string name = lower(a.text("looptype", "none"));
    // Both repeating types are endless (-1 loops); "pingpong" also runs back and forth. Other
    // names keep the single loop.
    if (name == "loop") loops = -1;
    else if (name == "pingpong") loops = -1, loopType = LoopType::Yoyo;
    else if (name != "none")
      Log::error("tween table: unknown loop type '", name, "' in ", method, " on '", go.name(), "'; using none");
  }

  TweenModule& engine = go.runtime().module<TweenModule>();
  TableTween* tt = go.addComponent<TableTween>();
  tt->kind_ = kind;
  tt->method_ = method;
  tt->onCompleteOp_ = a.text("oncomplete", "");
  // Without the key the object itself is the target. A key that is present but names nothing live
  // stays null and does not fall back to the object.
  Object* completeTarget = a.has("oncompletetarget") ? a.handle("oncompletetarget") : &go;
  tt->onCompleteTarget_ = Ref<Object>(completeTarget);
  if (!completeTarget && !tt->onCompleteOp_.empty())
    Log::error("tween table: ", method, " on '", go.name(), "' has no live completion target");

  // The engine tween targets the component: removing it (or destroying the object) ends the tween.
  auto core = std::make_shared<ProgressTween>(
      tt, time,
      [setup = std::move(setup)](Object* o) {
        auto* self = static_cast<TableTween*>(o);
        // Runs at the start, not at launch, so a running move goes on while a new one waits out
        // its delay. Tweens that have not started are left alone and will stop this one when their
        // turn comes. Stopping comes before setup, which then reads the values the old tween left
        // behind.
        for (TableTween* other : self->gameObject().getComponents<TableTween>()) {
          if (other == self || other->kind_ != self->kind_ || !other->tween_.isActive()) continue;
          auto c = other->tween_.core();
          if (c && c->started()) other->stopNow();
        }
        if (setup) setup(self->transform());
      },
      [apply = std::move(apply)](Object* o, float p, int) {
        if (apply) apply(static_cast<TableTween*>(o)->transform(), p);
      });
  core->setEase(ease);
  core->setLoops(loops, loopType);
  core->setDelay(a.number("delay", 0));
  core->setUnscaled(a.flag("ignoretimescale", false));
  // The completion function holds a Ref and looks the component up when called, so a destroyed
  // component is skipped.
  Ref<TableTween> self(tt);
  core->setOnComplete([self] {
    if (TableTween* t = self.get()) t->finish();
  });
  tt->tween_ = engine.add(core);
  // A tween launched on an inactive object waits here until onEnable() plays it.
  if (!tt->isActiveAndEnabled()) tt->tween_.pause();
  return tt;
}

// A game object target gets the operation as a message, while another object has it called
// directly. The target is looked up only now because it may have been destroyed during the tween.
void TableTween::finish() {
  if (!onCompleteOp_.empty()) {
    Object* t = onCompleteTarget_.object();
    if (!t) Log::error("tween table: the completion target of ", method_, " on '", name(), "' is gone");
    else if (auto* g = dynamic_cast<GameObject*>(t)) g->sendMessage(onCompleteOp_);
    else callOp(*t, onCompleteOp_);
  }
  // The completion call may itself have destroyed this component, so destruction is requested only
  // if it is not already pending.
  if (!pendingDestroy()) gameObject().runtime().destroy(this);
}

void TableTween::stopNow() {
  tween_.kill();
  if (!pendingDestroy()) gameObject().runtime().destroy(this);
}

// The tween follows the component: disabling pauses it, enabling plays it again and destruction
// kills it.
void TableTween::onEnable() { tween_.play(); }
void TableTween::onDisable() { tween_.pause(); }
void TableTween::onDestroy() { tween_.kill(); }

int TableTween::stop(const Ref<GameObject>& go, bool includeChildren) {
  GameObject* g = go.get();
  if (!g) {
    Log::error("tween table: stop on a null or destroyed object");
    return 0;
  }
  std::vector<TableTween*> all =
      includeChildren ? g->getComponentsInChildren<TableTween>(true) : g->getComponents<TableTween>();
  for (TableTween* t : all) t->stopNow();
  // The result is the number of components found, including paused ones, whereas count() includes
  // only those that are running.
  return static_cast<int>(all.size());
}

int TableTween::count(const Ref<GameObject>& go) {
  GameObject* g = go.get();
  if (!g) return 0;
  int n = 0;
  for (TableTween* t : g->getComponents<TableTween>()) n += t->isRunning() ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- the calls

namespace {
// Values shared by a call's setup and apply functions. Both hold the same shared_ptr, so what
// setup stores is what apply reads after the call has returned. rotateBy() keeps its total degrees
// in `to` and its start rotation in `q`.
struct Span {
  Vec3 from, to;
  Quat q;
};
GameObject* need(const Ref<GameObject>& go, const char* method) {
  GameObject* g = go.get();
  if (!g) Log::error("tween table: ", method, " on a null or destroyed object");
  return g;
}
}  // namespace

TableTween* TableTween::moveTo(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "moveTo");
  if (!g) return nullptr;
  const bool local = a.flag("islocal", false);
  auto s = std::make_shared<Span>();
  const Vec3 now = readPos(g->transform(), local);
  // Captures the table by value because it runs again at the start, after this call has returned.
  auto target = [a, local](const Vec3& base) {
    return compose(a, "position", base, [local](Transform& t) { return readPos(t, local); });
  };
  // The target is worked out twice: here to get a distance for "speed", and in setup from the
  // position at the actual start, which may differ after a delay. A target object is therefore
  // followed until the start and not after it.
  return launch(
      *g, Kind::Move, "moveTo", a, Vec3::distance(now, target(now)),
      [s, local, target](Transform& t) {
        s->from = readPos(t, local);
        s->to = target(s->from);
      },
      [s, local](Transform& t, float p) { writePos(t, local, Vec3::lerpUnclamped(s->from, s->to, p)); });
}

TableTween* TableTween::moveFrom(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "moveFrom");
  if (!g) return nullptr;
  const bool local = a.flag("islocal", false);
  auto s = std::make_shared<Span>();
  // The end must be read before the jump below overwrites the current position.
  s->to = readPos(g->transform(), local);
  s->from = compose(a, "position", s->to, [local](Transform& t) { return readPos(t, local); });
  writePos(g->transform(), local, s->from);  // jumps to the start values at once
  // No setup function is needed as both ends are already known. The jump happens even when there
  // is a delay, so the object waits at the start values.
  return launch(*g, Kind::Move, "moveFrom", a, Vec3::distance(s->from, s->to), nullptr,
                [s, local](Transform& t, float p) { writePos(t, local, Vec3::lerpUnclamped(s->from, s->to, p)); });
}

TableTween* TableTween::scaleTo(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "scaleTo");
  if (!g) return nullptr;
  auto s = std::make_shared<Span>();
  auto target = [a](const Vec3& base) {
    return compose(a, "scale", base, [](Transform& t) { return t.localScale(); });
  };
  const Vec3 now = g->transform().localScale();
  // Distance is measured in scale units: going from (1, 1, 1) to (2, 1, 1) at speed 0.5 takes 2
  // seconds.
  return launch(
      *g, Kind::Scale, "scaleTo", a, Vec3::distance(now, target(now)),
      [s, target](Transform& t) {
        s->from = t.localScale();
        s->to = target(s->from);
      },
      [s](Transform& t, float p) { t.setLocalScale(Vec3::lerpUnclamped(s->from, s->to, p)); });
}

TableTween* TableTween::scaleFrom(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "scaleFrom");
  if (!g) return nullptr;
  auto s = std::make_shared<Span>();
  // As in moveFrom(), the current scale is saved as the end before the start scale is written.
  s->to = g->transform().localScale();
  s->from = compose(a, "scale", s->to, [](Transform& t) { return t.localScale(); });
  g->transform().setLocalScale(s->from);
  return launch(*g, Kind::Scale, "scaleFrom", a, Vec3::distance(s->from, s->to), nullptr,
                [s](Transform& t, float p) { t.setLocalScale(Vec3::lerpUnclamped(s->from, s->to, p)); });
}

TableTween* TableTween::rotateTo(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "rotateTo");
  if (!g) return nullptr;
  const bool local = a.flag("islocal", false);
  auto read = [local](const Transform& t) { return local ? t.localEulerAngles() : t.eulerAngles(); };
  auto s = std::make_shared<Span>();
  auto target = [a, read](const Vec3& base) {
    // From 350 to 10 the end becomes 370, so the interpolation turns 20 degrees forward instead of
    // 340 back.
    Vec3 e = compose(a, "rotation", base, read);
    // Each angle turns the short way from where it starts.
    return Vec3(base.x + mathf::deltaAngle(base.x, e.x), base.y + mathf::deltaAngle(base.y, e.y),
                base.z + mathf::deltaAngle(base.z, e.z));
  };
  const Vec3 now = read(g->transform());
  return launch(
      *g, Kind::Rotate, "rotateTo", a, Vec3::distance(now, target(now)),
      [s, read, target](Transform& t) {
        s->from = read(t);
        s->to = target(s->from);
      },
      [s, local](Transform& t, float p) {
        // The angles are interpolated before the quaternion is made, which is why an end beyond
        // 360 works here.
        Quat q = Quat::euler(Vec3::lerpUnclamped(s->from, s->to, p));
        if (local) t.setLocalRotation(q);
        else t.setRotation(q);
      });
}

TableTween* TableTween::rotateBy(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "rotateBy");
  if (!g) return nullptr;
  const std::string space = lower(a.text("space", "self"));
  if (space != "self" && space != "world")
    Log::error("tween table: unknown space '", space, "' in rotateBy on '", g->name(), "'; using self");
  const bool world = space == "world";
  auto s = std::make_shared<Span>();
  // Amounts are full turns, so 0.25 means 90 degrees. An object given as the amount counts as
  // zero.
  s->to = compose(a, "amount", Vec3(), [](Transform&) { return Vec3(); }) * 360.0f;
  return launch(
      *g, Kind::Rotate, "rotateBy", a, s->to.magnitude(),
      [s, world](Transform& t) { s->q = world ? t.rotation() : t.localRotation(); },
      [s, world](Transform& t, float p) {
        // The turn is built from the whole angle and the saved start at each step, so errors do
        // not add up and turns above 180 degrees are kept: amount 1 is at 180 degrees at half
        // progress.
        Quat turn = Quat::euler(s->to * p);
        // On the left the turn is about the world axes; on the right it is about the object's own
        // axes.
        if (world) t.setRotation(turn * s->q);
        else t.setLocalRotation(s->q * turn);
      });
}

TableTween* TableTween::shakePosition(const Ref<GameObject>& go, const TweenArgs& a) {
  GameObject* g = need(go, "shakePosition");
  if (!g) return nullptr;
  const bool local = a.flag("islocal", false);
  auto s = std::make_shared<Span>();
  s->to = compose(a, "amount", Vec3(), [](Transform&) { return Vec3(); });
  return launch(
      *g, Kind::Shake, "shakePosition", a, s->to.magnitude(),
      [s, local](Transform& t) { s->from = readPos(t, local); },
      [s, local](Transform& t, float p) {
        // The last step writes the exact start position, leaving no remainder of the shake.
        if (p >= 1) {
          writePos(t, local, s->from);
          return;
        }
        // A fresh random offset each step, shrinking as the shake runs out.
        RandomSource& r = t.gameObject().runtime().random();
        // With amount 2 on x and progress 0.75, the offset on x is at most 0.5 either way.
        const float k = 1 - p;
        Vec3 o(r.range(-s->to.x, s->to.x), r.range(-s->to.y, s->to.y), r.range(-s->to.z, s->to.z));
        // Offsets are added to the saved start, not to the current position, so the object cannot
        // drift away.
        writePos(t, local, s->from + o * k);
      });
}

}  // namespace plat
