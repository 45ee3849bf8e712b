// Paragraphs are never empty as a list; SetText splits at CR LF, CR and LF, and a final line break
// opens no paragraph ("a" CR LF reads back as "a"). Paste and every inserted text turn LF and CR
// into CR LF. Each edit step is one undo step; inline IME as in the edit part.
//
// One indent rule: a continuation line's room, its drawn start and its hit tests use indent x
// HalfFontHeight; the hanging of a line-head mark tests the room of that line. PointToCaret counts
// lines from EditRect.Top as CaretToPoint does; early in a character gives the caret before it,
// late after it (a wrapped line has no caret place after its last character: that place is the
// next line's first).
//
// A re-wrap keeps the caret and a selection at their paragraph positions, on lines that exist, so
// a text selected before the first layout (as a dialog does on opening) stays selected. Wrapping
// stores measured widths in the memo's size cache.
//
// Display lines are RMemoLineInfo records whose CharTopElements and CharWidths begin with a
// leading 0.

#include "parts/Parts_Memo.h"

#include <algorithm>
#include <cmath>

#include "base/All_Clipboard.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "parts/Form_Base.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Edit.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Timer.h"

// Edits a text of paragraphs, wraps it into display lines and handles its caret, selection,
// scrolling, undo, IME input and drawing. FTexts is the text and FMemoLineInfo is derived from it
// by AnalyzeLines, which has to run after a change of FTexts. A caret (character, line) is good
// for the current wrap alone, so positions that must outlive a wrap are kept as string points
// (element, paragraph). Typing, deleting, pasting, undo and redo end in ReplaceText, which changes
// the text, wraps, places the caret and records the step. Characters and elements count from 1,
// lines and paragraphs from 0.
TAlphaColor PartsMemoSelectColor = 0;
// A value of 0 or less makes DrawBody use 0.5; a selection colour of 0 likewise stands for the
// accent colour.
float PartsMemoSelectOpacity = 0.5f;
TAlphaColor PartsMemoCaretColor = 0;
float PartsMemoCaretOpacity = 1.0f;
// During a composition colour 0, and below it opacity 0, leave the caret as it normally looks.
TAlphaColor PartsMemoImeCaretColor = 0;
float PartsMemoImeCaretOpacity = 0;

namespace {

const String MemoFontName = u"BIZ UDゴシック";
const String CrLf = u"\r\n";
// These codes stay below 256 because PartsKeyDown adds the modifier keys as bits above them.
constexpr uint16_t VkBack = 8, VkReturn = 13, VkEscape = 27, VkPrior = 33, VkNext = 34, VkEnd = 35, VkHome = 36,
                   VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkDelete = 46;
// In milliseconds: a drag beyond the edge scrolls up to twenty lines a second.
constexpr int32_t ScrollTimerInterval = 50;

int32_t Trunc(double V) { return static_cast<int32_t>(std::trunc(V)); }
int32_t H(const TRect& R) { return R.Bottom - R.Top; }

// A strict order: equal points are not before each other, so the swaps that use it leave an empty
// range alone.
bool Before(const RStringPoint& A, const RStringPoint& B) {
    return A.StringNo < B.StringNo || (A.StringNo == B.StringNo && A.ElementIndex < B.ElementIndex);
}
// The same order for carets, usable while both belong to the current wrap.
bool CaretBefore(const RCaret& A, const RCaret& B) {
    return A.LineNo < B.LineNo || (A.LineNo == B.LineNo && A.CharIndex < B.CharIndex);
}

// Every line break (CR LF, CR, LF) as CR LF.
String NormalizeLineBreaks(const String& S) {
    String R;
    R.reserve(S.size());
    for (size_t i = 0; i < S.size(); ++i) {
        if (S[i] == u'\r') {
            // A CR writes the pair and swallows an LF right after it, so CR LF stays one break
            // while LF CR counts as two.
            R += CrLf;
            if (i + 1 < S.size() && S[i + 1] == u'\n') ++i;
        } else if (S[i] == u'\n') {
            R += CrLf;
        } else {
            R += S[i];
        }
    }
    return R;
}

// The hanging indent of a paragraph's continuation lines, in half-width units.
int32_t IndentOf(const String& P) {
    // A single character has no continuation line to indent.
    if (P.size() < 2) return 0;
    if (P[0] == u'・') return 2;
    // Looks at the first two characters alone: "1. x" and "12 x" give 3, "1 x" gives 0. The
    // full-width digits below get 4.
    if (P[0] >= u'0' && P[0] <= u'9' && String(u"0123456789.").find(P[1]) != String::npos) return 3;
    if (P[0] >= u'０' && P[0] <= u'９' && String(u"０１２３４５６７８９．").find(P[1]) != String::npos) return 4;
    return 0;
}

}  // namespace

// Index 0 of CharWidths is the leading 0, so the sum starts at 1: widths 0, 10, 20, 10 with Count
// 2 give 30. A caret at character c stands after c - 1 widths.
int32_t RMemoLineInfo::GetCharWidths(int32_t Count) const {
    int32_t w = 0;
    for (int32_t k = 1; k <= Count && k < static_cast<int32_t>(CharWidths.size()); ++k) w += CharWidths[static_cast<size_t>(k)];
    return w;
}

// CharTopElements[K] is where the character after K starts. A letter, a two-unit emoji and a
// letter give 0, 2, 4, 5, so character 3 starts at element 4. A K past the end gives the place
// behind the line.
int32_t RMemoLineInfo::CharStartElement(int32_t K) const {
    if (K <= 1) return StartElement;
    if (K - 1 < static_cast<int32_t>(CharTopElements.size())) return CharTopElements[static_cast<size_t>(K - 1)];
    return StartElement + LineTextLength;
}

// Each task gets its own copy of the two handlers, so they have to be set before the first edit is
// recorded.
void TPartsMemoUndo::UndoAddPartsEdit(const RPartsMemoTaskOption& Option) {
    auto Task = std::make_unique<TTaskPartsMemo>();
    Task->Option = Option;
    Task->ExecuteUndoEvent = ExecuteUndoEvent;
    Task->ExecuteRedoEvent = ExecuteRedoEvent;
    AddTask(std::move(Task));
}

TPartsMemo::TPartsMemo(TFormBase* Form) : TPartsBase(Form) {
    SetActiveEnable(true);
    MouseTripleClickEnable = true;
    MouseDragEnable = true;
    MouseWheelEnable = true;
    FCharSizeCash.Clear();
    FCaret.Init();
    RCust C = FCust;
    C.FontSize = 12;
    C.HalfLineSpaceRatio = 0.3f;
    C.CalcOption();
    SetCust(C);
    // Created before ClearMemo below, which empties the undo history through this pointer.
    FUndo = std::make_unique<TPartsMemoUndo>();
    // The handlers hold this memo's address; the memo owns FUndo, so they go away together.
    FUndo->ExecuteUndoEvent = [this](const RPartsMemoTaskOption& O) { UndoPartsMemo(O); };
    FUndo->ExecuteRedoEvent = [this](const RPartsMemoTaskOption& O) { RedoPartsMemo(O); };
    ClearMemo();
}

TPartsMemo::~TPartsMemo() = default;

void TPartsMemo::ReflectCust() {
    // The given font is kept only when the memo is told to and the name is not empty.
    if (!KeepsGivenFontName || FCust.FontName.empty()) FCust.FontName = MemoFontName;
    // Another font or size: the measured widths and the wrap are measured again.
    if (FCust.FontName != FMeasuredFontName || FCust.FontSize != FMeasuredFontSize) {
        FCharSizeCash.Clear();
        // Makes the next ReflectAllRect take the width as changed and wrap again, even at the same
        // size.
        FAnalyzedDrawWidth = 0;
        FMeasuredFontName = FCust.FontName;
        FMeasuredFontSize = FCust.FontSize;
    }
}

// --- Text model ---------------------------------------------------------------------------------

void TPartsMemo::ClearMemo() {
    // One empty paragraph and one line are the smallest state. Code that takes the last line or
    // clamps to LineCount() - 1 relies on it.
    FTexts.assign(1, String());
    FMemoLineInfo.assign(1, RMemoLineInfo());
    FMemoLineInfo[0].CharTopElements = {0};
    FMemoLineInfo[0].CharWidths = {0};
    // The recorded steps hold positions in the old text and would not fit a new one.
    FUndo->Clear();
    FAnalyzedDrawWidth = 0;
    FScrollVolume = 0;
    FAllLineHeight = 0;
    FCaret.Init();
    FCaretPositionX = 0;
    FIsSelected = false;
    FSelecting = false;
    if (FVScrollBar) FVScrollBar->Visible = false;
}

// A text of two empty paragraphs is not empty, since it holds a line break.
bool TPartsMemo::IsEmpty() const { return FTexts.size() == 1 && FTexts[0].empty(); }

