// Del, Move and Exchange carry the checks with their rows (indices renumbered), so Checks and
// CheckItemTexts keep naming the same rows; CheckItemTexts is computed from the checks on each
// read. The ":\" path test stays (such values draw in "Arial"); Linux paths keep the list font.
// The scrollbar opacities are the popup menu's shared ones (PartsScrollbar...Opacity, set by the
// editor window); the bar widths (20 and 4 at 96 DPI) are the list's own. A click on one of the
// three buttons needs the release over it.

#include "parts/Parts_ListBox.h"

#include <algorithm>
#include <climits>

#include "base/All_Mouse.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "parts/Form_Base.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Screen.h"

// Keeps a list of text rows with a cursor, a selection and checks, and lays it out, draws it and
// operates it by mouse and keys. ReflectAllRect stores the row, check and button rectangles
// unscrolled; drawing and hit tests shift the row and check rectangles by FScrollVolume, so
// scrolling needs no new layout. Changes in the number of rows end by passing FAllRect to
// SetAllRect again, because the rectangles, the scroll range and the name column depend on the
// rows. SelectIndex and FCursorIndex are separate: a click sets both, while the arrow keys move
// just the cursor.
TAlphaColor ListSelectionColor = 0;
float ListSelectionOpacity = 0.5f;

namespace {

const String ListFontName = u"Yu Gothic UI";
const String MarkFontName = u"游明朝 DemiBold";
const String PathFontName = u"Arial";
const String CheckGlyph = u"\uE8FB";
const String IconWidthGlyph = u"\uEC50";
// The position in this array is the button index that OnButtonClick reports.
const String ButtonGlyphs[3] = {u"\uE109", u"\uE108", u"\uE713"};
// A name that is exactly one of these characters is centred in the name column and drawn in
// MarkFontName.
const String MarkChars = u"﹅﹆●○▲△◎◉×レ";
// Each of these takes two UTF-16 units, so they are matched as whole strings and not through
// MarkChars.
const String Pictographs[] = {u"📌", u"🔖", u"🎬", u"📓", u"👓", u"👍", u"🔢", u"🔟"};
// Must equal the length of ButtonGlyphs, since DrawBody looks up a glyph for each button
// rectangle.
constexpr int32_t ButtonCount = 3;
// Cannot be -1: Up on row 0 and End in an empty list both compute -1 as a target, which must be
// told apart from "no cursor key".
constexpr int32_t NoTarget = INT32_MIN;

// ReflectOption passes the ratio to FCust before the layout, since the row height and the check
// box position follow from it.
float LineSpaceRatioOf(TListBoxKind Kind) {
    switch (Kind) {
        case lkListMultiCheckView:
        case lkListNameValue:
        case lkListNameValueSelect: return 0.6f;
        case lkListMultiCheck: return 1.0f;
        default: return 0.8f;
    }
}

bool IsPictograph(const String& Text) {
    return std::find(std::begin(Pictographs), std::end(Pictographs), Text) != std::end(Pictographs);
}

// The row index an index becomes when the row at From moves to To (the others shift by one).
int32_t IndexAfterMove(int32_t Index, int32_t From, int32_t To) {
    if (Index == From) return To;
    // Moving row 1 to 3 turns 2 into 1 and 3 into 2, while 0 and 4 stay. Moving row 3 to 1 goes
    // through the next line and turns 1 into 2 and 2 into 3.
    if (From < To && Index > From && Index <= To) return Index - 1;
    if (To < From && Index >= To && Index < From) return Index + 1;
    return Index;
}

}  // namespace

// Dragging is enabled so that a held scrollbar keeps following the mouse through PartsMouseDrag,
// and activation because PartsKeyDown acts on an active list alone.
TPartsListBox::TPartsListBox(TFormBase* Form) : TPartsBase(Form) {
    SetActiveEnable(true);
    MouseDragEnable = true;
    MouseWheelEnable = true;
}

TPartsListBox::~TPartsListBox() = default;

// The list's own font replaces the one given in the settings, so measuring and drawing start from
// the same name.
void TPartsListBox::ReflectCust() { FCust.ReflectFontName(ListFontName); }

