#pragma once
// Runs the timed routines and the delayed calls of every behaviour: both are
// resumed in the routine phase of a frame, in due-time order and then in the
// order they were scheduled. Owned by the runtime.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace plat {

class Runtime;
class Component;

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle h;
  Component* owner = nullptr;  // routines stop before their owner goes away
  WaitKind kind = WaitKind::None;
  double due = 0;
  std::function<bool()> pred;
  uint64_t waitFor = 0;
  std::vector<uint64_t> waiters;  // routines that waited on this one (told when it finishes)
  uint64_t seq = 0;
  int64_t frame = 0;
  bool running = false;
  bool stopRequested = false;
  bool done = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Runtime& rt) : rt_(rt) {}
  ~RoutineScheduler();

  uint64_t start(Component& owner, Routine r);          ///< runs it to its first wait; 0 if it never started
  void stop(uint64_t id);                               ///< stops one routine
  void stopAll(const Component& owner);                 ///< stops every routine of a component
  bool finished(uint64_t id) const;                     ///< finished, stopped or unknown
  size_t count() const;                                 ///< routines alive
  void setWait(RoutineState* s, WaitKind k, double seconds, std::function<bool()> pred, uint64_t routine);

  void invoke(Component& owner, const std::string& op, double delay, double rate);  ///< delayed call
  void cancelInvoke(const Component& owner, const std::string* op);                  ///< one name or all
  bool isInvoking(const Component& owner, const std::string* op) const;              ///< pending call test

  void runDue();           ///< routine phase: due routines and calls
  void runEndOfFrame();    ///< end-of-frame phase
  void ownerDestroyed(const Component& owner);  ///< stops routines and drops calls of a destroyed component

 private:
  struct Invoke {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string op;
    double due;
    double rate;
    uint64_t seq;
    int64_t frame;
    bool cancelled;
  };
  struct Timed {  // a timed wait: (due, seq) orders the heap, seq tells a stale entry
    double due;
    uint64_t seq;
    uint64_t id;
  };
  struct Listed {  // a wait checked by id; seq tells a stale entry
    uint64_t id;
    uint64_t seq;
  };
  void resume(RoutineState* s);
  void finish(RoutineState* s);
  void sweep();
  RoutineState* waiting(uint64_t id, uint64_t seq) const;  // the routine if that wait of it is still open
  void popDue(std::vector<Timed>& heap, double now, std::vector<Timed>& out);

  // Each frame's work is proportional to the routines that wait on something checked every
  // frame or that are due: timed waits sit in heaps by due time, the rest in lists.
  std::vector<Timed> scaled_, unscaled_;  // min-heaps by (due, seq)
  std::vector<Listed> polled_;            // next frame, condition, another routine
  std::vector<Listed> endOfFrame_;
  std::vector<uint64_t> woken_;           // routines whose awaited routine finished, not yet resumed
  std::vector<uint64_t> finished_;        // finished routines not yet swept

  Runtime& rt_;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 1;
  std::unordered_map<uint64_t, std::unique_ptr<RoutineState>> states_;
  std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;  // routines of each owner, in start order
  std::vector<Invoke> invokes_;
  bool dirty_ = false;
};

}  // namespace plat
