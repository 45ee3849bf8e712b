// The regular and history colours edited in the nested colour dialog come back on OK; callers
// store them with TAppOption.ReflectRegularHistoryColor as after the colour dialog.

#include "dialogs/Form_DialogLineProperty.h"

#include <algorithm>
#include <cmath>

#include "dialogs/Form_Execute.h"
#include "drawing/All_Draw.h"
#include "parts/Parts_Button.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_Slider.h"
#include "platform/Vcl_Screen.h"

// The two kinds after the markers are named as the menus name them, so a property of either
// opens as itself.
const char16_t* const LinePropertyBosenKindItems =
    u"下線,太下線,二重下線,打ち消し線,二重打ち消し線,鎖線,点線,波線,大波線,マーカー,太マーカー,手書き線,罫囲み";

namespace {

// Item i stands for kind i + 1: the drop handlers add 1 to the menu index and FillDetailParts
// takes it off again, so this list and the two below must keep the order of their enums. The third
// item here, index 2, gives kind 3.
const char16_t* const LineKindItems = u"実線,鎖線,破線,１点鎖線,２点鎖線,小波線,波線,手書線,二重線,囲み線";
const char16_t* const EdgeKindItems = u"平坦,丸,三角";
const char16_t* const SideItems = u"表側,裏側";

// A ratio as the whole percent the edits show (a float a hair below the percent still shows it).
int32_t Percent(float Ratio) { return static_cast<int32_t>(std::floor(Ratio * 100.0f + 0.001f)); }

// Hands the same part back, so that the constructor can create, name and store it in one
// expression.
template <typename T>
T* NamedPart(T* Part, const String& Name, const String& Caption) {
    Part->Name = Name;
    Part->Caption = Caption;
    return Part;
}

}  // namespace