// These kinds get check rectangles in the layout, and their text starts to the right of the box.
bool TPartsListBox::IsCheckKind() const {
    return FListKind == lkListCheckSelect || FListKind == lkListMultiCheckView || FListKind == lkListMultiCheck;
}
// The two pure display kinds show no cursor row and ignore the keys.
bool TPartsListBox::IsKeyKind() const {
    return FListKind != lkListView && FListKind != lkListNameValue;
}
// Kinds whose selected row is filled while the list is active. lkListCheckSelect is absent because
// its selection shows as the check glyph.
bool TPartsListBox::IsSelectKind() const {
    return FListKind == lkListSelect || FListKind == lkListMultiCheck || FListKind == lkListNameValueSelect;
}
bool TPartsListBox::IsNameValueKind() const {
    return FListKind == lkListNameValue || FListKind == lkListNameValueSelect;
}
bool TPartsListBox::IsChecked(int32_t Index) const { return IntegerExists(Index, FChecks); }

// Replaces kind, rows, selection and checks together. A non-null list wins even when it has no
// rows; the index and the checks are stored as given, without a range check.
void TPartsListBox::ReflectOption(TListBoxKind ListBoxKind, const TStringList* ItemTexts, const String& ItemCommaText,
                                  const String& ItemTextsText, int32_t ASelectIndex, const AInteger& AChecks) {
    FListKind = ListBoxKind;
    FCust.ReflectLineSpace(LineSpaceRatioOf(ListBoxKind));
    if (ItemTexts) {
        FItemTexts.Clear();
        FItemTexts.AddStrings(*ItemTexts);
    } else if (!ItemCommaText.empty()) {
        FItemTexts.Clear();
        for (const String& S : SplitText(ItemCommaText, u",")) FItemTexts.Add(S);
    } else {
        FItemTexts.SetText(ItemTextsText);
    }
    SelectIndex = ASelectIndex;
    FCursorIndex = ASelectIndex;
    FChecks = AChecks;
    // Last, because the layout reads the kind, the spacing and the rows set above.
    SetAllRect(FAllRect);
}

// An index outside the list gives an empty text, so a caller may pass -1 for no row.
String TPartsListBox::GetItemText(int32_t Index) const {
    return Index >= 0 && Index < ItemCount() ? FItemTexts[Index] : String();
}

// An index outside the list is ignored. The row rectangles stay valid because the count is the
// same; the name column keeps its width until the next layout.
void TPartsListBox::SetItemText(int32_t Index, const String& Value) {
    if (Index >= 0 && Index < ItemCount()) FItemTexts.Put(Index, Value);
}

// Walks the rows and not FChecks, so the order in which rows were checked has no effect and a
// check index outside the list adds nothing.
AString TPartsListBox::CheckItemTexts() const {
    AString Texts;
    for (int32_t i = 0; i < ItemCount(); ++i)
        if (IsChecked(i)) Texts.push_back(FItemTexts[i]);
    return Texts;
}

// The new row becomes both selection and cursor; the scroll position is not moved to it.
void TPartsListBox::Add(const String& S) {
    FItemTexts.Add(S);
    SelectIndex = ItemCount() - 1;
    FCursorIndex = SelectIndex;
    SetAllRect(FAllRect);
}

void TPartsListBox::Del(int32_t Index) {
    if (Index < 0 || Index >= ItemCount()) return;
    FItemTexts.Delete(Index);
    // The checks of later rows move up with their rows.
    AInteger Checks;
    // With checks 1, 3 and 4, deleting row 3 drops the 3 and turns 4 into 3, leaving 1 and 3.
    for (int32_t c : FChecks)
        if (c != Index) Checks.push_back(c > Index ? c - 1 : c);
    FChecks = Checks;
    // The selection keeps its number, so deleting the selected row selects the one that moved up.
    // At the end it steps back: of five rows with 4 selected, deleting one gives 3. An emptied
    // list gives -1.
    SelectIndex = ItemCount() == 0 ? -1 : std::min(SelectIndex, ItemCount() - 1);
    FCursorIndex = SelectIndex;
    SetAllRect(FAllRect);
}

// Needs no new layout, since the number of rows and the set of names stay the same.
void TPartsListBox::Move(int32_t OldIndex, int32_t NewIndex) {
    if (OldIndex < 0 || OldIndex >= ItemCount() || NewIndex < 0 || NewIndex >= ItemCount()) return;
    const String Text = FItemTexts[OldIndex];
    FItemTexts.Delete(OldIndex);
    // NewIndex is the final position, counted after the removal: moving A from 0 to 2 in A B C D
    // gives B C D, then B C A D.
    FItemTexts.Insert(NewIndex, Text);
    for (int32_t& c : FChecks) c = IndexAfterMove(c, OldIndex, NewIndex);
    SelectIndex = NewIndex;
    FCursorIndex = NewIndex;
}

