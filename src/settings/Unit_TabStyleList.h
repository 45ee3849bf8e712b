#pragma once
// The style tab: the ordered row of style names a window offers to choose from. One list
// exists for the whole program (owned by the application options, stored as the application
// option StyleTabCommaText); the style-tab commands add, insert, rename, move, exchange and
// delete tabs through it, and the window shell reads names and indexes from it.
//
// Besides its entries the list keeps a mirror, a string list of the names as of its last
// rebuild. The name operations (AddStyleName, InsertStyleName, DelStyleName, ChangeStyleName,
// Move, Exchange) keep the mirror in step when it exists; the entry operations (Insert, Add,
// Del, Clear, Sort, AddByIniText) do not. Reading Texts or CommaText always rebuilds it, so
// callers read Texts after entry operations.
//
// Indexes are 0-based; an index out of range is ignored (reads give the empty text or -1).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

// One tab.
struct RTabStyle {
    String StyleName;      // a built-in or custom style; not checked against the style list
    int32_t TabIndex = 0;  // the tab's position as last numbered by the list

    void Init() {
        StyleName.clear();
        TabIndex = 0;
    }
};

// Every style once (166 built-in, at most 500 custom) and room to spare.
inline constexpr int32_t StyleTabMaxCount = 1000;

class TTabStyleList {
public:
    TTabStyleList();
    ~TTabStyleList();
    TTabStyleList(const TTabStyleList&) = delete;
    TTabStyleList& operator=(const TTabStyleList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FList.size()); }
    // A new entry at Index (0 <= Index < Count) with TabIndex = Index, else appended with
    // TabIndex = its position; the other entries keep their TabIndex. The list owns the entry.
    RTabStyle* Insert(int32_t Index);
    RTabStyle* Add() { return Insert(-1); }
    // The mirror's text at Index; empty out of range or before the mirror exists.
    String GetText(int32_t Index) const;
    // Appends an entry read from its ini text (style name "," tab index); nothing for an empty
    // text.
    void AddByIniText(const String& S);
    // The first entry whose StyleName equals StyleName exactly, -1 when none.
    int32_t Find(const String& StyleName) const;
    void Clear();
    void Del(int32_t Index);
    // Orders the entries by TabIndex, ascending.
    void Sort();
    // Both move the entry (and the mirror's text) and then number every TabIndex by position.
    void Move(int32_t FromIndex, int32_t ToIndex);
    void Exchange(int32_t Index1, int32_t Index2);
    void AddStyleName(const String& StyleName);
    // Appends (entry and mirror) when InsertIndex is outside the entries.
    void InsertStyleName(const String& StyleName, int32_t InsertIndex);
    void DelStyleName(const String& StyleName);
    void ChangeStyleName(const String& OldStyleName, const String& NewStyleName);

    // The mirror rebuilt from the entries (owned by the list).
    const TStringList& Texts();
    // The names joined by ","; a name holding "," or a double quote is written in double quotes.
    String CommaText();
    // One entry per name with TabIndex = its position, at most StyleTabMaxCount (the text comes
    // from the settings file); an empty text changes nothing.
    void SetCommaText(const String& Value);

private:
    String GetIniText(int32_t Index) const;
    void SetIniText(int32_t Index, const String& Value);
    bool InRange(int32_t Index) const { return Index >= 0 && Index < Count(); }
    TStringList& Mirror();
    void Renumber();
    static void ReadIniText(RTabStyle& Entry, const String& Text);

    std::vector<std::unique_ptr<RTabStyle>> FList;
    std::unique_ptr<TStringList> FTexts;
};
