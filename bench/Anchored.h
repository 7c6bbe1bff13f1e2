#pragma once
// Times a measured body and its anchor (a plain loop, the raw library) in
// alternation inside one benchmark, so both see the same machine state, and
// prints both per item beside their ratio. Runs of one family at growing N
// also print the growth exponent against the family's first (smallest) run;
// runGrowth times every size inside each repetition, for exponents that a
// loaded machine does not skew.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Seconds one call of f takes.
template <class F>
double timed(F&& f) {
  const auto a = std::chrono::steady_clock::now();
  f();
  const auto b = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(b - a).count();
}

/// Records a family's smallest run and returns the exponent e of time ~ N^e from it (0 for the first run).
inline double growthExponent(const std::string& family, double n, double seconds) {
  static std::map<std::string, std::pair<double, double>> first;
  auto it = first.find(family);
  if (it == first.end() || n <= it->second.first) {
    first[family] = {n, seconds};
    return 0;
  }
  return std::log(seconds / it->second.second) / std::log(n / it->second.first);
}

/// Time of a run against the latest baseline run recorded under the same key (1 for a baseline).
inline double ratioToBaseline(const std::string& key, bool isBaseline, double seconds) {
  static std::map<std::string, double> base;
  if (isBaseline) base[key] = seconds;
  auto it = base.find(key);
  return it == base.end() ? 0 : seconds / it->second;
}

/// Each iteration of the family's run (its benchmark name) runs body, then anchor, then (untimed) cleanup; the benchmark's time is the
/// body's. `items` is the work of one call (objects, tweens), so the counters read per item.
template <class Body, class Anchor, class Cleanup>
void runAnchored(benchmark::State& st, const std::string& family, const std::string& anchorName, double items, Body&& body, Anchor&& anchor,
                 Cleanup&& cleanup) {
  double bodyTotal = 0, anchorTotal = 0;
  for (auto _ : st) {
    const double b = timed(body);
    anchorTotal += timed(anchor);
    bodyTotal += b;
    st.SetIterationTime(b);
    cleanup();
  }
  const double iters = static_cast<double>(st.iterations());
  if (iters == 0) return;
  const double perCall = bodyTotal / iters;
  st.counters["ns_per_item"] = perCall / items * 1e9;
  st.counters[anchorName + "_ns"] = anchorTotal / iters / items * 1e9;
  st.counters["ratio"] = anchorTotal > 0 ? bodyTotal / anchorTotal : 0;
  const double e = growthExponent(family, items, perCall);
  if (e != 0) st.counters["exponent"] = e;
  // The anchor's own growth: what the memory of N items costs any loop over them.
  const double ae = growthExponent(family + "/" + anchorName, items, anchorTotal / iters);
  if (ae != 0) st.counters[anchorName + "_exponent"] = ae;
}

template <class Body, class Anchor>
void runAnchored(benchmark::State& st, const std::string& family, const std::string& anchorName, double items, Body&& body, Anchor&& anchor) {
  runAnchored(st, family, anchorName, items, body, anchor, [] {});
}

/// The same without an anchor: per-item time and the growth exponent only. setup runs
/// untimed before each timed body (a teardown needs a fresh thing to tear down).
template <class Setup, class Body>
void runScaling(benchmark::State& st, const std::string& family, double items, Setup&& setup, Body&& body) {
  double total = 0;
  for (auto _ : st) {
    setup();
    const double b = timed(body);
    total += b;
    st.SetIterationTime(b);
  }
  const double iters = static_cast<double>(st.iterations());
  if (iters == 0) return;
  st.counters["ns_per_item"] = total / iters / items * 1e9;
  const double e = growthExponent(family, items, total / iters);
  if (e != 0) st.counters["exponent"] = e;
}

/// Median of a set of times.
inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

/// Label of a size for counter names: "1e4" for powers of ten, else the number.
inline std::string sizeLabel(long n) {
  int e = 0;
  long p = 1;
  while (p < n) p *= 10, ++e;
  return p == n ? "1e" + std::to_string(e) : std::to_string(n);
}

/// Growth with its anchor, interleaved: each iteration (a repetition) runs body(i) and anchor(i) at
/// every size sizes[i] in turn, smaller sizes called as often as makes the largest size's work, and
/// which of the two goes first alternates. Prints the median per item of each at every size, their
/// ratios, and both growth exponents from the smallest size to the largest.
template <class Body, class Anchor>
void runGrowth(benchmark::State& st, const std::string& anchorName, const std::vector<long>& sizes, Body&& body, Anchor&& anchor) {
  const long largest = sizes.back();
  std::vector<std::vector<double>> bodyPerItem(sizes.size()), anchorPerItem(sizes.size());
  bool bodyFirst = true;
  for (auto _ : st) {
    double total = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
      const long calls = std::max(1L, largest / sizes[i]);
      auto many = [&](auto& f) { return timed([&] { for (long c = 0; c < calls; ++c) f(i); }); };
      double b, a;
      if (bodyFirst) {
        b = many(body);
        a = many(anchor);
      } else {
        a = many(anchor);
        b = many(body);
      }
      const double items = static_cast<double>(calls) * static_cast<double>(sizes[i]);
      bodyPerItem[i].push_back(b / items);
      anchorPerItem[i].push_back(a / items);
      total += b;
    }
    bodyFirst = !bodyFirst;
    st.SetIterationTime(total);
  }
  if (st.iterations() == 0) return;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::string n = sizeLabel(sizes[i]);
    const double b = median(bodyPerItem[i]), a = median(anchorPerItem[i]);
    st.counters["ns_" + n] = b * 1e9;
    st.counters[anchorName + "_ns_" + n] = a * 1e9;
    st.counters["ratio_" + n] = a > 0 ? b / a : 0;
  }
  // Time ~ N^e, so per item ~ N^(e-1).
  const double span = std::log(static_cast<double>(largest) / static_cast<double>(sizes.front()));
  auto exponent = [&](const std::vector<std::vector<double>>& perItem) {
    return 1 + std::log(median(perItem.back()) / median(perItem.front())) / span;
  };
  st.counters["exponent"] = exponent(bodyPerItem);
  st.counters[anchorName + "_exponent"] = exponent(anchorPerItem);
}

/// The same with an anchor that needs a fresh thing too: each iteration runs setup, body (timed),
/// anchorSetup, anchor (timed), so both meet the machine in the same state; prints both per item,
/// their ratio and both growth exponents.
template <class Setup, class Body, class AnchorSetup, class Anchor>
void runScalingAnchored(benchmark::State& st, const std::string& family, const std::string& anchorName, double items,
                        Setup&& setup, Body&& body, AnchorSetup&& anchorSetup, Anchor&& anchor) {
  double total = 0, anchorTotal = 0;
  for (auto _ : st) {
    setup();
    const double b = timed(body);
    anchorSetup();
    anchorTotal += timed(anchor);
    total += b;
    st.SetIterationTime(b);
  }
  const double iters = static_cast<double>(st.iterations());
  if (iters == 0) return;
  st.counters["ns_per_item"] = total / iters / items * 1e9;
  st.counters[anchorName + "_ns"] = anchorTotal / iters / items * 1e9;
  st.counters["ratio"] = anchorTotal > 0 ? total / anchorTotal : 0;
  const double e = growthExponent(family, items, total / iters);
  if (e != 0) st.counters["exponent"] = e;
  const double ae = growthExponent(family + "/" + anchorName, items, anchorTotal / iters);
  if (ae != 0) st.counters[anchorName + "_exponent"] = ae;
}

}  // namespace bench
