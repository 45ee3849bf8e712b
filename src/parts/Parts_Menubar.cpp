// Enter and letters run only an item with a command above 0 that is enabled; the form is drawn at
// once (key letters gone) before the item runs. An open menu takes the arrows, Enter and Esc
// however it was opened; the letters choose only in the key mode. An entry run from the keyboard
// through the chain is recorded in LastMenuItemIndex and LastMenuItemCaption as a press records
// it: the commands of run-time lists (styles, fixed choices) read them.
//
// Today's date comes from TodaySource (the system's by default); ReflectTime lays out again when
// the day or the hour changed (the date follows midnight; the digital clock's width follows the
// hour). The weekly strip is Trunc(ScreenPixelsPerInch x 220 / 144) wide.
//
// MenuClosingMouseDown (program-wide, defined here) makes the bar ignore a press entirely; the
// editor form sets it around a press that has just closed one of its menus. HideNoActiveForm with
// a menu showing hides it and brings the owner form to the front (raise and activate), since the
// no-activate menu may have let another window come forward.

#include "parts/Parts_Menubar.h"

#include <algorithm>
#include <cmath>

#include "base/Unit_Color.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"

// The bar only reads this flag and never resets it, so whoever sets it has to clear it again;
// while it is true, every press on the bar is ignored.
bool MenuClosingMouseDown = false;

namespace {
const String LetterFontName = u"Yu Gothic UI";
const String DayNumberFontName = u"Arial Bold";
// Each mark is a single UTF-16 unit. RefreshDate relies on that when it steps over a mark with +
// 1.
const String Nen = u"年", Tsuki = u"月", Hi = u"日";
constexpr TAlphaColor SundayTint = 0xFFFF5511;
constexpr TAlphaColor SaturdayTint = 0xFF11BBEE;
// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundEven(double V) { return static_cast<int32_t>(std::nearbyint(V)); }
}  // namespace

TPartsMenubar::TPartsMenubar(TFormBase* Form) : TPartsBase(Form) {
    // Taken at once so that a layout made before the first ReflectTime already has an hour to size
    // the digital clock by.
    FClockTime = GetNowTime();
    ReflectCust();
}

void TPartsMenubar::ReflectCust() {
    // The set's derived sizes are computed after this call: take them from a computed copy.
    RCust Sized = FCust;
    Sized.CalcOption();
    // At a font height of 24 the date mark becomes 8 (8.4 cut), the weekly squares 7 (7.68) and
    // today's number in the strip 22 (22.8).
    const int32_t FH = Sized.FontHeight;
    FDateTextFontHeight = Sized.ThreeQuartersFontHeight;
    FNenTsukiHiTextFontHeight = TruncOf(FDateTextFontHeight * 0.85);
    FMarkHeight = TruncOf(FH * 0.35);
    FWeeklyMarkHeight = TruncOf(FH * 0.32);
    FDateWeeklyFontHeight = TruncOf(FH * 0.95);
}

// Replaces the titles and lays the bar out. SetAllRect must stay last, because the layout reads
// the head margin and the title texts set here; the items are blanked first so that no rect of the
// old titles survives.
void TPartsMenubar::ReflectRect(const TRect& AAllRect, const String& MenubarCommaText) {
    FHeadMargin = TruncOf(RectH(AAllRect) * 0.45);
    TStringList Texts;
    Texts.SetCommaText(MenubarCommaText);
    FMenuTexts = Texts.Items();
    FMenubarItems.assign(FMenuTexts.size(), RMenubarItem{});
    SetAllRect(AAllRect);
}

// Shows the first kind at once, but does not lay out. The rects still belong to the old kind until
// the next SetAllRect; the same holds for SetClockKind1.
void TPartsMenubar::SetDateKind1(TDateKind Value) {
    FDateKind1 = Value;
    FDrawDateKind = Value;
}

void TPartsMenubar::SetClockKind1(TClockKind Value) {
    FClockKind1 = Value;
    FDrawClockKind = Value;
}

TAlphaColor TPartsMenubar::DayColor(int32_t Weekday, bool Holiday) const {
    // Weekday 0 is Sunday and 6 is Saturday. The holiday test comes first, so a holiday on a
    // Saturday takes the Sunday tint.
    if (Weekday == 0 || Holiday) return BlendAlphaColor(FCust.FrontColor, SundayTint, 0.5f);
    if (Weekday == 6) return BlendAlphaColor(FCust.FrontColor, SaturdayTint, 0.5f);
    return FCust.QuarterFrontColor;
}

