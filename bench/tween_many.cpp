// Frame cost of the tween engine: many tweens running at once (goal: 10,000 under 1 ms a frame).
#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/TableTween.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/Tweens.h"

namespace {

plat::RuntimeConfig config() {
  plat::RuntimeConfig c;
  c.dataDir = "/tmp/sj-bench";
  return c;
}

// Endless back-and-forth tweens, one per object, a mix of moves, scales and rotations.
void startMixed(plat::Runtime& rt, int n) {
  for (int i = 0; i < n; ++i) {
    plat::Transform& t = rt.createObject("o")->transform();
    const float d = 0.5f + 0.001f * static_cast<float>(i % 500);
    switch (i % 3) {
      case 0:
        plat::Tweens::localMove(t, {1, 2, 3}, d).ease(plat::Ease::InOutSine).loops(-1, plat::LoopType::Yoyo);
        break;
      case 1: plat::Tweens::scale(t, 2, d).ease(plat::Ease::OutBack).loops(-1, plat::LoopType::Yoyo); break;
      default:
        plat::Tweens::localRotate(t, {0, 0, 360}, d, plat::RotateMode::Beyond360).ease(plat::Ease::Linear).loops(-1);
    }
  }
}

// A whole frame (every phase) with N typed tweens running.
void BM_FrameWithTweens(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  startMixed(rt, n);
  rt.step(1.0f / 60);
  for (auto _ : st) rt.step(1.0f / 60);
  st.counters["running"] = static_cast<double>(rt.module<plat::TweenModule>().activeCount());
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tween phase alone with N typed tweens.
void BM_TweenPhase(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  startMixed(rt, n);
  rt.step(1.0f / 60);
  auto& engine = rt.module<plat::TweenModule>();
  for (auto _ : st) engine.animationPhase();
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_TweenPhase)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A whole frame with N table-driven tweens (each a component on its object).
void BM_FrameWithTableTweens(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  for (int i = 0; i < n; ++i) {
    plat::GameObject* go = rt.createObject("o");
    plat::TableTween::moveTo(go, {{"x", 5}, {"time", 0.7f}, {"easetype", "easeInOutQuad"}, {"looptype", "pingPong"}});
  }
  rt.step(1.0f / 60);
  for (auto _ : st) rt.step(1.0f / 60);
}
BENCHMARK(BM_FrameWithTableTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
