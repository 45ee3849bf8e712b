// The base's waits are timers of the modal loop on TTimer (the test clock drives them): 100 ms of
// a pressed button before the result, 200 ms before the slide-in, frames DialogAnimationFrame (1 ms,
// the timer's least: as fast as they paint) apart stepping 1 % of the height (3 to 15 px). Once a button, key or the close button chose
// a result (ResultPending), further input sets no other one; a result during the slide-in puts the
// buttons in place. RunningDialog() names the innermost running dialog for test hosts.
// DialogHintVisible is copied into each run.

#include "dialogs/Form_Dialog.h"

#include <algorithm>

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Form_Hint.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Timer.h"

bool DialogAnimationEnable = true;
TDialogAnimationKind DialogAnimationKind = dakSlideUp;
bool DialogHintVisible = true;

namespace {

constexpr uint16_t KeyReturn = 0x0D;
constexpr uint16_t KeyEscape = 0x1B;
constexpr TAlphaColor ErrorColor = 0xFFCC9988u;
const char16_t* const TitleFontName = u"BIZ UDP明朝 Medium";
const char16_t* const CloseGlyph = u"\uE8BB";

int32_t CountLineBreaks(const String& Text) {
    int32_t Count = 0;
    for (size_t i = 0; i + 1 < Text.size(); ++i)
        if (Text[i] == u'\r' && Text[i + 1] == u'\n') ++Count;
    return Count;
}

AString SplitAtLineBreaks(const String& Text) {
    AString Lines;
    size_t Start = 0;
    for (;;) {
        const size_t Break = Text.find(u"\r\n", Start);
        Lines.push_back(Text.substr(Start, Break == String::npos ? String::npos : Break - Start));
        if (Break == String::npos) return Lines;
        Start = Break + 2;
    }
}

bool NoModifier(TShiftState Shift) {
    return !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
}

bool OnlyShift(TShiftState Shift) {
    return Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
}

bool AnimationPossible() { return DialogAnimationEnable && DrawPlatform != dpFireMonkey; }

std::vector<TFormDialog*> RunningDialogs;

// The close button's hint. The parts form restarts its hint timer only for a form with parts and
// starts it only over a part that can show a hint, so over the close button of the message
// dialog (no parts) "閉じる" never showed: the pointer resting on the close button starts this
// timer instead. One pointer, so one timer for all dialogs.
// Never freed, as the dialogs are not: it may outlive the toolkit.
TTimer* CloseHintTimer = nullptr;
TFormDialog* CloseHintDialog = nullptr;
TPoint CloseHintPoint, CloseHintScreenPoint;

void StopCloseHint() {
    if (CloseHintTimer) CloseHintTimer->SetEnabled(false);
    CloseHintDialog = nullptr;
}

}  // namespace

TFormDialog* RunningDialog() { return RunningDialogs.empty() ? nullptr : RunningDialogs.back(); }

TFormDialog::TFormDialog(TForm* AOwner, const String& ClassName) : TFormParts(AOwner, ClassName) {
    SetCaptionbarHide(true);
    BigTitleKind = dtkBig;
    DialogWidth96Dpi = 0;
    DialogHeight96Dpi = 185;
    SetSizable(false);
    ButtonHoverEnable = true;
    FillBackEnable = true;
    BorderLineVisible = true;
    FormDpiChanged(DpiOfForm());
    ReturnKeyOkEnable = true;
    FStepTimer = std::make_unique<TTimer>();
    FStepTimer->OnTimer = [this] { NextStep(); };
    SetCust(Cust());
}

TFormDialog::~TFormDialog() {
    if (CloseHintDialog == this) StopCloseHint();
    FStepTimer.reset();
    // The parts go with the base; the window first, so that no event reaches a half-freed dialog.
    DestroyWindow();
}

// --- Metrics and sizes --------------------------------------------------------------------------

void TFormDialog::FormDpiChanged(int32_t) {
    UseFormDpi();
    TopPartsY = ScreenDpiScale(105);
    TopPartsX = ScreenDpiScale(70);
    MesY = ScreenDpiScale(40);
    ButtonMarginX = ScreenDpiScale(40);
    ButtonMarginY = ScreenDpiScale(35);
    ButtonInterval = ScreenDpiScale(10);
    Button2CharMargin = ScreenDpiScale(25);
    Button3OverCharMargin = ScreenDpiScale(20);
    ButtonFocusRectangleWidth = ScreenDpiScale(15);
    RefreshButtonSize();
}

