// The side file is UTF-8 (mark skipped, any line end) and is written with CR LF after every line,
// no mark, a new file renamed over the old. Every "■" line is an item, also one at the end of the
// file (missing lines are empty values). The category filter matches whole categories, case
// folded as in the category list. Deleting the only item deletes the file only when nothing but
// empty lines is left, and a file that cannot be deleted is raised with the reason (it would bring
// the item back); editing an item replaces only its own lines and keeps its empty end lines (the
// new text's own empty end lines are dropped, missing lines being empty values), so an unchanged
// edit writes the file back byte for byte and repeated edits do not lengthen it. A category index
// beyond the list lists every item. A side file that holds bytes that are no UTF-8 is not read but
// raised as unreadable, with the reason: its next save would write replacement characters over them.

#include "document/Unit_WritingSupport.h"

#include <algorithm>
#include <cerrno>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

namespace {

constexpr Char ItemMark = u'■';
// Line numbers within an item.
constexpr int32_t CategoryLine = 1;
constexpr int32_t StampLine = 2;
constexpr int32_t Value1Line = 3;
constexpr int32_t CommentLine = 6;
// Captions are cut to this many characters.
constexpr int32_t ShortCaptionChars = 10;

bool IsItemLine(const String& S) { return !S.empty() && S[0] == ItemMark; }

// The item line of a value kind; -1 for the kinds that are not one line.
int32_t ValueLine(TWritingSupportValueKind Kind) {
    switch (Kind) {
        case wsiCategory: return CategoryLine;
        case wsiValue1: return Value1Line;
        case wsiValue2: return Value1Line + 1;
        case wsiValue3: return Value1Line + 2;
        default: return -1;
    }
}

AString SplitLines(const String& Text) {
    TStringList L;
    L.SetText(Text);
    return L.Items();
}

}  // namespace

String WritingSupportFileName(const String& OwnerFileNameWithPathWithExt, const String& KindText) {
    if (OwnerFileNameWithPathWithExt.empty()) return String();
    bool IsDoubleBracket = false;
    const String Title = All_TitlePartFileName(OwnerFileNameWithPathWithExt, IsDoubleBracket);
    return All_AddFileNameSuffix(Title, IsDoubleBracket ? KindText : u"_" + KindText);
}

bool ExistsWritingSupportFile(const String& OwnerFileNameWithPathWithExt, const String& KindText) {
    const String Name = WritingSupportFileName(OwnerFileNameWithPathWithExt, KindText);
    return !Name.empty() && FileExists(Name);
}

// ---------------------------------------------------------------------------------------------
// TWritingSupportList
// ---------------------------------------------------------------------------------------------

TWritingSupportList::TWritingSupportList(const String& OwnerFileNameWithPathWithExt, const String& KindText)
    : FOwnerFileNameWithPathWithExt(OwnerFileNameWithPathWithExt),
      FFileNameWithPathWithExt(WritingSupportFileName(OwnerFileNameWithPathWithExt, KindText)),
      FKindText(KindText) {
    if (FFileNameWithPathWithExt.empty() || !FileExists(FFileNameWithPathWithExt)) return;
    TEncodeKind Kind = etUTF8N;
    RTextFileReport Report;
    String Reason;
    if (All_LoadStringsFromFile(FFileNameWithPathWithExt, &FWritingSupportTexts, Kind, &Report) != 0)
        Reason = Report.ErrorMessage.empty() ? String(u"ファイルを読み込むことができません。") : Report.ErrorMessage;
    else if (Report.InvalidByteCount > 0)
        // The next save would write the replaced characters over the writer's bytes.
        Reason = u"UTF-8 として正しくないバイトがあります。UTF-8 で保存し直してから開いてください。";
    if (Reason.empty()) return;
    FWritingSupportTexts.Clear();
    throw EFileError(StringToUtf8(u"「" + FFileNameWithPathWithExt + u"」を読み込めませんでした。\r\n" + Reason));
}

TWritingSupportList::~TWritingSupportList() = default;

int32_t TWritingSupportList::GetItemCount() const {
    int32_t N = 0;
    for (int32_t I = 0; I < FWritingSupportTexts.Count(); ++I) N += IsItemLine(FWritingSupportTexts[I]);
    return N;
}