void TPartsListBox::Exchange(int32_t OldIndex, int32_t NewIndex) {
    if (OldIndex < 0 || OldIndex >= ItemCount() || NewIndex < 0 || NewIndex >= ItemCount()) return;
    FItemTexts.Exchange(OldIndex, NewIndex);
    // Both directions are decided in one pass, so a swapped index is not swapped back: checks 0
    // and 2 become 1 and 2 when rows 0 and 1 change places.
    for (int32_t& c : FChecks)
        c = c == OldIndex ? NewIndex : c == NewIndex ? OldIndex : c;
    SelectIndex = NewIndex;
    FCursorIndex = NewIndex;
}

// An index past the end selects the last row. A negative one is kept, which leaves no row selected
// and scrolls to the top.
void TPartsListBox::SelectIndexWithAdjust(int32_t Index) {
    SelectIndex = std::min(Index, ItemCount() - 1);
    FCursorIndex = SelectIndex;
    AdjustScroll(false);
    SetAllRect(FAllRect);
}

// Setting the same index does not scroll. OnChangeCursorIndex is not raised here; it reports moves
// by mouse and keys.
void TPartsListBox::SetCursorIndex(int32_t Value) {
    if (Value == FCursorIndex) return;
    FCursorIndex = Value;
    AdjustScroll(true);
}

// Moves the cursor alone and leaves SelectIndex as it was.
void TPartsListBox::FindText(const String& Text) {
    FCursorIndex = FItemTexts.IndexOf(Text);
    AdjustScroll(true);
}

// Cuts at the first bar: "a|b|c" gives "a" and "b|c". A text without a bar is all value, and the
// value ends at its first CR LF. Other kinds keep the whole text, bars and breaks included.
void TPartsListBox::SplitNameValue(const String& Text, String& Name, String& Value) const {
    if (!IsNameValueKind()) {
        Name.clear();
        Value = Text;
        return;
    }
    const size_t Bar = Text.find(u'|');
    Name = Bar == String::npos ? String() : Text.substr(0, Bar);
    Value = Bar == String::npos ? Text : Text.substr(Bar + 1);
    const size_t Break = Value.find(u"\r\n");
    if (Break != String::npos) Value.resize(Break);
}

// FDivideX is the distance from the row's left edge to the dividing line, 0 for kinds without
// names.
void TPartsListBox::RefreshDivideX() {
    FDivideX = 0;
    if (!IsNameValueKind()) return;
    const RCust& C = FCust;
    if (NameIsIconStr) {
        FDivideX = C.CaptionFontHeight + C.FontHeight;
        return;
    }
    int32_t Widest = 0;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        String Name, Value;
        SplitNameValue(FItemTexts[i], Name, Value);
        Widest = std::max(Widest, GetTextDrawWidth(Name, C.FontName, C.CaptionFontHeight, false));
    }
    // Leaves half a font height on each side of the widest name: with width 80 and font height 20
    // the line is at 100, and the name runs from 10 to 90.
    FDivideX = Widest + C.FontHeight;
}

int32_t TPartsListBox::ItemsDrawWidth() {
    const RCust& C = FCust;
    // Measured anew here, so the width can be asked for before the rows have been laid out.
    RefreshDivideX();
    int32_t Widest = 0;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        String Name, Value;
        SplitNameValue(FItemTexts[i], Name, Value);
        Widest = std::max(Widest, GetTextDrawWidth(Value, C.FontName, C.CaptionFontHeight, false));
    }
    const int32_t ValueX = IsNameValueKind() ? FDivideX + C.HeadSpace : C.HeadSpace;
    // The last term matches the bar width that ReflectAllRect passes to the scrollbar.
    return ValueX + Widest + C.HeadSpace + ScreenDpiScale(20);
}

