// Mouse events go to the parts the form had when the event came, by index over a copy of the list:
// a handler may show parts for the first time (a toolbar button opening the font bar), which
// appends to the list and moves its storage. Parts made meanwhile get the next event. A press
// activates the innermost winning part only: a later part inside the current candidate replaces it
// and the earlier one is made inactive again. A press, a change of the active part and the loss of
// the window's focus commit the composition of the part that owns it before anything else.
//
// The form's Name comes from the class name given to the constructor (TFormParts(Owner,
// u"TDialogNumber") is named DialogNumber): C++ has no class names at run time.
//
// HintHide brings the form to the front only when it is active and a hint was shown: raising a
// form at every mouse leave would take the focus from other programs and cover the form's own
// popup menus (override-redirect windows: the pointer leaves the form as it enters them). Each
// show binds the hint window's OnHideHintForm to the form showing the hint, so the hint points and
// timer cleared on hiding are that form's. The hint timer ticks once per rest of the pointer (the
// tick stops it before HintShow), so a shown hint is not laid out again every delay.

#include "parts/Form_Parts.h"

#include <algorithm>

#include "base/All_FileProcess.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Hint.h"
#include "platform/Vcl_Screen.h"

namespace {

// The border in the error colour.
constexpr TAlphaColor ErrorBorderColor = 0xFFCC9988;

bool RectInside(const TRect& Inner, const TRect& Outer) {
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
           Inner.Bottom <= Outer.Bottom;
}


// Hands an event to each part the form had when it came. A handler may show a part for the
// first time (a button whose command opens a bar), which appends to the list and moves its
// storage; parts are never removed before the form, so the indexes stay good.
template <class F>
void EachPart(const APartsList& Parts, F&& Each) {
    for (size_t i = 0, n = Parts.size(); i < n; ++i) Each(Parts[i]);
}

}  // namespace

TFormParts::TFormParts(TForm* AOwner, const String& ClassName, bool HardShadow) : TFormBase(AOwner, HardShadow) {
    if (!HardShadow && !ClassName.empty()) Name = ClassName.substr(1);
    BorderLineVisible = true;
    SetBorderLineWidth(IsWindows11 ? 8 : 3);
    BorderLineCornerWidth = 9;
    FActivePartsIndex = -1;
    FillBackEnable = true;
    FCust.Init();
    FCust.FontName = u"游ゴシック";
    FCust.CalcOption();
}

TFormParts::~TFormParts() {
    if (FOwnedHintForm && HintForm == FOwnedHintForm.get()) HintForm = nullptr;
    // The window first: no event may reach the parts while they go.
    DestroyWindow();
}

TPartsBase* TFormParts::CreateParts(const TPartsClass& PartsClass) {
    std::unique_ptr<TPartsBase> part = PartsClass(this);
    TPartsBase* p = part.get();
    FParts.push_back(std::move(part));
    FPartsList.push_back(p);
    p->PartsIndex = PartsCount() - 1;
    if (p->ActiveEnable()) {
        if (FActivePartsIndex < 0) {
            p->DoChangeActive(true);
            FActivePartsIndex = p->PartsIndex;
        }
        ++FActivePartsCount;
    }
    p->OnPaintCue = [this] { FormPaintCue(); };
    p->SetOnAfterDropMenuClick([this] {
        BringToFront();
        FormPaint();
    });
    return p;
}

void TFormParts::SetPosition(int32_t ALeft, int32_t ATop) { SetBounds(ALeft, ATop, Width(), Height()); }

void TFormParts::SetBorderLineWidth(int32_t Value) {
    FBorderLineWidth = Value;
    FBorderLineWidthDot = !BorderLineVisible ? 0 : IsBorderLineMinimum ? 1 : ScreenDpiScale(Value);
}

void TFormParts::SetCust(const RCust& Value) {
    FCust = Value;
    FCust.CalcOption();
    for (TPartsBase* p : FPartsList) {
        p->SetCust(FCust);
        p->ReflectGroundColor(FCust.BackColor);
    }
    ReflectCust();
}

TPartsBase* TFormParts::ActiveParts() const {
    if (FActivePartsIndex < 0 || FActivePartsIndex >= PartsCount()) return nullptr;
    return FPartsList[static_cast<size_t>(FActivePartsIndex)];
}

// --- Layout and painting -------------------------------------------------------------------------

