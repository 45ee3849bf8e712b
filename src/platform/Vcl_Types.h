#pragma once
// Basic value types shared by every layer.
//
// String is UTF-16, exactly as the editor counts text: an element is one char16_t, a surrogate
// pair is two elements, and every element index handed between routines is 1-based (1 is the
// first element, Length + 1 is the place after the last one). Standard containers are 0-based;
// convert once, at the boundary.

#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using Char = char16_t;
using String = std::u16string;
using AString = std::vector<String>;
using AInteger = std::vector<int32_t>;
using ABoolean = std::vector<bool>;
// Raw bytes of a file or of an encoded text.
using TBytes = std::vector<uint8_t>;

// Days since 1899-12-30 with the time of day as the fraction, as the desktop toolkit counts.
using TDateTime = double;

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

// A rectangle in device pixels; Right and Bottom are exclusive for areas.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
};

struct TRectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    bool operator==(const TRectF&) const = default;
};

// A colour as 0xAARRGGBB: alpha in the top byte.
using TAlphaColor = uint32_t;

// A set over an unscoped enumeration whose members count from 0 up to Count - 1.
template <typename E, size_t Count>
class TSet {
public:
    constexpr TSet() = default;
    TSet(std::initializer_list<E> members) {
        for (E m : members) Include(m);
    }
    void Include(E m) { FBits.set(static_cast<size_t>(m)); }
    void Exclude(E m) { FBits.reset(static_cast<size_t>(m)); }
    bool Contains(E m) const { return FBits.test(static_cast<size_t>(m)); }
    bool IsEmpty() const { return FBits.none(); }
    void Clear() { FBits.reset(); }
    size_t Size() const { return FBits.count(); }
    TSet operator+(const TSet& o) const { TSet r; r.FBits = FBits | o.FBits; return r; }
    TSet operator-(const TSet& o) const { TSet r; r.FBits = FBits & ~o.FBits; return r; }
    TSet operator*(const TSet& o) const { TSet r; r.FBits = FBits & o.FBits; return r; }
    bool operator==(const TSet&) const = default;
    // The set as an integer mask (bit n = member n), for sets of at most 64 members.
    uint64_t ToMask() const { return FBits.to_ullong(); }
    static TSet FromMask(uint64_t mask) {
        TSet r;
        for (size_t i = 0; i < Count && i < 64; ++i)
            if (mask & (uint64_t(1) << i)) r.FBits.set(i);
        return r;
    }

private:
    std::bitset<Count> FBits;
};

// Mouse buttons and the shift state of an input event, as the window layer reports them.
enum TMouseButton : int32_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem : int32_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem, 7>;
