#pragma once
// Room for very large arrays. A paragraph of millions of elements gives arrays of tens of
// megabytes that are made afresh on every reading; the first write to each small page of such
// fresh memory costs the system a fault (and, in a virtual machine, its host another), which
// outweighed the reading itself. Large pages make that one fault per 2 MB.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <new>
#include <vector>

// Asks the system to back the untouched pages of [Data, Data + Bytes) with large pages. Only
// blocks of several megabytes are worth it; smaller ones, and systems without large pages, are
// left as they are. A hint: nothing is moved, and it never fails.
void Vcl_AdviseLargeBlock(const void* Data, size_t Bytes);

// V.reserve(Count), the new room advised as above when it is large. V is a std::vector or a
// std::basic_string.
template <typename C>
void ReserveLarge(C& V, size_t Count) {
    if (Count <= V.capacity()) return;
    V.reserve(Count);
    Vcl_AdviseLargeBlock(V.data(), V.capacity() * sizeof(typename C::value_type));
}

// Room for one more element of V, for an array whose final size is not known beforehand: it
// grows by doubling as push_back does, and each new room is advised as above once it is large.
template <typename C>
void RoomForOneMore(C& V) {
    if (V.size() == V.capacity()) ReserveLarge(V, std::max<size_t>(16, V.capacity() * 2));
}

// V.push_back(Value), grown as RoomForOneMore grows it.
template <typename C, typename U>
void PushBackLarge(C& V, U&& Value) {
    RoomForOneMore(V);
    V.push_back(std::forward<U>(Value));
}

// Room for an array of millions of entries made afresh on every reading. A block of 1 MB or more
// is mapped on its own, aligned to large pages and a whole number of them, and advised to take
// them: every page of it can be a large one, where a block from the heap keeps up to 4 MB of
// small pages at its unaligned ends (a fault each on first touch). Smaller blocks come from the
// heap, which gives them back without faults when they are made again. Throws std::bad_alloc.
void* Vcl_AllocateLarge(size_t Bytes);
// Frees what Vcl_AllocateLarge gave for the same Bytes.
void Vcl_FreeLarge(void* Data, size_t Bytes) noexcept;
// The bytes of the blocks Vcl_AllocateLarge has handed out mapped on their own and not yet freed
// (for measuring: the heap's own statistics do not see them). A freed block is kept by its
// thread for a later block of the same size (at most 64 MB a thread, the oldest unmapped first),
// as the heap keeps what it is given back.
int64_t Vcl_LargeBytesMapped();

template <typename T>
class TLargeAllocator {
public:
    using value_type = T;
    TLargeAllocator() = default;
    template <typename U>
    TLargeAllocator(const TLargeAllocator<U>&) noexcept {}
    T* allocate(size_t Count) {
        if (Count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(Vcl_AllocateLarge(Count * sizeof(T)));
    }
    void deallocate(T* Data, size_t Count) noexcept { Vcl_FreeLarge(Data, Count * sizeof(T)); }
    template <typename U>
    bool operator==(const TLargeAllocator<U>&) const noexcept { return true; }
};

// A std::vector laid out as above: for the readers' working lists and the view table, arrays of
// up to millions of entries made afresh at each reading or layout.
template <typename T>
using ALargeArray = std::vector<T, TLargeAllocator<T>>;
