/*
 * Keeps a document's headings in one vector, ascending by string number, and answers queries about
 * them by outline row or by string. Building appends at the end or cuts off a tail; each append
 * closes the string count of the heading before it, so ReflectBottomStringCountOfNode has to
 * finish the last one. Row queries go through ViewLineNoToIndex and exact string queries through
 * OwnerIndex, both of which skip headings hidden by a fold. FFoldedCount must match the Folded
 * flags, because OwnerIndex picks its search by it. FHeadingCount changes only in
 * RefreshViewHeadingCount, so that call has to follow a change of headings or folds.
 */
#include "document/Unit_HeadingInfo.h"

#include <algorithm>
#include <iterator>

#include "platform/Vcl_String.h"

// LineCountOfNode is left out, so two records that differ only there count as equal.
bool RHeadingInfo::Equal(const RHeadingInfo& Info) const {
    return Index == Info.Index && StringNo == Info.StringNo && OutlineLevel == Info.OutlineLevel &&
           HeadingHeaderLength == Info.HeadingHeaderLength && HeadingNumbers == Info.HeadingNumbers &&
           SceneHashiraKind == Info.SceneHashiraKind && EpisodeNumber == Info.EpisodeNumber &&
           SceneNumber == Info.SceneNumber && SceneANumber == Info.SceneANumber &&
           StringCountOfNode == Info.StringCountOfNode && Folded == Info.Folded && Checked == Info.Checked;
}

// The pointer goes into FItems, so a later append or removal can leave it dangling.
const RHeadingInfo* THeadingInfoList::Item(int32_t Index) const {
    return Index >= 0 && Index < Count() ? &FItems[static_cast<size_t>(Index)] : nullptr;
}

void THeadingInfoList::Clear() {
    FItems.clear();
    FFoldedCount = 0;
    TopHeadingStringNo = -1;
    BottomHeadingStringNo = -1;
    MaxLineCountOfNode = 0;
    MaxOutlineLevel = 0;
}

// Index and StringNo are final here because the offset is 0; the string count stays 0 until the
// next append or ReflectBottomStringCountOfNode sets it.
void THeadingInfoList::AddHeadingInfo(int32_t StringNo, int32_t OutlineLevel, int32_t HeadingHeaderLength,
                                      bool HeadingFolded, bool HeadingChecked, const AInteger& HeadingNumbers,
                                      TSceneHashiraKind SceneHashiraKind, int32_t EpisodeNumber,
                                      int32_t SceneNumber, int32_t SceneANumber) {
    RHeadingInfo H;
    H.Index = Count();
    H.StringNo = StringNo;
    H.OutlineLevel = OutlineLevel;
    H.HeadingHeaderLength = HeadingHeaderLength;
    H.Folded = HeadingFolded;
    H.Checked = HeadingChecked;
    H.HeadingNumbers = HeadingNumbers;
    H.SceneHashiraKind = SceneHashiraKind;
    H.EpisodeNumber = EpisodeNumber;
    H.SceneNumber = SceneNumber;
    H.SceneANumber = SceneANumber;
    AppendShifted(H, 0);
}

void THeadingInfoList::AppendShifted(RHeadingInfo&& Info, int32_t Offset) {
    // This must run before push_back, while back() is still the previous heading. With that one at
    // string 10, an Info at 14 and Offset 3, its count becomes 17 - 10 = 7.
    if (!FItems.empty()) FItems.back().StringCountOfNode = Info.StringNo + Offset - FItems.back().StringNo;
    FItems.push_back(std::move(Info));
    RHeadingInfo& H = FItems.back();
    FFoldedCount += H.Folded;
    H.Index = Count() - 1;
    H.StringNo += Offset;
    BottomHeadingStringNo = H.StringNo;
    if (TopHeadingStringNo == -1) TopHeadingStringNo = H.StringNo;
    MaxOutlineLevel = std::max(MaxOutlineLevel, H.OutlineLevel);
}

