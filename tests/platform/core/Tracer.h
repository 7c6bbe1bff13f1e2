/*
 * Gives tests one list of strings in which to check which callbacks ran, how often and in what
 * order. Tracer turns each callback into an entry by way of rec(), and countOf() reads the list
 * back. The list outlives any single test, so a test that counts entries has to clear it first.
 */
#pragma once
// Test components that write what the runtime calls on them into a shared trace.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

namespace plat::test {

// An inline function's static is shared by all source files that include this header, so
// components and tests see the same list.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

/// Records every lifecycle callback as "<object>:<callback>".
class Tracer : public Behaviour {
  PLAT_COMPONENT(Tracer, Behaviour)

 public:
  void awake() override { rec("awake"); }
  void onEnable() override { rec("onEnable"); }
  void start() override { rec("start"); }
  void fixedUpdate() override { rec("fixedUpdate"); }
  void update() override { rec("update"); }
  void lateUpdate() override { rec("lateUpdate"); }
  void onDisable() override { rec("onDisable"); }
  void onDestroy() override { rec("onDestroy"); }
  void onApplicationPause(bool p) override { rec(p ? "pause" : "resume"); }
  void onApplicationFocus(bool f) override { rec(f ? "focus" : "blur"); }
  void onApplicationQuit() override { rec("quit"); }
  void Ping() { rec("Ping"); }
  void Count(int n) { rec("Count" + std::to_string(n)); }
  static void registerOps(OpTable<Tracer>& t) {
    t.add("Ping", &Tracer::Ping);
    t.add("Count", &Tracer::Count);
  }
  void rec(const std::string& what) { trace().push_back(name() + ":" + what); }
};

// Matches whole entries only: "a:update" does not count "a:lateUpdate".
inline int countOf(const std::string& entry) {
  int n = 0;
  for (auto& e : trace()) n += e == entry;
  return n;
}

}  // namespace plat::test