void TFormDialog::RefreshButtonSize() {
    // The drawn design's size, grown for a caption that would not stand in it: each character
    // takes a font height top to bottom, with at least half the caption's margin left above and
    // below (a larger dialog font, the five characters of "キャンセル"); a font wider than half the
    // button widens it. At the default font the design's size holds.
    const int32_t FontHeight = Cust().FontHeight;
    ButtonWidth = std::max(ScreenDpiScale(53), 2 * FontHeight);
    ButtonHeight = ScreenDpiScale(113);
    for (int32_t Index = 1; Index <= 3; ++Index) {
        if (!ButtonVisible(Index)) continue;
        const String Caption = ButtonCaption(Index);
        const int32_t Inset = Caption.size() > 2 ? Button3OverCharMargin : Button2CharMargin;
        ButtonHeight = std::max(ButtonHeight, FontHeight * static_cast<int32_t>(Caption.size()) + Inset);
    }
}

int32_t TFormDialog::GetTextWidth(const String& Text) {
    return GetTextDrawWidth(Text, Cust().FontName, Cust().FontHeight, false);
}

void TFormDialog::ReflectMesPosition() {
    MesX = ScreenDpiScale(50);
    if (!BigTitleText.empty() && BigTitleKind == dtkMiniLeft) MesX = static_cast<int32_t>(MesX * 1.5);
}

void TFormDialog::CalcFormWidth(const String& Text) {
    CustForChange().CalcOption();
    if (CountLineBreaks(Text) == 0) {
        FMessageMaxWidth = GetTextDrawWidth(Text, Cust().FontName, Cust().FontHeight, false);
    } else {
        FMessageMaxWidth = 0;
        for (const String& Line : SplitAtLineBreaks(Text))
            if (!Line.empty()) FMessageMaxWidth = std::max(FMessageMaxWidth, GetTextWidth(Line));
    }
    ButtonCount = (DialogButtonKind == dkClose || DialogButtonKind == dkAbort) ? 1
                  : DialogButtonKind == dkYesNoCancel                         ? 3
                                                                              : 2;
    ReflectMesPosition();
    RefreshButtonSize();
    ButtonMarginX = ScreenDpiScale(40);
    ButtonInterval = ScreenDpiScale(10);
    const int32_t Width = MesX + FMessageMaxWidth + ButtonMarginX + ButtonCount * ButtonWidth +
                          (ButtonCount - 1) * ButtonInterval + static_cast<int32_t>(1.5 * ButtonMarginX);
    DialogWidth96Dpi = std::max(ScreenDpiUnscale(Width), 450);
}

void TFormDialog::AdjustFormHeight(const String& Text) {
    const int32_t Lines = CountLineBreaks(Text) + 1;
    const int32_t Height = MesY + static_cast<int32_t>(1.5 * Cust().FontHeight) * Lines + static_cast<int32_t>(1.25 * MesY);
    DialogHeight96Dpi = ScreenDpiUnscale(Height);
}

void TFormDialog::AdjustFormWidth(const String& Text) {
    IsAdjustingFormWidth = true;
    CalcFormWidth(Text);
    IsAdjustingFormWidth = false;
}

void TFormDialog::ReflectDialogInfo(const RDialogInfo& DialogInfo, const String* ReplaceText) {
    if (!DialogInfo.BigTitle.empty()) BigTitleText = DialogInfo.BigTitle;
    BigTitleKind = DialogInfo.BigTitleKind;
    TopPartsY = ScreenDpiScale(105);
    if (!DialogInfo.Mes.empty()) {
        Mes = ReplaceText ? StringReplaceAll(DialogInfo.Mes, u"＊＊＊", *ReplaceText) : DialogInfo.Mes;
        TopPartsY += CountLineBreaks(Mes) * Cust().LineHeight;
    }
    AdjustFormHeightMiniLeftTitle = DialogInfo.AdjustFormHeightMiniLeftTitle;
    HintId = DialogInfo.HintId;
}

// --- Layout -------------------------------------------------------------------------------------