std::vector<RHeadingInfo> THeadingInfoList::TakeFrom(int32_t Index) {
    std::vector<RHeadingInfo> Taken;
    if (Index < 0 || Index >= Count()) return Taken;
    Taken.assign(std::make_move_iterator(FItems.begin() + Index), std::make_move_iterator(FItems.end()));
    DeleteFrom(Index);
    return Taken;
}

// The bounds, deepest level and folded count are rebuilt from the survivors, since a maximum can't
// be undone by subtraction. The new last heading keeps its old string count until the next append
// or ReflectBottomStringCountOfNode.
void THeadingInfoList::DeleteFrom(int32_t Index) {
    if (Index < 0 || Index >= Count()) return;
    FItems.erase(FItems.begin() + Index, FItems.end());
    TopHeadingStringNo = FItems.empty() ? -1 : FItems.front().StringNo;
    BottomHeadingStringNo = FItems.empty() ? -1 : FItems.back().StringNo;
    MaxOutlineLevel = 0;
    FFoldedCount = 0;
    for (const RHeadingInfo& H : FItems) {
        MaxOutlineLevel = std::max(MaxOutlineLevel, H.OutlineLevel);
        FFoldedCount += H.Folded;
    }
}

// The last heading has no successor to close its count, so the end of the text does: 20 strings
// and a last heading at 15 give 5. Call it after the last append.
void THeadingInfoList::ReflectBottomStringCountOfNode(int32_t TextCount) {
    if (!FItems.empty()) FItems.back().StringCountOfNode = TextCount - FItems.back().StringNo;
}

std::vector<int32_t> THeadingInfoList::VisibleIndexes() const {
    std::vector<int32_t> Result;
    int32_t F = 0;
    for (const RHeadingInfo& H : FItems) {
        // F is the level of the fold in force, 0 for none. Levels 1 (folded), 2, 3, 1 list indexes
        // 0 and 3: F becomes 1, which hides the 2 and the 3, then the next level 1 passes and
        // clears it.
        if (F <= 0 || H.OutlineLevel <= F) {
            Result.push_back(H.Index);
            F = H.Folded ? H.OutlineLevel : 0;
        }
    }
    return Result;
}

// The fold rule here, in VisibleIndexes and in OwnerIndex must stay the same, or the count and the
// row numbers drift apart.
void THeadingInfoList::RefreshViewHeadingCount(bool IsTree) {
    if (!IsTree) {
        FHeadingCount = Count();
        return;
    }
    // Counted as VisibleIndexes lists them, without the list (this runs after every keystroke).
    int32_t N = 0, F = 0;
    for (const RHeadingInfo& H : FItems)
        if (F <= 0 || H.OutlineLevel <= F) {
            ++N;
            F = H.Folded ? H.OutlineLevel : 0;
        }
    FHeadingCount = N;
}

int32_t THeadingInfoList::OwnerIndex(int32_t StringNo, bool Exact) const {
    if (FFoldedCount == 0) {
        // Every heading visible: the first one on the string, else the last one before it.
        const auto At = std::lower_bound(FItems.begin(), FItems.end(), StringNo,
                                         [](const RHeadingInfo& H, int32_t S) { return H.StringNo < S; });
        if (At != FItems.end() && At->StringNo == StringNo) return At->Index;
        return Exact || At == FItems.begin() ? -1 : std::prev(At)->Index;
    }
    // With folds a hidden heading is passed over: an exact search for it gives -1, and otherwise
    // the last visible heading before it is the owner.
    int32_t Last = -1;
    int32_t F = 0;
    for (const RHeadingInfo& H : FItems) {
        if (!(F <= 0 || H.OutlineLevel <= F)) continue;
        F = H.Folded ? H.OutlineLevel : 0;
        if (H.StringNo == StringNo) return H.Index;
        if (H.StringNo > StringNo) return Exact ? -1 : Last;
        Last = H.Index;
    }
    return Exact ? -1 : Last;
}

int32_t THeadingInfoList::ViewLineNoToIndex(int32_t HeadingViewLineNo) const {
    if (HeadingViewLineNo < 0) return -1;
    const std::vector<int32_t> V = VisibleIndexes();
    return HeadingViewLineNo < static_cast<int32_t>(V.size()) ? V[static_cast<size_t>(HeadingViewLineNo)] : -1;
}

