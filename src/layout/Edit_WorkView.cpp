// The body, fixed-heading and sidebar view tables, their readers and the attribute pass.
// - The view table (AViewTable) lives on large pages (ALargeArray): a table style keeps a row for
//   every line, made afresh at each layout, and the first touch of small pages for it would be a
//   large share of such a style's start.
// - The view keeps no range of its own: lines in view and the edit range are read from the range
//   keeper (StartEnd).
// - ContinueCharIndex counts from the range's first character, also on a later row. The second part
//   of a divided ruby starts at element 1.
// - Sidebar lines (RefreshViewTableSidebar): the outline's visible headings (header hidden unless
//   the outline takes one-character heads that the body shows), the bookmarks (the first view line
//   of each marked string; a mark past the document gives an empty line), and for find one line per
//   hit (the hit's pane line). SidebarLineCount is their number; with the sidebar hidden it is 0
//   and the old rows stay.
// - The attribute pass on a sidebar line finds its row by the sidebar kind: an outline line by the
//   heading's place among all visible headings (unnumbered scenes have lines of their own, so the
//   scene number would pick the wrong line), a bookmark line by the string's place in the bookmark
//   list, none for find hits. An outline line is walked with the header hidden, as its text shows
//   it; otherwise every range would land on the characters after its own.
// - Keywords: with KeywordFontEnable, an existing option file and its keyword list, every keyword
//   in list order, matched as written, marks csKeyWord in the colours of the area (body: the
//   style's; fixed heading: the band's; sidebar: the window's). Find hits are matched with the
//   writer's find options (AppOption().FindOptions()). The fixed heading marks find hits only with
//   HeadingFixFindEnable and keywords only with HeadingFixKeywordEnable.
// - Body rows read the text and hidden elements of a string once for all its rows in view, and the
//   attribute pass finds a range's first character by search; it reads the character starts by
//   reference (CharTopElementsOfAnalyze) and the paragraph in place, never a copy (a 1 M paragraph
//   is megabytes).
// - A range is applied from the row its start falls on; in the body a range begun above the view
//   that runs into it is applied from the view's first line (its characters before the view still
//   count, a side line goes on from the row's start, a ruby keeps the part of its reading over what
//   is in view: DivideRubiStr), so a page scrolled to a run's continuation, and a printed paper
//   continuing a run of the paper before, show its dots and lines. A range wholly above the view is
//   not applied.
// - Only elements whose ranges can land on a row in view are walked (VisibleElements): the
//   automatic vertical rows (FindVerticalRowRangesIn), URLs (FindUrlRangesStartingIn), Aozora
//   notes, rubies, accents and long repeat marks (the ruby reader is asked only for rubies reaching
//   into the view, GetAozoraRubiInfos(S, Hidden, From, To)); the first run a speaker name is
//   shortened by is looked for within the name. The rows are the same as a search of the whole
//   paragraph.
// - The body's hidden mask of a paragraph of 4096 elements or more is kept with the string's entry
//   (made fresh when the string changes, as the character starts are).
// - The printer's lines are body rows (pnBody; pnOnPrinter only picks the printer's character sizes
//   in line breaking): a range runs on over their line ends as on the screen.
// - Drawing a line reads its view characters in place (ViewCharAt,
//   RLineRects::CharRectResultEnable).
// - Visible spaces and tabs: a body row takes the window-wide ViewCharOption with the pane's own
//   switches (SymbolTabVisible, SymbolHankakuSpaceVisible, SymbolZenkakuSpaceVisible:
//   PaneViewCharOption), so each pane of a divided window marks csHankakuSpace, csZenkakuSpace and
//   csTab as its style says, and looks for surrogate pairs, characters the body font lacks,
//   combining marks, emoji modifiers, joiners, variation selectors and upright Greek letters as
//   its style says; it also takes the pane state's vertical-glyph corrections, font
//   switches (VerticalYuFont and its kin, Rotate90Leading), FontName and FixedPitch: the pane's own
//   body font, where the window-wide record holds the pane applied last. Fixed-heading and sidebar
//   rows keep the window-wide record (their fonts are not the body's).

#include "layout/Edit_WorkView.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_AozoraRubi.h"
#include "document/Unit_Markup.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_Scenario.h"
#include "document/Unit_VlMarkup.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkWrap.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "layout/Edit_WinBase.h"

namespace {

bool HasRange(const AViewTable& T, int32_t Index) { return Index >= 0 && Index < static_cast<int32_t>(T.size()); }

// The outline's sidebar lines show their headings without the header, unless the outline takes
// one-character heads that the body shows.
bool OutlineHidesHeader(const RWorkStyle& S) { return !(S.OutlineKind == okOneCharHeader && !S.HeadingBodyHeaderHide); }

bool IsSmallRunStatus(const SCharStatus& S) {
    return S.Contains(csVerticalRow) || S.Contains(csSmallUpper) || S.Contains(csSmallUnder) || S.Contains(csWarichu);
}

}  // namespace

RViewCharOption PaneViewCharOption(const TWork& W) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    RViewCharOption O = ViewCharOption;
    O.SymbolTabVisible = S.SymbolTabVisible;
    O.SymbolHankakuSpaceVisible = S.SymbolHankakuSpaceVisible;
    O.SymbolZenkakuSpaceVisible = S.SymbolZenkakuSpaceVisible;
    // Which characters the scan looks into: without these a surrogate pair, a character the body
    // font lacks, a combining mark or a Greek letter in vertical writing is never told apart, and
    // its background, fallback font and upright setting never show.
    O.AdvancedUnicodeEnable = S.AdvancedUnicodeEnable;
    O.SurrogateResearchEnable = S.SurrogateResearchEnable;
    O.FallbackResearchEnable = S.FallbackResearchEnable;
    O.CombiningResearchEnable = S.CombiningResearchEnable;
    O.EmojiModifierResearchEnable = S.EmojiModifierResearchEnable;
    O.ZeroWidthJoinerResearchEnable = S.ZeroWidthJoinerResearchEnable;
    O.VariationSelectorResearchEnable = S.VariationSelectorResearchEnable;
    O.VerticalGreeceEnable = S.VerticalGreece;
    static_cast<RVerticalGlyphCorrections&>(O) = N;
    O.VerticalYuFont = N.VerticalYuFont;
    O.Rotate90Leading = N.Rotate90Leading;
    O.VerticalFallBackYuFont = N.VerticalFallBackYuFont;
    O.VerticalVLPGothic = N.VerticalVLPGothic;
    O.VerticalVLGothic = N.VerticalVLGothic;
    O.GDIVerticalGennoFont = N.GDIVerticalGennoFont;
    O.MicrosoftPrinttoPDFVerticalNoto = N.MicrosoftPrinttoPDFVerticalNoto;
    O.FontName = N.FontName;
    O.FixedPitch = N.FixedPitch;
    return O;
}

