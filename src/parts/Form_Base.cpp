// Keys: a key gives FormKeyDown(VK, u"", Shift), then each character of its text (a surrogate pair
// as one) FormKeyDown(0, Ch, Shift) unless StopKeyPress. Tab is delivered once: the character #9
// in sizable forms, VK_TAB in all others. F10 only in sizable forms, Alt removed. Alt alone gives
// FormMenuKeyUp at its release, and only when no other key or mouse button was pressed since and
// the form kept the focus (the release ending Alt+letter is no menu key). Alt with F1-F24 is
// dropped except Alt+F4 (closing is the window manager's). Keys with Alt and without Ctrl type no
// character; F9's release is never delivered.
//
// The horizontal wheel's direction is the sign of its step alone: a fast tilt sends steps of 240
// and more, and a step with Shift or Ctrl held is still a step to the right.
//
// Drawing: the show draws the form and skips the next FormPaint once (FDoShowDrawed), but a
// repaint a hook asks for (FlushPaintCue) always draws: the toolkit's paint events never come
// through FormPaint, so the skip would swallow the first change after a show (the first hover of a
// window just opened). After a resize or a DPI change the form draws itself, standing in for the
// desktop's paint of the new area. FormPaintCount counts the draws FormPaint makes (the
// benchmarks' frames per step).
//
// A user's resize of a sizable form is a frame press from its first resize event until none came
// for 300 ms: the desktop's frame sends the program no press. A left press on the own caption bar
// of a CaptionbarHide form starts the desktop's window move; the next move or release ends it.
// FCaptionbarHeight is ScreenDpiScale(23) + ScreenDpiScale(4), the desktop caption and sizing
// frame at 96 DPI.
//
// IME: the steps an input-method event yields run as FormImeStart, FormImeExecute, FormImeEnd and
// the paint cue is flushed once after them: a commit typed straight in is all three in one event,
// and a flush after each painted two or three frames per character that were never seen.
// FormImeNotifyOpenStatus is never called (the input methods here keep their on/off mode to
// themselves); there is no extra-mouse-message hook (side buttons come as FormMouseSideButton).
//
// Not built: the background-erase message (FormFirstEraseBackground once, at the first show), the
// composition and shadow calls of non-sizable forms, the caption's minimise and maximise buttons
// (IsCaptionbarResizeButtonMouseDown stays false), the shut-down query.

#include "parts/Form_Base.h"

#include "base/All_FileProcess.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"

namespace {

// The click windows and the hold-down repeat, in milliseconds.
constexpr int32_t ClickWindowInterval = 500;
constexpr int32_t HolddownFirstInterval = 400;
// The desktop's frame resize sends no release: the press ends when no resize came for this long.
constexpr int32_t FrameResizeEndInterval = 300;
// The distance within which a later press belongs to a double or triple click.
constexpr int32_t ClickNearDistance = 8;

void MarkEmpty(TPoint& P) { P.X = -1; }

}  // namespace

TFormBase::TFormBase(TForm* AOwner, bool HardShadow) : TForm(AOwner) {
    FHardShadow = HardShadow;
    FOwnerForm = AOwner;
    FDpiOfForm = WindowDpi();
    UseFormDpi();
    Mouse.Init();
    if (FHardShadow) SetToolPopup(true);
    SetSizable(true);
    FCreated = true;
    // The desktop's caption and sizing frame at the form's DPI.
    FCaptionbarHeight = ScreenDpiScale(23) + ScreenDpiScale(4);
    FMouseHolddownExecuteInterval = 80;
}

TFormBase::~TFormBase() {
    // The window goes first, so that no event reaches the hooks of a half-freed form; the timers
    // go with the members.
    DestroyWindow();
}

// --- Popups -----------------------------------------------------------------------------------

void TFormBase::ShowNoActiveForm() {
    if (FNoActiveFormShowing || All_IsTerminated()) return;
    Mouse.Init();
    ShowNoActivate();
    FNoActiveFormShowing = true;
}