// Reads the date and derives from it everything the date area shows. The layout calls it before
// measuring, so the texts and the rects belong to the same day. FDateColor has to follow FWeek and
// the holiday flag, which it is made from.
void TPartsMenubar::RefreshDate() {
    if (TodaySource) {
        FDate = TodaySource();
    } else {
        RefreshToday();
        FDate = TodayDate;
    }
    FWeek = GetWeekdayNo(FDate);
    FTodayIsHoliday = IsHolidayDate(FDate);
    FDateColor = DayColor(FWeek, FTodayIsHoliday);
    FDateNengappiStr = FormatDateTimeText(DateNenGappiFormatText, FDate, FClockTime);
    // The first 年, 月 and 日, in that order, split the text.
    const size_t a = FDateNengappiStr.find(Nen);
    // Each search starts after the mark found before, and a miss is passed on, so c alone tells
    // whether all three marks stand in this order. A format with 月 before 年, or without 日, is
    // drawn as one plain text.
    const size_t b = a == String::npos ? String::npos : FDateNengappiStr.find(Tsuki, a + 1);
    const size_t c = b == String::npos ? String::npos : FDateNengappiStr.find(Hi, b + 1);
    FIsKanjiNenTsukiHi = c != String::npos;
    if (!FIsKanjiNenTsukiHi) {
        FDateStrBeforeNen = FDateStrBeforeTsuki = FDateStrBeforeHi = FDateStrAfterHi = String();
        return;
    }
    // "2024年5月3日(金)" gives "2024", "5", "3" and "(金)". A piece may be empty, as the last one is
    // when the text ends with 日.
    FDateStrBeforeNen = FDateNengappiStr.substr(0, a);
    FDateStrBeforeTsuki = FDateNengappiStr.substr(a + 1, b - a - 1);
    FDateStrBeforeHi = FDateNengappiStr.substr(b + 1, c - b - 1);
    FDateStrAfterHi = FDateNengappiStr.substr(c + 1);
}

AString TPartsMenubar::DatePieces() const {
    return {FDateStrBeforeNen, FDateStrBeforeTsuki, FDateStrBeforeHi, FDateStrAfterHi};
}

// In drawing order, left to right. These rects are set only by a layout of the text date with all
// three marks; after any other layout they still hold their earlier values.
std::vector<TRect> TPartsMenubar::DatePieceRects() const {
    return {FNenNumberRect, FNenKanjiRect, FTsukiNumberRect, FTsukiKanjiRect, FHiNumberRect, FHiKanjiRect,
            FAfterHiRect};
}

