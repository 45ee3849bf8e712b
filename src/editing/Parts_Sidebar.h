#pragma once
// TPartsSidebar: the sidebar of an editor window as one part of its form, named "Sidebar". It
// draws nothing itself (the window's renderer draws the sidebar); it routes the events of the
// list area, the close button, the split bar and the scrollbars into actions on the window:
// selecting a line, jumping the caret to a heading, a find hit, a bookmark, a note or a diary
// day, folding and checking headings, opening a file of the file list, choosing a font or an
// option of the option panel, resizing the sidebar and closing it.
//
// Every mouse event has been hit-tested by the form into the window's state (RWinNow's point
// infos) before it reaches this part. The sub-parts the sidebar hosts (title, drop-downs, memos,
// buttons, palette, option editor) are parts of their own with their own input.
//
// Main thread only.

#include <cstdint>

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"
#include "platform/Vcl_Form.h"

class TWinBase;

class TPartsSidebar : public TPartsBase {
public:
    explicit TPartsSidebar(TFormBase* Form);
    ~TPartsSidebar() override;

    // The owning window.
    TWinBase* Win = nullptr;
    // Set when a press in the sidebar moved the caret: the window makes the editor active once
    // the press has been dispatched, then clears it (ClearEditorActiveCue).
    bool EditorActiveCue() const { return FEditorActiveCue; }
    void ClearEditorActiveCue() { FEditorActiveCue = false; }

    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    bool GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) override { return true; }
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsMouseWheelLevel(bool IsRight) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;
    void PartsMouseHolddown(TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    // The part's rectangle, whenever the window's rectangles are recomputed.
    void ReflectRect(const TRect& R);
    // The full name of the file-list line under the last press; empty when none.
    String FilebarSelectFileName();
    // That file is open in this window.
    bool FilebarSelectFileIsOpened();
    // Opens that file, in a new window with AddWindow, else in this one.
    void FilebarOpenFile(bool AddWindow);
    // Loads the option of the option panel's selected line into the option editor part.
    void RefreshPanelOptionItem();

private:
    bool FEditorActiveCue = false;
};
