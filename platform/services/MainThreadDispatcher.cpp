/*
 * Collects actions from different threads and runs them on the thread that calls drain. drain
 * takes what is ready under the lock and runs it unlocked, so an action can enqueue more without
 * deadlock; that work waits for the next drain. Immediate actions go first, in queue order, then
 * the timed ones.
 */
#include "platform/services/MainThreadDispatcher.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"

namespace plat {

MainThreadDispatcher::MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

void MainThreadDispatcher::enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(action));
}

void MainThreadDispatcher::enqueueAfter(double seconds, std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // Delays count from the last drain's time: after drain(10.0), a delay of 2 is due at 12.0.
  // Negative delays count as 0.
  timed_.push_back({now_ + std::max(0.0, seconds), seq_++, std::move(action)});
}

int MainThreadDispatcher::drain(double now) {
  std::vector<std::function<void()>> batch;
  std::vector<Timed> due;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = now;
    batch.swap(queue_);
    auto split = std::stable_partition(timed_.begin(), timed_.end(), [now](const Timed& t) { return t.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timed_.end()));
    timed_.erase(split, timed_.end());
  }
  // seq breaks ties, so actions with equal due times run in the order they were added.
  std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& a : batch) run(a);
  for (auto& t : due) run(t.action);
  return static_cast<int>(batch.size() + due.size());
}

size_t MainThreadDispatcher::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size() + timed_.size();
}

void MainThreadDispatcher::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
  timed_.clear();
}

void MainThreadDispatcher::run(std::function<void()>& action) {
  // Caught per action, so one that throws does not stop the rest of the batch.
  try {
    action();
  } catch (const std::exception& e) {
    Log::error("main-thread action threw: ", e.what());
  } catch (...) {
    Log::error("main-thread action threw");
  }
}

}  // namespace plat