// Creates the parts of both pages once and ties their handlers to FLineProperty, the record being
// edited. The order of creation matters: FormResize takes the last drop as the sign that the
// others exist. The presets and line kinds are filled in ExecuteDialogLineProperty, which knows
// the line to show.
TDialogLineProperty::TDialogLineProperty(TForm* AOwner) : TDialogTab(AOwner, u"TDialogLineProperty") {
    FPartsLabelDropBosenKind = NamedPart(CreatePartsOf<TPartsLabelDrop>(), u"BosenKind", u"傍線種別");
    FPartsColorGrid = NamedPart(CreatePartsOf<TPartsColorGrid>(), u"ColorGrid", u"傍線色");
    FPartsLabelDropLineKind = NamedPart(CreatePartsOf<TPartsLabelDrop>(), u"LineKind", u"線の種類");
    FPartsButtonColor = NamedPart(CreatePartsOf<TPartsButtonColor>(), u"ButtonColor", u"線の色");
    FPartsEditNumberLineWidthRatio = NamedPart(CreatePartsOf<TPartsEditNumber>(), u"LineWidth", u"線の幅（※文字高比）");
    FPartsLineWidthRatioSlider = NamedPart(CreatePartsOf<TPartsSlider>(), u"LineWidthSlider", String());
    FPartsEditNumberPositionRatio =
        NamedPart(CreatePartsOf<TPartsEditNumber>(), u"Position", u"線の位置（※文字中央＝0%）");
    FPartsPositionRatioSlider = NamedPart(CreatePartsOf<TPartsSlider>(), u"PositionSlider", String());
    FPartsEditNumberOpacityRatio =
        NamedPart(CreatePartsOf<TPartsEditNumber>(), u"Opacity", u"線の透過率（※不透過＝100%）");
    FPartsOpacityRatioSlider = NamedPart(CreatePartsOf<TPartsSlider>(), u"OpacitySlider", String());
    FPartsLabelDropEdgeKind = NamedPart(CreatePartsOf<TPartsLabelDrop>(), u"EdgeKind", u"線端種別");
    FPartsLabelDropDrawingSideOfText = NamedPart(CreatePartsOf<TPartsLabelDrop>(), u"DrawingSideOfText", u"線描画表裏");
    FPartsColorGrid->SetActiveEnable(false);
    DialogButtonKind = dkOkCancel;

    // One percent row: the edit and the slider show the same whole percent, and Ratio picks the
    // float of the record that holds it divided by 100.
    struct RNumber {
        TPartsEditNumber* Edit;
        TPartsSlider* Slider;
        int32_t Min, Max, Center;
        float RLineProperty::*Ratio;
    };
    // Width from 5 to 150 percent is kept as 0.05 to 1.5, position from -100 to 100 as -1.0 to
    // 1.0, and opacity from 1 to 100 as 0.01 to 1.0.
    const RNumber Numbers[] = {
        {FPartsEditNumberLineWidthRatio, FPartsLineWidthRatioSlider, 5, 150, 75, &RLineProperty::LineWidthRatio},
        {FPartsEditNumberPositionRatio, FPartsPositionRatioSlider, -100, 100, 0, &RLineProperty::PositionRatio},
        {FPartsEditNumberOpacityRatio, FPartsOpacityRatioSlider, 1, 100, 50, &RLineProperty::Opacity},
    };
    for (const RNumber& N : Numbers) {
        N.Edit->LongCaret = true;
        N.Edit->UpDownButtonVisible = true;
        N.Edit->UnitStr = u"%";
        N.Edit->Min = N.Min;
        N.Edit->Max = N.Max;
        N.Slider->Min = N.Min;
        N.Slider->Max = N.Max;
        N.Slider->Center = N.Center;
        N.Slider->SetActiveEnable(true);
        // Copies for the handlers, which outlive the Numbers array; capturing N by reference would
        // leave them with a dangling reference.
        TPartsEditNumber* Edit = N.Edit;
        TPartsSlider* Slider = N.Slider;
        float RLineProperty::*Ratio = N.Ratio;
        Edit->OnEdit = [this, Edit, Slider, Ratio] {
            // The flag also means that the code itself is filling the parts. Writing the whole
            // percent back at that moment would lose a finer value in the record, such as 0.755
            // becoming 0.75.
            if (FStopFormPaint) return;
            const int32_t Value = Edit->NumberInteger();
            FLineProperty.*Ratio = static_cast<float>(Value) / 100.0f;
            Slider->SetValue(Value);
            Changed();
        };
        Slider->OnSlide = [this, Edit, Slider, Ratio] {
            if (FStopFormPaint) return;
            FLineProperty.*Ratio = static_cast<float>(Slider->Value()) / 100.0f;
            // The flag keeps OnEdit from acting should setting the number raise it. It is cleared
            // before Changed, which would otherwise skip the repaint.
            FStopFormPaint = true;
            Edit->SetNumberInteger(Slider->Value());
            FStopFormPaint = false;
            Changed();
        };
    }
    FPartsEditNumberPositionRatio->PlusSimbol = true;

    FPartsLabelDropBosenKind->OnDropMenuClick = [this](const RMenuItem&) { ChangeBosenKind(); };
    // Choosing a line kind makes this a detailed line, so the preset kind is dropped at the same
    // time.
    FPartsLabelDropLineKind->OnDropMenuClick = [this](const RMenuItem&) {
        FLineProperty.LineKind = static_cast<TLineKind>(FPartsLabelDropLineKind->DropMenuIndex() + 1);
        FLineProperty.BosenKind = bskNone;
        Changed();
    };
    FPartsLabelDropEdgeKind->OnDropMenuClick = [this](const RMenuItem&) {
        FLineProperty.EdgeKind = static_cast<TEdgeKind>(FPartsLabelDropEdgeKind->DropMenuIndex() + 1);
        Changed();
    };
    FPartsLabelDropDrawingSideOfText->OnDropMenuClick = [this](const RMenuItem&) {
        FLineProperty.DrawingSideOfText =
            static_cast<TDrawingSideOfText>(FPartsLabelDropDrawingSideOfText->DropMenuIndex() + 1);
        Changed();
    };
    FPartsButtonColor->OnClick = [this] { ChooseColor(); };
    FPartsLabelDropEdgeKind->ReflectOption(EdgeKindItems, nullptr, 0);
    FPartsLabelDropDrawingSideOfText->ReflectOption(SideItems, nullptr, 0);
}

void TDialogLineProperty::Changed() {
    if (!FStopFormPaint) FormPaintCue();
}

// Shows the record in the parts of the detail page. The earlier flag is put back at the end rather
// than cleared, because ExecuteDialogLineProperty calls this with the flag already set and still
// has the page to choose.
void TDialogLineProperty::FillDetailParts() {
    const bool Stop = FStopFormPaint;
    FStopFormPaint = true;
    FPartsLabelDropLineKind->SetDropMenuIndex(FLineProperty.LineKind - 1);
    FPartsButtonColor->Color = FLineProperty.Color;
    // The edit shows the whole percent, 0.75 as 75, and the slider takes its number from the edit
    // so that the two agree. The record itself is not rounded here.
    FPartsEditNumberLineWidthRatio->SetNumberInteger(Percent(FLineProperty.LineWidthRatio));
    FPartsLineWidthRatioSlider->SetValue(FPartsEditNumberLineWidthRatio->NumberInteger());
    FPartsEditNumberPositionRatio->SetNumberInteger(Percent(FLineProperty.PositionRatio));
    FPartsPositionRatioSlider->SetValue(FPartsEditNumberPositionRatio->NumberInteger());
    FPartsEditNumberOpacityRatio->SetNumberInteger(Percent(FLineProperty.Opacity));
    FPartsOpacityRatioSlider->SetValue(FPartsEditNumberOpacityRatio->NumberInteger());
    FPartsLabelDropEdgeKind->SetDropMenuIndex(FLineProperty.EdgeKind - 1);
    FPartsLabelDropDrawingSideOfText->SetDropMenuIndex(FLineProperty.DrawingSideOfText - 1);
    FStopFormPaint = Stop;
}

