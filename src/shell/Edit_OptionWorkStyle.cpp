// - `Edit_OptionWorkStyle`: the pane-style handlers; the cycle steps are pure functions (tested as
//   a table). A dark-mode style index or print-style index outside its list changes nothing. Their
//   number dialogs, like the change routines', store nothing when confirmed as shown (a script's 81
//   half-widths shown as 40 characters per line stay 81); without paper a page number's distance is
//   asked in per cent of the screen's width (X) or height (Y), the unit of its option. Each
//   page-number template command sets its own alignment (the submenu headers lie between them in
//   the command order).

#include "shell/Edit_OptionWorkStyle.h"

#include <cmath>
#include <vector>

#include "dialogs/Form_Execute.h"
#include "drawing/Unit_FontName.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Parts.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_Win.h"

// --- Steps of the cycles -------------------------------------------------------------------------

TPaperDivideKind NextPaperDivideKind(TPaperDivideKind Kind) {
    switch (Kind) {
        case pdkNoDivide: return pdkDivide2;
        case pdkDivide2: return pdkDivide4;
        case pdkDivide4: return pdkDivide9;
        default: return pdkNoDivide;
    }
}

TWrapKind NextWrapKind(TWrapKind Kind) {
    switch (Kind) {
        case wrAuto: return wrNone;
        case wrNone: return wrLength;
        default: return wrAuto;
    }
}

int32_t NextPartitionCount(int32_t Count) { return Count == 1 ? 2 : 1; }

float NextLineSpaceRatio(float Ratio) {
    // Compared in single precision, so a stored 0.2 counts as at most 0.2.
    if (Ratio <= 0.0f) return 0.2f;
    if (Ratio <= 0.2f) return 0.4f;
    if (Ratio <= 0.4f) return 0.6f;
    if (Ratio <= 0.6f) return 0.8f;
    if (Ratio <= 0.8f) return 1.0f;
    if (Ratio <= 1.0f) return 1.5f;
    return 0.0f;
}

float NextCharSpaceRatio(float Ratio) {
    // Widened to double: the Single 0.2 lies just above the double 0.2 and steps to 0.
    const double R = Ratio;
    if (R <= 0.0) return 0.02f;
    if (R <= 0.02) return 0.05f;
    if (R <= 0.2) return 0.5f;
    return 0.0f;
}

TTreeLineKind NextTreelineKind(TTreeLineKind Kind) {
    return Kind >= tlkNone && Kind < tlkFat ? TTreeLineKind(Kind + 1) : tlkNone;
}

TTreeKnotKind NextTreeKnotKind(TTreeKnotKind Kind) {
    return Kind >= obNone && Kind < obCircle ? TTreeKnotKind(Kind + 1) : obNone;
}

int32_t NextZoomStep(float R) {
    if (R > 0 && R < 0.3f) return 30;
    if (R >= 0.3f && R < 0.5f) return 50;
    if (R >= 0.5f && R < 0.75f) return 75;
    if (R >= 0.75f && R < 1) return 100;
    if (R >= 1 && R < 1.25f) return 125;
    if (R >= 1.25f && R < 1.5f) return 150;
    if (R >= 1.5f && R < 2) return 200;
    if (R >= 2 && R < 4) return 400;
    return 15;
}

void NextMarkup(bool& VlMarkupEnable, bool& AozoraMarkupEnable) {
    if (AozoraMarkupEnable) {
        VlMarkupEnable = false;
        AozoraMarkupEnable = false;
    } else if (VlMarkupEnable) {
        AozoraMarkupEnable = true;
    } else {
        VlMarkupEnable = true;
    }
}

// --- Handlers ------------------------------------------------------------------------------------