// Lays out the titles from the left, then the clock from the right edge, then the date up to the
// clock, and last the mouse area over both. The order matters: the date needs FClockRect.Left, and
// the overlap test needs the final title rects. With a bar 40 high, Pad is 16 and the titles keep
// 6 free above and below, so they are 28 high.
void TPartsMenubar::ReflectAllRect(const TRect& R) {
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight;
    const int32_t H = RectH(R);
    const int32_t Pad = TruncOf(H * 0.4);
    const int32_t Top = R.Top + TruncOf(H * 0.15), Bottom = R.Bottom - TruncOf(H * 0.15);
    int32_t x = R.Left + FHeadMargin;
    // Keeps one item for each title, so the loop here and the one in DrawBody can index both lists
    // with the same number.
    FMenubarItems.resize(FMenuTexts.size());
    for (size_t i = 0; i < FMenuTexts.size(); ++i) {
        RMenubarItem& M = FMenubarItems[i];
        const int32_t w = GetTextDrawWidth(FMenuTexts[i], C.FontName, C.CaptionFontHeight, false);
        M.Rect = TRect{x, Top, x + w + 2 * Pad, Bottom};
        M.TextX = x + Pad;
        M.TextY = Top + (Bottom - Top - C.CaptionFontHeight) / 2 + 1;
        // The next title starts from the right edge as it is before the key mode changes it, and
        // TextX is already set. Turning the key mode on or off therefore reshapes the rects but
        // moves no title text.
        x = M.Rect.Right + Pad;
        if (FAcceleratorKeyMode) {
            // Room for the key letter before the title.
            M.Rect.Left -= FH;
            // The rect has just grown to the left by a full font height for the letter box; this
            // gives back a quarter on the right, where the next title's rect reaches into the gap.
            M.Rect.Right -= TruncOf(FH * 0.25);
        }
    }
    if (!DateVisible && !ClockVisible) return;

    if (ClockVisible) {
        FClockRect = R;
        if (FDrawClockKind == ckAnalog24 || FDrawClockKind == ckAnalog12) {
            FClockRect.Right -= C.HalfFontHeight;
            // The analog clock gets a square cell as wide as the bar is high, and the dial is
            // inset in it by 18 percent of that height, 7 for a bar of 40.
            FClockRect.Left = FClockRect.Right - H;
            FAnalogClockRect = GrownRect(FClockRect, -TruncOf(H * 0.18));
        } else {
            const bool Hour12 = FDrawClockKind == ckDigital12;
            const int32_t Hour = FClockTime.Hour;
            // The width follows the number of hour digits. For a bar 40 high at 22 o'clock, the
            // 12-hour clock tests 22 % 12 = 10 and gets 82 (2.07), while the 24-hour clock gets 60
            // (1.5). At 12 o'clock the remainder is 0, so the narrower 1.65 applies. This is why
            // ReflectTime must lay out again when the hour changes.
            const double f = Hour12 ? (Hour % 12 < 10 ? 1.65 : 2.07) : (Hour < 10 ? 1.2 : 1.5);
            FClockRect.Right -= TruncOf(FH * 0.75);
            FClockRect.Left = FClockRect.Right - TruncOf(H * f);
            FDigitalClockRect = FClockRect;
            FDigitalClockRect.Top += TruncOf(H * 0.3);
            FDigitalClockRect.Bottom -= TruncOf(H * 0.3);
            // Adds room between the date and the digits, except on a 24-hour clock whose hour
            // begins with 1. FDigitalClockRect was copied before this, so the digits stay where
            // they are and only the date's right limit moves.
            if (Hour12 || !(Hour == 1 || (Hour >= 10 && Hour <= 19))) FClockRect.Left -= TruncOf(FH * 0.25);
        }
    }
    // This value counts only when the clock is shown alone. With a date it is replaced below, so a
    // FClockRect left from an earlier layout does no harm when the clock is hidden.
    int32_t MouseLeft = FClockRect.Left;
    if (DateVisible) {
        RefreshDate();
        FDateRect = R;
        if (ClockVisible) FDateRect.Right = FClockRect.Left;
        FDateRect.Top = R.Top + (H - FDateTextFontHeight) / 2 + 1;
        FDateRect.Bottom = FDateRect.Top + FDateTextFontHeight;
        if (FDrawDateKind == dkWeekly) {
            FDateRect.Right -= C.HalfFontHeight;
            // At 96 pixels per inch the strip is 146 wide, which DrawWeeklyDate divides into seven
            // columns of 20.
            FDateRect.Left = FDateRect.Right - ScreenPixelsPerInch * 220 / 144;
            FDateRect = MovedRect(FDateRect, 0, 1);
            FDateWeeklyMarkTop = FDateRect.Top + (RectH(FDateRect) - FWeeklyMarkHeight) / 2;
            FDateWeeklyMarkBottom = FDateWeeklyMarkTop + FWeeklyMarkHeight;
        } else {
            const String& Font = DateTextFontName;
            const int32_t Big = FDateTextFontHeight, Small = FNenTsukiHiTextFontHeight;
            const int32_t s = TruncOf(Big * 0.2);
            FHalfDateSpace = s / 2;
            FDateRect.Left = FDateRect.Right - (GetTextDrawWidth(FDateNengappiStr, Font, Big, false) + 6 * s);
            if (FIsKanjiNenTsukiHi) {
                for (const String* K : {&Nen, &Tsuki, &Hi})
                    FDateRect.Left -= GetTextDrawWidth(*K, Font, Big, false) - GetTextDrawWidth(*K, Font, Small, false);
                // The small marks are moved down by the difference in height, so they end on the
                // same bottom line as the numbers: with a big size of 18 and a small one of 15
                // they start 3 lower.
                const int32_t Lower = Big - Small;
                const auto Number = [&](const String& Text, int32_t From) {
                    const int32_t Width = GetTextDrawWidth(Text, Font, Big, false);
                    return TRect{From, FDateRect.Top, From + Width, FDateRect.Bottom};
                };
                // Leaves s before the mark and adds s to its width, so the number that starts at
                // the returned Right keeps its distance as well.
                const auto Kanji = [&](const String& K, int32_t After) {
                    const int32_t Left = After + s;
                    return TRect{Left, FDateRect.Top + Lower, Left + GetTextDrawWidth(K, Font, Small, false) + s,
                                 FDateRect.Bottom};
                };
                FNenNumberRect = Number(FDateStrBeforeNen, FDateRect.Left + FHalfDateSpace);
                FNenKanjiRect = Kanji(Nen, FNenNumberRect.Right);
                FTsukiNumberRect = Number(FDateStrBeforeTsuki, FNenKanjiRect.Right);
                FTsukiKanjiRect = Kanji(Tsuki, FTsukiNumberRect.Right);
                FHiNumberRect = Number(FDateStrBeforeHi, FTsukiKanjiRect.Right);
                FHiKanjiRect = Kanji(Hi, FHiNumberRect.Right);
                FAfterHiRect = Number(FDateStrAfterHi, FHiKanjiRect.Right + FHalfDateSpace);
            }
            const int32_t M = FMarkHeight;
            const int32_t MarkTop = FDateRect.Top + (RectH(FDateRect) - M) / 2 + 1;
            // The coloured square stands to the left of the text with a gap of half its size plus
            // 1. With M = 8 it runs from 13 to 5 pixels before FDateRect.Left.
            FDateMarkRect = TRect{FDateRect.Left - M - M / 2 - 1, MarkTop, FDateRect.Left - M / 2 - 1, MarkTop + M};
        }
        MouseLeft = FDateRect.Left;
    }
    FDateClockMouseRect = TRect{MouseLeft, R.Top + 2, R.Right - 2, R.Bottom - 2};
    // When the date and clock area begins left of the last title's right edge, the bar is too
    // narrow for both, and DrawBody then leaves out the date and the clock.
    FDateClockRectOverlapMenu = !FMenubarItems.empty() && MouseLeft < FMenubarItems.back().Rect.Right;
}

