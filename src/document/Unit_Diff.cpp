// Myers' linear-space middle-snake search in its standard diagonal order. An order that swept
// [-D, Delta + D] both ways, reusing values of the same pass, gave scripts that were not the
// shortest on a few percent of small random pairs (dcadac -> bbbbcbc: one match instead of two);
// a test checks every script against a longest-common-subsequence table. Sub-ranges go on an
// explicit stack, second half first, so records come out in order and deep splits never use the
// call stack.
// Emission pairs a run of n deletions beside m additions into min(n, m) modifications (i-th with
// i-th) and the surplus; grouping into visible characters reads the old side only for records
// that have one and the new side likewise, so an addition never turns into a modification.
// Lines are compared by content: each distinct folded line text gets one number
// (`IsChecksumWhiteSpace` is public so the folding drops exactly what the checksum drops).
// The comparison document: a style joins the line's own paragraph tag (never two tags, the own
// at element 1); elements inside own tags are never marked and deleted tag text is never written
// (it would come alive as tags); run Ids skip every Id of the new line; a kind whose style is
// empty marks nothing (an empty code list would stop the run scan of the whole line); every
// element of the new line is written once, and a changed line is always written, even empty.

#include "document/Unit_Diff.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/Unit_Ango.h"
#include "base/Unit_Str.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// A cancel is looked at once every this many passes of one range.
constexpr int32_t CancelCheckPasses = 1024;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The engine
// ---------------------------------------------------------------------------------------------

TDiff::TDiff() {
    FDiffList.reserve(1024);
    Clear();
}

TDiff::~TDiff() = default;

void TDiff::Clear() {
    FCompareList.clear();
    FLastCompareRec = RCompareRec();
    FDiffStats = RDiffStats();
}

void TDiff::Cancel() { FCancelled = true; }

RCompareRec TDiff::GetCompare(int32_t Index) const {
    if (Index < 0 || Index >= Count()) return RCompareRec();
    return FCompareList[static_cast<size_t>(Index)];
}

bool TDiff::Same(int32_t I1, int32_t I2) const {
    if (FCompareInts) return (*FList1)[static_cast<size_t>(I1)] == (*FList2)[static_cast<size_t>(I2)];
    return FStr1[static_cast<size_t>(I1 - 1)] == FStr2[static_cast<size_t>(I2 - 1)];
}

void TDiff::SetOldSide(RCompareRec& Rec, int32_t Index) const {
    Rec.OldIndex = Index;
    Rec.OldCharElementLength = 0;
    if (FCompareInts) {
        const bool In = Index >= 0 && Index < static_cast<int32_t>(FList1->size());
        Rec.OldInt = In ? (*FList1)[static_cast<size_t>(Index)] : 0;
        Rec.OldChr.clear();
    } else {
        Rec.OldInt = 0;
        Rec.OldChr = Index >= 1 && Index <= Length(FStr1) ? String(1, FStr1[static_cast<size_t>(Index - 1)]) : String();
    }
}

void TDiff::SetNewSide(RCompareRec& Rec, int32_t Index) const {
    Rec.NewIndex = Index;
    Rec.NewCharElementLength = 0;
    if (FCompareInts) {
        const bool In = Index >= 0 && Index < static_cast<int32_t>(FList2->size());
        Rec.NewInt = In ? (*FList2)[static_cast<size_t>(Index)] : 0;
        Rec.NewChr.clear();
    } else {
        Rec.NewInt = 0;
        Rec.NewChr = Index >= 1 && Index <= Length(FStr2) ? String(1, FStr2[static_cast<size_t>(Index - 1)]) : String();
    }
}

void TDiff::AppendMatch() {
    RCompareRec& L = FLastCompareRec;
    L.ChangeKind = ckNone;
    SetOldSide(L, L.OldIndex + 1);
    SetNewSide(L, L.NewIndex + 1);
    FCompareList.push_back(L);
    ++FDiffStats.Matches;
}

