// Web-novel notations. Every syntax is read once per string into runs that know both what they
// decorate and where their marks are; hiding and plain-text removal work from the same runs, so
// the view never hides a mark the site would show, and export never loses text the site would
// print (a parenthesis that is no ruby stays). Each reader walks its marker lists once, so a
// string costs time linear in its length.
//
// A ruby bracket pairs with the first closing bracket after it when no other opening bracket
// comes between (innermost pairs), so a stray opening bracket never swallows a later ruby. A bar
// directly before the bracket is the site's escape: hidden and removed, the bracket stays, and
// that syntax is not read further in the paragraph. With the Aozora notation on, "《》" ruby is
// left to the Aozora reader (its marks still hidden), so one base never gets two rubies.

#include "document/Unit_NovelMarkup.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "base/Unit_Str.h"
#include "document/Unit_MarkupSpan.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_String.h"

namespace {

using View = std::u16string_view;

constexpr int32_t Unlimited = std::numeric_limits<int32_t>::max();

// A run that a site reads, with the marks around it (1-based, inclusive; empty ranges unused).
// A run without Info.Enable is a bare escape bar: a mark with nothing to decorate.
struct RNovelRun {
    RNovelMarkupInfo Info;
    RRange Marks[2];
};
using ANovelRun = std::vector<RNovelRun>;

bool IsOneElementBar(const String& Bar) { return Bar == u"｜" || Bar == u"|"; }

// The last place of a sorted list that is below Limit, walking forward as Limit grows.
class TPlaceWalker {
public:
    explicit TPlaceWalker(AInteger Places) : Places_(std::move(Places)) {}
    int32_t LastBelow(int32_t Limit) {
        while (Next_ < Places_.size() && Places_[Next_] < Limit) Last_ = Places_[Next_++];
        return Last_;
    }

private:
    AInteger Places_;
    size_t Next_ = 0;
    int32_t Last_ = 0;
};

AInteger MarkerPlaces(const String& S, const String& Marker) { return FindMarkerPlaces(S, Marker); }

// The ruby brackets of one syntax: each Open with the first Close after it, when no other Open
// comes between them. A ruby text never holds a bracket of its own, so a ruby inside an outer
// pair of brackets ("《――|堪能《たんのう》…》") is read, and the outer pair stays text.
ALargeArray<RRange> InnermostSpans(const String& S, const String& Open, const String& Close) {
    ALargeArray<RRange> Spans;
    const AInteger Opens = MarkerPlaces(S, Open);
    if (Opens.empty()) return Spans;
    ReserveLarge(Spans, Opens.size());  // at most one span per opening bracket
    const AInteger Closes = MarkerPlaces(S, Close);
    const int32_t OpenLength = Length(Open);
    size_t C = 0;
    for (size_t O = 0; O < Opens.size(); ++O) {
        const int32_t After = Opens[O] + OpenLength;
        while (C < Closes.size() && Closes[C] < After) ++C;
        if (C == Closes.size()) break;
        if (O + 1 < Opens.size() && Opens[O + 1] < Closes[C]) continue;
        PushBackLarge(Spans, MakeRange(Opens[O], Closes[C] + Length(Close) - 1));
    }
    return Spans;
}

void FindRubiRuns(const String& S, const String& Open, const String& Close, const String& Bar,
                  const String& Bar2, int32_t MaxBase, int32_t MaxRubi, bool AllowNoBar,
                  const ABoolean& HiddenElements, ANovelRun& Runs) {
    const ALargeArray<RRange> Spans = InnermostSpans(S, Open, Close);
    if (Spans.empty()) return;
    const int32_t Len = Length(S);
    const int32_t OpenLength = Length(Open);
    const int32_t CloseLength = Length(Close);
    const bool Doubled = Open == u"《";
    TPlaceWalker Bars(MarkerPlaces(S, Bar));
    TPlaceWalker Bars2(MarkerPlaces(S, Bar2));
    auto Hidden = [&](int32_t I) {
        return HiddenElements.size() > static_cast<size_t>(I) && HiddenElements[static_cast<size_t>(I)];
    };
    // The last walks back over hidden elements and over a word, so that rubies after one long
    // word, or after a long stretch of hidden notation, do not walk it again each.
    int32_t WalkFrom = 0, WalkTo = 0;
    int32_t WordEnd = 0, WordStart = 0;
    int32_t PreviousStart = 0;
    for (size_t I = 0; I < Spans.size(); ++I) {
        const int32_t St = Spans[I].StartPosition;
        const int32_t En = Spans[I].EndPosition;
        const int32_t PreviousSpanStart = PreviousStart;
        PreviousStart = St;
        // "《《" is emphasis, not a ruby bracket.
        if (Doubled && ((St < Len && S[static_cast<size_t>(St)] == u'《') ||
                        (St > 1 && S[static_cast<size_t>(St - 2)] == u'《')))
            continue;

        RNovelRun Run;
        RNovelMarkupInfo& Info = Run.Info;
        const int32_t RubiStart = St + OpenLength;
        const int32_t RubiLength = En - CloseLength + 1 - RubiStart;
        if (RubiLength > 0) Info.RubiText = S.substr(static_cast<size_t>(RubiStart - 1), static_cast<size_t>(RubiLength));
        const bool RubiFits = !Info.RubiText.empty() && Length(Info.RubiText) <= MaxRubi;

        // The nearer bar starts the base, whichever of the two spellings it is.
        int32_t G = Bars.LastBelow(St);
        const String* BarText = &Bar;
        const int32_t G2 = Bars2.LastBelow(St);
        if (G2 > G) {
            G = G2;
            BarText = &Bar2;
        }
        const int32_t BarLength = Length(*BarText);
        if (G > 0 && G + BarLength <= St && (I == 0 || G > PreviousSpanStart)) {
            Info.TargetStartElement = G + BarLength;
            Info.TargetEndElement = St - 1;
            if (Info.TargetStartElement > Info.TargetEndElement) {
                // "｜《": the bar shows the bracket as text, and nothing after it is read.
                if (IsOneElementBar(*BarText)) {
                    RNovelRun Escape;
                    Escape.Marks[0] = MakeRange(G, G);
                    PushBackLarge(Runs, Escape);
                }
                return;
            }
            Run.Marks[0] = MakeRange(G, G + BarLength - 1);
        } else {
            if (!AllowNoBar || !RubiFits) continue;
            int32_t End = St - 1;
            const int32_t From = End;
            while (End >= 2 && Hidden(End)) {
                if (End <= WalkFrom && End > WalkTo) {
                    End = WalkTo;
                    break;
                }
                --End;
            }
            WalkFrom = From;
            WalkTo = End;
            if (End < 1) continue;
            // The word as written: a base never runs back over a hidden mark before it.
            if (End != WordEnd) {
                WordEnd = End;
                WordStart = GetWordStartElement(S, End);
            }
            Info.TargetStartElement = WordStart;
            Info.TargetEndElement = End;
            if (Info.TargetStartElement < 1) continue;
        }
        const int32_t BaseLength = Info.TargetEndElement - Info.TargetStartElement + 1;
        if (BaseLength < 1 || BaseLength > MaxBase) continue;
        if (!RubiFits) continue;
        Info.Enable = true;
        Info.MarkupKind = nlmkRubi;
        Run.Marks[1] = MakeRange(St, En);
        PushBackLarge(Runs, Run);
    }
}

void FindSharpRubiRuns(const String& S, ANovelRun& Runs) {
    const AInteger Closers = MarkerPlaces(S, u"__#");
    if (Closers.empty()) return;
    TPlaceWalker Openers(MarkerPlaces(S, u"__"));
    TPlaceWalker Sharps(MarkerPlaces(S, u"#"));
    int32_t PreviousCloser = 0;
    int32_t PreviousOpener = 0;
    for (const int32_t C : Closers) {
        const int32_t O = Openers.LastBelow(C - 1);
        const bool OpenerUsable = O > 0 && (PreviousCloser == 0 || O > PreviousCloser + 2);
        PreviousCloser = C;
        if (!OpenerUsable) continue;
        const int32_t B = Sharps.LastBelow(O);
        const bool BaseUsable = B > 0 && B > PreviousOpener;
        PreviousOpener = O;
        if (!BaseUsable) continue;
        RNovelRun Run;
        RNovelMarkupInfo& Info = Run.Info;
        Info.TargetStartElement = B + 1;
        Info.TargetEndElement = O - 1;
        if (C - O - 2 > 0) Info.RubiText = S.substr(static_cast<size_t>(O + 1), static_cast<size_t>(C - O - 2));
        // One-character bases are read: "#本__ほん__#" is as much ruby as "#漢字__かんじ__#".
        if (Info.TargetEndElement < Info.TargetStartElement || Info.RubiText.empty()) continue;
        Info.Enable = true;
        Info.MarkupKind = nlmkRubi;
        Run.Marks[0] = MakeRange(B, B);
        Run.Marks[1] = MakeRange(O, C + 2);
        PushBackLarge(Runs, Run);
    }
}

void FindBotenRuns(const String& S, const String& Open, const String& Close, ANovelRun& Runs) {
    const int32_t OpenLength = Length(Open);
    const int32_t CloseLength = Length(Close);
    for (const RRange& Span : FindEnclosedSpans(S, Open, Close)) {
        const int32_t Start = Span.StartPosition + OpenLength;
        const int32_t End = Span.EndPosition - CloseLength;
        // One emphasised character is read like a longer run.
        if (End < Start) continue;
        RNovelRun Run;
        RNovelMarkupInfo& Info = Run.Info;
        Info.Enable = true;
        Info.MarkupKind = nlmkBoten;
        Info.BotenKind = btMaruBoten;
        Info.TargetStartElement = Start;
        Info.TargetEndElement = End;
        Run.Marks[0] = MakeRange(Span.StartPosition, Start - 1);
        Run.Marks[1] = MakeRange(End + 1, Span.EndPosition);
        PushBackLarge(Runs, Run);
    }
}

// Every run the site of MarkupStatus reads, syntax by syntax.
// The runs come in the order of the syntaxes; BracketRubyRuns (when given) is the number of
// leading runs read from the "《》" ruby syntax.
ANovelRun ReadRuns(const String& S, const RMarkupStatus& MarkupStatus, const ABoolean& HiddenElements,
                   size_t* BracketRubyRuns = nullptr) {
    ANovelRun Runs;
    if (BracketRubyRuns != nullptr) *BracketRubyRuns = 0;
    if (S.empty()) return Runs;
    const TNovelKind K = MarkupStatus.NovelKind;
    if (NovelSiteReads(NovelBarRubiSites, K)) {
        const int32_t MaxBase = K == nlkNarou ? 10 : K == nlkKakuyomu ? 20 : Unlimited;
        const int32_t MaxRubi = K == nlkNarou ? 20 : K == nlkKakuyomu ? 50 : Unlimited;
        FindRubiRuns(S, u"《", u"》", u"｜", u"|", MaxBase, MaxRubi,
                     NovelSiteReads(NovelNoBarRubiSites, K), HiddenElements, Runs);
        if (BracketRubyRuns != nullptr) *BracketRubyRuns = Runs.size();
    }
    if (NovelSiteReads(NovelParenRubiSites, K))
        FindRubiRuns(S, u"(", u")", u"｜", u"|", 10, 20, false, HiddenElements, Runs);
    if (NovelSiteReads(NovelZenkakuParenRubiSites, K))
        FindRubiRuns(S, u"（", u"）", u"｜", u"|", 10, 20, false, HiddenElements, Runs);
    if (NovelSiteReads(NovelBotenSites, K)) FindBotenRuns(S, u"《《", u"》》", Runs);
    if (NovelSiteReads(NovelSharpRubiSites, K)) FindSharpRubiRuns(S, Runs);
    if (NovelSiteReads(NovelColonSites, K)) {
        FindRubiRuns(S, u"(", u")", u":", String(), Unlimited, Unlimited, false, HiddenElements, Runs);
        FindBotenRuns(S, u":", u"|", Runs);
    }
    if (NovelSiteReads(NovelBracketRubiSites, K))
        FindRubiRuns(S, u" > ", u"]]", u"[[rb:", String(), Unlimited, Unlimited, false, HiddenElements, Runs);
    return Runs;
}

ANovelMarkupInfo InfosOf(const ANovelRun& Runs) {
    ANovelMarkupInfo Infos;
    for (const RNovelRun& Run : Runs)
        if (Run.Info.Enable) PushBackLarge(Infos, Run.Info);
    return Infos;
}

// Flags the marks of Runs in Flags (grown to the string's size); returns the elements flagged.
int32_t FlagMarks(const ANovelRun& Runs, int32_t Len, ABoolean& Flags) {
    if (Flags.size() < static_cast<size_t>(Len) + 1) Flags.resize(static_cast<size_t>(Len) + 1, false);
    int32_t Count = 0;
    for (const RNovelRun& Run : Runs)
        for (const RRange& Mark : Run.Marks) {
            if (Mark.IsEmpty()) continue;
            for (int32_t I = std::max(Mark.StartPosition, 1); I <= Mark.EndPosition && I <= Len; ++I) {
                Flags[static_cast<size_t>(I)] = true;
                ++Count;
            }
        }
    return Count;
}

}  // namespace