// Builds everything that depends on the rectangle, the rows or FCust. Coordinates are those at
// scroll position 0.
void TPartsListBox::ReflectAllRect(const TRect& R) {
    const RCust& C = FCust;
    const int32_t n = ItemCount();
    FInFrameRect = GrownRect(R, -1);
    FItemRects.assign(static_cast<size_t>(n), TRect{});
    FCheckRects.assign(static_cast<size_t>(n), TRect{});
    for (int32_t i = 0; i < n; ++i) {
        // With top 100, half line space 4 and line height 28, row 2 starts at 100 + 4 + 56 = 160.
        const int32_t Top = R.Top + C.HalfLineSpace + i * C.LineHeight;
        const TRect Row{R.Left, Top, R.Right, Top + C.LineHeight};
        FItemRects[static_cast<size_t>(i)] = Row;
        // In other kinds the check rectangles stay empty; their readers test IsCheckKind first.
        if (IsCheckKind())
            FCheckRects[static_cast<size_t>(i)] = TRect{Row.Left + C.HalfLineSpace, Row.Top + C.HalfLineSpace,
                                                        Row.Left + C.HalfLineSpace + C.FontHeight,
                                                        Row.Bottom - C.HalfLineSpace};
    }
    FItemsHeight = C.LineHeight * n + 2 * C.HalfLineSpace;
    if (FItemsHeight > RectH(R)) {
        // The bar is made when first needed and later just hidden, so its existence alone does not
        // mean that the list scrolls.
        if (!FVScrollBar) FVScrollBar = std::make_unique<TScrollbar>();
        FVScrollBar->Visible = true;
        const int32_t InHeight = RectH(FInFrameRect);
        // The range is the part that does not fit: 500 of rows in an inner height of 200 give a
        // maximum of 300 and a grab ratio of 0.4.
        FVScrollBar->RefreshScrollbar(FInFrameRect, false, false, false, ScreenDpiScale(20), ScreenDpiScale(4), 0,
                                      FItemsHeight - InHeight, C.LineHeight,
                                      static_cast<float>(InHeight) / static_cast<float>(FItemsHeight), C.FrontColor,
                                      0, C.AccentColor, 0, C.BackColor, PartsScrollbarGrabOpacity, PartsScrollbarBarOpacity,
                                      PartsScrollbarMarkOpacity, PartsScrollbarTriangleButtonOpacity);
        // Rows may have been removed since the last layout, so the old position is brought into
        // the new range.
        FScrollVolume = std::clamp(FScrollVolume, 0, FVScrollBar->Max());
        FVScrollBar->RefreshPosition(FScrollVolume);
    } else {
        if (FVScrollBar) FVScrollBar->Visible = false;
        // Without a visible bar a leftover offset would draw the rows shifted with no way to
        // scroll them back.
        FScrollVolume = 0;
    }
    RefreshDivideX();
    FButtonRects.clear();
    if (ButtonVisible) {
        const int32_t Pitch = TruncOf(C.FontHeight * 1.5);
        for (int32_t i = 0; i < ButtonCount; ++i) {
            // With font height 20 the pitch is 30, so the buttons start 90, 60 and 30 left of the
            // right edge. They lie one row height above the list, outside FAllRect.
            const int32_t Left = R.Right - Pitch * (ButtonCount - i);
            FButtonRects.push_back(TRect{Left, R.Top - C.LineHeight, Left + C.FontHeight, R.Top});
        }
    }
}

// Brings the cursor row into view: without Centering by the smallest move, with it to the middle.
// A cursor at 0 or below scrolls to the top.
void TPartsListBox::AdjustScroll(bool Centering) {
    if (!FVScrollBar) return;
    const RCust& C = FCust;
    int32_t Offset = FScrollVolume;
    if (FCursorIndex <= 0) {
        Offset = 0;
    } else if (!Centering) {
        if (FCursorIndex >= static_cast<int32_t>(FItemRects.size())) return;
        const TRect& Row = FItemRects[static_cast<size_t>(FCursorIndex)];
        // Half a row is kept as a margin, so part of the neighbouring row shows that the list goes
        // on.
        const int32_t h = C.LineHeight / 2;
        if (Row.Top - FScrollVolume < FAllRect.Top + h)
            Offset = (Row.Top - FAllRect.Top) - h;
        else if (Row.Bottom - FScrollVolume > FAllRect.Bottom - h)
            Offset = Row.Bottom - FAllRect.Bottom + h;
    } else {
        const int32_t InHeight = RectH(FInFrameRect);
        // With line height 20, inner height 100 and half line space 4, row 10 gives 200 - 40 + 4 =
        // 164, which puts the row 40 from the top. A row that fits into the first view needs no
        // offset.
        Offset = C.LineHeight * (FCursorIndex + 1) > InHeight
                     ? C.LineHeight * FCursorIndex - (InHeight - C.LineHeight) / 2 + C.HalfLineSpace
                     : 0;
    }
    ScrollTo(Offset);
}

