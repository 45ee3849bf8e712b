// Sidebar rectangles.
// - Every control rectangle is computed from the state flags and handed to the part only when it
//   exists; an absent sidebar part measures with TWin::SidebarCust (as the sidebar's caret
//   scrolling), an absent control with TWin::CustUi. The title is laid out only when its part
//   exists; the controls below it start below the sidebar's top edge when there is none.
// - The line-number column (file and option lists aside) holds the digits of the list's own kind of
//   number on the laid-out text (GetLineNoHankakuLength with a kind): the outline bar's kind, line
//   numbers for find hits, bookmarks and notes, a plain index otherwise.
// - The lists come through TWin: GetFileNameListOfFileGroup, GetDiaryDateTextList,
//   GetWritingSupportList answer null until their owners exist; GetFontNameList reads the installed
//   fonts once (sorted). The find bar lays out one line per hit on the hit's string and body line,
//   built without the attribute pass; RefreshDrawPositionOnSidebar first measures each hit, and a
//   line whose hit ends past the list's width moves left so the hit ends inside it.
// - A bookmark toggle changes the list by the toggled line alone
//   (TWinBase::RefreshViewAfterBookmark: the view and size rows inserted or removed, MoveLinesAfter
//   lays out only the new line and the lines in view before or after the move, rubies only in
//   view). Later lines keep their former rectangles, recorded in PainLineNo; they stand one line
//   height apart from the top, so Line(I) moves a line into place when read (RLineRects::MoveDown);
//   read the list's lines only through Line(I). Lines are held each on its own (ASidebarLines), so
//   an insert moves pointers. The widest line and the scroll limits are measured again over the
//   kept lengths (TSidebarLineLayout::Measure). The result equals the whole rebuild (test
//   SidebarDraw.BookmarkToggleChangesOneLineAsARebuildWould); a list out of step with the
//   document's, or another kind shown, is rebuilt whole.
// - A list row's ruby and emphasis marks stay within the row over their base characters
//   (TSidebarLineLayout::FitMarksInRow; outline, find and bookmark rows with the main pane's markup
//   on): the row centres its text in the bar's line space, which has no room of its own for marks;
//   a row with marks moves its text away from the marked side as far as its line space allows
//   (GetLineMarkReach), and marks that still do not fit are set at a smaller height
//   (RLineRects::MarkFontHeight) rather than cover the neighbouring rows. The row height stays the
//   bar's setting (scrolling, hit testing and tree read it). The list is horizontal whatever the
//   document's direction.
// - An outline whose style has no outline, or whose pane has no heading list yet, shows no lines.
//   The check and line-number columns are emptied when they do not apply. A list without a title
//   reaches the top corner: its vertical scrollbar starts below the close button's sensor, so the
//   button stays pressable. Diary day colours blend the main pane's background (the sidebar's
//   without a main pane).

#include "layout/Edit_SideBarRect.h"

#include <algorithm>

#include "base/Unit_Color.h"
#include "base/Unit_Cust.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_Notemark.h"
#include "base/Unit_Rect.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_WritingSupport.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_ColorPalette.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionDefault.h"

namespace {

constexpr TAlphaColor OpaqueRed = 0xFFFF0000u;
constexpr TAlphaColor OpaqueBlue = 0xFF0000FFu;

// The metrics of a part; an absent part measures with the window's scheme for it (the sidebar's
// own, or the application's UI scheme for the controls).
const RCust& CustOf(const TWinBase* Win, const TPartsBase* Part) { return Part ? Part->Cust() : Win->CustUi; }
const RCust& BarCust(const TWinBase* Win) { return Win->Sidebar ? Win->Sidebar->Cust() : Win->SidebarCust; }

void GiveRect(TPartsBase* Part, const TRect& R) {
    if (Part) Part->SetAllRect(R);
}

int32_t Height(const TRect& R) { return R.Bottom - R.Top; }

// R with its right edge at Left + Width.
TRect WithWidth(TRect R, int32_t Width) {
    R.Right = R.Left + Width;
    return R;
}

bool NeedsMainWork(TSidebarKind Kind) {
    switch (Kind) {
        case sbOutline:
        case sbFind:
        case sbBookmark:
        case sbNote:
        case sbLibrary:
        case sbCharacter:
        case sbIdea:
        case sbFont:
        case sbColor: return true;
        default: return false;
    }
}

// Kinds whose lines are laid out with character rectangles; the others show a plain text.
bool HasCharRects(TSidebarKind Kind) { return Kind == sbOutline || Kind == sbFind || Kind == sbBookmark; }

TWritingSupportList* WritingSupportListOf(TWinBase* Win, TSidebarKind Kind) {
    if (Kind != sbLibrary && Kind != sbCharacter && Kind != sbIdea) return nullptr;
    TWork* Main = Win->MainWork();
    return Main && Main->TextFile ? Win->GetWritingSupportList(Kind) : nullptr;
}

}  // namespace

