// ChangeTabText sets one tab's caption keeping the selection and the scrolling. Delete,
// ExchangeTab and MoveTab ignore invalid indices. Drawing skips and stops tabs along the strip's
// own axis (y for a vertical strip); a vertical strip's scroll glyphs are centred across it and
// kept inside its ends.
//
// A new rectangle (ReflectRect) shows the tabs from the first when the tab area holds them all,
// else scrolls back at most to the largest start, so a strip scrolled while narrow does not stay
// scrolled once widened with its first tabs hidden; a rectangle of the same size only moved keeps
// the scroll as it is (the selected tab may stay scrolled out). A tab press released over another
// tab still selects the pressed tab; the close button (OnBatuClick) needs the release over it.
// Hold-down repeat of the scroll buttons works when the owner sets MouseHolddownEnable.

#include "parts/Parts_Tab.h"

#include <algorithm>

#include "base/All_FileProcess.h"
#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Screen.h"

namespace {
const String CloseGlyph = u"\uE711";
const String AddGlyph = u"\uF8AA";
// DrawBody picks the vertical glyph of each pair when the strip stands upright, so the two pairs
// must be changed together.
const String ScrollBackGlyph = u"\uE938", ScrollBackGlyphVertical = u"\uE935";
const String ScrollOnGlyph = u"\uE937", ScrollOnGlyphVertical = u"\uE936";
}  // namespace

// Drag and wheel input are switched on because PartsMouseDrag reorders the tabs and
// PartsMouseWheel scrolls them.
TPartsTab::TPartsTab(TFormBase* Form) : TPartsBase(Form) {
    MouseDragEnable = true;
    MouseWheelEnable = true;
}

// Shifts a rectangle along the strip's own axis: down the y axis for a vertical strip, along x
// otherwise. The tabs are laid out as if unscrolled, so every hit test and drawing step has to
// pass through here with FOffset to get window positions.
TRect TPartsTab::Along(const TRect& R, int32_t D) const { return Vertical ? MovedRect(R, 0, D) : MovedRect(R, D, 0); }

// An invalid index gives an empty rectangle, so callers can test a point against it without
// checking the index first.
TRect TPartsTab::TabRectOnWindow(int32_t Index) const {
    return ValidIndex(Index) ? Along(FTabInfos[static_cast<size_t>(Index)].TabRect, FOffset) : TRect{};
}

TRect TPartsTab::TabButtonRectOnWindow(int32_t Index) const {
    return ValidIndex(Index) ? Along(FTabInfos[static_cast<size_t>(Index)].TabButtonRect, FOffset) : TRect{};
}

// --- Layout ---------------------------------------------------------------------------------------

void TPartsTab::ReflectAllRect(const TRect& R) {
    // Without a tab kind nothing is laid out and the rectangles keep their earlier values;
    // DrawBody returns early for the same kind.
    if (TabKind == tkNone) return;
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight;
    // Rebuilt from R on every pass, so the insets below do not add up when the same rectangle is
    // laid out again. The order matters: margins first, then the inset across the strip, then the
    // room for the scroll buttons, and what is left is the tab area.
    FInMarginRect = R;
    if (Vertical) {
        FInMarginRect.Top += FLeftMargin;
        FInMarginRect.Bottom -= FRightMargin;
    } else {
        FInMarginRect.Left += FLeftMargin;
        FInMarginRect.Right -= FRightMargin;
    }
    // Scaled with the screen. It serves as the corner radius of round tabs, the width of a
    // trapezoid's slanted side and the gap before the add button, so changing it moves all three.
    FEdgeWidth = ScreenDpiScale(8);
    if (TabKind == tkRoundTab) {
        if (Vertical) {
            FInMarginRect.Left += C.HalfFontHeight;
            FInMarginRect.Right -= C.HalfFontHeight;
        } else {
            FInMarginRect.Top += C.HalfFontHeight;
            FInMarginRect.Bottom -= C.HalfFontHeight;
        }
    } else {
        // Trapezoid tabs leave a strip free under them: with a FontHeight of 20 the tab area ends
        // 7 pixels above the bottom.
        FInMarginRect.Bottom -= TruncOf(FH * 0.35);
    }
    // The scroll buttons' room is kept whether they show or not.
    const int32_t ButtonLength = TruncOf(FH * 0.8);
    // Both button rectangles copy the tab area before it shrinks, so they keep its full size
    // across the strip. With FontHeight 20 each is 16 long, and the tab area then starts
    // QuadFontHeight behind the first and ends QuadFontHeight before the second.
    FScrollButtonLeftSideRect = FInMarginRect;
    FScrollButtonRightSideRect = FInMarginRect;
    if (Vertical) {
        FScrollButtonLeftSideRect.Bottom = FInMarginRect.Top + ButtonLength;
        FScrollButtonRightSideRect.Top = FInMarginRect.Bottom - ButtonLength;
        FInMarginRect.Top = FScrollButtonLeftSideRect.Bottom + C.QuadFontHeight;
        FInMarginRect.Bottom = FScrollButtonRightSideRect.Top - C.QuadFontHeight;
    } else {
        FScrollButtonLeftSideRect.Right = FInMarginRect.Left + ButtonLength;
        FScrollButtonRightSideRect.Left = FInMarginRect.Right - ButtonLength;
        FInMarginRect.Left = FScrollButtonLeftSideRect.Right + C.QuadFontHeight;
        FInMarginRect.Right = FScrollButtonRightSideRect.Left - C.QuadFontHeight;
    }

    // Summed again below. ReflectRect, RefreshMaxStartTabIndex and PartsMouseWheel compare it with
    // the length of the tab area to tell whether the tabs fit.
    FAllTabWidth = 0;
    FTabButtonScaleupSize = TruncOf(FH * 0.2);
    int32_t Start = StartOf(FInMarginRect);
    for (RTabInfo& T : FTabInfos) {
        TRect Tab = FInMarginRect;
        int32_t Length = 0;
        if (TabKind == tkRoundTab) {
            // Measured with the font size DrawRoundTab draws with; the trapezoid branch uses
            // CaptionFontHeight as DrawTrapezoidTab does. A size changed in only one of the two
            // places would put the text off centre.
            T.TextDrawWidth = GetTextDrawWidth(T.Text, C.FontName, FH, Vertical);
            // With FontHeight 20 and a text 60 wide the tab is 60 + 40 = 100 long, or 130 with a
            // close button, which adds 1.5 font heights behind the text.
            Length = T.TextDrawWidth + 2 * FH + (TabButtonEnable ? TruncOf(FH * 1.5) : 0);
        } else {
            T.TextDrawWidth = GetTextDrawWidth(T.Text, C.FontName, C.CaptionFontHeight, false);
            Length = C.ThreeQuartersFontHeight + T.TextDrawWidth + C.ThreeQuartersFontHeight;
        }
        if (Vertical) {
            Tab.Top = Start;
            Tab.Bottom = Start + Length;
        } else {
            Tab.Left = Start;
            Tab.Right = Start + Length;
        }
        // Unscrolled position: FOffset is added only when a rectangle is used, so scrolling needs
        // no new layout.
        T.TabRect = Tab;
        T.TabWithoutButtonRect = Tab;
        T.TabButtonRect = TRect{};
        if (TabKind == tkRoundTab && TabButtonEnable) {
            // With FontHeight 20 the button is a square of 20 + 4 = 24, set CaptionFontHeight in
            // from the tab's end and centred across the strip.
            const int32_t Side = FH + FTabButtonScaleupSize;
            if (Vertical) {
                const int32_t Bottom = Tab.Bottom - C.CaptionFontHeight;
                const int32_t Left = FInMarginRect.Left + (RectW(FInMarginRect) - Side) / 2 + 1;
                T.TabButtonRect = TRect{Left, Bottom - Side, Left + Side, Bottom};
                // The part without the button ends where the button begins, so double clicks and
                // tab hints do not answer over the close button.
                T.TabWithoutButtonRect.Bottom = T.TabButtonRect.Top;
            } else {
                const int32_t Right = Tab.Right - C.CaptionFontHeight;
                const int32_t Top = FInMarginRect.Top + (RectH(FInMarginRect) - Side) / 2 + 1;
                T.TabButtonRect = TRect{Right - Side, Top, Right, Top + Side};
                T.TabWithoutButtonRect.Right = T.TabButtonRect.Left;
            }
        }
        FAllTabWidth += Length;
        // The tabs touch without a gap; RefreshMaxStartTabIndex and AdjustTabPosition rely on this
        // when they add up lengths instead of comparing positions.
        Start += Length;
    }

    if (AddTabButtonEnable) {
        const bool Trapezoid = TabKind == tktrapezoid;
        const int32_t Side = ThicknessOf(FInMarginRect);
        // The add button follows the last tab after a gap of FEdgeWidth, or starts the tab area
        // when there are no tabs. RefreshMaxStartTabIndex reckons with the same gap and square, so
        // the two must stay in step.
        const int32_t Left = FTabInfos.empty() ? FInMarginRect.Left : FTabInfos.back().TabRect.Right + FEdgeWidth;
        FBigAddTabButtonRect = TRect{Left, FInMarginRect.Top, Left + Side, FInMarginRect.Top + Side};
        // Taken from the previous pass's rectangle, so the first layout gives 0.
        FAddTabButtonHoverRoundSize = TruncOf(RectH(FAddTabButtonRect) * (Trapezoid ? 0.35 : 0.3));
        const int32_t BigH = RectH(FBigAddTabButtonRect);
        // The hover background is larger than the icon. For a big rectangle 30 high, a trapezoid
        // strip takes 4 pixels off each side for the hover (22 left) and 7 for the icon (16 left);
        // a round strip takes 3 and 6.
        FAddTabButtonHoverRect = GrownRect(FBigAddTabButtonRect, -TruncOf(BigH * (Trapezoid ? 0.15 : 0.1)));
        FAddTabButtonRect = GrownRect(FBigAddTabButtonRect, -TruncOf(BigH * (Trapezoid ? 0.25 : 0.2)));
    }
    // Kept up to date here as well as in RefreshOffset, since a new layout moves the button even
    // when the scroll offset stays the same.
    FAddTabButtonRectOnWindow = MovedRect(FAddTabButtonRect, FOffset, 0);
}