// Stores the time and lays out only if the day or the hour changed. A change of minutes asks for
// neither a layout nor a paint here, so the caller has to see to the repaint. The time is stored
// first because the layout reads the hour from FClockTime.
void TPartsMenubar::ReflectTime(const RTime& Time) {
    const bool HourChanged = Time.Hour != FClockTime.Hour;
    FClockTime = Time;
    // After midnight the date must follow, not wait for the next layout.
    bool DayChanged = false;
    if (DateVisible) {
        RDate Today;
        if (TodaySource) {
            Today = TodaySource();
        } else {
            RefreshToday();
            Today = TodayDate;
        }
        // FDate is only compared here; the layout that follows brings it up to date through
        // RefreshDate. With the date hidden the day is not looked up at all.
        DayChanged = !Today.Equal(FDate);
    }
    if (DayChanged || HourChanged) SetAllRect(FAllRect);
}

// In both fields -1 means no title. Nothing is repainted here; that is left to the caller.
void TPartsMenubar::ClearIndex() {
    FMenubarIndex = -1;
    FMenubarHoverIndex = -1;
}

bool TPartsMenubar::NoActiveFormShowing() const { return ChainShowing(); }

void TPartsMenubar::HideNoActiveForm() {
    // FormMainMenu is used only after ChainShowing has reported an open menu. The indexes are
    // cleared in either case, so the call also drops a selection that has no menu.
    if (ChainShowing()) {
        FormMainMenu->Hide();
        if (Form()) Form()->BringToFront();
    }
    ClearIndex();
}

// The range is checked here because callers pass FMenubarIndex as it stands, and that may be -1.
// The mouse handlers pass false for SelectTopMenuIndex and the key handler passes true. The result
// says whether the owner's handler was called, not whether a menu appeared.
bool TPartsMenubar::ShowMenubarMenu(int32_t Index, bool SelectTopMenuIndex) {
    if (Index < 0 || Index >= static_cast<int32_t>(FMenubarItems.size()) || !OnMenubarMenuShowExecute) return false;
    const TRect& R = FMenubarItems[static_cast<size_t>(Index)].Rect;
    OnMenubarMenuShowExecute(Index, TPoint{R.Left, R.Bottom}, SelectTopMenuIndex);
    return true;
}