void TFormParts::FormResize(int32_t Width, int32_t Height) {
    if (DpiChanging()) {
        FCust.CalcOptionSize();
        for (TPartsBase* p : FPartsList) {
            RCust c = p->Cust();
            c.CalcOptionSize();
            p->SetCust(c);
            p->RefreshCharSize();
        }
    }
    // The border's pixel width from the settings as they are now: owners set the minimum or hidden
    // border before or after the width (a sub menu copies its parent's width first), and the DPI
    // may have changed.
    SetBorderLineWidth(FBorderLineWidth);
    FInFrameRect = TRect{0, 0, Width, Height};
    if (BorderLineVisible) {
        FInFrameRect = TRect{FBorderLineWidthDot, FBorderLineWidthDot, Width - FBorderLineWidthDot,
                             Height - FBorderLineWidthDot};
        if (IsWindows11 && BorderLineCornerWidth > 0)
            FBorderLineCornerWidthDot = IsBorderLineMinimum ? 4 : ScreenDpiScale(BorderLineCornerWidth);
    }
}

void TFormParts::FormPaintBack() {
    if (FillBackEnable) AllDrawFillRect(GetFormClientRect(), FCust.BackColor);
}

void TFormParts::FormPaintParts() {
    for (TPartsBase* p : FPartsList) p->Draw();
}

void TFormParts::FormPaintFront() {
    if (!BorderLineVisible) return;
    const TAlphaColor color = IsErrorColor                   ? ErrorBorderColor
                              : BorderLineIsQuarterBackColor ? FCust.QuarterBackColor
                              : BorderLineIsHalfBackColor    ? FCust.HalfBackColor
                                                             : FCust.FrontColor;
    if (IsWindows11 && BorderLineCornerWidth > 0)
        AllDrawRoundRect(GetFormClientRect(), FBorderLineWidthDot, FBorderLineCornerWidthDot, color);
    else
        AllDrawFrameRectSolid(FInFrameRect, FBorderLineWidthDot == 1 ? 2 : FBorderLineWidthDot, color);
}

// --- Mouse --------------------------------------------------------------------------------------

bool TFormParts::IsCaptionbarPoint(TPoint P) {
    const bool on = TFormBase::IsCaptionbarPoint(P);
    if (on && FHintTimer && FHintTimer->Enabled()) {
        FHintTimer->SetEnabled(false);
        HintHide();
    }
    return on;
}

bool TFormParts::IsClientAreaPoint(TPoint P) {
    if (TFormBase::IsClientAreaPoint(P)) return true;
    for (TPartsBase* p : FPartsList)
        if (p->Include(P)) return true;
    return false;
}

bool TFormParts::GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    for (TPartsBase* p : FPartsList)
        if (p->Visible && p->Include(P)) return p->GetMouseDoubleClickEnable(Button, Shift, P, Q);
    return false;
}

void TFormParts::FormChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& Cursor) {
    for (TPartsBase* p : FPartsList) {
        if (!p->Visible || !p->Enable) continue;
        p->PartsChangeCursor(Shift, P, Q, Cursor);
        if (Cursor != -1) return;
    }
}

void TFormParts::FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable && p->MouseDragEnable) p->PartsMouseDrag(Shift, P, Q);
    });
}

void TFormParts::FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    if (FPartsList.empty()) return;
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable) p->PartsMouseMove(Shift, P, Q);
    });
    RestartHint(Shift, P, Q);
}

void TFormParts::CommitPartsIme() {
    if (PartsImeOwner && PartsImeOwner->Form() == this) PartsImeCommitComposition();
}

void TFormParts::FormKillFocus() { CommitPartsIme(); }

void TFormParts::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FPartsList.empty()) return;
    // A press ends a composition where it stands, before the focus may move.
    CommitPartsIme();
    const int32_t oldIndex = FActivePartsIndex;
    FActivePartsIndex = -1;
    for (TPartsBase* p : FPartsList) p->DoChangeActive(false);
    // The innermost part wins: a later part inside the current candidate replaces it.
    TRect candidate;
    bool found = false;
    for (TPartsBase* p : FPartsList) {
        if (!p->ResearchActiveEnable(P)) continue;
        if (found && !RectInside(p->AllRect(), candidate)) continue;
        if (found) FPartsList[static_cast<size_t>(FActivePartsIndex)]->DoChangeActive(false);
        p->DoChangeActive(true);
        FActivePartsIndex = p->PartsIndex;
        candidate = p->AllRect();
        found = true;
    }
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable) p->PartsMouseDown(Button, Shift, P, Q);
    });
    if (FActivePartsIndex < 0 && oldIndex >= 0 && oldIndex < PartsCount()) {
        FActivePartsIndex = oldIndex;
        FPartsList[static_cast<size_t>(oldIndex)]->DoChangeActive(true);
    }
    if (FActivePartsIndex != oldIndex) FormPaintCue();
}

