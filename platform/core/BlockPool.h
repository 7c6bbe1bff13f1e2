#pragma once
// BlockPool: hands out blocks of one size from large chunks, so objects made
// one after another lie next to each other in memory (a pass over them reads
// memory in order), and reuses freed blocks. Chunks grow as the pool does and
// start on a cache line (large ones on a huge-page boundary, so a pass over
// millions of blocks does not miss the address cache at every page). Not
// thread-safe: the object model makes and destroys its objects on the main
// thread.
#include <cstddef>
#include <vector>

namespace plat {

class BlockPool {
 public:
  /// Blocks of blockSize bytes (rounded up to 16); the first chunk holds blocksPerChunk blocks, each
  /// later one twice as many as the one before, up to 4 MiB a chunk.
  explicit BlockPool(size_t blockSize, size_t blocksPerChunk = 256);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* allocate();            ///< a block, 16-byte aligned (a freed one first, else the next in the chunk)
  void release(void* block);   ///< gives back a block this pool handed out
  size_t blockSize() const { return size_; }      ///< bytes per block
  size_t chunkCount() const { return chunks_.size(); }  ///< chunks taken from the system

  /// Components, objects and handle cells are allocated from pools by size class; larger ones, and
  /// every one in sanitizer builds (so those report a use after free), from the system.
  static void* allocateSized(size_t bytes);
  static void releaseSized(void* p, size_t bytes);  ///< bytes as given to allocateSized

 private:
  struct FreeBlock { FreeBlock* next; };
  size_t size_;
  size_t nextBlocks_;  // blocks in the next chunk
  std::vector<void*> chunks_;
  std::byte* last_ = nullptr;  // the newest chunk
  size_t inLast_ = 0;          // its blocks
  size_t usedInLast_ = 0;      // of which handed out
  FreeBlock* free_ = nullptr;
};

}  // namespace plat