// Puts the chosen preset into the record, lets ReflectBosenKind work on it, and then refills the
// detail parts, so that the other page shows the values the record holds after the change.
void TDialogLineProperty::ChangeBosenKind() {
    FLineProperty.BosenKind = static_cast<TBosenKind>(FPartsLabelDropBosenKind->DropMenuIndex() + 1);
    FLineProperty.ReflectBosenKind(FLineProperty.BosenKind, false);
    FillDetailParts();
    FormPaint();
}

// Runs the nested colour dialog on a local copy of the colour, so a cancel leaves the line's
// colour as it was. The regular colours are first taken from the grid, which holds their current
// state.
void TDialogLineProperty::ChooseColor() {
    FRegularColor = FPartsColorGrid->GridColor();
    TAlphaColor Color = FLineProperty.Color;
    if (!ExecuteDialogColor(this, u"線色", u"線の色を選んでください。", String(), Color, 0, FRegularColor,
                            FHistoryColor, Color))
        return;
    FLineProperty.Color = Color;
    FPartsButtonColor->Color = Color;
    // The grid must follow the new colour: while it is visible, FormMouseDown copies its
    // SelectColor into the line after a press, so a grid left behind would bring the old colour
    // back.
    FPartsColorGrid->ReflectOption(FRegularColor, Color);
    FormPaintCue();
}

// Edits a copy of the line and writes to the caller's references only after OK. The drops are
// filled before the tab is set, because ReflectTabIndex reads their menu indexes back into the
// record.
bool TDialogLineProperty::ExecuteDialogLineProperty(const RDialogInfo& DialogInfo, const String& ASampleStr,
                                                    AGridColor& RegularColor, AGridColor& HistoryColor,
                                                    RLineProperty& LineProperty) {
    ReflectDialogInfo(DialogInfo);
    FSampleStr = ASampleStr;
    FLineProperty = LineProperty;
    AdjustFormWidth(Mes);
    // Held until the page is chosen, so that filling the parts neither changes the record through
    // the edit and slider handlers nor asks for repaints through Changed.
    FStopFormPaint = true;
    FPartsLabelDropBosenKind->ReflectOption(LinePropertyBosenKindItems, nullptr, FLineProperty.BosenKind - 1);
    FLineProperty.ReflectBosenKind(FLineProperty.BosenKind, false);
    FPartsLabelDropLineKind->ReflectOption(LineKindItems, nullptr, FLineProperty.LineKind - 1);
    FPartsColorGrid->ReflectOption(RegularColor, FLineProperty.Color);
    FRegularColor = RegularColor;
    FHistoryColor = HistoryColor;
    FillDetailParts();
    ReflectTabCommaText(u"簡単設定,詳細設定");
    SetTabIndex(FLineProperty.BosenKind != bskNone ? 0 : 1);
    FStopFormPaint = false;
    const int32_t Active = TabIndex() == 0 ? FPartsLabelDropBosenKind->PartsIndex : FPartsLabelDropLineKind->PartsIndex;
    if (ExecuteDialog(Active) != mrOk) return false;
    // The page shown at OK decides: a preset names no line kind, a detailed line no preset.
    if (TabIndex() == 0) FLineProperty.LineKind = lkNone;
    else FLineProperty.BosenKind = bskNone;
    LineProperty = FLineProperty;
    // Read from the grid, since FRegularColor is brought up to date only when the nested colour
    // dialog is opened.
    RegularColor = FPartsColorGrid->GridColor();
    HistoryColor = FHistoryColor;
    return true;
}