// Emits Count items of Kind before old position Pos, after the matches that lead up to it. A
// deletion next to an addition pairs with it into one modification: the i-th deletion of a run
// with the i-th addition of the run beside it.
void TDiff::AddChanges(int32_t Pos, int32_t Count, TChangeKind Kind) {
    RCompareRec& L = FLastCompareRec;
    while (L.OldIndex < Pos - 1) AppendMatch();
    for (int32_t I = 0; I < Count; ++I) {
        if (Kind == ckNone) {
            AppendMatch();
            continue;
        }
        const TChangeKind Partner = Kind == ckAdd ? ckDelete : ckAdd;
        if (L.ChangeKind == Partner) {
            size_t R = FCompareList.size() - 1;
            while (R > 0 && FCompareList[R - 1].ChangeKind == Partner) --R;
            RCompareRec& Rec = FCompareList[R];
            Rec.ChangeKind = ckModify;
            ++FDiffStats.Modifies;
            if (Kind == ckAdd) {
                --FDiffStats.Deletes;
                ++L.NewIndex;
                SetNewSide(Rec, L.NewIndex);
            } else {
                --FDiffStats.Adds;
                ++L.OldIndex;
                SetOldSide(Rec, L.OldIndex);
            }
            if (R == FCompareList.size() - 1) L.ChangeKind = ckModify;
            continue;
        }
        L.ChangeKind = Kind;
        if (Kind == ckAdd) {
            L.OldChr.clear();
            L.OldInt = 0;
            L.OldCharElementLength = 0;
            SetNewSide(L, L.NewIndex + 1);
            ++FDiffStats.Adds;
        } else {
            L.NewChr.clear();
            L.NewInt = 0;
            L.NewCharElementLength = 0;
            SetOldSide(L, L.OldIndex + 1);
            ++FDiffStats.Deletes;
        }
        FCompareList.push_back(L);
    }
}

// Splits R after its first X old and Y new items: the second half is pushed first so that the
// first half is compared first.
void TDiff::PushSplit(const RRange& R, int32_t X, int32_t Y) {
    FDiffList.push_back({R.Offset1 + X, R.Offset2 + Y, R.Len1 - X, R.Len2 - Y});
    FDiffList.push_back({R.Offset1, R.Offset2, X, Y});
}

// The middle snake of R (head and tail already stripped, both lengths above 0, not both 1): a
// point on a shortest path through R, found by searching from both ends at once until the
// furthest reaching paths overlap. On diagonal k = X - Y (X, Y items consumed from the start of
// each side), F[k] is the furthest X reached from the start with D edits; B[k] the same from the
// end, on the reversed sides. False when the search was cancelled.
bool TDiff::FindMiddleSnake(const RRange& R) {
    const int32_t N = R.Len1, M = R.Len2, O1 = R.Offset1, O2 = R.Offset2;
    const int32_t Delta = N - M;
    const bool Odd = (Delta & 1) != 0;
    int32_t* const F = FDiagBufferF.data() + FDiagOffset;
    int32_t* const B = FDiagBufferB.data() + FDiagOffset;
    F[1] = 0;
    B[1] = 0;
    // The edit distance in R is at least 2 (head and tail are stripped), so the overlap leaves at
    // least one edit on each side of the split and both halves are smaller than R.
    auto Split = [&](int32_t X, int32_t Y) {
        if (X + Y > 0 && X + Y < N + M) {
            PushSplit(R, X, Y);
        } else {
            AddChanges(O1, N, ckDelete);
            AddChanges(O1 + N, M, ckAdd);
        }
        return true;
    };
    const int32_t MaxD = (N + M + 1) / 2;
    for (int32_t D = 0; D <= MaxD; ++D) {
        if (D % CancelCheckPasses == CancelCheckPasses - 1 && FCancelled) return false;
        for (int32_t K = -D; K <= D; K += 2) {
            int32_t X = (K == -D || (K != D && F[K - 1] < F[K + 1])) ? F[K + 1] : F[K - 1] + 1;
            int32_t Y = X - K;
            while (X < N && Y < M && Same(O1 + X, O2 + Y)) {
                ++X;
                ++Y;
            }
            F[K] = X;
            const int32_t C = Delta - K;
            if (Odd && C >= -(D - 1) && C <= D - 1 && F[K] + B[C] >= N) return Split(X, Y);
        }
        for (int32_t K = -D; K <= D; K += 2) {
            int32_t X = (K == -D || (K != D && B[K - 1] < B[K + 1])) ? B[K + 1] : B[K - 1] + 1;
            int32_t Y = X - K;
            while (X < N && Y < M && Same(O1 + N - 1 - X, O2 + M - 1 - Y)) {
                ++X;
                ++Y;
            }
            B[K] = X;
            const int32_t C = Delta - K;
            if (!Odd && C >= -D && C <= D && B[K] + F[C] >= N) return Split(N - X, M - Y);
        }
    }
    AddChanges(O1, N, ckDelete);
    AddChanges(O1 + N, M, ckAdd);
    return true;
}