ASidebarLines& ASidebarLines::operator=(const ASidebarLines& Other) {
    if (this == &Other) return *this;
    FLines.clear();
    FLines.reserve(Other.FLines.size());
    for (const auto& Line : Other.FLines) FLines.push_back(std::make_unique<RLineRects>(*Line));
    return *this;
}

void ASidebarLines::Reset(size_t Count) {
    FLines.clear();
    FLines.reserve(Count);
    for (size_t I = 0; I < Count; ++I) FLines.push_back(std::make_unique<RLineRects>());
}

void ASidebarLines::Insert(size_t At) {
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(At), std::make_unique<RLineRects>());
}

void ASidebarLines::Erase(size_t At) { FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(At)); }

void RSideBarRects::Init(TWinBase* Win) {
    *this = RSideBarRects();
    FWin = Win;
}

void RSideBarRects::DivideSidebarRect(const TRect& ClientRect, TRect& EditorRect, TRect& SidebarRect) {
    EditorRect = ClientRect;
    SidebarRect = ClientRect;
    if (!FWin || !FWin->EditRect) return;
    TEditRect& E = *FWin->EditRect;
    const RWinNow& W = FWin->Now;
    const TSidebarKind Kind = W.SidebarKind;
    const RCust& Bar = BarCust(FWin);
    const int32_t FH = Bar.FontHeight;
    const int32_t Divide = W.SideBarDivideLineSize;
    const bool OnRight = AppOption().SidebarIsRight;

    if (OnRight)
        SidebarRect.Left = SidebarRect.Right - W.SidebarWidth;
    else
        SidebarRect.Right = SidebarRect.Left + W.SidebarWidth;
    InmarginRect = SidebarRect;
    InmarginRect.Left += FH;
    InmarginRect.Right -= FH;
    InmarginRect.Bottom = SidebarRect.Bottom - FH;
    if (FWin->WinStyle.OnlySidebarEditor || W.ShowOutlinebar) InmarginRect.Top = SidebarRect.Top + FH;

    // Controls below the title (or below the sidebar's top edge without one), each pushing the
    // inner area down.
    int32_t TitleBottom = SidebarRect.Top;
    if (W.ShowSidebarTitle && FWin->SidebarTitle) {
        E.SidebarTitleRect = SidebarRect;
        E.SidebarTitleRect.Top = SidebarRect.Top + 3 * Divide;
        const int32_t H =
            Kind == sbAi ? TruncPixels(Height(SidebarRect) * 0.05) : CustOf(FWin, FWin->SidebarTitle).LineHeight;
        E.SidebarTitleRect.Bottom = E.SidebarTitleRect.Top + H;
        InmarginRect.Top = E.SidebarTitleRect.Bottom + 3 * Divide;
        TitleBottom = E.SidebarTitleRect.Bottom;
        GiveRect(FWin->SidebarTitle, E.SidebarTitleRect);
    }
    auto BelowTitle = [&](TPartsBase* Part, TRect& Target) {
        const RCust& C = CustOf(FWin, Part);
        Target.Top = TitleBottom + Divide;
        Target.Bottom = Target.Top + C.LineHeight;
        Target.Left = SidebarRect.Left + C.FontHeight;
        Target.Right = SidebarRect.Right - C.FontHeight;
        InmarginRect.Top = Target.Bottom + C.FontHeight;
        GiveRect(Part, Target);
    };

    if (Kind == sbFile && W.ShowFileGroup) BelowTitle(FWin->FileGroup, E.FileGroupRect);
    if (W.ShowFindbar) {
        BelowTitle(FWin->FindInput, E.FindInputRect);
        if (W.ShowReplaceInput) {
            const RCust& C = CustOf(FWin, FWin->ReplaceInput);
            E.ReplaceInputRect = TRect{E.FindInputRect.Left + C.LineHeight, E.FindInputRect.Bottom + Divide,
                                       E.FindInputRect.Right, E.FindInputRect.Bottom + Divide + C.LineHeight};
            InmarginRect.Top = E.ReplaceInputRect.Bottom + C.FontHeight;
            GiveRect(FWin->ReplaceInput, E.ReplaceInputRect);
        }
    }
    if (Kind == sbNote) {
        const int32_t L = CustOf(FWin, FWin->NoteReference).LineHeight;
        E.NoteReferenceRect = InmarginRect;
        E.NoteReferenceRect.Top = InmarginRect.Bottom - TruncPixels(Height(InmarginRect) * 0.5);
        E.NoteReferenceUpperRect = E.NoteReferenceRect;
        E.NoteReferenceUpperRect.Bottom = E.NoteReferenceRect.Top;
        E.NoteReferenceUpperRect.Top = E.NoteReferenceRect.Top - L;
        E.NoteReferenceUnderRect = E.NoteReferenceRect;
        E.NoteReferenceUnderRect.Top = E.NoteReferenceRect.Bottom;
        E.NoteReferenceUnderRect.Bottom = E.NoteReferenceRect.Bottom + L;
        InmarginRect.Bottom = E.NoteReferenceRect.Top - 4 * CustOf(FWin, FWin->SidebarTitle).FontHeight;
        E.NoteMarkRect = InmarginRect;
        E.NoteMarkRect.Top = InmarginRect.Bottom;
        E.NoteMarkRect.Bottom = E.NoteReferenceRect.Top;
        GiveRect(FWin->NoteReference, E.NoteReferenceRect);
    }
    if ((Kind == sbLibrary || Kind == sbCharacter || Kind == sbIdea) && W.ShowWritingSupportCategory)
        BelowTitle(FWin->WritingSupportCategory, E.WritingSupportCategoryRect);
    if (Kind == sbDiary && W.ShowDiaryYearSelect) BelowTitle(FWin->DiaryYearSelect, E.DiaryYearSelectRect);
    if (Kind == sbAi) {
        E.AiAnswerRect = InmarginRect;
        GiveRect(FWin->AiAnswer, E.AiAnswerRect);
    }
    if (Kind == sbFont) {
        const RCust& Up = CustOf(FWin, FWin->FontSizeUpButton);
        const int32_t L = Up.LineHeight;
        const TRect& In = InmarginRect;
        E.FontSizeUpButtonRect = TRect{In.Right - 2 * L, In.Bottom - L, In.Right, In.Bottom};
        E.FontSizeDownButtonRect = TRect{In.Left, In.Bottom - L, In.Left + 2 * L, In.Bottom};
        const int32_t Inset = CustOf(FWin, FWin->FontSizeStandardButton).HalfFontHeight;
        E.FontSizeStandardButtonRect = TRect{E.FontSizeDownButtonRect.Right + Inset, In.Bottom - L,
                                             E.FontSizeUpButtonRect.Left - Inset, In.Bottom};
        InmarginRect.Bottom = E.FontSizeUpButtonRect.Top - Up.LineSpace;
        GiveRect(FWin->FontSizeUpButton, E.FontSizeUpButtonRect);
        GiveRect(FWin->FontSizeDownButton, E.FontSizeDownButtonRect);
        GiveRect(FWin->FontSizeStandardButton, E.FontSizeStandardButtonRect);
    }
    if (Kind == sbColor) {
        const int32_t T = CustOf(FWin, FWin->ColorTarget).LineHeight;
        const int32_t B = CustOf(FWin, FWin->ColorDefaultButton).LineHeight;
        const TRect& In = InmarginRect;
        const int32_t Sample = TruncPixels(Height(SidebarRect) * 0.05);
        E.ColorSampleRect = TRect{In.Left, In.Top, In.Right, In.Top + Sample};
        const int32_t TargetTop = E.ColorSampleRect.Bottom + TruncPixels(Sample * 0.5);
        E.ColorPaletteTargetRect =
            TRect{In.Left + TruncPixels(T * 0.2), TargetTop, In.Right - TruncPixels(T * 0.4), TargetTop + 4 * T};
        const int32_t PaletteTop = E.ColorPaletteTargetRect.Bottom + TruncPixels(Sample * 0.3);
        // The palette is as tall as its width makes it; on a short window it is narrowed (and
        // centred) until the template and the reset button below it stay inside the bar.
        const int32_t Below = TruncPixels(T * 1.25) + T + TruncPixels(B * 1.2) + TruncPixels(B * 1.5);
        const int32_t Room = In.Bottom - Below - PaletteTop;
        int32_t PaletteWidth = In.Right - In.Left;
        while (PaletteWidth > 0 && TPartsColorPalette::HeightForWidth(PaletteWidth) > Room) --PaletteWidth;
        const int32_t PaletteLeft = In.Left + (In.Right - In.Left - PaletteWidth) / 2;
        E.ColorPaletteRect = TRect{PaletteLeft, PaletteTop, PaletteLeft + PaletteWidth,
                                   PaletteTop + TPartsColorPalette::HeightForWidth(PaletteWidth)};
        const int32_t TemplateTop = E.ColorPaletteRect.Bottom + TruncPixels(T * 1.25);
        E.ColorTemplateRect = TRect{In.Left, TemplateTop, In.Right, TemplateTop + T};
        const int32_t ButtonTop = E.ColorTemplateRect.Bottom + TruncPixels(B * 1.2);
        E.ColorDefaultButtonRect = TRect{In.Left, ButtonTop, In.Left + 6 * B, ButtonTop + TruncPixels(B * 1.5)};
        GiveRect(FWin->ColorTarget, E.ColorPaletteTargetRect);
        GiveRect(FWin->ColorPalette, E.ColorPaletteRect);
        GiveRect(FWin->ColorTemplate, E.ColorTemplateRect);
        GiveRect(FWin->ColorDefaultButton, E.ColorDefaultButtonRect);
    }
    if (Kind == sbCust) {
        if (W.ShowOptionCategory) BelowTitle(FWin->OptioneCategory, E.OptionCategoryRect);
        const int32_t OldBottom = InmarginRect.Bottom;
        InmarginRect.Bottom -= TruncPixels(Height(InmarginRect) * 0.45);
        E.OptionEditRect = TRect{InmarginRect.Left, InmarginRect.Bottom, InmarginRect.Right, OldBottom};
        GiveRect(FWin->OptionEdit, E.OptionEditRect);
    }

    // Columns: check boxes, line numbers, texts.
    BodyRect = InmarginRect;
    CheckRect = TRect();
    LineNoRect = TRect();
    TWork* Main = FWin->MainWork();
    if (Kind == sbOutline && !W.OutlinebarTreeEnable && Main && Main->WorkStyle.OutlinebarCheckVisible) {
        CheckRect = WithWidth(InmarginRect, W.SidebarButtonWidth);
        BodyRect.Left = CheckRect.Right;
    }
    if (Main && W.ShowSidebarUseWork && W.SideBarLineNoVisible) {
        // The column holds the numbers the list shows (the outline's own kind: heading numbers
        // such as "1.2.3" are wider than line numbers), counted on the laid-out text.
        const TAllLineNoKind NumberKind =
            Kind == sbOutline ? OutlinebarLineNoKindToAllLineNoKind(Main->WorkStyle.OutlinebarLineNoKind)
            : Kind == sbFind || Kind == sbBookmark || Kind == sbNote ? nkLineNo
                                                                     : nkSimpleIndex;
        const int32_t Width = Kind == sbFile || Kind == sbCust
                                  ? 4 * FH
                                  : W.SidebarLineNoHankakuCharWidth * FWin->GetLineNoHankakuLength(Main, NumberKind, false) +
                                        W.SidebarLineNoFontHeight;
        LineNoRect = WithWidth(BodyRect, Width);
        BodyRect.Left = LineNoRect.Right;
    }
    VScrollBarRect = BodyRect;
    HScrollBarRect = BodyRect;

    // The close button in the top corner, the splitter along the inner edge.
    const int32_t S = ScreenDpiScale(30);
    BatuRect = TRect{SidebarRect.Right - Divide - S, SidebarRect.Top, SidebarRect.Right - Divide, SidebarRect.Top + S};
    if (Kind == sbOutline) BatuRect.Left -= TruncPixels(S * 0.25);
    BatuSensorRect = BatuRect;
    BatuSensorRect.Left -= TruncPixels(S * 0.2);
    BatuSensorRect.Bottom += TruncPixels(S * 0.2);
    const int32_t SplitLeft = OnRight ? SidebarRect.Left : SidebarRect.Right - Divide;
    SplitRect = TRect{SplitLeft, BatuRect.Bottom + 16, SplitLeft + Divide, SidebarRect.Bottom};
    // A list without a title reaches the top corner: its scrollbar starts below the close button,
    // which it would otherwise cover (the button could not be pressed while the list scrolls).
    if (IsRectOverlap(VScrollBarRect, BatuSensorRect))
        VScrollBarRect.Top = std::min(BatuSensorRect.Bottom, VScrollBarRect.Bottom);

    if (OnRight)
        EditorRect.Right = SidebarRect.Left;
    else
        EditorRect.Left = SidebarRect.Right;
}

