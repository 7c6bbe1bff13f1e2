#pragma once
// A runtime for tests: a fresh temporary data folder, seeded randomness,
// stepping at a fixed frame time, and the application's pause, focus and quit.
#include <memory>
#include <string>

#include "platform/core/Runtime.h"

namespace plat::test {

class TestRuntime {
 public:
  explicit TestRuntime(uint32_t seed = 1234, float frameTime = 1.0f / 60.0f);
  /// A runtime on an existing data folder, which it leaves in place (for a game started in a child process).
  TestRuntime(const std::string& dataDir, uint32_t seed, float frameTime);
  ~TestRuntime();

  Runtime& rt() { return *rt_; }
  Runtime* operator->() { return rt_.get(); }
  const std::string& dataDir() const { return dir_; }
  float frameTime() const { return frame_; }

  void frame() { rt_->step(frame_); }                  ///< one frame
  void frames(int n) { for (int i = 0; i < n; ++i) frame(); }
  void seconds(float s);                               ///< frames covering s seconds
  void pause(bool p) { rt_->injectPause(p); }
  void focus(bool f) { rt_->injectFocus(f); }
  void quit() { rt_->quit(); }
  /// Destroys the runtime and makes a new one on the same data folder (a restart of the game).
  void restart();

 private:
  std::string dir_;
  uint32_t seed_;
  float frame_;
  std::unique_ptr<Runtime> rt_;
  bool ownsDir_ = true;
};

/// A unique empty temporary folder, removed by the caller.
std::string makeTempDir(const std::string& tag);

}  // namespace plat::test