void TDiff::CompareRange(const RRange& Range) {
    RRange R = Range;
    while (R.Len1 > 0 && R.Len2 > 0 && Same(R.Offset1, R.Offset2)) {
        ++R.Offset1;
        ++R.Offset2;
        --R.Len1;
        --R.Len2;
    }
    while (R.Len1 > 0 && R.Len2 > 0 && Same(R.Offset1 + R.Len1 - 1, R.Offset2 + R.Len2 - 1)) {
        --R.Len1;
        --R.Len2;
    }
    if (R.Len1 == 0) {
        AddChanges(R.Offset1, R.Len2, ckAdd);
    } else if (R.Len2 == 0) {
        AddChanges(R.Offset1, R.Len1, ckDelete);
    } else if (R.Len1 == 1 && R.Len2 == 1) {
        AddChanges(R.Offset1, 1, ckDelete);
        AddChanges(R.Offset1 + 1, 1, ckAdd);
    } else if (!FindMiddleSnake(R)) {
        FDiffList.clear();
    }
}

// Compares items FirstIndex .. FirstIndex + Len - 1 of both sides.
bool TDiff::Run(int32_t Len1, int32_t Len2, int32_t FirstIndex) {
    FLastCompareRec.OldIndex = FirstIndex - 1;
    FLastCompareRec.NewIndex = FirstIndex - 1;
    FCompareList.reserve(static_cast<size_t>(Len1) + static_cast<size_t>(Len2));
    // The search of a range visits the diagonals -D - 1 .. D + 1, D at most half its items.
    const size_t Span = (static_cast<size_t>(Len1) + static_cast<size_t>(Len2)) / 2 + 3;
    FDiagOffset = static_cast<int32_t>(Span);
    FDiagBufferF.assign(2 * Span + 1, 0);
    FDiagBufferB.assign(2 * Span + 1, 0);
    FDiffList.clear();
    FDiffList.push_back({FirstIndex, FirstIndex, Len1, Len2});
    while (!FDiffList.empty()) {
        const RRange R = FDiffList.back();
        FDiffList.pop_back();
        CompareRange(R);
    }
    FDiagBufferF.clear();
    FDiagBufferF.shrink_to_fit();
    FDiagBufferB.clear();
    FDiagBufferB.shrink_to_fit();
    return !FCancelled;
}

namespace {

// Clears the executing flag on every way out, also when an exception passes.
struct RExecutingGuard {
    bool& Flag;
    ~RExecutingGuard() { Flag = false; }
};

}  // namespace

bool TDiff::ExecuteText(const String& OldText, const String& NewText) {
    if (FExecuting) return false;
    FCancelled = false;
    FExecuting = true;
    RExecutingGuard Guard{FExecuting};
    Clear();
    FCompareInts = false;
    FStr1 = OldText;
    FStr2 = NewText;
    if (!Run(Length(OldText), Length(NewText), 1)) {
        Clear();
        return false;
    }
    GroupVisibleChars();
    AddChanges(Length(FStr1) + 1, 0, ckNone);
    return true;
}

