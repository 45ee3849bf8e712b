#pragma once
// The form that hosts parts: it owns its part list (creation order is paint and dispatch order),
// keeps the active part (keyboard focus), paints the background, the parts and a border, offers
// every mouse hook to the parts that accept it and every key and IME hook to the active part,
// moves the focus with Tab, and drives the hints of its parts through the one hint window of the
// program.
//
// A press activates the innermost part under it: a later part whose rectangle lies inside the
// current candidate's wins, and only the winner is Active afterwards.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_Cust.h"
#include "base/Unit_Hint.h"
#include "parts/Form_Base.h"
#include "parts/Parts_Base.h"

class TFormHint;

class TFormParts : public TFormBase {
public:
    // ClassName gives the form's Name without its first letter ("TDialogNumber": DialogNumber).
    explicit TFormParts(TForm* AOwner, const String& ClassName = u"TFormParts", bool HardShadow = false);
    ~TFormParts() override;

    // --- New operations.
    virtual void ReflectCust() {}
    // Lets the form supply a hint before its parts are asked.
    virtual void GetFormHintInfo(TPoint, TPoint, RHintInfo&) {}
    virtual TPartsBase* CreateParts(const TPartsClass& PartsClass);
    template <typename T>
    T* CreatePartsOf() {
        return static_cast<T*>(CreateParts(PartsClassOf<T>()));
    }

    // --- Methods.
    void SetPosition(int32_t ALeft, int32_t ATop);
    void HintShow();
    void HintHide();
    int32_t PartsCount() const { return static_cast<int32_t>(FPartsList.size()); }
    TPartsBase* Parts(int32_t Index) const { return FPartsList[static_cast<size_t>(Index)]; }
    void ActivateFirstParts();
    void ChangeActivePartsByTab(bool Previous);
    bool IsDropMenuShowing() const;
    int32_t ActivePartsIndex() const { return FActivePartsIndex; }
    void SetActivePartsIndex(int32_t Value);

    // --- Properties.
    bool HintVisible = false;
    String HintId;
    const TRect& InFrameRect() const { return FInFrameRect; }
    const RCust& Cust() const { return FCust; }
    void SetCust(const RCust& Value);
    bool BorderLineVisible = true;
    int32_t BorderLineCornerWidth = 9;
    int32_t BorderLineWidth() const { return FBorderLineWidth; }
    void SetBorderLineWidth(int32_t Value);
    bool IsBorderLineMinimum = false;
    bool BorderLineIsQuarterBackColor = false;
    bool BorderLineIsHalfBackColor = false;
    bool IsErrorColor = false;
    bool FillBackEnable = true;

    // --- Overridden hooks.
    bool IsCaptionbarPoint(TPoint P) override;
    bool IsClientAreaPoint(TPoint P) override;
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintBack() override;
    void FormPaintParts() override;
    void FormPaintFront() override;
    void FormChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& Cursor) override;
    void FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void FormMouseWheelLevel(bool IsRight) override;
    void FormMouseEnter(TPoint P, TPoint Q) override;
    void FormMouseLeave(TPoint P, TPoint Q) override;
    void FormMouseDoubleClick(TPoint P, TPoint Q) override;
    void FormMouseTripleClick(TPoint P, TPoint Q) override;
    void FormMouseHolddown(TPoint P, TPoint Q) override;
    void FormShowingChanging(bool Showing, bool FirstShow) override;
    void FormNonClientMouseDown() override;
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void FormKeyUp(uint16_t Key, TShiftState Shift) override;
    void FormImeStart(void* Handle) override;
    void FormImeExecute(void* Handle) override;
    void FormImeEnd(void* Handle) override;
    void FormKillFocus() override;

protected:
    // The form's own colour set, for a derived form that adjusts it after SetCust (its parts keep
    // the copies they were given).
    RCust& CustForChange() { return FCust; }

private:
    TPartsBase* ActiveParts() const;
    // Commits the composition of a part of this form (the focus moves).
    void CommitPartsIme();
    void RestartHint(TShiftState Shift, TPoint P, TPoint Q);
    void StopHintTimer();

    std::vector<std::unique_ptr<TPartsBase>> FParts;
    APartsList FPartsList;
    int32_t FActivePartsIndex = -1;
    int32_t FActivePartsCount = 0;
    std::unique_ptr<TTimer> FHintTimer;
    TPoint FHintPointOnWindow{-1, -1};
    TPoint FHintPointOnScreen{-1, -1};
    TRect FInFrameRect;
    RCust FCust;
    int32_t FBorderLineWidth = 3;
    int32_t FBorderLineWidthDot = 0;
    int32_t FBorderLineCornerWidthDot = 0;
    // The hint window, when this form made it (it is one for the whole program).
    std::unique_ptr<TFormHint> FOwnedHintForm;
};

// Makes a form of the given class for the owner (the dialog facade makes every dialog with it).
std::unique_ptr<TForm> CreateDialogForm(const TFormTypeClass& FormClass, TForm* Owner);