bool TFormDialog::ButtonVisible(int32_t Index) const {
    if (Index == 1) return true;
    if (Index == 2) return DialogButtonKind >= dkOkCancel;
    return DialogButtonKind == dkYesNoCancel;
}

void TFormDialog::RefreshButtonRect(int32_t W, int32_t H) {
    RefreshButtonSize();
    if (!AnimationPossible() || FAnimationDone) {
        Button1AnimationTop = Button2AnimationTop = Button3AnimationTop = 0;
    } else {
        Button1AnimationTop = ButtonHeight + ButtonMarginY;
        Button2AnimationTop = Button3AnimationTop = 2 * ButtonHeight + ButtonMarginY;
    }
    // The rightmost button first, each further one an interval to the left.
    std::vector<TRect*> RightToLeft;
    switch (DialogButtonKind) {
        case dkClose:
        case dkAbort: RightToLeft = {&Button1Rect}; break;
        case dkOkCancel:
        case dkGoAbort:
        case dkYesNo: RightToLeft = {&Button2Rect, &Button1Rect}; break;
        case dkYesNoCancel: RightToLeft = {&Button3Rect, &Button2Rect, &Button1Rect}; break;
    }
    int32_t Right = W - ButtonMarginX;
    const int32_t Bottom = H - ButtonMarginY;
    for (TRect* R : RightToLeft) {
        *R = TRect{Right - ButtonWidth, Bottom - ButtonHeight, Right, Bottom};
        Right = R->Left - ButtonInterval;
    }
    ButtonBatuSize = ScreenDpiScale(30);
    ButtonBatuFontHeight = ScreenDpiScale(12);
    ButtonLeftPosition = Button1Rect.Left;
    const int32_t L = Cust().LineWidth;
    ButtonBatuRect = TRect{W - L - ButtonBatuSize, L, W - L, 2 * L + ButtonBatuSize};
}

void TFormDialog::RefreshTitleRect(int32_t W, int32_t) {
    FStopResizeForm = true;
    switch (BigTitleKind) {
        case dtkBig: {
            FTitleFontHeight = ScreenDpiScale(120);
            if (BigTitleText.size() >= 4) FTitleFontHeight = static_cast<int32_t>(FTitleFontHeight * 0.8);
            const int32_t Length = GetTextDrawWidth(BigTitleText, TitleFontName, FTitleFontHeight, true);
            FTitleRect = TRect{W - FTitleFontHeight, 0, W, Length};
            break;
        }
        case dtkMiniLeft: {
            FTitleFontHeight = ScreenDpiScale(40);
            const int32_t Length = GetTextDrawWidth(BigTitleText, TitleFontName, FTitleFontHeight, true);
            FTitleRect = TRect{0, 0, FTitleFontHeight, Length};
            if (AdjustFormHeightMiniLeftTitle && !BigTitleText.empty()) DialogHeight96Dpi = ScreenDpiUnscale(Length);
            TopPartsX = ScreenDpiScale(90);
            break;
        }
        case dtkMiniRight: {
            FTitleFontHeight = ScreenDpiScale(60);
            const int32_t Length = GetTextDrawWidth(BigTitleText, TitleFontName, FTitleFontHeight, true);
            FTitleRect = TRect{W - FTitleFontHeight, 0, W, Length};
            break;
        }
    }
    FStopResizeForm = false;
}

void TFormDialog::FormResize(int32_t Width, int32_t Height) {
    TFormParts::FormResize(Width, Height);
    if (FStopResizeForm || DialogWidth96Dpi == 0 || DialogHeight96Dpi == 0) return;
    RefreshButtonRect(Width, Height);
    RefreshTitleRect(Width, Height);
}

// --- Showing and the run ------------------------------------------------------------------------