namespace {

// The window a handler changes; null ends the handler. With NeedsMainPane, a window without a
// document ends it too. The window style is made ready to be changed: taken back from the style
// list while the dark-mode overlay shows (its colours never reach the stored style) and
// remembered as the style before the change.
TWin* BeginChange(bool NeedsMainPane) {
    TWin* Win = EditApp ? EditApp->Win : nullptr;
    if (!Win || (NeedsMainPane && !Win->MainWork())) return nullptr;
    if (Win->Now.DarkModeExecuting) Win->WinStyle = EditApp->Option().StyleList().GetWinStyle(Win->WinStyle.StyleName);
    Win->OldWinStyle = Win->WinStyle;
    return Win;
}

RWorkStyle& Pane(TWin* Win) { return Win->WinStyle.WorkStyles[wpMain]; }

// The style stored into the style list, applied again and the ini file written.
void Apply(bool ExecuteAnalyze = true) { EditApp->RefreshChangeAppOptionWinStyle(ExecuteAnalyze); }

RDialogInfo Info(const String& BigTitle, const String& Mes, const String& UnitStr = String(), int32_t Decimal = 0) {
    RDialogInfo I;
    I.BigTitle = BigTitle;
    I.Mes = Mes;
    I.UnitStr = UnitStr;
    I.Decimal = Decimal;
    return I;
}

// A real number asked with one decimal; false when cancelled or confirmed as shown. Scale: the
// stored value times Scale is what the dialog shows (100 for a ratio asked in per cent).
bool AskDistance(TWin* Win, TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, float Scale, float& Value) {
    const float Shown = OptionDialogShownSingle(static_cast<float>(double(Value) * Scale), DialogInfo.Decimal);
    float Answer = Shown;
    if (!ExecuteDialogNumber(Win->Form(), OptionNumberDialogInfo(OptionIndex, DialogInfo, Scale), Answer) ||
        Answer == Shown)
        return false;
    Value = static_cast<float>(double(Answer) / Scale);
    return true;
}

// A whole number; false when cancelled or confirmed as shown.
bool AskInteger(TWin* Win, TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, int32_t& Value) {
    int32_t Answer = Value;
    if (!ExecuteDialogNumberInteger(Win->Form(), OptionNumberDialogInfo(OptionIndex, DialogInfo), Answer) ||
        Answer == Value)
        return false;
    Value = Answer;
    return true;
}

const Char* const PageNumberOffsetMes = u"ページ番号開始位置ずらし量を入力してください。";

}  // namespace

void ChangeWorkStyleDarkModeStyleName(int32_t AllStyleIndex) {
    if (!EditApp || AllStyleIndex < 0 || AllStyleIndex >= EditApp->Option().StyleList().AllStyleCount()) return;
    TWin* Win = BeginChange(false);
    if (!Win) return;
    Win->WinStyle.DarkModeStyleName = EditApp->Option().StyleList().AllStyleIndexToStyleName(AllStyleIndex);
    Apply();
}

void ChangeWorkStylePaperDivideToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).PaperDivideKind = NextPaperDivideKind(Pane(Win).PaperDivideKind);
    Apply();
}

void ChangeWorkStylePageMargin(TPageMarginSizeKind Kind) {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).ChangePageMarginSize(Kind);
    Apply();
}

void ChangeWorkStylePageNombreTemplate(bool IsHeader, int32_t TemplateIndex, TNombleAlignment Alignment) {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).ChangeNombreTemplate(IsHeader, TemplateIndex, Alignment);
    Apply();
}