// Breaks stand between paragraphs, with none after the last.
String TPartsMemo::GetText() const {
    String R;
    for (size_t i = 0; i < FTexts.size(); ++i) {
        if (i) R += CrLf;
        R += FTexts[i];
    }
    return R;
}

// Starts afresh: undo history, selection and scroll position are dropped, and OnEdit is not
// raised.
void TPartsMemo::SetText(const String& Value) {
    ClearMemo();
    if (Value.empty()) return;
    AString P = SplitText(NormalizeLineBreaks(Value), CrLf);
    // A final line break ends the last paragraph; it opens no new one.
    if (P.size() > 1 && P.back().empty()) P.pop_back();
    // With the last break dropped, "a" and two breaks give "a" and one empty paragraph, and a lone
    // break gives one empty paragraph.
    FTexts = P.empty() ? AString{String()} : P;
    AnalyzeLines();
}

// The entries are taken as paragraphs without being split, so they must hold no line breaks. An
// empty list leaves one empty paragraph.
void TPartsMemo::SetTexts(const AString& Value) {
    ClearMemo();
    if (Value.empty()) return;
    FTexts = Value;
    AnalyzeLines();
}

void TPartsMemo::SetTexts(const TStringList* Value) {
    if (!Value) {
        ClearMemo();
        return;
    }
    SetTexts(Value->Items());
}

String TPartsMemo::GetCommaText() const { return TStringList(FTexts).CommaText(); }

void TPartsMemo::SetCommaText(const String& Value) {
    ClearMemo();
    if (Value.empty()) return;
    TStringList L;
    L.SetCommaText(Value);
    // A list without entries still becomes one empty paragraph.
    SetTexts(L.Count() ? L.Items() : AString{String()});
}

// --- Wrapping -----------------------------------------------------------------------------------

void TPartsMemo::ReflectAllRect(const TRect& AAllRect) {
    FAllRect = AAllRect;
    const RCust& C = FCust;
    // Half a font height is kept free on all four sides; text, caret and hit tests are placed from
    // this inner rectangle.
    FEditRect = TRect{AAllRect.Left + C.HalfFontHeight, AAllRect.Top + C.HalfFontHeight,
                      AAllRect.Right - C.HalfFontHeight, AAllRect.Bottom - C.HalfFontHeight};
    FVScrollbarBottomMargin = 3 * C.LineHeight;
    const int32_t Width = FEditRect.Right - FEditRect.Left;
    // The wrap depends on the width alone. A change of height needs just a new scroll range.
    if (Width != FAnalyzedDrawWidth) {
        FAnalyzedDrawWidth = Width;
        AnalyzeLines();
    } else {
        RefreshScrollbar();
    }
    // Whole lines in view: height 200, half line space 3 and line height 22 give 194 / 22 = 8.
    FMaxLineCount = C.LineHeight > 0 ? (H(FEditRect) - 2 * C.HalfLineSpace) / C.LineHeight : 0;
}

// For a change in measured widths that ReflectCust cannot see, as the font name and size are the
// same. The wrap is redone at once.
void TPartsMemo::RefreshCharSize() {
    FCharSizeCash.Clear();
    AnalyzeLines();
}

// Start is the character's first element and Next the first one after it. A cached value below 1
// counts as unknown, so a character of zero width is measured each time.
int32_t TPartsMemo::MeasureChar(const String& P, int32_t Start, int32_t Next) {
    int32_t w = FCharSizeCash.GetOneCharDrawSizeFromCash(P, Start);
    if (w >= 1) return w;
    w = GetTextDrawWidth(P.substr(static_cast<size_t>(Start - 1), static_cast<size_t>(Next - Start)), FCust.FontName,
                         FCust.FontHeight, false);
    FCharSizeCash.SetOneCharDrawSizeToCash(P, Start, w);
    return w;
}

// Fills lines greedily, character by character, from FTexts. The old lines are needed first to
// turn the caret and selection into string points, and that works although FTexts may already hold
// the new text.
void TPartsMemo::AnalyzeLines() {
    // The caret and a selection keep their paragraph places across the re-wrap (a dialog that
    // selects a text before its first layout keeps it selected).
    const RStringPoint CaretSP = CaretToStringPoint(FCaret);
    const bool WasSelected = FIsSelected;
    const RStringPoint SelStartSP = CaretToStringPoint(FSelStart), SelEndSP = CaretToStringPoint(FSelEnd);
    SelectClear();
    FMemoLineInfo.clear();
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight;
    // Half a font height stays free at the right: an edit width of 300 with font height 20 gives
    // 290.
    const int32_t W = FEditRect.Right - FEditRect.Left - Trunc(FH * 0.5);
    for (int32_t s = 0; s < static_cast<int32_t>(FTexts.size()); ++s) {
        const String& P = FTexts[static_cast<size_t>(s)];
        RMemoLineInfo Line;
        Line.StringNo = s;
        Line.CharTopElements = {0};
        Line.CharWidths = {0};
        // An empty paragraph still takes a line, so the caret can stand in it and the line count
        // stays right.
        if (P.empty()) {
            FMemoLineInfo.push_back(Line);
            continue;
        }
        const int32_t Indent = IndentOf(P);
        const int32_t Length = static_cast<int32_t>(P.size());
        int32_t Width = 0;
        int32_t Start = 1;
        while (Start <= Length) {
            // A character may cover several elements, such as a surrogate pair, and is measured
            // and wrapped as a whole.
            const int32_t Next = GetNextCharElement(P, Start);
            const int32_t w = MeasureChar(P, Start, Next);
            // Continuation lines have less room by their indent: 2 units at a half font height of
            // 10 take 20.
            const int32_t Room = W - (Line.LineNoInString > 0 ? Indent * C.HalfFontHeight : 0);
            // A line takes at least one character. Without the size test, one wider than the room
            // would open new lines without end.
            if (Line.CharTopElements.size() > 1 && Width + w > Room) {
                const int32_t Left = Room - Width;
                // A mark that may not start a line stays on this one although it overruns. With
                // room 290, width 280 and a mark of 20, Left is 10 and it hangs; Width is then
                // 300, Left turns negative and the next character wraps.
                const bool Hang = Length >= 2 && Left >= 0 && Left <= FH &&
                                  IsProhibitTopChar(P.substr(static_cast<size_t>(Start - 1), static_cast<size_t>(Next - Start)));
                if (!Hang) {
                    // False marks a break made by wrapping, which has no caret place of its own at
                    // its end.
                    Line.Return = false;
                    Line.LineTextLength = Start - Line.StartElement;
                    Line.LineDrawWidth = Width;
                    FMemoLineInfo.push_back(Line);
                    // The new line remembers where in the paragraph it starts; the character that
                    // did not fit is then added to it below.
                    RMemoLineInfo NextLine;
                    NextLine.StringNo = s;
                    NextLine.StartElement = Start;
                    NextLine.LineNoInString = Line.LineNoInString + 1;
                    NextLine.IndentHankakuLength = Indent;
                    NextLine.CharTopElements = {0};
                    NextLine.CharWidths = {0};
                    Line = std::move(NextLine);
                    Width = 0;
                }
            }
            Line.CharTopElements.push_back(Next);
            Line.CharWidths.push_back(w);
            Width += w;
            Start = Next;
        }
        // The paragraph's last line, where the caret may also stand after the last character.
        Line.Return = true;
        Line.LineTextLength = Length + 1 - Line.StartElement;
        Line.LineDrawWidth = Width;
        FMemoLineInfo.push_back(std::move(Line));
    }
    // Keeps at least one line for the position code even if FTexts holds no paragraph.
    if (FMemoLineInfo.empty()) {
        RMemoLineInfo Line;
        Line.CharTopElements = {0};
        Line.CharWidths = {0};
        FMemoLineInfo.push_back(Line);
    }
    // Possible only now, since the conversion searches the new lines. ReplaceText sets its own
    // caret afterwards.
    FCaret = StringPointToCaret(CaretSP);
    // A selection in a text that has become empty is dropped.
    if (WasSelected && !IsEmpty()) {
        FSelStart = StringPointToCaret(SelStartSP);
        FSelEnd = StringPointToCaret(SelEndSP);
        FIsSelected = true;
    }
    if (IsEmpty()) {
        if (FVScrollBar) FVScrollBar->Visible = false;
        FScrollVolume = 0;
        FAllLineHeight = C.LineHeight + 2 * C.HalfLineSpace;
        return;
    }
    RefreshScrollbar();
}