bool TDiff::ExecuteList(const std::vector<uint32_t>& AList1, const std::vector<uint32_t>& AList2) {
    if (FExecuting) return false;
    FCancelled = false;
    FExecuting = true;
    RExecutingGuard Guard{FExecuting};
    Clear();
    FCompareInts = true;
    FList1 = &AList1;
    FList2 = &AList2;
    if (!Run(static_cast<int32_t>(AList1.size()), static_cast<int32_t>(AList2.size()), 0)) {
        Clear();
        return false;
    }
    for (RCompareRec& Rec : FCompareList)
        if (Rec.ChangeKind == ckModify && Rec.OldInt == Rec.NewInt) {
            Rec.ChangeKind = ckNone;
            --FDiffStats.Modifies;
            ++FDiffStats.Matches;
        }
    AddChanges(static_cast<int32_t>(AList1.size()), 0, ckNone);
    return true;
}

bool TDiff::ExecuteTexts(const TStringList* SL1, const TStringList* SL2, bool IgnoreCase, bool IgnoreWhiteSpace) {
    if (SL1 == nullptr || SL2 == nullptr) return false;
    if (SL1->IsEmpty() && SL2->IsEmpty()) return false;
    // Lines are compared by their texts, not by their checksums: two different lines can share a
    // checksum. Each distinct (folded) text gets one number, and the numbers are compared.
    std::unordered_map<String, uint32_t> Numbers;
    auto Number = [&](const String& Line) {
        String Key;
        Key.reserve(Line.size());
        for (Char C : Line) {
            if (IgnoreWhiteSpace && IsChecksumWhiteSpace(C)) continue;
            if (IgnoreCase && C >= u'a' && C <= u'z') C = static_cast<Char>(C - (u'a' - u'A'));
            Key.push_back(C);
        }
        return Numbers.emplace(std::move(Key), static_cast<uint32_t>(Numbers.size())).first->second;
    };
    std::vector<uint32_t> L1, L2;
    L1.reserve(static_cast<size_t>(SL1->Count()));
    L2.reserve(static_cast<size_t>(SL2->Count()));
    for (int32_t I = 0; I < SL1->Count(); ++I) L1.push_back(Number((*SL1)[I]));
    for (int32_t I = 0; I < SL2->Count(); ++I) L2.push_back(Number((*SL2)[I]));
    if (!ExecuteList(L1, L2)) return false;
    for (RCompareRec& Rec : FCompareList) {
        if (Rec.ChangeKind != ckAdd) Rec.OldInt = TextChecksum((*SL1)[Rec.OldIndex], IgnoreCase, IgnoreWhiteSpace);
        if (Rec.ChangeKind != ckDelete) Rec.NewInt = TextChecksum((*SL2)[Rec.NewIndex], IgnoreCase, IgnoreWhiteSpace);
    }
    FList1 = nullptr;
    FList2 = nullptr;
    return true;
}

// Each record comes to stand for one visible character on each side that has one: records of
// elements inside a character are dropped, the first element's record takes the whole character.
void TDiff::GroupVisibleChars() {
    std::vector<RCompareRec> Kept;
    Kept.reserve(FCompareList.size());
    for (RCompareRec& Rec : FCompareList) {
        if (Rec.ChangeKind == ckModify && Rec.OldChr == Rec.NewChr) {
            Rec.ChangeKind = ckNone;
            --FDiffStats.Modifies;
            ++FDiffStats.Matches;
        }
        // An added item has no old side (its OldIndex only tells where it stands), a deleted one
        // no new side.
        if (Rec.ChangeKind != ckAdd) {
            if (GetCharTopElement(FStr1, Rec.OldIndex) == Rec.OldIndex) {
                Rec.OldCharElementLength = GetCharElementLength(FStr1, Rec.OldIndex);
                Rec.OldChr = Copy(FStr1, Rec.OldIndex, Rec.OldCharElementLength);
            } else {
                Rec.OldCharElementLength = 0;
            }
            if (Rec.ChangeKind == ckDelete && Rec.OldCharElementLength == 0) {
                --FDiffStats.Deletes;
                continue;
            }
        }
        if (Rec.ChangeKind != ckDelete) {
            if (GetCharTopElement(FStr2, Rec.NewIndex) == Rec.NewIndex) {
                Rec.NewCharElementLength = GetCharElementLength(FStr2, Rec.NewIndex);
                Rec.NewChr = Copy(FStr2, Rec.NewIndex, Rec.NewCharElementLength);
            } else {
                Rec.NewCharElementLength = 0;
            }
            if (Rec.ChangeKind == ckAdd && Rec.NewCharElementLength == 0) {
                --FDiffStats.Adds;
                continue;
            }
        }
        if (Rec.OldCharElementLength == 0 && Rec.NewCharElementLength == 0) {
            if (Rec.ChangeKind == ckModify) --FDiffStats.Modifies;
            if (Rec.ChangeKind == ckNone) --FDiffStats.Matches;
            continue;
        }
        // Two characters of several elements that agree in their first elements only.
        if (Rec.OldCharElementLength > 1 && Rec.NewCharElementLength > 1 && Rec.ChangeKind == ckNone &&
            Rec.OldChr != Rec.NewChr) {
            Rec.ChangeKind = ckModify;
            ++FDiffStats.Modifies;
            --FDiffStats.Matches;
        }
        Kept.push_back(std::move(Rec));
    }
    FCompareList = std::move(Kept);
}