// Entering the mode selects the first title unless one is already selected; leaving it drops the
// selection. If the mode does not change, nothing is touched, not even the index, so a caller that
// needs the index cleared must do so itself, as PartsMouseDown does. The layout is needed because
// the title rects differ between the modes.
void TPartsMenubar::SetAcceleratorKeyMode(bool Value) {
    if (Value == FAcceleratorKeyMode) return;
    FAcceleratorKeyMode = Value;
    if (!Value)
        FMenubarIndex = -1;
    else if (FMenubarIndex < 0)
        FMenubarIndex = 0;
    SetAllRect(FAllRect);
}

// Changes only the kinds being drawn, date and clock together. The caller must lay out afterwards,
// since each kind has its own width.
void TPartsMenubar::SwitchKinds(bool ToKind2) {
    FDrawDateKind = ToKind2 ? DateKind2 : FDateKind1;
    FDrawClockKind = ToKind2 ? ClockKind2 : FClockKind1;
}

void TPartsMenubar::SetDateClockMouseHover(bool Value) {
    // The comparison with the present state keeps the bar from being laid out again on each mouse
    // move within the same area.
    if (!DateClockChangeByMouseHoverEnable || Value == FDateClockMouseHover) return;
    FDateClockMouseHover = Value;
    SwitchKinds(Value);
    SetAllRect(FAllRect);
}

// The Monday of the week that holds FDate. FWeek counts from Sunday = 0, so a Wednesday (3) goes
// back (3 + 6) % 7 = 2 days and a Sunday goes back 6, which makes Sunday the last column.
RDate TPartsMenubar::WeekStart() const { return IncDate(FDate, 0, 0, -((FWeek + 6) % 7)); }

int32_t TPartsMenubar::TitleAt(TPoint P) const {
    if (!IsPointInRect(P, FAllRect)) return -1;
    // The first match wins, which settles a point that lies in two rects when the key mode has
    // widened them.
    for (size_t i = 0; i < FMenubarItems.size(); ++i)
        if (IsPointInRect(P, FMenubarItems[i].Rect)) return static_cast<int32_t>(i);
    return -1;
}

// --- Drawing --------------------------------------------------------------------------------------

void TPartsMenubar::DrawWeeklyDate() {
    const RDate Monday = WeekStart();
    // The division drops the remainder: a strip of 146 gives columns of 20 and leaves 6 pixels
    // unused at the right.
    const int32_t w = RectW(FDateRect) / 7;
    const int32_t TodayColumn = (FWeek + 6) % 7;
    for (int32_t i = 0; i < 7; ++i) {
        const RDate Day = IncDate(Monday, 0, 0, i);
        // The columns run from Monday, but DayColor counts from Sunday: column 0 asks for 1,
        // column 5 for 6 (Saturday) and column 6 for 0 (Sunday).
        const TAlphaColor Color = DayColor((i + 1) % 7, IsHolidayDate(Day));
        const int32_t Left = FDateRect.Left + w * i + w / 2;
        const TRect Square{Left, FDateWeeklyMarkTop, Left + FWeeklyMarkHeight, FDateWeeklyMarkTop + FWeeklyMarkHeight};
        if (i != TodayColumn) {
            AllDrawFillRect(Square, Color);
            continue;
        }
        // Today shows its day of the month instead of a square.
        const String Number = IntToText(Day.Day);
        const int32_t TextW = GetTextDrawWidth(Number, DayNumberFontName, FDateWeeklyFontHeight, false);
        // The number is centred on the place its square would have taken. The centre is kept as a
        // fraction until the end: a square from 50 to 57 has its centre at 53.5, and a number 14
        // wide then starts at 46.5, rounded to 46.
        const double cx = (Square.Left + Square.Right) / 2.0, cy = (Square.Top + Square.Bottom) / 2.0;
        AllDrawTextOut(Number, RoundEven(cx - TextW / 2.0), RoundEven(cy - FDateWeeklyFontHeight / 2.0), false,
                       DayNumberFontName, FDateWeeklyFontHeight, Color, 1);
    }
}

