// - `Edit_OptionChange`: `GetOptionStore` (0 none, 1 application 597-798, 2 window style 0-10, 3
//   the window style's main pane 11-568, 4 the current document 569-596), `GetOptionValue`,
//   `SetOptionValue` and the change routines (toggle, fixed value, number, colour, line-property,
//   text, font-name and date-format dialogs through the dialog facade) with the eight
//   after-procedures. Stateless; they act on `EditApp->Win`. A completed change stores the style
//   into the style list, applies it again and writes the ini file
//   (`RefreshChangeAppOptionWinStyle`).
// - Decisions: a number dialog is compared with the number it showed, so confirming it changes
//   nothing (a ratio shown in whole per cent, 0.125 as 12; a negative automatic width shown as its
//   default; a Single shown with the row's decimals, 12.34 as 12.3). "Half to even" is
//   `std::nearbyint`. A document option is written to its option file at once. With the dark-mode
//   overlay showing, the window style is first taken back from the style list (also in the
//   pane-style handlers), so dark colours never reach the stored style. A colour dialog's sample
//   option is read from its own store (the file-tab mark colours show the pane's text colour). The
//   colour and line-property dialogs keep the colours edited in them
//   (`TAppOption::ReflectRegularHistoryColor`).
// - Number dialogs on options get the option's range as limits (`OptionNumberDialogInfo`);
//   `SetOptionValue` and the option editor's store bring numbers into the range.

#include "shell/Edit_OptionChange.h"

#include <cmath>

#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Win.h"

TWin* OptionWin() { return EditApp ? EditApp->Win : nullptr; }
TForm* OptionOwner() {
    TWin* Win = OptionWin();
    return Win ? Win->Form() : nullptr;
}

namespace {


// The main pane of the active window's style (every pane option lives there).
RWorkStyle* MainWorkStyle() {
    TWin* Win = OptionWin();
    return Win ? &Win->WinStyle.WorkStyles[wpMain] : nullptr;
}

// Singles equal as doubles; a NaN on either side is a change.
bool SameSingle(float A, float B) { return !std::isnan(A) && !std::isnan(B) && double(A) == double(B); }

// The six widths and intervals whose negative value means "automatic": shown as their default.
bool ShowsDefaultWhenNegative(TOptionIndex OptionIndex) {
    switch (OptionIndex) {
        case oiWrapHankakuLength:
        case oiBodyScrollbarActiveSize:
        case oiFindInputWidth:
        case oiActionbarWidth:
        case oiCaretFlashTimerInterval:
        case oiCaretFlashTimerRestartInterval: return true;
        default: return false;
    }
}

bool IsPercentOption(TOptionIndex OptionIndex) {
    const Char* Unit = OptionDefaults[OptionIndex].UnitStr;
    return Unit && String(Unit) == u"％";
}

// The common frame of the change routines: the store (none ends it) and the current value.
bool BeginChange(TOptionIndex OptionIndex, uint8_t& Store, RValue& Current) {
    Store = GetOptionStore(OptionIndex);
    if (Store == osNone) return false;
    Current = GetOptionValue(Store, OptionIndex);
    return true;
}

void StoreChanged(uint8_t Store, TOptionIndex OptionIndex, RValue Value, FOptionAfterProc AfterProc) {
    SetOptionValue(Store, OptionIndex, Value, AfterProc);
}

}  // namespace

uint8_t GetOptionStore(TOptionIndex OptionIndex) {
    if (IsApplicationOption(OptionIndex)) return osApp;
    if (IsDocumentOption(OptionIndex)) return osFileOption;
    if (IsWindowOption(OptionIndex)) return osWinStyle;
    if (IsPaneOption(OptionIndex)) return osWorkStyle;
    return osNone;
}