int32_t TWritingSupportList::ItemLine(int32_t ItemIndex) const {
    const int32_t Count = FWritingSupportTexts.Count();
    if (ItemIndex < 0) return Count;
    for (int32_t I = 0, Item = 0; I < Count; ++I)
        if (IsItemLine(FWritingSupportTexts[I]) && Item++ == ItemIndex) return I;
    return Count;
}

int32_t TWritingSupportList::ItemEndLine(int32_t Line) const {
    int32_t End = Line + 1;
    while (End < FWritingSupportTexts.Count() && !IsItemLine(FWritingSupportTexts[End])) ++End;
    return std::min(End, FWritingSupportTexts.Count());
}

AString TWritingSupportList::ItemLines(int32_t ItemIndex) const {
    const int32_t Line = ItemLine(ItemIndex);
    if (Line >= FWritingSupportTexts.Count()) return {};
    int32_t End = ItemEndLine(Line);
    while (End > Line + 1 && FWritingSupportTexts[End - 1].empty()) --End;
    AString Lines;
    for (int32_t I = Line; I < End; ++I) Lines.push_back(FWritingSupportTexts[I]);
    return Lines;
}

String TWritingSupportList::GetItemText(int32_t ItemIndex, bool Raw, bool Short) {
    const int32_t Line = ItemLine(ItemIndex);
    if (Line >= FWritingSupportTexts.Count()) return String();
    if (Raw) return FWritingSupportTexts[Line];
    String Title = GetLongTitleText(ItemIndex);
    if (Short) Title = LeftChars(Title, ShortCaptionChars, true, 0);
    return GetIconText(ItemIndex) + Title;
}

String TWritingSupportList::GetIconText(int32_t) { return String(); }

String TWritingSupportList::GetLongTitleText(int32_t ItemIndex) const {
    const int32_t Line = ItemLine(ItemIndex);
    if (Line >= FWritingSupportTexts.Count()) return String();
    const String& S = FWritingSupportTexts[Line];
    return Copy(S, 3, Length(S) - 2);
}

const TStringList& TWritingSupportList::GetTitleTexts() {
    FTitleTexts.Clear();
    for (int32_t I = 0, N = GetItemCount(); I < N; ++I) FTitleTexts.Add(GetItemText(I, true, false));
    return FTitleTexts;
}

const TStringList& TWritingSupportList::GetCaptionTexts() {
    FCaptionTexts.Clear();
    for (int32_t I = 0, N = GetItemCount(); I < N; ++I) FCaptionTexts.Add(GetItemText(I, false, true));
    return FCaptionTexts;
}

std::vector<int32_t> TWritingSupportList::ShownItems() {
    String Category;
    bool Filter = false;
    if (FCategoryIndex > 0) {
        const TStringList& Categories = GetCategoryTexts();
        if (FCategoryIndex <= Categories.Count()) {
            Category = Categories[FCategoryIndex - 1];
            Filter = true;
        }
    }
    std::vector<int32_t> Items;
    for (int32_t I = 0, N = GetItemCount(); I < N; ++I) {
        if (Filter) {
            // Whole categories: the category 主人 does not select an item of 主人公.
            TStringList Parts;
            for (const String& Part : SplitText(GetValueText(I, wsiCategory), u",")) Parts.Add(Part);
            if (Parts.IndexOf(Category) < 0) continue;
        }
        Items.push_back(I);
    }
    return Items;
}

const TStringList& TWritingSupportList::GetLongCaptionTexts() {
    FLongCaptionTexts.Clear();
    for (const int32_t I : ShownItems()) FLongCaptionTexts.Add(GetLongCaptionText(I));
    return FLongCaptionTexts;
}

int32_t TWritingSupportList::ItemIndexOfLongCaptionLine(int32_t Line) {
    const std::vector<int32_t> Items = ShownItems();
    return Line >= 0 && Line < static_cast<int32_t>(Items.size()) ? Items[static_cast<size_t>(Line)] : -1;
}