// Draws what the last layout measured. Without the three marks the whole text goes out at once,
// because the piece rects do not belong to it; otherwise each piece is paired with its own rect
// and size.
void TPartsMenubar::DrawNengappiDate() {
    const RCust& C = FCust;
    const String& Font = DateTextFontName;
    const TAlphaColor Ink = C.QuarterFrontColor;
    if (!FIsKanjiNenTsukiHi) {
        AllDrawTextOut(FDateNengappiStr, FDateRect.Left, FDateRect.Top, false, Font, FDateTextFontHeight, Ink, 0.8f);
        return;
    }
    const struct {
        const String* Text;
        const TRect* Rect;
        bool Small;
    } Pieces[] = {{&FDateStrBeforeNen, &FNenNumberRect, false}, {&Nen, &FNenKanjiRect, true},
                  {&FDateStrBeforeTsuki, &FTsukiNumberRect, false}, {&Tsuki, &FTsukiKanjiRect, true},
                  {&FDateStrBeforeHi, &FHiNumberRect, false}, {&Hi, &FHiKanjiRect, true},
                  {&FDateStrAfterHi, &FAfterHiRect, false}};
    for (const auto& P : Pieces)
        AllDrawTextOut(*P.Text, P.Rect->Left, P.Rect->Top, false, Font,
                       P.Small ? FNenTsukiHiTextFontHeight : FDateTextFontHeight, Ink, 0.8f);
}

void TPartsMenubar::DrawBody() {
    const RCust& C = FCust;
    AllDrawFillRect(FAllRect, C.BackColor);
    const TAlphaColor T =
        TextColorRatio > 0 ? BlendAlphaColor(C.BackColor, C.FrontColor, TextColorRatio) : C.FrontColor;
    const bool Showing = ChainShowing();
    const int32_t FH = C.FontHeight;
    for (size_t n = 0; n < FMenubarItems.size(); ++n) {
        const int32_t i = static_cast<int32_t>(n);
        const RMenubarItem& M = FMenubarItems[n];
        // FMenubarIndex can outlast its menu, for instance when the menu is closed from elsewhere.
        // Asking also for an open menu or the key mode keeps such a leftover from being
        // highlighted.
        const bool Selected = i == FMenubarIndex && (Showing || FAcceleratorKeyMode);
        const bool Hovered = i == FMenubarHoverIndex && !FAcceleratorKeyMode;
        if (Selected || Hovered) AllDrawFillRoundRect(M.Rect, 6, C.QuarterBackColor);
        AllDrawTextOut(FMenuTexts[n], M.TextX, M.TextY, false, C.FontName, C.CaptionFontHeight, T, 1);
        if (!FAcceleratorKeyMode) continue;
        const bool Current = i == FMenubarIndex;
        const int32_t Left = M.Rect.Left + C.HalfFontHeight;
        // Centres a box of the full font height on the smaller caption text: with heights 24 and
        // 20 it begins 3 above TextY. The box lies in the room the layout added to the left of the
        // title.
        const int32_t Top = M.TextY - (FH - C.CaptionFontHeight) / 2 - 1;
        const TRect Box{Left, Top, Left + FH, Top + FH};
        AllDrawFillRoundRect(Box, 5, Current ? C.BackColor : C.QuarterFrontColor);
        if (Current) AllDrawRoundRect(Box, 1, 4, C.FrontColor);
        // The title's position gives its letter, so title 2 shows C. PartsKeyDown turns a typed
        // letter back into a position, and the two must stay in step.
        const String Letter(1, static_cast<Char>(u'A' + i));
        const int32_t w = GetTextDrawWidth(Letter, LetterFontName, C.CaptionFontHeight, false);
        AllDrawTextOut(Letter, Box.Left + (FH - w) / 2, Box.Top + (FH - C.CaptionFontHeight) / 2, false, LetterFontName,
                       C.CaptionFontHeight, Current ? C.FrontColor : C.BackColor, 1);
    }
    if (FDateClockRectOverlapMenu) return;
    if (DateVisible) {
        if (FDrawDateKind == dkWeekly) {
            DrawWeeklyDate();
        } else {
            // The square carries the colour of the day (Sunday or holiday, Saturday, other), while
            // the date text beside it keeps one ink.
            AllDrawFillRect(FDateMarkRect, FDateColor);
            DrawNengappiDate();
        }
    }
    if (!ClockVisible) return;
    if (FDrawClockKind == ckDigital24 || FDrawClockKind == ckDigital12)
        DrawSegmentClock(FDigitalClockRect, FClockTime, FDrawClockKind == ckDigital24, T, C.BackColor, 0.8f);
    else
        DrawAnalogClock(FDrawClockKind == ckAnalog24, FAnalogClockRect, FClockTime.Hour, FClockTime.Min,
                        SunriseSunsetArea, T, C.BackColor, 0.5f);
}