// Takes a new place for the strip and brings the scroll state in line with it. The steps build on
// each other: the layout gives the tab lengths, these give the largest start, and the start gives
// the offset.
void TPartsTab::ReflectRect(const TRect& AAllRect, int32_t LeftMargin, int32_t RightMargin) {
    if (AAllRect == FAllRect && LeftMargin == FLeftMargin && RightMargin == FRightMargin) return;
    // The window lays its parts out again on many redraws: a strip only moved, not resized,
    // keeps the tabs the writer scrolled to.
    const bool OnlyMoved = RectW(AAllRect) == RectW(FAllRect) && RectH(AAllRect) == RectH(FAllRect) &&
                           LeftMargin == FLeftMargin && RightMargin == FRightMargin;
    // Stored only after OnlyMoved has compared the old margins, and before the layout, because
    // ReflectAllRect reads them.
    FLeftMargin = LeftMargin;
    FRightMargin = RightMargin;
    SetAllRect(AAllRect);
    RefreshMaxStartTabIndex();
    if (OnlyMoved) {
        RefreshOffset();
        return;
    }
    // A wider strip may hold the tabs from an earlier start: the strip scrolls back so that no
    // room is left empty behind a scroll button. A strip that holds every tab shows them from the
    // first, even where the largest start (which keeps room free at the end) is above 0.
    FStartTabIndex = FAllTabWidth <= LengthOf(FInMarginRect) ? 0 : std::min(FStartTabIndex, FMaxStartTabIndex);
    RefreshOffset();
    // Not forced, so the strip scrolls further only if the selected tab is still cut off at one of
    // the ends.
    AdjustTabPosition(false);
}

// Finds the largest first tab the strip may scroll to, by adding tab lengths from the last one
// backwards until the room is used up. It needs a finished layout, so callers run it after
// Relayout or SetAllRect. ScrollBy, RefreshOffset and the scroll glyphs all take this value as
// their limit.
void TPartsTab::RefreshMaxStartTabIndex() {
    if (FTabInfos.empty()) return;
    // Tabs that fit with the add button behind them leave nothing to scroll to: the room kept
    // free at the end would otherwise show a scroll glyph beside (or instead of) the add button
    // of a short strip, such as one that shares its row with the toolbar.
    const int32_t AddLength = AddTabButtonEnable ? FEdgeWidth + ThicknessOf(FInMarginRect) : 0;
    if (FAllTabWidth + AddLength <= LengthOf(FInMarginRect)) {
        FMaxStartTabIndex = 0;
        return;
    }
    // Room worth 15% of the whole strip is held back at the end. For a tab area of 500 in a strip
    // of 600, Available is 500 - 90 = 410; ten tabs of 100 reach 500 at index 5, so the largest
    // start is 6 and tabs 6 to 9 fill 400.
    const int32_t Available = LengthOf(FInMarginRect) - TruncOf(LengthOf(FAllRect) * 0.15);
    FMaxStartTabIndex = 0;
    int32_t Sum = 0;
    for (int32_t i = TabCount() - 1; i >= 0; --i) {
        Sum += LengthOf(FTabInfos[static_cast<size_t>(i)].TabRect);
        if (Sum >= Available) {
            // Index i no longer fits, so the start is the tab after it. The limit keeps the last
            // tab as the start when that tab alone is longer than the room.
            FMaxStartTabIndex = std::min(i + 1, TabCount() - 1);
            return;
        }
    }
}

