#include "engine/base/PageBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {

// What a loader relies on: the bytes outside a released range keep their values, whether
// the range covers whole pages or only parts of them, and a release past the end or of an
// empty range changes nothing.
TEST(PageBuffer, ReleasingARangeKeepsEveryByteOutsideIt) {
    constexpr std::size_t kSize = 5 * 65536 + 123;
    PageBuffer buffer(kSize);
    ASSERT_NE(buffer.data(), nullptr);
    ASSERT_EQ(buffer.size(), kSize);
    for (std::size_t i = 0; i < kSize; ++i) buffer.data()[i] = static_cast<char>(i % 251 + 1);

    const std::size_t begin = 70000, end = 3 * 65536 + 5;
    buffer.Release(begin, end);
    buffer.Release(end, end);
    buffer.Release(0, kSize + 1);
    for (std::size_t i = 0; i < kSize; ++i) {
        if (i >= begin && i < end) continue;
        ASSERT_EQ(buffer.data()[i], static_cast<char>(i % 251 + 1)) << i;
    }
    // The released part can be written again before it is read.
    std::memset(buffer.data() + begin, 7, end - begin);
    EXPECT_EQ(buffer.data()[begin + 1], 7);
}

TEST(PageBuffer, AnEmptyBufferHasNoBytes) {
    PageBuffer buffer(0);
    EXPECT_EQ(buffer.size(), 0u);
    buffer.Release(0, 10);
}

}  // namespace engine