void TFormDialog::FormShowingChanging(bool Showing, bool FirstShow) {
    TFormParts::FormShowingChanging(Showing, FirstShow);
    FAnimationDone = false;
    if (AnimationPossible()) {
        Button1AnimationTop = ButtonHeight + ButtonMarginY;
        Button2AnimationTop = 2 * ButtonHeight + ButtonMarginY;
        Button3AnimationTop = 3 * ButtonHeight + ButtonMarginY;
        // The next show must not flash this run's content.
        if (!Showing && Visible()) FormFillColor(Cust().BackColor);
    }
    if (!Showing) return;
    UseFormDpi();
    RefreshButtonSize();
    const int32_t W = ScreenDpiScale(DialogWidth96Dpi);
    // Tall enough for the buttons with their margin above and below.
    const int32_t H = std::max({ScreenDpiScale(DialogHeight96Dpi), ScreenDpiScale(275), ButtonHeight + 2 * ButtonMarginY});
    int32_t Left = 0;
    int32_t Top = 0;
    TForm* Owner = OwnerForm();
    if (Owner && Owner->Visible()) {
        Left = Owner->Left() + (Owner->Width() - W) / 2;
        Top = Owner->Top() + (Owner->Height() - H) / 2;
    } else {
        const RDim Monitor = GetPrimaryMonitorDim();
        Left = (Monitor.Width - W) / 2;
        Top = (Monitor.Height - H) / 2;
    }
    // Centred on an owner that reaches past the screen (a window taller than a small screen), the
    // dialog would put its buttons out of reach: it stays on the screen's work area.
    const TRect OnScreen = MakeRectFullyVisibleAtCentre(TRect{Left, Top, Left + W, Top + H});
    Left = OnScreen.Left;
    Top = OnScreen.Top;
    SetBounds(Left, Top, W, H);
    // The dialog has no frame: its client area is the whole of it, also before the desktop has
    // taken away a frame it had.
    SetClientSize(W, H);
    // The show draws the form at once: lay it out for the new size first.
    FormResize(W, H);
}

void TFormDialog::FormShowingChanged(bool Showing, bool FirstShow) {
    TFormParts::FormShowingChanged(Showing, FirstShow);
    if (!Showing) return;
    ButtonBatuHover = false;
    ExecuteButtonAnimation();
}

TModalResult TFormDialog::ExecuteDialog(int32_t AActivePartsIndex) {
    SetActivePartsIndex(AActivePartsIndex);
    HintVisible = DialogHintVisible;
    FModalResult = mrNone;
    FResultPending = false;
    FSteps.clear();
    FStepTimer->SetEnabled(false);
    Button1Hover = Button2Hover = Button3Hover = ButtonBatuHover = false;
    Button1Down = Button2Down = Button3Down = ButtonBatuDown = false;
    RefreshTitleRect(ClientWidth(), ClientHeight());
    ReflectMesPosition();
    // The desktop names the window by its title (window lists, tools that look for it).
    SetCaption(BigTitleText.empty() ? Vcl_ApplicationTitle() : BigTitleText);
    RunningDialogs.push_back(this);
    struct RPop {
        ~RPop() { RunningDialogs.pop_back(); }
    } Pop;
    ShowModal();
    FStepTimer->SetEnabled(false);
    FSteps.clear();
    FAnimationing = false;
    FResultPending = false;
    HintHide();
    // A run ended from outside (its window hidden or closed) is a cancel.
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return FModalResult;
}

void TFormDialog::ExecuteDialogMes(const String& AMes) {
    Mes = AMes;
    DialogButtonKind = dkClose;
    CalcFormWidth(Mes);
    AdjustFormHeight(Mes);
    ExecuteDialog(0);
}

TModalResult TFormDialog::ExecuteDialogConfirm(const String& AMes, TDialogButtonKind ADialogButtonKind) {
    Mes = AMes;
    DialogButtonKind = ADialogButtonKind;
    CalcFormWidth(Mes);
    AdjustFormHeight(Mes);
    return ExecuteDialog(0);
}

void TFormDialog::SetModalResult(TModalResult Value) {
    FModalResult = Value;
    if (Value != mrNone) EndModal();
}

bool TFormDialog::WindowCloseQuery() {
    // The desktop's close (Alt+F4) is the close button; the run hides the window itself.
    if (!FResultPending) SetModalResult(mrCancel);
    return false;
}

bool TFormDialog::WindowAnswerModal(bool Accept) {
    if (FResultPending) return false;
    if (Accept && !AcceptButton1()) return false;
    if (Accept) SetModalResult(ClickResult(1));
    else SetModalResult(DialogButtonKind == dkYesNo ? mrNo : mrCancel);
    return true;
}

// --- Timed steps: the button press and the slide-in -------------------------------------------