RValue GetOptionValue(uint8_t Store, TOptionIndex OptionIndex) {
    RValue Result;
    TWin* Win = OptionWin();
    switch (Store) {
        case osApp:
            if (EditApp) Result = EditApp->Option().GetValue(OptionIndex);
            break;
        case osWinStyle:
            if (Win) Result = Win->WinStyle.GetValue(OptionIndex);
            break;
        case osWorkStyle:
            if (Win) Result = Win->WinStyle.WorkStyles[wpMain].GetValue(OptionIndex);
            break;
        case osFileOption:
            if (Win && Win->CurrentTextFile) Result = Win->CurrentTextFile->Option()->GetValue(OptionIndex);
            break;
        default: break;
    }
    return Result;
}

void SetOptionValue(uint8_t Store, TOptionIndex OptionIndex, const RValue& AValue, FOptionAfterProc AfterProc) {
    if (!EditApp) return;
    const RValue Value = ClampOptionValue(OptionIndex, AValue);
    TWin* Win = EditApp->Win;
    TAppOption& Option = EditApp->Option();
    if (!Win) {
        // No window: only the application options have a holder.
        if (Store != osApp) return;
        Option.SetValue(OptionIndex, Value);
        if (AfterProc) AfterProc();
        Option.WriteIniAppOption();
        return;
    }
    Win->BeginStopDraw();
    // The stored style never takes the dark-mode colours laid over the window.
    if (Win->Now.DarkModeExecuting) Win->WinStyle = Option.StyleList().GetWinStyle(Win->WinStyle.StyleName);
    Win->OldWinStyle = Win->WinStyle;
    switch (Store) {
        case osApp:
            Option.SetValue(OptionIndex, Value);
            if (OptionIndex == oiAppStartKind) Option.LastWindowFiles = EditApp->GetLastWindowFiles();
            break;
        case osWinStyle: Win->WinStyle.SetValue(OptionIndex, Value); break;
        case osWorkStyle: Win->WinStyle.WorkStyles[wpMain].SetValue(OptionIndex, Value); break;
        case osFileOption:
            if (!Win->CurrentTextFile) {
                Win->EndStopDraw();
                return;
            }
            Win->CurrentTextFile->Option()->SetValue(OptionIndex, Value);
            // The document's options are written now: nothing else writes them before the
            // document is saved or closed.
            Win->CurrentTextFile->Option()->WriteIniFileOption();
            break;
        default: break;
    }
    if (AfterProc) AfterProc();
    EditApp->RefreshChangeAppOptionWinStyle(true);
    Win->EndStopDraw();
}

void ChangeOptionBoolean(TOptionIndex OptionIndex, uint8_t Mode, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current)) return;
    bool New = Current.B;
    if (Mode == 0) New = !Current.B;
    else if (Mode == 1) New = false;
    else if (Mode == 2) New = true;
    if (New == Current.B) return;
    RValue Value = Current;
    Value.B = New;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void ChangeOptionInteger(TOptionIndex OptionIndex, int32_t NewValue, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current) || Current.N == NewValue) return;
    RValue Value = Current;
    Value.N = NewValue;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void ChangeOptionFloat(TOptionIndex OptionIndex, float NewValue, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current) || SameSingle(Current.F, NewValue)) return;
    RValue Value = Current;
    Value.F = NewValue;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void ChangeOptionIntegerDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current)) return;
    int32_t Shown = Current.N;
    if (Shown < 0 && ShowsDefaultWhenNegative(OptionIndex)) Shown = OptionDefaults[OptionIndex].DefaultN;
    if (OptionIndex == oiZoom) {
        TWin* Win = OptionWin();
        if (TWork* Main = Win ? Win->MainWork() : nullptr) Shown = static_cast<int32_t>(Main->Now.ZoomRatio * 100);
    }
    int32_t Answer = Shown;
    if (!ExecuteDialogNumberInteger(OptionOwner(), OptionNumberDialogInfo(OptionIndex, DialogInfo), Answer) ||
        Answer == Shown)
        return;
    RValue Value = Current;
    Value.N = Answer;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

