#pragma once
// The base of every control ("part"): not a window but an object in the part list of one parts
// form, occupying a rectangle of it in client pixels, painted inside the form's drawing pass and
// receiving the form's input through the virtual operations below.
//
// Every mouse operation is offered to every part that passes the form's filter, not only to the
// part under the pointer: a part tests its own rectangle (Include) and remembers its own press.
// Keys and IME reach only the active part. A part never paints from an input operation; it asks
// the form for one repaint after the current event (DoPaintCue).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Unit_Cust.h"
#include "base/Unit_Hint.h"
#include "base/Unit_Type.h"
#include "platform/Vcl_Form.h"

class TFormBase;
class TPartsBase;

// A part class: makes a part of that class on a form (TFormParts::CreateParts).
using TPartsClass = std::function<std::unique_ptr<TPartsBase>(TFormBase* Form)>;
template <typename T>
TPartsClass PartsClassOf() {
    return [](TFormBase* Form) { return std::unique_ptr<TPartsBase>(std::make_unique<T>(Form)); };
}
using APartsList = std::vector<TPartsBase*>;

// The size of the mouse pointer in screen pixels, for hints under the pointer; the editor window
// refreshes it from All_CursorBaseSize when it applies its style, 0 until then.
extern int32_t PartsMouseCursorSize;

// The part that receives the one IME composition of the program (nullptr between compositions).
extern TPartsBase* PartsImeOwner;
// Commits the composition of PartsImeOwner in place, before the focus moves to another part or
// window: the shared composition state never acts on another part.
void PartsImeCommitComposition();

class TPartsBase {
public:
    explicit TPartsBase(TFormBase* Form);
    virtual ~TPartsBase();
    TPartsBase(const TPartsBase&) = delete;
    TPartsBase& operator=(const TPartsBase&) = delete;

    // --- Operations, in this order. P is the point on window, Q the same point on screen.
    // Visible, Enable, ActiveEnable and Include(P).
    virtual bool IncludeEnabled(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q);
    virtual void ReflectCust() {}
    virtual void ReflectAllRect(const TRect& /*AAllRect*/) {}
    virtual void DrawBody() {}
    virtual void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo);
    // Whether a press at the point makes the part active.
    virtual bool ResearchActiveEnable(TPoint MouseDownPointOnWindow);
    virtual bool GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) { return false; }
    // P in AllRect, the right and bottom edges included.
    virtual bool Include(TPoint P);
    virtual void PartsChangeCursor(TShiftState, TPoint, TPoint, TCursor& /*MouseCursor*/) {}
    virtual void PartsMouseDrag(TShiftState, TPoint, TPoint) {}
    virtual void PartsMouseMove(TShiftState, TPoint, TPoint) {}
    // The base keeps the right-button popup menu: call it from overrides.
    virtual void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q);
    virtual void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q);
    virtual void PartsMouseDoubleClick(TPoint, TPoint) {}
    virtual void PartsMouseTripleClick(TPoint, TPoint) {}
    virtual void PartsMouseWheel(TShiftState, int32_t /*WheelDelta*/, TPoint, TPoint) {}
    virtual void PartsMouseWheelLevel(bool /*IsRight*/) {}
    virtual void PartsMouseEnter(TPoint, TPoint) {}
    virtual void PartsMouseLeave(TPoint, TPoint) {}
    virtual void PartsMouseHolddown(TPoint, TPoint) {}
    // A key has KeyChar u"", a character has Key 0.
    virtual void PartsKeyDown(uint16_t /*Key*/, const String& /*KeyChar*/, TShiftState) {}
    virtual void PartsKeyUp(uint16_t /*Key*/, TShiftState) {}
    virtual void PartsImeStart(void* /*Handle*/) {}
    virtual void PartsImeExecute(void* /*Handle*/) {}
    virtual void PartsImeEnd(void* /*Handle*/) {}
    // The part's composition is taken as committed now (the focus moves on).
    virtual void PartsImeCommit() {}

    // Hooks of the text and drop-down parts that the form calls; nothing in the base.
    // Re-measure the characters after a DPI change (one-line edits).
    virtual void RefreshCharSize() {}
    // Close an open drop-down list (drop-down labels and edits).
    virtual void HideDropMenu() {}
    virtual bool DropMenuShowing() const { return false; }
    // Called after a choice in the drop-down list (drop-down edits).
    virtual void SetOnAfterDropMenuClick(ESimple) {}

    // --- Methods.
    // Copies the set, ReflectCust, then the derived colours and sizes.
    void SetCust(const RCust& Value);
    // The DPI-scaled sizes again during a DPI change of the form, then ReflectAllRect.
    void RefreshRect();
    void SetAllRect(const TRect& Value);
    // DrawBody when visible, then the caption above the rectangle.
    void Draw();
    void ReflectFontName(const String& FontName);
    void ReflectColor(TAlphaColor FrontColor, TAlphaColor BackColor, TAlphaColor NormalTextColor,
                      TAlphaColor NormalBackColor);
    void ReflectGroundColor(TAlphaColor GroundColor);
    void SetActiveEnable(bool Value);
    // Active without telling the form.
    void DoChangeActive(bool Value) { FActive = Value; }
    // Asks the form to make this part active (true) or part 0 (false); nested parts never ask.
    void ChangeActive(bool Value);
    void DoPaintCue();
    void GetHintInfo(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo);
    bool IsHintExecutable(TPoint HintPointOnWindow, TPoint HintPointOnScreen);
    // A hint under the mouse over an element of the part (Rect in client pixels).
    void GetHintWindowPositionByRect(const TRect& Rect, TPoint PointOnScreen, RHintInfo& HintInfo);

    // --- Properties.
    String Name;
    TFormBase* Form() const { return FForm; }
    bool Visible = true;
    bool Enable = true;
    int32_t PartsIndex = 0;
    bool ActiveEnable() const { return FActiveEnable; }
    bool Active() const { return FActive; }
    bool MouseTripleClickEnable = false;
    bool MouseWheelEnable = false;
    bool MouseDragEnable = false;
    bool MouseHolddownEnable = false;
    bool HintEnable = true;
    String HintText;
    String Caption;
    const RCust& Cust() const { return FCust; }
    bool IsGrandChild = false;
    ESimple OnPaintCue;
    EMethodPopupMenuShowExecute OnPopupMenuShowExecute;
    EGetParsHintText OnGetHintText;
    const TRect& AllRect() const { return FAllRect; }

protected:
    RCust FCust;
    int32_t PartsHintSpace = 0;
    TRect FAllRect;

private:
    TPoint FMouseRightButtonDownPoint{-1, -1};
    TFormBase* FForm = nullptr;
    bool FActiveEnable = false;
    bool FActive = false;
};
