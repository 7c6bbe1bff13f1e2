#pragma once
// LocalAddressOpener: starts the configured program (searched in PATH, e.g.
// "xdg-open") with the address as its only argument, without a shell. When no
// such program exists a log line says so. Finished children are reaped.
#include <mutex>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/services/AddressOpener.h"

namespace plat {

class LocalAddressOpener : public AddressOpener {
 public:
  /// Opens addresses with program.
  explicit LocalAddressOpener(std::string program) : program_(std::move(program)) {}
  /// Reaps children that already finished (does not wait for running ones).
  ~LocalAddressOpener() override;
  bool open(const std::string& url) override;
  /// Waits for every started program to finish (tests).
  void waitForChildren();

 private:
  void reap(bool wait);

  std::string program_;
  std::mutex mutex_;
  std::vector<pid_t> children_;
};

}  // namespace plat
