#include "platform/core/BlockPool.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace plat {

#if defined(__SANITIZE_ADDRESS__)
#define PLAT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_POOL_OFF 1
#endif
#endif

namespace {
constexpr size_t kAlign = 16;
constexpr size_t kLargestPooled = 512;
constexpr size_t kClasses = kLargestPooled / kAlign;
constexpr size_t kLine = 64;                    // chunks start on a cache line
constexpr size_t kHugePage = size_t{2} << 20;   // and large ones on a huge page
constexpr size_t kLargestChunk = size_t{4} << 20;

size_t roundUp(size_t n, size_t to = kAlign) { return (n + to - 1) / to * to; }

// Memory for a chunk of at least bytes (rounded up to its alignment); std::free gives it back.
void* chunkMemory(size_t& bytes) {
  const size_t align = bytes >= kHugePage ? kHugePage : kLine;
  bytes = roundUp(bytes, align);
  void* p = std::aligned_alloc(align, bytes);
  if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (align == kHugePage) madvise(p, bytes, MADV_HUGEPAGE);  // a hint: refused, the chunk still works
#endif
  return p;
}

#ifndef PLAT_POOL_OFF
// One pool per 16-byte size class, made on first use and kept for the process.
BlockPool& poolFor(size_t bytes) {
  static std::array<BlockPool*, kClasses> pools{};
  const size_t c = roundUp(bytes) / kAlign - 1;
  if (!pools[c]) pools[c] = new BlockPool((c + 1) * kAlign);  // lives as long as the blocks it gave out
  return *pools[c];
}
#endif
}  // namespace

BlockPool::BlockPool(size_t blockSize, size_t blocksPerChunk)
    : size_(roundUp(blockSize < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockSize)),
      nextBlocks_(blocksPerChunk > 0 ? blocksPerChunk : 1) {}

BlockPool::~BlockPool() {
  for (void* c : chunks_) std::free(c);
}

void* BlockPool::allocate() {
  if (free_) {
    FreeBlock* b = free_;
    free_ = b->next;
    return b;
  }
  if (usedInLast_ == inLast_) {
    size_t bytes = size_ * nextBlocks_;
    last_ = static_cast<std::byte*>(chunkMemory(bytes));
    chunks_.push_back(last_);
    inLast_ = bytes / size_;
    usedInLast_ = 0;
    if (size_ * nextBlocks_ * 2 <= kLargestChunk) nextBlocks_ *= 2;
  }
  return last_ + size_ * usedInLast_++;
}

void BlockPool::release(void* block) {
  if (!block) return;
  auto* b = static_cast<FreeBlock*>(block);
  b->next = free_;
  free_ = b;
}

void* BlockPool::allocateSized(size_t bytes) {
#ifndef PLAT_POOL_OFF
  if (bytes > 0 && bytes <= kLargestPooled) return poolFor(bytes).allocate();
#endif
  return ::operator new(bytes);
}

void BlockPool::releaseSized(void* p, size_t bytes) {
  (void)bytes;  // only pools need it
  if (!p) return;
#ifndef PLAT_POOL_OFF
  if (bytes > 0 && bytes <= kLargestPooled) {
    poolFor(bytes).release(p);
    return;
  }
#endif
  ::operator delete(p);
}

}  // namespace plat
