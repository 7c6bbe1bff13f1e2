/*
 * Runs posted jobs one at a time, in order, on a single thread. One mutex guards the queue and
 * both flags; wake_ signals work or stopping, and idle_ signals a drained queue.
 */
#include "platform/services/WorkerThread.h"

#include <exception>

#include "platform/base/Log.h"

namespace plat {

// thread_ is declared last, so the mutex, queue and flags exist before run() starts using them.
WorkerThread::WorkerThread(std::string name) : name_(std::move(name)), thread_([this] { run(); }) {}

WorkerThread::~WorkerThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WorkerThread::post(std::function<void()> job) {
  if (!job) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerThread::flush() {
  // A job waiting here would wait for itself, since busy_ stays true until it returns.
  if (onWorker()) return;
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WorkerThread::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping with nothing left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Jobs run unlocked so that they can call post() themselves.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Log::error(name_, ": a job threw: ", e.what());
    } catch (...) {
      Log::error(name_, ": a job threw");
    }
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace plat
