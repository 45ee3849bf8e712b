#pragma once
// The base of every window of the program: one fixed set of virtual hooks for all input, paint
// and activation of the window.
//
// Every mouse, key, character and IME event of the window reaches exactly one hook, with the
// point in client pixels (on window) and on the desktop (on screen). The base counts double and
// triple clicks itself (500 ms, 8 pixels), repeats a held button (first after 400 + 80 ms, then
// every 80 ms), draws the window in three layers inside one drawing pass into its back buffer,
// and repaints at most once per input event: hooks ask with FormPaintCue and the base paints
// after the hook returned (the flush).
//
// Keys: a key arrives as FormKeyDown(Key, u"", Shift), the character it types after it as
// FormKeyDown(0, Character, Shift) unless the key hook set StopKeyPress. Tab is the character
// #9 in sizable forms and the key VK_TAB in all others; F10 reaches only sizable forms; Alt with
// a function key is dropped except Alt+F4; the release of F9 never arrives.
//
// Timers belong to the form and stop with it. The program-wide DPI (ScreenPixelsPerInch) is set
// to the form's own DPI whenever the form is laid out or drawn, so a DPI change of one form
// never rescales another.
//
// Main thread only.

#include <cstdint>
#include <memory>

#include "base/All_Mouse.h"
#include "base/Unit_Type.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Timer.h"

class TFormBase : public TForm {
public:
    explicit TFormBase(TForm* AOwner, bool HardShadow = false);
    ~TFormBase() override;