int32_t TEditWorkView::ViewStartLineNo() const { return FWork->StartEnd->FViewStartLineNo; }
int32_t TEditWorkView::ViewLineCount() const { return FWork->StartEnd->FViewLineCount; }
int32_t TEditWorkView::EditStartLineNo() const { return FWork->StartEnd->FEditStartLineNo; }
int32_t TEditWorkView::EditEndLineNo() const { return FWork->StartEnd->FEditEndLineNo; }

String TEditWorkView::ViewLineText(int32_t LineNo) const {
    TEditWorkAnalyze& A = *FWork->Analyze;
    const int32_t StringNo = A.LineInfoList()->LineNoToStringNo(LineNo);
    if (StringNo < 0) return String();
    return ViewLineText(LineNo, A.StringNoText(StringNo), A.GetHiddenElements(StringNo, pnBody));
}

String TEditWorkView::ViewLineText(int32_t LineNo, const String& S, const ABoolean& Hidden) const {
    TEditWorkAnalyze& A = *FWork->Analyze;
    const int32_t First = A.LineInfoList()->StartElement(LineNo), Last = A.LineInfoList()->EndElement(LineNo);
    String R;
    for (int32_t E = std::max(First, 1); E <= Last && E <= static_cast<int32_t>(S.size()); ++E)
        if (!(E < static_cast<int32_t>(Hidden.size()) && Hidden[E])) R += S[E - 1];
    return R;
}

// ---------------------------------------------------------------------------------------------
// Building

void TEditWorkView::RefreshViewTableBody() {
    TEditWorkAnalyze& A = *FWork->Analyze;
    TLineInfoList& Lines = *A.LineInfoList();
    TStringInfoList& Strings = *A.StringInfoList();
    const RWorkStyle& S = FWork->WorkStyle;
    // Made fresh, not copied from a blank row (a table style has a row for every line).
    FViewTableBody.clear();
    FViewTableBody.resize(static_cast<size_t>(std::max(ViewLineCount(), 0)));
    if (ViewLineCount() <= 0 || Lines.Count() == 0) return;
    // A table-cell view keeps a row for every line but lays out only the lines its visible
    // partitions can show (the others stay empty, as lines outside the edit range do).
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    const int32_t BuildFirst = S.CellEnable ? std::max(SE.FCellBuildStartLineNo, ViewStartLineNo()) : ViewStartLineNo();
    const int32_t BuildLast = std::min(S.CellEnable ? SE.FCellBuildEndLineNo : INT32_MAX,
                                       std::min(ViewStartLineNo() + ViewLineCount() - 1, Lines.Count() - 1));
    auto Built = [&](int32_t L) {
        return L >= BuildFirst && L <= BuildLast && L >= EditStartLineNo() && L <= EditEndLineNo();
    };
    const int32_t First = Lines.LineNoToStringNo(BuildFirst);
    const int32_t Last = std::min(Lines.LineNoToStringNo(BuildLast), A.StringCount() - 1);
    // The text and hidden elements of the string of the rows being built, read once for all its
    // rows: a long paragraph fills the page with rows of one string.
    int32_t TextStringNo = -1;
    const String* Text = nullptr;
    ABoolean Hidden;
    const RViewCharOption CharOption = PaneViewCharOption(*FWork);
    for (int32_t I = 0; I < ViewLineCount(); ++I) {
        const int32_t L = ViewStartLineNo() + I;
        RViewLine& Row = FViewTableBody[I];
        if (!Built(L)) {
            Row.ViewCharLength = 0;
            Row.ViewHankakuLength = 0;
            continue;
        }
        if (Lines.ViewLineCashExists(L)) {
            Row = Lines.GetViewLineChash(L);
            continue;
        }
        Row.Init();
        if (const int32_t StringNo = Lines.LineNoToStringNo(L); StringNo != TextStringNo) {
            TextStringNo = StringNo;
            static const String Empty;
            Text = StringNo >= 0 && StringNo < A.StringCount() ? &A.TextList->Strings(StringNo) : &Empty;
            Hidden = A.GetHiddenElements(StringNo, pnBody);
        }
        Row.ViewText = ViewLineText(L, *Text, Hidden);
        Row.ViewCharTopElements = CalcCharTopElements(Row.ViewText);
        Row.ViewCharLength = static_cast<int32_t>(Row.ViewCharTopElements.size());
        Row.ViewChars = MakeViewChars(Row.ViewText, Row.ViewCharTopElements, S.Vertical, S.KutotenKagikakkoEnable, S.DashEnable, S.ThreePointLeaderEnable,
                                      &FWork->Wrap->BodyMeasure, CharOption);
        Row.ViewHankakuLength = GetHankakuLength(Row.ViewText);
        Strings.SetViewCashEnable(Lines.LineNoToStringNo(L), false);
    }
    for (int32_t StringNo = std::max(First, 0); StringNo <= Last; ++StringNo) {
        if (Strings.GetViewCashEnable(StringNo)) continue;
        if (S.CellEnable && Strings.IsCellMarkup(StringNo)) continue;
        ClearRubisAndDecoLinesOfString(StringNo);
        RefreshStringNo(pnBody, StringNo, S.Vertical, FWork->Now.VerticalRowAuto, S.SerifuNameRestoreEnable,
                        FViewTableBody);
    }
    // The line table keeps the laid-out lines of a page or so on each side of this one: going
    // back and forth finds them, reading on drops the far ones.
    int32_t Shown = 0;
    for (const RViewLine& Row : FViewTableBody) Shown += std::max(Row.ViewCharLength, 0) + 1;
    Lines.SetViewLineCashLimit(4 * Shown);
    for (int32_t I = 0; I < ViewLineCount(); ++I) {
        const int32_t L = ViewStartLineNo() + I;
        if (!Built(L) || Lines.ViewLineCashExists(L)) continue;
        Lines.ReflectViewLineChash(L, FViewTableBody[I]);
        ReflectStringViewCashEnable(L);
    }
}

