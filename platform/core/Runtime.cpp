/*
 * Drives the frame loop of one runtime and owns its game objects, scenes and modules. step() runs
 * the phases in a fixed order: time, starts, fixed steps, updates, routines, late updates,
 * drawing, then deferred destruction and scene changes. Activation goes through refreshComponent,
 * which compares what a component should receive with its delivered_ flag and updates the callback
 * lists and the start queue. Those lists, the scene roots and the object array hold entries
 * addressed by an index stored in the object itself, so removal writes null and a later pass
 * closes the gaps. Game callbacks may destroy almost anything, so loops around them hold Ref
 * handles and test them again after each call.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/PrefStore.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace plat {

namespace {
std::vector<Runtime*> g_stack;  // the current runtime is the newest one alive
}

Runtime::Runtime(RuntimeConfig cfg)
    : cfg_(std::move(cfg)), routines_(*this), active_(std::make_unique<SceneData>()) {
  random_.seed(cfg_.seed);
  persistent_.name = "DontDestroyOnLoad";
  persistent_.kind = SceneData::Persistent;
  templateScene_.name = "Templates";
  templateScene_.kind = SceneData::Templates;
  active_->name = "Untitled";
  scenes_ = std::make_unique<SceneManager>(*this);
  templates_ = std::make_unique<TemplateRegistry>(*this);
  // Pushed last: while the members above are built, current() still names an older runtime or
  // finds none, so they receive this one by reference.
  g_stack.push_back(this);
}

Runtime::~Runtime() {
  // Objects first, with their disable / destroy callbacks, while modules still exist.
  for (SceneData* s : {active_.get(), &persistent_}) unloadScene(*s);
  for (auto& o : objects_) o.reset();  // templates: never awoken, no callbacks
  objects_.clear();
  pendingModules_.clear();
  modules_.clear();
  moduleByType_.clear();
  if (prefs_) prefs_->save();
  // Removed by value, not popped, because runtimes may end in a different order than they began.
  // It stays on the stack until here, so callbacks run by the unloading above can still find a
  // current runtime.
  g_stack.erase(std::remove(g_stack.begin(), g_stack.end(), this), g_stack.end());
}

// Aborts when there is no runtime, so the returned reference is always to a live one. Code that
// may run without a runtime uses tryCurrent, which gives null instead.
Runtime& Runtime::current() {
  if (g_stack.empty()) {
    Log::error("no runtime exists");
    std::abort();
  }
  return *g_stack.back();
}

Runtime* Runtime::tryCurrent() { return g_stack.empty() ? nullptr : g_stack.back(); }

// Opened on first use. The destructor and quit() test prefs_ directly instead of calling this, so
// a run that never touched preferences does not create the store just to save it.
PrefStore& Runtime::prefs() {
  if (!prefs_) {
    std::error_code ec;
    std::filesystem::create_directories(cfg_.dataDir, ec);
    prefs_ = std::make_unique<PrefStore>((std::filesystem::path(cfg_.dataDir) / "prefs.db").string());
  }
  return *prefs_;
}

// ---------------------------------------------------------------- frame

void Runtime::step(float dt) {
  inFrame_ = true;
  // 1. Time, input.
  if (dt < 0) dt = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a dt of 0.5 gives a
  // deltaTime of 0.2, while unscaledTime still advances by 0.5.
  time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  for (auto& m : modules_) m->frameBegin();
  // 2. First-frame callbacks.
  runStarts();
  // 3. Fixed steps.
  fixedAccumulator_ += time_.deltaTime;
  // Runs as many whole fixed steps as the saved-up time covers. With a step of 0.02 and 0.05
  // saved, two steps run and 0.01 carries over to the next frame. The small tolerance lets a sum
  // that rounding left just short of a full step still count, and the cap of 16 bounds the work of
  // one slow frame.
  for (int n = 0; fixedAccumulator_ >= time_.fixedDeltaTime - 1e-7 && n < 16; ++n) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    const float frameDelta = time_.deltaTime;
    // Code that reads deltaTime inside a fixed step sees the fixed length. The frame's own value
    // is put back after each step, because the later phases need it.
    time_.deltaTime = time_.fixedDeltaTime;
    time_.inFixedStep = true;
    runList<kFixed>("fixedUpdate");
    for (auto& m : modules_) m->fixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  if (fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;  // drop what the step cap left
  // 4. Pointer callbacks.
  for (auto& m : modules_) m->pointerPhase();
  // 5. Per-frame callbacks.
  runList<kUpdate>("update");
  // 6. Routines and delayed calls.
  routines_.runDue();
  // 7. Tweens and clip animation.
  for (auto& m : modules_) m->animationPhase();
  // 8. Late-frame callbacks.
  runList<kLate>("lateUpdate");
  // 9. Drawing.
  for (auto& m : modules_) m->drawPhase();
  // 10. End-of-frame routines.
  routines_.runEndOfFrame();
  // 11. Deferred destruction, then a requested scene change.
  flushDestroyQueue();
  if (scenes_->processPending())
    for (auto& m : modules_) m->sceneChanged();
  for (auto& m : modules_) m->frameEnd();
  inFrame_ = false;
  // Waiting modules join only after the last loop over modules_, as an insertion during one of
  // those loops would invalidate its iterator.
  for (auto& m : pendingModules_) insertModule(std::move(m));
  pendingModules_.clear();
}

// Keeps modules_ sorted by order(), with equal orders in insertion order: adding a 2 to 1, 2, 2, 3
// places it just before the 3.
void Runtime::insertModule(std::unique_ptr<RuntimeModule> m) {
  auto pos = modules_.begin();
  while (pos != modules_.end() && (*pos)->order() <= m->order()) ++pos;
  modules_.insert(pos, std::move(m));
}

// Walks by index and reads the size each time round, since a start() may enlarge the queue and
// move its storage.
void Runtime::runStarts() {
  // Components enabled by a start() join the queue's end and start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    // The slot is given up before any test. A component that is disabled when its turn comes
    // therefore leaves the queue unstarted, and refreshComponent can queue it again when it is
    // next enabled.
    c->startSlot_ = -1;
    if (c->started_ || !c->delivered_ || c->pendingDestroy_) continue;
    // Set before the call, so start() is not attempted a second time, whatever happens inside it.
    // It is also set for components without a start callback, because runList skips those not
    // marked started.
    c->started_ = true;
    if (c->type().flags() & kCbStart) safeCall(*c, "start", [c] { c->start(); });
  }
  startQueue_.clear();
}

// Writes null instead of erasing: the other queued components store their positions, and runStarts
// may be in the middle of the queue.
void Runtime::unqueueStart(Component& c) {
  if (c.startSlot_ < 0) return;
  startQueue_[static_cast<size_t>(c.startSlot_)] = nullptr;
  c.startSlot_ = -1;
}

// Calls one kind of per-frame callback on the started components of its list. Callbacks may add or
// remove entries meanwhile: additions go to the end and removals only write null, so positions
// hold during the pass. The gaps are closed only after the loop.
template <int k>
void Runtime::runList(const char* what) {
  std::vector<Component*>& list = lists_[k];
  // Taken once, so a component added by a callback of this pass gets its first call in the next
  // pass.
  const size_t n = list.size();
  // Components sit wherever they were made: each is asked for a few calls ahead of its own.
  constexpr size_t kAhead = 32;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n)
      if (const Component* next = list[i + kAhead]) {
        // Only a hint to the processor: it changes speed, not results. The second one asks for the
        // bytes 64 further on.
        __builtin_prefetch(next);
        __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);
      }
    Component* c = list[i];
    if (!c || !c->started_) continue;
    safeCall(*c, what, [c] {
      if constexpr (k == kUpdate) c->update();
      else if constexpr (k == kLate) c->lateUpdate();
      else c->fixedUpdate();
    });
  }
  // Removed entries read null; the list closes its gaps once they make up a quarter of it,
  // so a frame that removes a few callbacks does not pass over every component.
  if (listHoles_[k] * 4 > list.size()) {
    // With 10 entries, 2 holes are left alone (8 is not above 10) and 3 trigger this pass (12 is).
    // Order is kept, and each survivor's slot is rewritten, since removeFromList would otherwise
    // clear another component's entry.
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      list[r]->slots_[k] = static_cast<int>(w);
      list[w++] = list[r];
    }
    list.resize(w);
    listHoles_[k] = 0;
  }
}

// The slot doubles as the membership mark: -1 means not listed, so repeated calls add nothing and
// a component appears at most once per list.
void Runtime::addToList(Component& c, ListKind k) {
  if (c.slots_[k] >= 0) return;
  c.slots_[k] = static_cast<int>(lists_[k].size());
  lists_[k].push_back(&c);
}

void Runtime::removeFromList(Component& c, ListKind k) {
  if (c.slots_[k] < 0) return;
  lists_[k][c.slots_[k]] = nullptr;
  c.slots_[k] = -1;
  ++listHoles_[k];
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::createObject(const std::string& name, Transform* parent) {
  auto go = std::make_unique<GameObject>(*this, name);
  GameObject* g = go.get();
  // freeObject finds the object's slot through this index, so it must match the position in
  // objects_ at all times. The compaction in flushDestroyQueue rewrites it.
  g->index_ = objects_.size();
  objects_.push_back(std::move(go));
  auto t = std::make_unique<Transform>();
  t->go_ = g;
  g->transform_ = t.get();
  g->components_.push_back(std::move(t));
  // Marked as awoken from the outset, so the activation loops do not call awake() on a transform.
  g->transform_->awoken_ = true;
  SceneData* sc = buildingTemplates_ ? &templateScene_ : active_.get();
  g->scene_ = sc;
  // Joins the roots even when a parent is given, because reparent takes a parentless transform out
  // of its scene's root list. It also corrects the active flag set below if the parent is
  // inactive.
  addRoot(*sc, *g->transform_);
  g->activeInHierarchy_ = true;
  if (batchDepth_ > 0) batched_.push_back(g);
  if (parent) reparent(*g->transform_, parent, false);
  return g;
}

// Takes ownership in either case: if the object is already going away, the component is freed on
// return without any callback.
void Runtime::attachComponent(GameObject& go, std::unique_ptr<Component> c) {
  if (!go.alive() || go.pendingDestroy_) {
    Log::error("cannot add a component to a destroyed object");
    return;
  }
  Component* raw = c.get();
  raw->go_ = &go;
  go.components_.push_back(std::move(c));
  // Inside a batch, or on an inactive object, the component is only stored. It wakes later,
  // through endBatch or activationChanged.
  if (batchDepth_ == 0 && go.activeInHierarchy_ && !go.isTemplate()) {
    if (!raw->awoken_) {
      raw->awoken_ = true;
      safeCall(*raw, "awake", [raw] { raw->awake(); });
    }
    refreshComponent(*raw);
  }
}

// Brings one component in line with its state. It acts only when the wanted state differs from
// delivered_, so callers may call it freely and onEnable and onDisable alternate. The flag and the
// lists change before the callback runs, so a component that disables itself in onEnable is taken
// out again correctly by the nested call.
void Runtime::refreshComponent(Component& c) {
  GameObject& go = *c.go_;
  const bool want = c.awoken_ && !c.pendingDestroy_ && !go.pendingDestroy_ && go.activeInHierarchy_ &&
                    !go.isTemplate() && c.isEnabled();
  if (want == c.delivered_) return;
  const uint32_t f = c.type().flags();
  if (want) {
    c.delivered_ = true;
    if (f & kCbUpdate) addToList(c, kUpdate);
    if (f & kCbLateUpdate) addToList(c, kLate);
    if (f & kCbFixedUpdate) addToList(c, kFixed);
    // Disabling does not leave the start queue, so a component switched off and on again before
    // its start keeps its old place and is not queued twice.
    if (!c.started_ && c.startSlot_ < 0) {
      c.startSlot_ = static_cast<int>(startQueue_.size());
      startQueue_.push_back(&c);
    }
    safeCall(c, "onEnable", [&c] { c.onEnable(); });
  } else {
    c.delivered_ = false;
    for (int k = 0; k < 3; ++k) removeFromList(c, static_cast<ListKind>(k));
    if (f & kCbDisable) safeCall(c, "onDisable", [&c] { c.onDisable(); });
  }
}

// Depth first, with each parent ahead of its children. activationChanged relies on that order.
void Runtime::collectTree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* c : go.transform_->children()) collectTree(c->gameObject(), out);
}

// Wakes and enables the components of every active object of a subtree, parents first.
void Runtime::activateTree(GameObject& root) {
  std::vector<GameObject*> objs;
  collectTree(root, objs);
  // An awake() or onEnable() may destroy objects further down the list. Their handles then read
  // null and the loop passes over them.
  std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
  for (auto& r : refs) {
    GameObject* g = r.get();
    if (!g || !g->activeInHierarchy_ || g->isTemplate() || g->pendingDestroy_) continue;
    // By index, because a callback may add components to this object and move the storage of the
    // vector.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (!c->awoken_ && !c->pendingDestroy_) {
        c->awoken_ = true;
        safeCall(*c, "awake", [c] { c->awake(); });
        if (!r) break;  // destroyed immediately by its own awake
      }
      if (!g->activeInHierarchy_) break;
      refreshComponent(*c);
    }
  }
}

// Works in two passes: the first settles the active flags of the whole subtree, the second runs
// callbacks. A callback therefore sees a consistent hierarchy instead of a half-updated one.
void Runtime::activationChanged(GameObject& go) {
  std::vector<GameObject*> objs;
  collectTree(go, objs);
  std::vector<Ref<GameObject>> changed;
  for (GameObject* g : objs) {
    Transform* p = g->transform_->parent_;
    // Reads the parent's flag, which is already updated. Switching off a root turns its own flag
    // false, and a child with activeSelf_ still true then reads that and becomes inactive too.
    const bool now = g->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now != g->activeInHierarchy_) {
      g->activeInHierarchy_ = now;
      changed.emplace_back(g);
    }
  }
  for (auto& r : changed) {
    GameObject* g = r.get();
    if (!g || g->isTemplate()) continue;
    // Read again here, not remembered from the first pass, since an earlier callback may have
    // switched the object back. The loops below stop for the same reason.
    if (g->activeInHierarchy_) {
      if (batchDepth_ > 0) {
        batched_.push_back(g);
        continue;
      }
      for (size_t i = 0; i < g->components_.size() && r && g->activeInHierarchy_; ++i) {
        Component* c = g->components_[i].get();
        if (!c->awoken_ && !c->pendingDestroy_) {
          c->awoken_ = true;
          safeCall(*c, "awake", [c] { c->awake(); });
          if (!r) break;
        }
        refreshComponent(*c);
      }
    } else {
      for (size_t i = 0; i < g->components_.size() && r && !g->activeInHierarchy_; ++i) {
        Component* c = g->components_[i].get();
        refreshComponent(*c);
        routines_.stopAll(*c);  // routines end when their object is deactivated
      }
    }
  }
}

// Batches nest: between the first beginBatch and its matching endBatch, new and activated objects
// are collected in batched_ and not woken.
void Runtime::beginBatch() { ++batchDepth_; }

void Runtime::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Copied to handles and emptied first, since the depth is zero by now and a callback may open a
  // batch of its own. An object can be listed twice, which does no harm: awoken_ and delivered_
  // keep its callbacks from repeating.
  std::vector<Ref<GameObject>> objs(batched_.begin(), batched_.end());
  batched_.clear();
  for (auto& r : objs) {
    GameObject* g = r.get();
    if (!g || !g->activeInHierarchy_ || g->isTemplate() || g->pendingDestroy_) continue;
    for (size_t i = 0; i < g->components_.size() && r && g->activeInHierarchy_; ++i) {
      Component* c = g->components_[i].get();
      if (!c->awoken_ && !c->pendingDestroy_) {
        c->awoken_ = true;
        safeCall(*c, "awake", [c] { c->awake(); });
        if (!r) break;
      }
      refreshComponent(*c);
    }
  }
}

// Closes the gaps first, so callers get a list without nulls. It is the scene's own list, so
// adding or removing roots changes it under the caller.
std::vector<Transform*>& Runtime::rootsOf(const GameObject& go) {
  closeRootGaps(*go.scene_);
  return go.scene_->roots;
}

// Hands over the list by swapping, so the caller's buffer is reused for the next round. Entries
// may be null where forgetMoved cleared them. After this call forgetMoved no longer reaches the
// list, so the caller must finish with it before any of these transforms is freed.
void Runtime::takeMovedTransforms(std::vector<Transform*>& into) {
  into.clear();
  into.swap(moved_);
  for (Transform* t : into)
    if (t) t->movedSlot_ = -1;
}

// Expects a transform that is not listed yet: a second entry would overwrite the slot and leave
// the first out of forgetMoved's reach.
void Runtime::noteMoved(Transform& t) {
  t.movedSlot_ = static_cast<int>(moved_.size());
  moved_.push_back(&t);
}

void Runtime::forgetMoved(Transform& t) {
  const int slot = t.movedSlot_;
  if (slot >= 0 && static_cast<size_t>(slot) < moved_.size() && moved_[static_cast<size_t>(slot)] == &t)
    moved_[static_cast<size_t>(slot)] = nullptr;
  t.movedSlot_ = -1;
}

void Runtime::addRoot(SceneData& s, Transform& t) {
  t.rootSlot_ = static_cast<int>(s.roots.size());
  s.roots.push_back(&t);
}

void Runtime::removeRoot(SceneData& s, Transform& t) {
  const int slot = t.rootSlot_;
  // Does nothing for a transform that is not in the list. unloadScene depends on this, as it
  // empties the list before destroying the roots.
  if (slot < 0 || static_cast<size_t>(slot) >= s.roots.size() || s.roots[static_cast<size_t>(slot)] != &t) return;
  s.roots[static_cast<size_t>(slot)] = nullptr;
  t.rootSlot_ = -1;
  // With 10 entries the fifth removal leaves the gaps (10 is not above 10) and the sixth closes
  // them (12 is).
  if (++s.rootGaps * 2 > s.roots.size()) closeRootGaps(s);
}

void Runtime::closeRootGaps(SceneData& s) {
  if (s.rootGaps == 0) return;
  size_t w = 0;
  for (Transform* t : s.roots) {
    if (!t) continue;
    t->rootSlot_ = static_cast<int>(w);
    s.roots[w++] = t;
  }
  s.roots.resize(w);
  s.rootGaps = 0;
}

// Moves a transform to another parent, or to the roots when parent is null. All checks come before
// the first change, so a refused call leaves the hierarchy as it was. Without worldStays the local
// values are kept and the world pose follows the new parent.
void Runtime::reparent(Transform& t, Transform* parent, bool worldStays) {
  if (parent && parent->isChildOf(t)) {
    Log::error("cannot parent '", t.name(), "' under its own descendant '", parent->name(), "'");
    return;
  }
  if (parent && (!parent->alive() || parent->gameObject().pendingDestroy_)) {
    Log::error("cannot parent '", t.name(), "' under a destroyed object");
    return;
  }
  if (parent == t.parent_) return;
  // The world pose must be read while the old parent is still linked, as the local values alone no
  // longer give it afterwards.
  const Vec3 wp = t.position();
  const Quat wr = t.rotation();
  const Vec3 ws = t.lossyScale();
  if (t.parent_) {
    t.parent_->removeChild(t);
  } else {
    removeRoot(*t.gameObject().scene_, t);
  }
  t.parent_ = parent;
  Transform::parentChanged();
  // A transform under a parent joins that parent's scene, while one that becomes a root stays in
  // the scene it was in.
  SceneData* sc = parent ? parent->gameObject().scene_ : t.gameObject().scene_;
  if (parent) parent->addChild(t);
  else addRoot(*sc, t);
  if (sc != t.gameObject().scene_) {
    std::vector<GameObject*> objs;
    collectTree(t.gameObject(), objs);
    for (GameObject* g : objs) g->scene_ = sc;
  }
  if (worldStays) {
    if (parent) {
      t.lpos_ = parent->inverseTransformPoint(wp);
      t.lrot_ = (Quat::inverse(parent->rotation()) * wr).normalized();
      const Vec3 ps = parent->lossyScale();
      auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
      // Per axis, a world scale of 6 under a parent scale of 2 gives a local 3. A parent scale of
      // 0 gives 0 instead of a division by zero.
      t.lscale_ = Vec3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
    } else {
      t.lpos_ = wp;
      t.lrot_ = wr;
      t.lscale_ = ws;
    }
  }
  t.dirty_ = false;  // force the mark to reach every descendant
  t.markDirty();
  // Comes last, because it may run game callbacks, which need the links, the scene and the pose to
  // be settled.
  activationChanged(t.gameObject());
}

namespace {
// Collects the handles copied while a subtree is copied. A handle that goes away during the
// copy is nearly always one of the last tracked (a temporary), so the search runs from the end.
class TreeRemap final : public RefRemap {
 public:
  void track(RefBase* r) override { refs.push_back(r); }
  void untrack(RefBase* r) override {
    for (size_t i = refs.size(); i-- > 0;)
      if (refs[i] == r) {
        // Fills the gap with the last entry. This changes the order, which does not matter, as
        // each handle is retargeted independently.
        refs[i] = refs.back();
        refs.pop_back();
        return;
      }
  }
  std::vector<RefBase*> refs;
};
}  // namespace

// Copies one object and its subtree. Each source object that handles point at has its liveness
// cell marked with its copy, so retargeting a copied handle is a load, not a look-up.
GameObject* Runtime::copyTree(const GameObject& s, Transform* into, SceneData* sc, CopyState& cs) {
  auto go = std::make_unique<GameObject>(*this, s.name_);
  GameObject* g = go.get();
  g->index_ = objects_.size();
  objects_.push_back(std::move(go));
  g->tag_ = s.tag_;
  g->layer_ = s.layer_;
  g->activeSelf_ = s.activeSelf_;
  g->scene_ = sc;
  g->components_.reserve(s.components_.size());
  // A source without a control cell has no handles pointing at it, so there is nothing to
  // retarget. The marked cells are remembered so that instantiate can clear them.
  auto mark = [&cs](const Object& from, Object* to) {
    if (RefControl* ctl = from.controlIfAny()) {
      ctl->copy = to;
      cs.marked.push_back(ctl);
    }
  };
  for (const auto& c : s.components_) {
    if (c->pendingDestroy_) continue;
    std::unique_ptr<Component> cc = c->cloneComponent();
    cc->go_ = g;
    mark(*c, cc.get());
    g->components_.push_back(std::move(cc));
  }
  // createObject puts the transform first and the copy keeps the component order, so index 0 is
  // the transform here as well.
  g->transform_ = static_cast<Transform*>(g->components_[0].get());
  g->transform_->awoken_ = true;
  mark(s, g);
  g->transform_->parent_ = into;
  if (into) into->addChild(*g->transform_);
  cs.objects.push_back(g);
  const std::vector<Transform*>& srcKids = s.transform_->children();
  g->transform_->children_.reserve(srcKids.size());
  for (Transform* ch : srcKids)
    if (!ch->gameObject().pendingDestroy_) copyTree(ch->gameObject(), g->transform_, sc, cs);
  return g;
}

// Copies first, then retargets handles, then links and activates. No awake() of the copy runs
// until its inner handles point at the copies.
GameObject* Runtime::instantiate(const GameObject& src, Transform* parent, bool worldStays) {
  if (!src.alive() || src.pendingDestroy_) {
    Log::error("instantiate: the source object is destroyed");
    return nullptr;
  }
  TreeRemap remap;
  // The previous collector is saved and restored, and the restoring comes straight after the copy
  // so that handles made later are not tracked here.
  RefRemap* outer = RefRemap::active();
  RefRemap::setActive(&remap);
  SceneData* sc = buildingTemplates_ ? &templateScene_ : active_.get();
  CopyState cs;
  GameObject* root = copyTree(src, nullptr, sc, cs);
  RefRemap::setActive(outer);
  // A handle to an object inside the source tree moves to its counterpart. One to an object
  // outside finds no copy marked in the cell and keeps its target.
  for (RefBase* r : remap.refs)
    if (Object* o = r->object())
      if (Object* to = o->controlIfAny()->copy) r->retarget(to);
  // Left in place, these marks would make a later instantiate redirect its handles into this copy.
  for (RefControl* ctl : cs.marked) ctl->copy = nullptr;
  root->name_ += "(Clone)";
  Transform& rt = *root->transform_;
  if (!parent || !worldStays) {
    // Without a parent the copy takes the source's world pose; with one, its local pose.
    if (!parent) {
      rt.lpos_ = src.transform_->position();
      rt.lrot_ = src.transform_->rotation();
      rt.lscale_ = src.transform_->lossyScale();
    }
  }
  addRoot(*sc, rt);
  // With the flags all false, activationChanged sees each object that should be active as changed
  // and wakes it. In a batch they are listed below as well, and endBatch picks out the active
  // ones.
  for (GameObject* g : cs.objects) g->activeInHierarchy_ = false;
  if (batchDepth_ > 0)
    for (GameObject* g : cs.objects) batched_.push_back(g);
  if (parent) {
    // Read before reparent, whose activation callbacks could move or destroy the source. Only
    // position and rotation are restored; the copy keeps the source's local scale.
    const Vec3 wp = src.transform_->position();
    const Quat wr = src.transform_->rotation();
    reparent(rt, parent, false);  // runs activation under the parent
    if (worldStays) {
      rt.setPosition(wp);
      rt.setRotation(wr);
    }
  } else {
    rt.dirty_ = false;
    rt.markDirty();
    activationChanged(*root);
  }
  return root;
}

// The pose is set after the copy is activated, so outside a batch its awake() and onEnable() still
// see the earlier pose.
GameObject* Runtime::instantiate(const GameObject& src, const Vec3& pos, const Quat& rot, Transform* parent) {
  GameObject* g = instantiate(src, parent, false);
  if (g) g->transform_->setPositionAndRotation(pos, rot);
  return g;
}

// Returns whether destroying the subtree could run game code, which lets destroyNow choose between
// its quick path and its guarded one. Marking again an object already marked by destroy() is
// expected.
bool Runtime::markPending(GameObject& go, std::vector<GameObject*>& objs) {
  bool callbacks = false;
  markTree(go, objs, callbacks);
  return callbacks;
}

// One walk collects and marks, so a large subtree is read from memory once before it is freed.
void Runtime::markTree(GameObject& g, std::vector<GameObject*>& objs, bool& callbacks) {
  objs.push_back(&g);
  g.pendingDestroy_ = true;
  g.markDying();
  for (auto& c : g.components_) {
    c->pendingDestroy_ = true;
    c->markDying();
    for (int k = 0; k < 3; ++k) removeFromList(*c, static_cast<ListKind>(k));
    unqueueStart(*c);  // a component going away never starts
    // One without a disable callback is done with being enabled here, so later passes skip it.
    const uint32_t f = c->type().flags();
    if (c->delivered_ && !(f & kCbDisable)) c->delivered_ = false;
    if (c->delivered_ || (c->awoken_ && (f & kCbDestroy)) || c->scheduled_) callbacks = true;
  }
  for (Transform* t : g.transform_->children()) markTree(t->gameObject(), objs, callbacks);
}

// Only marks and queues. Updates stop at once and searches no longer find a marked object, but the
// disable and destroy callbacks and the freeing wait for flushDestroyQueue.
void Runtime::destroy(Object* o, float delay) {
  if (!o || !o->alive()) {
    Log::error("destroy: the object is null or already destroyed");
    return;
  }
  if (delay > 0) {
    // Measured in scaled time: a delay of 2 requested at time 10 falls due at the first flush with
    // time 12 or later, and does not advance while the time scale is 0.
    delayedDestroy_.push_back({Ref<Object>(o), time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    if (go->pendingDestroy_) return;
    std::vector<GameObject*> objs;
    markPending(*go, objs);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::error("a transform cannot be destroyed on its own ('", c->name(), "'); destroy its object");
      return;
    }
    if (c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    c->markDying();
    for (int k = 0; k < 3; ++k) removeFromList(*c, static_cast<ListKind>(k));
  }
  destroyQueue_.push_back(o);
}

// Frees the target before returning, so plain pointers to it are invalid afterwards, while handles
// read null.
void Runtime::destroyImmediate(Object* o) {
  if (!o || !o->alive()) {
    Log::error("destroyImmediate: the object is null or already destroyed");
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(o)) destroyNow(*go);
  else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::error("a transform cannot be destroyed on its own ('", c->name(), "'); destroy its object");
      return;
    }
    destroyComponentNow(*c);
  }
}

void Runtime::destroyComponentNow(Component& c) {
  // Either callback may destroy this component itself. The guard is tested after each one, before
  // c is touched again.
  Ref<Component> guard(c);
  c.pendingDestroy_ = true;
  c.markDying();
  for (int k = 0; k < 3; ++k) removeFromList(c, static_cast<ListKind>(k));
  const uint32_t f = c.type().flags();
  if (c.delivered_) {
    c.delivered_ = false;
    if (f & kCbDisable) safeCall(c, "onDisable", [&c] { c.onDisable(); });
  }
  if (!guard) return;
  routines_.ownerDestroyed(c);
  if (c.awoken_ && (f & kCbDestroy)) safeCall(c, "onDestroy", [&c] { c.onDestroy(); });
  if (!guard) return;
  // The start queue holds plain pointers, so the entry must be cleared before the component is
  // freed.
  unqueueStart(c);
  auto& comps = c.go_->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      comps.erase(it);  // frees the component; handles read null from here
      break;
    }
}

void Runtime::destroyNow(GameObject& go) {
  if (!go.alive()) return;
  // The runtime's own list serves the outermost destruction; one started by a callback of another has its own.
  std::vector<GameObject*> own;
  std::vector<GameObject*>& objs = destroyScratchBusy_ ? own : destroyScratch_;
  const bool outermost = !destroyScratchBusy_;
  destroyScratchBusy_ = true;
  objs.clear();
  const bool callbacks = markPending(go, objs);
  if (!callbacks) {
    // No component of the subtree has a disable or destroy callback or a routine: no code of the
    // game runs, so nothing can go away under the loop and no handles guard it.
    detachForFree(go);
    // Reversed, because the list has parents first: children are freed before the object above
    // them.
    for (auto it = objs.rbegin(); it != objs.rend(); ++it) freeObject(*it);
    if (outermost) destroyScratchBusy_ = false;
    return;
  }
  if (outermost) destroyScratchBusy_ = false;  // callbacks may start destructions of their own
  // Callbacks may destroy objects of the subtree at once: each step checks its object still exists.
  std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
  objs.clear();
  // The whole subtree is disabled before the first onDestroy, so an onDestroy does not run while a
  // neighbour still counts as enabled. Clearing delivered_ first keeps a nested destruction from
  // sending onDisable twice.
  for (auto& r : refs)
    if (GameObject* g = r.get())
      for (size_t i = 0; i < g->components_.size() && r; ++i) {
        Component* c = g->components_[i].get();
        if (c->delivered_) {
          c->delivered_ = false;
          if (c->type().flags() & kCbDisable) safeCall(*c, "onDisable", [c] { c->onDisable(); });
        }
      }
  for (auto& r : refs)
    if (GameObject* g = r.get())
      for (size_t i = 0; i < g->components_.size() && r; ++i) {
        Component* c = g->components_[i].get();
        // Routines and delayed calls go first, so none of them can resume on a component that has
        // had its onDestroy.
        routines_.ownerDestroyed(*c);
        if (c->awoken_ && c != g->transform_ && (c->type().flags() & kCbDestroy))
          safeCall(*c, "onDestroy", [c] { c->onDestroy(); });
      }
  if (!refs.front()) return;  // already freed by a callback
  detachForFree(go);
  for (auto it = refs.rbegin(); it != refs.rend(); ++it)
    if (GameObject* g = it->get()) freeObject(g);
}

// Only the top of the subtree is unlinked from the outside. The links below it need no care, as
// freeObject clears them.
void Runtime::detachForFree(GameObject& go) {
  Transform& t = *go.transform_;
  if (t.parent_) {
    t.parent_->removeChild(t);
  } else {
    removeRoot(*go.scene_, t);
  }
  t.parent_ = nullptr;
}

void Runtime::freeObject(GameObject* go) {
  if (!batched_.empty()) std::erase(batched_, go);  // destroyed while a scene is built: nothing to wake
  go->transform_->clearChildren();  // the whole subtree goes, children first
  size_t idx = go->index_;
  if (idx < objects_.size() && objects_[idx].get() == go) {
    // The slot is emptied, not erased, so the index_ of the other objects stays right until
    // flushDestroyQueue compacts the array.
    objects_[idx].reset();
    ++freeSlots_;
  }
}

void Runtime::flushDestroyQueue() {
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (!delayedDestroy_[i].target) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (delayedDestroy_[i].due <= time_.time) {
      Object* o = delayedDestroy_[i].target.object();
      // Erased before destroy() is called, and without advancing i, as the next entry slides into
      // this place. The object then goes through destroyQueue_ and is freed by the loop below in
      // the same flush.
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
      destroy(o);
    } else {
      ++i;
    }
  }
  // Callbacks may queue further objects, so rounds repeat until none are left. Handles cover the
  // case where a parent and its child are both queued: once the parent is gone, the child's handle
  // reads null.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue(destroyQueue_.begin(), destroyQueue_.end());
    destroyQueue_.clear();
    for (auto& r : queue) {
      Object* o = r.object();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) destroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(o)) destroyComponentNow(*c);
    }
  }
  // Compact the object list, keeping creation order, once freed slots make up half of it:
  // a frame that destroys nothing (or little) does not pass over every object.
  if (freeSlots_ * 2 <= objects_.size()) return;
  // With 100 slots, 50 free ones are left alone and 51 lead here.
  freeSlots_ = 0;
  size_t w = 0;
  for (size_t r = 0; r < objects_.size(); ++r) {
    if (!objects_[r]) continue;
    objects_[r]->index_ = w;
    if (w != r) objects_[w] = std::move(objects_[r]);
    ++w;
  }
  objects_.resize(w);
}

// Destroys the roots present at the start, each through a handle, as a callback of one may destroy
// another. Roots that callbacks create during this land in the emptied list if the scene is the
// active one, and are left for the caller.
void Runtime::unloadScene(SceneData& s) {
  ++tearingDown_;
  // The roots leave the scene's list up front, so each destruction does not search it.
  std::vector<Transform*> old;
  old.swap(s.roots);
  s.rootGaps = 0;
  std::vector<Ref<GameObject>> roots;
  roots.reserve(old.size());
  for (Transform* t : old)
    if (t) {
      t->rootSlot_ = -1;
      roots.emplace_back(&t->gameObject());
    }
  for (auto& r : roots)
    if (r) destroyNow(*r);
  --tearingDown_;
}

SceneData* Runtime::loadSceneNow(const std::string& name, int buildIndex, const std::function<void(Runtime&)>& build) {
  unloadScene(*active_);
  // Finishes what the callbacks of the unloading queued while the old scene is still the active
  // one.
  flushDestroyQueue();
  std::unique_ptr<SceneData> old = std::move(active_);
  active_ = std::make_unique<SceneData>();
  active_->name = name;
  active_->buildIndex = buildIndex;
  // Objects that disable or destroy callbacks made while the old scene went away join the new one.
  closeRootGaps(*old);
  for (Transform* t : old->roots) {
    std::vector<GameObject*> objs;
    collectTree(t->gameObject(), objs);
    for (GameObject* g : objs) g->scene_ = active_.get();
    addRoot(*active_, *t);
  }
  old.reset();
  // The batch holds back awake() until the scene is fully built, so an awake() can look up objects
  // created after its own. If build throws, endBatch still runs: the depth stays balanced and the
  // objects made so far are woken.
  beginBatch();
  try {
    if (build) build(*this);
  } catch (const std::exception& e) {
    Log::error("building scene '", name, "' threw: ", e.what());
  }
  endBatch();
  return active_.get();
}

// Moves the whole tree the object belongs to, not just the object: a child cannot stay behind in a
// scene that its root has left.
void Runtime::dontDestroyOnLoad(GameObject* go) {
  if (!go || !go->alive()) {
    Log::error("dontDestroyOnLoad: the object is null or destroyed");
    return;
  }
  Transform* root = go->transform_->root();
  GameObject& rg = root->gameObject();
  if (rg.scene_ == &persistent_ || rg.isTemplate()) return;
  removeRoot(*rg.scene_, *root);
  addRoot(persistent_, *root);
  std::vector<GameObject*> objs;
  collectTree(rg, objs);
  for (GameObject* g : objs) g->scene_ = &persistent_;
}

// Lists objects in creation order, which decides which match the find functions return. The
// pointers are plain, so a destruction may invalidate them.
std::vector<GameObject*> Runtime::liveObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->pendingDestroy_ && !o->isTemplate() && (includeInactive || o->activeInHierarchy_))
      out.push_back(o.get());
  return out;
}

// For "A/B/C", an active root named "A" is looked up and "B/C" is searched below it. If several
// roots share the name, they are tried in turn until one has an active match. A name without a
// slash matches at any depth.
GameObject* Runtime::find(const std::string& nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    const std::string head = nameOrPath.substr(0, slash);
    for (GameObject* g : liveObjects(false))
      if (!g->transform_->parent_ && g->name_ == head)
        if (Transform* t = g->transform_->find(nameOrPath.substr(slash + 1)))
          if (t->gameObject().activeInHierarchy_) return &t->gameObject();
    return nullptr;
  }
  for (GameObject* g : liveObjects(false))
    if (g->name_ == nameOrPath) return g;
  return nullptr;
}

GameObject* Runtime::findWithTag(const std::string& tag) const {
  for (GameObject* g : liveObjects(false))
    if (g->tag_ == tag) return g;
  return nullptr;
}

std::vector<GameObject*> Runtime::findGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* g : liveObjects(false))
    if (g->tag_ == tag) out.push_back(g);
  return out;
}

// ---------------------------------------------------------------- application

void Runtime::broadcast(const std::function<void(Component&)>& f, const char* what) {
  // Receivers are gathered as handles before the first call, so objects created by a callback are
  // not included and destroyed ones are skipped. Only components currently enabled are told.
  std::vector<Ref<Component>> all;
  for (GameObject* g : liveObjects(false))
    for (auto& c : g->components_)
      if (c->delivered_) all.emplace_back(c.get());
  for (auto& r : all)
    if (Component* c = r.get()) safeCall(*c, what, [&] { f(*c); });
}

void Runtime::injectPause(bool paused) {
  // Set before the broadcast, so callbacks that read the state already see the new value.
  app_.paused = paused;
  broadcast([paused](Component& c) { c.onApplicationPause(paused); }, "onApplicationPause");
}

void Runtime::injectFocus(bool focused) {
  app_.focused = focused;
  broadcast([focused](Component& c) { c.onApplicationFocus(focused); }, "onApplicationFocus");
}

// Tells components first, then the registered callbacks. An exception from one callback is logged
// and the rest still run.
void Runtime::quit() {
  if (app_.quitRequested) return;
  broadcast([](Component& c) { c.onApplicationQuit(); }, "onApplicationQuit");
  for (auto& cb : app_.quitCallbacks) {
    try {
      cb();
    } catch (...) {
      Log::error("a quit callback threw");
    }
  }
  // Saved after the callbacks, so preferences they change on quitting are included.
  if (prefs_) prefs_->save();
  app_.quitRequested = true;
}

}  // namespace plat
