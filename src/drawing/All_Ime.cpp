// - RImeInfo keeps fixed arrays of 1000 attributes and 100 clauses: a longer composition is cut at
//   its 1000th element (a surrogate pair at the bound left out whole) and after its 99th clause;
//   the cursor is clamped; the cut part is neither read nor underlined.
// - SetImeCandidatePosByRect: horizontally a rectangle from (Left, Top + 6) down to the clause's
//   bottom (the list opens below the line); vertically a one-pixel rectangle at (Right - 3, Top)
//   (beside the column). 3 and 6 are 96-DPI pixels scaled by ScreenDpiScale. ReadImeInfo places the
//   cursor rectangle at the composition point with the caret's size; ImeEndComposition empties it,
//   and an empty one answers Vcl_Caret's record, so between compositions the list follows the caret.
// - ImeStartComposition's canvas only stands for the "remembered canvas" of
//   SetImeCompositionFont (there is no canvas font here).

#include "drawing/All_Ime.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "drawing/Unit_FontName.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"

namespace {

RStringPoint EmptyStringPoint() {
    RStringPoint p;
    p.Empty();
    return p;
}

TCanvas* compositionCanvas = nullptr;

// Starts a composition step: false while another is being handled.
class TImeUpdating {
public:
    TImeUpdating() : FEntered(!ImeUpdating) { ImeUpdating = true; }
    ~TImeUpdating() {
        if (FEntered) ImeUpdating = false;
    }
    bool Entered() const { return FEntered; }

private:
    bool FEntered;
};

}  // namespace

bool ImeVertical = false;
String ImeFontName;
int32_t ImeFontHeight = 0;
bool ImeFontBold = false;
RLeading ImeFontLeading;
TRect ImeCaretRect;
float ImeUnderlinePositionRatio = 0;
TAlphaColor ImeUnderlineColor = 0;
bool ImeTrueInline = true;
RImeInfo ImeInfo;
AImeUnderlineInfos ImeUnderlineInfos;
RStringPoint ImeCursorStringPoint = EmptyStringPoint();
bool ImeComposing = false;
bool ImeNoCompositionString = true;
bool ImeUpdating = false;

int32_t RImeInfo::GetClausesCount() const {
    int32_t count = 0;
    while (count + 1 < ImeClausesMax && ImeClauses[size_t(count + 1)] != 0) ++count;
    return count;
}

TImeClauseKind RImeInfo::GetImeClauseKind(int32_t ClauseNo) const {
    if (ImeStr.empty() || ClauseNo < 1 || ClauseNo > GetClausesCount()) return ilkInputError;
    const int32_t first = ClauseNo == 1 ? 0 : ImeClauses[size_t(ClauseNo - 1)];
    if (first < 0 || first >= ImeCharAttrLength) return ilkInputError;
    return ImeAttrToClauseKind(ImeCharAttr[size_t(first)]);
}

TImeClauseKind ImeAttrToClauseKind(int8_t Attr) {
    switch (Attr) {
    case ImeAttrInput: return ilkInput;
    case ImeAttrTargetConverted: return ilkTargetConverted;
    case ImeAttrConverted: return ilkConverted;
    case ImeAttrTargetNotConverted: return ilkNotConverted;
    default: return ilkInputError;
    }
}

RLineProperty ImeClauseLineProperty(TImeClauseKind Kind) {
    struct RRow {
        TLineKind LineKind;
        int32_t Width96, WidthHigh;
    };
    static constexpr RRow rows[TImeClauseKindCount] = {
        {lkNone, 0, 0},   // ilkInputError
        {lkDot, 2, 3},    // ilkInput
        {lkSolid, 2, 2},  // ilkConverted
        {lkSolid, 2, 2},  // ilkNotConverted
        {lkSolid, 3, 4},  // ilkTargetConverted
        {lkNone, 0, 0},   // ilkFixedConverted
    };
    RLineProperty p;
    p.Init();
    if (Kind >= 0 && Kind < TImeClauseKindCount) {
        const RRow& row = rows[Kind];
        p.LineKind = row.LineKind;
        p.LineWidth = ScreenPixelsPerInch > 96 ? row.WidthHigh : row.Width96;
    }
    p.PositionRatio = ImeUnderlinePositionRatio;
    p.Color = ImeUnderlineColor;
    p.Opacity = 1;
    p.EdgeKind = static_cast<TEdgeKind>(1);
    return p;
}

void ReadImeInfo(void* WindowHandle, int32_t X, int32_t Y) {
    ImeInfo.Init();
    if (WindowHandle == nullptr) return;
    const RVclImeReport& report = Vcl_ImeReport();
    ImeInfo.ImeResultStrLength = static_cast<int32_t>(report.ResultStr.size()) * 2;
    ImeInfo.ImeResultStr = report.ResultStr;
    if (report.CompositionStr.empty()) return;

    // Bounded by the arrays: at most ImeCharAttrMax elements, a surrogate pair kept whole.
    const String& s = report.CompositionStr;
    int32_t n = std::min(static_cast<int32_t>(s.size()), ImeCharAttrMax);
    if (n < static_cast<int32_t>(s.size()) && IsHighSurrogateAt(s, n)) --n;
    // At most ImeClausesMax - 1 clauses; the composition ends with the last clause kept.
    int32_t count = 0;
    for (size_t i = 1; i < report.ClauseEnds.size() && count + 1 < ImeClausesMax; ++i) {
        const int32_t end = std::min(report.ClauseEnds[i], n);
        if (end <= ImeInfo.ImeClauses[size_t(count)]) continue;
        ImeInfo.ImeClauses[size_t(++count)] = end;
        if (end == n) break;
    }
    if (count == 0) ImeInfo.ImeClauses[size_t(++count)] = n;
    n = ImeInfo.ImeClauses[size_t(count)];

    Vcl_ImeSetCursorRect(TRect{X, Y, X + std::max(ImeCaretRect.Right - ImeCaretRect.Left, 1),
                               Y + std::max(ImeCaretRect.Bottom - ImeCaretRect.Top, 1)});
    ImeInfo.ImeStr = s.substr(0, size_t(n));
    ImeInfo.ImeStrLength = n * 2;
    ImeInfo.ImeCursorPos = std::clamp(report.CursorPos, 0, n);
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(report.CharAttrs.size()); ++i)
        ImeInfo.ImeCharAttr[size_t(i)] = report.CharAttrs[size_t(i)];
    ImeInfo.ImeCharAttrLength = n;
    ImeInfo.ImeClausesLength = (count + 1) * 4;
}

