#pragma once
// TFormEdit: the top-level window of the editor. The main form and every further editor window
// are instances of it; each owns one window object (TWin). The form turns the window toolkit's
// events into calls of its window object: it drops input while the window is busy, the
// application prints or a dialog runs, lays the window out again when its size changes (without
// analysing when the lines keep their length), paints, and decides whether the window may close.
//
// TFormVellumo3Main is the main form: it also takes the command lines that later starts of the
// program hand over, and opens their files in the active window.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Unit_Type.h"
#include "parts/Form_Sdi.h"

class TWin;
class TWork;

// The editor's title; captions begin with it.
inline constexpr const Char* AppTitle = u"Vellumo 3";

class TFormEdit : public TFormSdi {
public:
    explicit TFormEdit(TForm* AOwner, const String& ClassName = u"TFormEdit");
    ~TFormEdit() override;

    TWin* Win() const { return FWin.get(); }
    // The caption: the title, the window's number while several windows are open, and Mes. It is
    // also the window's message event (the documents' messages go to the caption bar).
    void CaptionbarChange(const String& Mes);

    void FormShowingChanging(bool Showing, bool FirstShow) override;
    void FormShowingChanged(bool Showing, bool FirstShow) override;
    void FormFirstEraseBackground() override;
    void FormDropFile(const String& FileName) override;
    void FormSetFocus() override;
    void FormKillFocus() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormResize(int32_t Width, int32_t Height) override;
    void FormDraw() override;
    void FormPaintBack() override;
    void FormChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& Cursor) override;
    void FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    // In the sidebar only its lists of files and writing-support items, the AI answer and the note
    // text take double clicks (the outline and the find hits take quick clicks as clicks).
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseWheelLevel(bool IsRight) override;
    void FormMouseEnter(TPoint P, TPoint Q) override;
    void FormMouseLeave(TPoint P, TPoint Q) override;
    void FormMouseSideButton(int32_t Button) override;
    void FormMouseDoubleClick(TPoint P, TPoint Q) override;
    void FormMouseTripleClick(TPoint P, TPoint Q) override;
    void FormMouseHolddown(TPoint P, TPoint Q) override;
    void FormNonClientMouseDown() override;
    void FormNonClientMouseUp() override;
    // A move by the caption onto a screen of NewDpi as the desktop delivers it: the press, the
    // screen's new DPI, the release. Tests drive it here, having one screen.
    void MoveByCaptionToDpi(int32_t NewDpi);
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void FormKeyUp(uint16_t Key, TShiftState Shift) override;
    // The Alt key released alone: the menu bar's keyboard mode on, or off again.
    void FormMenuKeyUp(uint16_t Key, TShiftState Shift) override;
    void FormImeStart(void* Handle) override;
    void FormImeExecute(void* Handle) override;
    void FormImeEnd(void* Handle) override;
    bool PartsTakeIme() const;

    // Input is taken: the window is not busy and the application does not print. The panes
    // analysed only up to their first page are analysed whole before any input acts on them.
    bool InputAllowed();

protected:
    // The close: refused while lines are analysed; the last window stores what the next start
    // reopens; the documents are closed; then the window manager decides.
    bool WindowCloseQuery() override;

private:

    std::unique_ptr<TWin> FWin;
    bool FBigFileResizing = false;
    bool FNeedBigFileAnalyze = false;
    String FResizedFileName;
    int32_t FOldClientWidth = 0;
    int32_t FOldClientHeight = 0;
    int32_t FOldDpiOfForm = 0;
    bool FShowingMainForm = false;
    // The area under the mouse at the last move (a move onto another one repaints).
    TPain FMovePain = pnNone;
    // The last line of the layout report (see FormDraw).
    std::string FLastLayoutReport;
};

class TFormVellumo3Main : public TFormEdit {
public:
    // The window class a later start looks for.
    static constexpr const Char* ClassName = u"TFormVellumo3Main";
    // Listens for later starts from now on (under the start-up title).
    explicit TFormVellumo3Main(TForm* AOwner);
    ~TFormVellumo3Main() override;
    // A later start's command line: its files are opened in the active window, and the main
    // form shows itself (also when closing it had only hidden it).
    void HandOver(const AString& Params);
};