namespace {

// A line of the list whose rubies are laid out (the lines in view of a document with markup).
bool SidebarLineHasRubies(const RSideBarRects& R, const RLineRects& LR) {
    const TWork* Main = R.FWin->MainWork();
    return Main && Main->Now.MarkupStatus.Enable && IsRectInsideRect(LR.LineHeightRect, R.BodyRect);
}

// What the list's lines are laid out with, and the state one line hands to the next (the
// diary's date, the outline's level).
class TSidebarLineLayout {
public:
    static constexpr int32_t NotMeasured = INT32_MIN;

    explicit TSidebarLineLayout(RSideBarRects& Rects)
        : R(Rects),
          FWin(Rects.FWin),
          W(Rects.FWin->Now),
          Kind(W.SidebarKind),
          Main(FWin->MainWork()),
          FH(BarCust(FWin).FontHeight),
          LH(BarCust(FWin).LineHeight),
          FontName(BarCust(FWin).FontName),
          Headings(Main && Main->Analyze ? Main->Analyze->HeadingInfoList() : nullptr),
          Day(MakeDate(AppOption().DiaryYear, 1, 1)),
          DiaryYear(Day.Year) {
        Count = R.GetSidebarLineCount(Texts);
    }

    // A find line longer than the list is wide moves left so far that its match ends inside the
    // list, when the match would end beyond it.
    void ShiftMatchIntoView(int32_t I, TRect& LineHeightRect) const {
        const TSidebarFindHits* Find = FWin->SidebarFindHits();
        if (!Find || !Main) return;
        const int32_t A = (R.BodyRect.Right - R.BodyRect.Left) - W.SidebarHeadSpace - W.SidebarScrollbarDeactiveSize;
        int32_t Start = -1, End = -1;
        Find->FindStrDrawPositionsOnSidebar(I, Start, End);
        if (Start < 0 || End < A) return;
        if (GetTextDrawWidth(Main->View->GetSidebarViewText(I), FontName, FH, false) <= A) return;
        LineHeightRect.Left -= End - A + W.SidebarHeadSpace + W.SidebarScrollbarDeactiveSize;
    }