// Turns the first shown tab into a pixel shift. With the tab area starting at 40 and tab 2 laid
// out at 240 the offset is -200, which puts tab 2 at the front. A start outside 0 to
// FMaxStartTabIndex leaves the old offset standing, so the largest start must be refreshed before
// this runs.
void TPartsTab::RefreshOffset() {
    if (FTabInfos.empty() || FStartTabIndex < 0 || FStartTabIndex > FMaxStartTabIndex) return;
    FOffset = FStartTabIndex == 0
                  ? 0
                  : StartOf(FInMarginRect) - StartOf(FTabInfos[static_cast<size_t>(FStartTabIndex)].TabRect);
    FAddTabButtonRectOnWindow = MovedRect(FAddTabButtonRect, FOffset, 0);
}

// Scrolls so that the selected tab is in view. A tab hidden before the area becomes the first one
// shown; one cut off at the end is brought in with as many tabs before it as fit. Force takes the
// second way even for a visible tab, which the callers use after the tabs themselves have changed.
// Without a valid selection nothing moves.
void TPartsTab::AdjustTabPosition(bool Force) {
    if (!ValidIndex(FTabIndex)) return;
    const TRect R = TabRectOnWindow(FTabIndex);
    const bool Before = StartOf(R) < StartOf(FInMarginRect);
    const bool After = EndOf(R) > EndOf(FInMarginRect);
    if (!Before && !After && !Force) return;
    if (Before && !Force) {
        FStartTabIndex = FTabIndex;
    } else {
        // The room left for the tabs in front of the selected one. With an area of 500, tabs of
        // 100 and tab 7 selected, Bound is 400: tabs 6, 5 and 4 add up to 300, tab 3 would reach
        // 400 and ends the loop, so the strip starts at tab 4.
        const int32_t Bound = LengthOf(FInMarginRect) - LengthOf(R);
        int32_t Sum = 0;
        FStartTabIndex = FTabIndex;
        for (int32_t i = FTabIndex - 1; i >= 0; --i) {
            Sum += LengthOf(FTabInfos[static_cast<size_t>(i)].TabRect);
            if (Sum >= Bound) break;
            FStartTabIndex = i;
        }
    }
    RefreshOffset();
}

// --- Tabs -----------------------------------------------------------------------------------------

void TPartsTab::ReflectTabTexts(const TStringList* TabTexts) {
    if (!TabTexts || TabTexts->IsEmpty()) {
        FTabInfos.clear();
        FTabIndex = -1;
        // The add button is laid out behind the last tab, so it has to move back to the front once
        // the tabs are gone.
        if (AddTabButtonEnable) Relayout();
        return;
    }
    bool Changed = TabTexts->Count() != TabCount();
    // Resizing keeps the entries that remain, so marks and rings stay with their position and not
    // with their caption.
    FTabInfos.resize(static_cast<size_t>(TabTexts->Count()));
    for (int32_t i = 0; i < TabTexts->Count(); ++i) {
        RTabInfo& T = FTabInfos[static_cast<size_t>(i)];
        T.Index = i;
        if (T.Text != (*TabTexts)[i]) {
            T.Text = (*TabTexts)[i];
            Changed = true;
        }
    }
    if (!Changed) return;
    FTabIndex = 0;
    FStartTabIndex = 0;
    Relayout();
    RefreshMaxStartTabIndex();
    AdjustTabPosition(true);
}

// Splits a text such as One,Two into two tabs. An empty text is ignored and keeps the present
// tabs, unlike an empty list given to ReflectTabTexts.
void TPartsTab::ReflectTabCommaText(const String& CommaText) {
    if (CommaText.empty()) return;
    TStringList Texts;
    Texts.SetCommaText(CommaText);
    ReflectTabTexts(&Texts);
}

// With no tab selected the index is -1 and ChangeTabText ignores the call.
void TPartsTab::ChangeSelectTabText(const String& Text) { ChangeTabText(FTabIndex, Text); }

void TPartsTab::ChangeTabText(int32_t Index, const String& Text) {
    if (!ValidIndex(Index) || FTabInfos[static_cast<size_t>(Index)].Text == Text) return;
    FTabInfos[static_cast<size_t>(Index)].Text = Text;
    Relayout();
    RefreshMaxStartTabIndex();
    // The tabs after it moved: the strip keeps its first tab in view and the selected one shown.
    FStartTabIndex = std::min(FStartTabIndex, FMaxStartTabIndex);
    RefreshOffset();
    AdjustTabPosition(false);
}

void TPartsTab::Delete(int32_t Index) {
    if (!ValidIndex(Index)) return;
    FTabInfos.erase(FTabInfos.begin() + Index);
    for (int32_t i = 0; i < TabCount(); ++i) FTabInfos[static_cast<size_t>(i)].Index = i;
    // The selection keeps its number and is only held inside the list: with three tabs and the
    // last one selected, deleting a tab turns index 2 into 1, and deleting the only tab gives -1.
    FTabIndex = std::min(FTabIndex, TabCount() - 1);
    Relayout();
    RefreshMaxStartTabIndex();
    AdjustTabPosition(true);
}

// ToIndex is the place the tab has after the move, since it is inserted once the old entry is
// gone: moving 0 to 2 in A B C D gives B C A D. The whole record moves, so its marks go along,
// while FTabIndex keeps its number and may then point to another tab.
void TPartsTab::MoveTab(int32_t FromIndex, int32_t ToIndex) {
    if (!ValidIndex(FromIndex) || !ValidIndex(ToIndex) || FromIndex == ToIndex) return;
    // A copy, because the erase below would leave a reference pointing at a different tab.
    RTabInfo T = FTabInfos[static_cast<size_t>(FromIndex)];
    FTabInfos.erase(FTabInfos.begin() + FromIndex);
    FTabInfos.insert(FTabInfos.begin() + ToIndex, T);
    for (int32_t i = 0; i < TabCount(); ++i) FTabInfos[static_cast<size_t>(i)].Index = i;
    Relayout();
    RefreshMaxStartTabIndex();
    AdjustTabPosition(true);
}

// Swaps the whole records, marks included. The selection keeps its number; a caller that wants it
// to follow the tab sets it afterwards, as ExchangeDragged does.
void TPartsTab::ExchangeTab(int32_t Index1, int32_t Index2) {
    if (!ValidIndex(Index1) || !ValidIndex(Index2)) return;
    std::swap(FTabInfos[static_cast<size_t>(Index1)], FTabInfos[static_cast<size_t>(Index2)]);
    FTabInfos[static_cast<size_t>(Index1)].Index = Index1;
    FTabInfos[static_cast<size_t>(Index2)].Index = Index2;
    Relayout();
    RefreshMaxStartTabIndex();
    AdjustTabPosition(true);
}