int32_t TWritingSupportList::LongCaptionLineOfItem(int32_t ItemIndex) {
    const std::vector<int32_t> Items = ShownItems();
    const auto It = std::find(Items.begin(), Items.end(), ItemIndex);
    return It == Items.end() ? -1 : static_cast<int32_t>(It - Items.begin());
}

const TStringList& TWritingSupportList::GetCategoryTexts() {
    FCategoryTexts.Clear();
    for (int32_t I = 0, N = GetItemCount(); I < N; ++I)
        for (const String& Part : SplitText(GetValueText(I, wsiCategory), u","))
            if (FCategoryTexts.IndexOf(Part) < 0) FCategoryTexts.Add(Part);
    return FCategoryTexts;
}

int32_t TWritingSupportList::GetCategoryCount() { return GetCategoryTexts().Count(); }

String TWritingSupportList::GetValueText(int32_t ItemIndex, TWritingSupportValueKind Kind) const {
    const AString Lines = ItemLines(ItemIndex);
    auto At = [&](int32_t N) { return N < static_cast<int32_t>(Lines.size()) ? Lines[static_cast<size_t>(N)] : String(); };
    switch (Kind) {
        case wsiDateTime:
        case wsiUseCount: {
            const String Stamp = At(StampLine);
            const int32_t Comma = Pos(u",", Stamp);
            if (Comma == 0) return String();
            return Kind == wsiDateTime ? Copy(Stamp, 1, Comma - 1) : Copy(Stamp, Comma + 1, Length(Stamp) - Comma);
        }
        case wsiComment: {
            String Text;
            for (size_t I = CommentLine; I < Lines.size(); ++I) Text += (I > CommentLine ? u"\r\n" : u"") + Lines[I];
            return Text;
        }
        default: return At(ValueLine(Kind));
    }
}

void TWritingSupportList::SetValueText(int32_t ItemIndex, TWritingSupportValueKind Kind, const String& ItemText) {
    const int32_t N = ValueLine(Kind);
    const int32_t Line = ItemLine(ItemIndex);
    if (N < 0 || Line >= FWritingSupportTexts.Count()) return;
    const int32_t Have = static_cast<int32_t>(ItemLines(ItemIndex).size());
    for (int32_t I = Have; I <= N; ++I) FWritingSupportTexts.Insert(Line + I, String());
    FWritingSupportTexts.Put(Line + N, ItemText);
}

void TWritingSupportList::SaveToFile() {
    if (FFileNameWithPathWithExt.empty()) return;
    All_SaveStringsToFile(FFileNameWithPathWithExt, &FWritingSupportTexts, etUTF8N);
}

void TWritingSupportList::AddItem(const String& ItemText) {
    for (const String& S : SplitLines(ItemText)) FWritingSupportTexts.Add(S);
    SaveToFile();
}

void TWritingSupportList::RemoveItemLines(int32_t ItemIndex) {
    const int32_t Line = ItemLine(ItemIndex);
    if (Line >= FWritingSupportTexts.Count()) return;
    for (int32_t I = ItemEndLine(Line); I > Line; --I) FWritingSupportTexts.Delete(Line);
}

void TWritingSupportList::DelItem(int32_t ItemIndex, bool ExecuteSaveFile) {
    if (FWritingSupportTexts.IsEmpty()) return;
    if (GetItemCount() == 1) {
        // The lines before the first item are the writer's too: only a file left empty goes.
        RemoveItemLines(0);
        bool Empty = true;
        for (int32_t I = 0; I < FWritingSupportTexts.Count(); ++I) Empty = Empty && FWritingSupportTexts[I].empty();
        if (Empty) {
            FWritingSupportTexts.Clear();
            FTitleTexts.Clear();
            FCategoryTexts.Clear();
            // A file that stays would bring the item back when the document is opened again.
            if (!FFileNameWithPathWithExt.empty() && !All_DeleteFile(FFileNameWithPathWithExt)) {
                const int32_t Error = errno;
                throw EFileError(StringToUtf8(u"「" + FFileNameWithPathWithExt + u"」を削除できませんでした。" +
                                              All_FileErrorReason(Error)));
            }
            return;
        }
    } else {
        RemoveItemLines(ItemIndex);
    }
    if (ExecuteSaveFile) SaveToFile();
}

