#pragma once
// DependencyService: the cloud library's start-up check that its dependencies
// are present (fixing them if it can). The continuation runs on the thread
// that completes the check, not on the main thread.
#include <functional>

namespace plat {

/// Result of the dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther
};
/// Name of a status, for messages.
const char* dependencyStatusName(DependencyStatus status);

class DependencyService {
 public:
  virtual ~DependencyService() = default;
  /// Checks and fixes the dependencies; done runs on a worker thread.
  virtual void checkAndFix(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace plat