    // Lays out line I into R.LineRects[I] (and the outline's buttons of I).
    void Line(int32_t I) {
        RLineRects& LR = R.LineRects[static_cast<size_t>(I)];
        LR.Init();
        LR.Pain = pnSidebar;
        LR.PainLineNo = I;
        LR.BlockRect = R.InmarginRect;
        LR.BlockTextRect = LR.BlockRect;
        LR.LineHeightRect = R.BodyRect;
        LR.LineHeightRect.Left = R.BodyRect.Left - FWin->SidebarScrollX;
        LR.LineHeightRect.Top = R.BodyRect.Top + LH * I - FWin->SidebarScrollY;
        LR.LineHeightRect.Bottom = LR.LineHeightRect.Top + LH;
        if (Kind == sbFind) ShiftMatchIntoView(I, LR.LineHeightRect);
        LR.LineRect = R.GetSidebarTextRect(LR.LineHeightRect);
        LR.LineMainLineHeightRect = LR.LineHeightRect;
        LR.LineMainRect = LR.LineRect;
        LR.LineHeadSpaceLineHeightRect = WithWidth(LR.LineMainLineHeightRect, W.SidebarHeadSpace);
        LR.LineHeadSpaceRect = R.GetSidebarTextRect(LR.LineHeadSpaceLineHeightRect);

        switch (Kind) {
            case sbFile:
            case sbCust: {
                const int32_t More = Kind == sbFile ? FH / 3 : FH / 2;
                LR.LineHeadSpaceLineHeightRect.Right += More;
                LR.LineHeadSpaceRect.Right += More;
                break;
            }
            case sbOutline: {
                const RHeadingInfo H = Headings->HeadingViewLineNoToRHeadingInfo(I);
                LR.StringNo = H.StringNo;
                LR.LineNoOfBody = Main->Analyze->LineInfoList()->StringNoToLineNo(LR.StringNo);
                TRect& Node = R.NodeButtons[static_cast<size_t>(I)];
                TRect& Sensor = R.NodeButtonSensors[static_cast<size_t>(I)];
                TRect& Check = R.CheckButtons[static_cast<size_t>(I)];
                if (W.OutlinebarTreeEnable) {
                    Level = H.OutlineLevel;
                    LR.LineHeadSpaceLineHeightRect.Right += W.SidebarButtonWidth * Level;
                    const int32_t Left = LR.LineMainRect.Left + W.SidebarHeadSpace + (Level - 1) * W.SidebarButtonWidth;
                    Sensor = TRect{Left, LR.LineMainRect.Top, Left + FH, LR.LineMainRect.Bottom};
                    const int32_t Shrink = TruncPixels(FH * 0.15);
                    Node = TRect{Sensor.Left + Shrink, Sensor.Top + Shrink, Sensor.Right - Shrink + 1,
                                 Sensor.Bottom - Shrink + 1};
                }
                if (Main->WorkStyle.OutlinebarCheckVisible) {
                    if (W.OutlinebarTreeEnable) {
                        Check = Sensor;
                        Check.Left += W.SidebarButtonWidth;
                        Check.Right += W.SidebarButtonWidth;
                        LR.LineHeadSpaceLineHeightRect.Right = Check.Left + W.SidebarButtonWidth;
                        const int32_t Shrink = TruncPixels(FH * 0.1);
                        Check =
                            TRect{Check.Left + Shrink, Check.Top + Shrink, Check.Right - Shrink, Check.Bottom - Shrink};
                    } else {
                        Check = R.CheckRect;
                        Check.Top = LR.LineMainRect.Top + 1;
                        Check.Bottom = LR.LineMainRect.Bottom - 1;
                        Check.Left += TruncPixels(FH * 0.2);
                        Check.Right = Check.Left + Height(Check);
                    }
                }
                break;
            }
            case sbFind:
                if (const TSidebarFindHits* Find = FWin->SidebarFindHits()) {
                    LR.StringNo = Find->FindStringPoint(I).StringNo;
                    LR.LineNoOfBody = Find->FindLineNo(I);
                }
                break;
            case sbBookmark:
                if (const TEditFileOption* Option = Main->TextFile ? Main->TextFile->Option() : nullptr) {
                    LR.StringNo = Option->BookmarkIndexToStringNo(I);
                    LR.LineNoOfBody = Main->Analyze->LineInfoList()->StringNoToLineNo(LR.StringNo);
                }
                break;
            case sbNote: {
                const RNoteInfo& Note = Main->Analyze->StringInfoList()->NoteInfo()[static_cast<size_t>(I)];
                LR.StringNo = Note.StringNo;
                LR.LineNoOfBody = Main->Analyze->LineInfoList()->StringNoToLineNo(LR.StringNo);
                LR.ElementIndex = Note.TargetStartElement;
                break;
            }
            case sbDiary: {
                // Day lines colour weekends and holidays; other lines leave the date where it is.
                const String Text = Texts ? Texts->Strings(I) : String();
                if (Day.Year == DiaryYear && !Text.empty() && (Text[0] == u'■' || Text[0] == u'□')) {
                    const float Ratio = FWin->WinStyle.UiColorKind == uckDark ? 0.35f : 0.15f;
                    const TAlphaColor Back = Main ? Main->WorkStyle.NormalFontBackColor : W.SidebarBackColor;
                    const int32_t Weekday = GetWeekdayNo(Day);
                    if (Weekday == 0) LR.LineBackColor = BlendAlphaColor(Back, OpaqueRed, Ratio);
                    if (Weekday == 6) LR.LineBackColor = BlendAlphaColor(Back, OpaqueBlue, Ratio);
                    if (IsHolidayDate(Day)) LR.LineBackColor = BlendAlphaColor(Back, OpaqueRed, Ratio);
                    Day = IncDate(Day, 0, 0, 1);
                }
                break;
            }
            default: break;
        }
        LR.LineTextLineHeightRect = LR.LineHeightRect;
        LR.LineTextLineHeightRect.Left = LR.LineHeadSpaceLineHeightRect.Right;
        LR.LineTextRect = R.GetSidebarTextRect(LR.LineTextLineHeightRect);

        if (HasCharRects(Kind)) {
            if (Main->Now.MarkupStatus.Enable) FitMarksInRow(LR);
            const int32_t Wrap = FWin->EditSize ? FWin->EditSize->GetFixedPitchWrapHankakuLength(Main->WorkPain) : 0;
            RefreshLineCharRects(FWin, Main, pnSidebar, I, false, false, FontName, FH, W.SidebarHankakuCharWidth, 0, 0,
                                 Wrap, LR);
            if (HasRubies(LR)) RefreshLineRubiRects(Main, LR.MarkFontHeight > 0 ? LR.MarkFontHeight : FH, false, LR);
        } else if (Kind == sbNote) {
            const RNoteInfo& Note = Main->Analyze->StringInfoList()->NoteInfo()[static_cast<size_t>(I)];
            const RWorkStyle& S = Main->WorkStyle;
            const String Target =
                Main->TextFile && Note.StringNo >= 0 && Note.StringNo < Main->TextFile->TextList()->Count()
                    ? Main->TextFile->TextList()->Strings(Note.StringNo)
                    : String();
            LR.SimpleText = NotemarkText(S.NotemarkNumberKind, S.NotemarkMarkKind, S.NotemarkKakkoKind, I + 1) + u" " +
                            Target.substr(std::min<size_t>(std::max(Note.TargetStartElement - 1, 0), Target.size()),
                                          static_cast<size_t>(std::max(Note.TargetLength, 0)));
        } else if (Texts && I < Texts->Count()) {
            LR.SimpleText = Texts->Strings(I);
        }
        if (!LR.SimpleText.empty() && Main && Main->WorkStyle.Vertical)
            LR.SimpleText = CutTextToWidth(LR.SimpleText, FontName, FH, R.InmarginRect.Right - R.InmarginRect.Left);
        // A line of characters is measured at once (its rectangles are at hand), a plain text
        // line only when it may be the widest.
        const size_t K = static_cast<size_t>(I);
        R.LineLengths[K] = HasCharRects(Kind) ? LR.CharLength : static_cast<int32_t>(LR.SimpleText.size());
        R.LineWidths[K] = HasCharRects(Kind) ? LR.GetTotalWidth() - FH : NotMeasured;
        if (W.OutlinebarTreeEnable && R.LineWidths[K] != NotMeasured) R.LineWidths[K] += W.SidebarButtonWidth * Level;
        }

