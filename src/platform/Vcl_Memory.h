#pragma once
// Room for very large arrays. A paragraph of millions of elements gives arrays of tens of
// megabytes that are made afresh on every reading; the first write to each small page of such
// fresh memory costs the system a fault (and, in a virtual machine, its host another), which
// outweighed the reading itself. Large pages make that one fault per 2 MB.

#include <algorithm>
#include <cstddef>
#include <utility>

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
