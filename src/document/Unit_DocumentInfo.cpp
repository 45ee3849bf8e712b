/*
 * Builds the caption, frame and gauge values of a document information pane: caret position,
 * character count, paper, manuscript and script pages, or time left to a deadline.
 * RefreshDocumentInfo takes the figures from the bound work and its file options, then picks
 * caption, colour and percentage for the current kind. The character total is the one figure that
 * arrives later: StartAllCharCount hands a numbered snapshot to the worker, and Counted stores the
 * answer and refreshes again. Binding another work raises that number, so late answers are
 * dropped. A window has to be bound before its work, because a change of window unbinds the work.
 */
#include "document/Unit_DocumentInfo.h"

#include <cmath>

#include "base/All_FileProcess.h"
#include "base/Unit_Str.h"
#include "document/Unit_Scenario.h"
#include "platform/Vcl_DateTime.h"

namespace {

const String Gap = u"　　　　";

// dikAll belongs here because its caption contains the character count too.
bool IsCountKind(TDocumentInfoKind K) { return K == dikCharCount || K == dikAll; }

// Trunc(Value / Deadline × 100); 0 without a deadline.
int32_t TruncPercent(double Value, double Deadline) {
    // Truncation keeps a gauge below 100 until the goal is reached: 1999 of 2000 is 99.95 and
    // gives 99.
    return Deadline > 0 ? static_cast<int32_t>(std::trunc(Value / Deadline * 100)) : 0;
}

// Prefix + the value with one decimal + [" / " + deadline] + " " + Unit.
String CountText(const String& Prefix, float Value, float Deadline, const String& Unit) {
    String S = Prefix + SingleToText(Value, 1, false);
    if (Deadline > 0) S += u" / " + SingleToText(Deadline, 1, false);
    return S + u" " + Unit;
}

}  // namespace

RDate TDocumentInfoWin::Today() const {
    RDate D;
    DecodeDate(Date(), D.Year, D.Month, D.Day);
    return D;
}

// The full ring is caret, characters, daily input, deadline, script pages, script time, manuscript
// sheets and back to caret, with kinds that do not apply left out. With only Scenario set it goes
// caret, characters, script pages, script time, caret. The paper count is entered only when
// deadline, scenario and manuscript are all absent.
TDocumentInfoKind NextDocumentInfoKind(TDocumentInfoKind Kind, bool InputCharCountOneDayEnable, bool Deadline,
                                       bool Scenario, bool Manuscript, bool PaperVisible) {
    const auto AfterDeadline = [&] { return Scenario ? dikDaihonPageCount : Manuscript ? dikGenkoPaperCount : dikCaret; };
    // Leaving the paper count still tests the other conditions, since they may have become true
    // while it was showing.
    const auto AfterPaper = [&] { return Deadline ? dikDeadlineDate : AfterDeadline(); };
    const auto AfterDaily = [&] {
        if (Deadline) return dikDeadlineDate;
        if (Scenario) return dikDaihonPageCount;
        if (Manuscript) return dikGenkoPaperCount;
        return PaperVisible ? dikPaperCount : dikCaret;
    };
    switch (Kind) {
        case dikCaret: return dikCharCount;
        case dikCharCount: return InputCharCountOneDayEnable ? dikInputCharCountOneDay : AfterDaily();
        case dikInputCharCountOneDay: return AfterDaily();
        case dikPaperCount: return AfterPaper();
        case dikDeadlineDate: return AfterDeadline();
        case dikDaihonPageCount: return dikScenarioTime;
        case dikScenarioTime: return Manuscript ? dikGenkoPaperCount : dikCaret;
        case dikGenkoPaperCount: return dikCaret;
        // dikAll is outside the ring: toggling leaves it as it is.
        case dikAll: return dikAll;
    }
    return dikCaret;
}

// Signed number of days, positive while the deadline lies ahead: 30 March to 2 April gives 3, the
// reverse -3. A date that cannot be encoded also gives 0, the same as a deadline today, so callers
// must check for an empty date themselves.
int32_t DaysBetweenDates(const RDate& Today, const RDate& Deadline) {
    TDateTime T = 0, D = 0;
    if (!TryEncodeDate(Today.Year, Today.Month, Today.Day, T) ||
        !TryEncodeDate(Deadline.Year, Deadline.Month, Deadline.Day, D))
        return 0;
    return static_cast<int32_t>(std::lround(D - T));
}

String DeadlineDateText(int32_t Days) {
    if (Days == 0) return u"本日〆切";
    if (Days > 0) return u"〆切まであと " + IntToText(Days) + u"日";
    // Days is negative here, so it is negated to show a plain count: -3 reads as 3 days past.
    return u"〆切から " + IntToText(-Days) + u"日経過";
}