void TEditWorkView::ClearRubisAndDecoLinesOfString(int32_t StringNo) {
    TLineInfoList& Lines = *FWork->Analyze->LineInfoList();
    const int32_t First = Lines.StringNoToLineNo(StringNo);
    if (First < 0) return;
    const int32_t Count = Lines.LineCountOfString(StringNo);
    for (int32_t L = First; L < First + Count; ++L) {
        const int32_t I = L - ViewStartLineNo();
        if (!HasRange(FViewTableBody, I)) continue;
        FViewTableBody[I].ViewRubis.clear();
        FViewTableBody[I].ViewDecoLines.clear();
    }
}

void TEditWorkView::ReflectStringViewCashEnable(int32_t LineNo) {
    TLineInfoList& Lines = *FWork->Analyze->LineInfoList();
    const int32_t StringNo = Lines.LineNoToStringNo(LineNo);
    if (StringNo < 0) return;
    bool All = true;
    if (FWork->WorkStyle.WrapKind != wrNone) {
        const int32_t First = LineNo - Lines.LineNoInString(LineNo);
        const int32_t Count = Lines.LineCountOfString(StringNo);
        for (int32_t L = First; L < First + Count && All; ++L) All = Lines.ViewLineCashExists(L);
    }
    if (All) FWork->Analyze->StringInfoList()->SetViewCashEnable(StringNo, true);
}

void TEditWorkView::RefreshViewTableHeadingFix() {
    const int32_t StringNo = FWork->Now.HeadingStringNo;
    if (!FWork->Now.HeadingFixVisible || StringNo < 0) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const String S = A.StringNoText(StringNo);
    const ABoolean Hidden = A.GetHiddenElements(StringNo, pnHeadingFix);
    String Text;
    for (int32_t E = 1; E <= static_cast<int32_t>(S.size()); ++E)
        if (!(E < static_cast<int32_t>(Hidden.size()) && Hidden[E])) Text += S[E - 1];
    FViewTableHeadingFix.assign(1, RViewLine());
    RViewLine& Row = FViewTableHeadingFix[0];
    Row.ReflectViewLine(Text);
    Row.ViewChars = MakeViewChars(Text, Row.ViewCharTopElements, FWork->Now.HeadingFixVertical, false, false, false);
    RefreshStringNo(pnHeadingFix, StringNo, FWork->Now.HeadingFixVertical, FWork->Now.HeadingFixAutoVerticalRow, false,
                    FViewTableHeadingFix);
    // The band's sizes are measured from this row: a new text with the old heading's sizes piles
    // its characters up (a chapter move, an edit or an undo changes the text alone).
    if (FWork->Wrap) FWork->Wrap->RefreshCharSizeHeadingFix();
}

void TEditWorkView::RefreshViewTableSidebar() {
    if (!FWin) return;
    RWinNow& W = FWin->Now;
    W.SidebarLineCount = 0;
    if (!W.ShowSidebar) return;
    FViewTableSidebar.clear();
    TEditWorkAnalyze& A = *FWork->Analyze;
    const RWorkStyle& S = FWork->WorkStyle;
    std::vector<std::pair<String, int32_t>> Lines;  // text and string of each line
    switch (W.SidebarKind) {
        case sbOutline:
            if (S.OutlineEnable && A.HeadingInfoList()) {
                const bool HideHeader = OutlineHidesHeader(S);
                const THeadingInfoList& Headings = *A.HeadingInfoList();
                for (int32_t K = 0; K < Headings.HeadingCount(); ++K)
                    Lines.emplace_back(A.ViewHeadingTextOfHeandingNo(K, HideHeader),
                                       Headings.HeadingViewLineNoToStringNo(K));
            }
            break;
        case sbBookmark:
            if (FWork->TextFile) {
                const TEditFileOption& Option = *FWork->TextFile->Option();
                for (int32_t K = 0; K < Option.BookmarkCount(); ++K) {
                    const int32_t StringNo = Option.BookmarkIndexToStringNo(K);
                    Lines.emplace_back(ViewLineText(A.LineInfoList()->StringNoToLineNo(StringNo)), StringNo);
                }
            }
            break;
        case sbFind:
            // One line per hit, the hit's line of the pane; the hits are found again first, so
            // they follow the text as it is now.
            if (TSidebarFindHits* Find = FWin->SidebarFindHits()) {
                Find->RefreshFindInfo();
                for (int32_t K = 0; K < Find->FindCount(); ++K)
                    Lines.emplace_back(Find->FindViewLineStr(K), Find->FindStringPoint(K).StringNo);
            }
            break;
        default:  // other kinds list no document lines
            break;
    }
    W.SidebarLineCount = static_cast<int32_t>(Lines.size());
    FViewTableSidebar.assign(Lines.size(), RViewLine());
    for (size_t K = 0; K < Lines.size(); ++K) FillSidebarRow(FViewTableSidebar[K], Lines[K].first);
    for (const auto& [Text, StringNo] : Lines)
        if (StringNo >= 0 && StringNo < A.StringCount())
            RefreshStringNo(pnSidebar, StringNo, false, false, false, FViewTableSidebar);
}

void TEditWorkView::FillSidebarRow(RViewLine& Row, const String& Text) {
    Row.ReflectViewLine(Text);
    Row.ViewChars = MakeViewChars(Text, Row.ViewCharTopElements, false, false, false, false);
}

bool TEditWorkView::InsertSidebarBookmarkRow(int32_t Row) {
    if (!FWin || !FWin->Now.ShowSidebar || FWin->Now.SidebarKind != sbBookmark || !FWork->TextFile) return false;
    const TEditFileOption& Option = *FWork->TextFile->Option();
    if (Row < 0 || Row >= Option.BookmarkCount() || Option.BookmarkCount() != static_cast<int32_t>(FViewTableSidebar.size()) + 1)
        return false;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const int32_t StringNo = Option.BookmarkIndexToStringNo(Row);
    auto At = FViewTableSidebar.insert(FViewTableSidebar.begin() + Row, RViewLine());
    FillSidebarRow(*At, ViewLineText(A.LineInfoList()->StringNoToLineNo(StringNo)));
    FWin->Now.SidebarLineCount = static_cast<int32_t>(FViewTableSidebar.size());
    if (StringNo >= 0 && StringNo < A.StringCount())
        RefreshStringNo(pnSidebar, StringNo, false, false, false, FViewTableSidebar);
    return true;
}

bool TEditWorkView::RemoveSidebarBookmarkRow(int32_t Row) {
    if (!FWin || !FWin->Now.ShowSidebar || FWin->Now.SidebarKind != sbBookmark || !FWork->TextFile) return false;
    if (Row < 0 || Row >= static_cast<int32_t>(FViewTableSidebar.size()) ||
        FWork->TextFile->Option()->BookmarkCount() != static_cast<int32_t>(FViewTableSidebar.size()) - 1)
        return false;
    FViewTableSidebar.erase(FViewTableSidebar.begin() + Row);
    FWin->Now.SidebarLineCount = static_cast<int32_t>(FViewTableSidebar.size());
    return true;
}