    // --- Hooks, in this order; the base versions do what the comment says, else nothing.
    virtual void ShowNoActiveForm();
    virtual void HideNoActiveForm();
    // Showing: RMouse.Init.
    virtual void FormShowingChanging(bool Showing, bool FirstShow);
    virtual void FormFirstEraseBackground() {}
    // Showing: FormResize(ClientWidth, ClientHeight), then the first show is done.
    virtual void FormShowingChanged(bool Showing, bool FirstShow);
    // P.Y < CaptionbarHeight / P.Y >= CaptionbarHeight.
    virtual bool IsCaptionbarPoint(TPoint P);
    virtual bool IsClientAreaPoint(TPoint P);
    virtual bool GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) { return false; }
    virtual void FormDropFile(const String& /*FileName*/) {}
    virtual void FormSetFocus() {}
    virtual void FormKillFocus() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormResize(int32_t /*Width*/, int32_t /*Height*/) {}
    virtual void FormDpiChanged(int32_t /*OldDpi*/) {}
    virtual void FormPaintBack() {}
    virtual void FormPaintParts() {}
    virtual void FormPaintFront() {}
    // One drawing pass over the client area with the three layers, then shown.
    virtual void FormDraw();
    virtual void FormChangeCursor(TShiftState, TPoint, TPoint, TCursor& /*Cursor*/) {}
    virtual void FormMouseDrag(TShiftState, TPoint, TPoint) {}
    virtual void FormMouseMove(TShiftState, TPoint, TPoint) {}
    virtual void FormMouseDown(TMouseButton, TShiftState, TPoint, TPoint) {}
    virtual void FormMouseUp(TMouseButton, TShiftState, TPoint, TPoint) {}
    virtual void FormMouseWheel(TShiftState, int32_t /*WheelDelta*/, TPoint, TPoint) {}
    virtual void FormMouseWheelLevel(bool /*IsRight*/) {}
    virtual void FormMouseEnter(TPoint, TPoint) {}
    virtual void FormMouseLeave(TPoint, TPoint) {}
    virtual void FormMouseDoubleClick(TPoint, TPoint) {}
    virtual void FormMouseTripleClick(TPoint, TPoint) {}
    virtual void FormMouseHolddown(TPoint, TPoint) {}
    // 1 the back button, 2 the forward button.
    virtual void FormMouseSideButton(int32_t /*Button*/) {}
    // A press on the caption bar or the frame (a user's resize counts as one) and its end.
    virtual void FormNonClientMouseDown() {}
    virtual void FormNonClientMouseUp() {}
    virtual void FormKeyDown(uint16_t /*Key*/, const String& /*KeyChar*/, TShiftState) {}
    virtual void FormKeyUp(uint16_t /*Key*/, TShiftState) {}
    virtual void FormMenuKeyUp(uint16_t /*Key*/, TShiftState) {}
    virtual void FormImeNotifyOpenStatus();
    virtual void FormImeStart(void* /*Handle*/) {}
    virtual void FormImeExecute(void* /*Handle*/) {}
    virtual void FormImeEnd(void* /*Handle*/) {}

    // --- Methods.
    TPoint ClientToScreenAll(TPoint P) const { return ClientToScreen(P); }
    TPoint ScreenToClientAll(TPoint P) const { return ScreenToClient(P); }
    TRect ClientToScreenRectAll(const TRect& R) const;
    // Outer size in pixels; the place is kept (sizable, no-activate or shown forms) or centred on
    // the visible owner, else on the primary monitor.
    void ChangeFormSizeDot(int32_t WidthByDpiOnScreen, int32_t HeightByDpiOnScreen);
    void ChangeFormSizeByDpiOnScreen(int32_t WidthDot, int32_t HeightDot);
    // Draws and shows now (skipped once right after the show drew the form).
    void FormPaint();
    // One repaint at the end of the current input event; Cancel drops it and ignores requests
    // until the event ends.
    void FormPaintCue();
    void CancelFormPaintCue();
    void FormFillClientRect(const String& Mes, TAlphaColor TextColor, TAlphaColor BackColor);
    void FullScreenToggle();
    void RefreshMouseCursor();
    // Ends the current press as if released, without FormMouseUp.
    void ExecuteMouseUpDone();
    void MouseDragCancel();
    void SetFocusForm();
    TRect GetFormClientRect() const;
    void FormFillColor(TAlphaColor Color);
    void SetSizable(bool Value);
    void SetStopIme(bool Value);
    // While a menu of the form has the keys (a menu bar's key mode, an open menu) the input method
    // is detached from the window, so letters and arrows reach the menu instead of starting a
    // composition. Independent of SetStopIme: the method is attached again only when neither holds.
    void SetMenuKeysFirst(bool Value);
    bool MenuKeysFirst() const { return FMenuKeysFirst; }
    // Where the input method's candidate window goes (client pixels): the active receiver of IME
    // input sets it.
    void SetImeCursorRect(const TRect& Rect);

    // --- Properties.
    bool IsFullScreen() const { return FIsFullScreen; }
    // Draws now when a repaint was asked for. The form's own events end with this; a change made
    // from another window's event (a pick in a drop list) calls it itself.
    void FlushPaintCue();
    bool FormPaintCueEnable() const { return FFormPaintCueEnable; }
    // The repaints drawn through FormPaint (a cue's flush included; the skipped one after the show
    // is not counted).
    int64_t FormPaintCount() const { return FFormPaintCount; }
    TShiftState KeyDownShift() const { return FKeyDownShift; }
    TForm* OwnerForm() const { return FOwnerForm; }
    // A form kept for several owners (the dialogs) takes the owner of each run.
    void SetOwnerForm(TForm* Value) {
        FOwnerForm = Value;
        SetOwner(Value);
    }
    bool NoActiveFormShowing() const { return FNoActiveFormShowing; }
    bool Sizable() const { return FSizable; }
    bool CaptionbarHide() const { return FCaptionbarHide; }
    void SetCaptionbarHide(bool Value) { FCaptionbarHide = Value; }
    int32_t CaptionbarHeight() const { return FCaptionbarHeight; }
    bool HardShadow() const { return FHardShadow; }
    bool IsNonClientMouseDown() const { return FIsNonClientMouseDown; }
    bool IsCaptionbarMouseDown() const { return FIsCaptionbarMouseDown; }
    bool IsCaptionbarResizeButtonMouseDown() const { return FIsCaptionbarResizeButtonMouseDown; }
    bool TripleClickEnable() const { return FTripleClickEnable; }
    void SetTripleClickEnable(bool Value) { FTripleClickEnable = Value; }
    int32_t DpiOfForm() const { return FDpiOfForm; }
    bool DpiChanging() const { return FDpiChanging; }
    bool StopIme() const { return FStopIme; }
    void SetIsNoActiveForm(bool Value) { FIsNoActiveForm = Value; }
    bool IsNoActiveForm() const { return FIsNoActiveForm; }

    // The form's mouse state.
    RMouse Mouse;

