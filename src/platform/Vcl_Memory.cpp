#include "platform/Vcl_Memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace {
constexpr uintptr_t LargePage = uintptr_t(2) << 20;
// Below two large pages the aligned part inside a block is mostly nothing.
constexpr size_t WorthAdvising = size_t(4) << 20;
}  // namespace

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
