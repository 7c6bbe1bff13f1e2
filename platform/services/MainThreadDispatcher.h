#pragma once
// MainThreadDispatcher: a locked queue of actions that the game loop empties
// once per frame on the main thread, in the order they were queued. Any thread
// may queue; an action queued while the queue is being emptied runs in the
// next frame. Timed actions run in the first frame at least their delay (real
// time) after they were queued.
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

class MainThreadDispatcher {
 public:
  /// The constructing thread is taken as the main thread.
  MainThreadDispatcher();

  /// Queues an action for the next frame (any thread); an empty action is ignored.
  void enqueue(std::function<void()> action);
  /// Queues an action for the first frame at least seconds of real time from now (any thread).
  void enqueueAfter(double seconds, std::function<void()> action);
  /// Main thread, once per frame: runs the actions queued before the call, then the timed ones that are due.
  int drain(double now);
  /// Number of actions waiting (immediate and timed).
  size_t pending() const;
  /// Drops every waiting action.
  void clear();
  /// Whether the caller is the main thread.
  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  struct Timed {
    double due;
    uint64_t seq;
    std::function<void()> action;
  };
  static void run(std::function<void()>& action);

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<Timed> timed_;
  uint64_t seq_ = 0;
  double now_ = 0;
  std::thread::id mainThread_;
};

}  // namespace plat