    // The widest line's drawn width and the scroll limits. Only a line with at least as many
    // characters as every line before it is measured (a plain text line when first needed).
    void Measure() const {
        W.SidebarMaxStrDrawWidth = 0;
        int32_t MaxLen = 0;
        for (size_t I = 0; I < R.LineLengths.size(); ++I) {
            const int32_t Len = R.LineLengths[I];
            if (Len < MaxLen) continue;
            MaxLen = Len;
            int32_t& Wide = R.LineWidths[I];
            if (Wide == NotMeasured) Wide = GetTextDrawWidth(R.LineRects[I].SimpleText, FontName, FH, false) - FH;
            W.SidebarMaxStrDrawWidth = std::max(W.SidebarMaxStrDrawWidth, Wide);
        }
        if (W.SidebarMaxStrDrawWidth == 0) W.SidebarMaxStrDrawWidth = R.BodyRect.Right - R.BodyRect.Left;
        W.SidebarMaxOffsetX = std::max(0, W.SidebarHeadSpace + W.SidebarMaxStrDrawWidth - FH);
        W.SidebarMaxOffsetY = std::max(0, (W.SidebarLineCount + 3) * LH - Height(R.BodyRect));
    }

    // A row's ruby and emphasis marks stay within the row, as the list's rows have no line space
    // of their own for them (the text is centred in its row): the text moves away from the side
    // with marks as far as the row's line space allows, and marks that do not fit even so are made
    // smaller until they do.
    void FitMarksInRow(RLineRects& LR) const {
        const int32_t Space = LH - FH;
        int32_t Above = 0, Below = 0, Size = FH;
        for (;; --Size) {
            GetLineMarkReach(Main, pnSidebar, LR.PainLineNo, Size, Above, Below);
            if (Above + Below <= Space || Size <= 1) break;
        }
        if (Above == 0 && Below == 0) return;
        LR.MarkFontHeight = Size;
        const int32_t Centred = LR.LineTextRect.Top - LR.LineHeightRect.Top;
        const int32_t Top = std::max(std::min(std::max(Centred, Above), Space - Below), 0);
        LR.LineTextRect.Top += Top - Centred;
        LR.LineTextRect.Bottom += Top - Centred;
    }