// Callers may pass an offset outside the range. It sets the offset and the bar together but does
// not repaint.
void TPartsListBox::ScrollTo(int32_t Offset) {
    if (!FVScrollBar) return;
    FScrollVolume = std::clamp(Offset, 0, std::max(0, FVScrollBar->Max()));
    FVScrollBar->RefreshPosition(FScrollVolume);
}

// Row arrives already shifted by the scroll offset. Check box and name each push ValueX to the
// right before the value is drawn.
void TPartsListBox::DrawItem(int32_t Index, const TRect& Row) {
    const RCust& C = FCust;
    const String& Text = FItemTexts[Index];
    const int32_t y = Row.Top + C.HalfLineSpace + 1;
    const int32_t h = C.CaptionFontHeight;
    int32_t ValueX = Row.Left + C.HeadSpace;
    if (IsCheckKind()) {
        // The stored check rectangle is unscrolled, unlike Row, and has to be shifted here.
        const TRect Box = MovedRect(FCheckRects[static_cast<size_t>(Index)], 0, -FScrollVolume);
        const bool Checked = IsChecked(Index);
        if (FListKind == lkListMultiCheck) {
            if (Checked) {
                AllDrawFillRect(Box, C.FrontColor);
            } else {
                AllDrawFillRect(Box, C.BackColor);
                AllDrawFrameRectSolid(Box, 1, C.FrontColor);
            }
        }
        // lkListCheckSelect marks the one selected row; the other check kinds mark the rows in
        // FChecks.
        const bool Marked = FListKind == lkListCheckSelect ? Index == SelectIndex : Checked;
        if (Marked) {
            // On the filled box of lkListMultiCheck the glyph takes the background colour, or it
            // would vanish in the fill.
            const TAlphaColor Color = !Enable                              ? C.HalfColor
                                      : FListKind == lkListMultiCheckView ? C.FrontColor
                                      : Checked                           ? C.BackColor
                                                                           : C.FrontColor;
            AllDrawIcon(CheckGlyph, Box.Left + 1, Box.Top + 1, h, Color, 1);
        }
        ValueX = Box.Right + C.HeadSpace;
    }
    String Name, Value;
    SplitNameValue(Text, Name, Value);
    if (IsNameValueKind()) {
        const int32_t MarkX = Row.Left + (FDivideX - h) / 2;
        if (!Name.empty() && Name.size() == 1 && MarkChars.find(Name) != String::npos) {
            AllDrawTextOut(Name, MarkX, y, false, MarkFontName, h, C.FrontColor, 1);
        } else if (IsPictograph(Name)) {
            const int32_t d = TruncOf(h * 0.15);
            AllDrawEmoji(Name, MarkX - d, y - d, h, false, C.FrontColor, C.BackColor, false);
        } else if (NameIsIconStr) {
            // "cdi12" asks the handler to draw icon 12, and a tail that is no number counts as 0.
            // Without a handler the name is treated as an ordinary icon.
            if (Name.rfind(u"cdi", 0) == 0 && OnCustomDrawMenuIcon)
                OnCustomDrawMenuIcon(TRect{MarkX, y, MarkX + h, y + h}, true, StrToIntDef(Name.substr(3), 0), 0,
                                     C.FrontColor, C);
            else
                AllDrawIcon(Name, MarkX, y, h, C.FrontColor, 1);
        } else {
            // Names are right-aligned, ending half a font height before the dividing line.
            const int32_t w = GetTextDrawWidth(Name, C.FontName, h, false);
            AllDrawTextOut(Name, Row.Left + FDivideX - C.HalfFontHeight - w, y, false, C.FontName, h, C.FrontColor, 1);
        }
        ValueX = Row.Left + FDivideX + C.HeadSpace;
    }
    // A Windows path reads best in a Latin font; Linux paths keep the list font.
    const String Font = Value.find(u":\\") != String::npos ? PathFontName : C.FontName;
    AllDrawTextOut(Value, ValueX, y, false, Font, h, Enable ? C.FrontColor : C.HalfColor, 1);
}

