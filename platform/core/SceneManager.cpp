/*
 * Keeps the list of registered scenes and decides when one is loaded. A frame-end request only
 * records a build index, and a background request queues an operation object; processPending acts
 * on both. Every load passes through loadIndexNow, which has the runtime build the scene and then
 * tells the listeners.
 */
#include "platform/core/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"

namespace plat {

void SceneManager::registerScene(const std::string& name, Builder b) {
  if (buildIndexOf(name) >= 0) {
    Log::error("scene '", name, "' is registered twice");
    return;
  }
  scenes_.push_back({name, std::move(b)});
}

int SceneManager::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::nameOf(int i) const {
  return i >= 0 && i < sceneCount() ? scenes_[static_cast<size_t>(i)].name : std::string();
}

bool SceneManager::load(const std::string& name) {
  int i = buildIndexOf(name);
  if (i < 0) {
    Log::error("unknown scene '", name, "'");
    return false;
  }
  // Only the index is kept, so a later request in the same frame replaces an earlier one.
  pending_ = i;
  return true;
}

bool SceneManager::load(int i) {
  if (i < 0 || i >= sceneCount()) {
    Log::error("no scene with build index ", i);
    return false;
  }
  pending_ = i;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
  int i = buildIndexOf(name);
  if (i < 0) {
    Log::error("unknown scene '", name, "'");
    return nullptr;
  }
  return loadAsync(i);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int i) {
  if (i < 0 || i >= sceneCount()) {
    Log::error("no scene with build index ", i);
    return nullptr;
  }
  auto op = std::make_shared<AsyncLoad>();
  op->name_ = scenes_[static_cast<size_t>(i)].name;
  op->index_ = i;
  async_.push_back(op);
  return op;
}

void SceneManager::reloadActive() {
  int i = activeBuildIndex();
  if (i < 0) {
    Log::error("reload: no scene is active");
    return;
  }
  pending_ = i;
}

bool SceneManager::loadNow(const std::string& name) {
  int i = buildIndexOf(name);
  if (i < 0) {
    Log::error("unknown scene '", name, "'");
    return false;
  }
  loadIndexNow(i);
  return true;
}

const std::string& SceneManager::activeName() const { return rt_.activeScene().name; }
int SceneManager::activeBuildIndex() const { return rt_.activeScene().buildIndex; }

void SceneManager::loadIndexNow(int i) {
  const Entry& e = scenes_[static_cast<size_t>(i)];
  // Listeners get a copy of the name, not a reference into scenes_, which can reallocate when a
  // scene is registered.
  std::string name = e.name;
  rt_.loadSceneNow(e.name, i, e.build);
  // Iterating a copy lets a listener add or remove listeners while it runs.
  auto listeners = sceneLoaded;
  for (auto& l : listeners) l(name);
}

bool SceneManager::processPending() {
  bool loaded = false;
  if (pending_ >= 0) {
    int i = pending_;
    // Cleared before the load, so a request made by the builder or a listener survives until the
    // next call.
    pending_ = -1;
    loadIndexNow(i);
    loaded = true;
  }
  // A background load reads as loading for a few frames, then holds at 0.9.
  for (size_t k = 0; k < async_.size() && !loaded; ++k) {
    auto op = async_[k];
    if (op->progress_ < 0.9f) {
      // Progress goes 0, 0.3, 0.6, 0.9 over three calls, so activation comes on the fourth at the
      // earliest.
      op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
    } else if (op->allowSceneActivation) {
      // Taken off the queue first, because the builder may queue another load; the local op keeps
      // this one alive.
      async_.erase(async_.begin() + static_cast<long>(k));
      loadIndexNow(op->index_);
      op->progress_ = 1.0f;
      op->done_ = true;
      auto cbs = op->completed;
      for (auto& cb : cbs) cb();
      loaded = true;
    }
  }
  return loaded;
}

}  // namespace plat