void TFormParts::FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable) p->PartsMouseUp(Button, Shift, P, Q);
    });
}

void TFormParts::FormMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->MouseWheelEnable) p->PartsMouseWheel(Shift, WheelDelta, P, Q);
    });
}

void TFormParts::FormMouseWheelLevel(bool IsRight) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable && p->ActiveEnable()) p->PartsMouseWheelLevel(IsRight);
    });
}

void TFormParts::FormMouseEnter(TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible) p->PartsMouseEnter(P, Q);
    });
}

void TFormParts::FormMouseLeave(TPoint P, TPoint Q) {
    if (FPartsList.empty()) return;
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible) p->PartsMouseLeave(P, Q);
    });
    if (!CaptionbarHide()) HintHide();
}

void TFormParts::FormMouseDoubleClick(TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable) p->PartsMouseDoubleClick(P, Q);
    });
}

void TFormParts::FormMouseTripleClick(TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable && p->MouseTripleClickEnable) p->PartsMouseTripleClick(P, Q);
    });
}

void TFormParts::FormMouseHolddown(TPoint P, TPoint Q) {
    EachPart(FPartsList, [&](TPartsBase* p) {
        if (p->Visible && p->Enable && p->MouseHolddownEnable) p->PartsMouseHolddown(P, Q);
    });
}

void TFormParts::FormShowingChanging(bool Showing, bool FirstShow) {
    // A drop menu is a window of its own: left open, it would stay on the screen after its form
    // went (Enter ending a dialog while one of its lists is open).
    if (!Showing) EachPart(FPartsList, [](TPartsBase* p) { p->HideDropMenu(); });
    TFormBase::FormShowingChanging(Showing, FirstShow);
}

void TFormParts::FormNonClientMouseDown() {
    EachPart(FPartsList, [](TPartsBase* p) { p->HideDropMenu(); });
}

// --- Keys and IME -------------------------------------------------------------------------------

void TFormParts::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    TPartsBase* p = ActiveParts();
    if (!p) return;
    p->PartsKeyDown(Key, KeyChar, Shift);
    TFormBase::FormKeyDown(Key, KeyChar, Shift);
}

void TFormParts::FormKeyUp(uint16_t Key, TShiftState Shift) {
    TPartsBase* p = ActiveParts();
    if (!p || Key == VK_F9) return;
    p->PartsKeyUp(Key, Shift);
    TFormBase::FormKeyUp(Key, Shift);
}

void TFormParts::FormImeStart(void* Handle) {
    if (TPartsBase* p = ActiveParts()) p->PartsImeStart(Handle);
}

void TFormParts::FormImeExecute(void* Handle) {
    if (TPartsBase* p = ActiveParts()) p->PartsImeExecute(Handle);
}

void TFormParts::FormImeEnd(void* Handle) {
    if (TPartsBase* p = ActiveParts()) p->PartsImeEnd(Handle);
}

// --- Focus moves --------------------------------------------------------------------------------

void TFormParts::ChangeActivePartsByTab(bool Previous) {
    if (FActivePartsCount < 2) return;
    CommitPartsIme();
    if (TPartsBase* p = ActiveParts()) p->DoChangeActive(false);
    const int32_t start = std::max(FActivePartsIndex, 0);
    const int32_t count = PartsCount();
    int32_t i = start;
    for (;;) {
        i = Previous ? (i == 0 ? count - 1 : i - 1) : (i == count - 1 ? 0 : i + 1);
        if (i == start) return;
        TPartsBase* p = FPartsList[static_cast<size_t>(i)];
        if (p->Visible && p->Enable && p->ActiveEnable()) {
            FActivePartsIndex = i;
            p->DoChangeActive(true);
            return;
        }
    }
}

