#pragma once
// The toolkit's form: one top-level window of the program, drawn by the program itself.
//
// Every form keeps a back-buffer image of its client area in device pixels. Drawing passes draw
// into it through Canvas() at any moment; ShowBackBuffer puts it on the screen at once, and the
// window's own paint events only copy the image (never draw). Events of the window reach the
// protected Window... hooks below, already in the program's terms (client points in device
// pixels, virtual-key codes, the shift state); the form base of the parts toolkit turns them
// into its own hooks.
//
// Frames belong to the window manager: a sizable form gets the desktop's frame, any other form
// none (it draws its own caption). Popups (hints, menus) are frameless stay-on-top tool windows
// that never take the focus and are shown without activation; on X11 they are placed freely.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_Types.h"

// Mouse cursors by the toolkit's numbers.
using TCursor = int32_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;
// The program's own cursor numbers (LoadScreenCursor): the text cursor of vertical writing.
inline constexpr TCursor crVerticalIBeam = 1;

// Virtual-key codes the form layer itself tests.
inline constexpr uint16_t VK_TAB = 0x09;
inline constexpr uint16_t VK_SHIFT = 0x10;
inline constexpr uint16_t VK_CONTROL = 0x11;
inline constexpr uint16_t VK_MENU = 0x12;
inline constexpr uint16_t VK_F1 = 0x70;
inline constexpr uint16_t VK_F4 = 0x73;
inline constexpr uint16_t VK_F9 = 0x78;
inline constexpr uint16_t VK_F10 = 0x79;
inline constexpr uint16_t VK_F24 = 0x87;

class TForm {
public:
    explicit TForm(TForm* Owner = nullptr);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The window as an opaque handle (the routines of Vcl_Screen and All_Screen take it).
    void* Handle() const;
    TForm* Owner() const;
    String Name;

    String Caption() const;
    void SetCaption(const String& Value);

    // Outer bounds (with the desktop's frame) in desktop pixels, and the client size.
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;
    void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    void SetClientSize(int32_t Width, int32_t Height);
    TPoint ClientToScreen(TPoint P) const;
    TPoint ScreenToClient(TPoint P) const;

    bool Visible() const;
    // The showing hooks run around the change (WindowShowingChanging, WindowShowingChanged).
    void Show();
    void Hide();
    // Shown on top without activation and without taking the focus (popups).
    void ShowNoActivate();
    // Asks the form to close: WindowCloseQuery decides; a close that goes ahead hides the window
    // and then calls WindowClosed. True when the window closed.
    bool Close();
    bool Active() const;
    void BringToFront();
    void SetFocus();
    bool Minimized() const;
    void Minimize();
    // Undoes a minimise; a window that was maximised comes back maximised.
    void Restore();
    void SetFullScreen(bool On);

    // Window kinds; set before the form is first shown.
    // Sizable: the desktop's frame and resizing; otherwise no frame.
    void SetSizableFrame(bool Sizable);
    // A frameless, stay-on-top tool window that is never activated and takes no focus.
    void SetToolPopup(bool On);
    bool ToolPopup() const;

    // The window's cursor.
    void SetCursor(TCursor Cursor);
    // Input methods on (the default) or off for this window.
    void SetInputMethodEnabled(bool On);
    // The desktop moves the window with the pointer (a press on a drawn caption bar); where the
    // desktop cannot, the window follows the pointer itself until the button is released.
    void StartSystemMove();

    // Modal runs (the program's dialogs). The owner is the window this one stays above
    // (transient for); null for none. A form made once and reused for several owners changes it
    // per run.
    void SetOwner(TForm* Owner);
    // Shows the window modal to the whole application and handles messages in a loop of its own
    // until EndModal is called or the window is hidden or closed; then hides it. The hook of
    // Vcl_SetModalDialogHook (Vcl_Dialog.h) runs once the window is up. Runs nest.
    void ShowModal();
    void EndModal();
    bool ModalRunning() const;
    // Pixels per inch of the screen the window is on.
    int32_t WindowDpi() const;