// Compares the whole caption; of several tabs with the same text the first is found, and -1 means
// none.
int32_t TPartsTab::FindTabIndex(const String& Text) const {
    for (int32_t i = 0; i < TabCount(); ++i)
        if (FTabInfos[static_cast<size_t>(i)].Text == Text) return i;
    return -1;
}

// Selects without firing OnTabClick. The value is not checked: -1 leaves no tab selected, and
// AdjustTabPosition then does not scroll.
void TPartsTab::SetTabIndex(int32_t Value) {
    if (Value == FTabIndex) return;
    FTabIndex = Value;
    Relayout();
    AdjustTabPosition(false);
}

// The height above the band of HalfFontHeight that DrawBody paints along the lower edge of a
// horizontal round strip.
int32_t TPartsTab::TabHeightWithoutUnderLine() const { return RectH(FAllRect) - FCust.HalfFontHeight; }

// Holds only until the next layout, which works the tab area out again from the strip's rectangle.
// The largest start is not refreshed here.
void TPartsTab::ReflectEndPosition(int32_t X) { FInMarginRect.Right = X; }

// The end in unscrolled coordinates, without FOffset; 0 when there are no tabs.
int32_t TPartsTab::GetEndTabPosition() const { return FTabInfos.empty() ? 0 : EndOf(FTabInfos.back().TabRect); }

// These getters answer an invalid index with a default and the setters ignore it. The setters only
// store the value and do not ask for a repaint, so the caller does that after its last change.
bool TPartsTab::MarkVisible(int32_t Index) const {
    return ValidIndex(Index) && FTabInfos[static_cast<size_t>(Index)].MarkVisible;
}
bool TPartsTab::MoonVisible(int32_t Index) const {
    return ValidIndex(Index) && FTabInfos[static_cast<size_t>(Index)].MoonVisible;
}
bool TPartsTab::RingVisible(int32_t Index) const {
    return ValidIndex(Index) && FTabInfos[static_cast<size_t>(Index)].RingVisible;
}
bool TPartsTab::MarkPaleColor(int32_t Index) const {
    return ValidIndex(Index) && FTabInfos[static_cast<size_t>(Index)].MarkPaleColor;
}
TAlphaColor TPartsTab::MarkColor(int32_t Index) const {
    return ValidIndex(Index) ? FTabInfos[static_cast<size_t>(Index)].MarkColor : 0xFFFF0000u;
}
void TPartsTab::SetMarkVisible(int32_t Index, bool Value) {
    if (ValidIndex(Index)) FTabInfos[static_cast<size_t>(Index)].MarkVisible = Value;
}
void TPartsTab::SetMoonVisible(int32_t Index, bool Value) {
    if (ValidIndex(Index)) FTabInfos[static_cast<size_t>(Index)].MoonVisible = Value;
}
void TPartsTab::SetRingVisible(int32_t Index, bool Value) {
    if (ValidIndex(Index)) FTabInfos[static_cast<size_t>(Index)].RingVisible = Value;
}
void TPartsTab::SetMarkPaleColor(int32_t Index, bool Value) {
    if (ValidIndex(Index)) FTabInfos[static_cast<size_t>(Index)].MarkPaleColor = Value;
}
void TPartsTab::SetMarkColor(int32_t Index, TAlphaColor Value) {
    if (ValidIndex(Index)) FTabInfos[static_cast<size_t>(Index)].MarkColor = Value;
}
void TPartsTab::ClearTabMarkVisible() {
    for (RTabInfo& T : FTabInfos) T.MarkVisible = false;
}

// --- Mouse ----------------------------------------------------------------------------------------

TRect TPartsTab::AddHoverRectOnWindow() const { return MovedRect(FAddTabButtonHoverRect, FOffset, 0); }

// The area that answers the mouse. A scroll button counts only while there is something to scroll
// to on its side, that is, while its glyph is drawn.
bool TPartsTab::Include(TPoint P) {
    return IsPointInRect(P, FInMarginRect) || IsPointInRect(P, FAddTabButtonRectOnWindow) ||
           (IsPointInRect(P, FScrollButtonLeftSideRect) && FStartTabIndex > 0) ||
           (IsPointInRect(P, FScrollButtonRightSideRect) && FStartTabIndex < FMaxStartTabIndex);
}

void TPartsTab::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    bool Changed = false;
    // Stores a value and notes whether it differed, so that a move within the same tab causes no
    // repaint and several changes cause just one.
    const auto Set = [&Changed](auto& Field, auto Value) {
        if (Field == Value) return;
        Field = Value;
        Changed = true;
    };
    if (Enable && !TabButtonOnlyMark) {
        // The search is limited to the tab area, as a tab running past its end is painted over
        // there and must not light up under the scroll button.
        int32_t Hover = -1;
        if (IsPointInRect(P, FInMarginRect))
            for (int32_t i = FStartTabIndex; i < TabCount(); ++i)
                if (IsPointInRect(P, TabRectOnWindow(i))) Hover = i;
        Set(FHoverIndex, Hover);
        if (TabButtonEnable)
            for (int32_t i = 0; i < TabCount(); ++i)
                Set(FTabInfos[static_cast<size_t>(i)].TabButtonHover, IsPointInRect(P, TabButtonRectOnWindow(i)));
    }
    Set(FAddTabButtonHover, AddTabButtonEnable && IsPointInRect(P, AddHoverRectOnWindow()) &&
                                !(IsPointInRect(P, FScrollButtonRightSideRect) && FStartTabIndex < FMaxStartTabIndex));
    Set(FScrollButtonHoverLeftSide, IsPointInRect(P, FScrollButtonLeftSideRect));
    Set(FScrollButtonHoverRightSide, IsPointInRect(P, FScrollButtonRightSideRect));
    if (Changed) DoPaintCue();
}