void TFormBase::HideNoActiveForm() {
    if (!FNoActiveFormShowing || All_IsTerminated()) return;
    Hide();
    FNoActiveFormShowing = false;
}

// --- Showing, sizing ------------------------------------------------------------------------

void TFormBase::FormShowingChanging(bool Showing, bool) {
    if (Showing) Mouse.Init();
}

void TFormBase::FormShowingChanged(bool Showing, bool) {
    if (!Showing) return;
    UseFormDpi();
    FormResize(ClientWidth(), ClientHeight());
    FIsFirstShowDone = true;
}

void TFormBase::WindowShowingChanging(bool Showing) {
    FormShowingChanging(Showing, !FIsFirstShowDone);
    if (Showing) {
        if (!FIsFirstClearDone) {
            FIsFirstClearDone = true;
            FormFirstEraseBackground();
        }
        // The form is drawn as the toolkit shows it; the next FormPaint is then not needed.
        FormDraw();
        FDoShowDrawed = true;
    }
}

void TFormBase::WindowShowingChanged(bool Showing) { FormShowingChanged(Showing, !FIsFirstShowDone); }

bool TFormBase::IsCaptionbarPoint(TPoint P) { return P.Y < FCaptionbarHeight; }

bool TFormBase::IsClientAreaPoint(TPoint P) { return P.Y >= FCaptionbarHeight; }

TRect TFormBase::ClientToScreenRectAll(const TRect& R) const {
    const TPoint a = ClientToScreen(TPoint{R.Left, R.Top});
    const TPoint b = ClientToScreen(TPoint{R.Right, R.Bottom});
    return TRect{a.X, a.Y, b.X, b.Y};
}

void TFormBase::ChangeFormSizeDot(int32_t W, int32_t H) {
    int32_t left = Left();
    int32_t top = Top();
    if (!(FSizable || FIsNoActiveForm || FIsFirstShowDone)) {
        if (FOwnerForm && FOwnerForm->Visible()) {
            left = FOwnerForm->Left() + (FOwnerForm->Width() - W) / 2;
            top = FOwnerForm->Top() + (FOwnerForm->Height() - H) / 2;
        } else {
            const RDim dim = GetPrimaryMonitorDim();
            left = (dim.Width - W) / 2;
            top = (dim.Height - H) / 2;
        }
    }
    SetBounds(left, top, W, H);
}

void TFormBase::ChangeFormSizeByDpiOnScreen(int32_t WidthDot, int32_t HeightDot) {
    UseFormDpi();
    ChangeFormSizeDot(ScreenDpiScale(WidthDot), ScreenDpiScale(HeightDot));
}

void TFormBase::WindowResized(bool ByUser) {
    if (ByUser && FSizable) {
        if (!FIsNonClientMouseDown) NonClientDown(false);
        if (!FTimerFrameResize) {
            FTimerFrameResize = std::make_unique<TTimer>();
            FTimerFrameResize->SetInterval(FrameResizeEndInterval);
            FTimerFrameResize->OnTimer = [this] {
                FTimerFrameResize->SetEnabled(false);
                if (FIsNonClientMouseDown) NonClientUp();
            };
        }
        FTimerFrameResize->SetEnabled(false);
        FTimerFrameResize->SetEnabled(true);
    }
    if (FCreated && (FSizable || FDpiChanging || FIsNoActiveForm)) {
        UseFormDpi();
        FormResize(ClientWidth(), ClientHeight());
    }
    // The back buffer has the new size: the toolkit's paint of the new area.
    if (Visible() && !FDpiChanging) FormDraw();
}

void TFormBase::WindowDpiChanged(int32_t NewDpi) {
    const int32_t oldDpi = FDpiOfForm;
    FDpiOfForm = NewDpi;
    ScreenPixelsPerInch = NewDpi;
    FDpiChanging = true;
    FormDpiChanged(oldDpi);
    // The desktop does not resize the window for the new DPI: the layout follows here.
    FormResize(ClientWidth(), ClientHeight());
    FDpiChanging = false;
    if (Visible()) FormDraw();
}

