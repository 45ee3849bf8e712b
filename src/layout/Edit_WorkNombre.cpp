// Page numbers: the six templates of the pane style (paper, page, partition; header and footer)
// turned into left, centre and right texts. Codes are "&" and the next character; "&b" separates
// sections.
// - RefreshNeed scans a template the way the expansion does ("&&x" is the code "&" and a literal
//   x), so only values a code really asks for are computed; all six templates are scanned whether
//   shown or not.
// - The values belong to the pane: each object holds its own RNombreData (Data()), so one pane's
//   style application never clears another's flags or numbers; there is no program-wide record.
//   RNombreHeaderFooter points to its owner (FNombre), because the codes expand to the owner's
//   values.
// - What the numbering reads of the view and caret comes through TNombrePaneState (SetPaneState;
//   defaults: no papers, nothing in view, no caret, no selection); TWorkNombrePaneState answers it
//   from the pane's range keeper, caret and selection ("&a"); TWork gives each numbering object one
//   (owned); a state set by pointer (tests) replaces it. Analysis tables, document, options and
//   style are read from the pane directly.
// - Expansion never expands text that came from a value (a file name with "&p" is shown as
//   written); a trailing "&", "&&" and unknown codes give nothing.
// - Leading unnumbered pages: with T = PageNombrePageNumberTopNoNombrePageCount > 0 the number is
//   reduced by T and RefreshNombrePage answers false while it is below 1: exactly the first T pages
//   carry no page texts and the next shows 1 (only when the templates ask for a page number: &e,
//   &o, &p, &q).
// - A page number is shown only while &e/&o/&p are needed (at least PageNombreMinPageCount pages);
//   "&q" alone computes the chapter values but never makes "&p" appear below the minimum.
// - Per-page values (heading number and path, page number and count within the node, scene numbers)
//   are reset at every RefreshNombrePage, so a page before the first heading, or the continuous
//   view's "&Q", shows nothing instead of the last page drawn.
// - Continuous view: the page is that of the caret line while the caret is strictly inside the
//   view, else of the first visible line, both by the same rule (line div LineCountInPartition
//   without forced breaks or page roll, else the view engine's page), so the number does not jump
//   when the caret enters the view.
// - Node pages (&q, &Q): the node is the heading owning the page's first line (text before the
//   first heading is a node from line 0); &Q counts to the page of the node's last line, so a next
//   node opening a page of its own adds no page.
// - Heading path (&H): the owner heading of the page's first line in paper view, of the first
//   visible string in the continuous view; parents from the top level down joined by a full-width
//   space; a level the outline skips finds the same parent again, not repeated.
// - Scene numbers (&s): the scene running at the page top only when a numbered scene began at or
//   before it (text before the first scene belongs to none), then each numbered scene whose
//   heading's first line is on the page.
// - &T is empty while the document has no stamp date; CaretPercent (&z) is 0 for a text without
//   view lines. RefreshNombrePaper and RefreshNombrePartition do nothing outside the paper view.

#include "layout/Edit_WorkNombre.h"

#include <cmath>
#include <utility>

#include "base/Unit_DateTimeStr.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_StyleWork.h"

