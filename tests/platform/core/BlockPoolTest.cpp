// The block pool components are allocated from: blocks made one after another
// lie side by side, freed blocks are reused first, chunks grow on demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/BlockPool.h"

namespace plat::test {
namespace {

TEST(BlockPool, BlocksLieSideBySideAndFreedOnesAreReusedFirst) {
  BlockPool pool(40, 4);  // rounded up to 48-byte blocks, four to a chunk
  EXPECT_EQ(pool.blockSize(), 48u);
  std::vector<char*> blocks;
  for (int i = 0; i < 4; ++i) blocks.push_back(static_cast<char*>(pool.allocate()));
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % 16, 0u);
    if (i > 0) {
      EXPECT_EQ(blocks[i] - blocks[i - 1], 48);
    }
  }
  EXPECT_EQ(pool.chunkCount(), 1u);
  char* fifth = static_cast<char*>(pool.allocate());  // the first chunk is full
  EXPECT_EQ(pool.chunkCount(), 2u);
  EXPECT_EQ(std::set<char*>(blocks.begin(), blocks.end()).count(fifth), 0u);
  pool.release(blocks[2]);
  pool.release(blocks[1]);
  EXPECT_EQ(pool.allocate(), blocks[1]);  // last freed, first reused
  EXPECT_EQ(pool.allocate(), blocks[2]);
  EXPECT_EQ(static_cast<char*>(pool.allocate()), fifth + 48);
  EXPECT_EQ(pool.chunkCount(), 2u);
}

TEST(BlockPool, SizedAllocationsOfEverySizeRoundTrip) {
  for (size_t bytes : {size_t{1}, size_t{16}, size_t{17}, size_t{512}, size_t{513}, size_t{4096}}) {
    SCOPED_TRACE(bytes);
    void* a = BlockPool::allocateSized(bytes);
    void* b = BlockPool::allocateSized(bytes);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
    std::fill_n(static_cast<char*>(a), bytes, 'x');  // the whole block is usable
    BlockPool::releaseSized(a, bytes);
    BlockPool::releaseSized(b, bytes);
  }
}

}  // namespace
}  // namespace plat::test