void TFormBase::UseFormDpi() const { ScreenPixelsPerInch = FDpiOfForm; }

void TFormBase::SetSizable(bool Value) {
    if (FSizable == Value && FCreated) return;
    FSizable = Value;
    if (!FHardShadow) SetSizableFrame(Value);
}

void TFormBase::FullScreenToggle() {
    FIsFullScreen = !FIsFullScreen;
    SetFullScreen(FIsFullScreen);
}

// --- Drawing ------------------------------------------------------------------------------------

void TFormBase::FormDraw() {
    if (All_IsTerminated() || DrawPlatform == dpPrint) return;
    UseFormDpi();
    if (!AllDrawBegin(Canvas(), GetFormClientRect())) return;
    FormPaintBack();
    FormPaintParts();
    FormPaintFront();
    AllDrawEnd();
    ShowBackBuffer();
}

void TFormBase::FormPaint() {
    if (FDoShowDrawed) {
        FDoShowDrawed = false;
        return;
    }
    ++FFormPaintCount;
    FormDraw();
}

void TFormBase::FormPaintCue() {
    if (!FFormPaintCueCanceling) FFormPaintCueEnable = true;
}

void TFormBase::CancelFormPaintCue() {
    FFormPaintCueEnable = false;
    FFormPaintCueCanceling = true;
}

void TFormBase::FlushPaintCue() {
    // A cue means something changed after the show drew the form: its skip is not for this one
    // (the toolkit's own paint events never come through FormPaint).
    if (FFormPaintCueEnable) {
        FDoShowDrawed = false;
        FormPaint();
    }
    FFormPaintCueEnable = false;
    FFormPaintCueCanceling = false;
}

TRect TFormBase::GetFormClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

void TFormBase::FormFillClientRect(const String& Mes, TAlphaColor TextColor, TAlphaColor BackColor) {
    FillRectWithCenteredText(Canvas(), GetFormClientRect(), TextColor, BackColor, Mes, u"Yu Gothic UI", 12);
    ShowBackBuffer();
}

void TFormBase::FormFillColor(TAlphaColor Color) {
    UseFormDpi();
    AllDrawFillCanvas(Canvas(), GetFormClientRect(), Color);
    ShowBackBuffer();
}

// --- Mouse --------------------------------------------------------------------------------------

void TFormBase::RefreshMouseCursor() {
    TCursor cursor = -1;
    FormChangeCursor(TShiftState(), Mouse.MouseMovePointOnWindow, Mouse.MouseMovePointOnScreen, cursor);
    if (cursor == -1) cursor = crArrow;
    SetCursor(cursor);
    SetScreenCursor(cursor);
}

void TFormBase::NonClientDown(bool OnCaption) {
    FIsNonClientMouseDown = true;
    FIsCaptionbarMouseDown = OnCaption;
    FIsCaptionbarResizeButtonMouseDown = false;
    Mouse.MouseDownDpiOnScreen = ScreenPixelsPerInch;
    NonClientMouseDownDpiOnScreen = ScreenPixelsPerInch;
    FormNonClientMouseDown();
}

void TFormBase::NonClientUp() {
    Mouse.MouseDownDpiOnScreen = 0;
    FIsNonClientMouseDown = false;
    FIsCaptionbarMouseDown = false;
    FormNonClientMouseUp();
}

