// Frame cost of the tween engine: many tweens running at once, against the
// header-only tween library tweeny stepping the same tweens on the same
// transforms.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <array>
#include <memory>
#include <vector>

#include "Anchored.h"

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

float durationOf(int i) { return 0.5f + 0.001f * static_cast<float>(i % 500); }

// Endless back-and-forth tweens, one per object, a mix of moves, scales and rotations.
std::vector<plat::Transform*> startMixed(plat::Runtime& rt, int n) {
  std::vector<plat::Transform*> out;
  for (int i = 0; i < n; ++i) {
    plat::Transform& t = rt.createObject("o")->transform();
    out.push_back(&t);
    const float d = durationOf(i);
    switch (i % 3) {
      case 0:
        plat::Tweens::localMove(t, {1, 2, 3}, d).ease(plat::Ease::InOutSine).loops(-1, plat::LoopType::Yoyo);
        break;
      case 1: plat::Tweens::scale(t, 2, d).ease(plat::Ease::OutBack).loops(-1, plat::LoopType::Yoyo); break;
      default:
        plat::Tweens::localRotate(t, {0, 0, 360}, d, plat::RotateMode::Beyond360).ease(plat::Ease::Linear).loops(-1);
    }
  }
  return out;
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

// The same tweens in tweeny: one 3-value tween per transform, stepped by progress, turned at
// the ends (yoyo) or restarted, each step written to the transform as the engine does.
class TweenyMix {
 public:
  using Tw = tweeny::tween<float, float, float>;
  explicit TweenyMix(const std::vector<plat::Transform*>& targets) {
    entries_.reserve(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) add(*targets[i], static_cast<int>(i));
  }
  void add(plat::Transform& t, int i) {
    const float dt = 1.0f / 60;
    Entry e{tweeny::from(0.f, 0.f, 0.f).to(1.f, 2.f, 3.f).during(1000).via(tweeny::easing::sinusoidalInOut), &t,
            i % 3, dt / durationOf(i)};
    if (e.kind == 1) e.tw = tweeny::from(1.f, 1.f, 1.f).to(2.f, 2.f, 2.f).during(1000).via(tweeny::easing::backOut);
    if (e.kind == 2) e.tw = tweeny::from(0.f, 0.f, 0.f).to(0.f, 0.f, 360.f).during(1000).via(tweeny::easing::linear);
    entries_.push_back(std::move(e));
  }
  void step() {
    for (Entry& e : entries_) {
      const std::array<float, 3> v = e.tw.step(e.dp);
      const plat::Vec3 p(v[0], v[1], v[2]);
      switch (e.kind) {
        case 0: e.t->setLocalPosition(p); break;
        case 1: e.t->setLocalScale(p); break;
        default: e.t->setLocalEulerAngles(p);
      }
      const float at = e.tw.progress();
      if (e.kind == 2) {
        if (at >= 1) e.tw.seek(0.f, true);
      } else if ((at >= 1 && e.dp > 0) || (at <= 0 && e.dp < 0)) {
        e.dp = -e.dp;
      }
    }
  }

 private:
  struct Entry {
    Tw tw;
    plat::Transform* t;
    int kind;
    float dp;
  };
  std::vector<Entry> entries_;
};

// The tween phase alone with N typed tweens; anchor: tweeny stepping the same N tweens.
void BM_TweenPhase(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  TweenyMix mix(startMixed(rt, n));
  rt.step(1.0f / 60);
  auto& engine = rt.module<plat::TweenModule>();
  bench::runAnchored(st, "tweens", "tweeny", n, [&] { engine.animationPhase(); }, [&] { mix.step(); });
}
BENCHMARK(BM_TweenPhase)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tween phase from 1,000 to 100,000 tweens in one program: a runtime per size, every size
// stepped in each repetition beside tweeny stepping the same tweens; medians over repetitions
// give the ratio at each size and the growth exponent of both.
void BM_TweenGrowth(benchmark::State& st) {
  const std::vector<long> sizes = {1000, 10000, 100000};
  struct Sized {
    std::unique_ptr<plat::Runtime> rt;
    std::unique_ptr<TweenyMix> mix;
  };
  std::vector<Sized> at;
  for (long n : sizes) {
    Sized s{std::make_unique<plat::Runtime>(config()), nullptr};
    s.mix = std::make_unique<TweenyMix>(startMixed(*s.rt, static_cast<int>(n)));
    s.rt->step(1.0f / 60);
    at.push_back(std::move(s));
  }
  bench::runGrowth(
      st, "tweeny", sizes, [&](size_t i) { at[i].rt->module<plat::TweenModule>().animationPhase(); },
      [&](size_t i) { at[i].mix->step(); });
}
BENCHMARK(BM_TweenGrowth)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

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