    // A line whose rubies are laid out (the lines in view): moving it is not enough.
    bool HasRubies(const RLineRects& LR) const { return SidebarLineHasRubies(R, LR); }

    RSideBarRects& R;
    TWinBase* FWin;
    RWinNow& W;
    const TSidebarKind Kind;
    TWork* Main;
    const int32_t FH, LH;
    const String& FontName;
    THeadingInfoList* Headings;
    TStringList* Texts = nullptr;
    int32_t Count = 0;
    RDate Day;
    const int32_t DiaryYear;
    int32_t Level = 0;
};

}  // namespace

void RSideBarRects::RefreshSideBarLinesRectAndLineText() {
    if (!FWin) return;
    RWinNow& W = FWin->Now;
    if (BodyRect.Right <= BodyRect.Left || BodyRect.Bottom <= BodyRect.Top || !W.ShowSidebar) return;
    if (!FWin->MainWork() && NeedsMainWork(W.SidebarKind)) return;

    LineRects.clear();
    LineLengths.clear();
    LineWidths.clear();
    NodeButtons.clear();
    NodeButtonSensors.clear();
    CheckButtons.clear();
    TSidebarLineLayout L(*this);
    // An outline of a style without outlines, or before the headings are known, shows nothing;
    // its scroll limits follow the empty list.
    if (L.Kind == sbOutline && (!L.Main->WorkStyle.OutlineEnable || !L.Headings)) L.Count = 0;

    W.SidebarLineCount = L.Count;
    LineRects.Reset(static_cast<size_t>(L.Count));
    LineLengths.assign(static_cast<size_t>(L.Count), 0);
    LineWidths.assign(static_cast<size_t>(L.Count), 0);
    if (L.Kind == sbOutline) {
        NodeButtons.assign(static_cast<size_t>(L.Count), TRect());
        NodeButtonSensors.assign(static_cast<size_t>(L.Count), TRect());
        CheckButtons.assign(static_cast<size_t>(L.Count), TRect());
    }
    if (L.Kind == sbFind)
        if (TSidebarFindHits* Find = FWin->SidebarFindHits()) Find->RefreshDrawPositionOnSidebar();
    for (int32_t I = 0; I < L.Count; ++I) L.Line(I);
    L.Measure();
}

