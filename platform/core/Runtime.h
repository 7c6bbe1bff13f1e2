#pragma once
// Runtime: owns every object, scene, template, routine and module, and steps
// one frame at a time in a fixed order (see step()). One runtime is current
// at a time; the static facades (Time, Application, Screen ...) read it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/RuntimeModule.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {

class PrefStore;
class SceneManager;
class TemplateRegistry;

/// Clock of the current frame.
struct FrameTime {
  float deltaTime = 0;            ///< scaled frame time (fixed step inside fixed callbacks)
  float unscaledDeltaTime = 0;    ///< real frame time
  float fixedDeltaTime = 0.02f;   ///< fixed step length
  float timeScale = 1;            ///< 0 freezes scaled time
  float maximumDeltaTime = 1.0f / 3.0f;  ///< caps the scaled time one frame can add
  double time = 0;                ///< scaled time since start
  double unscaledTime = 0;        ///< real time since start
  double fixedTime = 0;           ///< time of the last fixed step
  int64_t frameCount = 0;         ///< frames begun
  bool inFixedStep = false;       ///< inside the fixed-step phase
};

/// What the application reports about itself.
enum class PlatformKind { Desktop, Android, Web, Editor };
struct AppState {
  bool isPlaying = true;           ///< false while content is edited (editing tools)
  PlatformKind platform = PlatformKind::Desktop;
  std::string version = "1.0";
  std::string identifier = "com.example.screwjam";
  std::string productName = "Screw Jam";
  std::function<void(const std::string&)> openUrl;  ///< address opener (set by the device services)
  std::vector<std::function<void()>> quitCallbacks;
  bool quitRequested = false;
  bool focused = true;
  bool paused = false;
};

/// Screen the game draws on; the window or a test sets its size.
struct ScreenState {
  int width = 1080;
  int height = 2340;
  float dpi = 420;
  int sleepTimeout = -2;  ///< -1 never sleep, -2 system setting
};

/// Where a scene's objects live.
struct SceneData {
  enum Kind { Regular, Persistent, Templates };
  std::string name;
  int buildIndex = -1;
  Kind kind = Regular;
  /// Root transforms in order. A removed root's entry reads null until the gaps are closed
  /// (Runtime::rootsOf closes them), so removing one of very many roots costs no search.
  std::vector<Transform*> roots;
  size_t rootGaps = 0;  ///< null entries in roots
};

struct RuntimeConfig {
  std::string dataDir = ".";  ///< folder of the preference store and other files
  uint32_t seed = 12345;      ///< engine random source seed
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig cfg = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();        ///< the current runtime (logs and aborts when none)
  static Runtime* tryCurrent();     ///< the current runtime or null

  /// One frame of dt seconds:
  ///  1 time advances (scaled, unscaled), modules sample input;
  ///  2 first-frame callbacks of components that have not had theirs;
  ///  3 fixed steps: fixed callbacks, then modules (physics step, contacts);
  ///  4 pointer callbacks (modules);
  ///  5 per-frame callbacks;
  ///  6 due timed routines and delayed calls (due time, then scheduling order);
  ///  7 tweens and clip animations (modules);
  ///  8 late-frame callbacks;
  ///  9 drawing (modules; nothing headless);
  /// 10 end-of-frame routines;
  /// 11 deferred destruction, then a requested scene change.
  void step(float dt);

