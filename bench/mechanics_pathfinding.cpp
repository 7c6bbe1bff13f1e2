// Path finder cost on square grids with 20% obstacles, corner to corner: the
// binary-heap search beside the plain open-list search it replaces (the
// anchor), and the growth exponent of each between grid sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "mechanics/GridManager.h"
#include "mechanics/Pathfinding.h"

namespace {

using Vantorel::GridManager;
using Vantorel::Node;
using Vantorel::Pathfinding;

// The fixed seed gives the same grid for the same n on every call, so both searches solve the same
// map. Nodes are stored with y running fastest, at index x * n + y: with n = 64, cell (2, 5) is
// node 133.
std::vector<Node> makeGrid(int n) {
  std::mt19937 rng(42);
  std::vector<Node> nodes;
  nodes.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) nodes.emplace_back(rng() % 100 >= 20, plat::Vec3(float(x), float(y), 0), x, y);
  // The corners are the start and the end of each search, so neither may be an obstacle.
  nodes.front().walkable = nodes.back().walkable = true;
  return nodes;
}

// The open list scanned for the lowest (f, h), earliest entry first.
std::vector<int> listSearch(std::vector<Node>& nodes, int n, int start, int end) {
  // The same grid is searched again and again, so costs and parents from the previous search are
  // cleared first.
  for (Node& v : nodes) v.gCost = v.hCost = 0, v.parent = -1;
  std::vector<int> open{start};
  std::vector<char> inOpen(nodes.size(), 0), closed(nodes.size(), 0);
  inOpen[static_cast<size_t>(start)] = 1;
  while (!open.empty()) {
    size_t best = 0;
    for (size_t i = 1; i < open.size(); ++i) {
      const Node& a = nodes[static_cast<size_t>(open[i])];
      const Node& b = nodes[static_cast<size_t>(open[best])];
      // Only a strictly better entry replaces the best, so full ties stay with the earlier one.
      // With f equal at 40, h = 10 wins over h = 20.
      if (a.fCost() < b.fCost() || (a.fCost() == b.fCost() && a.hCost < b.hCost)) best = i;
    }
    const int cur = open[best];
    // Erasing keeps the order of the remaining entries, which the tie rule depends on; moving the
    // last entry into the gap would be quicker but change which node is taken.
    open.erase(open.begin() + static_cast<long>(best));
    inOpen[static_cast<size_t>(cur)] = 0;
    closed[static_cast<size_t>(cur)] = 1;
    if (cur == end) {
      std::vector<int> path;
      // The path holds the end but not the start, so a search from a node to itself gives an empty
      // path, just like an end that cannot be reached.
      for (int i = end; i != start; i = nodes[static_cast<size_t>(i)].parent) path.push_back(i);
      std::reverse(path.begin(), path.end());
      return path;
    }
    const Node c = nodes[static_cast<size_t>(cur)];
    for (int nb : GridManager::neighbours(c, n, n)) {
      Node& v = nodes[static_cast<size_t>(nb)];
      if (!v.walkable || closed[static_cast<size_t>(nb)]) continue;
      const int g = c.gCost + Pathfinding::GetDistance(c, v);
      // A node not yet open still has gCost 0 from the reset, which no g could beat, so the second
      // test is what lets it in.
      if (g < v.gCost || !inOpen[static_cast<size_t>(nb)]) {
        v.gCost = g;
        v.hCost = Pathfinding::GetDistance(v, nodes[static_cast<size_t>(end)]);
        v.parent = cur;
        // A node already open is only updated in place. The scan reads costs from nodes each time,
        // so the list needs no reordering.
        if (!inOpen[static_cast<size_t>(nb)]) open.push_back(nb), inOpen[static_cast<size_t>(nb)] = 1;
      }
    }
  }
  return {};
}

void BM_HeapSearch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto nodes = makeGrid(n);
  size_t len = 0;
  for (auto _ : state) len = Pathfinding::Search(nodes, n, n, 0, n * n - 1).size();
  state.counters["path"] = static_cast<double>(len);
}

void BM_ListSearch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto nodes = makeGrid(n);
  size_t len = 0;
  for (auto _ : state) len = listSearch(nodes, n, 0, n * n - 1).size();
  state.counters["path"] = static_cast<double>(len);
}

BENCHMARK(BM_HeapSearch)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
// One iteration only, since every step scans the whole open list and the largest grid has over a
// million nodes.
BENCHMARK(BM_ListSearch)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Best of a few runs, in seconds of processor time (steadier than wall time on a shared machine).
template <class F>
double best(F f, int runs) {
  // Larger than any real run time, so the first run always replaces it.
  double b = 1e30;
  for (int i = 0; i < runs; ++i) {
    const double t0 = cpuSeconds();
    f();
    b = std::min(b, cpuSeconds() - t0);
  }
  return b;
}

// Growth exponent k in time ~ nodes^k between the grid sizes, for both searches
// (n log n shows as an exponent a little above 1).
void printExponents() {
  const int sizes[] = {64, 256, 1024};
  double heap[3], list[3];
  for (int i = 0; i < 3; ++i) {
    const int n = sizes[i];
    auto nodes = makeGrid(n);
    heap[i] = best([&] { benchmark::DoNotOptimize(Pathfinding::Search(nodes, n, n, 0, n * n - 1)); }, 5);
    // The list search runs three times on the smaller grids but once on the largest, where it
    // takes longest.
    list[i] = best([&] { benchmark::DoNotOptimize(listSearch(nodes, n, 0, n * n - 1)); }, i == 2 ? 1 : 3);
  }
  for (int i = 1; i < 3; ++i) {
    // The side grows fourfold, so the nodes grow 16 times and dn = ln 16, about 2.77. A time 20
    // times longer then gives ln 20 / ln 16, about 1.08.
    const double dn = std::log(double(sizes[i]) * sizes[i] / (double(sizes[i - 1]) * sizes[i - 1]));
    std::printf("%dx%d -> %dx%d: heap %.3f ms -> %.3f ms (exponent %.2f); open list %.3f ms -> %.3f ms (exponent %.2f)\n",
                sizes[i - 1], sizes[i - 1], sizes[i], sizes[i], heap[i - 1] * 1e3, heap[i] * 1e3,
                std::log(heap[i] / heap[i - 1]) / dn, list[i - 1] * 1e3, list[i] * 1e3,
                std::log(list[i] / list[i - 1]) / dn);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The exponents come from runs of their own, not from the results above, so they are printed
  // whichever benchmarks were selected.
  printExponents();
  return 0;
}
