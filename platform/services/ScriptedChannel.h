#pragma once
// ScriptedChannel: what every scripted service shares: the record of calls, a
// worker thread to deliver outcomes on (as a device library would), and the
// main-thread dispatcher for outcomes a library delivers on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/CallLog.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/WorkerThread.h"

namespace plat {

class ScriptedChannel {
 public:
  /// A channel delivering through dispatcher; name labels the worker's log lines.
  ScriptedChannel(std::shared_ptr<MainThreadDispatcher> dispatcher, std::string name);

  /// Runs fn on the worker thread.
  void onWorker(std::function<void()> fn) { worker_.post(std::move(fn)); }
  /// Passes fn through the worker thread to the main thread's next frame.
  void onMain(std::function<void()> fn);
  /// Blocks until the worker has delivered everything handed to it so far.
  void flush() { worker_.flush(); }
  /// The calls recorded so far.
  CallLog& calls() { return calls_; }
  /// The dispatcher main-thread outcomes go through.
  MainThreadDispatcher& dispatcher() { return *dispatcher_; }
  /// The worker thread's id (tests check where a callback ran).
  std::thread::id workerId() const { return worker_.id(); }

 private:
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  CallLog calls_;
  WorkerThread worker_;  // last: joined first, while the rest is still alive
};

}  // namespace plat
