/*
 * Owns a coroutine frame until release() passes it to the scheduler, and links awaiting routines
 * to the scheduler's waits.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace plat {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool RoutineHandle::running() const { return id_ != 0 && !detail::routineFinished(id_); }

bool ChildAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* parent = h.promise().state;
  id = detail::startChild(parent, std::move(child));
  // Returning false resumes the parent without a suspension, so a child that never waits costs no
  // frame.
  if (id == 0 || detail::routineFinished(id)) return false;  // finished synchronously: go on at once
  detail::setWait(parent, WaitKind::Routine, 0, {}, id);
  return true;
}

}  // namespace plat