void TFormDialog::RunSteps(std::vector<std::pair<int32_t, std::function<void()>>> Steps) {
    FStepTimer->SetEnabled(false);
    FSteps = std::move(Steps);
    FStepIndex = 0;
    if (FSteps.empty()) return;
    FStepTimer->SetInterval(FSteps[0].first);
    FStepTimer->SetEnabled(true);
}

void TFormDialog::NextStep() {
    FStepTimer->SetEnabled(false);
    if (FStepIndex >= FSteps.size()) return;
    // The step may start new steps: take it out first.
    const std::function<void()> Step = FSteps[FStepIndex].second;
    ++FStepIndex;
    if (FStepIndex < FSteps.size()) {
        FStepTimer->SetInterval(FSteps[FStepIndex].first);
        FStepTimer->SetEnabled(true);
    }
    Step();
}

void TFormDialog::ExecuteButtonAnimation() {
    if (!Visible() || !AnimationPossible()) return;
    Button1Hover = Button2Hover = Button3Hover = false;
    FAnimationStep = std::clamp(ScreenDpiScale(static_cast<int32_t>(ClientHeight() * 0.01)), 3, 15);
    // The buttons are not yet where they will be: the mouse waits for them.
    FAnimationing = true;
    RunSteps({{DialogAnimationWait, [this] {
                   Button1AnimationTop = ButtonHeight + ButtonMarginY;
                   Button2AnimationTop = 2 * ButtonHeight + ButtonMarginY;
                   Button3AnimationTop = 3 * ButtonHeight + ButtonMarginY;
                   if (DialogAnimationKind != dakSlideUp)
                       Button1AnimationTop = Button2AnimationTop = Button3AnimationTop = 0;
                   AnimationFrame();
               }}});
}

void TFormDialog::AnimationFrame() {
    // The slide-in ends when the buttons that are shown stand in place (the hidden third one
    // would add frames nobody sees).
    if (Button1AnimationTop == 0 && (!ButtonVisible(2) || Button2AnimationTop == 0) &&
        (!ButtonVisible(3) || Button3AnimationTop == 0)) {
        Button1AnimationTop = Button2AnimationTop = Button3AnimationTop = 0;
        FAnimationing = false;
        FAnimationDone = true;
        FormDraw();
        return;
    }
    Button1AnimationTop = std::max(Button1AnimationTop - FAnimationStep, 0);
    Button2AnimationTop = std::max(Button2AnimationTop - FAnimationStep, 0);
    Button3AnimationTop = std::max(Button3AnimationTop - FAnimationStep, 0);
    FormDraw();
    RunSteps({{DialogAnimationFrame, [this] { AnimationFrame(); }}});
}

void TFormDialog::PressButtonThenResult(int32_t Index, TModalResult Result, bool FromKey) {
    if (FResultPending) return;
    if (Index == 1 && !AcceptButton1()) {
        Button1Down = false;
        FormPaintCue();
        return;
    }
    FResultPending = true;
    // A result ends the slide-in: the buttons stand in place.
    if (FAnimationing) {
        FAnimationing = false;
        FAnimationDone = true;
        Button1AnimationTop = Button2AnimationTop = Button3AnimationTop = 0;
    }
    bool* Down = Index == 0 ? &ButtonBatuDown : Index == 1 ? &Button1Down : Index == 2 ? &Button2Down : &Button3Down;
    bool* Hover = Index == 0 ? &ButtonBatuHover : Index == 1 ? &Button1Hover : Index == 2 ? &Button2Hover : &Button3Hover;
    auto Release = [this, Down] {
        *Down = false;
        FormDraw();
    };
    auto Finish = [this, Result] { SetModalResult(Result); };
    if (FromKey) {
        *Hover = true;
        *Down = true;
        FormDraw();
        RunSteps({{DialogButtonPressWait, Release}, {DialogButtonPressWait, Finish}});
    } else {
        Release();
        RunSteps({{DialogButtonPressWait, Finish}});
    }
}

// --- Buttons and their results ------------------------------------------------------------------

