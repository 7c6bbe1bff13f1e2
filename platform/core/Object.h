#pragma once
// Base of every engine object: a run-unique instance id and the liveness cell
// that Ref<T> handles read.
#include <cstdint>
#include <string>

#include "platform/core/BlockPool.h"

namespace plat {

class TypeInfo;

/// Shared liveness cell of one object; Ref handles hold it, the object clears it when destroyed.
struct RefControl {
  class Object* target = nullptr;  ///< the live object, or null once destroyed
  uint32_t refs = 0;               ///< number of handles (plus one while the object lives)
  class Object* copy = nullptr;    ///< the object's copy while a subtree copy is retargeting handles
  bool dying = false;              ///< its destruction is requested (still readable until it happens)

  /// Cells come from a block pool: those of objects made together lie together.
  static void* operator new(size_t bytes) { return BlockPool::allocateSized(bytes); }
  static void operator delete(void* p, size_t bytes) { BlockPool::releaseSized(p, bytes); }
};

class Object {
 public:
  Object();
  Object(const Object& other);              ///< copies get a fresh id and no handles
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int64_t instanceId() const { return id_; }          ///< unique for the run, never reused
  virtual const TypeInfo& type() const = 0;           ///< runtime type with its callable operations
  virtual const std::string& name() const = 0;        ///< object name (components report their object's)
  bool alive() const { return control_ == nullptr || control_->target == this; }  ///< false once destroyed
  RefControl* control();                              ///< liveness cell, created on first use
  RefControl* controlIfAny() const { return control_; }  ///< liveness cell, null when no handle was ever made
  void markDying() { if (control_) control_->dying = true; }  ///< the runtime tells handles a destruction is pending

 protected:
  void releaseControl();  ///< marks the object dead for every handle (called by the destroyer)

 private:
  int64_t id_;
  RefControl* control_ = nullptr;
};

}  // namespace plat