// The frame colour of a gauge: red past 100 %, then blue, green and olive from the least percent
// each kind gives them (whole percents), grey below.
TAlphaColor FrameColorOfPercent(int32_t Percent, int32_t BlueFrom, int32_t GreenFrom, int32_t OliveFrom) {
    // Exactly 100 is not yet red. A negative percent, which the character count uses for "no
    // deadline", falls through to grey.
    if (Percent > 100) return 0xFFEE3333;
    if (Percent >= BlueFrom) return 0xFF2266DD;
    if (Percent >= GreenFrom) return 0xFF66CC77;
    if (Percent >= OliveFrom) return 0xFF88AA55;
    return 0xFF999999;
}

// The limits differ by kind, so equal percentages can differ in colour: 90 is blue for characters
// but still green for paper and script time.
TAlphaColor PaperFrameColor(int32_t Percent) { return FrameColorOfPercent(Percent, 96, 71, 51); }
TAlphaColor ScenarioTimeFrameColor(int32_t Percent) { return FrameColorOfPercent(Percent, 91, 71, 51); }
TAlphaColor CharCountFrameColor(int32_t Percent) { return FrameColorOfPercent(Percent, 90, 70, 50); }

TAlphaColor DeadlineDateFrameColor(int32_t DaysLeft) {
    // Today and overdue days are red as well; 2 and 3 days are orange, 4 to 13 yellow, 14 and more
    // blue.
    if (DaysLeft <= 1) return 0xFFEE3333;
    if (DaysLeft <= 3) return 0xFFEFAA66;
    if (DaysLeft <= 13) return 0xFFEFEF55;
    return 0xFF2266DD;
}

// The callback holds a bare pointer to this object, so the worker must not outlive it; the
// destructor relies on that order.
TDocumentInfo::TDocumentInfo()
    : ThreadAllCharCount(std::make_unique<TThreadAllCharCount>(
          [this](uint64_t Generation, int32_t Count) { Counted(Generation, Count); })) {}

// The worker is stopped and joined first; results still queued find it gone.
TDocumentInfo::~TDocumentInfo() { ThreadAllCharCount.reset(); }

// The old work is unbound together with its window, so ReflectWork must be called again
// afterwards. Passing the same window changes nothing and keeps a running count.
void TDocumentInfo::ReflectWin(TDocumentInfoWin* Win) {
    if (Win == FWin) return;
    FWin = Win;
    ReflectWork(nullptr);
}

void TDocumentInfo::ReflectWork(TDocumentInfoWork* Work) {
    if (Work == FWork) return;
    // A count made for the pane bound before is never written to the new one.
    ThreadAllCharCount->Cancel();
    // A result already on its way carries the previous number and is refused by Counted: if
    // request 7 was running, only 8 would now be accepted.
    ++FGeneration;
    FCountRunning = false;
    // Forgets the strings being counted, so that StartAllCharCount cannot take the new pane's text
    // for one under way.
    FCounting = RAllCharCountSnapshot();
    FWork = Work;
}

// Width is a number of half-width character cells, chosen by kind, times the cell size. Cells are
// added for big files and for a deadline, whose " / " part lengthens the caption: a character
// count goes from 24 to 30, or from 27 to 33 in a big file. Without file options the width is 0;
// with them, a window must be bound.
int32_t TDocumentInfo::GetPartsWidth() const {
    TEditFileOption* O = FileOption();
    if (O == nullptr) return 0;
    const bool Big = FWin->IsBigSizeFile();
    int32_t Chars = 18;
    switch (DocumentInfoKind) {
        case dikCaret: Chars = Big ? 27 : 21; break;
        case dikCharCount:
            Chars = O->DocumentDeadlineCharCount > 0 ? (Big ? 33 : 30) : (Big ? 27 : 24);
            break;
        case dikInputCharCountOneDay: Chars = 30; break;
        case dikPaperCount: Chars = O->DocumentDeadlinePaperCount > 0 ? 33 : 24; break;
        case dikGenkoPaperCount: Chars = O->DocumentDeadlineGenkoPaperCount > 0 ? 33 : 24; break;
        case dikDaihonPageCount: Chars = O->DocumentDeadlineDaihonPageCount > 0 ? 32 : 24; break;
        case dikScenarioTime: Chars = O->DocumentDeadlineScenarioTime > 0 ? 26 : 19; break;
        case dikDeadlineDate: Chars = 24; break;
        case dikAll: Chars = 18; break;
    }
    // The sizes are calculated on a copy, leaving FCust untouched.
    RCust C = FCust;
    C.CalcOptionSize();
    return Chars * C.HalfFontHeight;
}