// Only the kind changes; the stored episode and scene numbers stay. A string with no visible
// heading is left alone.
void THeadingInfoList::ChangeSceneHashiraKind(int32_t StringNo, TSceneHashiraKind Kind) {
    const int32_t I = OwnerIndex(StringNo, true);
    if (I >= 0) FItems[static_cast<size_t>(I)].SceneHashiraKind = Kind;
}

RHeadingInfo THeadingInfoList::HeadingViewLineNoToRHeadingInfo(int32_t HeadingViewLineNo) const {
    const int32_t I = ViewLineNoToIndex(HeadingViewLineNo);
    return I >= 0 ? FItems[static_cast<size_t>(I)] : RHeadingInfo();
}
int32_t THeadingInfoList::HeadingViewLineNoToStringNo(int32_t HeadingViewLineNo) const {
    const int32_t I = ViewLineNoToIndex(HeadingViewLineNo);
    return I >= 0 ? FItems[static_cast<size_t>(I)].StringNo : -1;
}
int32_t THeadingInfoList::HeadingViewLineNoToOutlineLevel(int32_t HeadingViewLineNo) const {
    const int32_t I = ViewLineNoToIndex(HeadingViewLineNo);
    return I >= 0 ? FItems[static_cast<size_t>(I)].OutlineLevel : -1;
}
bool THeadingInfoList::IsFolded(int32_t HeadingViewLineNo) const {
    const int32_t I = ViewLineNoToIndex(HeadingViewLineNo);
    return I >= 0 && FItems[static_cast<size_t>(I)].Folded;
}
bool THeadingInfoList::IsChecked(int32_t HeadingViewLineNo) const {
    const int32_t I = ViewLineNoToIndex(HeadingViewLineNo);
    return I >= 0 && FItems[static_cast<size_t>(I)].Checked;
}
// Looks at the next heading in the whole list, not the next row, so a folded node still reports
// its children.
bool THeadingInfoList::ExistsChildNode(int32_t HeadingViewLineNo) const {
    const int32_t I = ViewLineNoToIndex(HeadingViewLineNo);
    return I >= 0 && I + 1 < Count() &&
           FItems[static_cast<size_t>(I + 1)].OutlineLevel > FItems[static_cast<size_t>(I)].OutlineLevel;
}

// An exact match is needed: a string inside a node, or a heading hidden by a fold, gives 0.
int32_t THeadingInfoList::StringCountOfNode(int32_t StringNo) const {
    const int32_t I = OwnerIndex(StringNo, true);
    return I >= 0 ? FItems[static_cast<size_t>(I)].StringCountOfNode : 0;
}
int32_t THeadingInfoList::StringNoToOutlineLevel(int32_t StringNo) const {
    const int32_t I = OwnerIndex(StringNo, true);
    return I >= 0 ? FItems[static_cast<size_t>(I)].OutlineLevel : 0;
}
int32_t THeadingInfoList::StringNoToHeadingHeaderLength(int32_t StringNo) const {
    const int32_t I = OwnerIndex(StringNo, true);
    return I >= 0 ? FItems[static_cast<size_t>(I)].HeadingHeaderLength : 0;
}
AInteger THeadingInfoList::HeadingNumbers(int32_t StringNo) const {
    const int32_t I = OwnerIndex(StringNo, true);
    return I >= 0 ? FItems[static_cast<size_t>(I)].HeadingNumbers : AInteger();
}
TSceneHashiraKind THeadingInfoList::SceneHashiraKind(int32_t StringNo) const {
    const int32_t I = OwnerIndex(StringNo, true);
    return I >= 0 ? FItems[static_cast<size_t>(I)].SceneHashiraKind : hkNone;
}
void THeadingInfoList::SceneNumberANumber(int32_t StringNo, int32_t& EpisodeNumber, int32_t& SceneNumber,
                                          int32_t& SceneANumber) const {
    // Zeroed first, so each early return below leaves defined values.
    EpisodeNumber = SceneNumber = SceneANumber = 0;
    const int32_t I = OwnerIndex(StringNo, true);
    if (I < 0) return;
    const RHeadingInfo& H = FItems[static_cast<size_t>(I)];
    if (H.SceneHashiraKind == hkNone || H.SceneHashiraKind == hkNoNumber) return;
    EpisodeNumber = H.EpisodeNumber;
    SceneNumber = H.SceneNumber;
    SceneANumber = H.SceneANumber;
}

