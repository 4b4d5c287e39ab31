#include <cstdlib>
#include <cstring>

#include <malloc.h>

#include <gtest/gtest.h>

namespace {

// A large block goes back to the system when it is freed, however many have come and gone before it, as a software
// renderer's textures do. Left to itself, the C library would keep the second one.
TEST(Heap, GivesEveryLargeBlockBackWhenFreed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer has a heap of its own";
#endif
#endif
    constexpr std::size_t size = 4 << 20;
    for (int block = 0; block < 3; ++block) {
        // Kept where the compiler cannot see it, which would otherwise drop the block.
        void* volatile memory = std::malloc(size);
        std::memset(memory, 1, size);
        const std::size_t mapped = mallinfo2().hblks;
        std::free(memory);
        EXPECT_EQ(mallinfo2().hblks + 1, mapped) << "block " << block;
    }
}

} // namespace