// Records what was pressed; the action itself follows in PartsMouseUp. At most one kind of target
// is noted for a press, tested in the order scroll back, add button, scroll on, close button, tab.
void TPartsTab::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // Left over values from an earlier press are cleared first, as PartsMouseUp decides from them
    // alone what to do.
    FMouseDownTabIndex = FMouseDownTabButtonTabIndex = FMouseDownTabIndexRightButton = FMouseDraggingTabIndex = -1;
    FScrollButtonLeftSideMouseDown = FScrollButtonRightSideMouseDown = false;
    if (IsPointInRect(P, FScrollButtonLeftSideRect)) {
        // At the end of the scrolling the press is still swallowed, but it is not noted, so the
        // release scrolls nothing.
        FScrollButtonLeftSideMouseDown = FStartTabIndex > 0;
        if (FScrollButtonLeftSideMouseDown) DoPaintCue();
        return;
    }
    // A shown scroll glyph answers its own press: the add button behind it is not drawn (it lies
    // partly past the tab area until the strip scrolls), so the glyph scrolls rather than adding.
    const bool RightScrollShown = IsPointInRect(P, FScrollButtonRightSideRect) && FStartTabIndex < FMaxStartTabIndex;
    FAddTabButtonDown = AddTabButtonEnable && IsPointInRect(P, AddHoverRectOnWindow()) && !RightScrollShown;
    if (IsPointInRect(P, FScrollButtonRightSideRect)) {
        FScrollButtonRightSideMouseDown = FStartTabIndex < FMaxStartTabIndex;
        if (FScrollButtonRightSideMouseDown) DoPaintCue();
        return;
    }
    if (Enable && Include(P)) {
        for (int32_t i = std::max(0, FStartTabIndex); i < TabCount(); ++i) {
            // Tested before the tab, because the close button lies inside the tab's rectangle and
            // would otherwise only select it.
            if (Button == mbLeft && TabKind == tkRoundTab && TabButtonEnable && !TabButtonOnlyMark &&
                IsPointInRect(P, TabButtonRectOnWindow(i))) {
                FMouseDownTabButtonTabIndex = i;
                break;
            }
            if (!IsPointInRect(P, TabRectOnWindow(i))) continue;
            if (Button == mbLeft) {
                FMouseDownTabIndex = i;
                break;
            }
            if (Button == mbRight) FMouseDownTabIndexRightButton = i;
        }
        DoPaintCue();
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

// Moves the first shown tab by a number of tabs within the limits. From start 1 a step of -1 gives
// 0; a further one changes nothing and asks for no repaint.
void TPartsTab::ScrollBy(int32_t Tabs) {
    const int32_t Next = std::clamp(FStartTabIndex + Tabs, 0, std::max(0, FMaxStartTabIndex));
    if (Next == FStartTabIndex) return;
    FStartTabIndex = Next;
    RefreshOffset();
    DoPaintCue();
}

// Carries out what PartsMouseDown or PartsMouseDrag noted. The branches exclude one another and
// their order counts: a drag also leaves FMouseDownTabIndex set, so the selecting branch has to
// ask that no drag is running. States are reset before the events fire, so a handler that changes
// the tabs does not meet a half finished press.
void TPartsTab::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FAddTabButtonDown) {
        FAddTabButtonDown = false;
        const TRect Hover = AddHoverRectOnWindow();
        // The button must lie at least partly in the tab area, the same test DrawBody makes before
        // it draws the hover background.
        if (OnAddTabButtonClick && IsPointInRect(P, Hover) && IsRectOverlap(Hover, FInMarginRect)) {
            FAddTabButtonHover = false;
            OnAddTabButtonClick();
        }
        DoPaintCue();
    } else if (FScrollButtonLeftSideMouseDown || FScrollButtonRightSideMouseDown) {
        // The release makes the step of a plain click; PartsMouseHolddown adds further ones while
        // the button is held.
        ScrollBy(FScrollButtonLeftSideMouseDown ? -1 : 1);
        FScrollButtonLeftSideMouseDown = FScrollButtonRightSideMouseDown = false;
        DoPaintCue();
    } else if (FMouseDownTabButtonTabIndex >= 0 && TabKind == tkRoundTab && !TabButtonOnlyMark) {
        // Only a release over the pressed close button closes; elsewhere it only lets go.
        const int32_t Index = FMouseDownTabButtonTabIndex;
        FMouseDownTabButtonTabIndex = -1;
        DoPaintCue();
        // The index is tested again because the list may have become shorter between press and
        // release.
        if (ValidIndex(Index) && IsPointInRect(P, TabButtonRectOnWindow(Index)) && OnBatuClick)
            OnBatuClick(Index, FTabInfos[static_cast<size_t>(Index)].Text);
    } else if (FMouseDownTabIndex >= 0 && FMouseDraggingTabIndex < 0) {
        // The pressed tab is selected wherever the release lands.
        FTabIndex = FMouseDownTabIndex;
        FMouseDownTabIndex = -1;
        AdjustTabPosition(false);
        DoPaintCue();
        if (OnTabClick && ValidIndex(FTabIndex)) OnTabClick(FTabIndex, FTabInfos[static_cast<size_t>(FTabIndex)].Text);
    } else if (FMouseDraggingTabIndex >= 0) {
        const int32_t Dragged = FMouseDraggingTabIndex;
        FMouseDraggingTabIndex = FMouseDownTabIndex = -1;
        DoPaintCue();
        // After an exchange this is the dragged tab's caption, since ExchangeDragged moves the
        // selection along; it is empty when no tab is selected.
        const String Selected = ValidIndex(FTabIndex) ? FTabInfos[static_cast<size_t>(FTabIndex)].Text : String();
        if (OnTabDragEnd) OnTabDragEnd(Dragged, Selected);
    } else {
        FMouseDownTabIndex = FMouseDownTabButtonTabIndex = FMouseDraggingTabIndex = -1;
        // A right press leaves none of the states above set and ends up here. The base part hears
        // of the release only when it falls on a shown tab, whose index is left in
        // FMouseUpTabIndex.
        if (Button == mbRight) {
            FMouseUpTabIndex = -1;
            for (int32_t i = std::max(0, FStartTabIndex); i < TabCount(); ++i)
                if (IsPointInRect(P, TabRectOnWindow(i))) {
                    FMouseUpTabIndex = i;
                    break;
                }
            if (FMouseUpTabIndex >= 0) TPartsBase::PartsMouseUp(Button, Shift, P, Q);
        }
    }
}

// Swaps the dragged tab with its neighbour and lets the drag, the press and the selection follow
// it, so that the next mouse move goes on from the new place. From is read first, as the field is
// overwritten before OnTabExchanged reports both.
void TPartsTab::ExchangeDragged(int32_t To) {
    const int32_t From = FMouseDraggingTabIndex;
    ExchangeTab(From, To);
    FMouseDraggingTabIndex = To;
    FMouseDownTabIndex = To;
    SetTabIndex(To);
    if (OnTabExchanged) OnTabExchanged(From, To);
    DoPaintCue();
}