void TPartsMemo::RefreshScrollbar() {
    // Before the memo has a height there is nothing to compare with, and the scroll position is
    // left as it is.
    if (H(FEditRect) <= 0) return;
    const RCust& C = FCust;
    FAllLineHeight = LineCount() * C.LineHeight + 2 * C.HalfLineSpace;
    if (FAllLineHeight > H(FEditRect)) {
        if (!FVScrollBar) FVScrollBar = std::make_unique<TScrollbar>();
        FVScrollBar->Visible = true;
        const int32_t Height = H(FAllRect);
        // Allows scrolling until the last line is at the top: ten lines of 22 plus 6 of space make
        // 226, and 226 - 22 - 6 = 198 is the height of nine lines.
        const int32_t Max = std::max(0, FAllLineHeight - C.LineHeight - C.LineSpace);
        // The ratio's divisor is Max plus the view height, so a view of 100 with Max 198 gives
        // about a third.
        FVScrollBar->RefreshScrollbar(FAllRect, false, false, false, ScreenDpiScale(20), ScreenDpiScale(4), 0, Max,
                                      C.LineHeight, static_cast<float>(Height) / (FAllLineHeight + Height - C.LineHeight - C.LineSpace),
                                      C.FrontColor, C.HalfColor, C.AccentColor, C.FrontColor, C.BackColor, 0.6f, 0.2f, 0.8f, 1.0f);
        // The text may have become shorter, so the old position is brought into the new range.
        FScrollVolume = std::clamp(FScrollVolume, 0, Max);
        FVScrollBar->RefreshPosition(FScrollVolume);
    } else {
        if (FVScrollBar) FVScrollBar->Visible = false;
        // A text that fits starts at the top.
        FScrollVolume = 0;
    }
}

// Zero while no bar is shown, which makes SetScroll hold such a memo at 0.
int32_t TPartsMemo::MaxScroll() const {
    return FVScrollBar && FVScrollBar->Visible ? FVScrollBar->Max() : 0;
}

// Accepts a value outside the range and keeps the bar in step with the text. It does not repaint.
void TPartsMemo::SetScroll(int32_t Value) {
    FScrollVolume = std::clamp(Value, 0, MaxScroll());
    if (FVScrollBar && FVScrollBar->Visible) {
        bool Changed = false;
        FVScrollBar->ReflectBarPosition(FScrollVolume, Changed);
    }
}

// --- Positions ----------------------------------------------------------------------------------

int32_t TPartsMemo::LineEndCharIndex(int32_t L) const {
    const RMemoLineInfo& Line = FMemoLineInfo[static_cast<size_t>(L)];
    // A line of five characters has places 1 to 6 at a paragraph's end, but 1 to 5 when wrapped.
    // The lower limit of 1 covers a line without characters.
    return Line.Return ? Line.CharLength() + 1 : std::max(1, Line.CharLength());
}

bool TPartsMemo::CaretValid(const RCaret& C) const {
    return C.LineNo >= 0 && C.LineNo < LineCount() && C.CharIndex >= 1 && C.CharIndex <= LineEndCharIndex(C.LineNo);
}

// The line is limited first, because the last character place depends on it.
RCaret TPartsMemo::ClampCaret(const RCaret& C) const {
    RCaret R = C;
    R.LineNo = std::clamp(R.LineNo, 0, LineCount() - 1);
    R.CharIndex = std::clamp(R.CharIndex, 1, LineEndCharIndex(R.LineNo));
    return R;
}

// The result includes the scroll offset and may lie outside the view. An invalid caret gives the
// top left of the edit rectangle.
TPoint TPartsMemo::CaretToPoint(const RCaret& C) const {
    if (!CaretValid(C)) return TPoint{FEditRect.Left, FEditRect.Top};
    const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(C.LineNo)];
    return TPoint{FEditRect.Left + L.GetCharWidths(C.CharIndex - 1) + L.IndentHankakuLength * FCust.HalfFontHeight,
                  C.LineNo * FCust.LineHeight + FEditRect.Top - FScrollVolume};
}

// Accepts points outside the memo: above the text counts as the first line, below it as the end of
// the text.
RCaret TPartsMemo::PointToCaret(TPoint P) const {
    RCaret R;
    // Keeps the division below valid when no line height is set.
    const int32_t LH = std::max(1, FCust.LineHeight);
    const int32_t y = FScrollVolume + P.Y - FEditRect.Top;
    const int32_t Line = y < 0 ? 0 : y / LH;
    if (Line >= LineCount()) {
        R.LineNo = LineCount() - 1;
        R.CharIndex = FMemoLineInfo.back().CharLength() + 1;
        return R;
    }
    R.LineNo = Line;
    const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(Line)];
    const int32_t Count = L.CharLength();
    int32_t x = FEditRect.Left + L.IndentHankakuLength * FCust.HalfFontHeight;
    // Early in a character: before it; late in it: after it.
    for (int32_t k = 1; k <= Count; ++k) {
        const int32_t w = L.CharWidths[static_cast<size_t>(k)];
        // The middle of the character decides: one starting at 100 with width 20 gives the place
        // before it up to 109 and the one after it from 110.
        if (P.X < x + w / 2) {
            R.CharIndex = k;
            return R;
        }
        x += w;
    }
    // Right of the text; on a wrapped line this is the place before its last character.
    R.CharIndex = LineEndCharIndex(Line);
    return R;
}

// Reads the line records and not FTexts, and clamps first, so a stale caret gives a valid point of
// the wrap at hand.
RStringPoint TPartsMemo::CaretToStringPoint(const RCaret& C) const {
    RStringPoint SP;
    if (FMemoLineInfo.empty()) return SP;
    const RCaret K = ClampCaret(C);
    const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(K.LineNo)];
    SP.StringNo = L.StringNo;
    SP.ElementIndex = L.CharStartElement(K.CharIndex);
    return SP;
}

// The reverse of CaretToStringPoint. An element at a wrap belongs to the later line, as its first
// place.
RCaret TPartsMemo::StringPointToCaret(const RStringPoint& SP) const {
    RCaret R;
    if (FMemoLineInfo.empty()) return R;
    const int32_t S = std::clamp(SP.StringNo, 0, static_cast<int32_t>(FTexts.size()) - 1);
    // Lines are stored in paragraph order, so a binary search finds the paragraph's first line.
    auto It = std::lower_bound(FMemoLineInfo.begin(), FMemoLineInfo.end(), S,
                               [](const RMemoLineInfo& L, int32_t No) { return L.StringNo < No; });
    if (It == FMemoLineInfo.end()) return ClampCaret(RCaret{1, LineCount() - 1});
    int32_t Index = static_cast<int32_t>(It - FMemoLineInfo.begin());
    const int32_t Element = std::max(1, SP.ElementIndex);
    // Steps through the paragraph's wrapped lines to the one that holds the element, stopping at
    // its last.
    while (Index + 1 < LineCount() && !FMemoLineInfo[static_cast<size_t>(Index)].Return &&
           FMemoLineInfo[static_cast<size_t>(Index)].EndElement() < Element)
        ++Index;
    const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(Index)];
    int32_t K = 1;
    while (K <= L.CharLength() && L.CharTopElements[static_cast<size_t>(K)] <= Element) ++K;
    R.LineNo = Index;
    // An element past the paragraph's end falls on its last place, and one inside a surrogate pair
    // on the start of that pair.
    R.CharIndex = std::min(K, LineEndCharIndex(Index));
    return R;
}

// A must not lie after B, so callers put them in order. B is exclusive: elements 3 to 5 of one
// paragraph give elements 3 and 4.
String TPartsMemo::GetTextBetween(const RStringPoint& A, const RStringPoint& B) const {
    if (A.StringNo == B.StringNo) {
        const String& P = FTexts[static_cast<size_t>(A.StringNo)];
        return P.substr(static_cast<size_t>(A.ElementIndex - 1), static_cast<size_t>(std::max(0, B.ElementIndex - A.ElementIndex)));
    }
    // The rest of the first paragraph, the whole ones between, then the start of the last, joined
    // by CR LF.
    String R = FTexts[static_cast<size_t>(A.StringNo)].substr(static_cast<size_t>(A.ElementIndex - 1));
    for (int32_t s = A.StringNo + 1; s < B.StringNo; ++s) R += CrLf + FTexts[static_cast<size_t>(s)];
    R += CrLf + FTexts[static_cast<size_t>(B.StringNo)].substr(0, static_cast<size_t>(B.ElementIndex - 1));
    return R;
}

// --- The edit step ------------------------------------------------------------------------------

void TPartsMemo::ReplaceRange(const RCaret& A, const RCaret& B, const String& Str) {
    if (ReadOnly) return;
    // The two ends may come in either order, as a selection made backwards gives them.
    RStringPoint SA = CaretToStringPoint(A), SB = CaretToStringPoint(B);
    if (Before(SB, SA)) std::swap(SA, SB);
    ReplaceText(SA, SB, Str);
}