String TFormDialog::ButtonCaption(int32_t Index) const {
    const String& Own = Index == 1 ? Button1Text : Index == 2 ? Button2Text : Button3Text;
    if (!Own.empty()) return Own;
    switch (DialogButtonKind) {
        case dkClose: return Index == 1 ? u"閉じる" : String();
        case dkAbort: return Index == 1 ? u"中止" : String();
        case dkOkCancel: return Index == 1 ? u"ＯＫ" : Index == 2 ? u"キャンセル" : String();
        case dkGoAbort: return Index == 1 ? u"続行" : Index == 2 ? u"中止" : String();
        case dkYesNo: return Index == 1 ? u"はい" : Index == 2 ? u"いいえ" : String();
        case dkYesNoCancel: return Index == 1 ? u"はい" : Index == 2 ? u"いいえ" : u"キャンセル";
    }
    return String();
}

TModalResult TFormDialog::ClickResult(int32_t Index) const {
    switch (DialogButtonKind) {
        case dkClose: return mrOk;
        case dkAbort: return mrAbort;
        case dkOkCancel: return Index == 1 ? mrOk : mrCancel;
        case dkGoAbort: return Index == 1 ? mrOk : mrAbort;
        case dkYesNo: return Index == 1 ? mrYes : mrNo;
        case dkYesNoCancel: return Index == 1 ? mrYes : Index == 2 ? mrNo : mrCancel;
    }
    return mrNone;
}

bool TFormDialog::ClickResultShown(int32_t Index) const { return ButtonVisible(Index); }

bool TFormDialog::ShowsCloseButton() const {
    return BigTitleText.empty() || BigTitleKind == dtkMiniLeft || ButtonBatuHover;
}

// --- Mouse --------------------------------------------------------------------------------------

void TFormDialog::FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    if (FAnimationing) return;
    if (ButtonHoverEnable) {
        const bool InBatu = IsPointInRect(P, ButtonBatuRect);
        const bool In1 = IsPointInRect(P, Button1Rect);
        const bool In2 = ButtonVisible(2) && IsPointInRect(P, Button2Rect);
        const bool In3 = ButtonVisible(3) && IsPointInRect(P, Button3Rect);
        bool Changed = true;
        // At most one change per move, in this order.
        if (!ButtonBatuHover && InBatu) {
            ButtonBatuHover = true;
        } else if (ButtonBatuHover && !InBatu) {
            ButtonBatuHover = false;
            HintHide();
        } else if (!Button1Hover && In1 && GetButton1Enable()) {
            Button1Hover = true;
        } else if (Button1Hover && !In1) {
            Button1Hover = false;
        } else if (Button2Hover != In2) {
            Button2Hover = In2;
        } else if (Button3Hover != In3) {
            Button3Hover = In3;
        } else {
            Changed = false;
        }
        if (Changed) FormPaintCue();
    }
    TFormParts::FormMouseMove(Shift, P, Q);
    // The hint of the close button after the pointer rests on it.
    if (HintVisible && Shift.IsEmpty() && IsPointInRect(P, ButtonBatuRect)) {
        if (!CloseHintTimer) {
            CloseHintTimer = new TTimer();
            CloseHintTimer->OnTimer = [] {
                CloseHintTimer->SetEnabled(false);
                TFormDialog* Dialog = CloseHintDialog;
                CloseHintDialog = nullptr;
                if (!Dialog || !Dialog->Visible() || !Dialog->ButtonBatuHover) return;
                RHintInfo Info;
                Info.Init();
                Dialog->GetFormHintInfo(CloseHintPoint, CloseHintScreenPoint, Info);
                if (Info.HintText.empty()) return;
                // The program's one hint window; made here when no parts form has made it yet
                // (kept to the end, as the dialogs are).
                if (!HintForm) HintForm = new TFormHint(nullptr);
                HintForm->HintExecute(Info);
            };
        }
        CloseHintTimer->SetEnabled(false);
        CloseHintTimer->SetInterval(HintDelay);
        CloseHintDialog = this;
        CloseHintPoint = P;
        CloseHintScreenPoint = Q;
        CloseHintTimer->SetEnabled(true);
    } else if (CloseHintDialog == this) {
        StopCloseHint();
    }
}

void TFormDialog::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FAnimationing) return;
    HintHide();
    if (!FResultPending && Button == mbLeft) {
        bool Changed = true;
        if (IsPointInRect(P, ButtonBatuRect)) ButtonBatuDown = true;
        else if (IsPointInRect(P, Button1Rect) && GetButton1Enable()) Button1Down = true;
        else if (ButtonVisible(2) && IsPointInRect(P, Button2Rect)) Button2Down = true;
        else if (ButtonVisible(3) && IsPointInRect(P, Button3Rect)) Button3Down = true;
        else Changed = false;
        if (Changed) FormPaintCue();
    }
    TFormParts::FormMouseDown(Button, Shift, P, Q);
}