int32_t THeadingInfoList::StringNoToHeadingStringNo(int32_t StringNo) const {
    const int32_t I = OwnerIndex(StringNo, false);
    return I >= 0 ? FItems[static_cast<size_t>(I)].StringNo : -1;
}

// With visible headings at strings 0, 5 and 9, string 9 gives 2 and string 7 gives 1, the last
// heading before it. With IsSceneNumber the unnumbered ones don't advance C, and landing on one
// gives -1. With no counted heading before the string the result is 0, the same as for the first.
int32_t THeadingInfoList::StringNoToHeadingNo(int32_t StringNo, bool IsSceneNumber) const {
    int32_t C = 0;
    int32_t R = 0;
    for (int32_t I : VisibleIndexes()) {
        const RHeadingInfo& H = FItems[static_cast<size_t>(I)];
        const bool Unnumbered = H.SceneHashiraKind == hkNone || H.SceneHashiraKind == hkNoNumber;
        if (H.StringNo == StringNo) return IsSceneNumber && Unnumbered ? -1 : C;
        if (H.StringNo > StringNo) break;
        if (!IsSceneNumber || !Unnumbered) R = C++;
    }
    return R;
}

// The owner comes from the visible headings, but the walk back covers hidden ones too. With levels
// 1, 2, 3 and the owner at the third, Level 1 gives the first.
int32_t THeadingInfoList::PrevLevelHeadingStringNo(int32_t StringNo, int32_t Level) const {
    if (Level <= 0) return -1;
    const int32_t Owner = OwnerIndex(StringNo, false);
    if (Owner < 0) return -1;
    for (int32_t I = Owner - 1; I >= 0; --I)
        if (FItems[static_cast<size_t>(I)].OutlineLevel <= Level) return FItems[static_cast<size_t>(I)].StringNo;
    return -1;
}

// A shallower heading also stops the walk: from the 3 in levels 1, 2, 3 it returns the 2.
int32_t THeadingInfoList::PrevSameLevelHeadingStringNo(int32_t StringNo) const {
    const int32_t Owner = OwnerIndex(StringNo, false);
    if (Owner < 0) return -1;
    const int32_t Level = FItems[static_cast<size_t>(Owner)].OutlineLevel;
    for (int32_t I = Owner - 1; I >= 0; --I)
        if (FItems[static_cast<size_t>(I)].OutlineLevel <= Level) return FItems[static_cast<size_t>(I)].StringNo;
    return -1;
}

// INT_MAX for no such heading compares greater than a real string number, so it can stand for the
// end of the text.
int32_t THeadingInfoList::NextSameLevelHeadingStringNo(int32_t StringNo) const {
    const int32_t Owner = OwnerIndex(StringNo, false);
    if (Owner < 0) return INT_MAX;
    const int32_t Level = FItems[static_cast<size_t>(Owner)].OutlineLevel;
    for (int32_t I = Owner + 1; I < Count(); ++I)
        if (FItems[static_cast<size_t>(I)].OutlineLevel <= Level) return FItems[static_cast<size_t>(I)].StringNo;
    return INT_MAX;
}

// Hidden headings count here, and the heading at StringNo itself doesn't.
int32_t THeadingInfoList::PrevHeadingStringNo(int32_t StringNo) const {
    int32_t Result = -1;
    for (const RHeadingInfo& H : FItems) {
        if (H.StringNo >= StringNo) break;
        Result = H.StringNo;
    }
    return Result;
}