void TFormBase::WindowMouseMove(TShiftState Shift, TPoint P) {
    // The first move after a caption press ends it (a frame press ends by its timer).
    if (FIsNonClientMouseDown && FIsCaptionbarMouseDown) NonClientUp();
    Mouse.MouseMovePointOnWindow = P;
    Mouse.MouseMovePointOnScreen = ClientToScreen(P);
    RefreshMouseCursor();
    if (!Mouse.IsMouseDragging && Mouse.IsMouseDown &&
        All_IsMouseDragStart(Mouse.MouseDownPointOnWindow, Mouse.MouseMovePointOnWindow)) {
        if (Mouse.IsMouseUpBeforeMouseDouwn) {
            Mouse.IsMouseUpBeforeMouseDouwn = false;
        } else {
            Mouse.IsMouseDragging = true;
            Mouse.IsMouseDragStart = true;
            Mouse.DragStartMousePointOnWindow = P;
        }
    }
    if (Mouse.IsMouseDragging)
        FormMouseDrag(Shift, Mouse.MouseMovePointOnWindow, Mouse.MouseMovePointOnScreen);
    else
        FormMouseMove(Shift, Mouse.MouseMovePointOnWindow, Mouse.MouseMovePointOnScreen);
    FlushPaintCue();
}

void TFormBase::WindowMouseDown(TMouseButton Button, TShiftState Shift, TPoint P) {
    FAltAlone = false;
    // A press on the form's own caption bar moves the window, as the desktop's caption does.
    if (FCaptionbarHide && Button == mbLeft && IsCaptionbarPoint(P)) {
        NonClientDown(true);
        StartSystemMove();
        return;
    }
    const TPoint Q = ClientToScreen(P);
    Mouse.OldMouseDownPointOnWindow = Mouse.MouseDownPointOnWindow;
    Mouse.MouseDownPointOnWindow = P;
    Mouse.MouseDownPointOnScreen = Q;
    Mouse.IsMouseDown = true;
    Mouse.MouseDownButton = Button;
    Mouse.MouseDownShift = Shift;
    if (Button == mbRight) Mouse.MouseRightButtonDownPointOnWindow = P;
    const bool nearStart = All_IsPointNear(ClickNearDistance, P, Mouse.MouseDoubleClickStartPointOnWindow);
    if (FTripleClickAvailable && Button == mbLeft && nearStart) {
        FormMouseTripleClick(P, Q);
        FlushPaintCue();
        CloseTripleClickWindow();
    } else if (FDoubleClickTimerExecuting && Button == mbLeft && nearStart) {
        CloseDoubleClickWindow();
        FormMouseDoubleClick(P, Q);
        FlushPaintCue();
        if (FTripleClickEnable) OpenTripleClickWindow();
    } else {
        FormMouseDown(Button, Shift, Mouse.MouseDownPointOnWindow, Mouse.MouseDownPointOnScreen);
        if (Button == mbLeft && GetMouseDoubleClickEnable(Button, Shift, P, Q)) {
            Mouse.MouseDoubleClickStartPointOnWindow = P;
            OpenDoubleClickWindow();
        }
        if (!FMouseDownCancel) Mouse.IsMouseDown = true;
        FMouseDownCancel = false;
        StartHolddown();
    }
    FlushPaintCue();
}

void TFormBase::WindowMouseUp(TMouseButton Button, TShiftState Shift, TPoint P) {
    if (FIsNonClientMouseDown && FIsCaptionbarMouseDown) {
        NonClientUp();
        return;
    }
    StopHolddown();
    if (!Mouse.IsMouseDown && !Mouse.IsMouseUpBeforeMouseDouwn) Mouse.IsMouseUpBeforeMouseDouwn = true;
    Mouse.IsMouseDown = false;
    Mouse.IsMouseDragging = false;
    MarkEmpty(Mouse.MouseDownPointOnWindow);
    MarkEmpty(Mouse.MouseDownPointOnScreen);
    Mouse.MouseDownShift = TShiftState();
    Mouse.MouseUpShift = Shift;
    FormMouseUp(Button, Shift, P, ClientToScreen(P));
    FlushPaintCue();
}

void TFormBase::WindowMouseWheel(TShiftState Shift, int32_t Delta, TPoint PointOnScreen) {
    FormMouseWheel(Shift, Delta, ScreenToClient(PointOnScreen), PointOnScreen);
    FlushPaintCue();
}

void TFormBase::WindowMouseWheelLevel(TShiftState, int32_t Delta) {
    // The direction is the sign of the step, whatever its size or the keys held.
    FormMouseWheelLevel(Delta > 0);
    FlushPaintCue();
}