// Removes the range, inserts Str at its start and records both as one step. Str must use CR LF for
// its breaks, as other breaks are not split here.
void TPartsMemo::ReplaceText(RStringPoint StartSP, RStringPoint EndSP, const String& Str) {
    // Tested again here, because undo, redo and the IME code come in without passing ReplaceRange.
    if (ReadOnly) return;
    if (Before(EndSP, StartSP)) std::swap(StartSP, EndSP);
    // Nothing to change (Delete at the end, Backspace at the start): no step, or the next undo
    // would seem to do nothing.
    if (StartSP.Equals(EndSP) && Str.empty()) return;
    // A replayed step must not record itself again, and provisional IME text is taken back before
    // the final text goes in.
    const bool Record = !FUndo->UndoRedoExecuting() && !FImeNoUndo;
    RPartsMemoTaskOption O;
    if (Record) {
        // The state for undo is read before the text changes; the deleted text in particular is
        // gone afterwards.
        O.OldSelected = FIsSelected;
        O.OldScrollVolume = FScrollVolume;
        O.OldCaretSP = CaretToStringPoint(FCaret);
        O.DelStartSP = StartSP;
        O.DelEndSP = EndSP;
        O.DelStr = GetTextBetween(StartSP, EndSP);
        O.InputStr = Str;
    }
    // After a pure deletion the caret stays at the start of the range.
    RStringPoint End = StartSP;
    const size_t S = static_cast<size_t>(StartSP.StringNo);
    if (!StartSP.Equals(EndSP)) {
        // Joins what stands before the range to what stands after it, within one paragraph as well
        // as across several.
        FTexts[S] = FTexts[S].substr(0, static_cast<size_t>(StartSP.ElementIndex - 1)) +
                    FTexts[static_cast<size_t>(EndSP.StringNo)].substr(static_cast<size_t>(EndSP.ElementIndex - 1));
        // The joined paragraph stays at the first index: a range from paragraph 2 to 4 erases 3
        // and 4, and one inside a single paragraph erases none.
        FTexts.erase(FTexts.begin() + StartSP.StringNo + 1, FTexts.begin() + EndSP.StringNo + 1);
    }
    if (!Str.empty()) {
        // The deletion left the start point valid, so the paragraph is split there for the
        // insertion.
        const String Head = FTexts[S].substr(0, static_cast<size_t>(StartSP.ElementIndex - 1));
        const String Tail = FTexts[S].substr(static_cast<size_t>(StartSP.ElementIndex - 1));
        if (Str.find(CrLf) != String::npos) {
            const AString Pieces = SplitText(Str, CrLf);
            const size_t n = Pieces.size();
            FTexts[S] = Head + Pieces[0];
            AString Insert(Pieces.begin() + 1, Pieces.end());
            // What followed the caret goes behind the last piece: "x", break, "y" put into the
            // middle of "abcd" gives "abx" and "ycd".
            Insert.back() += Tail;
            FTexts.insert(FTexts.begin() + static_cast<ptrdiff_t>(S) + 1, Insert.begin(), Insert.end());
            // Just behind the inserted text: in that example element 2 of the next paragraph.
            End.Input(static_cast<int32_t>(Pieces[n - 1].size()) + 1, StartSP.StringNo + static_cast<int32_t>(n) - 1);
        } else {
            FTexts[S] = Head + Str + Tail;
            End.Input(StartSP.ElementIndex + static_cast<int32_t>(Str.size()), StartSP.StringNo);
        }
    }
    // Before the caret is set, since End may lie on lines that exist only after the wrap.
    AnalyzeLines();
    FSelecting = false;
    FIsSelected = false;
    FCaret = StringPointToCaret(End);
    RememberCaretX();
    // The caret into view, as a caret move does.
    if (FVScrollBar && FVScrollBar->Visible) {
        const int32_t Top = FCaret.LineNo * FCust.LineHeight;
        int32_t Scroll = FScrollVolume;
        if (Top < Scroll) Scroll = Top;
        if (Top + 3 * FCust.LineHeight - Scroll > H(FAllRect)) Scroll = Top + 3 * FCust.LineHeight - H(FAllRect);
        SetScroll(Scroll);
    }
    // Text, caret and scroll position are final by now. It is raised for undo, redo and
    // provisional IME text too.
    if (OnEdit) OnEdit();
    if (Record) {
        O.NewSelected = false;
        O.NewScrollVolume = FScrollVolume;
        O.NewCaretSP = End;
        // The end of the inserted text, up to which undo has to delete.
        O.InputedSP = End;
        FUndo->UndoAddPartsEdit(O);
    }
}

// Replaces the selection or inserts at the caret. An empty text deletes the selection and does
// nothing without one.
void TPartsMemo::Input(const String& InputStr) {
    const String Str = NormalizeLineBreaks(InputStr);
    if (FIsSelected) ReplaceRange(FSelStart, FSelEnd, Str);
    else if (!Str.empty()) ReplaceRange(FCaret, FCaret, Str);
}

// Swaps the inserted text for the deleted one: "x" typed over "ab" at element 3 removes elements 3
// up to 4 and puts "ab" back.
void TPartsMemo::UndoPartsMemo(const RPartsMemoTaskOption& O) {
    ReplaceText(O.DelStartSP, O.InputedSP, O.DelStr);
    // After ReplaceText, which clears the selection and sets a caret of its own.
    FIsSelected = O.OldSelected;
    if (FIsSelected) {
        // Stored as string points, since the memo may have been wrapped to another width since the
        // edit.
        FSelStart = StringPointToCaret(O.DelStartSP);
        FSelEnd = StringPointToCaret(O.DelEndSP);
    }
    FCaret = StringPointToCaret(O.OldCaretSP);
    SetScroll(O.OldScrollVolume);
    RememberCaretX();
    DoPaintCue();
}

// Repeats the edit over the original range, which undo has brought back.
void TPartsMemo::RedoPartsMemo(const RPartsMemoTaskOption& O) {
    ReplaceText(O.DelStartSP, O.DelEndSP, O.InputStr);
    FIsSelected = false;
    FCaret = StringPointToCaret(O.NewCaretSP);
    SetScroll(O.NewScrollVolume);
    RememberCaretX();
    DoPaintCue();
}

void TPartsMemo::Undo() {
    // Tested before the history is touched: ReplaceText refuses a read-only memo, and the step
    // would be used up without effect.
    if (!ReadOnly) FUndo->ExecuteUndo();
}
void TPartsMemo::Redo() {
    if (!ReadOnly) FUndo->ExecuteRedo();
}
bool TPartsMemo::CanUndo() const { return FUndo->CanUndo(); }
bool TPartsMemo::CanRedo() const { return FUndo->CanRedo(); }

// At a paragraph's end the next place is the start of the following one, so the break goes and the
// two join. At the end of the text the range is empty and ReplaceText returns.
void TPartsMemo::DelForwardChar() {
    if (FIsSelected) Input(String());
    else ReplaceRange(FCaret, GetMoveCaret(cdForward, mcChar), String());
}
// At the start of a continuation line the place before is in front of the previous line's last
// character, so that character is deleted.
void TPartsMemo::DelBackChar() {
    if (FIsSelected) Input(String());
    else ReplaceRange(GetMoveCaret(cdBack, mcChar), FCaret, String());
}
// From a paragraph's end this deletes the break alone, as the word move stops at the next
// paragraph's start.
void TPartsMemo::DelForwardWord() {
    if (FIsSelected) Input(String());
    else ReplaceRange(FCaret, GetMoveCaret(cdForward, mcWord), String());
}
void TPartsMemo::DelBackWord() {
    if (FIsSelected) Input(String());
    else ReplaceRange(GetMoveCaret(cdBack, mcWord), FCaret, String());
}

// --- Selection and clipboard --------------------------------------------------------------------

void TPartsMemo::SelectClear() {
    FIsSelected = false;
    FSelecting = false;
}

void TPartsMemo::SelectAll() {
    if (IsEmpty()) return;
    // Carets are written with the character first and the line second.
    FSelStart = RCaret{1, 0};
    FSelEnd = RCaret{FMemoLineInfo.back().CharLength() + 1, LineCount() - 1};
    FIsSelected = true;
    FCaret = FSelEnd;
    // Leaves the end of the text about halfway down the view: a text of 1000 in a view of 200
    // scrolls to 900, or to the maximum if that is less.
    SetScroll(FAllLineHeight > H(FAllRect) ? std::max(0, FAllLineHeight - H(FAllRect) / 2) : 0);
}

String TPartsMemo::GetSelectText() const {
    if (!FIsSelected) return String();
    RStringPoint A = CaretToStringPoint(FSelStart), B = CaretToStringPoint(FSelEnd);
    // A selection made backwards has its end before its start; the copies are swapped and the
    // members keep their direction.
    if (Before(B, A)) std::swap(A, B);
    return GetTextBetween(A, B);
}

