/*
 * Keeps one process-wide, mutex-guarded set of events that have held bindings, which forEachLive
 * walks. An event enters it with its first binding and leaves in its destructor, so the set holds
 * no dangling pointers.
 */
#include "platform/core/Event.h"

#include <mutex>
#include <unordered_set>

#include "platform/base/Log.h"

namespace plat {

namespace {

struct Listed {
  std::mutex lock;
  std::unordered_set<const EventBindings*> events;
};

Listed& listed() {
  static Listed* l = new Listed;  // never destroyed: events may outlive static destruction order
  return *l;
}

}  // namespace

// listed_ is not copied: the set stores addresses, so a copy has to enter itself.
EventBindings::EventBindings(const EventBindings& o) : bindings_(o.bindings_) {
  if (!bindings_.empty()) list();
}

EventBindings& EventBindings::operator=(const EventBindings& o) {
  bindings_ = o.bindings_;
  if (!bindings_.empty()) list();
  return *this;
}

EventBindings::~EventBindings() { unlist(); }

void EventBindings::add(EventBinding b) {
  bindings_.push_back(std::move(b));
  list();
}

void EventBindings::list() {
  if (listed_) return;
  std::lock_guard<std::mutex> g(listed().lock);
  listed().events.insert(this);
  listed_ = true;
}

void EventBindings::unlist() {
  if (!listed_) return;
  std::lock_guard<std::mutex> g(listed().lock);
  listed().events.erase(this);
  listed_ = false;
}

void EventBindings::forEachLive(const std::function<void(const EventBinding&)>& f) {
  // Bindings are copied under the lock and visited after it is released: f may create or destroy
  // events, which takes the same non-recursive mutex and would otherwise deadlock.
  std::vector<EventBinding> all;
  {
    std::lock_guard<std::mutex> g(listed().lock);
    for (const EventBindings* e : listed().events) all.insert(all.end(), e->bindings_.begin(), e->bindings_.end());
  }
  for (const EventBinding& b : all) f(b);
}

void reportEventListenerError(const char* what) { Log::error("an event listener threw: ", what); }

}  // namespace plat