// --- Input ----------------------------------------------------------------------------------------

void TPartsMenubar::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    const int32_t Hover = TitleAt(P);
    // Comparing with FMenubarIndex opens a menu once per title, not on each move. Off the titles
    // Hover is -1, and the open menu stays as it is.
    if (Hover >= 0 && Hover != FMenubarIndex && ChainShowing()) {
        // An open menu follows the mouse across the titles.
        FMenubarIndex = Hover;
        ShowMenubarMenu(Hover, false);
    }
    if (Hover != FMenubarHoverIndex) {
        FMenubarHoverIndex = Hover;
        DoPaintCue();
    }
    if (DateClockChangeByMouseHoverEnable) SetDateClockMouseHover(IsPointInRect(P, FDateClockMouseRect));
}

void TPartsMenubar::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
    if (!IsPointInRect(P, FAllRect) || MenuClosingMouseDown) return;
    FMouseDown = true;
    // This must come before TitleAt: leaving the key mode lays the bar out again, and the press is
    // then tested against the rects without room for key letters.
    SetAcceleratorKeyMode(false);
    // Needed besides the call above, which leaves the index alone when the key mode was already
    // off. When the press only closes a menu, the index stays -1 and no title remains selected.
    FMenubarIndex = -1;
    const int32_t Title = TitleAt(P);
    if (Title >= 0) {
        // Menus open on the press; a press on a title while a menu is open closes it.
        if (ChainShowing()) {
            FormMainMenu->Hide();
        } else {
            FMenubarIndex = Title;
            ShowMenubarMenu(Title, false);
        }
    } else if (ChainShowing()) {
        FormMainMenu->Hide();
    }
    if (!DateClockChangeByMouseHoverEnable && (DateVisible || ClockVisible) && IsPointInRect(P, FDateClockMouseRect)) {
        // Without the hover switch a press toggles the kinds. The argument is worked out before
        // anything changes: if both are at their first kind, both go to the second; if either is
        // not, both return to the first. OnDateClockChange reports only this switch by a press,
        // not one made by hovering.
        SwitchKinds(FDrawDateKind == FDateKind1 && FDrawClockKind == FClockKind1);
        SetAllRect(FAllRect);
        if (OnDateClockChange) OnDateClockChange();
    }
    DoPaintCue();
}

void TPartsMenubar::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    FMouseDown = false;
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
}

// MenuWasShowing is the state from before the key was handled. The caller may have closed the old
// menu by now, so asking again here could miss that the next title should open its own.
void TPartsMenubar::MoveTitle(int32_t To, bool MenuWasShowing) {
    FMenubarIndex = To;
    DoPaintCue();
    if (MenuWasShowing) ShowMenubarMenu(To, true);
}

void TPartsMenubar::ExecuteChosen(const RMenuItem& Item) {
    // Only a real, enabled command runs, as the menus themselves allow.
    if (Item.CommandNo <= 0 || !Item.Enable) return;
    SetAcceleratorKeyMode(false);
    // The bar is shown without its key letters before the command runs: a command that opens a
    // dialog or works for a while would otherwise leave them on the window meanwhile.
    if (Form())
        Form()->FormPaint();
    else
        DoPaintCue();
    if (OnMenubarMenuItemExecute) OnMenubarMenuItemExecute(Item);
}