namespace {

void ChangePageNombreDistance(bool IsHeader, bool IsX, bool NeedsMainPane) {
    TWin* Win = BeginChange(NeedsMainPane);
    if (!Win) return;
    RWorkStyle& W = Pane(Win);
    const String Edge = IsX ? u"左右端" : u"上下端";
    if (W.PaperVisible) {
        float& Field = IsHeader ? (IsX ? W.PageNombreHeaderDistanceMmX : W.PageNombreHeaderDistanceMmY)
                                : (IsX ? W.PageNombreFooterDistanceMmX : W.PageNombreFooterDistanceMmY);
        const TOptionIndex Option = IsHeader ? (IsX ? oiPageNombreHeaderDistanceMmX : oiPageNombreHeaderDistanceMmY)
                                             : (IsX ? oiPageNombreFooterDistanceMmX : oiPageNombreFooterDistanceMmY);
        float Value = Field;
        if (!AskDistance(Win, Option,
                         Info(String(), u"ページノンブルの用紙" + Edge + u"からの距離を、\r\nミリ単位で入力してください。小数点以下も有効です。",
                              u"㎜", 1),
                         1, Value))
            return;
        Field = Value;
    } else {
        // The ratio of the screen is asked in per cent.
        float& Field = IsHeader ? (IsX ? W.PageNombreHeaderDistanceRatioX : W.PageNombreHeaderDistanceRatioY)
                                : (IsX ? W.PageNombreFooterDistanceRatioX : W.PageNombreFooterDistanceRatioY);
        const TOptionIndex Option = IsHeader
                                        ? (IsX ? oiPageNombreHeaderDistanceRatioX : oiPageNombreHeaderDistanceRatioY)
                                        : (IsX ? oiPageNombreFooterDistanceRatioX : oiPageNombreFooterDistanceRatioY);
        float Value = Field;
        const String Width = IsX ? u"画面幅" : u"画面高";
        if (!AskDistance(Win, Option,
                         Info(String(), u"ページノンブルの画面" + Edge + u"からの距離を、\r\n" + Width +
                                            u"に対する比率で入力してください。小数点以下も有効です。",
                              u"%", 1),
                         100, Value))
            return;
        Field = Value;
    }
    Apply();
}

}  // namespace

void ChangeWorkStylePageNombreDistanceX(bool IsHeader) { ChangePageNombreDistance(IsHeader, true, false); }
void ChangeWorkStylePageNombreDistanceY(bool IsHeader) { ChangePageNombreDistance(IsHeader, false, true); }

void ChangeWorkStylePageNombreCommand(bool IsHeader) {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    String& Field = IsHeader ? Pane(Win).PageNombreHeaderNombreCommand : Pane(Win).PageNombreFooterNombreCommand;
    String Text = Field;
    if (!ExecuteDialogString(Win->Form(), Info(String(), u"ページノンブルコマンドを入力してください。"), nullptr, Text) ||
        Text.empty())
        return;
    Field = Text;
    Apply();
}

void ChangeWorkStylePageNombrePageNumberStartOffset() {
    TWin* Win = BeginChange(true);
    if (!Win || !AskInteger(Win, oiPageNombrePageNumberStartOffset, Info(String(), PageNumberOffsetMes),
                               Pane(Win).PageNombrePageNumberStartOffset)) return;
    Apply();
}

void ChangeWorkStylePageNombrePageNumberTopNoNombrePageCount() {
    TWin* Win = BeginChange(true);
    if (!Win || !AskInteger(Win, oiPageNombrePageNumberTopNoNombrePageCount, Info(String(), PageNumberOffsetMes),
                               Pane(Win).PageNombrePageNumberTopNoNombrePageCount))
        return;
    Apply();
}

void ChangeWorkStylePrintStyleName(int32_t Index) {
    if (!EditApp) return;
    const TEditStyleList& Styles = EditApp->Option().StyleList();
    // The styles whose main pane shows paper, in list order.
    std::vector<String> Names;
    for (int32_t i = 0; i < Styles.AllStyleNameList().Count(); ++i)
        if (Styles.GetWinStyleByIndex(i).WorkStyles[wpMain].PaperVisible) Names.push_back(Styles.AllStyleNameList()[i]);
    if (Index < 0 || Index >= static_cast<int32_t>(Names.size())) return;
    TWin* Win = BeginChange(false);
    if (!Win) return;
    Pane(Win).PrintStyleName = Names[Index];
    Apply();
}

void ChangeWorkStyleZoomToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).Zoom = NextZoomStep(Win->MainWork()->Now.ZoomRatio);
    Apply();
}