void ImeStartComposition(void* WindowHandle, TCanvas* Canvas) {
    if (ImeUpdating) return;
    compositionCanvas = Canvas;
    SetImeCompositionFont(WindowHandle, ImeFontName, ImeFontHeight, ImeFontBold, ImeVertical);
    ImeComposing = true;
    ImeCursorStringPoint.Empty();
}

void SetImeCompositionFont(void* WindowHandle, const String& FontName, int32_t FontHeight, bool Bold, bool Vertical) {
    if (WindowHandle == nullptr || compositionCanvas == nullptr) return;
    String family;
    int32_t weight = 400;
    ResolveFontName(Vertical ? VerticalFontName(FontName) : HorizontalFontName(FontName), true, family, weight);
    Vcl_ImeSetCompositionFont(family, FontHeight, Bold);
}

RImeExecuteResult ImeComposition(void* WindowHandle, int32_t StringNo, int32_t ElementIndex) {
    RImeExecuteResult result;
    const TImeUpdating updating;
    if (!updating.Entered()) return result;

    // Where the input method's own composition popup goes: where the program would draw the text.
    int32_t x = ImeVertical && !ImeTrueInline ? ImeCaretRect.Right : ImeCaretRect.Left;
    int32_t y = ImeCaretRect.Top;
    if (!ImeTrueInline) {
        x = std::max(x, 0) - static_cast<int32_t>(ImeFontHeight * ImeFontLeading.X);
        y = std::max(y, 0) + static_cast<int32_t>(ImeFontHeight * ImeFontLeading.Y);
    }
    ReadImeInfo(WindowHandle, x, y);

    result.ImeResultStr = ImeInfo.ImeResultStr;
    result.ImeStr = ImeInfo.ImeStr;
    ImeNoCompositionString = ImeInfo.ImeStr.empty();
    ImeUnderlineInfos.clear();
    if (ImeTrueInline) {
        // The caller inserts the result at ElementIndex; the composition follows it.
        ElementIndex += static_cast<int32_t>(result.ImeResultStr.size());
        int32_t candidate = ElementIndex, start = ElementIndex;
        bool inputFound = false;
        for (int32_t i = 1; i <= ImeInfo.GetClausesCount(); ++i) {
            const TImeClauseKind kind = ImeInfo.GetImeClauseKind(i);
            const int32_t end = ElementIndex + ImeInfo.ImeClauses[size_t(i)] - 1;
            ImeUnderlineInfos.push_back(RImeUnderlineInfo{StringNo, start, end, ImeClauseLineProperty(kind)});
            if (kind == ilkTargetConverted) candidate = start;
            if (kind == ilkInput) inputFound = true;
            start = end + 1;
        }
        if (inputFound)
            ImeCursorStringPoint.Input(ElementIndex + ImeInfo.ImeCursorPos, StringNo);
        else
            ImeCursorStringPoint.Empty();
        result.ImeCandidateWidowElement = candidate;
    }
    return result;
}

void ImeEndComposition() {
    if (ImeUpdating) return;
    ImeUnderlineInfos.clear();
    ImeNoCompositionString = true;
    ImeComposing = false;
    ImeCursorStringPoint.Empty();
    // Between compositions the input method follows the caret again.
    Vcl_ImeSetCursorRect(TRect{});
}

void SetImeCandidatePosByRect(void* WindowHandle, const TRect& Rect) {
    if (WindowHandle == nullptr) return;
    if (ImeVertical) {
        SetImeCandidatePos(WindowHandle, Rect.Right - ScreenDpiScale(3), Rect.Top);
        return;
    }
    // The input methods open the list below the rectangle they are given: the rectangle reaches
    // down to the clause's bottom so that the list does not cover the line.
    const int32_t top = Rect.Top + ScreenDpiScale(6);
    Vcl_ImeSetCursorRect(TRect{Rect.Left, top, std::max(Rect.Right, Rect.Left + 1), std::max(Rect.Bottom, top + 1)});
}

void SetImeCandidatePos(void* WindowHandle, int32_t X, int32_t Y) {
    if (WindowHandle == nullptr) return;
    Vcl_ImeSetCursorRect(TRect{X, Y, X + 1, Y + 1});
}

bool GetImeOpen(void* WindowHandle) { return WindowHandle != nullptr && Vcl_ImeEnabled(); }

void SetImeOpen(void* WindowHandle, bool Open) {
    if (WindowHandle != nullptr) Vcl_ImeSetEnabled(Open);
}

int32_t ShiftImeUnderlineInfos(int32_t Delta) {
    for (RImeUnderlineInfo& info : ImeUnderlineInfos) {
        info.StartElement += Delta;
        info.EndElement += Delta;
    }
    return static_cast<int32_t>(ImeUnderlineInfos.size());
}
