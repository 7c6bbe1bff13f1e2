/*
 * Advances the enabled animation players each frame and carries their clip events and animated
 * colours to game objects. Components join and leave the lists through add and remove, and
 * animationPhase walks copies of those lists. The static helpers work without a module instance:
 * the colour setter is one value for the whole process, while the record of logged lines belongs
 * to the current runtime's module.
 */
#include "platform/anim/AnimationModule.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace plat {

namespace {

// A function-local static, built on first use and shared by every runtime; an empty function means
// the default setter applies.
AnimationModule::ColorSetter& customColorSetter() {
  static AnimationModule::ColorSetter setter;
  return setter;
}

bool defaultColorSetter(GameObject& go, const Color& c) {
  if (SpriteRenderer* s = go.getComponent<SpriteRenderer>()) {
    s->setColor(c);
    return true;
  }
  if (Renderer* r = go.getComponent<Renderer>())
    if (std::shared_ptr<Material> m = r->material()) {
      m->setColor(c);
      return true;
    }
  return false;
}

// Also drops references whose object is gone, so dead entries do not pile up.
template <class T>
void eraseRef(std::vector<Ref<T>>& list, T& item) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item || !r; }),
             list.end());
}

// Adding a component already listed changes nothing, so it cannot advance twice in a frame.
template <class T>
void addRef(std::vector<Ref<T>>& list, T& item) {
  for (const Ref<T>& r : list)
    if (r.get() == &item) return;
  list.emplace_back(item);
}

}  // namespace

AnimationModule::AnimationModule(Runtime& rt) : RuntimeModule(rt) {}

void AnimationModule::animationPhase() {
  const float dt = runtime().time().deltaTime;
  // Snapshots: callbacks of events may enable, disable or destroy players.
  const std::vector<Ref<Animation>> anims = animations_;
  // Each reference is tested again here because an earlier callback may have destroyed or disabled
  // that player.
  for (const Ref<Animation>& r : anims)
    if (Animation* a = r.get())
      if (a->isActiveAndEnabled()) runtime().safeCall(*a, "animation", [&] { a->advance(dt); });
  // Copied after the animations have run, so an animator enabled by an animation's event still
  // advances this frame.
  const std::vector<Ref<Animator>> ctrls = animators_;
  for (const Ref<Animator>& r : ctrls)
    if (Animator* a = r.get())
      if (a->isActiveAndEnabled()) runtime().safeCall(*a, "animator", [&] { a->advance(dt); });
}

void AnimationModule::add(Animation& a) { addRef(animations_, a); }
void AnimationModule::remove(Animation& a) { eraseRef(animations_, a); }
void AnimationModule::add(Animator& a) { addRef(animators_, a); }
void AnimationModule::remove(Animator& a) { eraseRef(animators_, a); }

size_t AnimationModule::activeCount() const {
  size_t n = 0;
  for (const auto& r : animations_) n += r ? 1 : 0;
  for (const auto& r : animators_) n += r ? 1 : 0;
  return n;
}

void AnimationModule::setColorSetter(ColorSetter setter) { customColorSetter() = std::move(setter); }

void AnimationModule::applyColor(GameObject& go, const Color& c) {
  const ColorSetter& custom = customColorSetter();
  const bool taken = custom ? custom(go, c) : defaultColorSetter(go, c);
  if (!taken) reportOnce("animated colour on '" + go.name() + "': the object has nothing to colour");
}

void AnimationModule::sendEvent(GameObject& go, const std::string& clipName, const AnimationEvent& e) {
  if (go.sendMessage(e.op, e.arg, false)) return;
  reportOnce("animation event '" + e.op + "' of clip '" + clipName + "' on '" + go.name() +
             "': no component has that operation");
}

void AnimationModule::reportOnce(const std::string& line) {
  Runtime* rt = Runtime::tryCurrent();
  // insert reports false for a line already recorded. Without a current runtime there is no
  // record, so the line is logged on each call.
  if (rt && !rt->module<AnimationModule>().reported_.insert(line).second) return;
  Log::error(line);
}

}  // namespace plat
