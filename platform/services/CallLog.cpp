/*
 * Keeps calls in arrival order under one mutex, which every method takes for its whole run.
 * Readers get copies, so later records or a clear() do not disturb their results.
 */
#include "platform/services/CallLog.h"

namespace plat {

void CallLog::record(std::string name, std::vector<std::string> args) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The thread id is taken here, so record() must run on the thread whose call is being logged.
  calls_.push_back({std::move(name), std::move(args), std::this_thread::get_id()});
}

std::vector<ServiceCall> CallLog::all() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<ServiceCall> CallLog::named(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ServiceCall> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

size_t CallLog::count(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& c : calls_) n += c.name == name;
  return n;
}

std::vector<std::string> CallLog::names() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& c : calls_) out.push_back(c.name);
  return out;
}

void CallLog::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

}  // namespace plat