void TPartsMemo::Copy() {
    // Without a selection the clipboard keeps its content.
    if (FIsSelected) All_TextToClipboard(GetSelectText());
}
void TPartsMemo::Cut() {
    if (!FIsSelected) return;
    // Copied first, because Input deletes the selection.
    All_TextToClipboard(GetSelectText());
    Input(String());
}
// Going through Input replaces the selection and turns the line breaks into CR LF.
void TPartsMemo::Paste() { Input(All_TextFromClipboard()); }

// --- Caret motion -------------------------------------------------------------------------------

void TPartsMemo::RememberCaretX() { FCaretPositionX = CaretToPoint(FCaret).X; }

// Moves the caret for keys and dragging. FSelecting tells whether the move extends the selection
// or ends it.
void TPartsMemo::MoveCaretTo(const RCaret& Target) {
    // A move that does not extend the selection ends it, also where the caret cannot go on (Right
    // at the text's end).
    if (Target.EqualPosition(FCaret)) {
        if (!FSelecting) FIsSelected = false;
        return;
    }
    const RCaret Old = FCaret;
    FCaret = Target;
    if (FSelecting) {
        // The first extending move fixes the anchor at the old caret; later ones move the other
        // end alone.
        if (!FIsSelected) FSelStart = Old;
        FSelEnd = Target;
        // Coming back to the anchor leaves nothing selected, and the next extending move anchors
        // at the same place again.
        FIsSelected = !FSelStart.EqualPosition(FSelEnd);
    } else {
        FIsSelected = false;
    }
    RememberCaretX();
    if (FVScrollBar && FVScrollBar->Visible) {
        const int32_t Top = FCaret.LineNo * FCust.LineHeight;
        int32_t Scroll = FScrollVolume;
        if (Top < Scroll) Scroll = Top;
        // The same margin as after an edit: two lines below the caret's line stay in view.
        if (Top + 3 * FCust.LineHeight - Scroll > H(FAllRect)) Scroll = Top + 3 * FCust.LineHeight - H(FAllRect);
        SetScroll(Scroll);
    }
}

// Computes the target without moving anything, so the delete commands use it to find their range.
// Where the caret cannot go on, it is returned unchanged.
RCaret TPartsMemo::GetMoveCaret(TMoveCaretDirection Direction, TMoveCaretType Type) const {
    if (!CaretValid(FCaret)) return FCaret;
    const bool Back = Direction == cdBack;
    const int32_t Last = LineCount() - 1;
    RCaret R = FCaret;
    switch (Type) {
        case mcChar:
            if (Back) {
                // Crosses to the end of the line above, or going forward to the start of the line
                // below, whether the break is a wrap or a paragraph's end.
                if (R.CharIndex > 1) --R.CharIndex;
                else if (R.LineNo > 0) R = RCaret{LineEndCharIndex(R.LineNo - 1), R.LineNo - 1};
            } else {
                if (R.CharIndex < LineEndCharIndex(R.LineNo)) ++R.CharIndex;
                else if (R.LineNo < Last) R = RCaret{1, R.LineNo + 1};
            }
            return R;
        case mcWord: {
            // Words are looked up in the paragraph, so a word divided by a wrap is crossed in one
            // step.
            const RStringPoint SP = CaretToStringPoint(FCaret);
            const String& P = FTexts[static_cast<size_t>(SP.StringNo)];
            if (Back) {
                // At a paragraph's start the line above belongs to the previous paragraph, and its
                // end is the target.
                if (SP.ElementIndex <= 1) {
                    if (R.LineNo > 0) R = RCaret{LineEndCharIndex(R.LineNo - 1), R.LineNo - 1};
                    return R;
                }
                // The element before the caret is looked up, so a caret at the start of a word
                // goes on to the one before.
                return StringPointToCaret(RStringPoint{GetWordStartElement(P, SP.ElementIndex - 1), SP.StringNo});
            }
            if (SP.ElementIndex > static_cast<int32_t>(P.size())) {
                if (R.LineNo < Last) R = RCaret{1, R.LineNo + 1};
                return R;
            }
            // The caret goes behind the last element of the word, hence the 1.
            return StringPointToCaret(RStringPoint{GetWordEndElement(P, SP.ElementIndex) + 1, SP.StringNo});
        }
        case mcLineEdge:
            // The edge of the display line, not of the paragraph.
            R.CharIndex = Back ? 1 : LineEndCharIndex(R.LineNo);
            return R;
        case mcLine: {
            if ((Back && R.LineNo == 0) || (!Back && R.LineNo == Last)) return R;
            // Goes through pixels, because characters differ in width and the same index is not
            // the same column.
            const TPoint P = CaretToPoint(FCaret);
            // Zero stands for no remembered column, and the caret's own is used.
            const int32_t x = FCaretPositionX != 0 ? FCaretPositionX : P.X;
            return PointToCaret(TPoint{x, P.Y + (Back ? -FCust.LineHeight : FCust.LineHeight)});
        }
        case mcMax:
            return Back ? RCaret{1, 0} : RCaret{LineEndCharIndex(Last), Last};
        default:
            return R;
    }
}

void TPartsMemo::MoveCaret(TMoveCaretDirection Direction, TMoveCaretType Type) {
    // A page key scrolls by the view height less one line and leaves the caret where it is: 178
    // for a view of 200 with lines of 22.
    if (Type == mcGamenOrPage) {
        const int32_t Height = H(FAllRect), LH = FCust.LineHeight;
        if (Direction == cdBack) SetScroll(std::max(0, FScrollVolume + LH - Height));
        else SetScroll(std::min(FScrollVolume + Height - LH, FAllLineHeight - LH - FCust.LineSpace));
        return;
    }
    // Saved because MoveCaretTo remembers the new column. Going from 180 through a line that ends
    // at 60, the caret is back at 180 on the next long line.
    const int32_t KeepX = FCaretPositionX;
    MoveCaretTo(GetMoveCaret(Direction, Type));
    // Vertical moves keep the column they started from.
    if (Type == mcLine && KeepX != 0) FCaretPositionX = KeepX;
}

// Moves the view and not the caret. Types other than line and page do nothing.
void TPartsMemo::ScrollBy(TMoveCaretDirection Direction, TMoveCaretType Type) {
    int32_t Step = 0;
    if (Type == mcLine) Step = FCust.LineHeight;
    else if (Type == mcGamenOrPage) Step = H(FAllRect) - FCust.LineHeight;
    else return;
    SetScroll(FScrollVolume + (Direction == cdBack ? -Step : Step));
}

// Selects from the word boundary before the caret to the one after it, so the caret has to stand
// at the wanted place already.
void TPartsMemo::SelectWord() {
    const RCaret A = GetMoveCaret(cdBack, mcWord);
    const RCaret B = GetMoveCaret(cdForward, mcWord);
    FSelStart = A;
    FSelEnd = B;
    FIsSelected = !A.EqualPosition(B);
    FCaret = B;
    RememberCaretX();
}

// --- Keys ---------------------------------------------------------------------------------------

bool TPartsMemo::IsPopupMenuShowing() const { return FFormPopupMenu && FFormPopupMenu->NoActiveFormShowing(); }

