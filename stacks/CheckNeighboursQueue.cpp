/*
 * Runs neighbour checks one after another for one template. Requests reach the queue directly
 * through AddToQueue or, a frame later, through the pending list that update empties into it;
 * TryToDoCheck then starts the head, whose entry stays in front until RemoveFromQueue takes it out
 * and starts the next. The watchdog reads currentlyChecking and the two counters to spot a check
 * that has not ended, drops it and starts the flow again. Adding, removing and starting do nothing
 * while the template lacks focus.
 */
#include "stacks/CheckNeighboursQueue.h"

#include <algorithm>

#include "framework/LevelManager.h"
#include "framework/MainCameraController.h"
#include "framework/ShowcaseParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "stacks/CheckNeighbours.h"

namespace Vantorel {

namespace {
bool live(const plat::Ref<CheckNeighbours>& c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

void CheckNeighboursQueue::registerOps(plat::OpTable<CheckNeighboursQueue>& t) {
  t.add("ResetQueue", &CheckNeighboursQueue::ResetQueue);
  t.add("RemoveIncavtiveGrids", &CheckNeighboursQueue::RemoveIncavtiveGrids);
}

void CheckNeighboursQueue::start() { startRoutine(watchdog()); }

void CheckNeighboursQueue::RequestInNextFrame(CheckNeighbours* cell) {
  if (cell) pending_.emplace_back(cell, plat::Time::frameCount());
}

void CheckNeighboursQueue::update() {
  if (pending_.empty()) return;
  const long long now = plat::Time::frameCount();
  std::vector<std::pair<plat::Ref<CheckNeighbours>, long long>> due;
  // A request made in frame 10 stays while now is 10 and falls due at 11, where 10 >= 11 fails;
  // the stable split keeps request order. Due entries leave pending_ before they are added,
  // because AddToQueue can start a check, and a request filed during it would grow the vector
  // being walked.
  auto keep = std::stable_partition(pending_.begin(), pending_.end(), [&](const auto& p) { return p.second >= now; });
  due.assign(std::make_move_iterator(keep), std::make_move_iterator(pending_.end()));
  pending_.erase(keep, pending_.end());
  for (auto& [cell, frame] : due)
    if (cell && cell->gameObject().activeInHierarchy()) AddToQueue(cell.get());
}

bool CheckNeighboursQueue::IsFocused() const { return MainCameraController::IsFocused(showcaseParent.get()); }

void CheckNeighboursQueue::RemoveIncavtiveGrids() {
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [](const auto& c) { return !live(c); }), queue_.end());
}

std::vector<CheckNeighbours*> CheckNeighboursQueue::GetQueue() const {
  std::vector<CheckNeighbours*> out;
  for (const auto& c : queue_)
    if (live(c)) out.push_back(c.get());
  return out;
}

bool CheckNeighboursQueue::IsEmpty() const { return pending_.empty() && GetQueue().empty(); }

void CheckNeighboursQueue::AddToQueue(CheckNeighbours* newCheck) {
  if (!IsFocused() || !newCheck) return;
  // Inactive cells are dropped from the head as they come up (see TryToDoCheck), which
  // keeps a request at constant cost on large boards.
  while (!queue_.empty() && !live(queue_.front()) && queue_.front() != currentlyChecking) queue_.pop_front();
  queue_.emplace_back(newCheck);
  TryToDoCheck();
}

void CheckNeighboursQueue::RemoveFromQueue(CheckNeighbours* removableCheck) {
  if (!IsFocused() || !removableCheck) return;
  // With entries A, B, A just the first A goes, so the later request still gets its check.
  auto it = std::find_if(queue_.begin(), queue_.end(), [&](const auto& c) { return c.get() == removableCheck; });
  if (it == queue_.end()) return;
  if (currentlyChecking.get() == removableCheck) currentlyChecking.reset();
  queue_.erase(it);
  TryToDoCheck();
}

bool CheckNeighboursQueue::TryToDoCheck() {
  if (!IsFocused()) return false;
  // Checks that finish at once end by removing themselves, which calls back in here:
  // the outer call keeps starting heads instead of recursing once per cell.
  if (inTryToDoCheck_) {
    // Example: A ends inside its own start, RemoveFromQueue erases it and lands here; the flag
    // sends the outer loop round again to start B.
    again_ = true;
    return false;
  }
  inTryToDoCheck_ = true;
  bool started = false;
  do {
    again_ = false;
    while (!queue_.empty() && !live(queue_.front())) {
      // A current check whose cell is gone or inactive is released with its entry; otherwise it
      // would block the entries behind it.
      if (queue_.front() == currentlyChecking) currentlyChecking.reset();
      queue_.pop_front();
    }
    if (currentlyChecking || queue_.empty()) break;
    // Copied because a check that ends at once erases its queue entry. The current check and the
    // counters are set before the start for the same reason: set afterwards, they would name a
    // check that is already over.
    plat::Ref<CheckNeighbours> head = queue_.front();
    currentlyChecking = head;
    previouslyCheckedNeighbour = head;
    realTestCount = previousRealTestCount = realTestCount + 1;
    started = true;
    head->StartCheckNeighbourColorsCoroutine(0, true);
  } while (again_);
  inTryToDoCheck_ = false;
  return started;
}

void CheckNeighboursQueue::ResetQueue() {
  queue_.clear();
  currentlyChecking.reset();
}

bool CheckNeighboursQueue::anyJumping() const { return showcaseParent && showcaseParent->IsAnyStackJumping(); }

bool CheckNeighboursQueue::armed() const {
  // Holds from a start until that check is released, and also before the first start, when both
  // cells are empty and both counters are 0.
  return currentlyChecking == previouslyCheckedNeighbour && realTestCount == previousRealTestCount;
}

std::vector<CheckNeighbours*> CheckNeighboursQueue::activeCells() const {
  if (!gridsToCheckParent) return {};
  return gridsToCheckParent->getComponentsInChildren<CheckNeighbours>();
}

plat::Routine CheckNeighboursQueue::watchdog() {
  showcaseParent = ShowcaseParent::Find(*this);
  if (checkIfAllGridsAreFilled) startRoutine(boardFullPoll());
  co_await plat::wait(0.4f);
  for (;;) {
    // Poll until a check (or the lack of one) looks stuck while nothing jumps.
    if (!(IsFocused() && !anyJumping() && armed())) {
      co_await plat::wait(0.4f);
      continue;
    }
    // The count tells a new check of the same cell from the old one: if 7 became 8 during the
    // wait, the queue has moved on and nothing is dropped.
    const int seen = realTestCount;
    plat::Ref<CheckNeighbours> stuck = currentlyChecking;
    co_await plat::wait(0.4f);
    if (!(armed() && realTestCount == seen && currentlyChecking == stuck)) {
      co_await plat::wait(0.4f);
      continue;
    }
    // Drop the check: stop its routine first so its late end cannot remove a newer
    // check of the same cell, and take its entry out of the queue.
    if (stuck) {
      stuck->StopNeighbourCheck();
      auto it = std::find_if(queue_.begin(), queue_.end(), [&](const auto& c) { return c == stuck; });
      if (it != queue_.end()) queue_.erase(it);
    }
    currentlyChecking.reset();
    co_await plat::wait(0.2f);
    if (!anyJumping() && !TryToDoCheck() && IsFocused()) {
      // No queued entry could start, so the first active cell that holds something is queued as a
      // seed, and just that one.
      for (CheckNeighbours* cell : activeCells()) {
        if (!queue_.empty() || anyJumping()) break;
        if (cell->transform().childCount() == 0) continue;
        queue_.emplace_back(cell);
        TryToDoCheck();
        break;
      }
    }
    co_await plat::wait(0.4f);
  }
}

bool CheckNeighboursQueue::AllGridsFilledAndStill() const {
  if (!gridsToCheckParent || anyJumping() || currentlyChecking || !IsEmpty()) return false;
  auto cells = activeCells();
  // A board without active cells does not count as full.
  if (cells.empty()) return false;
  for (CheckNeighbours* cell : cells)
    if (cell->transform().childCount() == 0 || cell->IsMatchingStacks() || cell->IsCheckingNeighbours()) return false;
  return true;
}

plat::Routine CheckNeighboursQueue::boardFullPoll() {
  auto* manager = getComponentInParent<LevelManager>(true);
  if (!manager) co_return;
  plat::Ref<LevelManager> level(manager);
  while (checkIfAllGridsAreFilled) {
    co_await plat::wait(checkIfGridsAreFilledInterval);
    // Both are tested again after the wait, since the level may be gone or the option switched off
    // by then.
    if (!level || !checkIfAllGridsAreFilled) break;
    // Queued and running checks count as motion: a check may still free a cell.
    if (showcaseParent && showcaseParent->IsInGameMode() && AllGridsFilledAndStill()) level->ActivateLevelFailedPanel();
  }
}

}  // namespace Vantorel
