#pragma once
// A component whose operations record each call with the frame time it came at.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

namespace plat::test {

class EventRecorder : public Behaviour {
  PLAT_COMPONENT(EventRecorder, Behaviour)

 public:
  struct Call {
    std::string op;
    double at;  // scaled time of the frame it ran in
  };
  std::vector<Call> calls;

  void Hit() { rec("Hit"); }
  void Named(std::string s) { rec("Named:" + s); }
  int count(const std::string& op) const {
    int n = 0;
    for (const Call& c : calls) n += c.op == op ? 1 : 0;
    return n;
  }
  static void registerOps(OpTable<EventRecorder>& t) {
    t.add("Hit", &EventRecorder::Hit);
    t.add("Named", &EventRecorder::Named);
  }

 private:
  void rec(const std::string& op) { calls.push_back({op, gameObject().runtime().time().time}); }
};

}  // namespace plat::test
