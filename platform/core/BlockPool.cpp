#include "platform/core/BlockPool.h"

#include <array>
#include <cstddef>
#include <new>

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

size_t roundUp(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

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
      perChunk_(blocksPerChunk > 0 ? blocksPerChunk : 1),
      usedInLast_(perChunk_) {}

void* BlockPool::allocate() {
  if (free_) {
    FreeBlock* b = free_;
    free_ = b->next;
    return b;
  }
  if (usedInLast_ == perChunk_) {
    // Array new aligns for any fundamental type (16 bytes here); blocks are multiples of 16.
    static_assert(alignof(std::max_align_t) >= kAlign);
    chunks_.emplace_back(new std::byte[size_ * perChunk_]);
    usedInLast_ = 0;
  }
  return chunks_.back().get() + size_ * usedInLast_++;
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
