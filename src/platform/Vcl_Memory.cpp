#include "platform/Vcl_Memory.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace {
constexpr uintptr_t LargePage = uintptr_t(2) << 20;
// Below two large pages the aligned part inside a block is mostly nothing.
constexpr size_t WorthAdvising = size_t(4) << 20;
}  // namespace

namespace {
// Blocks from this size on are mapped on their own (a whole large page at least): one fault and
// 2 MB cleared cost less than the 256 faults of 1 MB of small pages.
constexpr size_t MappedFrom = size_t(1) << 20;
size_t MappedSize(size_t Bytes) { return (Bytes + LargePage - 1) & ~(LargePage - 1); }
std::atomic<int64_t> Mapped{0};
}  // namespace

int64_t Vcl_LargeBytesMapped() { return Mapped.load(std::memory_order_relaxed); }

void* Vcl_AllocateLarge(size_t Bytes) {
    if (Bytes < MappedFrom) return ::operator new(Bytes);
    const size_t Size = MappedSize(Bytes);
    if (Size < Bytes || Size + LargePage < Size) throw std::bad_alloc();
    // One large page more than needed, then the ends cut off, so the block starts on one.
    void* Raw = mmap(nullptr, Size + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Raw == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t Start = reinterpret_cast<uintptr_t>(Raw);
    const uintptr_t Begin = (Start + LargePage - 1) & ~(LargePage - 1);
    if (Begin > Start) munmap(Raw, Begin - Start);
    const uintptr_t End = Start + Size + LargePage;
    if (End > Begin + Size) munmap(reinterpret_cast<void*>(Begin + Size), End - (Begin + Size));
#if defined(MADV_HUGEPAGE)
    madvise(reinterpret_cast<void*>(Begin), Size, MADV_HUGEPAGE);
#endif
    Mapped.fetch_add(static_cast<int64_t>(Size), std::memory_order_relaxed);
    return reinterpret_cast<void*>(Begin);
}

void Vcl_FreeLarge(void* Data, size_t Bytes) noexcept {
    if (!Data) return;
    if (Bytes < MappedFrom) {
        ::operator delete(Data);
        return;
    }
    munmap(Data, MappedSize(Bytes));
    Mapped.fetch_sub(static_cast<int64_t>(MappedSize(Bytes)), std::memory_order_relaxed);
}

void Vcl_AdviseLargeBlock(const void* Data, size_t Bytes) {
#if defined(MADV_HUGEPAGE)
    if (!Data || Bytes < WorthAdvising) return;
    // Only whole large pages inside the block: the memory around it belongs to others.
    const uintptr_t Begin = (reinterpret_cast<uintptr_t>(Data) + LargePage - 1) & ~(LargePage - 1);
    const uintptr_t End = (reinterpret_cast<uintptr_t>(Data) + Bytes) & ~(LargePage - 1);
    if (End <= Begin) return;
    madvise(reinterpret_cast<void*>(Begin), End - Begin, MADV_HUGEPAGE);
#else
    (void)Data;
    (void)Bytes;
#endif
}