// ---------------------------------------------------------------------------------------------
// The comparison document
// ---------------------------------------------------------------------------------------------

namespace {

// The length of the paragraph tag at the start of S; 0 when S has none.
int32_t ParagraphTagLength(const String& S) {
    if (!S.starts_with(u"[=")) return 0;
    const int32_t Close = Pos(u"]", S, 3);
    return Close > 3 ? Close : 0;
}

// S with Style as its paragraph style. A paragraph tag of S takes the style as its last codes,
// which override its own, so S keeps one tag and it stays at element 1.
String AddParagraphStyle(const String& S, const String& Style) {
    if (Style.empty()) return S;
    const int32_t Tag = ParagraphTagLength(S);
    if (Tag == 0) return u"[=" + Style + u"]" + S;
    return Copy(S, 1, Tag - 1) + u"," + Style + u"]" + Copy(S, Tag + 1, Length(S) - Tag);
}

// Whether any of the elements Start .. Start + Count - 1 lies in a tag.
bool InTag(const ABoolean& Tags, int32_t Start, int32_t Count) {
    for (int32_t I = Start; I < Start + Count; ++I)
        if (I >= 0 && static_cast<size_t>(I) < Tags.size() && Tags[static_cast<size_t>(I)]) return true;
    return false;
}

// The Ids that the run tags of S use, open and close tags alike.
std::unordered_set<String> RunIds(const String& S) {
    std::unordered_set<String> Ids;
    for (const String& Head : {String(u"[<"), String(u"[>")}) {
        const String Stop = Head == u"[<" ? u"]" : u"=";
        for (int32_t P = Pos(Head, S, 1); P != 0; P = Pos(Head, S, P + 2)) {
            const int32_t E = Pos(Stop, S, P + 2);
            if (E == 0) break;
            Ids.insert(Copy(S, P + 2, E - P - 2));
        }
    }
    return Ids;
}

}  // namespace