void TFormDialog::FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FAnimationing) return;
    if (!FResultPending) FModalResult = mrNone;
    // A release anywhere completes a press: the pointer need not still be over the button.
    if (ButtonBatuDown) {
        PressButtonThenResult(0, mrCancel, false);
        return;
    }
    if (Button1Down) {
        PressButtonThenResult(1, ClickResult(1), false);
        return;
    }
    if (Button2Down) PressButtonThenResult(2, ClickResult(2), false);
    else if (Button3Down) PressButtonThenResult(3, ClickResult(3), false);
    TFormParts::FormMouseUp(Button, Shift, P, Q);
}

void TFormDialog::FormMouseLeave(TPoint P, TPoint Q) {
    if (ButtonBatuHover) {
        ButtonBatuHover = false;
        HintHide();
        FormPaintCue();
    }
    TFormParts::FormMouseLeave(P, Q);
}

bool TFormDialog::IsCaptionbarPoint(TPoint P) {
    if (IsPointInRect(P, ButtonBatuRect)) return false;
    if (!IsPointInRect(P, FTitleRect)) return TFormParts::IsCaptionbarPoint(P);
    // The title drags the dialog, but where button 1 reaches into it.
    return !(P.Y >= Button1Rect.Top && P.Y <= Button1Rect.Bottom && P.X < ClientWidth() - ButtonMarginX);
}

bool TFormDialog::IsClientAreaPoint(TPoint P) {
    if (TFormParts::IsClientAreaPoint(P)) return true;
    if (IsPointInRect(P, ButtonBatuRect) || ButtonBatuHover) return true;
    if ((IsPointInRect(P, Button1Rect) || Button1Hover) && GetButton1Enable()) return true;
    if (ButtonVisible(2) && (IsPointInRect(P, Button2Rect) || Button2Hover)) return true;
    return ButtonVisible(3) && (IsPointInRect(P, Button3Rect) || Button3Hover);
}

void TFormDialog::GetFormHintInfo(TPoint P, TPoint Q, RHintInfo& HintInfo) {
    if (!IsPointInRect(P, ButtonBatuRect)) return;
    HintInfo.HintText = u"閉じる";
    HintInfo.HintWindowPointOnScreen = TPoint{Q.X, Q.Y + All_CursorBaseSize()};
    HintInfo.HintShowMouseRect = ClientToScreenRectAll(ButtonBatuRect);
}

// --- Keys ---------------------------------------------------------------------------------------

void TFormDialog::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (Key == VK_TAB) {
        const int32_t Before = ActivePartsIndex();
        ChangeActivePartsByTab(Shift.Contains(ssShift));
        if (ActivePartsIndex() == Before) return;
        FormPaintCue();
    } else if (Key == KeyReturn && ReturnKeyOkEnable) {
        const bool YesNo = DialogButtonKind == dkYesNo || DialogButtonKind == dkYesNoCancel;
        if (NoModifier(Shift) && GetButton1Enable()) {
            // Enter answers as a click of button 1 does ("中止" of an abort dialog gives mrAbort).
            StopKeyPress = true;
            PressButtonThenResult(1, ClickResult(1), true);
        } else if (OnlyShift(Shift) && YesNo) {
            StopKeyPress = true;
            PressButtonThenResult(2, mrNo, true);
        }
    } else if (Key == KeyEscape) {
        if (FModalResult == mrCancel) return;
        if (NoModifier(Shift) && !IsDropMenuShowing()) {
            StopKeyPress = true;
            if (DialogButtonKind == dkYesNoCancel) PressButtonThenResult(3, mrCancel, true);
            else PressButtonThenResult(2, DialogButtonKind == dkYesNo ? mrNo : mrCancel, true);
        }
    }
    TFormParts::FormKeyDown(Key, KeyChar, Shift);
}

// --- Colours and painting -----------------------------------------------------------------------

void TFormDialog::ReflectCust() { CustForChange().ReflectFontName(u"游ゴシック Medium"); }

