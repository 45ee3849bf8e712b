#include "platform/Vcl_Memory.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <vector>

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

namespace {

// Blocks freed by a thread, kept for its next blocks of the same size: a reader that runs again
// on the same paragraph (the line breaker does on every keystroke) finds its pages there,
// touched already, as the heap hands back its own freed blocks. At most KeptBytes a thread; the
// oldest goes first.
constexpr size_t KeptBytes = size_t(64) << 20;
constinit thread_local bool KeptEnded = false;  // the thread's kept blocks were given back
struct TKeptBlocks {
    struct RBlock {
        void* Data;
        size_t Size;
    };
    std::vector<RBlock> Blocks;  // oldest first
    size_t Bytes = 0;
    ~TKeptBlocks() {
        for (const RBlock& B : Blocks) munmap(B.Data, B.Size);
        KeptEnded = true;
    }
    void* Take(size_t Size) {
        for (size_t I = Blocks.size(); I-- > 0;)
            if (Blocks[I].Size == Size) {
                void* Data = Blocks[I].Data;
                Blocks.erase(Blocks.begin() + static_cast<std::ptrdiff_t>(I));
                Bytes -= Size;
                return Data;
            }
        return nullptr;
    }
    // False when the block is larger than all that is kept.
    bool Keep(void* Data, size_t Size) {
        if (Size > KeptBytes) return false;
        while (Bytes + Size > KeptBytes) {
            munmap(Blocks.front().Data, Blocks.front().Size);
            Bytes -= Blocks.front().Size;
            Blocks.erase(Blocks.begin());
        }
        Blocks.push_back({Data, Size});
        Bytes += Size;
        return true;
    }
};
// The thread's kept blocks, made on first need; the owner gives them back when the thread ends,
// after which blocks freed late (by destructors running after it) are unmapped at once.
constinit thread_local TKeptBlocks* KeptBlocks = nullptr;
struct TKeptOwner {
    ~TKeptOwner() {
        delete KeptBlocks;
        KeptBlocks = nullptr;
    }
};
thread_local TKeptOwner KeptOwner;

TKeptBlocks* ThreadKept() {
    if (!KeptBlocks && !KeptEnded) {
        static_cast<void>(&KeptOwner);  // its destructor runs at the thread's end
        KeptBlocks = new TKeptBlocks();
    }
    return KeptBlocks;
}

}  // namespace

void* Vcl_AllocateLarge(size_t Bytes) {
    if (Bytes < MappedFrom) return ::operator new(Bytes);
    const size_t Size = MappedSize(Bytes);
    if (Size < Bytes || Size + LargePage < Size) throw std::bad_alloc();
    if (TKeptBlocks* Kept = KeptBlocks)
        if (void* Again = Kept->Take(Size)) {
            Mapped.fetch_add(static_cast<int64_t>(Size), std::memory_order_relaxed);
            return Again;
        }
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
    const size_t Size = MappedSize(Bytes);
    Mapped.fetch_sub(static_cast<int64_t>(Size), std::memory_order_relaxed);
    try {
        if (TKeptBlocks* Kept = ThreadKept(); Kept && Kept->Keep(Data, Size)) return;
    } catch (const std::bad_alloc&) {
    }
    munmap(Data, Size);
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