// A selection takes precedence over the total, so its count is shown even while the worker is
// still counting. The caller must have checked that the work and its analysis exist.
String TDocumentInfo::CharCountText() {
    TEditWorkAnalyze* A = FWork->WorkAnalyze();
    TEditFileOption* O = FileOption();
    const int32_t Deadline = O ? O->DocumentDeadlineCharCount : 0;
    int32_t Count = 0;
    if (FWork->Selected())
        Count = FWork->SelectCharCount();
    else if (!A->AllCharCountDone)
        return u"計算中...";
    else
        Count = A->AllCharCount;
    if (Deadline <= 0) return IntToCommaText(Count) + u"文字";
    return IntToCommaText(Count) + u" / " + IntToCommaText(Deadline) + u" 文字";
}

void TDocumentInfo::RefreshDocumentInfo() {
    if (FWin == nullptr || FWin->Booting() || All_IsTerminated() || FWork == nullptr || FWin->OnlySidebarEditor())
        return;
    TEditWorkAnalyze* A = FWork->WorkAnalyze();
    TWorkAnalyzePane* P = FWork->AnalyzePane();
    if (A == nullptr || P == nullptr) return;
    TEditFileOption* O = FileOption();
    const TDocumentInfoKind K = DocumentInfoKind;
    const bool Scenario = FWork->IsScenario();
    const bool Gengko = FWork->IsGengko();

    // Going through the scenario's texts is done only for kinds that show the result. The page
    // count, average and time come back through the last three arguments; without file options 60
    // and 30 stand in for the page and title times.
    if ((K == dikDaihonPageCount || K == dikScenarioTime || K == dikAll) && Scenario) {
        std::unique_ptr<TStringList> Lines = FWork->ScenarioTexts();
        GetScenarioPageCountAndTime(Lines.get(), O ? static_cast<float>(O->ScenarioPageTime) : 60.0f,
                                    O ? static_cast<float>(O->ScenarioTitleTime) : 30.0f,
                                    P->Style.SerifuAcrossMultiStringEnable, P->StringOption.MarkupStatus,
                                    FDaihonPageCount, FSerifuAverage, FScenarioTime);
    }
    // This may write Caption and FFrameVisible itself, so it has to come before the part below
    // that sets them for good. When the count is finished, Counted calls this method again.
    if (IsCountKind(K) && !A->AllCharCountDone) StartAllCharCount();
    if ((K == dikPaperCount || K == dikAll) && P->PaperVisible) {
        const int32_t N = FWork->LineCountInPaper();
        // The result is a fraction of a paper: 45 lines at 30 to a paper give 1.5. The test avoids
        // dividing by zero.
        FPaperCount = N > 0 ? static_cast<float>(A->LineCount()) / static_cast<float>(N) : 0;
    }
    // A pane that draws the squares on paper without a fixed line length (a pen-practice sheet)
    // has no 20 x 20 sheet: its sheets are its papers.
    const bool GridOnPaper =
        !Gengko && FWork->ShowsGenkoGrid() && P->PaperVisible && FWork->LineCountInPaper() > 0;
    if ((K == dikGenkoPaperCount || K == dikAll) && (Gengko || GridOnPaper)) {
        // A sheet holds the grid's own lines.
        int32_t N = GridOnPaper ? FWork->LineCountInPaper() : FWork->GenkoLineCountInSheet();
        // Falls back to 20 lines a sheet when none is given, so 50 lines make 2.5 sheets.
        if (N <= 0) N = 20;
        FGenkoPaperCount = static_cast<float>(A->LineCount()) / static_cast<float>(N);
    }

    // A goal of 0 means "no deadline" to CountText and TruncPercent, which is why missing file
    // options give 0.
    const float DPaper = O ? O->DocumentDeadlinePaperCount : 0;
    const float DGenko = O ? O->DocumentDeadlineGenkoPaperCount : 0;
    const float DPage = O ? O->DocumentDeadlineDaihonPageCount : 0;
    const float DTime = O ? O->DocumentDeadlineScenarioTime : 0;
    const bool HasDeadlineDate = O != nullptr && !O->DocumentDeadlineDate.IsEmpty();
    // 0 stands both for "no date" and for "due today"; HasDeadlineDate tells them apart below.
    const int32_t DaysLeft = HasDeadlineDate ? DaysBetweenDates(FWin->Today(), O->DocumentDeadlineDate) : 0;
    const String GenkoText = CountText(u"原稿用紙 ", FGenkoPaperCount, DGenko, u"枚");
    const String PageText = P->HeadingIsSceneNumber ? CountText(u"台本 ", FDaihonPageCount, DPage, u"ページ") : String();
    const String TimeText = CountText(u"尺 ", FScenarioTime, DTime, u"分");

    String S;
    // Cleared on each refresh, so kinds that set none of these, such as the caret position, do not
    // inherit the frame or graph of the kind shown before.
    FFrameVisible = false;
    FGraphVisible = false;
    FFrameFat = false;
    switch (K) {
        case dikCaret: S = FWork->CaretText(); break;
        case dikCharCount: {
            S = CharCountText();
            const bool Selected = FWork->Selected();
            const int32_t Deadline = O ? O->DocumentDeadlineCharCount : 0;
            const int32_t Count = Selected ? FWork->SelectCharCount() : A->AllCharCount.load();
            // -1 marks the absence of a deadline, as distinct from 0 percent of one.
            FGraphPercent = Deadline > 0 ? TruncPercent(Count, Deadline) : -1;
            FFrameVisible = Deadline > 0 || Selected;
            // Until the total is known its percentage means nothing, so the frame stays grey; a
            // selection has its own count and takes the accent colour.
            if (!Selected && !A->AllCharCountDone)
                FFrameColor = 0xFF999999;
            else if (Selected)
                FFrameColor = FCust.AccentColor;
            else
                FFrameColor = CharCountFrameColor(FGraphPercent);
            // Compares the counts, not the truncated percent: 10050 of 10000 is still 100 percent
            // and blue, but the frame is already fat.
            FFrameFat = Selected || (Deadline > 0 && Count > Deadline);
            break;
        }
        case dikInputCharCountOneDay: S = IntToCommaText(FWin->InputCharCountOneDay()) + u"文字 ／ 日"; break;
        case dikPaperCount:
            S = CountText(u"用紙 ", FPaperCount, DPaper, u"枚");
            FGraphVisible = true;
            FGraphPercent = TruncPercent(FPaperCount, DPaper);
            FFrameVisible = DPaper > 0;
            FFrameColor = PaperFrameColor(FGraphPercent);
            FFrameFat = DPaper > 0 && FPaperCount > DPaper;
            break;
        case dikGenkoPaperCount:
            S = GenkoText;
            FGraphVisible = true;
            FGraphPercent = TruncPercent(FGenkoPaperCount, DGenko);
            FFrameVisible = DGenko > 0;
            FFrameColor = PaperFrameColor(FGraphPercent);
            FFrameFat = DGenko > 0 && FGenkoPaperCount > DGenko;
            break;
        case dikDaihonPageCount:
            S = PageText;
            FGraphVisible = true;
            // Pages are rounded where the other kinds truncate, and the fat frame follows the
            // rounded value: 50.2 of 50 pages gives 100 and stays thin, 50.3 gives 101, which is
            // red and fat.
            FGraphPercent = DPage > 0 ? static_cast<int32_t>(std::lround(FDaihonPageCount / DPage * 100)) : 0;
            FFrameVisible = DPage > 0;
            FFrameColor = PaperFrameColor(FGraphPercent);
            FFrameFat = FGraphPercent > 100;
            break;
        case dikScenarioTime:
            S = TimeText;
            FGraphVisible = true;
            FGraphPercent = TruncPercent(FScenarioTime, DTime);
            FFrameVisible = DTime > 0;
            FFrameColor = ScenarioTimeFrameColor(FGraphPercent);
            FFrameFat = DTime > 0 && FScenarioTime > DTime;
            break;
        case dikDeadlineDate: {
            FGraphVisible = true;
            FFrameVisible = HasDeadlineDate;
            // Without a deadline date there are no days to count: the label stays empty rather
            // than counting from a date that is not there.
            if (!HasDeadlineDate) {
                FGraphPercent = 0;
                break;
            }
            S = DeadlineDateText(DaysLeft);
            const int32_t All = DaysBetweenDates(O->DocumentDeadlineInputDate, O->DocumentDeadlineDate);
            // Share of the time used up since the deadline was entered. With 20 days in all and 5
            // left it is 100 - 25 = 75; 5 days overdue gives 125. Equal dates give 0 instead of a
            // division by zero.
            FGraphPercent = All == 0 ? 0 : 100 - static_cast<int32_t>(std::trunc(double(DaysLeft) / All * 100));
            FFrameColor = DeadlineDateFrameColor(DaysLeft);
            FFrameFat = DaysLeft < 0;
            break;
        }
        case dikAll:
            S = FWork->CaretText() + Gap + CharCountText();
            // Manuscript layout wins over scenario, and the deadline is added only for a scenario.
            if (Gengko)
                S += Gap + GenkoText;
            else if (Scenario) {
                S += Gap + PageText + Gap + TimeText;
                if (HasDeadlineDate) S += Gap + DeadlineDateText(DaysLeft);
            }
            FGraphVisible = true;
            break;
    }
    Caption = S;
}

