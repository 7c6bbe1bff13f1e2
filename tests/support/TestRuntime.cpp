/*
 * Runs a Runtime on a data folder and steps it by a fixed frame time. A restart keeps folder and
 * seed, so saved data carries over; the folder is deleted at the end only if this object made it.
 */
#include "TestRuntime.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/base/Log.h"

namespace plat::test {

std::string makeTempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  auto p = std::filesystem::temp_directory_path() /
           ("sj-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

TestRuntime::TestRuntime(uint32_t seed, float frameTime)
    : dir_(makeTempDir("rt")), seed_(seed), frame_(frameTime) {
  RuntimeConfig cfg;
  cfg.dataDir = dir_;
  cfg.seed = seed_;
  rt_ = std::make_unique<Runtime>(cfg);
}

TestRuntime::TestRuntime(const std::string& dataDir, uint32_t seed, float frameTime)
    : dir_(dataDir), seed_(seed), frame_(frameTime), ownsDir_(false) {
  RuntimeConfig cfg;
  cfg.dataDir = dir_;
  cfg.seed = seed_;
  rt_ = std::make_unique<Runtime>(cfg);
}

TestRuntime::~TestRuntime() {
  // The runtime goes first, so it no longer uses the folder when that is deleted.
  rt_.reset();
  if (!ownsDir_) return;
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TestRuntime::seconds(float s) {
  // Rounds to the nearest frame: 0.3 s at 0.02 gives 15. Very short times still run one.
  int n = static_cast<int>(s / frame_ + 0.5f);
  frames(n < 1 ? 1 : n);
}

void TestRuntime::restart() {
  rt_.reset();
  RuntimeConfig cfg;
  cfg.dataDir = dir_;
  cfg.seed = seed_;
  rt_ = std::make_unique<Runtime>(cfg);
}

}  // namespace plat::test
