#pragma once
// An ordered list of integers with a text form for settings files ("3,1,3"). A document's
// bookmarks are kept in one: the document options store it, the text analysis and the editing
// engine read and change it.

#include <cstdint>

#include "base/Unit_Type.h"

class TNumberList {
public:
    TNumberList() = default;

    void Clear() { Items_.clear(); }
    int32_t Count() const { return static_cast<int32_t>(Items_.size()); }
    // Index of the first item equal to Number, -1 when absent.
    int32_t Find(int32_t Number) const;
    // A copy of the items in list order.
    AInteger Integers() const { return Items_; }
    void Sort();
    // Appends Number; duplicates are allowed.
    void AddNumber(int32_t Number) { Items_.push_back(Number); }
    // Puts Number before the item at Index (at the end for Index = Count); ignored outside that
    // range. Only the items after the place move.
    void InsertNumber(int32_t Index, int32_t Number);
    // Removes the first item equal to Number; nothing when absent.
    void DelNumber(int32_t Number);
    // Swaps two items; nothing when either index lies outside the list.
    void Exchange(int32_t Index1, int32_t Index2);
    // The item at Index, -1 outside the list.
    int32_t Number(int32_t Index) const;
    // Sets the item at Index; ignored outside the list.
    void SetNumber(int32_t Index, int32_t Value);
    // Adds Offset to every item at or above StartNumber (strings inserted or removed there). A
    // negative offset carries no item below StartNumber: the items of removed strings land on
    // StartNumber. An item that lands on a value already in the list is dropped, so a list
    // ascending without duplicates stays so.
    void OffsetFrom(int32_t StartNumber, int32_t Offset);
    // The items in decimal joined by ",".
    String IniText() const;
    // Reads a comma list. Each item counts up to its first "|" (the rest is a note kept by older
    // files), and an item that is not a number gives 0, so the count of items never changes.
    void SetIniText(const String& Text);

private:
    AInteger Items_;
};
