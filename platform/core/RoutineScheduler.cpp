/*
 * Runs coroutines and delayed calls for components. Starting a routine runs it to its first
 * co_await, which calls setWait to file it in a time heap, the polled list or the end-of-frame
 * list. runDue and runEndOfFrame later pick the entries that are ready, order them and resume
 * them. Each wait gets a new seq, so an entry left from an earlier wait no longer matches and is
 * ignored. Finished routines and cancelled calls are only marked at first; sweep erases them at
 * the end of a phase, which keeps state pointers and call indexes usable while user code runs.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace plat {

namespace detail {
// A routine's waits go to the scheduler of its owner's runtime, whichever runtime is current.
void setWait(RoutineState* s, WaitKind k, double seconds, std::function<bool()> pred, uint64_t routine) {
  s->owner->gameObject().runtime().routines().setWait(s, k, seconds, std::move(pred), routine);
}
// Without a current runtime every id counts as finished, so nobody waits on it.
bool routineFinished(uint64_t id) {
  Runtime* rt = Runtime::tryCurrent();
  return !rt || rt->routines().finished(id);
}
uint64_t startChild(RoutineState* parent, Routine r) {
  return parent->owner->gameObject().runtime().routines().start(*parent->owner, std::move(r));
}
}  // namespace detail

// Destroys the frames still suspended; finished routines already have an empty handle. Waiters are
// not told here, since their frames go too.
RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, s] : states_)
    if (s->h) s->h.destroy();
}

// Takes over the frame and runs it to its first wait before returning, so the returned id may
// already be finished. An empty routine gives 0, which is never a real id to wait on.
uint64_t RoutineScheduler::start(Component& owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return 0;
  const uint64_t id = nextId_++;
  RoutineState* s = states_.try_emplace(id, std::make_unique<RoutineState>()).first->second.get();
  s->id = id;
  s->h = h;
  s->owner = &owner;
  // Lets stopAll and ownerDestroyed return early for components that never scheduled anything.
  owner.scheduled_ = true;
  byOwner_[&owner].push_back(id);
  // Must be set before resuming: the body's first co_await finds its state through the promise.
  h.promise().state = s;
  resume(s);
  return id;
}

// Runs the routine to its next wait or its end. The kind is cleared first and set again by setWait
// if the body waits. The state pointer survives other routines being started meanwhile, because
// the map owns states through unique_ptr.
void RoutineScheduler::resume(RoutineState* s) {
  s->kind = WaitKind::None;
  s->running = true;
  s->h.resume();
  s->running = false;
  if (s->h.done() || s->stopRequested) finish(s);
}

// Logs an escaped exception, destroys the frame and wakes the waiters. The done flag is set first,
// so a stop() coming from a destructor in the frame returns at once. The error is read before
// destroy because it lives in the promise.
void RoutineScheduler::finish(RoutineState* s) {
  if (s->done) return;
  s->done = true;
  if (s->h.done() && s->h.promise().error) {
    try {
      std::rethrow_exception(s->h.promise().error);
    } catch (const std::exception& e) {
      Log::error("routine of ", s->owner->type().name(), " on '", s->owner->name(), "' threw: ", e.what());
    } catch (...) {
      Log::error("routine of ", s->owner->type().name(), " on '", s->owner->name(), "' threw");
    }
  }
  s->h.destroy();
  s->h = {};
  s->pred = nullptr;
  finished_.push_back(s->id);
  // Only routines that waited on this one are told; one that has moved on to another wait is left be.
  std::vector<uint64_t> waiters;
  waiters.swap(s->waiters);
  for (uint64_t id : waiters) {
    auto it = states_.find(id);
    if (it == states_.end()) continue;
    RoutineState* w = it->second.get();
    if (!w->done && w->kind == WaitKind::Routine && w->waitFor == s->id) {
      w->kind = WaitKind::Ready;
      woken_.push_back(id);
    }
  }
}

// A running coroutine cannot be destroyed from inside itself, so it is only flagged and resume()
// finishes it once it suspends.
void RoutineScheduler::stop(uint64_t id) {
  auto it = states_.find(id);
  if (it == states_.end() || it->second->done) return;
  RoutineState* s = it->second.get();
  if (s->running) s->stopRequested = true;
  else finish(s);
}

void RoutineScheduler::stopAll(const Component& owner) {
  if (!owner.scheduled_) return;
  auto it = byOwner_.find(&owner);
  if (it == byOwner_.end()) return;
  const std::vector<uint64_t> ids = it->second;  // stopping may start or end others
  for (uint64_t id : ids) stop(id);
}

// Unknown ids count as finished, which covers 0 and routines already swept.
bool RoutineScheduler::finished(uint64_t id) const {
  auto it = states_.find(id);
  return it == states_.end() || it->second->done;
}

size_t RoutineScheduler::count() const {
  return states_.size() - finished_.size();  // every finished routine is listed once until swept
}

// Finds the routine only if it is still in the wait that made the entry. An entry with seq 5 gives
// null once the routine waits again under seq 9.
RoutineState* RoutineScheduler::waiting(uint64_t id, uint64_t seq) const {
  auto it = states_.find(id);
  if (it == states_.end()) return nullptr;
  RoutineState* s = it->second.get();
  return s->done || s->running || s->seq != seq ? nullptr : s;
}

namespace {
// The standard heap functions put the largest element first; comparing with greater-than puts the
// earliest due time there, and the lowest seq among equal times.
bool later(const auto& a, const auto& b) { return std::tie(a.due, a.seq) > std::tie(b.due, b.seq); }
}  // namespace

// Stops at the first entry not yet due: with due times 1.0, 1.5 and 3.0 and now at 2.0, the first
// two move to out in that order.
void RoutineScheduler::popDue(std::vector<Timed>& heap, double now, std::vector<Timed>& out) {
  while (!heap.empty() && heap.front().due <= now) {
    std::pop_heap(heap.begin(), heap.end(), later<Timed, Timed>);
    out.push_back(heap.back());
    heap.pop_back();
  }
}

void RoutineScheduler::setWait(RoutineState* s, WaitKind k, double seconds, std::function<bool()> pred,
                               uint64_t routine) {
  const FrameTime& t = rt_.time();
  s->kind = k;
  s->seq = nextSeq_++;
  s->frame = t.frameCount;
  s->pred = std::move(pred);
  s->waitFor = routine;
  if (k == WaitKind::Routine) {
    // The awaited routine tells its waiters when it finishes; one already finished is found by the routine phase.
    auto it = states_.find(routine);
    if (it != states_.end() && !it->second->done) it->second->waiters.push_back(s->id);
  }
  // A wait of 0.5 begun at time 10.0 is due at 10.5 on its own clock; the untimed kinds just take
  // the present scaled time.
  if (k == WaitKind::Unscaled) s->due = t.unscaledTime + seconds;
  else if (k == WaitKind::Scaled) s->due = t.time + seconds;
  else s->due = t.time;
  auto push = [&](std::vector<Timed>& heap) {
    heap.push_back({s->due, s->seq, s->id});
    std::push_heap(heap.begin(), heap.end(), later<Timed, Timed>);
  };
  switch (k) {
    case WaitKind::Scaled: push(scaled_); break;
    case WaitKind::Unscaled: push(unscaled_); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back({s->id, s->seq}); break;
    case WaitKind::NextFrame:
    case WaitKind::Until:
    case WaitKind::Routine: polled_.push_back({s->id, s->seq}); break;
    default: break;
  }
}

// A negative delay counts as zero, and a rate of zero or less means a single call. The frame is
// recorded so that the call cannot run in the frame that requested it.
void RoutineScheduler::invoke(Component& owner, const std::string& op, double delay, double rate) {
  const FrameTime& t = rt_.time();
  owner.scheduled_ = true;
  invokes_.push_back({Ref<Component>(owner), &owner, op, t.time + std::max(0.0, delay), rate, nextSeq_++,
                      t.frameCount, false});
}

// A null op cancels all of the owner's calls. Entries are marked and not erased, since runDue
// holds indexes into this list while calls run.
void RoutineScheduler::cancelInvoke(const Component& owner, const std::string* op) {
  for (auto& c : invokes_)
    if (c.ownerKey == &owner && (!op || c.op == *op)) c.cancelled = true;
  dirty_ = true;
}

bool RoutineScheduler::isInvoking(const Component& owner, const std::string* op) const {
  for (auto& c : invokes_)
    if (!c.cancelled && c.ownerKey == &owner && (!op || c.op == *op)) return true;
  return false;
}

void RoutineScheduler::ownerDestroyed(const Component& owner) {
  if (!owner.scheduled_) return;  // never had a routine or a delayed call
  stopAll(owner);
  cancelInvoke(owner, nullptr);
}

// Routine phase. Only work scheduled in an earlier frame is eligible, so a
// zero wait (or a zero delay) always yields one frame.
void RoutineScheduler::runDue() {
  const FrameTime& t = rt_.time();
  const int64_t frame = t.frameCount;
  struct Item {
    double key;
    uint64_t seq;
    uint64_t routine;  // 0 for a delayed call
    size_t invoke;
  };
  std::vector<Item> due;
  auto eligible = [&](const RoutineState& s) { return s.frame < frame && !s.owner->pendingDestroy(); };
  // Timed waits come off their heaps when due; one not yet eligible goes back.
  std::vector<Timed> timed, notYet;
  popDue(scaled_, t.time, timed);
  const size_t scaledCount = timed.size();
  popDue(unscaled_, t.unscaledTime, timed);
  for (size_t i = 0; i < timed.size(); ++i) {
    const Timed& e = timed[i];
    RoutineState* s = waiting(e.id, e.seq);
    if (!s) continue;
    if (!eligible(*s)) {
      notYet.push_back(e);
      continue;
    }
    // Unscaled due times belong to another clock and cannot be compared with scaled ones, so those
    // items sort at the present time. At time 12.0, a scaled wait due at 11.8 goes before them.
    due.push_back({i < scaledCount ? s->due : t.time, s->seq, s->id, 0});
  }
  for (size_t i = 0; i < notYet.size(); ++i) {
    std::vector<Timed>& heap = states_.at(notYet[i].id)->kind == WaitKind::Scaled ? scaled_ : unscaled_;
    heap.push_back(notYet[i]);
    std::push_heap(heap.begin(), heap.end(), later<Timed, Timed>);
  }
  // The waits checked every frame; those still open stay listed (a condition may start others).
  std::vector<Listed> polled;
  polled.swap(polled_);
  for (const Listed& e : polled) {
    RoutineState* s = waiting(e.id, e.seq);
    if (!s) continue;
    bool ready = false;
    if (eligible(*s)) {
      switch (s->kind) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Until:
          try {
            ready = !s->pred || s->pred();
          } catch (...) {
            Log::error("routine condition on '", s->owner->name(), "' threw; the routine is stopped");
            // Skipping the relisting below is enough to drop the entry for good.
            stop(e.id);
            continue;
          }
          break;
        case WaitKind::Routine: ready = finished(s->waitFor); break;
        // The awaited routine ended after the last routine phase, for example through stop().
        case WaitKind::Ready: ready = true; break;
        default: break;
      }
    }
    polled_.push_back(e);  // dropped once resumed: its next wait has another seq
    if (ready) due.push_back({t.time, s->seq, e.id, 0});
  }
  for (size_t i = 0; i < invokes_.size(); ++i) {
    const Invoke& c = invokes_[i];
    if (!c.cancelled && c.frame < frame && c.due <= t.time) due.push_back({c.due, c.seq, 0, i});
  }
  // Earlier due times run first, and equal ones in the order they were scheduled.
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return std::tie(a.key, a.seq) < std::tie(b.key, b.seq); });

  for (const Item& it : due) {
    if (it.routine) {
      auto f = states_.find(it.routine);
      // Looked up again because an item run earlier in this loop may have stopped this routine.
      if (f == states_.end() || f->second->done || f->second->running || f->second->kind == WaitKind::None) continue;
      resume(f->second.get());
    } else {
      // The call list may grow while we run; index stays valid, the entry is copied before the call.
      Invoke& c = invokes_[it.invoke];
      if (c.cancelled || c.seq != it.seq) continue;
      Ref<Component> owner = c.owner;
      std::string op = c.op;
      // The entry is updated before the call, so an operation that cancels its own repetition is
      // obeyed. The next time counts from the previous due time and not from now: due at 10.0 with
      // rate 0.5 and run at 10.2, it is next due at 10.5. A late call catches up by one run per
      // frame.
      if (c.rate > 0) {
        c.due += c.rate;
        c.seq = nextSeq_++;
        c.frame = frame;
      } else {
        c.cancelled = true;
        dirty_ = true;
      }
      if (!owner || owner->pendingDestroy()) continue;
      rt_.safeCall(*owner, op.c_str(), [&] { callOp(*owner, op); });
    }
  }
  // Routines whose awaited routine finished during this phase go on in the same phase.
  for (bool more = true; more;) {
    more = false;
    std::vector<uint64_t> woken;
    woken.swap(woken_);
    std::vector<std::pair<uint64_t, uint64_t>> ready;
    for (uint64_t id : woken) {
      auto f = states_.find(id);
      if (f != states_.end() && !f->second->done && !f->second->running && f->second->kind == WaitKind::Ready)
        ready.push_back({f->second->seq, id});
    }
    std::sort(ready.begin(), ready.end());
    // Sorting has put equal pairs side by side, so a routine woken twice is resumed once.
    ready.erase(std::unique(ready.begin(), ready.end()), ready.end());
    for (auto& [seq, id] : ready) {
      auto f = states_.find(id);
      if (f == states_.end() || f->second->done || f->second->kind != WaitKind::Ready) continue;
      resume(f->second.get());
      // A resumed routine may itself finish and wake others, so another round is made until none
      // is left.
      more = true;
    }
  }
  sweep();
}

// There is no earlier-frame test here, so a wait begun during this frame ends in it. The list is
// swapped out first, so a routine that waits for the end of frame again is left for the next call.
void RoutineScheduler::runEndOfFrame() {
  std::vector<Listed> listed;
  listed.swap(endOfFrame_);
  std::vector<std::pair<uint64_t, uint64_t>> ready;
  for (const Listed& e : listed)
    if (RoutineState* s = waiting(e.id, e.seq); s && s->kind == WaitKind::EndOfFrame) ready.push_back({e.seq, e.id});
  std::sort(ready.begin(), ready.end());
  for (auto& [seq, id] : ready) {
    auto f = states_.find(id);
    if (f == states_.end() || f->second->done || f->second->kind != WaitKind::EndOfFrame) continue;
    resume(f->second.get());
  }
  sweep();
}

// Runs after a phase's loops are done, when erasing states and calls can no longer disturb them.
// The owner pointer serves only as a map key, so the component itself is not read.
void RoutineScheduler::sweep() {
  std::vector<uint64_t> finished;
  finished.swap(finished_);
  for (uint64_t id : finished) {
    auto it = states_.find(id);
    if (it == states_.end()) continue;
    auto own = byOwner_.find(it->second->owner);
    if (own != byOwner_.end()) {
      std::vector<uint64_t>& ids = own->second;
      ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
      if (ids.empty()) byOwner_.erase(own);
    }
    states_.erase(it);
  }
  // Waits of stopped routines stay in the heaps until due; many of them are dropped at once.
  for (std::vector<Timed>* heap : {&scaled_, &unscaled_}) {
    // The limit grows with the live routines, so rebuilds stay rare: with 10 states a heap is
    // cleaned only above 84 entries.
    if (heap->size() <= 2 * states_.size() + 64) continue;
    std::erase_if(*heap, [this](const Timed& e) { return !waiting(e.id, e.seq); });
    // Erasing from the middle breaks the heap order that popDue relies on.
    std::make_heap(heap->begin(), heap->end(), later<Timed, Timed>);
  }
  if (!dirty_) return;
  dirty_ = false;
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& c) { return c.cancelled; }),
                 invokes_.end());
}

}  // namespace plat
