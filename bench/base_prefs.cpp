// Preference store costs: a write goes through to the file at once (one WAL
// transaction), a read comes from memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
 public:
  // The folder name carries the tag and the process id, so the benchmarks here, and runs in
  // parallel processes, each get a folder of their own. Tag "int" in process 4321 gives
  // "plat-bench-int-4321".
  explicit TempStore(const char* tag)
      : dir_(fs::temp_directory_path() / ("plat-bench-" + std::string(tag) + "-" + std::to_string(::getpid()))) {
    // Process ids come round again, so a folder left by a run that ended early is cleared first
    // and the store starts empty.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::make_unique<plat::PrefStore>((dir_ / "prefs.db").string());
  }
  ~TempStore() {
    // The store goes before its folder, so the files are not removed under an open store. The
    // error_code overload then keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  plat::PrefStore& operator*() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<plat::PrefStore> store_;
};

std::vector<std::string> makeKeys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("key" + std::to_string(i));
  return keys;
}

constexpr int kKeys = 256;

void BM_SetInt(benchmark::State& state) {
  TempStore s("int");
  const auto keys = makeKeys(kKeys);
  // Keys wrap after 256 writes while i goes on, so a key gets a new value each time round: "key0"
  // takes 0, then 256.
  int i = 0;
  for (auto _ : state) {
    (*s).setInt(keys[i % kKeys], i);
    ++i;
  }
}

void BM_SetFloat(benchmark::State& state) {
  TempStore s("float");
  const auto keys = makeKeys(kKeys);
  int i = 0;
  for (auto _ : state) {
    (*s).setFloat(keys[i % kKeys], static_cast<float>(i) * 0.5f);
    ++i;
  }
}

void BM_SetString(benchmark::State& state) {
  TempStore s("string");
  const auto keys = makeKeys(kKeys);
  const std::string value(32, 'v');
  int i = 0;
  for (auto _ : state) {
    (*s).setString(keys[i % kKeys], value);
    ++i;
  }
}

void BM_GetInt(benchmark::State& state) {
  TempStore s("get");
  const auto keys = makeKeys(1000);
  // Filled before the timed loop, so every read finds its key.
  for (int i = 0; i < 1000; ++i) (*s).setInt(keys[i], i);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize((*s).getInt(keys[i % 1000]));
    ++i;
  }
}

// Each iteration times a changed value and the save after it together.
void BM_Save(benchmark::State& state) {
  TempStore s("save");
  int i = 0;
  for (auto _ : state) {
    (*s).setInt("k", ++i);
    (*s).save();
  }
}

}  // namespace

BENCHMARK(BM_SetInt)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetFloat)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetString)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetInt)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Save)->Repetitions(5)->ReportAggregatesOnly(true);