bool RSideBarRects::MoveLinesAfter(int32_t Row, bool Inserted) {
    if (!FWin) return false;
    RWinNow& W = FWin->Now;
    if (BodyRect.Right <= BodyRect.Left || BodyRect.Bottom <= BodyRect.Top || !W.ShowSidebar) return false;
    if (W.SidebarKind != sbBookmark || !FWin->MainWork()) return false;
    TSidebarLineLayout L(*this);
    const int32_t Old = static_cast<int32_t>(LineRects.size());
    if (Row < 0 || L.Count != Old + (Inserted ? 1 : -1) || Row >= (Inserted ? L.Count : Old) ||
        LineLengths.size() != LineRects.size() || LineWidths.size() != LineRects.size())
        return false;

    if (Inserted) {
        LineRects.Insert(static_cast<size_t>(Row));
        LineLengths.insert(LineLengths.begin() + Row, 0);
        LineWidths.insert(LineWidths.begin() + Row, 0);
    } else {
        LineRects.Erase(static_cast<size_t>(Row));
        LineLengths.erase(LineLengths.begin() + Row);
        LineWidths.erase(LineWidths.begin() + Row);
    }
    W.SidebarLineCount = L.Count;
    // The lines after the row keep their layout of the place before: Line moves each to its new
    // place when it is read (the list's lines stand one pitch apart, so the place follows from
    // the index). Those in view, or just out of it, are put in place now: a line in view before
    // or after the move is laid out anew, for its rubies.
    if (Inserted) L.Line(Row);
    const int32_t First = std::max(Inserted ? Row + 1 : Row, FirstLineInView() - 1);
    const int32_t Last = std::min(L.Count - 1, FirstLineInView() + Height(BodyRect) / std::max(1, L.LH) + 2);
    for (int32_t I = First; I <= Last; ++I) Line(I);
    L.Measure();
    return true;
}