void TPartsMemo::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (!Enable) return;
    const bool Ctrl = Shift.Contains(ssCtrl), Alt = Shift.Contains(ssAlt), ShiftDown = Shift.Contains(ssShift);
    // Left alone before FSelecting changes, so Ctrl+F passes through the memo without effect.
    if (Key == 'F' && Ctrl && !Alt && !ShiftDown) return;
    // Set for each key, so Shift alone decides whether the caret moves below extend the selection.
    FSelecting = ShiftDown;
    // An open menu takes the keys, and none of them reaches the text.
    if (IsPopupMenuShowing()) {
        if (Key == VkReturn) FFormPopupMenu->ExecuteMenuItemByKey();
        else if (Key == VkEscape) FFormPopupMenu->HideNoActiveForm();
        else if (Key == VkUp) FFormPopupMenu->MenuUp();
        else if (Key == VkDown) FFormPopupMenu->MenuDown();
        return;
    }
    // Key 0 carries a typed character in KeyChar. Control characters are refused; Enter and
    // Backspace come as key codes.
    if (Key == 0) {
        if (KeyChar.empty() || KeyChar[0] < 0x20 || KeyChar[0] == 0x7F) return;
        const int32_t Kind = GetCharKindAt(KeyChar, 1);
        if (Kind == 1 || Kind == 3 || Kind == 4 || Kind == 5 || Kind == 6 || Kind == 7) {
            Input(KeyChar);
            DoPaintCue();
        }
        return;
    }
    // A larger code would run into the modifier bits added next.
    if (Key >= 256) return;
    // Puts key and modifiers into one number: Ctrl+A is 0x41 + 0x4000 = 0x4041, and Ctrl+Shift+Z
    // is 0x605A.
    const int32_t Code = Key + (ShiftDown ? 0x2000 : 0) + (Ctrl ? 0x4000 : 0) + (Alt ? 0x8000 : 0);
    switch (Code) {
        case VkBack: DelBackChar(); break;
        case VkReturn: Input(CrLf); break;
        case VkPrior: case VkNext:
            // A read-only memo shows no caret, so here and for Up and Down the view moves instead.
            if (ReadOnly) ScrollBy(Code == VkPrior ? cdBack : cdForward, mcGamenOrPage);
            else MoveCaret(Code == VkPrior ? cdBack : cdForward, mcGamenOrPage);
            break;
        // The Shift forms share the call, since FSelecting already carries the difference.
        case VkEnd: case 0x2000 + VkEnd: MoveCaret(cdForward, mcLineEdge); break;
        case VkHome: case 0x2000 + VkHome: MoveCaret(cdBack, mcLineEdge); break;
        case VkLeft: case 0x2000 + VkLeft: MoveCaret(cdBack, mcChar); break;
        case VkRight: case 0x2000 + VkRight: MoveCaret(cdForward, mcChar); break;
        case VkUp: case 0x2000 + VkUp:
            if (ReadOnly) ScrollBy(cdBack, mcLine);
            else MoveCaret(cdBack, mcLine);
            break;
        case VkDown: case 0x2000 + VkDown:
            if (ReadOnly) ScrollBy(cdForward, mcLine);
            else MoveCaret(cdForward, mcLine);
            break;
        case VkDelete: DelForwardChar(); break;
        case 0x4000 + VkBack: DelBackWord(); break;
        case 0x4000 + VkDelete: DelForwardWord(); break;
        case 0x4000 + VkEnd: MoveCaret(cdForward, mcMax); break;
        case 0x4000 + VkHome: MoveCaret(cdBack, mcMax); break;
        case 0x4000 + VkLeft: MoveCaret(cdBack, mcWord); break;
        case 0x4000 + VkRight: MoveCaret(cdForward, mcWord); break;
        case 0x4041: SelectAll(); break;
        case 0x4043: Copy(); break;
        case 0x4056: Paste(); break;
        case 0x4058: Cut(); break;
        case 0x405A: Undo(); break;
        case 0x605A: Redo(); break;
        // Combinations without a case change nothing and need no repaint.
        default: return;
    }
    DoPaintCue();
}

// --- Mouse --------------------------------------------------------------------------------------

bool TPartsMemo::ScrollTimerRunning() const { return FTimerScroll && FTimerScroll->Enabled(); }

void TPartsMemo::StopScrollTimer() {
    // The timer object is kept for the next drag.
    if (FTimerScroll) FTimerScroll->SetEnabled(false);
}

void TPartsMemo::StartScrollTimer(TMoveCaretDirection Direction) {
    if (!FTimerScroll) {
        FTimerScroll = std::make_unique<TTimer>();
        FTimerScroll->SetInterval(ScrollTimerInterval);
        // Runs while the mouse is held still outside the memo, where no drag events come. It reads
        // the direction from the member, so the one handler serves both.
        FTimerScroll->OnTimer = [this] {
            TMoveCaretType Move = mcLine;
            // No further scrolling is possible: the timer stops and the caret goes to the very
            // start or end of the text.
            if (FTimerScrollDirection == cdBack ? FScrollVolume <= 0 : FScrollVolume >= MaxScroll()) {
                StopScrollTimer();
                Move = mcMax;
            }
            FSelecting = true;
            MoveCaret(FTimerScrollDirection, Move);
            // Moves the view along with the caret.
            if (Move == mcLine) ScrollBy(FTimerScrollDirection, Move);
            if (Form()) Form()->FormPaint();
        };
    }
    FTimerScrollDirection = Direction;
    FTimerScroll->SetEnabled(true);
}

void TPartsMemo::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!Enable) return;
    // A press while the menu is open closes it and has no other effect on the memo.
    if (IsPopupMenuShowing()) {
        FFormPopupMenu->HideNoActiveForm();
        return;
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
    FDragOnScrollbar = false;
    if (FVScrollBar && FVScrollBar->Visible && FVScrollBar->IncludeScrollbarRect(P)) {
        // Later drag events then go to the bar, even when the pointer has left it, and do not
        // select text.
        FDragOnScrollbar = true;
        bool Changed = false;
        FVScrollBar->MouseDown(P, Changed);
        if (Changed) {
            FScrollVolume = std::min(FVScrollBar->Position(), MaxScroll());
            DoPaintCue();
        }
        return;
    }
    // Other buttons leave caret and selection alone, so the right-button menu can act on the
    // selection.
    if (Button != mbLeft || !IsPointInRect(P, FEditRect)) return;
    FIsSelected = false;
    FSelecting = false;
    // This caret becomes the anchor if a drag follows.
    FCaret = PointToCaret(P);
    RememberCaretX();
    DoPaintCue();
}

void TPartsMemo::PartsMouseDrag(TShiftState Shift, TPoint P, TPoint) {
    // A drag that began outside this memo must not select in it.
    if (!Enable || !Form() || !IsPointInRect(Form()->Mouse.MouseDownPointOnWindow, FAllRect)) return;
    if (FDragOnScrollbar) {
        bool Changed = false;
        FVScrollBar->MouseMove(P, Changed);
        if (Changed) {
            FScrollVolume = std::min(FVScrollBar->Position(), MaxScroll());
            DoPaintCue();
        }
        return;
    }
    // While the timer runs it does the selecting, and drag events are ignored until it stops.
    if (!Shift.Contains(ssLeft) || Shift.Contains(ssRight) || Shift.Contains(ssMiddle) || ScrollTimerRunning()) return;
    FSelecting = true;
    if (FVScrollBar && FVScrollBar->Visible) {
        // Left of the memo counts as above it, and right of it as below. A text without a
        // scrollbar takes the nearest caret instead.
        if (P.X < FAllRect.Left || P.Y < FAllRect.Top) {
            // Already at the top there is nothing to scroll, so the caret jumps straight to the
            // start.
            if (FScrollVolume > 0) StartScrollTimer(cdBack);
            else MoveCaret(cdBack, mcMax);
            DoPaintCue();
            return;
        }
        if (P.X > FAllRect.Right || P.Y > FAllRect.Bottom) {
            if (FScrollVolume < MaxScroll()) StartScrollTimer(cdForward);
            else MoveCaret(cdForward, mcMax);
            DoPaintCue();
            return;
        }
    }
    MoveCaretTo(PointToCaret(P));
    DoPaintCue();
}

void TPartsMemo::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!Enable) return;
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
    if (FVScrollBar && FVScrollBar->Visible) {
        bool Changed = false;
        FVScrollBar->MouseUp(P, Changed);
        if (Changed) {
            FScrollVolume = std::min(FVScrollBar->Position(), MaxScroll());
            FDragOnScrollbar = false;
            DoPaintCue();
            return;
        }
    }
    FDragOnScrollbar = false;
    // Releasing the button ends the scrolling wherever the pointer is.
    if (ScrollTimerRunning()) StopScrollTimer();
    // The selection stays; later moves just stop extending it.
    FSelecting = false;
    if (Button == mbRight && Active() && Include(P)) ShowPopupMenu(Q);
}

void TPartsMemo::PartsMouseDoubleClick(TPoint, TPoint) {
    if (!Active() || !Enable) return;
    SelectWord();
    DoPaintCue();
}

void TPartsMemo::PartsMouseWheel(TShiftState, int32_t WheelDelta, TPoint P, TPoint) {
    if (!Enable || !Include(P) || !FVScrollBar || !FVScrollBar->Visible) return;
    const int32_t Old = FScrollVolume;
    // One font height per wheel event, whatever the size of WheelDelta.
    SetScroll(FScrollVolume + (WheelDelta < 0 ? FCust.FontHeight : -FCust.FontHeight));
    if (Old != FScrollVolume) DoPaintCue();
}

void TPartsMemo::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    if (!Enable || !FVScrollBar || !FVScrollBar->Visible) return;
    bool Changed = false;
    FVScrollBar->MouseMove(P, Changed);
    if (Changed) {
        FScrollVolume = std::min(FVScrollBar->Position(), MaxScroll());
        DoPaintCue();
    }
}

void TPartsMemo::PartsChangeCursor(TShiftState, TPoint P, TPoint, TCursor& MouseCursor) {
    if (!Include(P)) return;
    const bool OnBar = FVScrollBar && FVScrollBar->Visible && FVScrollBar->IncludeScrollbarRect(P);
    // The arrow shows on the scrollbar and in the margin around the edit rectangle.
    MouseCursor = IsPointInRect(P, FEditRect) && !OnBar ? crIBeam : crArrow;
}