namespace {

// Answers of a pane whose view and caret are not wired.
const TNombrePaneState DefaultPaneState;

// The Need flag each code sets. The paper and page numbers have conditions of their own
// (RefreshNeed); "&b", "&&" and unknown codes set nothing.
bool RNombreData::* NeedFlagOfCode(Char Code) {
    switch (Code) {
        case u'a': case u'A': return &RNombreData::NeedCharCountWithoutSpace;
        case u'c': return &RNombreData::NeedCaret;
        case u'd': return &RNombreData::NeedNowDate1;
        case u'D': return &RNombreData::NeedFileStampDate;
        case u'f': return &RNombreData::NeedFileNameWithoutPathWithExt;
        case u'F': return &RNombreData::NeedFileNameWithoutPathWithoutExt;
        case u'g': return &RNombreData::NeedStringPoint;
        case u'G': return &RNombreData::NeedStringCount;
        case u'h': return &RNombreData::NeedHeadingNumber;
        case u'H': return &RNombreData::NeedHeadingViewText;
        case u'i': return &RNombreData::NeedPartitionNumber;
        case u'I': return &RNombreData::NeedPartitionCount;
        case u'K': return &RNombreData::NeedPaperCount;
        case u'l': return &RNombreData::NeedLineNo;
        case u'L': return &RNombreData::NeedLineCount;
        case u'P': return &RNombreData::NeedPageCount;
        case u'q': return &RNombreData::NeedPageNumberInChapter;
        case u'Q': return &RNombreData::NeedPageCountInChapter;
        case u'r': return &RNombreData::NeedPartitionNumberInPage;
        case u'R': return &RNombreData::NeedPartitionCountInPage;
        case u's': return &RNombreData::NeedSceneNumberInPage;
        case u't': return &RNombreData::NeedNowTime1;
        case u'T': return &RNombreData::NeedNowTime2;
        case u'u': return &RNombreData::NeedFileEncode;
        case u'x': return &RNombreData::NeedFileComment;
        case u'X': return &RNombreData::NeedDocumentTitle;
        case u'y': return &RNombreData::NeedFileNameWithPathWithExt;
        case u'z': return &RNombreData::NeedCaretPercent;
        default: return nullptr;
    }
}

// Calls Each with every code of Source in the order the expansion meets them: "&" and the
// character after it, the scan going on after the pair ("&&x" is the code "&" and the letter x).
// A trailing "&" is the code 0.
template <class F>
void ForEachNombreCode(const String& Source, F&& Each) {
    for (size_t I = 0; I < Source.size(); ++I) {
        if (Source[I] != u'&') continue;
        Each(I + 1 < Source.size() ? Source[I + 1] : Char(0));
        ++I;
    }
}

// Whether a template reads a count of the whole text: its characters, lines, pages, papers or
// partitions, a chapter's page count, or the place in percent.
bool ReadsTotal(const String& Template) {
    bool Total = false;
    ForEachNombreCode(Template, [&](Char Code) {
        switch (Code) {
            case u'a': case u'A': case u'I': case u'K': case u'L': case u'P': case u'Q': case u'z':
                Total = true;
                break;
            default: break;
        }
    });
    return Total;
}

String PositiveText(int32_t Value) { return Value > 0 ? IntToText(Value) : String(); }
String NotNegativeText(int32_t Value) { return Value >= 0 ? IntToText(Value) : String(); }

// The first view line of a string; -1 outside the table.
int32_t FirstLineOfString(TEditWorkAnalyze& Analyze, int32_t StringNo) {
    if (StringNo < 0 || StringNo >= Analyze.StringCount()) return -1;
    return Analyze.LineInfoList()->StringNoToLineNo(StringNo);
}

int32_t StringOfLine(TEditWorkAnalyze& Analyze, int32_t LineNo) {
    if (LineNo < 0 || LineNo >= Analyze.LineCount()) return -1;
    return Analyze.LineInfoList()->LineNoToStringNo(LineNo);
}

// The shown text of a heading's first line without its heading mark.
String HeadingLineText(TEditWorkAnalyze& Analyze, int32_t HeadingStringNo) {
    const int32_t LineNo = FirstLineOfString(Analyze, HeadingStringNo);
    return LineNo >= 0 ? Analyze.ViewLineTextWithoutHeadingHeader(LineNo) : String();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Module routines

void InitNombreData(RNombreData& Data) {
    Data = RNombreData();
    Data.StringPoint.Empty();
    Data.Caret.Empty();
}

void ClearNombreHeaderFooter(RNombreHeaderFooter& HF) {
    for (String* S : {&HF.NombreHeaderTextLeft, &HF.NombreHeaderTextCenter, &HF.NombreHeaderTextRight,
                      &HF.NombreFooterTextLeft, &HF.NombreFooterTextCenter, &HF.NombreFooterTextRight,
                      &HF.NombreHeaderCommandTextLeft, &HF.NombreHeaderCommandTextCenter,
                      &HF.NombreHeaderCommandTextRight, &HF.NombreFooterCommandTextLeft,
                      &HF.NombreFooterCommandTextCenter, &HF.NombreFooterCommandTextRight})
        S->clear();
}

void SplitNombreCommand(const String& Source, String& Left, String& Center, String& Right) {
    static const String Separator = u"&b";
    const size_t First = Source.find(Separator);
    if (First == String::npos) {
        Left = Source;
        return;
    }
    Left = Source.substr(0, First);
    const size_t AfterFirst = First + Separator.size();
    const size_t Second = Source.find(Separator, AfterFirst);
    if (Second == String::npos) {
        Center = Source.substr(AfterFirst);
        return;
    }
    Center = Source.substr(AfterFirst, Second - AfterFirst);
    Right = Source.substr(Second + Separator.size());
}

void ReflectNombreCommands(RNombreHeaderFooter& HF, bool HeaderVisible, bool FooterVisible, const String& HeaderStr,
                           const String& FooterStr) {
    if (HeaderVisible)
        SplitNombreCommand(HeaderStr, HF.NombreHeaderCommandTextLeft, HF.NombreHeaderCommandTextCenter,
                           HF.NombreHeaderCommandTextRight);
    if (FooterVisible)
        SplitNombreCommand(FooterStr, HF.NombreFooterCommandTextLeft, HF.NombreFooterCommandTextCenter,
                           HF.NombreFooterCommandTextRight);
}

String GetNombreCodeText(const RNombreHeaderFooter& HF, Char Code) {
    if (!HF.FNombre) return String();
    const RNombreData& D = HF.FNombre->Data();
    switch (Code) {
        case u'a': {
            if (D.CharCountWithoutSpace < 0) return String();
            String S = IntToCommaText(D.CharCountWithoutSpace) + u"文字";
            if (HF.FNombre->PaneState().SelectionExists()) S += u"選択";
            return S;
        }
        case u'c': return D.Caret.IsEmpty() ? String() : D.Caret.ReadableText(crtkKanji);
        case u'd': return D.NowDate1;
        case u'D': return D.FileStampDate.IsEmpty() ? String() : DateToTextWithWeek(D.FileStampDate, 0);
        case u'e': return D.PageNumber % 2 == 1 ? PositiveText(D.PageNumber) : String();
        case u'o': return D.PageNumber % 2 == 0 ? PositiveText(D.PageNumber) : String();
        case u'p': return PositiveText(D.PageNumber);
        case u'f': return D.FileNameWithoutPathWithExt;
        case u'F': return D.FileNameWithoutPathWithoutExt;
        case u'g': return D.StringPoint.IsEmpty() ? String() : IntToText(D.StringPoint.StringNo);
        case u'G': return PositiveText(D.StringCount);
        case u'h': return PositiveText(D.HeadingNumber);
        case u'H': return D.HeadingViewText;
        case u'i': return PositiveText(D.PartitionNumber);
        case u'I': return PositiveText(D.PartitionCountTotal);
        case u'k': return PositiveText(D.PaperNumber);
        case u'K': return PositiveText(D.PaperCount);
        case u'l': return NotNegativeText(D.LineNo);
        case u'L': return PositiveText(D.LineCount);
        case u'P': return PositiveText(D.PageCount);
        case u'q': return PositiveText(D.PageNumberInChapter);
        case u'Q': return PositiveText(D.PageCountInChapter);
        case u'r': return PositiveText(D.PartitionNumberInPage);
        case u'R': return PositiveText(D.PartitionCountInPage);
        case u's': return D.SceneNumberInPageText;
        case u't': return D.NowTime1;
        case u'T': return D.NowTime2;
        case u'u': return D.FileEncode > etResearch && D.FileEncode < TEncodeKindCount ? EncodeKindNames[D.FileEncode]
                                                                                       : String();
        case u'x': return D.Comment;
        case u'X': return D.DocumentTitle;
        case u'y': return D.FileNameWithPathWithExt;
        case u'z': return NotNegativeText(D.CaretPercent);
        default: return String();
    }
}

String ExpandNombreText(const RNombreHeaderFooter& HF, const String& Source) {
    String Result;
    Result.reserve(Source.size());
    size_t From = 0;
    while (From < Source.size()) {
        const size_t Amp = Source.find(u'&', From);
        if (Amp == String::npos) break;
        Result.append(Source, From, Amp - From);
        if (Amp + 1 < Source.size()) Result += GetNombreCodeText(HF, Source[Amp + 1]);
        From = Amp + 2;
    }
    if (From < Source.size()) Result.append(Source, From, String::npos);
    return Result;
}

void RefreshNombreHeaderFooterTexts(RNombreHeaderFooter& HF, int32_t Kind, bool HeaderReverse, bool FooterReverse) {
    // While the pane's tables end early a section that shows a total is left out: it appears
    // with the right figure once the rest is analysed, never with the count of a part.
    const bool TotalsPending = HF.FNombre && HF.FNombre->TotalsPending();
    const auto Expand = [&](const String& Source) {
        return TotalsPending && ReadsTotal(Source) ? String() : ExpandNombreText(HF, Source);
    };
    HF.NombreHeaderTextLeft = Expand(HF.NombreHeaderCommandTextLeft);
    HF.NombreHeaderTextCenter = Expand(HF.NombreHeaderCommandTextCenter);
    HF.NombreHeaderTextRight = Expand(HF.NombreHeaderCommandTextRight);
    HF.NombreFooterTextLeft = Expand(HF.NombreFooterCommandTextLeft);
    HF.NombreFooterTextCenter = Expand(HF.NombreFooterCommandTextCenter);
    HF.NombreFooterTextRight = Expand(HF.NombreFooterCommandTextRight);
    int32_t Number = 0;
    if (HF.FNombre) {
        const RNombreData& D = HF.FNombre->Data();
        Number = Kind == 1 ? D.PaperNumber : Kind == 2 ? D.PageNumber : Kind == 3 ? D.PartitionNumber : 0;
    }
    // Facing pages: an even number stands on the other side of the spread.
    if (Number % 2 != 0) return;
    if (HeaderReverse) std::swap(HF.NombreHeaderTextLeft, HF.NombreHeaderTextRight);
    if (FooterReverse) std::swap(HF.NombreFooterTextLeft, HF.NombreFooterTextRight);
}

// ---------------------------------------------------------------------------------------------
// TEditWorkNombre

TEditWorkNombre::TEditWorkNombre(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work), FPaneState(&DefaultPaneState) {
    for (RNombreHeaderFooter* HF : {&NombrePaper, &NombrePage, &NombrePartition}) HF->FNombre = this;
    InitNombreData(FNombreData);
}

TEditWorkNombre::~TEditWorkNombre() = default;

void TEditWorkNombre::SetPaneState(const TNombrePaneState* State) {
    FPaneState = State ? State : &DefaultPaneState;
    FOwnedPaneState.reset();
}

void TEditWorkNombre::SetPaneState(std::unique_ptr<TNombrePaneState> State) {
    FPaneState = State ? State.get() : &DefaultPaneState;
    FOwnedPaneState = std::move(State);
}

int32_t TWorkNombrePaneState::PaperCount() const {
    return FWork && FWork->StartEnd ? FWork->StartEnd->PaperCount() : TNombrePaneState::PaperCount();
}

int32_t TWorkNombrePaneState::PageCount() const {
    return FWork && FWork->StartEnd ? FWork->StartEnd->PageCount() : TNombrePaneState::PageCount();
}

int32_t TWorkNombrePaneState::ViewStartPaperNo() const {
    return FWork && FWork->StartEnd ? FWork->StartEnd->ViewStartPaperNo() : TNombrePaneState::ViewStartPaperNo();
}

int32_t TWorkNombrePaneState::ViewStartLineNo() const {
    return FWork && FWork->StartEnd ? FWork->StartEnd->ViewStartLineNo() : TNombrePaneState::ViewStartLineNo();
}

int32_t TWorkNombrePaneState::ViewEndLineNo() const {
    return FWork && FWork->StartEnd ? FWork->StartEnd->ViewEndLineNo() : TNombrePaneState::ViewEndLineNo();
}

RStringPoint TWorkNombrePaneState::ViewStartStringPoint() const {
    return FWork && FWork->StartEnd ? FWork->StartEnd->ViewStartStringPoint()
                                    : TNombrePaneState::ViewStartStringPoint();
}

int32_t TWorkNombrePaneState::LineNoToPageNoInTotal(int32_t LineNo) const {
    if (!FWork || !FWork->StartEnd) return TNombrePaneState::LineNoToPageNoInTotal(LineNo);
    int32_t PageNo = 0, LineNoInPage = 0;
    FWork->StartEnd->LineNoToPageNoInTotal(LineNo, PageNo, LineNoInPage);
    return PageNo;
}

void TWorkNombrePaneState::GetStartEndLineNoOfPage(int32_t PageNoInTotal, int32_t& PageStartLineNo,
                                                    int32_t& PageEndLineNo) const {
    if (!FWork || !FWork->StartEnd) {
        TNombrePaneState::GetStartEndLineNoOfPage(PageNoInTotal, PageStartLineNo, PageEndLineNo);
        return;
    }
    FWork->StartEnd->GetStartEndLineNoOfPage(PageNoInTotal, PageStartLineNo, PageEndLineNo);
}

RCaret TWorkNombrePaneState::Caret() const {
    return FWork && FWork->CaretPlace() ? FWork->CaretPlace()->Caret() : TNombrePaneState::Caret();
}

RStringPoint TWorkNombrePaneState::CaretStringPoint() const {
    return FWork && FWork->CaretPlace() ? FWork->CaretPlace()->StringPoint() : TNombrePaneState::CaretStringPoint();
}

bool TWorkNombrePaneState::SelectionExists() const { return FWork && FWork->SelectPlace() && FWork->SelectPlace()->Selected(); }

void TEditWorkNombre::Init() {
    InitNombreData(FNombreData);
    ClearNombreHeaderFooter(NombrePaper);
    ClearNombreHeaderFooter(NombrePage);
    ClearNombreHeaderFooter(NombrePartition);
}

void TEditWorkNombre::RefreshNeed(const String& NombreStr) {
    RNombreData& D = FNombreData;
    const RWorkStyle* S = FWork ? &FWork->WorkStyle : nullptr;
    ForEachNombreCode(NombreStr, [&](Char Code) {
        if (bool RNombreData::* Flag = NeedFlagOfCode(Code)) {
            D.*Flag = true;
        } else if (Code == u'k') {
            if (S && FPaneState->PaperCount() >= S->PaperNombreMinPaperCount) D.NeedPaperNumber = true;
        } else if (Code == u'e' || Code == u'o' || Code == u'p') {
            if (S && FPaneState->PageCount() >= S->PageNombreMinPageCount) D.NeedPageNumber = true;
        }
    });
}

void TEditWorkNombre::ReflectWorkStyleToNombre(const RWorkStyle& WorkStyle) {
    const RWorkStyle& S = WorkStyle;
    Init();
    for (const String* T : {&S.PaperNombreHeaderNombreStr, &S.PaperNombreFooterNombreStr,
                            &S.PageNombreHeaderNombreCommand, &S.PageNombreFooterNombreCommand,
                            &S.PartitionNombreHeaderNombreStr, &S.PartitionNombreFooterNombreStr})
        RefreshNeed(*T);
    ReflectNombreCommands(NombrePaper, S.PaperNombreHeaderVisible, S.PaperNombreFooterVisible,
                          S.PaperNombreHeaderNombreStr, S.PaperNombreFooterNombreStr);
    ReflectNombreCommands(NombrePage, S.PageNombreHeaderVisible, S.PageNombreFooterVisible,
                          S.PageNombreHeaderNombreCommand, S.PageNombreFooterNombreCommand);
    ReflectNombreCommands(NombrePartition, S.PartitionNombreHeaderVisible, S.PartitionNombreFooterVisible,
                          S.PartitionNombreHeaderNombreStr, S.PartitionNombreFooterNombreStr);
    RefreshNombreFirst();
}

void TEditWorkNombre::RefreshCountedNeed() {
    if (!FWork) return;
    const RWorkStyle& S = FWork->WorkStyle;
    bool Paper = false, Page = false;
    for (const String* T : {&S.PaperNombreHeaderNombreStr, &S.PaperNombreFooterNombreStr,
                            &S.PageNombreHeaderNombreCommand, &S.PageNombreFooterNombreCommand,
                            &S.PartitionNombreHeaderNombreStr, &S.PartitionNombreFooterNombreStr})
        ForEachNombreCode(*T, [&](Char Code) {
            Paper = Paper || Code == u'k';
            Page = Page || Code == u'e' || Code == u'o' || Code == u'p';
        });
    RNombreData& D = FNombreData;
    D.NeedPaperNumber = Paper && FPaneState->PaperCount() >= S.PaperNombreMinPaperCount;
    D.NeedPageNumber = Page && FPaneState->PageCount() >= S.PageNombreMinPageCount;
    // A number no longer needed is not left over from the last paper drawn.
    if (!D.NeedPaperNumber) D.PaperNumber = 0;
    if (!D.NeedPageNumber) D.PageNumber = 0;
}

bool TEditWorkNombre::WaitsForMinimumCount(const RWorkStyle& S) const {
    bool Waits = false;
    const auto Read = [&](bool Visible, const String& Template) {
        if (!Visible) return;
        ForEachNombreCode(Template, [&](Char Code) {
            if (Code == u'k') Waits = Waits || FPaneState->PaperCount() < S.PaperNombreMinPaperCount;
            if (Code == u'e' || Code == u'o' || Code == u'p')
                Waits = Waits || FPaneState->PageCount() < S.PageNombreMinPageCount;
        });
    };
    Read(S.PaperNombreHeaderVisible, S.PaperNombreHeaderNombreStr);
    Read(S.PaperNombreFooterVisible, S.PaperNombreFooterNombreStr);
    Read(S.PageNombreHeaderVisible, S.PageNombreHeaderNombreCommand);
    Read(S.PageNombreFooterVisible, S.PageNombreFooterNombreCommand);
    Read(S.PartitionNombreHeaderVisible, S.PartitionNombreHeaderNombreStr);
    Read(S.PartitionNombreFooterVisible, S.PartitionNombreFooterNombreStr);
    return Waits;
}

bool TEditWorkNombre::TotalsPending() const { return FWork && FWork->Analyze && FWork->Analyze->AnalyzedPartly(); }

void TEditWorkNombre::RefreshNombreFirst() {
    if (!FWork) return;
    RNombreData& D = FNombreData;
    const TNombrePaneState& P = *FPaneState;
    const RWorkStyle& S = FWork->WorkStyle;
    TEditWorkAnalyze* Analyze = FWork->Analyze.get();
    const TEditTextFile* Doc = FWork->TextFile;

    if (D.NeedCharCountWithoutSpace && Analyze && Analyze->TextList)
        D.CharCountWithoutSpace = Analyze->GetAllCharCount(accViewWithoutSpace);
    if (D.NeedCaret) D.Caret = P.Caret();
    if (D.NeedStringPoint) D.StringPoint = P.CaretStringPoint();
    if (D.NeedLineNo) D.LineNo = P.Caret().LineNo;
    if (D.NeedNowDate1) D.NowDate1 = TodayToTextWithWeek(0);
    if (D.NeedNowTime1) D.NowTime1 = NowTimeToText(1);
    if (Doc) {
        if (D.NeedFileStampDate) D.FileStampDate = Doc->StampDate;
        // A document never written or read has no stamp: its time is not shown as 0:00.
        if (D.NeedNowTime2 && !Doc->StampDate.IsEmpty() && !Doc->StampTime.IsEmpty())
            D.NowTime2 = TimeToText(Doc->StampTime, 0);
        if (D.NeedFileNameWithoutPathWithExt) D.FileNameWithoutPathWithExt = Doc->FileNameWithoutPathWithExt();
        if (D.NeedFileNameWithoutPathWithoutExt) D.FileNameWithoutPathWithoutExt = Doc->FileNameWithoutPathWithoutExt();
        if (D.NeedFileNameWithPathWithExt) D.FileNameWithPathWithExt = Doc->FileNameWithPathWithExt();
        if (D.NeedFileEncode) D.FileEncode = Doc->EncodeKind;
        if (D.NeedFileComment) D.Comment = Doc->Option()->Comment;
        if (D.NeedDocumentTitle) {
            D.DocumentTitle = Doc->Option()->DocumentTitle;
            if (D.DocumentTitle.empty()) D.DocumentTitle = Doc->FileNameWithoutPathWithoutExt();
        }
    }
    if (Analyze) {
        if (D.NeedStringCount) D.StringCount = Analyze->StringCount();
        if (D.NeedLineCount) D.LineCount = Analyze->LineCount();
        if (D.NeedCaretPercent) {
            // The place of the first visible line, not of the caret; a text without lines is at 0.
            const int32_t Lines = Analyze->LineCount();
            D.CaretPercent =
                Lines > 0 ? static_cast<int32_t>(std::trunc(double(P.ViewStartLineNo()) / Lines * 100.0)) + 1 : 0;
        }
    }
    if (D.NeedPaperCount) D.PaperCount = P.PaperCount();
    if (D.NeedPageCount) D.PageCount = P.PageCount();
    if (D.NeedPartitionCount) D.PartitionCountTotal = P.PageCount() * S.PartitionCount;
    if (D.NeedPartitionCountInPage) D.PartitionCountInPage = S.PartitionCount;
}

void TEditWorkNombre::RefreshPaperNumber(int32_t ViewPaperNo) {
    if (!FWork || !FWork->Now.PaperVisible || !FNombreData.NeedPaperNumber) return;
    FNombreData.PaperNumber =
        ViewPaperNo + FPaneState->ViewStartPaperNo() + FWork->WorkStyle.PaperNombrePaperNumberStartOffset + 1;
}

void TEditWorkNombre::RefreshNombrePaper(int32_t ViewPaperNo) {
    if (!FWork || !FWork->Now.PaperVisible) return;
    const RWorkStyle& S = FWork->WorkStyle;
    RefreshPaperNumber(ViewPaperNo);
    RefreshNombreHeaderFooterTexts(NombrePaper, 1, S.PaperNombreHeaderLeftRightReverse,
                                   S.PaperNombreFooterLeftRightReverse);
}

int32_t TEditWorkNombre::PageIndexOf(int32_t ViewPaperNo, int32_t PageNoInPaper) const {
    const TNombrePaneState& P = *FPaneState;
    if (FWork->Now.PaperVisible)
        return (P.ViewStartPaperNo() + ViewPaperNo) * FWork->Now.PaperDivideCount + PageNoInPaper;
    // The continuous view shows one header and footer: those of the caret's page while the caret
    // is inside the view, else of the first visible line's page. Both lines take the same rule, so
    // the number does not change when the caret enters the view with forced page breaks on.
    const RWorkStyle& S = FWork->WorkStyle;
    const int32_t Caret = P.Caret().LineNo;
    const int32_t LineNo = P.ViewStartLineNo() < Caret && Caret < P.ViewEndLineNo() ? Caret : P.ViewStartLineNo();
    const int32_t N = S.LineCountInPartition;
    if (!S.KaiPageEnable && !S.PageRollEnable && N > 0) return LineNo / N;
    return P.LineNoToPageNoInTotal(LineNo);
}

int32_t TEditWorkNombre::ContinuousViewPageIndex() const {
    if (!FWork || FWork->Now.PaperVisible) return -1;
    if (!FWork->Now.PageNombreHeaderNeedReDrawInScroll && !FWork->Now.PageNombreFooterNeedReDrawInScroll) return -1;
    return PageIndexOf(0, 0);
}

int32_t TEditWorkNombre::PageTopStringNo(int32_t PageIndex) const {
    TEditWorkAnalyze& Analyze = *FWork->Analyze;
    if (!FWork->Now.PaperVisible) return FPaneState->ViewStartStringPoint().StringNo;
    int32_t Start = -1, End = -1;
    FPaneState->GetStartEndLineNoOfPage(PageIndex, Start, End);
    return StringOfLine(Analyze, Start);
}

bool TEditWorkNombre::RefreshNombrePage(int32_t ViewPaperNo, int32_t PageNoInPaper) {
    if (!FWork) return true;
    RNombreData& D = FNombreData;
    const RWorkStyle& S = FWork->WorkStyle;
    const int32_t Index = PageIndexOf(ViewPaperNo, PageNoInPaper);
    FPageIndexTotalZeroStart = Index;
    // The renderer refreshes the paper only when the paper's own texts are shown.
    RefreshPaperNumber(ViewPaperNo);
    // The values of one page never show on another: a page before the first heading, or the
    // continuous view's page count of a chapter, shows nothing rather than the last page drawn.
    D.PageNumberInChapter = D.PageCountInChapter = D.HeadingNumber = 0;
    D.HeadingViewText.clear();
    D.SceneNumberInPageText.clear();

    if (D.NeedPageNumber || D.NeedPageNumberInChapter) {
        // The first T pages (a title page, a contents page) carry no numbers; the page after
        // them is numbered 1.
        const int32_t T = S.PageNombrePageNumberTopNoNombrePageCount;
        int32_t Number = Index + 1 + S.PageNombrePageNumberStartOffset;
        if (T > 0) Number -= T;
        // Below the style's minimum page count the number is not shown.
        D.PageNumber = D.NeedPageNumber ? Number : 0;
        if (T > 0 && Number < 1) return false;
    }
    THeadingInfoList* Headings = FWork->Analyze->HeadingInfoList();
    if (Headings) {
        const int32_t TopStringNo = PageTopStringNo(Index);
        if (D.NeedPageNumberInChapter || D.NeedPageCountInChapter) RefreshChapterValues(Index, TopStringNo);
        RefreshHeadingValues(TopStringNo);
        if (D.NeedSceneNumberInPage) RefreshSceneNumbers(Index);
    }
    RefreshNombreHeaderFooterTexts(NombrePage, 2, FWork->Now.PageNombreHeaderLeftRightReverse,
                                   FWork->Now.PageNombreFooterLeftRightReverse);
    return true;
}

void TEditWorkNombre::RefreshChapterValues(int32_t PageIndex, int32_t TopStringNo) {
    RNombreData& D = FNombreData;
    TEditWorkAnalyze& Analyze = *FWork->Analyze;
    const THeadingInfoList& Headings = *Analyze.HeadingInfoList();
    const TNombrePaneState& P = *FPaneState;
    // Text before the first heading is a chapter of its own that starts at the first line.
    const int32_t H0 = TopStringNo >= 0 ? Headings.StringNoToHeadingStringNo(TopStringNo) : -1;
    const int32_t H0Line = H0 >= 0 ? FirstLineOfString(Analyze, H0) : 0;
    if (H0Line < 0) return;
    const int32_t P0 = P.LineNoToPageNoInTotal(H0Line);
    if (!FWork->Now.PaperVisible) {
        const int32_t LinesPerPage = FWork->Now.LineCountInPage;
        if (LinesPerPage > 0) D.PageNumberInChapter = (P.ViewStartLineNo() - H0Line) / LinesPerPage + 1;
        return;
    }
    D.PageNumberInChapter = PageIndex - P0 + 1;
    if (!D.NeedPageCountInChapter) return;
    // The chapter ends on the page of its last line: the line before the next heading, or the
    // last line of the text. (The page of the next heading counts one page too many whenever the
    // next chapter starts on a page of its own.)
    const int32_t H1 = Headings.NextHeadingStringNo(H0);
    const int32_t H1Line = H1 >= 0 ? FirstLineOfString(Analyze, H1) : -1;
    const int32_t LastLine = H1Line > 0 ? H1Line - 1 : Analyze.LineCount() - 1;
    if (LastLine < H0Line) return;
    D.PageCountInChapter = P.LineNoToPageNoInTotal(LastLine) - P0 + 1;
}

void TEditWorkNombre::RefreshHeadingValues(int32_t TopStringNo) {
    RNombreData& D = FNombreData;
    TEditWorkAnalyze& Analyze = *FWork->Analyze;
    const THeadingInfoList& Headings = *Analyze.HeadingInfoList();
    if (TopStringNo < 0 || !(D.NeedHeadingNumber || D.NeedHeadingViewText)) return;
    const int32_t H = Headings.StringNoToHeadingStringNo(TopStringNo);
    if (H < 0) return;
    if (D.NeedHeadingNumber) {
        const AInteger Numbers = Headings.HeadingNumbers(H);
        if (Numbers.size() >= 2) D.HeadingNumber = Numbers[1];
    }
    if (D.NeedHeadingViewText) {
        const int32_t Level = Headings.StringNoToOutlineLevel(H);
        if (Level < 1) return;
        // The heading's path from the top level down, "　" between the levels. A level the outline
        // skips (a section directly under a chapter) finds the same parent again: it is not repeated.
        String Text = HeadingLineText(Analyze, H);
        int32_t LastParent = H;
        for (int32_t L = Level - 1; L >= 1; --L) {
            const int32_t Parent = Headings.PrevLevelHeadingStringNo(H, L);
            if (Parent < 0 || Parent == LastParent) continue;
            Text = HeadingLineText(Analyze, Parent) + u"　" + Text;
            LastParent = Parent;
        }
        D.HeadingViewText = Text;
    }
}

void TEditWorkNombre::RefreshSceneNumbers(int32_t PageIndex) {
    RNombreData& D = FNombreData;
    TEditWorkAnalyze& Analyze = *FWork->Analyze;
    const THeadingInfoList& Headings = *Analyze.HeadingInfoList();
    int32_t Start = -1, End = -1;
    FPaneState->GetStartEndLineNoOfPage(PageIndex, Start, End);
    const int32_t FirstString = StringOfLine(Analyze, Start);
    if (FirstString < 0) return;
    auto Append = [&](int32_t SceneNo) {
        if (!D.SceneNumberInPageText.empty()) D.SceneNumberInPageText += u",";
        D.SceneNumberInPageText += IntToText(SceneNo + 1);
    };
    // The scene running at the page top, when a numbered scene began at or before it (text before
    // the first scene belongs to none).
    bool SceneBefore = false;
    for (int32_t I = 0; I < Headings.Count() && Headings.Item(I)->StringNo <= FirstString; ++I) {
        const TSceneHashiraKind K = Headings.Item(I)->SceneHashiraKind;
        if (K != hkNone && K != hkNoNumber) SceneBefore = true;
    }
    if (SceneBefore) {
        const int32_t Owner = Headings.StringNoToHeadingNo(FirstString, true);
        if (Owner >= 0) Append(Owner);
    }
    // Then every numbered scene that begins further down the page.
    for (int32_t LineNo = Start + 1; LineNo <= End && LineNo < Analyze.LineCount(); ++LineNo) {
        const int32_t StringNo = StringOfLine(Analyze, LineNo);
        if (FirstLineOfString(Analyze, StringNo) != LineNo) continue;
        if (Headings.StringNoToHeadingStringNo(StringNo) != StringNo) continue;
        const int32_t SceneNo = Headings.StringNoToHeadingNo(StringNo, true);
        if (SceneNo >= 0) Append(SceneNo);
    }
}

void TEditWorkNombre::RefreshNombrePartition(int32_t ViewPaperNo, int32_t PageNoInPaper, int32_t PartitionNoInPage) {
    if (!FWork || !FWork->Now.PaperVisible) return;
    RNombreData& D = FNombreData;
    const RWorkStyle& S = FWork->WorkStyle;
    const int32_t Index = PageIndexOf(ViewPaperNo, PageNoInPaper);
    RefreshPaperNumber(ViewPaperNo);
    if (D.NeedPartitionNumber)
        D.PartitionNumber = Index * S.PartitionCount + PartitionNoInPage + 1 + S.PartitionNombrePartitionNumberStartOffset;
    if (D.NeedPartitionNumberInPage) D.PartitionNumberInPage = PartitionNoInPage + 1;
    RefreshNombreHeaderFooterTexts(NombrePartition, 3, S.PartitionNombreHeaderLeftRightReverse,
                                   S.PartitionNombreFooterLeftRightReverse);
}
