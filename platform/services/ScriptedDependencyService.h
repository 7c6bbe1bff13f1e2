#pragma once
// ScriptedDependencyService: the dependency check under test control; the
// test answers each check with a status, delivered on the worker thread.
#include <deque>
#include <memory>

#include "platform/services/DependencyService.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

class ScriptedDependencyService : public DependencyService {
 public:
  /// A scripted check (dispatcher unused by answers, which stay on the worker).
  explicit ScriptedDependencyService(std::shared_ptr<MainThreadDispatcher> dispatcher);
  void checkAndFix(std::function<void(DependencyStatus)> done) override;

  /// Answers the oldest pending check on the worker thread; false when none pends.
  bool complete(DependencyStatus status);
  /// Checks waiting for an answer.
  size_t pending() const { return pending_.size(); }
  /// The calls recorded so far.
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker delivered every answer.
  void flush() { channel_.flush(); }
  /// The worker thread answers run on.
  std::thread::id workerId() const { return channel_.workerId(); }

 private:
  ScriptedChannel channel_;
  std::deque<std::function<void(DependencyStatus)>> pending_;
};

}  // namespace plat
