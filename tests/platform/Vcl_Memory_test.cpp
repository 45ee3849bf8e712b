// Large working arrays: blocks from 1 MB on are mapped on whole large pages, smaller ones come
// from the heap, and every block keeps what is written into it until it is freed.

#include "platform/Vcl_Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <thread>

TEST(VclMemory, LargeBlocksStartOnLargePagesAndAreGivenBack) {
    constexpr uintptr_t LargePage = uintptr_t(2) << 20;
    const int64_t Before = Vcl_LargeBytesMapped();
    // Below, at and above the bound, and sizes that are no whole number of large pages.
    for (const size_t Bytes : {size_t(1000), (size_t(1) << 20) - 1, size_t(1) << 20, (size_t(5) << 20) + 3}) {
        auto* Block = static_cast<uint8_t*>(Vcl_AllocateLarge(Bytes));
        ASSERT_NE(Block, nullptr);
        const bool Mapped = Bytes >= (size_t(1) << 20);
        if (Mapped) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(Block) % LargePage, 0u) << Bytes;
            EXPECT_EQ(Vcl_LargeBytesMapped() - Before, static_cast<int64_t>((Bytes + LargePage - 1) / LargePage * LargePage)) << Bytes;
        } else {
            EXPECT_EQ(Vcl_LargeBytesMapped(), Before) << Bytes;
        }
        // Every byte is there to be written and read back, the last one included.
        for (size_t I = 0; I < Bytes; I += 4093) Block[I] = static_cast<uint8_t>(I);
        Block[Bytes - 1] = 0xA5;
        for (size_t I = 0; I < Bytes - 1; I += 4093) ASSERT_EQ(Block[I], static_cast<uint8_t>(I));
        EXPECT_EQ(Block[Bytes - 1], 0xA5);
        Vcl_FreeLarge(Block, Bytes);
        EXPECT_EQ(Vcl_LargeBytesMapped(), Before) << Bytes;
    }
}

TEST(VclMemory, LargeArrayKeepsItsElementsAsItGrowsPastTheBound) {
    const int64_t Before = Vcl_LargeBytesMapped();
    {
        ALargeArray<int32_t> Values;
        for (int32_t I = 0; I < 1000000; ++I) PushBackLarge(Values, I);  // from the heap to mappings
        ALargeArray<int32_t> Expected(1000000);
        std::iota(Expected.begin(), Expected.end(), 0);
        EXPECT_EQ(Values, Expected);
        EXPECT_GT(Vcl_LargeBytesMapped(), Before);
    }
    EXPECT_EQ(Vcl_LargeBytesMapped(), Before);
}

// A freed block serves the thread's next block of the same size (its pages touched already);
// a thread that ends gives back what it kept, and a block freed on another thread is kept there.
TEST(VclMemory, FreedBlocksServeTheNextOfTheirSize) {
    const size_t Bytes = size_t(3) << 20;
    void* First = Vcl_AllocateLarge(Bytes);
    Vcl_FreeLarge(First, Bytes);
    void* Again = Vcl_AllocateLarge(Bytes);
    EXPECT_EQ(Again, First);
    void* Other = Vcl_AllocateLarge(size_t(7) << 20);  // another size: a block of its own
    EXPECT_NE(Other, Again);
    Vcl_FreeLarge(Other, size_t(7) << 20);
    std::thread([&] {
        Vcl_FreeLarge(Again, Bytes);
        void* Mine = Vcl_AllocateLarge(Bytes);
        EXPECT_EQ(Mine, Again);
        static_cast<uint8_t*>(Mine)[Bytes - 1] = 1;
        Vcl_FreeLarge(Mine, Bytes);
    }).join();
}
