#pragma once
// Timed routines: C++20 coroutines started on a behaviour. Write
//   plat::Routine blink() { co_await plat::wait(0.5f); ... }
//   startRoutine(blink());
// A routine runs synchronously up to its first wait; a wait of zero still
// yields a frame. Waits: wait (scaled seconds), waitUnscaled, nextFrame,
// endOfFrame, waitUntil / waitWhile (condition checked each frame), another
// routine (its handle, or a Routine value started on the same behaviour).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace plat {

class RoutineScheduler;
struct RoutineState;

/// Identifies a started routine; empty when starting failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }                 ///< 0 when empty
  explicit operator bool() const { return id_ != 0; }
  bool running() const;                               ///< not yet finished or stopped
  bool operator==(const RoutineHandle& o) const { return id_ == o.id_; }

 private:
  uint64_t id_ = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle release() { return std::exchange(h_, {}); }  ///< hands the frame to the scheduler

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

/// How a suspended routine waits; set by the awaitables below.
enum class WaitKind { None, Scaled, Unscaled, NextFrame, EndOfFrame, Until, Routine, Ready };

namespace detail {
void setWait(RoutineState* s, WaitKind k, double seconds, std::function<bool()> pred, uint64_t routine);
bool routineFinished(uint64_t id);
uint64_t startChild(RoutineState* parent, Routine r);
}  // namespace detail

/// Awaitable for the simple waits.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::setWait(h.promise().state, kind, seconds, std::move(pred), 0); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {WaitKind::Scaled, seconds, {}}; }          ///< scaled seconds
inline WaitAwaiter waitUnscaled(float seconds) { return {WaitKind::Unscaled, seconds, {}}; }///< real seconds
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }                    ///< one frame
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }                  ///< after drawing
inline WaitAwaiter waitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline WaitAwaiter waitWhile(std::function<bool()> p) {
  return {WaitKind::Until, 0, [p = std::move(p)] { return !p(); }};
}

/// Awaiting a handle waits until that routine finishes or is stopped.
struct RoutineAwaiter {
  uint64_t id;
  bool await_ready() const { return id == 0 || detail::routineFinished(id); }
  void await_suspend(Routine::Handle h) { detail::setWait(h.promise().state, WaitKind::Routine, 0, {}, id); }
  void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(const RoutineHandle& h) { return {h.id()}; }

/// Awaiting a Routine value starts it on the same behaviour and waits for it.
struct ChildAwaiter {
  Routine child;
  uint64_t id = 0;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline ChildAwaiter operator co_await(Routine&& r) { return {std::move(r)}; }

}  // namespace plat
