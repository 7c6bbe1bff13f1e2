#pragma once
// OncePerLaunch: remembers which once-a-launch jobs (the remote settings
// download ...) have started in this run of the game, so a scene that is
// loaded again does not repeat them.
#include <set>
#include <string>

#include "platform/core/RuntimeModule.h"

class OncePerLaunch : public plat::RuntimeModule {
 public:
  explicit OncePerLaunch(plat::Runtime& rt) : RuntimeModule(rt) {}
  /// The registry of the current runtime.
  static OncePerLaunch& current();
  /// True the first time a job name is asked for in this launch, false after.
  bool first(const std::string& job) { return started_.insert(job).second; }
  /// Lets a job that was cut short start again later in the launch.
  void forget(const std::string& job) { started_.erase(job); }

 private:
  std::set<std::string> started_;
};