bool TPartsMemo::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) { return Visible && Enable; }

// --- Right-button menu --------------------------------------------------------------------------

void TPartsMemo::ShowPopupMenu(TPoint Q) {
    // Built at the first use and kept. The entries are made anew each time, as ReadOnly may have
    // changed.
    if (!FFormPopupMenu) {
        FFormPopupMenu = std::make_unique<TFormMenu>(nullptr);
        FFormPopupMenu->SetOwner(Form());
        FFormPopupMenu->IsBorderLineMinimum = false;
        FFormPopupMenu->SetBorderLineWidth(3);
        FFormPopupMenu->BorderLineCornerWidth = 0;
        FFormPopupMenu->ShortcutVisible = true;
        FFormPopupMenu->OnMenuClick = [this](const RMenuItem& Item) { PopupMenuClick(Item); };
        FFormPopupMenu->OnRefreshMenuItem = [this](RMenuItem& Item) { RefreshPopupMenuItem(Item); };
    }
    if (ReadOnly) {
        ACommandItem Items(2);
        Items[0].Caption = u"コピー";
        Items[0].Icon = u"\uE16F";
        Items[0].DefaultShortcut = 0x4043;
        Items[1].Caption = u"全文コピー";
        Items[1].Icon = u"\uF413";
        std::vector<RMenuItemConst> Table(2);
        Table[0].CommandNo = 1;  // copy, as in the editable menu
        Table[1].CommandNo = 6;  // copy all
        // Commands 0 to 5 belong to the edit menu, and copy all comes behind them as 6, the number
        // PopupMenuClick handles.
        ACommandItem Full = PartsEditMenuCommandItems();
        Full.push_back(Items[1]);
        FFormPopupMenu->MakeMenuByConst(Table, Full);
    } else {
        FFormPopupMenu->MakeMenuByConst(PartsEditMenuTable(), PartsEditMenuCommandItems());
    }
    // A font height of 0 means that no menu settings were given, and the memo's own are used.
    FFormPopupMenu->SetCust(CustPopupMenu.FontHeight > 0 ? CustPopupMenu : FCust);
    FFormPopupMenu->ExecuteMenu(TPoint{Q.X, Q.Y + FCust.FontHeight}, 0, 0, -1, false);
}

// Cut and copy need selected text, paste needs text on the clipboard, and undo and redo need a
// step.
void TPartsMemo::RefreshPopupMenuItem(RMenuItem& Item) {
    switch (Item.CommandNo) {
        case 0: case 1: Item.Enable = !GetSelectText().empty(); break;
        case 2: Item.Enable = All_HasClipboardText(); break;
        case 3: Item.Enable = CanUndo(); break;
        case 4: Item.Enable = CanRedo(); break;
        default: Item.Enable = true;
    }
}

void TPartsMemo::PopupMenuClick(const RMenuItem& Item) {
    switch (Item.CommandNo) {
        case 0: Cut(); break;
        case 1: Copy(); break;
        case 2: Paste(); break;
        case 3: Undo(); break;
        case 4: Redo(); break;
        case 5: SelectAll(); break;
        case 6: {
            // Copy works on the selection, so everything is selected for a moment. The caret is
            // put back, but a selection made before is not.
            const RCaret Keep = FCaret;
            SelectAll();
            Copy();
            FIsSelected = false;
            FCaret = Keep;
            break;
        }
        default: break;
    }
    if (Form()) Form()->FormPaint();
}

// --- IME ----------------------------------------------------------------------------------------

void TPartsMemo::PartsImeStart(void* Handle) {
    if (!Active() || !Enable) return;
    // These settings are shared by the parts that take IME input, so each composition starts by
    // setting them.
    ImeVertical = false;
    ImeFontName = FCust.FontName;
    ImeFontLeading = FCust.Leading;
    ImeFontHeight = FCust.FontHeight;
    ImeUnderlinePositionRatio = 0.55f;
    ImeUnderlineColor = FCust.FrontColor;
    if (FIsSelected) {
        RStringPoint A = CaretToStringPoint(FSelStart), B = CaretToStringPoint(FSelEnd);
        // The composition replaces the selection, so it begins at the end that comes first in the
        // text.
        FImeStart = Before(B, A) ? B : A;
    } else {
        FImeStart = CaretToStringPoint(FCaret);
    }
    // Empty means that no provisional text stands in the memo.
    FImeEnd.Empty();
    FImeSnapshotTaken = false;
    // Marks this memo as the one composing; the other IME handlers check it before they touch the
    // text.
    PartsImeOwner = this;
    const TPoint P = CaretToPoint(FCaret);
    ImeCaretRect = TRect{P.X, P.Y, P.X + FCust.FontHeight, P.Y + FCust.FontHeight};
    if (Form()) Form()->SetImeCursorRect(ImeCaretRect);
    ImeStartComposition(Handle, nullptr);
}

// Puts the memo back to its state before the composition. The undo history needs no repair, as
// provisional text was not recorded.
void TPartsMemo::ApplyImeSnapshot() {
    FTexts = FImeSnapshotTexts;
    // The carets below are found on the wrapped lines, so the text and its wrap come first.
    AnalyzeLines();
    FCaret = StringPointToCaret(FImeSnapshotCaret);
    FIsSelected = FImeSnapshotSelected;
    if (FIsSelected) {
        FSelStart = StringPointToCaret(FImeSnapshotSelStart);
        FSelEnd = StringPointToCaret(FImeSnapshotSelEnd);
    }
    SetScroll(FImeSnapshotScroll);
    FImeSnapshotTaken = false;
}

void TPartsMemo::PartsImeExecute(void* Handle) {
    if (PartsImeOwner != this || ReadOnly) return;
    const RImeExecuteResult R = ImeComposition(Handle, FImeStart.StringNo, FImeStart.ElementIndex);
    if (!R.ImeResultStr.empty()) {
        // Removes the provisional text and brings back the selection, so the result goes in as one
        // undo step from the original state.
        if (ImeTrueInline && FImeSnapshotTaken) ApplyImeSnapshot();
        Input(R.ImeResultStr);
        // Further composition text in the same message starts behind the result.
        FImeStart = CaretToStringPoint(FCaret);
        FImeEnd.Empty();
        DoPaintCue();
    }
    if (ImeTrueInline) {
        // Also entered when the composition has just become empty, so that its old text is
        // removed.
        if (!R.ImeStr.empty() || !FImeEnd.IsEmpty()) {
            // Taken once, before the first provisional change; a later one would already hold
            // provisional text.
            if (!FImeSnapshotTaken) {
                FImeSnapshotTaken = true;
                FImeSnapshotTexts = FTexts;
                FImeSnapshotCaret = CaretToStringPoint(FCaret);
                FImeSnapshotSelected = FIsSelected;
                FImeSnapshotSelStart = CaretToStringPoint(FSelStart);
                FImeSnapshotSelEnd = CaretToStringPoint(FSelEnd);
                FImeSnapshotScroll = FScrollVolume;
            }
            // Holds for the removal and the insertion below, so typing a composition leaves no
            // undo steps.
            FImeNoUndo = true;
            if (!FImeEnd.IsEmpty()) ReplaceText(FImeStart, FImeEnd, String());
            if (!R.ImeStr.empty()) {
                // Deleted before the start is read, because the deletion may move the caret.
                if (FIsSelected) Input(String());
                FImeStart = CaretToStringPoint(FCaret);
                Input(R.ImeStr);
                FImeEnd.Input(FImeStart.ElementIndex + static_cast<int32_t>(R.ImeStr.size()), FImeStart.StringNo);
                // The caret stands inside the provisional text at the IME's cursor, limited to its
                // length.
                FCaret = StringPointToCaret(RStringPoint{
                    FImeStart.ElementIndex + std::clamp(ImeInfo.ImeCursorPos, 0, static_cast<int32_t>(R.ImeStr.size())),
                    FImeStart.StringNo});
            } else {
                FImeEnd.Empty();
            }
            FImeNoUndo = false;
            DoPaintCue();
        }
    } else {
        DoPaintCue();
    }
    const TPoint P = CaretToPoint(StringPointToCaret(FImeStart));
    const RCaret C = StringPointToCaret(FImeStart);
    const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(C.LineNo)];
    // At a paragraph's end no character stands there, and the cell takes one font height as its
    // width.
    const int32_t w = C.CharIndex <= L.CharLength() ? L.CharWidths[static_cast<size_t>(C.CharIndex)] : FCust.FontHeight;
    const TRect Cell{P.X, P.Y, P.X + w, P.Y + FCust.FontHeight};
    SetImeCandidatePosByRect(Handle, Cell);
}