ANovelMarkupInfo FindNovelRubis(const String& S, const String& Open, const String& Close,
                                const String& Bar, const String& Bar2, int32_t MaxBase,
                                int32_t MaxRubi, bool AllowNoBar, const ABoolean& HiddenElements) {
    ANovelRun Runs;
    FindRubiRuns(S, Open, Close, Bar, Bar2, MaxBase, MaxRubi, AllowNoBar, HiddenElements, Runs);
    return InfosOf(Runs);
}

ANovelMarkupInfo FindNovelSharpRubis(const String& S, const ABoolean& /*HiddenElements*/) {
    ANovelRun Runs;
    FindSharpRubiRuns(S, Runs);
    return InfosOf(Runs);
}

ANovelMarkupInfo FindNovelBotens(const String& S, const String& Open, const String& Close) {
    ANovelRun Runs;
    FindBotenRuns(S, Open, Close, Runs);
    return InfosOf(Runs);
}

void AddNovelMarkupInfos(const RMarkupStatus& MarkupStatus, TNovelMarkupKind MarkupKind,
                         const ANovelMarkupInfo& Found, ANovelMarkupInfo& Result) {
    for (const RNovelMarkupInfo& F : Found) {
        RNovelMarkupInfo Info;
        Info.Enable = true;
        Info.NovelKind = MarkupStatus.NovelKind;
        Info.MarkupKind = MarkupKind;
        Info.TargetStartElement = F.TargetStartElement;
        Info.TargetEndElement = F.TargetEndElement;
        if (MarkupKind == nlmkRubi) Info.RubiText = F.RubiText;
        if (MarkupKind == nlmkBoten) Info.BotenKind = F.BotenKind;
        PushBackLarge(Result, Info);
    }
}