// The first drag call after a tab press turns it into a drag, after which the release ends in
// OnTabDragEnd and no longer in OnTabClick. Each call swaps by one place at most, so a quick move
// over several tabs takes several calls.
void TPartsTab::PartsMouseDrag(TShiftState, TPoint P, TPoint) {
    if (FMouseDraggingTabIndex < 0) {
        if (FMouseDownTabIndex < 0) return;
        FMouseDraggingTabIndex = FMouseDownTabIndex;
        DoPaintCue();
    }
    const int32_t d = FMouseDraggingTabIndex;
    const int32_t At = Vertical ? P.Y : P.X;
    if (ValidIndex(d + 1)) {
        const TRect Next = TabRectOnWindow(d + 1);
        // The pointer has to enter the neighbour by more than the strip's thickness. In a strip 30
        // thick with tabs of 100, a tab at 100..200 swaps with the next one at 200..300 once x
        // passes 230; afterwards x must fall below 170 to swap back, so the tabs do not flicker at
        // the border.
        if (At > StartOf(Next) + ThicknessOf(Next)) {
            ExchangeDragged(d + 1);
            return;
        }
    }
    if (ValidIndex(d - 1)) {
        const TRect Prev = TabRectOnWindow(d - 1);
        if (At < EndOf(Prev) - ThicknessOf(Prev)) ExchangeDragged(d - 1);
    }
}

bool TPartsTab::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) {
    return Visible && Enable && OnTabDoubleClick;
}

// Only the selected tab answers, and only outside its close button.
void TPartsTab::PartsMouseDoubleClick(TPoint P, TPoint) {
    if (!ValidIndex(FTabIndex) || !OnTabDoubleClick) return;
    const TRect R = Along(FTabInfos[static_cast<size_t>(FTabIndex)].TabWithoutButtonRect, FOffset);
    if (IsPointInRect(P, R)) OnTabDoubleClick(FTabIndex, FTabInfos[static_cast<size_t>(FTabIndex)].Text);
}

void TPartsTab::PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) {
    if (!Include(P)) return;
    // Turning the wheel up goes back one tab, down goes on one. Tabs that all fit are not
    // scrolled.
    if (FAllTabWidth > LengthOf(FInMarginRect)) ScrollBy(WheelDelta > 0 ? -1 : 1);
    // The tabs moved under a resting pointer, so the hover state is worked out again for the same
    // point.
    PartsMouseMove(Shift, P, Q);
}

void TPartsTab::PartsMouseLeave(TPoint, TPoint) {
    if (FHoverIndex < 0) return;
    FHoverIndex = -1;
    DoPaintCue();
}

void TPartsTab::PartsMouseHolddown(TPoint P, TPoint) {
    // Repeats only while the pointer is still over the pressed button; ScrollBy stops at the ends.
    if (FScrollButtonLeftSideMouseDown && IsPointInRect(P, FScrollButtonLeftSideRect)) ScrollBy(-1);
    if (FScrollButtonRightSideMouseDown && IsPointInRect(P, FScrollButtonRightSideRect)) ScrollBy(1);
}

// Tells OnGetHintText what lies under the pointer: a tab by its index, -1 for the add button, -2
// and -3 for the scroll buttons back and on, -4 for anything else. An empty text keeps the
// position the base part set.
void TPartsTab::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    int32_t Hit = -4;
    TRect HitRect = FAllRect;  // nothing hit: under the part
    const TPoint P = HintPointOnWindow;
    if (IsPointInRect(P, FAddTabButtonRectOnWindow)) {
        Hit = -1;
        HitRect = FAddTabButtonRectOnWindow;
    } else if (IsPointInRect(P, FScrollButtonLeftSideRect)) {
        Hit = -2;
        HitRect = FScrollButtonLeftSideRect;
    } else if (IsPointInRect(P, FScrollButtonRightSideRect)) {
        Hit = -3;
        HitRect = FScrollButtonRightSideRect;
    } else {
        for (int32_t i = 0; i < TabCount(); ++i) {
            if (TabButtonEnable && IsPointInRect(P, TabButtonRectOnWindow(i))) {
                // A close button keeps the code -4 but places the hint at the button instead of
                // under the whole strip.
                HitRect = TabButtonRectOnWindow(i);
                break;
            }
            const TRect R = Along(FTabInfos[static_cast<size_t>(i)].TabWithoutButtonRect, FOffset);
            if (IsPointInRect(P, R)) {
                Hit = i;
                HitRect = R;
                break;
            }
        }
    }
    if (!OnGetHintText) return;
    OnGetHintText(Hit, HintInfo.HintText);
    if (!HintInfo.HintText.empty()) GetHintWindowPositionByRect(HitRect, HintPointOnScreen, HintInfo);
}

// --- Drawing --------------------------------------------------------------------------------------

TAlphaColor TPartsTab::TrapezoidColor(int32_t Index) const {
    const RCust& C = FCust;
    if (!Enable) return C.BackColor;
    // The dragged tab is tested before the selected one, because after an exchange they are the
    // same tab and the accent colour has to win.
    if (Index == FMouseDraggingTabIndex) return C.AccentColor;
    if (Index == FTabIndex) return C.QuarterFrontColor;
    return C.BackColor;
}

// Draws one round tab at its window rectangle R. Stop is set once the text would begin past the
// tab area, which tells DrawBody to leave out the tabs after it.
void TPartsTab::DrawRoundTab(int32_t Index, const TRect& R, bool& Stop) {
    const RCust& C = FCust;
    const RTabInfo& T = FTabInfos[static_cast<size_t>(Index)];
    const int32_t FH = C.FontHeight;
    // The selected tab reaches the band along the far side and so joins it.
    TRect Joined = R;
    if (Vertical)
        Joined.Right = FAllRect.Right;
    else
        Joined.Bottom = FAllRect.Bottom;
    if (Index == FTabIndex)
        AllDrawFillRoundRect(Joined, FEdgeWidth, C.BackColor);
    else if (Index == FHoverIndex && FMouseDraggingTabIndex < 0)
        AllDrawFillRoundRectClip(Joined, TRect{}, FEdgeWidth, C.QuarterBackColor, 0.5f);
    int32_t x = 0, y = 0;
    if (Vertical) {
        y = TabButtonEnable ? R.Top + FH : R.Top + (RectH(R) - T.TextDrawWidth) / 2;
        x = R.Left + (RectW(R) - FH) / 2 + 1;
        if (y >= FInMarginRect.Bottom) {
            Stop = true;
            return;
        }
    } else {
        // A tab with a close button has extra length behind its text, so centring would push the
        // text towards the button; it starts a fixed FontHeight in instead. Without the button
        // centring gives the same distance.
        x = TabButtonEnable ? R.Left + FH : R.Left + (RectW(R) - T.TextDrawWidth) / 2;
        y = R.Top + (RectH(R) - FH) / 2 + 1;
        if (x >= FInMarginRect.Right) {
            Stop = true;
            return;
        }
    }
    AllDrawTextOut(T.Text, x, y, Vertical, C.FontName, FH, Enable ? C.FrontColor : C.HalfColor, 1);
    DrawTabButton(Index);
}