// Paints from back to front: name column, rows, dividing line, covers, buttons, frame, scrollbar.
void TPartsListBox::DrawBody() {
    const RCust& C = FCust;
    const TRect& R = FAllRect;
    if (IsNameValueKind())
        AllDrawFillRect(TRect{R.Left, R.Top, R.Left + (FDivideX > 0 ? FDivideX : 50), R.Bottom}, C.QuarterBackColor);
    // Bounded by the rectangles too, in case rows and layout differ in number.
    for (int32_t i = 0; i < ItemCount() && i < static_cast<int32_t>(FItemRects.size()); ++i) {
        const TRect Row = MovedRect(FItemRects[static_cast<size_t>(i)], 0, -FScrollVolume);
        // Rows run downwards, so the first one below the list ends the loop; those above it are
        // skipped one by one.
        if (Row.Top > R.Bottom) break;
        if (!IsRectOverlap(Row, FInFrameRect)) continue;
        if (Active() && IsSelectKind() && i == SelectIndex) {
            // With colour 0 the selected row stays unfilled, because the cursor fill below is an
            // alternative to this branch.
            if (ListSelectionColor != 0)
                AllDrawFillRectClip(Row, FInFrameRect, ListSelectionColor, ListSelectionOpacity);
        } else if (IsKeyKind() && i == FCursorIndex) {
            AllDrawFillRect(Row, C.QuarterBackColor);
        }
        DrawItem(i, Row);
    }
    if (IsNameValueKind()) AllDrawSolidLine(R.Left + FDivideX, R.Top, R.Left + FDivideX, R.Bottom, 1, C.HalfColor);
    // A partly visible row sticks out by less than one row height, so strips of that height hide
    // it. Ground colour 0 leaves the surroundings unpainted.
    if (C.GroundColor != 0) {
        // Rows scrolled out and text past the right edge are covered.
        AllDrawFillRect(TRect{R.Left, R.Top - C.LineHeight, R.Right, R.Top}, C.GroundColor);
        AllDrawFillRect(TRect{R.Left, R.Bottom, R.Right, R.Bottom + C.LineHeight}, C.GroundColor);
        const int32_t FormRight = Form() ? Form()->ClientWidth() : R.Right;
        AllDrawFillRect(TRect{R.Right, R.Top - C.LineHeight, FormRight, R.Bottom + C.LineHeight}, C.GroundColor);
    }
    // After the covers, whose upper strip lies where the buttons are.
    for (size_t i = 0; i < FButtonRects.size(); ++i) {
        const TRect B = static_cast<int32_t>(i) == FButtonDownIndex ? MovedRect(FButtonRects[i], 0, MouseDownOffset)
                                                                    : FButtonRects[i];
        AllDrawIcon(ButtonGlyphs[i], B.Left, B.Top, C.CaptionFontHeight, C.BackColor, 1);
    }
    const bool Focused = Enable && Active();
    const TAlphaColor Frame = Enable && !IsNameValueKind() ? C.FrontColor : C.HalfColor;
    // An active list gets a frame twice as thick, grown outwards by one so that it takes no room
    // from the rows.
    AllDrawFrameRectSolid(Focused ? GrownRect(R, 1) : R, Focused ? 2 : 1, Frame);
    if (FVScrollBar) {
        FVScrollBar->Enable = Enable;
        FVScrollBar->Draw();
    }
}

// Serves both row and check rectangles, since the two arrays share their indices.
int32_t TPartsListBox::RowAt(TPoint P, const ARect& Rects) const {
    for (size_t i = 0; i < Rects.size(); ++i)
        if (IsPointInRect(P, MovedRect(Rects[i], 0, -FScrollVolume))) return static_cast<int32_t>(i);
    return -1;
}

void TPartsListBox::PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) { PartsMouseMove(Shift, P, Q); }

void TPartsListBox::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    if (!FVScrollBar) return;
    bool Changed = false;
    FVScrollBar->MouseMove(P, Changed);
    if (!Changed) return;
    // Here the bar has moved first, so its position is copied back instead of going through
    // ScrollTo.
    FScrollVolume = std::min(FVScrollBar->Position(), FVScrollBar->Max());
    DoPaintCue();
}