int32_t TEditWorkView::SidebarRowOfString(int32_t StringNo, int32_t StartElement) const {
    TEditWorkAnalyze& A = *FWork->Analyze;
    switch (FWin ? FWin->Now.SidebarKind : sbFile) {
        case sbOutline:
            // The outline's lines are the visible headings in order, scenes without a number
            // among them: a heading's line is its place among all of them, not its scene number.
            return A.HeadingInfoList() ? A.HeadingInfoList()->StringNoToHeadingNo(StringNo, false) : 0;
        case sbBookmark:
            return FWork->TextFile ? FWork->TextFile->Option()->BookmarkIndexOf(StringNo) : -1;
        case sbFind: {
            // The line of the hit that starts where the range starts: other ranges of the
            // string are not on a find line of their own.
            const TSidebarFindHits* Find = FWin->SidebarFindHits();
            return Find ? Find->StringPointToFindIndex(MakeStringPoint(StartElement, StringNo)) : -1;
        }
        default:
            return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The attribute pass

void TEditWorkView::RefreshStringNo(TPain Pain, int32_t StringNo, bool Vertical, bool VerticalRowAuto,
                                    bool SerifuNameRestore, AViewTable& ViewTable) {
    TEditWorkAnalyze& A = *FWork->Analyze;
    if (StringNo < 0 || StringNo >= A.StringCount() || !FWork->TextFile) return;
    // Read in place: a copy of a long paragraph for every pass over it is not free.
    const String& S = A.TextList->Strings(StringNo);
    if (S.empty()) return;
    const RWorkStyle& St = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    // An outline line of the sidebar shows its heading without the header, as the fixed heading
    // does: its characters are walked with the header hidden, or every range would land on the
    // characters after its own.
    const bool HeaderHidden = Pain == pnSidebar && FWin && FWin->Now.SidebarKind == sbOutline && OutlineHidesHeader(St);
    const ABoolean Hidden = A.GetHiddenElements(StringNo, HeaderHidden ? pnHeadingFix : Pain);
    AInteger TopsStorage;
    const AInteger& Tops = A.CharTopElementsOfAnalyze(StringNo, Pain, Hidden, TopsStorage);
    const RRange Whole{1, static_cast<int32_t>(S.size())};
    RViewCharValue V;
    auto Apply = [&](const RRange& R, const RViewCharValue& Value, int32_t NoteNumber = 0) {
        ReflectViewCharValueOfRange(Pain, ViewTable, S, StringNo, NoteNumber, Tops, R, Value);
    };

    // 1. Automatic vertical rows. A range is applied from the row of its start only, so in the
    // body only the runs that start on a row in view are looked for: one paragraph may run for
    // thousands of rows.
    const bool AutoRuns = VerticalRowAuto && Vertical;
    if (AutoRuns) {
        int32_t From = 1, To = INT32_MAX;
        if (Pain == pnBody || Pain == pnOnPrinter) VisibleElements(StringNo, From, To);
        const ARange Runs = FindVerticalRowRangesIn(S, St.VerticalRowMaxCharLength, Tops, From, To, false);
        for (const RRange& R : Runs) {
            V.Init();
            V.Status.Include(csVerticalRow);
            Apply(R, V);
        }
    }
    // 2. - 3. Own markup and window headings.
    if (St.VlMarkupEnable) {
        int32_t Note = A.StringInfoList()->StartNoteNumber(StringNo);
        for (RVlMarkupInfo Run : GetVlMarkupInfos(S, Hidden)) {
            if (!Vertical && Run.VerticalRow) continue;
            if (!St.EmphasisFontEnable) Run.Emphasis = false;
            V.ReflectVlMarkup(Run);
            const bool NoteRun = Run.NoteTarget && N.NoteEnable;
            if (NoteRun) {
                V.NoteNumber = Note;
                if (St.NoteTargetBackColor != 0) {
                    V.BackColor = St.NoteTargetBackColor;
                    V.BackOpacity = St.NoteTargetBackOpacity;
                }
                if (LinePropertyHasLine(St.NoteTargetLineProperty)) V.LineProperty = St.NoteTargetLineProperty;
            }
            const RRange R{Run.TargetStartElement, Run.TargetEndElement};
            Apply(R, V, NoteRun ? Note : 0);
            if (!V.RubiStr.empty() && !V.RubiStrReverse.empty()) {
                V.RubiStr.clear();
                Apply(R, V, NoteRun ? Note : 0);
            }
            if (NoteRun) ++Note;
        }
        const RMadomidashi Mado = A.StringInfoList()->GetMadomidashi(StringNo);
        if (Mado.Enable) {
            V.Init();
            V.Status.Include(csMadomidashi);
            V.FontScale = Mado.MadomidashiFontScale;
            Apply(RRange{Mado.MadomidashiTargetStartElement, Mado.MadomidashiTargetEndElement}, V);
        }
    }
    // 4. - 7. Aozora notes, rubies, accents and long repeat marks. In the body a range is applied
    // to the rows in view only (from the first in view when it began above it): those that reach
    // no row in view are passed over before their values are made (a paragraph may hold tens of
    // thousands of rubies).
    if (St.AozoraMarkupEnable) {
        int32_t From = 1, To = INT32_MAX;
        if (Pain == pnBody || Pain == pnOnPrinter) VisibleElements(StringNo, From, To);
        const auto InView = [From, To](int32_t Start, int32_t End) { return From <= End && Start <= To; };
        const RMadomidashi Window = A.StringInfoList()->GetMadomidashi(StringNo);
        const int32_t WindowHeadingStart = Window.Enable ? Window.MadomidashiTargetStartElement : -1;
        for (const RAozoraMarkupInfo& Note : GetAozoraMarkupInfos(S, false, St.Vertical, Hidden)) {
            if (!InView(Note.TargetStartElement, Note.TargetEndElement)) continue;
            const TAozoraKind K = Note.Kind;
            if ((Pain == pnSidebar || Pain == pnHeadingFix) &&
                (K == akHeading3 || K == akHeading2 || K == akHeading1 || K == akHeadingInLine3 ||
                 K == akHeadingInLine2 || K == akHeadingInLine1))
                continue;
            if (K == akRubiLeft || K == akRubiLeftRange || K == akChukiRange || K == akChukiLeftRange || K == akMama ||
                K == akWaMama || K == akMamaLeft) {
                V.Init();
                V.Status.Include(csRubi);
                V.RubiStr = (K == akMama || K == akWaMama || K == akMamaLeft) ? String(u"ママ") : String(Note.Text);
                if (K == akRubiLeft || K == akRubiLeftRange || K == akMamaLeft) {
                    V.RubiStrReverse = V.RubiStr;
                    V.RubiStr.clear();
                }
            } else {
                V.ReflectAozoraMarkup(Note, St.AozoraBosenLineProperty, Vertical);
            }
            // Only the heading that opens its paragraph stands in a window beside its first two
            // lines (the one the line breaker and the indents count); one further on is an
            // ordinary heading of its line.
            if ((K == akHeadingMado3 || K == akHeadingMado2 || K == akHeadingMado1 || K == akHeadingMado0) &&
                WindowHeadingStart == Note.TargetStartElement)
                V.Status.Include(csMadomidashi);
            Apply(RRange{Note.TargetStartElement, Note.TargetEndElement}, V);
        }
        for (const RAozoraMarkupInfo& Rubi : GetAozoraRubiInfos(S, Hidden, From, To)) {
            V.Init();
            V.Status.Include(csRubi);
            V.RubiStr = AozoraRubiShownText(Rubi.Text);
            Apply(RRange{Rubi.TargetStartElement, Rubi.TargetEndElement}, V);
        }
        for (const RAozoraAccent& Accent : GetAozoraAccents(S, Hidden)) {
            if (!InView(Accent.ElementEndex, Accent.ElementEndex)) continue;
            V.Init();
            V.Status.Include(csAccent);
            V.ReplaceChar = Accent.ReplaceChar;
            Apply(RRange{Accent.ElementEndex, Accent.ElementEndex}, V);
        }
        for (const RAozoraKunojiten& Mark : GetAozoraKunojitens(S, Hidden)) {
            if (!InView(Mark.Range().StartPosition, Mark.Range().EndPosition)) continue;
            V.Init();
            // The "／" shows the mark itself; its "″" and "＼" are hidden.
            if (Mark.Kind == kjNormal) {
                V.Status.Include(csKunojiten);
                V.ReplaceChar = u"〱";
            }
            if (Mark.Kind == kjDakuten) {
                V.Status.Include(csKunojitenDakuten);
                V.ReplaceChar = u"〲";
            }
            Apply(Mark.Range(), V);
        }
    }
    // 8. Web-novel markup.
    if (St.NovelMarkupEnable)
        for (const RNovelMarkupInfo& Run : GetNovelMarkupInfos(S, N.MarkupStatus, Hidden)) {
            V.ReflectNovelMarkup(Run);
            Apply(RRange{Run.TargetStartElement, Run.TargetEndElement}, V);
        }
    // 9. - 10. Font scales of headings and paragraphs.
    THeadingInfoList* Headings = A.HeadingInfoList();
    if (St.HeadingBodyFontScaleupEnable && St.OutlineEnable && Headings && A.StringInfoList()->IsHeading(StringNo) &&
        Headings->StringNoToOutlineLevel(StringNo) >= 1) {
        V.Init();
        V.Status.Include(csFontScale);
        V.FontScale = A.GetHeadingBodyFontScale(StringNo);
        Apply(Whole, V);
    }
    if (N.MarkupStatus.Enable && A.StringInfoList()->FontScale(StringNo) != 0) {
        V.Init();
        V.Status.Include(csFontScale);
        V.FontScale = A.StringInfoList()->FontScale(StringNo);
        Apply(Whole, V);
    }
    // 11. Find hits, with the find options the writer chose.
    // The fixed heading marks hits and keywords only with switches of its own.
    if (St.FindFontEnable && (Pain != pnHeadingFix || St.HeadingFixFindEnable) && FWin && !FWin->FindText.empty() &&
        (!FWin->Printing || St.FindFontPrint)) {
        V.Init();
        V.Status.Include(csFind);
        if (Pain == pnHeadingFix)
            V.ReflectColorAndLine(St.HeadingFixFindTextColor, St.HeadingFixFindBackColor, St.HeadingFixFindBackOpacity,
                                  St.HeadingFixFindLineProperty);
        else
            V.ReflectColorAndLine(St.FindFontTextColor, St.FindFontBackColor, St.FindFontBackOpacity,
                                  St.FindFontLineProperty);
        for (const RRange& R : FindAllTextRangesFolding(FWin->FindText, S, AppOption().FindOptions(), Hidden)) Apply(R, V);
    }
    // 12. Keywords of the document's option file, in list order, matched as they are written.
    const TEditFileOption* Option = FWork->TextFile->Option();
    if (St.KeywordFontEnable && (Pain != pnHeadingFix || St.HeadingFixKeywordEnable) && Option &&
        Option->IniFileExists() && Option->Keyword()) {
        V.Init();
        V.Status.Include(csKeyWord);
        if (Pain == pnSidebar && FWin)
            V.ReflectColorAndLine(FWin->Now.SidebarKeywordTextColor, FWin->Now.SidebarKeywordBackColor,
                                  FWin->Now.SidebarKeywordBackOpacity, FWin->Now.SidebarKeywordLine);
        else if (Pain == pnHeadingFix)
            V.ReflectColorAndLine(St.HeadingFixKeywordTextColor, St.HeadingFixKeywordBackColor,
                                  St.HeadingFixKeywordBackOpacity, St.HeadingFixKeywordLineProperty);
        else
            V.ReflectColorAndLine(St.KeywordFontTextColor, St.KeywordFontBackColor, St.KeywordFontBackOpacity,
                                  St.KeywordFontLineProperty);
        const TStringList& Keywords = *Option->Keyword();
        for (int32_t K = 0; K < Keywords.Count(); ++K)
            for (const RRange& R : FindAllTextRanges(Keywords.Strings(K), S, SFindOption(), Hidden)) Apply(R, V);
    }
    // 13. Mail addresses and URLs.
    if (St.MailFontEnable) {
        V.Init();
        V.Status.Include(csMail);
        V.ReflectColorAndLine(St.MailFontTextColor, St.MailFontBackColor, St.MailFontBackOpacity, St.MailFontLineProperty);
        for (const RRange& R : FindMailAddressRanges(S, Hidden)) Apply(R, V);
    }
    if (St.UrlFontEnable) {
        V.Init();
        V.Status.Include(csUrl);
        V.ReflectColorAndLine(St.UrlFontTextColor, St.UrlFontBackColor, St.UrlFontBackOpacity, St.UrlFontLineProperty);
        // Only the URLs that start on a row in view can be applied (as the automatic rows above).
        int32_t From = 1, To = INT32_MAX;
        if (Pain == pnBody || Pain == pnOnPrinter) VisibleElements(StringNo, From, To);
        for (const RRange& R : FindUrlRangesStartingIn(S, Hidden, From, To)) Apply(R, V);
    }
    // 14. Speaker names.
    if (SerifuNameRestore) {
        int32_t Length = SerifuNameCharLength(S, St.SerifuAcrossMultiStringEnable, N.MarkupStatus);
        if (Length > 0) {
            const int32_t Start = N.MarkupStatus.Enable ? BodyTopElement(S, N.MarkupStatus) : 1;
            V.Init();
            V.Status.Include(csSerifuName);
            Apply(RRange{Start, Start + Length - 1}, V);
            if (!(St.CellEnable && A.StringInfoList()->IsSubCell(StringNo))) {
                // The paragraph's first run counts when it starts within the name.
                const ARange First =
                    AutoRuns ? FindVerticalRowRangesIn(S, St.VerticalRowMaxCharLength, Tops, 1, Length, true) : ARange();
                if (!First.empty() && First[0].StartPosition > 0) Length -= First[0].Length() - 1;
                const int32_t R = St.SerifuNameRestoreCharLength;
                const int32_t LastChar = Start + Length - 1;
                auto Restore = [&](int32_t Element, int32_t Cells) {
                    V.SerifuNameRestoreCharLength = Cells;
                    Apply(RRange{Element, Element}, V);
                };
                const RSerifuNameCells Cells =
                    SerifuNameRestoreCells(Length, R, St.SerifuName3CharRestoreEnable, St.SerifuNameBottomAlignmentEnable,
                                           St.SerifuTriggerKind == sftDivide);
                if (Cells.First > 1) Restore(Start, Cells.First);
                if (Cells.Last > 1) Restore(LastChar, Cells.Last);
            }
        }
    }
}

void TEditWorkView::VisibleElements(int32_t StringNo, int32_t& FromElement, int32_t& ToElement) const {
    // The line a range is applied from is the last line of the string, up to the edit range's
    // end, that starts at or before the range's start (StringPointToLineNo).
    const TLineInfoList& Lines = *FWork->Analyze->LineInfoList();
    const int32_t First = Lines.StringNoToLineNo(StringNo);
    if (First < 0) return;
    const int32_t Last = std::min(Lines.GetEndLineNoOfStringNo(StringNo), std::max(EditEndLineNo(), First));
    const int32_t ViewFirst = ViewStartLineNo(), ViewLast = ViewStartLineNo() + ViewLineCount() - 1;
    if (ViewFirst > Last || ViewLast < First) return;
    if (ViewFirst > First) FromElement = Lines.StartElement(ViewFirst);
    if (ViewLast < Last) ToElement = Lines.StartElement(ViewLast + 1) - 1;
}

void TEditWorkView::ReflectViewCharValueOfRange(TPain Pain, AViewTable& T, const String& S, int32_t StringNo,
                                                int32_t NoteNumber, const AInteger& CharTops, const RRange& Range,
                                                const RViewCharValue& Value) {
    int32_t Start = Range.StartPosition;
    const int32_t End = Range.EndPosition;
    if (Pain == pnNone || S.empty() || T.empty() || CharTops.empty() || !(0 < Start && Start <= End) ||
        Start > static_cast<int32_t>(S.size()))
        return;
    // A range that opens on hidden elements begins at its first shown character (a ruby whose bar
    // stands before a note, "｜［＃縦中横］29［＃縦中横終わり］《にじゅうく》", was never opened).
    if (const auto First = std::lower_bound(CharTops.begin(), CharTops.end(), Start);
        First != CharTops.end() && *First > Start && *First <= End)
        Start = *First;
    TEditWorkAnalyze& A = *FWork->Analyze;
    TLineInfoList& Lines = *A.LineInfoList();
    // The printer lays out the body too: its rows are the body table's, and a range runs on over
    // their line ends as on the screen.
    const bool Body = Pain == pnBody || Pain == pnOnPrinter;
    const int32_t L = A.StringPointToLineNo(MakeStringPoint(Start, StringNo));
    int32_t R = 0;
    // The line the walk begins on: the range's first, or the view's first when the range began
    // above it and runs on into it (a page scrolled to the range's continuation, a paper printed
    // after the one the range began on).
    int32_t From = L;
    if (Body) {
        R = PainLineNoToViewTableLineIndex(pnBody, L);
        const int32_t V = ViewStartLineNo();
        if (R < 0 && V >= 0 && Lines.StartElement(V) <= End && V <= Lines.GetEndLineNoOfStringNo(StringNo)) {
            R = 0;
            From = V;
        }
    } else if (Pain == pnSidebar) {
        R = SidebarRowOfString(StringNo, Start);
    }
    if (!HasRange(T, R)) return;

    // A find line, like a body row, is one line of the string: its characters start at the
    // line's first element.
    const bool LineRow = Body || (Pain == pnSidebar && FWin && FWin->Now.SidebarKind == sbFind);
    size_t K = 0;
    if (LineRow)  // the characters rise along the string: searched, for a long paragraph's sake
        K = static_cast<size_t>(std::lower_bound(CharTops.begin(), CharTops.end(), Lines.StartElement(From)) - CharTops.begin());
    const bool Ruby = !Value.RubiStr.empty();
    const bool RubyReverse = !Ruby && !Value.RubiStrReverse.empty();
    String RubyText = Ruby ? Value.RubiStr : Value.RubiStrReverse;
    int32_t RubyStart = Start;  // where the base of RubyText begins
    const bool Line = LinePropertyHasLine(Value.LineProperty);
    const bool Small = IsSmallRunStatus(Value.Status);
    int32_t J = 1, RunCount = 0, InRange = 0, RubiIndex = -1;
    if (From != L) {
        // Continued from above the view: the characters before it count, the side line goes on
        // from the row's start, and the ruby keeps the part of its reading over what is in view.
        InRange = static_cast<int32_t>(K - (std::lower_bound(CharTops.begin(), CharTops.end(), Start) - CharTops.begin()));
        if (Line) T[R].AddViewDecoLine(1, Value.LineProperty, true);
        if ((Ruby || RubyReverse) && InRange > 0) {
            int32_t Before = InRange;
            String Above;
            RViewLine::DivideRubiStr(S, String(RubyText), Start, End, Before, Above, RubyText);
            RubyStart = Lines.StartElement(From);
        }
    }
    String RunText;
    float Ratio = 1.0f;
    // A row where the base of the ruby breaks keeps the share of the reading over its characters
    // (to J, the base going on at element Next); the rest is left for the rows after.
    auto KeepRubyShare = [&](RViewLine& Row, int32_t J, int32_t Next) {
        if (!(Ruby || RubyReverse) || Row.ViewRubis.empty() || RubiIndex < 0 || Next > End) return;
        int32_t FirstLength = J - Row.ViewRubis[RubiIndex].TargetStartCharIndex + 1;
        String FirstRubi, Rest;
        RViewLine::DivideRubiStr(S, RubyText, RubyStart, End, FirstLength, FirstRubi, Rest);
        Row.ReflectViewRubiEndCharIndexRubiStr(RubiIndex, J, Next - 1, FirstRubi);
        RubyText = std::move(Rest);
        RubyStart = Next;
        RubiIndex = -1;
    };
    while (K < CharTops.size() && HasRange(T, R)) {
        RViewLine& Row = T[R];
        if (J < 1 || J > Row.ViewCharLength || J >= static_cast<int32_t>(Row.ViewChars.size())) break;
        const int32_t E = CharTops[K];
        if (Start <= E && E <= End) {
            RViewChar& C = Row.ViewChars[J];
            ++InRange;
            if (Start < End) {
                C.ContinueKind = E == Start ? cnkStart : E == End ? cnkEnd : cnkMiddle;
                C.ContinueCharIndex = InRange;
            } else {
                C.ContinueKind = cnkOne;
                C.ContinueCharIndex = 1;
            }
            C.ReflectValues(Value);
            if (FWork->Now.NoteEnable && Value.Status.Contains(csNoteTarget)) {
                if (E == Start)
                    C.NoteMark = Start == End || FWork->WorkStyle.NotemarkPosition == npnTopLineSpace;
                else if (E == End)
                    C.NoteMark = FWork->WorkStyle.NotemarkPosition == npnBottomInLine;
                C.NoteNumber = NoteNumber;
            }
            if (Small) {
                C.SmallChar.No = ++RunCount;
                RunText += C.OneChar;
                if (E == End) {
                    for (int32_t I = J - RunCount + 1; I <= J; ++I) {
                        if (I < 1) continue;
                        Row.ViewChars[I].SmallChar.Length = RunCount;
                        Row.ViewChars[I].SmallChar.AllStr = RunText;
                    }
                    const TSmallCharKind Kind = C.SmallChar.Kind;
                    if (Kind == sckSmallUpper || Kind == sckSmallUnder) {
                        const int32_t FirstOfRun = J - RunCount + 1;
                        for (int32_t I = std::max(FirstOfRun, 1); I <= J; ++I) Row.ViewChars[I].DelStatus(csVerticalRow);
                        if (FirstOfRun > 1 && Row.ViewChars[FirstOfRun - 1].SmallChar.Kind == sckVerticalRow) {
                            Row.ViewChars[FirstOfRun - 1].DelStatus(csVerticalRow);
                            Row.ViewChars[FirstOfRun - 1].SmallChar.Kind = sckNone;
                        }
                    }
                    return;
                }
            }
            if (Line) {
                if (E == Start) {
                    Row.AddViewDecoLine(J, Value.LineProperty, false);
                    const int32_t Elements = GetCharElementLength(S, E);
                    if (Elements >= 2 && E + Elements - 1 == End) {
                        Row.ReflectViewDecoLineEndCharIndex(J, false);
                        if (!Ruby && !RubyReverse) return;
                    }
                }
                if (E == End) {
                    Row.ReflectViewDecoLineEndCharIndex(J, false);
                    if (!Ruby && !RubyReverse) return;
                }
            }
            if (Ruby || RubyReverse) {
                if (E == Start || (J == 1 && Start < E)) {
                    Ratio = FWork->Now.FontSizeRatios.GetFontSizeRatio(C.FontScale);
                    if (Ratio <= 0) Ratio = 1.0f;
                    RubiIndex = Row.AddViewRubi(J, E, Ratio, RubyReverse);
                }
                if (E == End) {
                    if (!Row.ViewRubis.empty()) Row.ReflectViewRubiEndCharIndexRubiStr(RubiIndex, J, E, RubyText);
                    return;
                }
            }
        }
        ++K;
        if (K >= CharTops.size()) break;
        const int32_t Next = CharTops[K];
        const bool RowEnds = Body && Next > Lines.EndElement(ViewStartLineNo() + R) && Start <= E;
        // A run the row's end cuts is the row's own group, also on the table's last row (a
        // two-line note that goes on below the view or the printed page is still split in two
        // half-lines there).
        if (RowEnds && Small && RunCount > 0) {
            const TSmallCharKind Kind = Row.ViewChars[J].SmallChar.Kind;
            if (Kind == sckSmallUpper || Kind == sckSmallUnder || Kind == sckWarichu) {
                for (int32_t I = std::max(J - RunCount + 1, 1); I <= J; ++I) {
                    Row.ViewChars[I].SmallChar.Length = RunCount;
                    Row.ViewChars[I].SmallChar.AllStr = RunText;
                }
                RunCount = 0;
                RunText.clear();
            }
        }
        if (RowEnds && !HasRange(T, R + 1)) {
            // The view's last row: a ruby going on past it keeps its share of the reading here.
            KeepRubyShare(Row, J, Next);
            return;
        }
        if (RowEnds) {
            if (Line && !Row.ViewDecoLines.empty() && Next <= End) {
                Row.ReflectViewDecoLineEndCharIndex(J, true);
                T[R + 1].AddViewDecoLine(1, Value.LineProperty, true);
            }
            // The rest of a reading goes on with its base, which may cross further line ends (a
            // long base wraps over several rows); the next row opens its part at its first character.
            KeepRubyShare(Row, J, Next);
            ++R;
            J = 1;
        } else {
            ++J;
        }
        if (Next > End) break;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

int32_t TEditWorkView::PainLineNoToViewTableLineIndex(TPain Pain, int32_t PainLineNo) const {
    switch (Pain) {
        case pnSidebar: return PainLineNo;
        case pnBody: case pnOnPrinter: return PainLineNo - ViewStartLineNo();
        default: return 0;
    }
}

const AViewTable* TEditWorkView::GetViewTable(TPain Pain) const {
    switch (Pain) {
        case pnSidebar: return &FViewTableSidebar;
        case pnHeadingFix: return &FViewTableHeadingFix;
        case pnBody: case pnOnPrinter: return &FViewTableBody;
        default: return nullptr;
    }
}

const RViewLine* TEditWorkView::Row(TPain Pain, int32_t PainLineNo) const {
    const AViewTable* T = GetViewTable(Pain);
    if (!T) return nullptr;
    const int32_t I = PainLineNoToViewTableLineIndex(Pain, PainLineNo);
    return HasRange(*T, I) ? &(*T)[I] : nullptr;
}

RViewLine* TEditWorkView::Row(TPain Pain, int32_t PainLineNo) {
    return const_cast<RViewLine*>(static_cast<const TEditWorkView*>(this)->Row(Pain, PainLineNo));
}

void TEditWorkView::ReflectViewHankakuLengthCash(int32_t LineNo, int32_t ViewHankakuLength) {
    if (RViewLine* L = Row(pnBody, LineNo)) L->ViewHankakuLength = ViewHankakuLength;
}

int32_t TEditWorkView::GetViewLineNoTextWidthCash(TPain Pain, int32_t PainLineNo) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    return L ? L->ViewLineNoTextWidth : 0;
}

void TEditWorkView::SetViewLineNoTextWidthCash(TPain Pain, int32_t PainLineNo, int32_t TextWidth) {
    if (RViewLine* L = Row(Pain, PainLineNo)) L->ViewLineNoTextWidth = TextWidth;
}

RViewChar TEditWorkView::GetViewChar(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const {
    const RViewChar* VC = ViewCharAt(Pain, PainLineNo, CharIndex);
    return VC ? *VC : RViewChar();
}

const RViewChar* TEditWorkView::ViewCharAt(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    if (!L || CharIndex <= 0 || CharIndex > L->ViewCharLength || CharIndex >= static_cast<int32_t>(L->ViewChars.size()))
        return nullptr;
    return &L->ViewChars[static_cast<size_t>(CharIndex)];
}

String TEditWorkView::GetViewOneChar(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const {
    return GetViewChar(Pain, PainLineNo, CharIndex).OneChar;
}

int32_t TEditWorkView::GetViewCharLength(TPain Pain, int32_t PainLineNo) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    return L ? L->ViewCharLength : -1;
}

int32_t TEditWorkView::GetViewHankakuLength(int32_t LineNo) const {
    const RViewLine* L = Row(pnBody, LineNo);
    return L ? L->ViewHankakuLength : -1;
}

int32_t TEditWorkView::GetViewLineDecoLineCount(TPain Pain, int32_t PainLineNo) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    return L ? static_cast<int32_t>(L->ViewDecoLines.size()) : 0;
}

RViewDecoLine TEditWorkView::GetViewDecoLine(TPain Pain, int32_t PainLineNo, int32_t DecoLineIndex) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    if (!L || DecoLineIndex < 0 || DecoLineIndex >= static_cast<int32_t>(L->ViewDecoLines.size())) return RViewDecoLine();
    return L->ViewDecoLines[DecoLineIndex];
}

int32_t TEditWorkView::GetViewLineRubiCount(TPain Pain, int32_t PainLineNo) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    return L ? static_cast<int32_t>(L->ViewRubis.size()) : 0;
}

RViewRubi TEditWorkView::GetViewRubi(TPain Pain, int32_t PainLineNo, int32_t RubiIndex) const {
    const RViewLine* L = Row(Pain, PainLineNo);
    if (!L || RubiIndex < 0 || RubiIndex >= static_cast<int32_t>(L->ViewRubis.size())) return RViewRubi();
    return L->ViewRubis[RubiIndex];
}

int32_t TEditWorkView::GetHeadingFixViewCharLength() const {
    return FViewTableHeadingFix.empty() ? 0 : std::max(FViewTableHeadingFix[0].ViewCharLength, 0);
}

String TEditWorkView::GetHeadingFixViewText() const {
    return FViewTableHeadingFix.empty() ? String() : FViewTableHeadingFix[0].ViewText;
}

int32_t TEditWorkView::GetSidebarViewCharLength(int32_t SidebarLineNo) const {
    return HasRange(FViewTableSidebar, SidebarLineNo) ? std::max(FViewTableSidebar[SidebarLineNo].ViewCharLength, 0) : 0;
}

String TEditWorkView::GetSidebarViewText(int32_t SidebarLineNo) const {
    return HasRange(FViewTableSidebar, SidebarLineNo) ? FViewTableSidebar[SidebarLineNo].ViewText : String();
}

// ---------------------------------------------------------------------------------------------
// The size tables' access

void TEditWorkView::GetViewTextAndCharsLengthAndDimsFromCash(TPain Pain, int32_t Index, String& ViewText,
                                                             int32_t& ViewCharLength, ADim& ViewCharDims) const {
    ViewText.clear();
    ViewCharLength = 0;
    ViewCharDims.clear();
    const AViewTable* T = GetViewTable(Pain);
    if (!T || !HasRange(*T, Index)) return;
    const RViewLine& L = (*T)[Index];
    ViewText = L.ViewText;
    ViewCharLength = std::max(L.ViewCharLength, 0);
    if (Pain == pnBody)
        ViewCharDims = FWork->Analyze->LineInfoList()->GetViewCharDimsFromCash(ViewStartLineNo() + Index);
    else if (Pain != pnOnPrinter)
        ViewCharDims = L.ViewCharDims;
}

RViewChar TEditWorkView::GetViewCharFromCash(TPain Pain, int32_t Index, int32_t CharIndex) const {
    const AViewTable* T = GetViewTable(Pain);
    if (!T || !HasRange(*T, Index)) return RViewChar();
    const RViewLine& L = (*T)[Index];
    if (CharIndex <= 0 || CharIndex > L.ViewCharLength || CharIndex >= static_cast<int32_t>(L.ViewChars.size()))
        return RViewChar();
    return L.ViewChars[CharIndex];
}

int32_t TEditWorkView::GetViewCharLengthForCharSpaceWidth(TPain Pain, int32_t Index) const {
    const AViewTable* T = GetViewTable(Pain);
    return T && HasRange(*T, Index) ? std::max((*T)[Index].ViewCharLength, 0) : 0;
}

void TEditWorkView::SetViewCharDimsToCash(int32_t Index, const ADim& ViewCharDims) {
    FWork->Analyze->LineInfoList()->SetViewCharDimsToCash(ViewStartLineNo() + Index, ViewCharDims);
}
