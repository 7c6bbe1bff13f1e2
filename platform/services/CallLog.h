#pragma once
// CallLog: thread-safe record of the calls a scripted service received, each
// with its arguments as text and the thread it came from.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {

/// One recorded call.
struct ServiceCall {
  std::string name;               ///< operation name
  std::vector<std::string> args;  ///< arguments as text, in order
  std::thread::id thread;         ///< calling thread
};

class CallLog {
 public:
  /// Appends a call made by the current thread.
  void record(std::string name, std::vector<std::string> args = {});
  /// Copy of every call so far, in order.
  std::vector<ServiceCall> all() const;
  /// Copy of the calls of one name, in order.
  std::vector<ServiceCall> named(const std::string& name) const;
  /// Number of calls of one name.
  size_t count(const std::string& name) const;
  /// The names of every call, in order (compact for assertions).
  std::vector<std::string> names() const;
  /// Forgets every call.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<ServiceCall> calls_;
};

}  // namespace plat