// Shows the parts of one page, hides those of the other, and rewrites both kinds in the record to
// suit the page. The record keeps only one kind, but each drop keeps its own index, so going to
// the other page and back finds the earlier choice again.
void TDialogLineProperty::ReflectTabIndex(int32_t Index) {
    const bool Simple = Index == 0;
    FPartsLabelDropBosenKind->Visible = Simple;
    FPartsColorGrid->Visible = Simple;
    // The casts give the list one element type; a braced list of different pointer types could not
    // be deduced.
    for (TPartsBase* P : {static_cast<TPartsBase*>(FPartsLabelDropLineKind), static_cast<TPartsBase*>(FPartsButtonColor),
                          static_cast<TPartsBase*>(FPartsEditNumberLineWidthRatio),
                          static_cast<TPartsBase*>(FPartsLineWidthRatioSlider),
                          static_cast<TPartsBase*>(FPartsEditNumberPositionRatio),
                          static_cast<TPartsBase*>(FPartsPositionRatioSlider),
                          static_cast<TPartsBase*>(FPartsEditNumberOpacityRatio),
                          static_cast<TPartsBase*>(FPartsOpacityRatioSlider),
                          static_cast<TPartsBase*>(FPartsLabelDropEdgeKind),
                          static_cast<TPartsBase*>(FPartsLabelDropDrawingSideOfText)})
        P->Visible = !Simple;
    if (Simple) {
        // A detailed line has no preset to show: the page starts at the first kind rather than
        // answering "no line" on OK.
        if (FPartsLabelDropBosenKind->DropMenuIndex() < 0) FPartsLabelDropBosenKind->SetDropMenuIndex(0);
        FLineProperty.BosenKind = static_cast<TBosenKind>(FPartsLabelDropBosenKind->DropMenuIndex() + 1);
        FLineProperty.LineKind = lkNone;
        DialogWidth96Dpi = 560;
        DialogHeight96Dpi = 380;
    } else {
        FLineProperty.BosenKind = bskNone;
        FLineProperty.LineKind = static_cast<TLineKind>(FPartsLabelDropLineKind->DropMenuIndex() + 1);
        DialogWidth96Dpi = 600;
        DialogHeight96Dpi = 580;
    }
    // The part that was active may belong to the page just hidden, so the first drop of the shown
    // page takes over.
    SetActivePartsIndex(Simple ? FPartsLabelDropBosenKind->PartsIndex : FPartsLabelDropLineKind->PartsIndex);
    // Before the dialog is shown, only the wanted size is noted; on a visible form the page change
    // resizes it at once and lays the parts out again. With heights of 380 and 580 the lower limit
    // of 275 has no effect.
    if (Visible()) {
        UseFormDpi();
        ChangeFormSizeByDpiOnScreen(DialogWidth96Dpi, std::max(DialogHeight96Dpi, 275));
        SetClientSize(ScreenDpiScale(DialogWidth96Dpi), ScreenDpiScale(std::max(DialogHeight96Dpi, 275)));
        FormResize(ClientWidth(), ClientHeight());
        FormPaintCue();
    }
}