void TWritingSupportList::MoveItem(int32_t OldItemIndex, int32_t NewItemIndex) {
    if (FWritingSupportTexts.IsEmpty()) return;
    const int32_t Count = GetItemCount();
    if (Count <= 1) return;
    const AString Lines = ItemLines(OldItemIndex);
    auto InsertAt = [&](int32_t At) {
        for (const String& S : Lines) FWritingSupportTexts.Insert(At++, S);
    };
    if (OldItemIndex < NewItemIndex) {
        InsertAt(NewItemIndex >= Count - 1 ? FWritingSupportTexts.Count() : ItemLine(NewItemIndex + 1));
        DelItem(OldItemIndex, false);
    } else {
        DelItem(OldItemIndex, false);
        InsertAt(ItemLine(NewItemIndex));
    }
    SaveToFile();
}

void TWritingSupportList::EditItem(int32_t ItemIndex, const String& ItemText) {
    const int32_t Line = ItemLine(ItemIndex);
    if (Line >= FWritingSupportTexts.Count()) return;
    // Only the item's own lines are replaced: the empty lines after it stay, so an edit that
    // changes nothing leaves the file as it was.
    const int32_t Own = static_cast<int32_t>(ItemLines(ItemIndex).size());
    for (int32_t I = 0; I < Own; ++I) FWritingSupportTexts.Delete(Line);
    // The new text's empty end lines (an empty third value and comment) are not the item's own
    // either: written in front of the kept ones they would add to them at every edit.
    AString Lines = SplitLines(ItemText);
    while (Lines.size() > 1 && Lines.back().empty()) Lines.pop_back();
    int32_t At = Line;
    for (const String& S : Lines) FWritingSupportTexts.Insert(At++, S);
    SaveToFile();
}

// ---------------------------------------------------------------------------------------------
// The three lists
// ---------------------------------------------------------------------------------------------

TCharactorList::TCharactorList(const String& OwnerFileNameWithPathWithExt)
    : TWritingSupportList(OwnerFileNameWithPathWithExt, CharactorKindText) {}

String TCharactorList::GetItemText(int32_t ItemIndex, bool Raw, bool Short) {
    String Text = TWritingSupportList::GetItemText(ItemIndex, Raw, Short);
    if (!Raw && !Short && !Text.empty())
        Text += u"（" + GetValueText(ItemIndex, wsiValue2) + u"）" + GetValueText(ItemIndex, wsiComment);
    return Text;
}

String TCharactorList::GetIconText(int32_t) { return u"\uE776"; }

String TCharactorList::Name(int32_t ItemIndex) {
    const String Caption = GetCaptionText(ItemIndex);
    return Caption.empty() ? Caption : Caption.substr(1);
}

TLibraryList::TLibraryList(const String& OwnerFileNameWithPathWithExt)
    : TWritingSupportList(OwnerFileNameWithPathWithExt, LibraryKindText) {}

String TLibraryList::GetIconText(int32_t ItemIndex) {
    const String Target = GetValueText(ItemIndex, wsiValue1);
    if (IsUrlText(Target)) return u"\uE774";
    if (All_IsTextFile(Target)) return u"\uF000";
    if (All_IsPictureFile(Target)) return u"\uE91B";
    if (All_IsPdfFile(Target)) return u"\uEA90";
    if (All_IsSoundFile(Target)) return u"\uEC4F";
    if (All_IsMovieFile(Target)) return u"\uE8B2";
    return u"\uE7C3";
}

TIdeaList::TIdeaList(const String& OwnerFileNameWithPathWithExt)
    : TWritingSupportList(OwnerFileNameWithPathWithExt, IdeaKindText) {}

String TIdeaList::GetItemText(int32_t ItemIndex, bool, bool) {
    if (ItemLine(ItemIndex) >= WritingSupportTexts().Count()) return String();
    const String Comment = GetValueText(ItemIndex, wsiComment);
    return GetIconText(ItemIndex) + TextBeforeSubText(Comment, u"\r\n");
}

String TIdeaList::GetIconText(int32_t) { return u"\uE945"; }
