// Frame cost of the object model: per-frame behaviours, handle access, copies.
#include <benchmark/benchmark.h>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace {

class Spinner : public plat::Behaviour {
  PLAT_COMPONENT(Spinner, plat::Behaviour)
 public:
  float angle = 0;
  void update() override { angle += 1.0f; }
};

class Holder : public plat::Behaviour {
  PLAT_COMPONENT(Holder, plat::Behaviour)
 public:
  plat::Ref<plat::GameObject> other;
};

plat::RuntimeConfig config() {
  plat::RuntimeConfig c;
  c.dataDir = "/tmp/sj-bench";
  return c;
}

// One frame over N objects, each with a per-frame behaviour. Reported per behaviour.
void BM_FrameWithBehaviours(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  for (int i = 0; i < n; ++i) rt.createObject("o")->addComponent<Spinner>();
  rt.step(1.0f / 60);
  for (auto _ : st) rt.step(1.0f / 60);
  st.SetItemsProcessed(st.iterations() * n);
  st.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(st.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RefAccess(benchmark::State& st) {
  plat::Runtime rt(config());
  std::vector<plat::Ref<plat::GameObject>> refs;
  for (int i = 0; i < 1024; ++i) refs.emplace_back(rt.createObject("o"));
  size_t i = 0;
  for (auto _ : st) {
    plat::GameObject* g = refs[i++ & 1023].get();
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_RefAccess);

// Copying a template of 1,000 objects in three levels; each leaf holds a handle to the root.
void BM_CopyTemplate1000(benchmark::State& st) {
  plat::Runtime rt(config());
  rt.templates().add("Big", [](plat::Runtime& r) {
    plat::GameObject* root = r.createObject("root");
    plat::GameObject* group = nullptr;
    for (int i = 1; i < 1000; ++i) {  // 1,000 objects in all: groups of up to 29 leaves
      if (i % 30 == 1) {
        group = r.createObject("group", &root->transform());
        continue;
      }
      plat::GameObject* g = r.createObject("leaf", &group->transform());
      g->addComponent<Holder>()->other = root;
    }
    return root;
  });
  plat::GameObject* tpl = rt.templates().get("Big");
  for (auto _ : st) {
    plat::GameObject* c = rt.instantiate(*tpl);
    st.PauseTiming();
    rt.destroyImmediate(c);
    st.ResumeTiming();
  }
}
BENCHMARK(BM_CopyTemplate1000)->Unit(benchmark::kMillisecond);

}  // namespace