// Places the parts of both pages whichever is shown, so their rectangles overlap and only Visible
// keeps them apart.
void TDialogLineProperty::FormResize(int32_t Width, int32_t Height) {
    TDialogTab::FormResize(Width, Height);
    // This part is created last, so a resize that arrives during the constructor stops here
    // instead of using parts that are still null.
    if (!FPartsLabelDropDrawingSideOfText) return;
    const int32_t X0 = TopPartsX;
    const int32_t Y0 = TopPartsY;
    const int32_t R = ButtonLeftPosition - ButtonMarginX;
    const int32_t F = Cust().FontHeight;
    const int32_t G = static_cast<int32_t>(1.25 * ButtonMarginY);
    FPartsLabelDropBosenKind->SetAllRect(TRect{X0, Y0, R, Y0 + 2 * F});
    const int32_t GridTop = FPartsLabelDropBosenKind->AllRect().Bottom + ButtonMarginY;
    FPartsColorGrid->SetAllRect(TRect{X0, GridTop, R, GridTop});
    // Two equal columns with one margin between them: with X0 20, R 420 and a margin of 20, the
    // left one ends at 210 and the right one runs from 230 to 420.
    const int32_t DropRight = X0 + (R - X0 - ButtonMarginX) / 2;
    FPartsLabelDropLineKind->SetAllRect(TRect{X0, Y0, DropRight, Y0 + 2 * F});
    const int32_t ButtonLeft = DropRight + ButtonMarginX;
    FPartsButtonColor->SetAllRect(TRect{ButtonLeft, Y0, R, Y0 + 2 * F});
    int32_t Top = FPartsLabelDropLineKind->AllRect().Bottom;
    const std::pair<TPartsEditNumber*, TPartsSlider*> Rows[] = {
        {FPartsEditNumberLineWidthRatio, FPartsLineWidthRatioSlider},
        {FPartsEditNumberPositionRatio, FPartsPositionRatioSlider},
        {FPartsEditNumberOpacityRatio, FPartsOpacityRatioSlider},
    };
    for (const auto& [Edit, Slider] : Rows) {
        RCust C = Edit->Cust();
        C.ReflectLineSpace(0.8f);
        Edit->SetCust(C);
        Top += G;
        Edit->SetAllRect(TRect{X0, Top, X0 + 5 * F, Top});
        // The edit was given a rectangle without height, so its rectangle is read back; the slider
        // and the next row are placed from what the part made of it.
        const TRect& E = Edit->AllRect();
        Slider->SetAllRect(TRect{ButtonLeft, E.Top - Cust().HalfFontHeight, ButtonLeft + 8 * F, E.Bottom + Cust().HalfFontHeight});
        Top = E.Bottom;
    }
    const TRect& Opacity = FPartsEditNumberOpacityRatio->AllRect();
    const int32_t EdgeTop = Opacity.Bottom + G;
    const int32_t EdgeBottom = EdgeTop + (Opacity.Bottom - Opacity.Top);
    FPartsLabelDropEdgeKind->SetAllRect(TRect{X0, EdgeTop, DropRight, EdgeBottom});
    FPartsLabelDropDrawingSideOfText->SetAllRect(TRect{ButtonLeft, EdgeTop, R, EdgeBottom});
    const int32_t SampleBottom = Height - ButtonMarginY - F;
    FSampleRect = TRect{X0, SampleBottom - 4 * F, R, SampleBottom};
    const int32_t MidY = (FSampleRect.Top + FSampleRect.Bottom) / 2;
    // One font height tall around the middle. Adding F to the top, instead of F / 2 to the middle,
    // keeps the full height for an odd F: 15 gives 7 above and 8 below.
    FSampleInmarginRect = TRect{FSampleRect.Left + F, MidY - F / 2, FSampleRect.Right - F, MidY - F / 2 + F};
}

// Draws the sample from the record as it stands, so each repaint shows the latest edit.
void TDialogLineProperty::FormPaintParts() {
    TDialogTab::FormPaintParts();
    const RCust& C = Cust();
    AllDrawFrameRectSolid(FSampleRect, 1, C.HalfColor);
    AllDrawTextOut(u"サンプル", FSampleRect.Left, FSampleRect.Top - C.CaptionFontHeight - C.CaptionFontHeight / 2, false,
                   C.FontName, C.FontHeight, C.FrontColor, 1);
    TRect TextRect = FSampleInmarginRect;
    // The line is drawn on the rectangle of the centred text: between 40 and 440, a text 100 wide
    // runs from 190 to 290. Without a sample text the line takes the whole inner rectangle.
    if (!FSampleStr.empty()) {
        const int32_t W = GetTextDrawWidth(FSampleStr, C.FontName, C.FontHeight, false);
        const int32_t Left = (FSampleInmarginRect.Left + FSampleInmarginRect.Right - W) / 2;
        TextRect = TRect{Left, FSampleInmarginRect.Top, Left + W, FSampleInmarginRect.Top + C.FontHeight};
    }
    const TRect NoClip = GetFormClientRect();
    auto Line = [&] { AllDrawLinePropertyOnRect(TextRect, NoClip, FLineProperty, false, C.FontHeight, C.BackColor, 0); };
    auto Text = [&] {
        if (!FSampleStr.empty())
            AllDrawTextOut(FSampleStr, TextRect.Left, TextRect.Top, false, C.FontName, C.FontHeight, C.FrontColor, 1);
    };
    // What is drawn later lies on top, so a front line goes over the text and any other goes under
    // it.
    if (FLineProperty.DrawingSideOfText == stFront) {
        Text();
        Line();
    } else {
        Line();
        Text();
    }
}

void TDialogLineProperty::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // A press while a drop's menu is open only closes the menu.
    for (TPartsLabelDrop* Drop : {FPartsLabelDropBosenKind, FPartsLabelDropLineKind}) {
        if (Drop->DropMenuShowing()) {
            Drop->HideDropMenu();
            return;
        }
    }
    TDialogTab::FormMouseDown(Button, Shift, P, Q);
    // The base class has passed the press on by now, so a colour picked in the grid shows up as a
    // difference from the record. A hidden grid is ignored, which keeps presses on the detail page
    // from changing the colour.
    if (FPartsColorGrid->Visible && FPartsColorGrid->SelectColor != FLineProperty.Color) {
        FLineProperty.Color = FPartsColorGrid->SelectColor;
        FPartsButtonColor->Color = FLineProperty.Color;
        FormPaintCue();
    }
}