// Acts on the open menu if there is one and otherwise on the titles. Showing is read once at the
// start, so the later branches go by the state the key found, even after a call has changed the
// chain.
void TPartsMenubar::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState) {
    const bool Showing = ChainShowing();
    // An open menu takes the arrows, Enter and Esc however it was opened; without the key mode
    // (a menu opened by the mouse) the letters choose nothing.
    if (!FAcceleratorKeyMode && !Showing) return;
    // With no titles this is -1, so the right arrow goes nowhere and every letter is out of range.
    const int32_t Last = MenuCount() - 1;
    if (Key == VkPartsUp) {
        if (Showing) FormMainMenu->BottomMenuUp();
    } else if (Key == VkPartsDown) {
        if (Showing)
            FormMainMenu->BottomMenuDown();
        else
            ShowMenubarMenu(FMenubarIndex, true);
    } else if (Key == VkPartsLeft) {
        // The argument is true only if there is a title to the left to move on to. If the call
        // reports true, the key is used up; otherwise the selection moves one title left and stops
        // at the first without wrapping round.
        if (Showing && FormMainMenu->BottomMenuHide(FMenubarIndex > 0)) return;
        if (FMenubarIndex > 0) MoveTitle(FMenubarIndex - 1, Showing);
    } else if (Key == VkPartsRight) {
        // The open menu gets the key first. Only if it did not take it does the selection move
        // right, and it stops at the last title.
        const bool Opened = Showing && FormMainMenu->BottomMenuExecute();
        if (!Opened && FMenubarIndex < Last) MoveTitle(FMenubarIndex + 1, Showing);
    } else if (Key == VkPartsEscape) {
        if (Showing) {
            FormMainMenu->BottomMenuHide(true);
            // A menu opened by the mouse leaves no title selected once it is closed.
            if (!FAcceleratorKeyMode && !ChainShowing()) ClearIndex();
        } else {
            SetAcceleratorKeyMode(false);
            HideNoActiveForm();
        }
        DoPaintCue();
    } else if (Key == VkPartsReturn) {
        if (!Showing)
            ShowMenubarMenu(FMenubarIndex, true);
        else
            ExecuteChosen(FormMainMenu->BottomMenuExecuteMenuItemIndex(-1));
    } else if (Key == 0 && KeyChar.size() == 1 && FAcceleratorKeyMode) {
        // The letter names a title while no menu is open and an entry of the menu otherwise. Only
        // the first case is checked against Last, which counts titles and says nothing about the
        // length of a menu.
        const int32_t Index = AlphabetIndex(KeyChar[0]);
        if (Index < 0) return;
        if (!Showing) {
            if (Index > Last) return;
            FMenubarIndex = Index;
            DoPaintCue();
            ShowMenubarMenu(Index, true);
        } else {
            ExecuteChosen(FormMainMenu->BottomMenuExecuteMenuItemIndex(Index));
        }
    }
}

// This and the methods below only pass calls on to FMenu without testing it, so it must be set,
// and must live, as long as the bar uses the chain.
bool TMenubarFormMenuChain::Showing() const { return FMenu->NoActiveFormShowing(); }
void TMenubarFormMenuChain::Hide() { FMenu->HideNoActiveForm(); }
void TMenubarFormMenuChain::BottomMenuUp() { FMenu->BottomMenuUp(); }
void TMenubarFormMenuChain::BottomMenuDown() { FMenu->BottomMenuDown(); }
bool TMenubarFormMenuChain::BottomMenuHide(bool IncludeTop) { return FMenu->BottomMenuHide(IncludeTop); }
bool TMenubarFormMenuChain::BottomMenuExecute() { return FMenu->BottomMenuExecute(); }
// An item that will run closes the whole chain first, as a press on it does.
// It is recorded as the last executed item, as a press records it: the commands of run-time lists
// (the styles, the fixed choices) read which entry ran from there.
RMenuItem TMenubarFormMenuChain::BottomMenuExecuteMenuItemIndex(int32_t Index) {
    // Held from before the call, so that the index recorded below comes from the menu the entry
    // was chosen in, whatever the call does to the chain.
    TFormMenu* Bottom = FMenu->BottomMenu();
    RMenuItem Item = FMenu->BottomMenuExecuteMenuItemIndex(Index);
    // An entry that is disabled or has no command above 0 leaves the chain open and the last
    // record untouched. For one that will run, the record is complete before the item is returned,
    // and so before ExecuteChosen starts the command; MenuIndex is read while the menu is still
    // up.
    if (Item.CommandNo > 0 && Item.Enable) {
        LastMenuItemIndex = Bottom ? Bottom->MenuIndex : Item.Index;
        LastMenuItemCaption = Item.Caption;
        FMenu->HideNoActiveForm();
    }
    return Item;
}
