// Frame cost of the object model: per-frame behaviours against a plain loop of
// virtual calls over the same components, a frame beside many sleeping routines,
// handle access, copies against building the same tree by hand, and teardown (a
// runtime with many roots, a copy destroyed in the frame it was made, many
// children destroyed one by one) at growing sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Anchored.h"
#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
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

// One frame over N objects, each with a per-frame behaviour; anchor: one plain loop of
// virtual calls over the same N components.
void BM_FrameWithBehaviours(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  std::vector<plat::Component*> comps;
  comps.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) comps.push_back(rt.createObject("o")->addComponent<Spinner>());
  rt.step(1.0f / 60);
  bench::runAnchored(
      st, "frame", "virtual_loop", n, [&] { rt.step(1.0f / 60); },
      [&] {
        for (plat::Component* c : comps) c->update();
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_FrameWithBehaviours)->RangeMultiplier(10)->Range(1000, 1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame of a runtime holding N routines that sleep (a long wait) beside ten that wait a
// frame each time; anchor: the same frame with only the ten. The frame's cost should not grow with N.
plat::Routine sleeper() { co_await plat::wait(1e6f); }
plat::Routine ticker() {
  for (;;) co_await plat::nextFrame();
}
void BM_FrameWithSleepingRoutines(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  plat::Runtime rt(config()), idle(config());
  auto host = [](plat::Runtime& r) { return r.createObject("host")->addComponent<Spinner>(); };
  Spinner* busy = host(rt);
  Spinner* calm = host(idle);
  for (int i = 0; i < 10; ++i) {
    busy->startRoutine(ticker());
    calm->startRoutine(ticker());
  }
  for (int i = 0; i < n; ++i) busy->startRoutine(sleeper());
  bench::runAnchored(
      st, "sleeping", "ten_routines_only", 1, [&] { rt.step(1.0f / 60); }, [&] { idle.step(1.0f / 60); });
}
BENCHMARK(BM_FrameWithSleepingRoutines)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// A tree of n objects in three levels (groups of up to 29 leaves); each leaf holds a handle to the root.
plat::GameObject* buildTree(plat::Runtime& r, int n) {
  plat::GameObject* root = r.createObject("root");
  plat::GameObject* group = nullptr;
  for (int i = 1; i < n; ++i) {
    if (i % 30 == 1) {
      group = r.createObject("group", &root->transform());
      continue;
    }
    plat::GameObject* g = r.createObject("leaf", &group->transform());
    g->addComponent<Holder>()->other = root;
  }
  return root;
}

// Copying a template of 1,000 objects; anchor: building the same tree by hand in the scene.
void BM_CopyTemplate1000(benchmark::State& st) {
  plat::Runtime rt(config());
  rt.templates().add("Big", [](plat::Runtime& r) { return buildTree(r, 1000); });
  plat::GameObject* tpl = rt.templates().get("Big");
  plat::GameObject* copy = nullptr;
  plat::GameObject* built = nullptr;
  bench::runAnchored(
      st, "copy", "by_hand", 1000, [&] { copy = rt.instantiate(*tpl); }, [&] { built = buildTree(rt, 1000); },
      [&] {
        rt.destroy(copy);
        rt.destroy(built);
        rt.step(1.0f / 60);
      });
}
BENCHMARK(BM_CopyTemplate1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The anchor of teardown: the same objects and parts as plain heap objects of about the same
// sizes, freed by their owners (what freeing that much memory costs at all).
struct PlainPart {
  virtual ~PlainPart() = default;
};
struct PlainPose final : PlainPart {
  float pose[52] = {};  // a transform's size
};
struct PlainBehaviour final : PlainPart {
  char state[56] = {};
};
struct PlainNode {
  const char* name = "";  // object names are short: no string memory either
  std::vector<std::unique_ptr<PlainPart>> parts;
  std::vector<std::unique_ptr<PlainNode>> children;
};
std::unique_ptr<PlainNode> plainNode(const char* name, int behaviours) {
  auto node = std::make_unique<PlainNode>();
  node->name = name;
  node->parts.reserve(static_cast<size_t>(1 + behaviours));
  node->parts.push_back(std::make_unique<PlainPose>());
  for (int i = 0; i < behaviours; ++i) node->parts.push_back(std::make_unique<PlainBehaviour>());
  return node;
}
// The plain shape of buildTree's tree with a Spinner on each leaf.
std::unique_ptr<PlainNode> plainTree(int n) {
  auto root = plainNode("root", 0);
  PlainNode* group = nullptr;
  for (int i = 1; i < n; ++i) {
    if (i % 30 == 1) {
      root->children.push_back(plainNode("group", 0));
      group = root->children.back().get();
      continue;
    }
    group->children.push_back(plainNode("leaf", 2));
  }
  return root;
}

// Destroying a runtime holding N root objects, each with a behaviour that has run; anchor: freeing
// N plain objects of the same parts.
void BM_DestroyRuntime(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  std::unique_ptr<plat::Runtime> rt;
  std::vector<std::unique_ptr<PlainNode>> plain;
  bench::runScalingAnchored(
      st, "runtime", "plain_free", n,
      [&] {
        rt = std::make_unique<plat::Runtime>(config());
        for (int i = 0; i < n; ++i) rt->createObject("o")->addComponent<Spinner>();
        rt->step(1.0f / 60);
      },
      [&] { rt.reset(); },
      [&] {
        for (int i = 0; i < n; ++i) plain.push_back(plainNode("o", 1));
      },
      [&] { plain.clear(); });
}
BENCHMARK(BM_DestroyRuntime)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Destroying a copy of an N-object template: in the frame it was made (never started), or a frame
// later; anchor: freeing the same tree of plain objects.
void destroyCopy(benchmark::State& st, bool settled) {
  const int n = static_cast<int>(st.range(0));
  plat::Runtime rt(config());
  rt.templates().add("Big", [n](plat::Runtime& r) {
    plat::GameObject* root = buildTree(r, n);
    for (plat::Transform* g : root->transform().children())
      for (plat::Transform* l : g->children()) l->gameObject().addComponent<Spinner>();
    return root;
  });
  plat::GameObject* tpl = rt.templates().get("Big");
  plat::GameObject* copy = nullptr;
  std::unique_ptr<PlainNode> plain;
  bench::runScalingAnchored(
      st, settled ? "settled" : "fresh", "plain_free", n,
      [&] {
        rt.step(1.0f / 60);  // an empty start queue for the new copy
        copy = rt.instantiate(*tpl);
        if (settled) rt.step(1.0f / 60);
      },
      [&] { rt.destroyImmediate(copy); }, [&] { plain = plainTree(n); }, [&] { plain.reset(); });
  rt.step(1.0f / 60);
}
// Destroying the N children of one parent one at a time, first child first; anchor: freeing N
// plain objects one at a time in the same order.
void BM_DestroyChildrenOneByOne(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  plat::Runtime rt(config());
  plat::GameObject* parent = rt.createObject("parent");
  std::vector<plat::GameObject*> kids;
  std::vector<std::unique_ptr<PlainNode>> plain;
  bench::runScalingAnchored(
      st, "children", "plain_free", n,
      [&] {
        kids.clear();
        for (int i = 0; i < n; ++i) {
          plat::GameObject* c = rt.createObject("c");
          c->transform().setParent(&parent->transform(), false);
          kids.push_back(c);
        }
        rt.step(1.0f / 60);
      },
      [&] {
        for (plat::GameObject* c : kids) rt.destroyImmediate(c);
      },
      [&] {
        for (int i = 0; i < n; ++i) plain.push_back(plainNode("c", 0));
      },
      [&] {
        for (auto& p : plain) p.reset();
        plain.clear();
      });
}
BENCHMARK(BM_DestroyChildrenOneByOne)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DestroyFreshCopy(benchmark::State& st) { destroyCopy(st, false); }
void BM_DestroySettledCopy(benchmark::State& st) { destroyCopy(st, true); }
BENCHMARK(BM_DestroyFreshCopy)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroySettledCopy)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