    // The back buffer: client size, device pixels. Its canvas is open only inside a drawing pass.
    TBitmap& BackBuffer();
    TCanvas* Canvas();
    // Puts the back buffer (or a rectangle of it) on the screen now; nothing while hidden.
    void ShowBackBuffer();
    void ShowBackBufferRect(const TRect& Rect);
    // The window's picture as the toolkit paints it.
    TBitmap GrabWindow() const;
    // What the display server shows of the window's client area now (not the back buffer); an
    // empty bitmap on a platform without a screen to read.
    TBitmap GrabWindowFromScreen() const;

    // Forgets the window object at once (no more events), keeping the form object; a freed form
    // calls it first.
    void DestroyWindow();

protected:
    // Events of the window. Points are client pixels unless named on screen.
    virtual void WindowShowingChanging(bool /*Showing*/) {}
    virtual void WindowShowingChanged(bool /*Showing*/) {}
    // The client size changed; ByUser when the desktop resized it (not SetBounds).
    virtual void WindowResized(bool /*ByUser*/) {}
    virtual void WindowMouseDown(TMouseButton, TShiftState, TPoint /*P*/) {}
    virtual void WindowMouseUp(TMouseButton, TShiftState, TPoint /*P*/) {}
    virtual void WindowMouseMove(TShiftState, TPoint /*P*/) {}
    // Delta in the desktop's steps of 120, positive away from the user.
    virtual void WindowMouseWheel(TShiftState, int32_t /*Delta*/, TPoint /*PointOnScreen*/) {}
    // Delta in steps of 120, positive to the right.
    virtual void WindowMouseWheelLevel(TShiftState, int32_t /*Delta*/) {}
    virtual void WindowMouseEnter() {}
    virtual void WindowMouseLeave() {}
    // 1 the back button, 2 the forward button.
    virtual void WindowMouseSideButton(int32_t /*Button*/) {}
    // A key press: its virtual-key code (0 when the key has none) and the text it types (empty
    // for keys that type nothing).
    virtual void WindowKeyDown(uint16_t /*Key*/, TShiftState, const String& /*Text*/) {}
    virtual void WindowKeyUp(uint16_t /*Key*/, TShiftState) {}
    // An input-method event, opaque: the form hands it to the composition layer (Vcl_Ime).
    virtual void WindowInputMethod(const void* /*InputMethodEvent*/) {}
    virtual void WindowFocusIn() {}
    virtual void WindowFocusOut() {}
    virtual void WindowActivate() {}
    virtual void WindowDeactivate() {}
    virtual void WindowDpiChanged(int32_t /*NewDpi*/) {}
    virtual void WindowDropFiles(const AString& /*FileNames*/) {}
    virtual bool WindowCloseQuery() { return true; }
    // A test answers the form's modal run (Vcl_AnswerActiveModalDialog): confirm or cancel it as
    // its own OK and Esc would; false when the form cannot be answered so.
    virtual bool WindowAnswerModal(bool /*Accept*/) { return false; }
    virtual void WindowClosed() {}

public:
    struct Impl;

private:
    std::unique_ptr<Impl> FImpl;
};

// What the display server shows in a rectangle of the screen (any program's windows); an empty
// bitmap on a platform without a screen to read.
TBitmap Vcl_GrabScreen(const TRect& RectOnScreen);

// The application-wide cursor; crDefault (and crArrow) leave each window its own.
void SetScreenCursor(TCursor Cursor);
// Installs the program's cursor named ResourceName as cursor number Index (positive), which
// SetScreenCursor and TForm::SetCursor then show. The program's one cursor is "VERTICALCURSOR",
// the text cursor of vertical writing (an I-beam lying on its side); false for any other name,
// an index of the toolkit's own cursors (0 and below) or without a GUI application.
bool LoadScreenCursor(TCursor Index, const String& ResourceName);
// True once a cursor is installed under Index.
bool Vcl_ScreenCursorLoaded(TCursor Index);
// The toolkit's application object (the owner of windows that have no other), as an opaque
// handle; null before it exists.
void* GetApplicationObject();
// The pointer on the desktop.
TPoint Vcl_CursorPos();
// Runs Call after the event being handled now (and the events already waiting).
void Vcl_QueueCall(std::function<void()> Call);