// Shows a count at once if one is at hand, otherwise asks the worker for it. Nothing is started
// while styles are being applied or for kinds that show no character count.
void TDocumentInfo::StartAllCharCount() {
    if (All_IsTerminated() || FWin == nullptr || FWork == nullptr || FileOption() == nullptr) return;
    TEditWorkAnalyze* A = FWork->WorkAnalyze();
    TWorkAnalyzePane* P = FWork->AnalyzePane();
    if (A == nullptr || P == nullptr || !IsCountKind(DocumentInfoKind)) return;
    if (FWin->ReflectStyleExecuting() || FWin->OnlySidebarEditor()) return;
    FFrameVisible = false;
    // The selection's count is available directly, so no worker is needed.
    if (FWork->Selected()) {
        Caption = IntToCommaText(FWork->SelectCharCount()) + u"文字";
        FFrameVisible = true;
        return;
    }
    if (A->AllCharCountDone) {
        Caption = IntToCommaText(A->AllCharCount) + u"文字";
        return;
    }
    // A count of this very text is under way: let it finish rather than start again.
    if (FCountRunning && FCounting.SameText(*A)) return;
    RAllCharCountSnapshot Snapshot = RAllCharCountSnapshot::Take(*A, *P, accViewWithoutSpace);
    // A new number makes the answers of earlier requests out of date.
    Snapshot.Generation = ++FGeneration;
    FCounting = RAllCharCountSnapshot();
    // Only the strings are kept, for the SameText checks here and in Counted. They must be taken
    // before the snapshot is moved away below.
    FCounting.Strings = Snapshot.Strings;
    FCountRunning = true;
    ThreadAllCharCount->IsBigSizeFile = FWin->IsBigSizeFile();
    ThreadAllCharCount->Request(std::move(Snapshot));
}

