#pragma once
// Scenes registered by name (build index = registration order), each a builder
// that creates its objects. Loads replace every object not kept across loads,
// at the end of the frame; a background load holds at 0.9 until activation is
// allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Runtime;

/// Progress of a background scene load.
class AsyncLoad {
 public:
  float progress() const { return progress_; }               ///< 0..0.9 while loading, 1 when done
  bool isDone() const { return done_; }                      ///< the scene is active
  bool allowSceneActivation = true;                          ///< false holds the load at 0.9
  const std::string& sceneName() const { return name_; }
  std::vector<std::function<void()>> completed;              ///< called once the scene is active

 private:
  friend class SceneManager;
  std::string name_;
  int index_ = -1;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Runtime&)>;
  explicit SceneManager(Runtime& rt) : rt_(rt) {}

  void registerScene(const std::string& name, Builder b);   ///< next build index
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  int buildIndexOf(const std::string& name) const;          ///< -1 when unknown
  std::string nameOf(int buildIndex) const;                 ///< "" when unknown
  bool load(const std::string& name);                       ///< at the end of this frame; false if unknown
  bool load(int buildIndex);
  std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);  ///< null if unknown
  std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
  void reloadActive();                                      ///< reloads the active scene
  bool loadNow(const std::string& name);                    ///< immediately (start-up and tools)
  const std::string& activeName() const;                    ///< name of the active scene
  int activeBuildIndex() const;                             ///< its build index, -1 for none
  std::vector<std::function<void(const std::string&)>> sceneLoaded;  ///< listeners after each load

  bool processPending();  ///< end of frame: advances background loads, applies a requested load

 private:
  void loadIndexNow(int idx);
  struct Entry {
    std::string name;
    Builder build;
  };
  Runtime& rt_;
  std::vector<Entry> scenes_;
  int pending_ = -1;
  std::vector<std::shared_ptr<AsyncLoad>> async_;
};

}  // namespace plat
