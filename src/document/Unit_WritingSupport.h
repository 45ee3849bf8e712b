#pragma once
// Unit_WritingSupport: the writing-support lists kept beside a document (the characters of the
// story, reference material, ideas) and their side files.
//
// A side file lies in the document's folder, named after the document's title part and the
// list's kind word, with the document's extension. It is UTF-8 text without byte-order mark,
// lines ending in CR LF. An item begins at every line whose first character is "■" and runs up
// to the next such line or the end of the file; lines before the first item belong to no item
// and are kept as they are. Within an item, line 0 is "■", a separator and the title, then come
// the categories ("," between them), "stamp,use count", value 1, value 2, value 3 and the comment
// (any number of lines). Empty lines at the end of an item are not part of its values.
//
// The lines of the file are the only stored data; every other list is derived from them by the
// routine that returns it and stays owned by the list object. Item numbers count the "■" lines of
// the whole file from 0.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

// The side file of the document OwnerFileNameWithPathWithExt for the kind word KindText; empty for
// an empty document name.
String WritingSupportFileName(const String& OwnerFileNameWithPathWithExt, const String& KindText);
bool ExistsWritingSupportFile(const String& OwnerFileNameWithPathWithExt, const String& KindText);

class TWritingSupportList {
public:
    // Reads the side file when it exists; raises EFileError when it cannot be read.
    TWritingSupportList(const String& OwnerFileNameWithPathWithExt, const String& KindText);
    virtual ~TWritingSupportList();
    TWritingSupportList(const TWritingSupportList&) = delete;
    TWritingSupportList& operator=(const TWritingSupportList&) = delete;

    const String& FileNameWithPathWithExt() const { return FFileNameWithPathWithExt; }
    const String& KindText() const { return FKindText; }
    // Every line of the side file.
    const TStringList& WritingSupportTexts() const { return FWritingSupportTexts; }

    int32_t GetItemCount() const;
    // Raw: the "■" line as it is. Otherwise the icon and the title, with Short cut to 10
    // characters with "...". Empty for an item that does not exist.
    virtual String GetItemText(int32_t ItemIndex, bool Raw, bool Short);
    // One character of the icon font; empty for a plain list.
    virtual String GetIconText(int32_t ItemIndex);
    String GetCaptionText(int32_t ItemIndex) { return GetItemText(ItemIndex, false, true); }
    String GetLongCaptionText(int32_t ItemIndex) { return GetItemText(ItemIndex, false, false); }
    // The whole title: the "■" line from its third character.
    String GetLongTitleText(int32_t ItemIndex) const;

    // The raw "■" lines and the short captions of every item.
    const TStringList& GetTitleTexts();
    virtual const TStringList& GetCaptionTexts();
    // The long captions of the items of the selected category (all items for CategoryIndex 0), in
    // file order; their places are no item numbers.
    const TStringList& GetLongCaptionTexts();
    // Between the lines of GetLongCaptionTexts and the item numbers: the item shown on a line and
    // the line showing an item; -1 for a line past the end or an item the category leaves out.
    int32_t ItemIndexOfLongCaptionLine(int32_t Line);
    int32_t LongCaptionLineOfItem(int32_t ItemIndex);
    // The distinct categories of all items in order of first appearance, compared without regard
    // to letter case.
    const TStringList& GetCategoryTexts();
    int32_t GetCategoryCount();
    // 0 for all items, k for the k-th entry of GetCategoryTexts.
    int32_t CategoryIndex() const { return FCategoryIndex; }
    void SetCategoryIndex(int32_t Value) { FCategoryIndex = Value; }

    String GetValueText(int32_t ItemIndex, TWritingSupportValueKind Kind) const;
    // Replaces the category line or a value line of the item (the file is not written); an item
    // too short for that line is lengthened with empty lines first.
    void SetValueText(int32_t ItemIndex, TWritingSupportValueKind Kind, const String& ItemText);

    // The item's text as lines, appended; the file is written.
    void AddItem(const String& ItemText);
    // Removes the item with its empty end lines. When it was the only item and no lines are left
    // before it, the side file is deleted (a later save creates it again).
    void DelItem(int32_t ItemIndex, bool ExecuteSaveFile);
    void MoveItem(int32_t OldItemIndex, int32_t NewItemIndex);
    // Replaces the lines of the item (its empty end lines stay) by those of ItemText and writes.
    void EditItem(int32_t ItemIndex, const String& ItemText);

    // Writes every line when the list has a side-file name; raises EFileError on failure.
    void SaveToFile();

protected:
    // The line of the item's "■" line; the line count for an item that does not exist.
    int32_t ItemLine(int32_t ItemIndex) const;
    // The lines of the item without its empty end lines (none for an item that does not exist).
    AString ItemLines(int32_t ItemIndex) const;

private:
    // The line after the item's last line (its empty end lines included).
    int32_t ItemEndLine(int32_t Line) const;
    // The items that GetLongCaptionTexts shows, in file order.
    std::vector<int32_t> ShownItems();
    void RemoveItemLines(int32_t ItemIndex);

    String FOwnerFileNameWithPathWithExt;
    String FFileNameWithPathWithExt;
    TStringList FWritingSupportTexts;
    String FKindText;
    TStringList FTitleTexts;
    TStringList FCaptionTexts;
    TStringList FLongCaptionTexts;
    TStringList FCategoryTexts;
    int32_t FCategoryIndex = 0;
};

// The characters of the story: title the name, value 1 its reading, value 2 the age.
class TCharactorList : public TWritingSupportList {
public:
    explicit TCharactorList(const String& OwnerFileNameWithPathWithExt);
    // The long caption adds "（" age "）" and the comment.
    String GetItemText(int32_t ItemIndex, bool Raw, bool Short) override;
    String GetIconText(int32_t ItemIndex) override;
    // The short caption without its icon.
    String Name(int32_t ItemIndex);
    String Yomi(int32_t ItemIndex) const { return GetValueText(ItemIndex, wsiValue1); }
    String Age(int32_t ItemIndex) const { return GetValueText(ItemIndex, wsiValue2); }
    String Comment(int32_t ItemIndex) const { return GetValueText(ItemIndex, wsiComment); }
};

// Reference material: value 1 is a file name or a web address.
class TLibraryList : public TWritingSupportList {
public:
    explicit TLibraryList(const String& OwnerFileNameWithPathWithExt);
    String GetIconText(int32_t ItemIndex) override;
    String FileNameOrUrl(int32_t ItemIndex) const { return GetValueText(ItemIndex, wsiValue1); }
};

// Ideas: only the comment.
class TIdeaList : public TWritingSupportList {
public:
    explicit TIdeaList(const String& OwnerFileNameWithPathWithExt);
    // The icon and the comment's first line, whatever Raw and Short say.
    String GetItemText(int32_t ItemIndex, bool Raw, bool Short) override;
    String GetIconText(int32_t ItemIndex) override;
};

// The kind words that name the side files.
inline constexpr const char16_t* CharactorKindText = u"登場人物";
inline constexpr const char16_t* LibraryKindText = u"資料";
inline constexpr const char16_t* IdeaKindText = u"アイデア";
