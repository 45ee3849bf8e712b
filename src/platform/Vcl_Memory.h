#pragma once
// Room for very large arrays. A paragraph of millions of elements gives arrays of tens of
// megabytes that are made afresh on every reading; the first write to each small page of such
// fresh memory costs the system a fault (and, in a virtual machine, its host another), which
// outweighed the reading itself. Large pages make that one fault per 2 MB.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Asks the system to back the untouched pages of [Data, Data + Bytes) with large pages. Only
// blocks of several megabytes are worth it; smaller ones, and systems without large pages, are
// left as they are. A hint: nothing is moved, and it never fails.
void Vcl_AdviseLargeBlock(const void* Data, size_t Bytes);

// V.reserve(Count), the new room advised as above when it is large.
template <typename T, typename A>
void ReserveLarge(std::vector<T, A>& V, size_t Count) {
    if (Count <= V.capacity()) return;
    V.reserve(Count);
    Vcl_AdviseLargeBlock(V.data(), V.capacity() * sizeof(T));
}

// V.push_back(Value) for an array whose final size is not known beforehand: it grows by doubling
// as push_back does, and each new room is advised as above once it is large.
template <typename T, typename A, typename U>
void PushBackLarge(std::vector<T, A>& V, U&& Value) {
    if (V.size() == V.capacity()) ReserveLarge(V, std::max<size_t>(16, V.capacity() * 2));
    V.push_back(std::forward<U>(Value));
}