const RLineRects& RSideBarRects::Line(int32_t I) {
    RLineRects& LR = LineRects[static_cast<size_t>(I)];
    if (LR.PainLineNo == I || LR.PainLineNo < 0 || !FWin) return LR;
    const bool InViewBefore = SidebarLineHasRubies(*this, LR);
    LR.MoveDown((I - LR.PainLineNo) * BarCust(FWin).LineHeight);
    LR.PainLineNo = I;
    if (InViewBefore || SidebarLineHasRubies(*this, LR)) TSidebarLineLayout(*this).Line(I);
    return LR;
}

int32_t RSideBarRects::FirstLineInView() const {
    const int32_t LH = FWin ? BarCust(FWin).LineHeight : 0;
    return LH > 0 ? std::max(0, FWin->SidebarScrollY / LH) : 0;
}

int32_t RSideBarRects::IncludeNodeButtonRect(const TPoint& P) const {
    TWork* Main = FWin ? FWin->MainWork() : nullptr;
    if (!Main) return -1;
    for (int32_t I = 0; I < static_cast<int32_t>(NodeButtonSensors.size()); ++I) {
        if (!IsPointInRect(P, NodeButtonSensors[static_cast<size_t>(I)])) continue;
        const THeadingInfoList* Headings = Main->Analyze ? Main->Analyze->HeadingInfoList() : nullptr;
        return Headings && Headings->ExistsChildNode(I) ? I : -1;
    }
    return -1;
}

int32_t RSideBarRects::IncludeCheckButton(const TPoint& P) const {
    for (int32_t I = 0; I < static_cast<int32_t>(CheckButtons.size()); ++I)
        if (IsPointInRect(P, CheckButtons[static_cast<size_t>(I)])) return I;
    return -1;
}

TRect RSideBarRects::GetSidebarTextRect(const TRect& R) const {
    if (!FWin) return R;
    const RCust& Bar = BarCust(FWin);
    TRect T = R;
    T.Top = R.Top + Bar.HalfLineSpace;
    T.Bottom = T.Top + Bar.FontHeight;
    return T;
}

int32_t RSideBarRects::GetSidebarLineCount(TStringList*& Texts) const {
    Texts = nullptr;
    if (!FWin) return 0;
    TWork* Main = FWin->MainWork();
    TEditWorkAnalyze* Analyze = Main ? Main->Analyze.get() : nullptr;
    switch (FWin->Now.SidebarKind) {
        case sbFile: Texts = FWin->GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex); break;
        case sbOutline: {
            const THeadingInfoList* Headings = Analyze ? Analyze->HeadingInfoList() : nullptr;
            // The rows the outline shows: a folded heading's children are not among them.
            return Headings ? Headings->HeadingCount() : 0;
        }
        case sbBookmark: {
            const TEditFileOption* Option = Main && Main->TextFile ? Main->TextFile->Option() : nullptr;
            return Option ? Option->BookmarkCount() : 0;
        }
        case sbNote: return Analyze ? static_cast<int32_t>(Analyze->StringInfoList()->NoteInfo().size()) : 0;
        case sbLibrary:
        case sbCharacter:
        case sbIdea:
            if (TWritingSupportList* List = WritingSupportListOf(FWin, FWin->Now.SidebarKind))
                Texts = const_cast<TStringList*>(&List->GetLongCaptionTexts());
            break;
        case sbDiary: Texts = FWin->GetDiaryDateTextList(); break;
        case sbFont: Texts = FWin->GetFontNameList(); break;
        case sbCust: Texts = &OptionNameList(); break;
        case sbFind: {
            const TSidebarFindHits* Find = FWin->SidebarFindHits();
            return Find ? Find->FindCount() : 0;
        }
        default:  // AI and colour show no lines
            return 0;
    }
    return Texts ? Texts->Count() : 0;
}