int32_t THeadingInfoList::NextHeadingStringNo(int32_t StringNo) const {
    for (const RHeadingInfo& H : FItems)
        if (H.StringNo > StringNo) return H.StringNo;
    return -1;
}

AInteger THeadingInfoList::GetHeadingStringNos(bool AllLevel) const {
    AInteger Result;
    for (const RHeadingInfo& H : FItems)
        if (AllLevel || H.OutlineLevel == 1) Result.push_back(H.StringNo);
    return Result;
}

// HeadingNo counts from 0, and level 0 headings are skipped for either value of AllLevel, so with
// AllLevel it isn't always a position in GetHeadingStringNos(true).
int32_t THeadingInfoList::HeadingNoToStringNo(int32_t HeadingNo, bool AllLevel) const {
    int32_t N = 0;
    for (const RHeadingInfo& H : FItems) {
        if (AllLevel ? H.OutlineLevel <= 0 : H.OutlineLevel != 1) continue;
        if (N++ == HeadingNo) return H.StringNo;
    }
    return -1;
}

void THeadingInfoList::AllOpen() {
    for (RHeadingInfo& H : FItems) H.Folded = false;
    FFoldedCount = 0;
}
// Headings without children are folded too. The rows left are those no deeper than the last
// visible one before them, so levels 1, 2, 1 show two.
void THeadingInfoList::AllClose() {
    for (RHeadingInfo& H : FItems) H.Folded = true;
    FFoldedCount = Count();
}
void THeadingInfoList::OpenOrCloseNode(int32_t HeadingLineNo) {
    const int32_t I = ViewLineNoToIndex(HeadingLineNo);
    if (I < 0) return;
    bool& Folded = FItems[static_cast<size_t>(I)].Folded;
    Folded = !Folded;
    // Folded already holds the new state here, so a fold adds one and an unfold takes one off.
    FFoldedCount += Folded ? 1 : -1;
}
bool THeadingInfoList::ExistsOpenNode() const {
    for (const RHeadingInfo& H : FItems)
        if (H.Folded) return true;
    return false;
}
bool THeadingInfoList::ExistsCloseNode() const {
    for (const RHeadingInfo& H : FItems)
        if (!H.Folded) return true;
    return false;
}
void THeadingInfoList::AllOpenCloseToggle() {
    if (ExistsCloseNode())
        AllOpen();
    else
        AllClose();
}

// The counts and cached bounds are compared first to avoid the walk; HeadingCount and
// MaxLineCountOfNode take no part.
bool THeadingInfoList::Equal(const THeadingInfoList& List) const {
    if (Count() != List.Count() || TopHeadingStringNo != List.TopHeadingStringNo ||
        BottomHeadingStringNo != List.BottomHeadingStringNo || MaxOutlineLevel != List.MaxOutlineLevel)
        return false;
    for (size_t I = 0; I < FItems.size(); ++I)
        if (!FItems[I].Equal(List.FItems[I])) return false;
    return true;
}

String THeadingInfoList::DebugText() const {
    String T = u"top " + IntToStr(TopHeadingStringNo) + u" bottom " + IntToStr(BottomHeadingStringNo) + u" max " +
               IntToStr(MaxOutlineLevel) + u"\n";
    for (const RHeadingInfo& H : FItems) {
        T += IntToStr(H.Index) + u" s" + IntToStr(H.StringNo) + u" L" + IntToStr(H.OutlineLevel) + u" h" +
             IntToStr(H.HeadingHeaderLength) + u" [";
        for (size_t I = 0; I < H.HeadingNumbers.size(); ++I)
            T += (I ? u"," : u"") + IntToStr(H.HeadingNumbers[I]);
        T += u"] n" + IntToStr(H.StringCountOfNode) + (H.Folded ? u" F" : u"") + (H.Checked ? u" C" : u"");
        if (H.SceneHashiraKind != hkNone)
            T += u" k" + IntToStr(H.SceneHashiraKind) + u" " + IntToStr(H.EpisodeNumber) + u"/" +
                 IntToStr(H.SceneNumber) + u"/" + IntToStr(H.SceneANumber);
        T += u"\n";
    }
    return T;
}