// Ends the composition from the memo's side and keeps what was composed so far.
void TPartsMemo::PartsImeCommit() {
    if (PartsImeOwner != this) return;
    String Composition;
    // Read before the snapshot goes back, which removes this text from the memo.
    if (FImeSnapshotTaken && !FImeEnd.IsEmpty()) Composition = GetTextBetween(FImeStart, FImeEnd);
    else if (!ImeTrueInline) Composition = ImeInfo.ImeStr;
    if (FImeSnapshotTaken) ApplyImeSnapshot();
    // Inserted again as an ordinary edit, so undo can take it back.
    if (!Composition.empty()) Input(Composition);
    FImeEnd.Empty();
    // Cleared before the composition is ended, so PartsImeEnd no longer takes it as this memo's.
    PartsImeOwner = nullptr;
    ImeEndComposition();
    Vcl_ImeDropComposition();
    DoPaintCue();
}

void TPartsMemo::PartsImeEnd(void*) {
    if (PartsImeOwner == this && FImeSnapshotTaken) {
        // A cancelled composition: the memo as it was before it.
        ApplyImeSnapshot();
        // The snapshot was put back without ReplaceText, so the change has to be reported here.
        if (OnEdit) OnEdit();
    }
    ImeEndComposition();
    if (PartsImeOwner == this) PartsImeOwner = nullptr;
    FImeEnd.Empty();
    DoPaintCue();
}

// --- Drawing ------------------------------------------------------------------------------------

void TPartsMemo::DrawBody() {
    if (!Visible) return;
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight, LH = C.LineHeight;
    AllDrawFillRect(FAllRect, C.BackColor);
    // The hint text gives way as soon as the memo is active or holds text.
    if (!Active() && IsEmpty() && !EmptyMes.empty()) {
        AllDrawTextOut(EmptyMes, FEditRect.Left + C.HeadSpace, FEditRect.Top + (FH - C.CaptionFontHeight) / 2, false,
                       EmptyFontName.empty() ? C.FontName : EmptyFontName, C.CaptionFontHeight, C.HalfColor, 1);
    } else {
        RCaret SA = FSelStart, SB = FSelEnd;
        if (CaretBefore(SB, SA)) std::swap(SA, SB);
        const TAlphaColor TextColor = Enable ? C.FrontColor : C.QuarterBackColor;
        // Begins a little early and lets the loop skip: scroll 500, font height 20 and line height
        // 30 give 480 / 30 - 1 = 15.
        const int32_t First = std::max(0, (FScrollVolume - FH) / std::max(1, LH) - 1);
        for (int32_t i = First; i < LineCount(); ++i) {
            const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(i)];
            const int32_t y = i * LH + FEditRect.Top - FScrollVolume;
            if (y + FH < FAllRect.Top) continue;
            if (y > FAllRect.Bottom) break;
            const int32_t x0 = FEditRect.Left + L.IndentHankakuLength * C.HalfFontHeight;
            if (FIsSelected && i >= SA.LineNo && i <= SB.LineNo) {
                // The first selected line starts at the selection's start and the last ends at its
                // end; those between are filled across their text.
                const int32_t Left = x0 + (i == SA.LineNo ? L.GetCharWidths(SA.CharIndex - 1) : 0);
                const int32_t Right = x0 + (i == SB.LineNo ? L.GetCharWidths(SB.CharIndex - 1) : L.LineDrawWidth);
                // An empty paragraph within the selection has no width and gets no fill.
                if (Right > Left)
                    AllDrawFillRectClip(TRect{Left, y - C.HalfLineSpace, Right, y + FH + C.HalfLineSpace}, FAllRect,
                                        Active() && Enable ? (PartsMemoSelectColor != 0 ? PartsMemoSelectColor : C.AccentColor)
                                                           : C.QuarterBackColor,
                                        PartsMemoSelectOpacity > 0 ? PartsMemoSelectOpacity : 0.5f);
            }
            const String& P = FTexts[static_cast<size_t>(L.StringNo)];
            int32_t x = x0;
            // Drawn one by one at the stored widths, so the characters stand where the caret and
            // the hit tests expect them.
            for (int32_t k = 1; k <= L.CharLength(); ++k) {
                const int32_t Start = L.CharStartElement(k);
                const String Ch = P.substr(static_cast<size_t>(Start - 1),
                                           static_cast<size_t>(L.CharTopElements[static_cast<size_t>(k)] - Start));
                if (IsEmojiAt(Ch, 1)) AllDrawEmoji(Ch, x, y, FH, true, TextColor, C.BackColor, true);
                else AllDrawTextOut(Ch, x, y, false, C.FontName, FH, TextColor, 1);
                x += L.CharWidths[static_cast<size_t>(k)];
            }
            // Wrapped lines get no mark, which tells them from paragraph ends; the last line gets
            // the end mark instead.
            if (L.Return && !ReadOnly) {
                const int32_t mx = x0 + L.LineDrawWidth + C.HalfFontHeight / 2;
                if (i == LineCount() - 1) AllDrawEofMark(0, mx, y, false, FH, C.HalfColor, 1);
                else AllDrawReturnMark(0, mx, y, false, FH, C.HalfColor, 1);
            }
        }
        // Lines partly scrolled out are drawn beyond the memo's edges, and these two strips cover
        // them.
        AllDrawFillRect(TRect{FAllRect.Left, FAllRect.Top - LH, FAllRect.Right, FAllRect.Top}, C.GroundColor);
        AllDrawFillRect(TRect{FAllRect.Left, FAllRect.Bottom, FAllRect.Right, FAllRect.Bottom + LH}, C.GroundColor);
        if (!ReadOnly && Active()) {
            // Composition text that is not inline is not part of the memo, so the caret is hidden
            // while such text is shown.
            const bool Pending = ImeComposing && !ImeNoCompositionString;
            if (ImeTrueInline || !Pending) {
                const TPoint P = CaretToPoint(FCaret);
                // Slightly taller than the text: font height 20 gives 2 more above and below and a
                // width of 3, with 2 as the minimum.
                const TRect R{P.X, P.Y - Trunc(FH * 0.1), P.X + std::max(Trunc(FH * 0.15), 2), P.Y + FH + Trunc(FH * 0.1)};
                TAlphaColor Colour = PartsMemoCaretColor != 0 ? PartsMemoCaretColor : C.AccentColor;
                float Opacity = PartsMemoCaretOpacity > 0 ? PartsMemoCaretOpacity : 1.0f;
                if (ImeComposing && PartsMemoImeCaretColor != 0) Colour = PartsMemoImeCaretColor;
                if (ImeComposing && PartsMemoImeCaretOpacity > 0) Opacity = PartsMemoImeCaretOpacity;
                if (!Enable) {
                    Colour = C.QuarterBackColor;
                    Opacity = 1;
                }
                AllDrawFillRectClip(R, FAllRect, Colour, Opacity);
            }
            if (PartsImeOwner == this && !FImeEnd.IsEmpty()) {
                for (const RImeUnderlineInfo& U : ImeUnderlineInfos) {
                    if (U.EndElement <= 0) continue;
                    // The underline is stored by paragraph elements and turned into carets here,
                    // since the composition may run over several display lines.
                    const RCaret A = StringPointToCaret(RStringPoint{U.StartElement, U.StringNo});
                    const RCaret B = StringPointToCaret(RStringPoint{U.EndElement, U.StringNo});
                    for (int32_t l = A.LineNo; l <= B.LineNo; ++l) {
                        const RMemoLineInfo& L = FMemoLineInfo[static_cast<size_t>(l)];
                        const int32_t x0 = FEditRect.Left + L.IndentHankakuLength * C.HalfFontHeight;
                        const int32_t From = l == A.LineNo ? A.CharIndex : 1;
                        // The end character is included in the width, unlike the end of a
                        // selection.
                        const int32_t To = l == B.LineNo ? B.CharIndex : L.CharLength();
                        const int32_t y = l * LH + FEditRect.Top - FScrollVolume;
                        TRect R{x0 + L.GetCharWidths(From - 1), y, x0 + L.GetCharWidths(To), y + FH - Trunc(FH * 0.1)};
                        RLineProperty Line = U.LineProperty;
                        Line.Color = C.FrontColor;
                        AllDrawLinePropertyOnRect(R, FAllRect, Line, false, FH, 0, 0);
                    }
                }
            }
        }
    }
    // Scrollbar and frame come last, so text and covers do not paint over them.
    if (FVScrollBar && FVScrollBar->Visible) FVScrollBar->Draw();
    if (FrameLineVisible)
        AllDrawFrameRectSolid(FAllRect, Active() ? 2 : 1, Enable ? C.FrontColor : C.HalfColor);
}
