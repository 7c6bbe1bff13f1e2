/*
 * Gives each object, copies included, the next id from one process-wide counter, and creates its
 * liveness cell lazily with one count held by the object itself, so handles can outlive it.
 */
#include "platform/core/Object.h"

namespace plat {

namespace {
int64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++) {}
Object::Object(const Object&) : id_(g_nextId++) {}

Object::~Object() { releaseControl(); }

RefControl* Object::control() {
  if (!control_) {
    control_ = new RefControl{this, 1};
  }
  return control_;
}

void Object::releaseControl() {
  if (!control_) return;
  control_->target = nullptr;
  if (--control_->refs == 0) delete control_;
  control_ = nullptr;
}

}  // namespace plat