// OnCheckChangeEnable can refuse the change before anything happens; OnCheck comes after it, so a
// handler reads the new checks.
void TPartsListBox::ToggleCheck(int32_t Index) {
    bool Allowed = true;
    if (OnCheckChangeEnable) OnCheckChangeEnable(Index, Allowed);
    if (!Allowed) return;
    if (IsChecked(Index))
        DelInteger(FChecks, Index);
    else
        AddInteger(FChecks, Index);
    if (OnCheck) OnCheck();
    DoPaintCue();
}

void TPartsListBox::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // Tested before the rows, because the bar lies over their right end.
    if (VScrollbarVisible() && IsPointInRect(P, FVScrollBar->ActiveBarRect())) {
        bool Changed = false;
        FVScrollBar->MouseDown(P, Changed);
        if (Changed) {
            FScrollVolume = FVScrollBar->Position();
            DoPaintCue();
        }
    } else if (Button == mbLeft) {
        // The buttons are outside the list rectangle, so a press there can only concern them.
        if (!Include(P)) {
            for (size_t i = 0; i < FButtonRects.size(); ++i)
                if (IsPointInRect(P, FButtonRects[i])) {
                    FButtonDownIndex = static_cast<int32_t>(i);
                    DoPaintCue();
                }
        } else if (const int32_t Row = RowAt(P, FItemRects); Row >= 0) {
            // Both indices are set before the event, so its handler already sees the new row.
            SelectIndex = Row;
            FCursorIndex = Row;
            if (OnChangeCursorIndex) OnChangeCursorIndex();
            DoPaintCue();
            // A click beside the box selects the row and leaves its check alone.
            if (IsCheckKind() && RowAt(P, FCheckRects) == Row) ToggleCheck(Row);
        }
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsListBox::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FButtonDownIndex >= 0) {
        // Only a release over the pressed button is a click.
        const int32_t Pressed = FButtonDownIndex;
        // Reset before the handler runs, so the button is drawn released whatever the handler
        // does.
        FButtonDownIndex = -1;
        DoPaintCue();
        // The buttons may have been removed by a new layout since the press, hence the check of
        // the index.
        const bool Over = static_cast<size_t>(Pressed) < FButtonRects.size() &&
                          IsPointInRect(P, FButtonRects[static_cast<size_t>(Pressed)]);
        if (Over && OnButtonClick) OnButtonClick(Pressed);
    } else if (FVScrollBar) {
        bool Changed = false;
        FVScrollBar->MouseUp(P, Changed);
        if (Changed) DoPaintCue();
    }
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
}

void TPartsListBox::PartsMouseWheel(TShiftState, int32_t WheelDelta, TPoint P, TPoint) {
    if (!VScrollbarVisible() || !Include(P)) return;
    const int32_t Old = FScrollVolume;
    // One font height per wheel event, whatever the size of WheelDelta; a positive delta scrolls
    // up.
    ScrollTo(FScrollVolume + (WheelDelta > 0 ? -FCust.FontHeight : FCust.FontHeight));
    bool Changed = false;
    FVScrollBar->ReflectBarPosition(FScrollVolume, Changed);
    if (Changed || FScrollVolume != Old) DoPaintCue();
}

// Handles plain keys alone; with Shift, Ctrl or Alt held the list does nothing.
void TPartsListBox::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (!Active() || !IsKeyKind() || Shift.Contains(ssShift) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt))
        return;
    const int32_t Last = ItemCount() - 1;
    int32_t Target = NoTarget;
    if (Key == VkPartsEnd) Target = Last;
    if (Key == VkPartsHome) Target = 0;
    if (Key == VkPartsUp) Target = FCursorIndex - 1;
    if (Key == VkPartsDown) Target = FCursorIndex + 1;
    if (Target != NoTarget) {
        // The cursor does not wrap around: a move past either end raises no event. In an empty
        // list Last is -1, so every target fails here.
        if (Target < 0 || Target > Last || Target == FCursorIndex) return;
        FCursorIndex = Target;
        if (OnChangeCursorIndex) OnChangeCursorIndex();
        AdjustScroll(false);
        DoPaintCue();
        return;
    }
    if (KeyChar != u" " || FCursorIndex < 0 || FCursorIndex > Last) return;
    // Space moves the single mark to the cursor without touching FChecks or raising OnCheck; the
    // other key kinds toggle the row's check.
    if (FListKind == lkListCheckSelect) {
        SelectIndex = FCursorIndex;
        DoPaintCue();
    } else {
        ToggleCheck(FCursorIndex);
    }
}