// Receives the worker's answer. It counts only if it belongs to the latest request and the text is
// still the one that was counted.
void TDocumentInfo::Counted(uint64_t Generation, int32_t Count) {
    // FCountRunning stays as it is here, because it describes the newer request, not this one.
    if (Generation != FGeneration || FWork == nullptr) return;
    FCountRunning = false;
    TEditWorkAnalyze* A = FWork->WorkAnalyze();
    if (A == nullptr) return;
    // The text changed since the snapshot: the count is of an older text; count again.
    if (FCounting.SameText(*A)) {
        // The number is stored before the flag, since readers take AllCharCount as valid once
        // AllCharCountDone is set.
        A->AllCharCount = Count;
        A->AllCharCountDone = true;
    } else {
        A->AllCharCountDone = false;
    }
    // With the flag still false this starts the new count, provided the current kind shows one;
    // otherwise it puts the finished number in the caption.
    RefreshDocumentInfo();
    if (FWin != nullptr && !FWin->StopDraw()) FWin->Invalidate();
}

void TDocumentInfo::ToggleDocumentInfoKind() {
    if (All_IsTerminated() || FWork == nullptr || FWork->AnalyzePane() == nullptr) return;
    const TWorkAnalyzePane* P = FWork->AnalyzePane();
    const TEditFileOption* O = FileOption();
    // Manuscript and scenario are judged here by the wrap style and the heading setting, not by
    // IsGengko and IsScenario as in RefreshDocumentInfo.
    const bool Manuscript = P->Style.WrapKind == wrLength && P->Style.WrapHankakuLength == 40;
    const bool Deadline = O != nullptr && !O->DocumentDeadlineDate.IsEmpty();
    const bool Daily = FWin != nullptr && FWin->InputCharCountOneDayEnable();
    DocumentInfoKind =
        NextDocumentInfoKind(DocumentInfoKind, Daily, Deadline, P->HeadingIsSceneNumber, Manuscript, P->PaperVisible);
    // Without a window the refresh returns early, so only the kind changes.
    RefreshDocumentInfo();
    if (FWin == nullptr) return;
    // True only during the ReflectWinStyle call, so code reached from it can tell a toggle from
    // other style changes.
    DocumentInfoKindToggling = true;
    FWin->ReflectWinStyle();
    DocumentInfoKindToggling = false;
}
