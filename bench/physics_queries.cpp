// Cost of physics queries against many colliders (broad phase, then exact
// tests on the candidates), of syncing one moved collider among many still
// ones, and of one simulation step over resting boxes.
#include <benchmark/benchmark.h>

#include <vector>

#include "Anchored.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

plat::RuntimeConfig config() {
  plat::RuntimeConfig c;
  c.dataDir = "/tmp/sj-bench";
  return c;
}

float frand(uint32_t& s, float lo, float hi) {
  s = s * 1664525u + 1013904223u;
  return lo + (hi - lo) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
}

// N static unit colliders (boxes and spheres) scattered in a 100-unit cube.
void scatter(plat::Runtime& rt, int n) {
  uint32_t s = 7;
  for (int i = 0; i < n; ++i) {
    plat::GameObject* go = rt.createObject("c");
    go->transform().setPosition({frand(s, -50, 50), frand(s, -50, 50), frand(s, -50, 50)});
    go->transform().setEulerAngles({frand(s, 0, 360), frand(s, 0, 360), 0});
    if (i % 2) go->addComponent<plat::BoxCollider>();
    else go->addComponent<plat::SphereCollider>();
  }
}

struct Probe {
  plat::Vec3 origin, dir;
};

std::vector<Probe> probes() {
  std::vector<Probe> out;
  uint32_t s = 11;
  for (int i = 0; i < 256; ++i)
    out.push_back({{frand(s, -50, 50), frand(s, -50, 50), frand(s, -50, 50)},
                   plat::Vec3(frand(s, -1, 1), frand(s, -1, 1), frand(s, -1, 1)).normalized()});
  return out;
}

// Closest hit of a 100-unit ray from a random point in a random direction.
void BM_Raycast(benchmark::State& st) {
  plat::Runtime rt(config());
  scatter(rt, static_cast<int>(st.range(0)));
  auto& world = rt.module<plat::PhysicsWorld>();
  world.syncTransforms();
  const auto ps = probes();
  size_t i = 0, hits = 0;
  plat::RaycastHit hit;
  for (auto _ : st) {
    const Probe& p = ps[i++ & 255];
    hits += world.raycast(p.origin, p.dir, hit, 100);
  }
  st.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_Raycast)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every hit of an unlimited ray (it crosses the whole field).
void BM_RaycastAllUnlimited(benchmark::State& st) {
  plat::Runtime rt(config());
  scatter(rt, static_cast<int>(st.range(0)));
  auto& world = rt.module<plat::PhysicsWorld>();
  world.syncTransforms();
  const auto ps = probes();
  size_t i = 0, hits = 0;
  for (auto _ : st) {
    const Probe& p = ps[i++ & 255];
    hits += world.raycastAll(p.origin, p.dir).size();
  }
  st.counters["hits_per_ray"] = static_cast<double>(hits) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_RaycastAllUnlimited)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every hit of a sphere of radius 0.5 swept 20 units.
void BM_SphereCast(benchmark::State& st) {
  plat::Runtime rt(config());
  scatter(rt, static_cast<int>(st.range(0)));
  auto& world = rt.module<plat::PhysicsWorld>();
  world.syncTransforms();
  const auto ps = probes();
  size_t i = 0, hits = 0;
  for (auto _ : st) {
    const Probe& p = ps[i++ & 255];
    hits += world.sphereCastAll(p.origin, 0.5f, p.dir, 20).size();
  }
  st.counters["hits_per_cast"] = static_cast<double>(hits) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_SphereCast)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Syncing the world after one collider moved, with N still colliders beside it; anchor: the same
// in a world holding only the moving one. Its exponent is against N: near 0 when the sync does
// not grow with colliders that did not move.
void BM_SyncOneMovedAmongStill(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  plat::Runtime crowded(config());
  scatter(crowded, n);
  plat::Transform& moving = crowded.createObject("moving")->transform();
  moving.gameObject().addComponent<plat::BoxCollider>();
  auto& world = crowded.module<plat::PhysicsWorld>();
  world.syncTransforms();
  plat::Runtime alone(config());
  plat::Transform& single = alone.createObject("moving")->transform();
  single.gameObject().addComponent<plat::BoxCollider>();
  auto& aloneWorld = alone.module<plat::PhysicsWorld>();
  aloneWorld.syncTransforms();
  float x = 0;
  bench::runAnchored(
      st, "sync", "alone", n,
      [&] {
        moving.setPosition({x += 0.01f, 0, 0});
        world.syncTransforms();
      },
      [&] {
        single.setPosition({x, 0, 0});
        aloneWorld.syncTransforms();
      });
}
BENCHMARK(BM_SyncOneMovedAmongStill)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One fixed step with N dynamic boxes resting on a floor (settled first).
void BM_StepRestingBoxes(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  plat::GameObject* floor = rt.createObject("floor");
  floor->transform().setPosition({0, -0.5f, 0});
  floor->addComponent<plat::BoxCollider>()->setSize({200, 1, 200});
  const int side = 32;
  for (int i = 0; i < n; ++i) {
    plat::GameObject* go = rt.createObject("box");
    go->transform().setPosition({1.5f * static_cast<float>(i % side), 0.5f, 1.5f * static_cast<float>(i / side)});
    go->addComponent<plat::BoxCollider>();
    go->addComponent<plat::Rigidbody>();
  }
  auto& world = rt.module<plat::PhysicsWorld>();
  for (int k = 0; k < 250; ++k) world.fixedStep(0.02f);
  for (auto _ : st) world.fixedStep(0.02f);
  st.counters["bodies"] = static_cast<double>(world.bodyCount());
}
BENCHMARK(BM_StepRestingBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same boxes kept awake (every box is solved each step).
void BM_StepAwakeBoxes(benchmark::State& st) {
  plat::Runtime rt(config());
  const int n = static_cast<int>(st.range(0));
  plat::GameObject* floor = rt.createObject("floor");
  floor->transform().setPosition({0, -0.5f, 0});
  floor->addComponent<plat::BoxCollider>()->setSize({200, 1, 200});
  std::vector<plat::Rigidbody*> bodies;
  const int side = 32;
  for (int i = 0; i < n; ++i) {
    plat::GameObject* go = rt.createObject("box");
    go->transform().setPosition({1.5f * static_cast<float>(i % side), 0.5f, 1.5f * static_cast<float>(i / side)});
    go->addComponent<plat::BoxCollider>();
    bodies.push_back(go->addComponent<plat::Rigidbody>());
  }
  auto& world = rt.module<plat::PhysicsWorld>();
  for (int k = 0; k < 50; ++k) world.fixedStep(0.02f);
  for (auto _ : st) {
    for (plat::Rigidbody* b : bodies) b->wakeUp();
    world.fixedStep(0.02f);
  }
}
BENCHMARK(BM_StepAwakeBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