TAlphaColor TFormDialog::FrontDrawColor() const { return IsErrorColor ? ErrorColor : Cust().FrontColor; }

void TFormDialog::FormPaintFront() {
    const TAlphaColor C = FrontDrawColor();
    const RCust& Cu = Cust();
    if (!BigTitleText.empty())
        AllDrawTextOut(BigTitleText, FTitleRect.Left, FTitleRect.Top, true, TitleFontName, FTitleFontHeight, C, 0.15f);
    if (!Mes.empty()) {
        const int32_t LineStep = static_cast<int32_t>(1.5 * Cu.FontHeight);
        int32_t Y = MesY;
        for (const String& Line : SplitAtLineBreaks(Mes)) {
            AllDrawTextOut(Line, MesX, Y, false, Cu.FontName, Cu.FontHeight, C, 1.0f);
            Y += LineStep;
        }
    }
    const bool Moving = AnimationPossible();
    const bool Enabled1 = GetButton1Enable();
    DrawButton(MovedRect(Button1Rect, 0, Moving ? Button1AnimationTop : 0), ButtonCaption(1), Cu.FontHeight, 1,
               Button1Hover && Enabled1, Button1Down, Enabled1);
    if (ButtonVisible(2))
        DrawButton(MovedRect(Button2Rect, 0, Moving ? Button2AnimationTop : 0), ButtonCaption(2), Cu.FontHeight, 2,
                   Button2Hover, Button2Down, true);
    if (ButtonVisible(3))
        DrawButton(MovedRect(Button3Rect, 0, Moving ? Button3AnimationTop : 0), ButtonCaption(3), Cu.FontHeight, 3,
                   Button3Hover, Button3Down, true);
    if (ShowsCloseButton()) {
        const TRect& R = ButtonBatuRect;
        if (ButtonBatuHover) AllDrawFillRect(R, C);
        const int32_t FH = ButtonBatuFontHeight;
        const int32_t X = R.Left + (R.Right - R.Left - FH) / 2;
        const int32_t Y = R.Top + (R.Bottom - R.Top + Cu.LineWidth - FH) / 2 + (ButtonBatuDown ? MouseDownOffset : 0);
        const TAlphaColor Glyph = ButtonBatuHover ? Cu.BackColor
                                  : IsErrorColor  ? BlendAlphaColor(Cu.BackColor, ErrorColor, 0.25f)
                                                  : Cu.QuarterBackColor;
        AllDrawMark(CloseGlyph, String(), X, Y, FH, Glyph);
    }
    TFormParts::FormPaintFront();
}

void TFormDialog::DrawButton(const TRect& Rect, const String& Caption, int32_t FontHeight, int32_t Index, bool Hover,
                             bool Down, bool Enabled) {
    const TRect Client = GetFormClientRect();
    if (!IsRectOverlap(Rect, Client)) return;
    const RCust& Cu = Cust();
    const TAlphaColor C = FrontDrawColor();
    const TRect R = Down ? MovedRect(Rect, 0, MouseDownOffset) : Rect;
    const int32_t L = Cu.LineWidth;
    const int32_t F = ButtonFocusRectangleWidth;
    const TRect HoverMark{R.Left + L, R.Top + L, R.Left + F, R.Top + F};
    TAlphaColor CaptionColor = C;
    if (Index == 2) {
        AllDrawFillRect(R, Cu.BackColor);
        AllDrawFrameRectSolid(R, L, C);
        if (Hover) AllDrawFillRect(HoverMark, Cu.FrontColor);
    } else {
        const TAlphaColor Fill = IsErrorColor           ? ErrorColor
                                 : Index == 3 || !Enabled ? Cu.QuarterBackColor
                                                          : Cu.FrontColor;
        AllDrawFillRect(R, Fill);
        if (Hover) AllDrawFillRect(HoverMark, Cu.BackColor);
        if (Index == 1) CaptionColor = Cu.BackColor;
    }
    const int32_t Inset = Caption.size() > 2 ? Button3OverCharMargin : Button2CharMargin;
    const TRect CaptionRect{R.Left, R.Top + Inset, R.Right, R.Bottom - Inset};
    AllDrawTextJustified(CaptionRect, Client, true, Caption, true, Cu.FontName, FontHeight, CaptionColor, 1.0f);
}
