#pragma once
// AdEventRouter: decides where advertisement callbacks run. With the
// main-thread switch on they are queued to the next frame's main thread;
// otherwise they run at once on the thread that raised them.
#include <atomic>
#include <functional>
#include <memory>

#include "platform/services/MainThreadDispatcher.h"

namespace plat {

class AdEventRouter {
 public:
  /// Routes through dispatcher when the switch is on.
  explicit AdEventRouter(std::shared_ptr<MainThreadDispatcher> dispatcher) : dispatcher_(std::move(dispatcher)) {}
  /// Sets the main-thread switch.
  void setMainThread(bool on) { mainThread_ = on; }
  /// The main-thread switch.
  bool mainThread() const { return mainThread_; }
  /// Delivers a callback according to the switch.
  void raise(std::function<void()> fn);
  /// The main-thread queue (the library's main-thread executor).
  MainThreadDispatcher& dispatcher() { return *dispatcher_; }

 private:
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::atomic<bool> mainThread_{false};
};

}  // namespace plat