// Cut to the strip: the hidden tab before the first shown one lies mostly outside it, and its
// press gap above the strip's top.
void TPartsTab::DrawTrapezoidRightSide(const TRect& R, TAlphaColor Color, bool Pressed) {
    const int32_t Edge = FEdgeWidth;
    // The slanted side reaches FEdgeWidth past the tab's own rectangle, into the place of the next
    // tab's left slope. A tab at 100..200 with an edge of 8 is painted up to 208, so whichever
    // neighbour is drawn last shows in 200..208.
    AllDrawFillTriangleClip(TPoint{R.Right - 1, R.Top}, TPoint{R.Right - 1 + Edge, R.Top},
                            TPoint{R.Right - 1, R.Bottom - Edge / 2}, Color, 1, FAllRect);
    AllDrawLineClip(R.Left, R.Top + 1, R.Right, R.Top + 1, 1, lkSolid, Color, 1, ekFlat, FAllRect);
    if (Pressed) AllDrawFillRectClip(TRect{R.Left, R.Top - MouseDownOffset, R.Right, R.Top + 1}, FAllRect, Color, 1);
}

void TPartsTab::DrawTrapezoidTab(int32_t Index, const TRect& R, bool& Stop) {
    const RCust& C = FCust;
    const RTabInfo& T = FTabInfos[static_cast<size_t>(Index)];
    const int32_t Edge = FEdgeWidth;
    const TAlphaColor Color = TrapezoidColor(Index);
    const bool Pressed = Enable && Index == FMouseDownTabIndex;
    const TRect Body{R.Left + Edge, R.Top, R.Right, R.Bottom - Edge / 2};
    AllDrawFillRect(Body, Color);
    if (Enable && Index == FHoverIndex && FMouseDraggingTabIndex < 0) {
        const int32_t w = Index == FTabIndex ? 5 : 1;
        AllDrawFillRect(TRect{Body.Left, Body.Bottom - w, Body.Right, Body.Bottom}, C.AccentColor);
    }
    // A pressed tab arrives already moved down by MouseDownOffset; this fills the gap that opens
    // above it.
    if (Pressed) AllDrawFillRect(TRect{R.Left, R.Top - MouseDownOffset, R.Right, R.Top + 1}, Color);
    AllDrawFillTriangle(TPoint{R.Left, R.Top}, TPoint{R.Left + Edge, R.Top}, TPoint{R.Left + Edge, R.Bottom - Edge / 2},
                        Color);
    // The line marks the slope between two neighbours of the same colour. The first shown, the
    // selected and the last tab go without it.
    if (Index > FStartTabIndex && Index != FTabIndex && Index != TabCount() - 1)
        AllDrawSolidLine(R.Left, R.Bottom - Edge / 2, R.Left + Edge, R.Top, 1, C.GroundColor);
    DrawTrapezoidRightSide(R, Color, false);
    // Centred in the part to the right of the left slope: for a tab 100 wide, an edge of 8 and a
    // text of 60 it starts 8 + 16 = 24 in.
    const int32_t x = R.Left + Edge + (RectW(R) - Edge - T.TextDrawWidth) / 2;
    if (x >= FInMarginRect.Right) {
        Stop = true;
        return;
    }
    TAlphaColor Ink = C.FrontColor;
    if (!Enable)
        Ink = C.HalfColor;
    else if (Index == FMouseDraggingTabIndex)
        Ink = IsDarkAlphaColor(C.AccentColor, 0.5f) ? 0xFFFFFFFFu : 0xFF000000u;
    else if (Index == FTabIndex)
        Ink = C.BackColor;
    AllDrawTextOut(T.Text, x, R.Top + (RectH(R) - C.CaptionFontHeight) / 2, false, C.FontName, C.CaptionFontHeight,
                   Ink, 1);
}

void TPartsTab::DrawTabButton(int32_t Index) {
    if (!TabButtonEnable) return;
    const RCust& C = FCust;
    const RTabInfo& T = FTabInfos[static_cast<size_t>(Index)];
    TRect B = TabButtonRectOnWindow(Index);
    B = TRect{B.Left - 1, B.Top - 1, B.Right + 2, B.Bottom + 2};
    // Moves down with the pressed tab as well as with its own press, since DrawBody shifts the
    // whole tab.
    if (Index == FMouseDownTabButtonTabIndex || Index == FMouseDownTabIndex) B = MovedRect(B, 0, MouseDownOffset);
    const bool TabHover = Index == FHoverIndex;
    // The mark and the close glyph share one place: the mark shows until the pointer comes over
    // the tab. With TabButtonOnlyMark it always stays and there is no close glyph.
    if (T.MarkVisible && (TabButtonOnlyMark || (!TabHover && !T.TabButtonHover))) {
        // The mark is a dot of about 40% of the button: at a width of 22 it loses 6 on each side
        // and is 10 wide. A pale mark on an unselected tab ends at an opacity of 0.5 * 0.35 =
        // 0.175.
        const int32_t s = TruncOf(RectW(B) * 0.3);
        float Opacity = Index == FTabIndex ? 1.0f : 0.5f;
        if (T.MarkPaleColor) Opacity *= 0.35f;
        AllDrawFillEllipseClip(MovedRect(GrownRect(B, -s), 0, 1), TRect{}, T.MarkColor, Opacity);
        return;
    }
    if (TabButtonOnlyMark) return;
    if (TabHover && T.TabButtonHover)
        AllDrawFillRoundRect(B, ScreenDpiScale(4), Index == FTabIndex ? C.QuarterBackColor : C.BackColor);
    // Other tabs show no glyph, though their button area is still there and PartsMouseDown answers
    // it.
    if (Index != FTabIndex && !TabHover) return;
    const int32_t Size = TruncOf(RectH(B) * (IsWindows11 ? 0.8 : 0.9));
    const int32_t Nudge = IsWindows11 ? 1 : 0;
    AllDrawIcon(CloseGlyph, B.Left + (RectW(B) - Size) / 2 + Nudge, B.Top + (RectH(B) - Size) / 2 + Nudge, Size,
                T.TabButtonHover ? C.FrontColor : C.HalfColor, 1);
}

void TPartsTab::DrawTabMark(int32_t Index, const TRect& R, TAlphaColor TabColor) {
    const RTabInfo& T = FTabInfos[static_cast<size_t>(Index)];
    // Fixed pixels: the marks keep their size on every screen.
    const TRect M{R.Left + 8, R.Top + 5, R.Left + 14, R.Top + 11};
    if (T.MoonVisible) {
        // The moon is two circles of the same size: one in the mark colour moved 2 pixels to the
        // right, then one in the tab's colour over it, which leaves a crescent on the right.
        // TabColor must therefore match the colour the tab was drawn in.
        AllDrawFillEllipse(MovedRect(GrownRect(M, 2), 2, 0), T.MarkColor);
        AllDrawFillEllipse(GrownRect(M, 2), TabColor);
    }
    if (T.MarkVisible)
        AllDrawFillEllipse(M, T.MarkColor);
    else if (T.RingVisible)
        AllDrawEllipse(T.MoonVisible ? M : MovedRect(GrownRect(M, 1), 1, 1), 1, T.MarkColor);
}