RDialogInfo OptionNumberDialogInfo(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, double Scale) {
    RDialogInfo Info = DialogInfo;
    ROptionRange Range;
    if (!GetOptionRange(OptionIndex, Range)) return Info;
    Info.NumberLimited = true;
    Info.NumberMin = Range.Min * Scale;
    Info.NumberMax = Range.Max * Scale;
    return Info;
}

float OptionDialogShownSingle(float Value, int32_t Decimal) {
    if (std::isnan(Value) || Decimal < 0 || Decimal > 6) return Value;
    const double Scale = std::pow(10.0, Decimal);
    return static_cast<float>(std::nearbyint(double(Value) * Scale) / Scale);
}

void ChangeOptionFloatDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current)) return;
    RValue Value = Current;
    if (IsPercentOption(OptionIndex)) {
        // Whole per cent, half to even (0.125 shows 12); the answer is compared with what was
        // shown, so confirming it keeps 0.125.
        const int32_t Shown =
            std::isnan(Current.F) ? 0 : static_cast<int32_t>(std::nearbyint(double(Current.F) * 100));
        int32_t Answer = Shown;
        if (!ExecuteDialogNumberInteger(OptionOwner(), OptionNumberDialogInfo(OptionIndex, DialogInfo, 100), Answer) ||
            Answer == Shown)
            return;
        Value.F = static_cast<float>(Answer / 100.0);
    } else {
        const float Shown = OptionDialogShownSingle(Current.F, DialogInfo.Decimal);
        float Answer = Shown;
        if (!ExecuteDialogNumber(OptionOwner(), OptionNumberDialogInfo(OptionIndex, DialogInfo), Answer) ||
            SameSingle(Answer, Shown))
            return;
        Value.F = Answer;
    }
    if (SameSingle(Value.F, Current.F)) return;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void OptionColorDialogSample(TOptionIndex SampleOption, bool SampleAsBackColor, TAlphaColor& Front, TAlphaColor& Back) {
    // Read from the sample option's own store: a pane colour beside an application colour.
    TAlphaColor Sample = 0;
    if (SampleOption >= 0 && SampleOption < TOptionIndexCount) {
        const RValue S = GetOptionValue(GetOptionStore(SampleOption), SampleOption);
        if (S.Kind == ovkColor) Sample = S.C;
    }
    Front = SampleAsBackColor ? 0 : Sample;
    Back = SampleAsBackColor ? Sample : 0;
}

void ChangeOptionColorDialog(TOptionIndex OptionIndex, TOptionIndex SampleOption, bool SampleAsBackColor,
                             const RDialogInfo& DialogInfo, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current) || !EditApp) return;
    TAlphaColor Front, Back;
    OptionColorDialogSample(SampleOption, SampleAsBackColor, Front, Back);
    TAppOption& Option = EditApp->Option();
    AGridColor Regular = Option.ColorRegular;
    AGridColor History = Option.ColorHistory;
    TAlphaColor Color = Current.C;
    // The sample text shows only when exactly one of its colours is given.
    const String SampleText = (Front == 0) != (Back == 0) ? String(u"あ漢Ａ■") : String();
    if (!ExecuteDialogColor(OptionOwner(), DialogInfo.BigTitle, DialogInfo.Mes, SampleText, Front, Back, Regular, History,
                            Color))
        return;
    Option.ReflectRegularHistoryColor(Regular, Color);
    if (Color == Current.C) return;
    RValue Value = Current;
    Value.C = Color;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void ChangeOptionLinePropertyDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo,
                                    FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current) || !EditApp) return;
    TAppOption& Option = EditApp->Option();
    AGridColor Regular = Option.ColorRegular;
    AGridColor History = Option.ColorHistory;
    RLineProperty Property = Current.L;
    if (!ExecuteDialogLineProperty(OptionOwner(), DialogInfo, u"あ漢Ａ■", Regular, History, Property)) return;
    // The colours edited in the dialog are kept as in the colour dialog; a line without a colour
    // adds nothing to the history.
    if (Property.Color != 0) {
        Option.ReflectRegularHistoryColor(Regular, Property.Color);
    } else if (Regular != Option.ColorRegular) {
        Option.ColorRegular = Regular;
        Option.WriteIniAppOption();
    }
    if (Property.Equal(Current.L)) return;
    RValue Value = Current;
    Value.L = Property;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void ChangeOptionStringDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, FOptionAfterProc AfterProc) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current)) return;
    String Text = Current.S;
    if (!ExecuteDialogString(OptionOwner(), DialogInfo, nullptr, Text) || Text.empty() || Text == Current.S) return;
    RValue Value = Current;
    Value.S = Text;
    StoreChanged(Store, OptionIndex, Value, AfterProc);
}

