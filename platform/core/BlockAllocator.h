#pragma once
// BlockAllocator<T>: a standard allocator over the block pools (BlockPool), for
// objects made in bulk and stepped in a pass (std::allocate_shared of tweens):
// those made one after another lie side by side. Main thread only.
#include <cstddef>

#include "platform/core/BlockPool.h"

namespace plat {

template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(BlockPool::allocateSized(n * sizeof(T))); }  ///< n objects' room
  void deallocate(T* p, size_t n) { BlockPool::releaseSized(p, n * sizeof(T)); }               ///< gives it back
  template <class U>
  bool operator==(const BlockAllocator<U>&) const { return true; }  ///< every one serves the same pools
};

}  // namespace plat