  // Objects.
  GameObject* createObject(const std::string& name, Transform* parent = nullptr);
  /// Deep copy of a subtree (template or live); references into it point into the copy.
  GameObject* instantiate(const GameObject& src, Transform* parent = nullptr, bool worldStays = false);
  GameObject* instantiate(const GameObject& src, const Vec3& pos, const Quat& rot, Transform* parent = nullptr);
  void destroy(Object* o, float delay = 0);   ///< at the end of the frame (or after delay seconds)
  void destroyImmediate(Object* o);           ///< now
  void dontDestroyOnLoad(GameObject* go);     ///< keeps the object's root across scene loads
  GameObject* find(const std::string& nameOrPath) const;       ///< active object by name or path
  GameObject* findWithTag(const std::string& tag) const;        ///< first active object with the tag
  std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag) const;
  template <class T> T* findObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  size_t objectCount() const { return objects_.size() - freeSlots_; }  ///< every object, templates included

  // Scenes and templates.
  SceneManager& scenes() { return *scenes_; }
  TemplateRegistry& templates() { return *templates_; }
  SceneData& activeScene() { return *active_; }
  SceneData& persistentScene() { return persistent_; }
  std::vector<Transform*>& rootsOf(const GameObject& go);  ///< the roots of the object's scene, in order, without gaps

  // Services of the runtime.
  FrameTime& time() { return time_; }
  AppState& app() { return app_; }
  ScreenState& screen() { return screen_; }
  RandomSource& random() { return random_; }
  PrefStore& prefs();                          ///< opened on first use in the data folder
  RoutineScheduler& routines() { return routines_; }
  const RuntimeConfig& config() const { return cfg_; }

  /// The module of type M, created on first use (M(Runtime&)).
  template <class M> M& module();
  template <class M> M* findModule() const;

  // Application events.
  void injectPause(bool paused);               ///< application pause callbacks
  void injectFocus(bool focused);              ///< application focus callbacks
  void quit();                                 ///< quit callbacks, then quitRequested
  /// True while a scene is torn down (scene change, runtime end) and once the game quits, so a
  /// destroy callback can tell teardown from a destroy of its own object.
  bool isTearingDown() const { return tearingDown_ > 0 || app_.quitRequested; }

  /// Runs a callback of a component, logging (with its object's name) anything it throws.
  template <class F> void safeCall(Component& c, const char* what, F&& f);

  // Used by the object model.
  void reparent(Transform& t, Transform* parent, bool worldStays);
  void attachComponent(GameObject& go, std::unique_ptr<Component> c);
  void activationChanged(GameObject& go);
  void refreshComponent(Component& c);         ///< delivers onEnable / onDisable to match its state
  void beginBatch();                           ///< defers awake / enable of new objects ...
  void endBatch();                             ///< ... until here (scene and template building)
  /// Hands over the watched transforms (Transform::watchMoves) whose world pose changed since the
  /// last call, each once, in the order they first changed (into is emptied first); the list starts anew.
  void takeMovedTransforms(std::vector<Transform*>& into);
  void noteMoved(Transform& t);    ///< lists a watched transform that changed (called by Transform)
  void forgetMoved(Transform& t);  ///< takes a listed transform off the list (it is going away)
  void setBuildingTemplates(bool on) { buildingTemplates_ = on; }
  bool buildingTemplates() const { return buildingTemplates_; }
  SceneData* loadSceneNow(const std::string& name, int buildIndex, const std::function<void(Runtime&)>& build);

 private:
  enum ListKind { kUpdate, kLate, kFixed };
  void addToList(Component& c, ListKind k);
  void removeFromList(Component& c, ListKind k);
  template <int k> void runList(const char* what);  ///< one phase's callbacks over its dense list
  void runStarts();
  void unqueueStart(Component& c);
  static void addRoot(SceneData& s, Transform& t);
  static void removeRoot(SceneData& s, Transform& t);  ///< leaves a gap; closes the gaps once they are half the list
  static void closeRootGaps(SceneData& s);
  void activateTree(GameObject& root);
  struct CopyState {
    std::vector<RefControl*> marked;    // liveness cells of source objects, pointing at their copies
    std::vector<GameObject*> objects;   // the copies, parents first
  };
  GameObject* copyTree(const GameObject& s, Transform* into, SceneData* sc, CopyState& cs);
  void collectTree(GameObject& go, std::vector<GameObject*>& out);
  /// Collects the subtree (parents first) into objs and marks it for destruction; true when some
  /// component of it has a disable or destroy callback or a routine to stop.
  bool markPending(GameObject& go, std::vector<GameObject*>& objs);
  void markTree(GameObject& g, std::vector<GameObject*>& objs, bool& callbacks);
  void destroyNow(GameObject& go);
  void detachForFree(GameObject& go);  ///< takes the subtree out of its parent's (or scene's) list
  void destroyComponentNow(Component& c);
  void freeObject(GameObject* go);
  void flushDestroyQueue();
  void unloadScene(SceneData& s);
  void broadcast(const std::function<void(Component&)>& f, const char* what);
  std::vector<GameObject*> liveObjects(bool includeInactive) const;

  RuntimeConfig cfg_;
  int tearingDown_ = 0;  // depth of unloadScene calls
  FrameTime time_;
  AppState app_;
  ScreenState screen_;
  RandomSource random_;
  std::unique_ptr<PrefStore> prefs_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<TemplateRegistry> templates_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; freed slots are null until compacted
  size_t freeSlots_ = 0;
  SceneData persistent_;
  SceneData templateScene_;
  std::unique_ptr<SceneData> active_;
  std::vector<Component*> lists_[3];
  size_t listHoles_[3] = {0, 0, 0};  // removed entries (null) not yet closed up
  std::vector<Component*> startQueue_;
  std::vector<Object*> destroyQueue_;
  std::vector<Transform*> moved_;  // watched transforms changed since the last take (null: gone)
  std::vector<GameObject*> destroyScratch_;  // the subtree of the destruction in progress
  bool destroyScratchBusy_ = false;
  struct Delayed { Ref<Object> target; double due; };
  std::vector<Delayed> delayedDestroy_;
  void insertModule(std::unique_ptr<RuntimeModule> m);
  std::vector<std::unique_ptr<RuntimeModule>> modules_;
  std::vector<std::unique_ptr<RuntimeModule>> pendingModules_;
  std::unordered_map<std::type_index, RuntimeModule*> moduleByType_;
  int batchDepth_ = 0;
  std::vector<GameObject*> batched_;
  bool buildingTemplates_ = false;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
};

template <class F>
void Runtime::safeCall(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::error(c.type().name(), ".", what, " on '", c.name(), "' threw: ", e.what());
  } catch (...) {
    Log::error(c.type().name(), ".", what, " on '", c.name(), "' threw");
  }
}

template <class M>
M& Runtime::module() {
  auto it = moduleByType_.find(std::type_index(typeid(M)));
  if (it != moduleByType_.end()) return static_cast<M&>(*it->second);
  auto m = std::make_unique<M>(*this);
  M* raw = m.get();
  moduleByType_[std::type_index(typeid(M))] = raw;
  // A module made during a frame joins the phases from the next frame on.
  if (inFrame_) pendingModules_.push_back(std::move(m));
  else insertModule(std::move(m));
  return *raw;
}

template <class M>
M* Runtime::findModule() const {
  auto it = moduleByType_.find(std::type_index(typeid(M)));
  return it == moduleByType_.end() ? nullptr : static_cast<M*>(it->second);
}

template <class T>
std::vector<T*> Runtime::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (GameObject* go : liveObjects(includeInactive))
    for (T* t : go->getComponents<T>())
      if (includeInactive || t->isEnabled()) out.push_back(t);
  return out;
}

template <class T>
T* Runtime::findObjectOfType(bool includeInactive) const {
  for (GameObject* go : liveObjects(includeInactive))
    for (T* t : go->getComponents<T>())
      if (includeInactive || t->isEnabled()) return t;
  return nullptr;
}

}  // namespace plat