void ChangeWorkStyleNormalFontFixedPitchToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).NormalFontName = ToggleProportionalFontName(Pane(Win).NormalFontName);
    Apply();
}

void ChangeWorkStyleMarkupToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    NextMarkup(Pane(Win).VlMarkupEnable, Pane(Win).AozoraMarkupEnable);
    Apply();
}

void ChangeWorkStyleWrapToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).WrapKind = NextWrapKind(Pane(Win).WrapKind);
    Apply();
}

namespace {
void SetWrapTail(RWorkStyle& W, bool On) {
    W.WrapTailHangCharLength = On ? 1 : 0;
    W.WrapTailAdjustEnable = On;
    W.WrapWordwrapEnable = On;
}
}  // namespace

void ChangeWorkStyleWrapTailToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    SetWrapTail(Pane(Win), !Pane(Win).WrapTailAdjustEnable);
    Apply();
}

void ChangeWorkStyleWrapTailAdjustClear() {
    TWin* Win = BeginChange(false);
    if (!Win) return;
    SetWrapTail(Pane(Win), false);
    Apply();
}

void ChangeWorkStylePartitionCountToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).PartitionCount = NextPartitionCount(Pane(Win).PartitionCount);
    Apply();
}

void ChangeWorkStyleLineSpaceRatioToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).LineSpaceRatio = NextLineSpaceRatio(Pane(Win).LineSpaceRatio);
    Apply();
}

void ChangeWorkStyleCharSpaceRatioToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).CharSpaceRatio = NextCharSpaceRatio(Pane(Win).CharSpaceRatio);
    Apply();
}

void ChangeWorkStyleNoteMarkPosition(TNotemarkPosition Position) {
    if (Position < 0 || Position >= TNotemarkPositionCount) return;
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).NotemarkPosition = Position;
    Apply();
}

void ChangeWorkStyleOutlinebarTreeKindToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).OutlinebarTreelineKind = NextTreelineKind(Pane(Win).OutlinebarTreelineKind);
    Apply();
}

void ChangeWorkStyleOutlinebarTreeKnotKindToggle() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).OutlinebarTreeKnotKind = NextTreeKnotKind(Pane(Win).OutlinebarTreeKnotKind);
    Apply();
}

void ChangeWorkStyleNodeOnlyMode() {
    TWin* Win = EditApp ? EditApp->Win : nullptr;
    if (!Win || !Win->MainWork()) return;
    Win->BeginStopDraw();
    const int32_t StringNo = Win->MainWork()->Now.HeadingStringNo;
    ChangeOptionBoolean(oiNodeOnlyMode, 0);
    if (TWork* Main = Win->MainWork()) {
        if (Main->StartEnd) ChangeNode(Main, StringNo);
        if (Main->Scroll) Main->Scroll->Reset();
    }
    Win->EndStopDraw();
}

void ChangeWorkStyleScenarioCharCountOfLine() {
    TWin* Win = BeginChange(true);
    if (!Win) return;
    const int32_t Shown = Pane(Win).WrapHankakuLength / 2;
    int32_t Answer = Shown;
    // Confirming what was shown keeps an odd length (81 shows 40 and stays 81).
    if (!ExecuteDialogNumberInteger(Win->Form(),
                                    OptionNumberDialogInfo(oiWrapHankakuLength,
                                                           Info(u"１行の全角文字数", u"１行の全角文字数を入力してください。", u"字"),
                                                           0.5),
                                    Answer) ||
        Answer == Shown)
        return;
    Pane(Win).WrapHankakuLength = Answer * 2;
    Apply();
}

void ChangeWorkStyleDocumentInfoKind(TDocumentInfoKind Kind) {
    if (Kind < dikCaret || Kind > dikDeadlineDate) return;
    TWin* Win = BeginChange(true);
    if (!Win) return;
    Pane(Win).DocumentInfoKind = Kind;
    Apply(false);
}
