// The merge engine on hexagon boards: a 91-cell board settling after a clear
// (every cell asks for a neighbour check), and the cost of one check against
// the board size, up to about 1,000 cells. Each figure stands beside its
// anchor: a plain loop over the same board doing the pair colour tests alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/ShowcaseParent.h"
#include "framework/SphereCaster.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/GridGenerator.h"
#include "stacks/ParabolicJump.h"

namespace {

using Vantorel::CheckNeighbours;

plat::RuntimeConfig config() {
  plat::RuntimeConfig c;
  c.dataDir = "/tmp/sj-bench";
  return c;
}

// Three colours laid out so that no two neighbouring cells share one (the proper
// three-colouring of the hexagon lattice), over a fourth colour at the bottom:
// every pair is tested and nothing moves.
plat::Color latticeColor(const plat::Vec3& p) {
  const float a = 1.3f, h = a * 1.7320508f * 0.5f;
  const int x = static_cast<int>(std::lround(p.x / (0.75f * a)));
  const int z = static_cast<int>(std::lround(p.z / (0.5f * h)));
  const int c = (((3 * x - z) / 2) % 3 + 3) % 3;
  static const plat::Color kThree[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  return kThree[c];
}
const plat::Color kBottom{1, 1, 0, 1};

struct Board {
  explicit Board(int rings) : rt(config()) {
    plat::GameObject* root = rt.createObject("Zedi Vuzeruro Bench");
    root->addComponent<Vantorel::ShowcaseParent>();
    plat::GameObject* boardObj = rt.createObject("Board", &root->transform());
    queue = rt.createObject("Queue", &root->transform())->addComponent<Vantorel::CheckNeighboursQueue>();
    queue->gridsToCheckParent = &boardObj->transform();
    plat::GameObject* cellTmpl = rt.templates().build([](plat::Runtime& r) {
      plat::GameObject* c = r.createObject("Cell");
      c->setLayer(1);
      c->addComponent<plat::BoxCollider>()->setSize({1.0f, 0.3f, 1.0f});
      auto* probe = c->addComponent<Vantorel::SphereCaster>();
      probe->sphereRadius = 0.8f;
      probe->sphereCastDirection = plat::Vec3::zero();
      probe->layerMask = plat::LayerMask(2);
      c->addComponent<CheckNeighbours>();
      return c;
    });
    auto* gen = boardObj->addComponent<Vantorel::GridGenerator>();
    gen->gridType = Vantorel::GridTypes::GridType::Hexagon;
    gen->spawnPattern = Vantorel::GridGenerator::SpawnPattern::Circular;
    gen->outerRings = rings;
    gen->columnDistance = 1.3f;
    gen->gridPrefabHexagon = cellTmpl;
    gen->UpdateGrid();
    for (plat::Transform* t : boardObj->transform().children()) {
      cells.push_back(t->gameObject().getComponent<CheckNeighbours>());
      piece(*t, kBottom);
      piece(*t, latticeColor(t->position()));
    }
    rt.step(1.0f / 60);
    // The board's neighbourhoods, for the plain-loop anchor.
    for (CheckNeighbours* c : cells) {
      std::vector<size_t> n;
      for (plat::GameObject* g : c->getComponent<Vantorel::SphereCaster>()->CastSphere(c->transform().position()))
        for (size_t j = 0; j < cells.size(); ++j)
          if (&cells[j]->gameObject() == g) n.push_back(j);
      neighbours.push_back(n);
    }
  }
  void piece(plat::Transform& on, const plat::Color& c) {
    plat::GameObject* p = rt.createObject("Piece", &on);
    auto mat = std::make_shared<plat::Material>("Piece");
    mat->setColor(c);
    p->addComponent<plat::MeshRenderer>()->setSharedMaterial(mat);
    p->addComponent<Vantorel::ParabolicJump>();
    p->transform().setPosition(on.position() + plat::Vec3::up() * 0.104f * static_cast<float>(on.childCount()));
  }
  bool settled() const {
    if (queue->currentlyChecking || !queue->GetQueue().empty()) return false;
    for (CheckNeighbours* c : cells)
      if (c->IsCheckingNeighbours() || c->IsMatchingStacks()) return false;
    return true;
  }
  // Every cell asks for a check (as the end of a clear does); frames until the board is still.
  int settle() {
    for (CheckNeighbours* c : cells) c->StartCheckNeighbourColorsCoroutine(0, false);
    int frames = 0;
    do {
      rt.step(1.0f / 60);
      ++frames;
    } while (!settled() && frames < 10000);
    return frames;
  }
  // The anchor: the top and second colours of both cells of every pair, compared in a plain loop.
  int plainPairTests() {
    int similar = 0;
    for (size_t i = 0; i < cells.size(); ++i)
      for (size_t j : neighbours[i]) {
        plat::Transform& a = cells[i]->transform();
        plat::Transform& b = cells[j]->transform();
        const plat::Color ta = a.children().back()->getComponent<plat::MeshRenderer>()->sharedMaterial()->color();
        const plat::Color tb = b.children().back()->getComponent<plat::MeshRenderer>()->sharedMaterial()->color();
        const plat::Color sa = a.child(0)->getComponent<plat::MeshRenderer>()->sharedMaterial()->color();
        similar += CheckNeighbours::AreColorsSimilar(ta, tb) + CheckNeighbours::AreColorsSimilar(sa, ta);
      }
    return similar;
  }
  plat::Runtime rt;
  Vantorel::CheckNeighboursQueue* queue = nullptr;
  std::vector<CheckNeighbours*> cells;
  std::vector<std::vector<size_t>> neighbours;
};

// A run of four clears on the 91-cell board; then every cell is checked again.
void BM_SettleAfterClear91(benchmark::State& st) {
  Board b(5);
  CheckNeighbours* cell = b.cells[40];
  int frames = 0;
  for (auto _ : st) {
    for (int k = 0; k < 4; ++k) b.piece(cell->transform(), {1, 0, 1, 1});
    cell->countOfStacksNeededToMatch = 4;
    cell->StartCheckMatchingColorsInStack(true);
    while (cell->IsMatchingStacks()) {
      b.rt.step(1.0f / 60);
      ++frames;
    }
    frames += b.settle();
  }
  st.counters["cells"] = static_cast<double>(b.cells.size());
  st.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SettleAfterClear91)->Unit(benchmark::kMillisecond);

// Anchor of the above: the same board's pair colour tests in a plain loop.
void BM_SettleAfterClear91_PlainLoopAnchor(benchmark::State& st) {
  Board b(5);
  for (auto _ : st) benchmark::DoNotOptimize(b.plainPairTests());
}
BENCHMARK(BM_SettleAfterClear91_PlainLoopAnchor)->Unit(benchmark::kMicrosecond);

// One check: a settle of every cell divided by the number of cells, for growing boards
// (7 to 1,027 cells); "exponent" fits time ~ cells^exponent over the run of sizes.
double settleSeconds(Board& b) {
  const auto t0 = std::chrono::steady_clock::now();
  b.settle();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_OneCheckPerBoardSize(benchmark::State& st) {
  Board b(static_cast<int>(st.range(0)));
  for (auto _ : st) b.settle();
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(b.cells.size()));
  st.counters["cells"] = static_cast<double>(b.cells.size());
  st.counters["per_check_us"] = benchmark::Counter(
      static_cast<double>(b.cells.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_OneCheckPerBoardSize)->Arg(1)->Arg(5)->Arg(10)->Arg(18)->Unit(benchmark::kMillisecond);

void BM_OneCheckPerBoardSize_PlainLoopAnchor(benchmark::State& st) {
  Board b(static_cast<int>(st.range(0)));
  for (auto _ : st) benchmark::DoNotOptimize(b.plainPairTests());
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(b.cells.size()));
  st.counters["cells"] = static_cast<double>(b.cells.size());
}
BENCHMARK(BM_OneCheckPerBoardSize_PlainLoopAnchor)->Arg(1)->Arg(5)->Arg(10)->Arg(18)->Unit(benchmark::kMicrosecond);

// The scaling exponent between a 91-cell and a 1,027-cell board (1 = linear), with the
// plain loop's own exponent beside it.
void BM_SettleScalingExponent(benchmark::State& st) {
  Board small(5), large(18);
  double exponent = 0, anchor = 0;
  for (auto _ : st) {
    double ts = 0, tl = 0;
    for (int i = 0; i < 5; ++i) {
      ts += settleSeconds(small);
      tl += settleSeconds(large);
    }
    const auto a0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(small.plainPairTests());
    const auto a1 = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(large.plainPairTests());
    const auto a2 = std::chrono::steady_clock::now();
    const double ratio = std::log(static_cast<double>(large.cells.size()) / static_cast<double>(small.cells.size()));
    exponent = std::log(tl / ts) / ratio;
    anchor = std::log(std::chrono::duration<double>(a2 - a1).count() / std::chrono::duration<double>(a1 - a0).count()) /
             ratio;
  }
  st.counters["exponent"] = exponent;
  st.counters["anchor_exponent"] = anchor;
}
BENCHMARK(BM_SettleScalingExponent)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