void ChangeOptionFontName(TOptionIndex OptionIndex, int32_t FontIndex) {
    uint8_t Store;
    RValue Current;
    TWin* Win = OptionWin();
    if (!Win || !BeginChange(OptionIndex, Store, Current)) return;
    TStringList* Fonts = Win->GetFontNameList();
    if (!Fonts || FontIndex < 0 || FontIndex >= Fonts->Count()) return;
    RValue Value = Current;
    Value.S = (*Fonts)[FontIndex];
    StoreChanged(Store, OptionIndex, Value, nullptr);
}

void ChangeOptionDateTimeFormatDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo) {
    uint8_t Store;
    RValue Current;
    if (!BeginChange(OptionIndex, Store, Current)) return;
    String Text = Current.S;
    if (!ExecuteDialogDateTimeFormat(OptionOwner(), DialogInfo, OptionIndex != oiDateTimeFormatText, Text) ||
        Text == Current.S)
        return;
    RValue Value = Current;
    Value.S = Text;
    StoreChanged(Store, OptionIndex, Value, nullptr);
}

// --- After-procedures ---------------------------------------------------------------------------

void AfterChangeOutlineKind() {
    if (RWorkStyle* W = MainWorkStyle()) W->OutlineEnable = true;
}

void AfterChangeWrapHankakuLength() {
    if (RWorkStyle* W = MainWorkStyle()) W->WrapKind = wrLength;
}

void AfterChangeLineCountInPartition() {
    if (RWorkStyle* W = MainWorkStyle()) W->EditPageSeparatorLineCount = W->LineCountInPartition;
}

// The main-menu pair keeps at least one way to the main menu.
void AfterChangeMainMenubarVisible() {
    if (EditApp && !EditApp->Option().MainMenubarVisible) EditApp->Option().MainMenuButtonVisible = true;
}

void AfterChangeMainMenuButtonVisible() {
    if (EditApp && !EditApp->Option().MainMenuButtonVisible) EditApp->Option().MainMenubarVisible = true;
}

void AfterChangeSystemCaretEnable() {
    if (!EditApp) return;
    if (!EditApp->Option().SystemCaretEnable) {
        DestroySystemCaret();
        return;
    }
    TWin* Win = OptionWin();
    if (TWork* Work = Win ? Win->FocusWork() : nullptr)
        if (Work->Caret) Work->Caret->JumpSystemCaret();
}

void AfterChangeImeTrueInline() {
    if (!EditApp) return;
    const String State = EditApp->Option().ImeTrueInline ? u"有効" : u"無効";
    ExecuteDialogMes(OptionOwner(), u"トゥルーインライン変換を" + State + u"化します。\r\nこの設定は次回起動時から反映されます。");
}

void AfterChangeDialogAnimation() {
    if (!EditApp) return;
    DialogAnimationEnable = EditApp->Option().DialogAnimationEnable;
    DialogAnimationKind = EditApp->Option().DialogAnimationKind;
}
