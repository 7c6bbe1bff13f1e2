#pragma once
// WorkerThread: one background thread running posted jobs in order. Stands in
// for the threads a device library calls back on. Destruction runs what is
// still queued, then joins.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace plat {

class WorkerThread {
 public:
  /// Starts the thread; name is used in log lines.
  explicit WorkerThread(std::string name);
  /// Runs the remaining jobs, then joins.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// Queues a job (any thread); a job that throws is logged.
  void post(std::function<void()> job);
  /// Blocks until every job posted before the call has run (no-op on the worker itself).
  void flush();
  /// Whether the caller is this worker thread.
  bool onWorker() const { return std::this_thread::get_id() == thread_.get_id(); }
  /// The worker thread's id.
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void run();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace plat