protected:
    // Drop the next character once (a key hook that used its key as a command sets it).
    bool StopKeyPress = false;
    int32_t NonClientMouseDownDpiOnScreen = 0;
    bool FIsNoActiveForm = false;
    bool FCaptionbarHide = false;
    bool FTripleClickEnable = false;

    // Events of the window (Vcl_Form), turned into the hooks above.
    void WindowShowingChanging(bool Showing) override;
    void WindowShowingChanged(bool Showing) override;
    void WindowResized(bool ByUser) override;
    void WindowMouseDown(TMouseButton Button, TShiftState Shift, TPoint P) override;
    void WindowMouseUp(TMouseButton Button, TShiftState Shift, TPoint P) override;
    void WindowMouseMove(TShiftState Shift, TPoint P) override;
    void WindowMouseWheel(TShiftState Shift, int32_t Delta, TPoint PointOnScreen) override;
    void WindowMouseWheelLevel(TShiftState Shift, int32_t Delta) override;
    void WindowMouseEnter() override;
    void WindowMouseLeave() override;
    void WindowMouseSideButton(int32_t Button) override;
    void WindowKeyDown(uint16_t Key, TShiftState Shift, const String& Text) override;
    void WindowKeyUp(uint16_t Key, TShiftState Shift) override;
    void WindowInputMethod(const void* InputMethodEvent) override;
    void WindowFocusIn() override { FormSetFocus(); }
    void WindowFocusOut() override {
        FAltAlone = false;
        FormKillFocus();
    }
    void WindowActivate() override { FormActivate(); }
    void WindowDeactivate() override { FormDeactivate(); }
    void WindowDpiChanged(int32_t NewDpi) override;
    void WindowDropFiles(const AString& FileNames) override;

protected:
    // The program-wide DPI becomes the form's own (before the form lays out or draws).
    void UseFormDpi() const;

private:
    void NonClientDown(bool OnCaption);
    void NonClientUp();
    void StartHolddown();
    void StopHolddown();
    void OpenDoubleClickWindow();
    void OpenTripleClickWindow();
    void CloseDoubleClickWindow();
    void CloseTripleClickWindow();
    void KeyDownHook(uint16_t Key, const String& KeyChar, TShiftState Shift);

    bool FCreated = false;
    bool FIsFirstShowDone = false;
    bool FIsFirstClearDone = false;
    bool FIsFullScreen = false;
    bool FFormPaintCueEnable = false;
    int64_t FFormPaintCount = 0;
    bool FFormPaintCueCanceling = false;
    std::unique_ptr<TTimer> FTimerDoubleClick;
    bool FDoubleClickTimerExecuting = false;
    std::unique_ptr<TTimer> FTimerTripleClick;
    bool FTripleClickAvailable = false;
    std::unique_ptr<TTimer> FTimerMouseHolddown;
    int32_t FMouseHolddownExecuteInterval = 80;
    bool FMouseDownCancel = false;
    TShiftState FKeyDownShift;
    // The Alt key is down and nothing else was pressed since: its release is the menu key.
    bool FAltAlone = false;
    bool FDoShowDrawed = false;
    TForm* FOwnerForm = nullptr;
    bool FNoActiveFormShowing = false;
    bool FSizable = false;
    int32_t FCaptionbarHeight = 0;
    bool FHardShadow = false;
    bool FIsNonClientMouseDown = false;
    bool FIsCaptionbarMouseDown = false;
    bool FIsCaptionbarResizeButtonMouseDown = false;
    int32_t FDpiOfForm = 96;
    bool FDpiChanging = false;
    bool FStopIme = false;
    bool FMenuKeysFirst = false;
    // A user's resize is a frame press until no resize came for this long.
    std::unique_ptr<TTimer> FTimerFrameResize;
};