ANovelMarkupInfo GetNovelMarkupInfos(const String& S, const RMarkupStatus& MarkupStatus,
                                     const ABoolean& HiddenElements) {
    ANovelMarkupInfo Result;
    size_t BracketRubyRuns = 0;
    const ANovelRun Runs = ReadRuns(S, MarkupStatus, HiddenElements, &BracketRubyRuns);
    // With the Aozora notation on too, its reader gives the "《》" ruby (the same syntax): the
    // web-novel reader still hides the marks but gives no second ruby for the same base.
    const size_t First = MarkupStatus.AozoraMarkupEnable ? BracketRubyRuns : 0;
    for (size_t I = First; I < Runs.size(); ++I)
        if (Runs[I].Info.Enable) AddNovelMarkupInfos(MarkupStatus, Runs[I].Info.MarkupKind, {Runs[I].Info}, Result);
    return Result;
}

std::vector<RNovelRubiMarks> GetNovelRubiMarks(const String& S, const RMarkupStatus& MarkupStatus,
                                               const ABoolean& HiddenElements) {
    std::vector<RNovelRubiMarks> Result;
    for (const RNovelRun& Run : ReadRuns(S, MarkupStatus, HiddenElements))
        if (Run.Info.Enable && Run.Info.MarkupKind == nlmkRubi)
            Result.push_back({Run.Info.TargetStartElement, Run.Info.TargetEndElement, Run.Marks[0], Run.Marks[1]});
    return Result;
}

