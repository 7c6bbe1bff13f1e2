#pragma once
// BlockPool: hands out blocks of one size from large chunks, so objects made
// one after another lie next to each other in memory (a pass over them reads
// memory in order), and reuses freed blocks. Not thread-safe: the object
// model makes and destroys its objects on the main thread.
#include <cstddef>
#include <memory>
#include <vector>

namespace plat {

class BlockPool {
 public:
  /// Blocks of blockSize bytes (rounded up to 16), blocksPerChunk to a chunk.
  explicit BlockPool(size_t blockSize, size_t blocksPerChunk = 256);
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* allocate();            ///< a block, 16-byte aligned (a freed one first, else the next in the chunk)
  void release(void* block);   ///< gives back a block this pool handed out
  size_t blockSize() const { return size_; }      ///< bytes per block
  size_t chunkCount() const { return chunks_.size(); }  ///< chunks taken from the system

  /// Components are allocated from pools by size class; larger ones, and every one in
  /// sanitizer builds (so those report a use after free), from the system.
  static void* allocateSized(size_t bytes);
  static void releaseSized(void* p, size_t bytes);  ///< bytes as given to allocateSized

 private:
  struct FreeBlock { FreeBlock* next; };
  size_t size_;
  size_t perChunk_;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  size_t usedInLast_ = 0;
  FreeBlock* free_ = nullptr;
};

}  // namespace plat