void TFormBase::WindowMouseEnter() {
    const TPoint q = Vcl_CursorPos();
    FormMouseEnter(ScreenToClient(q), q);
    FlushPaintCue();
}

void TFormBase::WindowMouseLeave() {
    if (!((FIsNoActiveForm || FHardShadow) && FNoActiveFormShowing) && !Active()) return;
    const TPoint q = Vcl_CursorPos();
    FormMouseLeave(ScreenToClient(q), q);
    FlushPaintCue();
}

void TFormBase::WindowMouseSideButton(int32_t Button) {
    FormMouseSideButton(Button);
    FlushPaintCue();
}

void TFormBase::ExecuteMouseUpDone() {
    StopHolddown();
    Mouse.IsMouseDown = false;
    Mouse.IsMouseDragging = false;
    Mouse.MouseDownShift = TShiftState();
    MarkEmpty(Mouse.MouseDownPointOnWindow);
    MarkEmpty(Mouse.MouseDownPointOnScreen);
    FMouseDownCancel = true;
}

void TFormBase::MouseDragCancel() {
    Mouse.IsMouseDown = false;
    Mouse.IsMouseDragging = false;
    Mouse.MouseDownShift = TShiftState();
    Mouse.MouseUpShift = TShiftState();
    MarkEmpty(Mouse.MouseDownPointOnWindow);
    MarkEmpty(Mouse.MouseDownPointOnScreen);
}

void TFormBase::OpenDoubleClickWindow() {
    if (!FTimerDoubleClick) {
        FTimerDoubleClick = std::make_unique<TTimer>();
        FTimerDoubleClick->SetInterval(ClickWindowInterval);
        FTimerDoubleClick->OnTimer = [this] { CloseDoubleClickWindow(); };
    }
    FTimerDoubleClick->SetEnabled(false);
    FTimerDoubleClick->SetEnabled(true);
    FDoubleClickTimerExecuting = true;
}

void TFormBase::CloseDoubleClickWindow() {
    if (FTimerDoubleClick) FTimerDoubleClick->SetEnabled(false);
    FDoubleClickTimerExecuting = false;
}

void TFormBase::OpenTripleClickWindow() {
    if (!FTimerTripleClick) {
        FTimerTripleClick = std::make_unique<TTimer>();
        FTimerTripleClick->SetInterval(ClickWindowInterval);
        FTimerTripleClick->OnTimer = [this] { CloseTripleClickWindow(); };
    }
    FTimerTripleClick->SetEnabled(false);
    FTimerTripleClick->SetEnabled(true);
    FTripleClickAvailable = true;
}

void TFormBase::CloseTripleClickWindow() {
    if (FTimerTripleClick) FTimerTripleClick->SetEnabled(false);
    FTripleClickAvailable = false;
}

void TFormBase::StartHolddown() {
    Mouse.MouseHoldDownPoint = Mouse.MouseDownPointOnWindow;
    if (!FTimerMouseHolddown) FTimerMouseHolddown = std::make_unique<TTimer>();
    FTimerMouseHolddown->SetEnabled(false);
    FTimerMouseHolddown->SetInterval(HolddownFirstInterval);
    // The first tick only switches to the repeat: the first call comes 400 + 80 ms after the press.
    FTimerMouseHolddown->OnTimer = [this] {
        FTimerMouseHolddown->SetInterval(FMouseHolddownExecuteInterval);
        FTimerMouseHolddown->OnTimer = [this] {
            FormMouseHolddown(Mouse.MouseHoldDownPoint, ClientToScreen(Mouse.MouseHoldDownPoint));
            FlushPaintCue();
        };
    };
    FTimerMouseHolddown->SetEnabled(true);
}

void TFormBase::StopHolddown() {
    if (FTimerMouseHolddown) FTimerMouseHolddown->SetEnabled(false);
}

// --- Keys ---------------------------------------------------------------------------------------