RNovelMarkupInfo GetNovelBotenInfoOfPosition(const String& S, int32_t Position,
                                             const ABoolean& /*HiddenElements*/) {
    for (const RNovelMarkupInfo& Info : FindNovelBotens(S, u"《《", u"》》"))
        if (Info.BotenKind != btNone && Position >= Info.TargetStartElement &&
            Position <= Info.TargetEndElement)
            return Info;
    return RNovelMarkupInfo{};
}

int32_t MakeNovelHiddenElements(const String& S, const RMarkupStatus& MarkupStatus,
                                ABoolean& HiddenElements) {
    return FlagMarks(ReadRuns(S, MarkupStatus, HiddenElements), Length(S), HiddenElements);
}

void DeleteNovelMarkup(const RMarkupStatus& MarkupStatus, String& S) {
    const ANovelRun Runs = ReadRuns(S, MarkupStatus, ABoolean());
    if (Runs.empty()) return;
    // The marks in text order, the text between them copied in whole stretches.
    ARange Cuts;
    for (const RNovelRun& Run : Runs)
        for (const RRange& Mark : Run.Marks)
            if (!Mark.IsEmpty()) PushBackLarge(Cuts, Mark);
    std::sort(Cuts.begin(), Cuts.end(),
              [](const RRange& A, const RRange& B) { return A.StartPosition < B.StartPosition; });
    const int32_t Len = Length(S);
    String Kept;
    ReserveLarge(Kept, S.size());
    int32_t Done = 1;  // the first element not yet copied or cut
    for (const RRange& Cut : Cuts) {
        const int32_t From = std::max(Cut.StartPosition, 1);
        const int32_t To = std::min(Cut.EndPosition, Len);
        if (To < From || To < Done) continue;
        if (From > Done) Kept.append(S, static_cast<size_t>(Done - 1), static_cast<size_t>(From - Done));
        Done = To + 1;
    }
    Kept.append(S, static_cast<size_t>(std::min(Done, Len + 1) - 1), String::npos);
    S.swap(Kept);
}