// Paints back to front, and later steps cover what earlier ones left over: the ground, the tabs,
// the overlapping slopes, the cover past the tab area, the band, then the scroll and add glyphs.
// The scroll-on glyph lies in the covered area, so it has to come after the cover.
void TPartsTab::DrawBody() {
    if (TabKind == tkNone) return;
    const RCust& C = FCust;
    AllDrawFillRect(FAllRect, C.GroundColor);
    const bool Trapezoid = TabKind == tktrapezoid;
    bool Stop = false;
    for (int32_t i = std::max(0, FStartTabIndex); i < TabCount() && !Stop; ++i) {
        TRect R = TabRectOnWindow(i);
        // Skipped before the tab area, ended after it, along the strip's own axis.
        if (EndOf(R) < StartOf(FInMarginRect)) continue;
        if (StartOf(R) > EndOf(FInMarginRect)) break;
        if (Enable && i == FMouseDownTabIndex) R = MovedRect(R, 0, MouseDownOffset);
        if (Trapezoid)
            DrawTrapezoidTab(i, R, Stop);
        else
            DrawRoundTab(i, R, Stop);
    }
    if (Trapezoid) {
        if (FStartTabIndex > 0 && ValidIndex(FStartTabIndex - 1)) {
            const TRect Hidden = TabRectOnWindow(FStartTabIndex - 1);
            // The slope of the last hidden tab reaches into the first shown one and is drawn so
            // that the strip does not begin with an empty corner.
            if (IsRectOverlap(Hidden, FAllRect)) DrawTrapezoidRightSide(Hidden, C.BackColor, true);
        }
        // The next tab was drawn later and covered the selected tab's right slope, so that slope
        // is painted once more on top. As the first shown tab it also gets its left slope back,
        // which the hidden neighbour has just covered.
        if (ValidIndex(FTabIndex) && FTabIndex >= FStartTabIndex) {
            TRect R = TabRectOnWindow(FTabIndex);
            const bool Pressed = Enable && FTabIndex == FMouseDownTabIndex;
            if (Pressed) R = MovedRect(R, 0, MouseDownOffset);
            const TAlphaColor Color = TrapezoidColor(FTabIndex);
            DrawTrapezoidRightSide(R, Color, Pressed);
            if (FTabIndex == FStartTabIndex)
                AllDrawFillTriangle(TPoint{R.Left, R.Top}, TPoint{R.Left + FEdgeWidth, R.Top},
                                    TPoint{R.Left + FEdgeWidth, R.Bottom - FEdgeWidth / 2}, Color);
            if (Enable)
                DrawTabMark(FTabIndex, R, FTabIndex == FMouseDraggingTabIndex ? C.AccentColor : C.QuarterFrontColor);
        }
    }
    // Whatever ran past the end of the tab area is hidden.
    if (Vertical)
        AllDrawFillRect(TRect{FInMarginRect.Left, FInMarginRect.Bottom, FInMarginRect.Right, FAllRect.Bottom},
                        C.GroundColor);
    else
        AllDrawFillRect(TRect{FInMarginRect.Right, FInMarginRect.Top, FAllRect.Right, FInMarginRect.Bottom},
                        C.GroundColor);
    if (!Trapezoid) {
        if (Vertical)
            AllDrawFillRect(TRect{FAllRect.Right - C.HalfFontHeight, FAllRect.Top, FAllRect.Right, FAllRect.Bottom},
                            C.BackColor);
        else
            AllDrawFillRect(TRect{FAllRect.Left, FAllRect.Bottom - C.HalfFontHeight, FAllRect.Right, FAllRect.Bottom},
                            C.BackColor);
    }
    const int32_t FH = C.FontHeight;
    // Horizontal glyphs stand beside their narrow rectangle; vertical ones are centred across
    // the strip and kept inside its ends.
    const auto DrawScroll = [&](const TRect& B, const String& Glyph, int32_t X, bool AtEnd, bool Pressed, bool Hover) {
        const int32_t Dy = Pressed ? MouseDownOffset : 0;
        const int32_t x = Vertical ? B.Left + (RectW(B) - FH) / 2 : X;
        // The glyph is FontHeight high but its rectangle only 0.8 of that. At FontHeight 20 it is
        // 4 pixels longer than its room, so the one at the end is aligned to the bottom and the
        // other to the top, and both spill towards the tabs.
        const int32_t y = !Vertical ? B.Top + (RectH(B) - FH) / 2 : AtEnd ? B.Bottom - FH : B.Top;
        AllDrawIcon(Glyph, x, y + Dy, FH, Hover ? C.FrontColor : C.HalfColor, 1);
    };
    if (FStartTabIndex > 0)
        DrawScroll(FScrollButtonLeftSideRect, Vertical ? ScrollBackGlyphVertical : ScrollBackGlyph,
                   FScrollButtonLeftSideRect.Left - TruncOf(FH * 0.4), false, FScrollButtonLeftSideMouseDown,
                   FScrollButtonHoverLeftSide);
    if (FStartTabIndex < FMaxStartTabIndex)
        DrawScroll(FScrollButtonRightSideRect, Vertical ? ScrollOnGlyphVertical : ScrollOnGlyph,
                   FScrollButtonRightSideRect.Left + TruncOf(FH * 0.2), true, FScrollButtonRightSideMouseDown,
                   FScrollButtonHoverRightSide);
    if (AddTabButtonEnable) {
        const int32_t Dy = FAddTabButtonDown ? MouseDownOffset : 0;
        const TRect Hover = MovedRect(AddHoverRectOnWindow(), 0, Dy);
        if (FAddTabButtonHover && IsRectOverlap(Hover, FInMarginRect))
            AllDrawFillRoundRect(Hover, FAddTabButtonHoverRoundSize, C.QuarterBackColor);
        const TRect Plus = MovedRect(FAddTabButtonRectOnWindow, 0, Dy);
        // The plus shows only when it lies wholly inside the tab area, so it disappears in a
        // crowded strip until scrolling on brings it in.
        if (IsRectInsideRect(Plus, FInMarginRect))
            AllDrawIcon(AddGlyph, Plus.Left, Plus.Top, RectH(Plus),
                           FAddTabButtonHover ? C.FrontColor : C.BackColor, 1);
    }
}