void TFormBase::KeyDownHook(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    FormKeyDown(Key, KeyChar, Shift);
    FlushPaintCue();
}

void TFormBase::WindowKeyDown(uint16_t Key, TShiftState Shift, const String& Text) {
    StopKeyPress = false;
    FKeyDownShift = Shift;
    FAltAlone = Key == VK_MENU;
    if (Key == VK_F10) {
        // Handled here in every form: F10 never opens a menu of the desktop.
        Shift.Exclude(ssAlt);
        if (FSizable) KeyDownHook(VK_F10, u"", Shift);
        return;
    }
    if (Key == VK_TAB) {
        // Text input in sizable forms, focus moves in dialogs and menus.
        if (FSizable)
            KeyDownHook(0, u"\t", Shift);
        else
            KeyDownHook(VK_TAB, u"", Shift);
        return;
    }
    if (Key == VK_MENU) return;
    const bool onlyAlt = Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssShift);
    if (Shift.Contains(ssAlt) && Key >= VK_F1 && Key <= VK_F24 && !(onlyAlt && Key == VK_F4)) return;
    if (Key >= 1 && Key <= 254) KeyDownHook(Key, u"", Shift);
    // Keys pressed with Alt type no character.
    if (Text.empty() || (Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl))) return;
    if (StopKeyPress) {
        StopKeyPress = false;
        return;
    }
    // One character at a time; a surrogate pair is one character.
    for (size_t i = 0; i < Text.size();) {
        const size_t n = (Text[i] >= 0xD800 && Text[i] <= 0xDBFF && i + 1 < Text.size()) ? 2 : 1;
        KeyDownHook(0, Text.substr(i, n), Shift);
        i += n;
    }
}

void TFormBase::WindowKeyUp(uint16_t Key, TShiftState Shift) {
    FKeyDownShift = TShiftState();
    if (Key == VK_MENU) {
        // Only Alt pressed and released alone is the menu key (not the end of Alt+letter).
        const bool Alone = FAltAlone;
        FAltAlone = false;
        if (Alone) FormMenuKeyUp(Key, Shift);
        return;
    }
    // A key released with Alt held is a system key: only the Alt key itself is reported.
    if (Shift.Contains(ssAlt) || Key == VK_F9) return;
    FormKeyUp(Key, Shift);
    FlushPaintCue();
}

// --- IME ----------------------------------------------------------------------------------------

void TFormBase::FormImeNotifyOpenStatus() { FormPaint(); }

void TFormBase::WindowInputMethod(const void* InputMethodEvent) {
    if (FStopIme) return;
    // The composition layer reads the event; the receivers read its report (Vcl_ImeReport).
    // One event may start, update and end a composition (a commit typed straight in): the window
    // is painted once, after the last of them, as for any other input event.
    const RVclImeSteps steps = Vcl_ImeTakeInputMethodEvent(InputMethodEvent);
    if (steps.Start) FormImeStart(Handle());
    if (steps.Composition) FormImeExecute(Handle());
    if (steps.End) FormImeEnd(Handle());
    FlushPaintCue();
}

void TFormBase::SetImeCursorRect(const TRect& Rect) { Vcl_ImeSetCursorRect(Rect); }

void TFormBase::SetStopIme(bool Value) {
    if (FStopIme == Value) return;
    FStopIme = Value;
    SetInputMethodEnabled(!FStopIme && !FMenuKeysFirst);
}

void TFormBase::SetMenuKeysFirst(bool Value) {
    if (FMenuKeysFirst == Value) return;
    FMenuKeysFirst = Value;
    SetInputMethodEnabled(!FStopIme && !FMenuKeysFirst);
}

// --- Other events -------------------------------------------------------------------------------

void TFormBase::WindowDropFiles(const AString& FileNames) {
    for (const String& name : FileNames) {
        if (name.empty()) continue;
        BringToFront();
        FormDropFile(name);
    }
}

void TFormBase::SetFocusForm() { SetFocus(); }