String MakeDiffLine(const String& OldText, const String& NewText, const String& AddStyle,
                    const String& ModifyStyle, const String& DeleteStyle, bool SameAddModify,
                    bool DeleteVisible) {
    // The paragraph tags are not compared: the new one is kept at the start as it is.
    const int32_t OldTag = ParagraphTagLength(OldText);
    const int32_t NewTag = ParagraphTagLength(NewText);
    const String OldBody = Copy(OldText, OldTag + 1, Length(OldText) - OldTag);
    const String NewBody = Copy(NewText, NewTag + 1, Length(NewText) - NewTag);
    const String NewHead = Copy(NewText, 1, NewTag);

    TDiff Diff;
    Diff.ExecuteText(OldBody, NewBody);
    ABoolean OldTags(OldBody.size() + 1, false), NewTags(NewBody.size() + 1, false);
    MakeVlMarkupHiddenElements(OldBody, OldTags);
    MakeVlMarkupHiddenElements(NewBody, NewTags);

    auto Style = [&](int32_t T) -> const String& { return T == 1 ? AddStyle : T == 3 ? DeleteStyle : ModifyStyle; };
    // Tag kinds: 1 added, 2 changed, 3 deleted and shown, 4 added or changed, 0 unmarked. Tag
    // elements are never marked (a run tag of the comparison must not split one), deleted tags are
    // not written (they would come alive as tags), and a kind without a style marks nothing.
    struct RItem {
        int32_t Kind;
        RCompareRec Rec;
    };
    std::vector<RItem> Items;
    Items.reserve(static_cast<size_t>(Diff.Count()));
    for (int32_t I = 0; I < Diff.Count(); ++I) {
        RCompareRec Rec = Diff.GetCompare(I);
        int32_t T = 0;
        switch (Rec.ChangeKind) {
            case ckAdd: T = SameAddModify ? 4 : 1; break;
            case ckModify: T = SameAddModify ? 4 : 2; break;
            case ckDelete: T = DeleteVisible ? 3 : 0; break;
            case ckNone: T = 0; break;
        }
        if (Rec.ChangeKind == ckDelete) {
            if (InTag(OldTags, Rec.OldIndex, Length(Rec.OldChr))) {
                T = 0;
                Rec.OldChr.clear();
            }
        } else if (InTag(NewTags, Rec.NewIndex, Length(Rec.NewChr))) {
            T = 0;
        }
        if (T != 0 && Style(T).empty()) T = 0;
        Items.push_back({T, std::move(Rec)});
    }

    const std::unordered_set<String> UsedIds = RunIds(NewBody);
    int32_t NextId = 0;
    String Id;
    String Result = NewHead;
    int32_t S = 0, P = 0;
    int32_t NextNew = 1;  // the first element of NewBody not yet written
    for (size_t I = 0; I < Items.size(); ++I) {
        const int32_t T = Items[I].Kind;
        const RCompareRec& Rec = Items[I].Rec;
        const int32_t NextT = I + 1 < Items.size() ? Items[I + 1].Kind : 0;
        if (T != 0 && T != P) {
            // A line with more than two changed places is marked as a whole.
            if (S >= 2) return AddParagraphStyle(NewText, Style(T));
            do Id = IntToText(NextId++);
            while (UsedIds.contains(Id));
            Result += u"[<" + Id + u"]";
        }
        if (T == 3) {
            Result += Rec.OldChr;
        } else if (Rec.ChangeKind != ckDelete) {
            // Each element of the new text is written once, whatever the records hold.
            const int32_t End = Rec.NewIndex + Length(Rec.NewChr);
            if (End > NextNew) {
                const int32_t From = std::max(Rec.NewIndex, NextNew);
                Result += Copy(NewBody, From, End - From);
                NextNew = End;
            }
        }
        if (T != 0 && T != NextT) {
            Result += u"[>" + Id + u"=" + Style(T) + u"]";
            ++S;
        }
        P = T;
    }
    if (NextNew <= Length(NewBody)) Result += Copy(NewBody, NextNew, Length(NewBody) - NextNew + 1);
    return Result;
}

void MakeDiffTexts(const String& AddStyle, const String& ModifyStyle, const String& DeleteStyle,
                   bool SameAddModify, bool DeleteVisible, const TStringList* OldLines,
                   const TStringList* NewLines, TStringList& Output) {
    Output.Clear();
    if (OldLines == nullptr || NewLines == nullptr) return;
    TDiff Diff;
    if (!Diff.ExecuteTexts(OldLines, NewLines, false, false)) return;
    for (int32_t I = 0; I < Diff.Count(); ++I) {
        const RCompareRec Rec = Diff.GetCompare(I);
        switch (Rec.ChangeKind) {
            case ckNone: Output.Add((*OldLines)[Rec.OldIndex]); break;
            case ckAdd: Output.Add(AddParagraphStyle((*NewLines)[Rec.NewIndex], AddStyle)); break;
            case ckDelete: Output.Add(AddParagraphStyle((*OldLines)[Rec.OldIndex], DeleteStyle)); break;
            // A changed line is always written, also when it became empty, so that the document
            // keeps every line of the new version.
            case ckModify:
                Output.Add(MakeDiffLine((*OldLines)[Rec.OldIndex], (*NewLines)[Rec.NewIndex], AddStyle,
                                        ModifyStyle, DeleteStyle, SameAddModify, DeleteVisible));
                break;
        }
    }
}