void TFormParts::SetActivePartsIndex(int32_t Value) {
    if (Value < 0 || Value >= PartsCount()) return;
    TPartsBase* target = FPartsList[static_cast<size_t>(Value)];
    if (!target->ActiveEnable()) return;
    if (Value == FActivePartsIndex && target->Active()) return;
    CommitPartsIme();
    FActivePartsIndex = Value;
    for (TPartsBase* p : FPartsList) p->DoChangeActive(p->PartsIndex == Value);
}

void TFormParts::ActivateFirstParts() {
    TPartsBase* first = nullptr;
    for (TPartsBase* p : FPartsList)
        if (!first && p->Visible && p->ActiveEnable()) first = p;
    for (TPartsBase* p : FPartsList) p->DoChangeActive(p == first);
    if (first) FActivePartsIndex = first->PartsIndex;
}

bool TFormParts::IsDropMenuShowing() const {
    for (TPartsBase* p : FPartsList)
        if (p->DropMenuShowing()) return true;
    return false;
}

// --- Hints --------------------------------------------------------------------------------------

void TFormParts::StopHintTimer() {
    if (FHintTimer) FHintTimer->SetEnabled(false);
}

void TFormParts::RestartHint(TShiftState Shift, TPoint P, TPoint Q) {
    if (!HintVisible || !Visible() || !Shift.IsEmpty()) return;
    if (HintForm && HintForm->NoActiveFormShowing() && !IsPointInRect(Q, HintForm->HintShowRect())) HintHide();
    if (!Active()) return;
    if (!FHintTimer) {
        FHintTimer = std::make_unique<TTimer>();
        FHintTimer->OnTimer = [this] {
            FHintTimer->SetEnabled(false);
            HintShow();
        };
    }
    FHintTimer->SetEnabled(false);
    // The delay as it is now: a changed delay counts from the next rest of the mouse.
    FHintTimer->SetInterval(HintDelay);
    FHintPointOnWindow = P;
    FHintPointOnScreen = Q;
    for (TPartsBase* p : FPartsList) {
        if (p->IsHintExecutable(P, Q)) {
            FHintTimer->SetEnabled(true);
            return;
        }
    }
}

void TFormParts::HintShow() {
    if (!HintVisible || !Visible() || !Active()) return;
    RHintInfo info;
    info.Init();
    // The hint's size in points, turned into pixels as every font size of the program is.
    info.HintFontHeight = std::max(static_cast<int32_t>(HintFontSize * ScreenPixelsPerInch / 72.0), 1);
    GetFormHintInfo(FHintPointOnWindow, FHintPointOnScreen, info);
    if (info.HintStop) return;
    TPartsBase* hintParts = nullptr;
    if (info.HintText.empty()) {
        for (TPartsBase* p : FPartsList) {
            if (p->Visible && p->HintEnable && p->Include(FHintPointOnWindow)) {
                hintParts = p;
                break;
            }
        }
        if (hintParts) hintParts->GetHintInfo(FHintPointOnWindow, FHintPointOnScreen, info);
    }
    if (hintParts && info.HintText.empty())
        info.LoadHintText((HintId.empty() ? Name : HintId) + hintParts->Name + info.HintIdSubStr);
    if (info.HintText.empty()) return;
    if (!HintForm) {
        FOwnedHintForm = std::make_unique<TFormHint>(this);
        HintForm = FOwnedHintForm.get();
    }
    HintForm->OnHideHintForm = [this] {
        FHintPointOnWindow = TPoint{-1, -1};
        FHintPointOnScreen = TPoint{-1, -1};
        StopHintTimer();
    };
    HintForm->HintExecute(info);
}

void TFormParts::HintHide() {
    FHintPointOnWindow = TPoint{-1, -1};
    FHintPointOnScreen = TPoint{-1, -1};
    StopHintTimer();
    const bool HintShown = HintForm && HintForm->NoActiveFormShowing();
    if (HintForm) HintForm->HideHintWindow();
    // Back in front of the hint's stacking; a form that is not active is not activated by it.
    // Only when a hint was shown: raising the form at every leave would cover its open popup
    // menus (the pointer leaves the form as it enters them).
    if (HintShown && Active()) BringToFront();
}

std::unique_ptr<TForm> CreateDialogForm(const TFormTypeClass& FormClass, TForm* Owner) { return FormClass(Owner); }
