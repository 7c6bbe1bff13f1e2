/*
 * Opens an address by starting the configured program as a child process with the address as its
 * only argument. Started children are recorded under a mutex, and reap collects their exit status:
 * without blocking before each new start and on destruction, or blocking in waitForChildren.
 */
#include "platform/services/LocalAddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"

// POSIX leaves this declaration to the program; it passes the current environment to the child.
extern char** environ;

namespace plat {

LocalAddressOpener::~LocalAddressOpener() { reap(false); }

bool LocalAddressOpener::open(const std::string& url) {
  if (!acceptable(url)) return false;
  if (program_.empty()) {
    Log::error("open address: no opening program is configured");
    return false;
  }
  reap(false);
  // argv needs writable character pointers, hence the local copies.
  std::string prog = program_;
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    if (rc == ENOENT) Log::error("open address: no program '", program_, "' to open addresses with; '", url, "' not opened");
    else Log::error("open address: cannot start '", program_, "': ", std::strerror(rc));
    return false;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  children_.push_back(pid);
  return true;
}

void LocalAddressOpener::waitForChildren() { reap(true); }

void LocalAddressOpener::reap(bool wait) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(children_, [wait](pid_t pid) {
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    // With WNOHANG, 0 means still running, so the pid is kept. The pid itself or -1 removes the
    // entry.
    return r != 0;  // finished, or not our child any more
  });
}

}  // namespace plat
