// Cost of a headless frame of the game's level scenes ("Flat_Levels" and
// "3D_Levels") on their first level, with and without 10,000 inert objects
// added to the scene: the frame must not grow with objects that do nothing.
// The ratio is against the same scene's run without the extra objects.
#include <benchmark/benchmark.h>

#include "Anchored.h"
#include "LevelStart.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"

namespace {

using namespace plat;

// Args: scene (0 flat, 1 3D), inert objects added after the level is up.
void BM_LevelFrame(benchmark::State& st) {
  Log::setEnabled(false);
  const int mode = static_cast<int>(st.range(0));
  const int inert = static_cast<int>(st.range(1));
  RuntimeConfig cfg;
  cfg.dataDir = mode == 0 ? "/tmp/sj-bench-level-flat" : "/tmp/sj-bench-level-3d";
  Runtime rt(cfg);
  rt.module<DeviceServices>().useScripted();
  bench::startLevelScene(rt, mode, 0);
  for (int i = 0; i < 60; ++i) rt.step(1.0f / 60);
  for (int i = 0; i < inert; ++i) rt.createObject("Inert");
  rt.step(1.0f / 60);
  double total = 0;
  for (auto _ : st) {
    const double s = bench::timed([&] { rt.step(1.0f / 60); });
    total += s;
    st.SetIterationTime(s);
  }
  if (st.iterations() == 0) return;
  const double perFrame = total / static_cast<double>(st.iterations());
  st.counters["us_per_frame"] = perFrame * 1e6;
  st.counters["objects"] = static_cast<double>(rt.objectCount());
  st.counters["ratio_to_no_inert"] = bench::ratioToBaseline(mode == 0 ? "flat" : "3d", inert == 0, perFrame);
}
BENCHMARK(BM_LevelFrame)
    ->Args({0, 0})
    ->Args({0, 10000})
    ->Args({1, 0})
    ->Args({1, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
