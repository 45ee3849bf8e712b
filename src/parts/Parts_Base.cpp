// A new part's rectangle is empty. A hidden part draws nothing, its caption above it included (a
// dialog page that hides its parts leaves no captions behind). Later part classes are reached
// through virtual hooks with empty bodies here: RefreshCharSize, HideDropMenu, DropMenuShowing,
// SetOnAfterDropMenuClick.
//
// The one composition of the program belongs to PartsImeOwner; committing it in place
// (PartsImeCommitComposition, then Vcl_ImeDropComposition) keeps the shared start and end from
// acting on another part.

#include "parts/Parts_Base.h"

#include <algorithm>
#include <limits>

#include "base/All_Mouse.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Screen.h"

int32_t PartsMouseCursorSize = 0;
TPartsBase* PartsImeOwner = nullptr;

void PartsImeCommitComposition() {
    if (TPartsBase* Owner = PartsImeOwner) Owner->PartsImeCommit();
    PartsImeOwner = nullptr;
}

namespace {

// The right press and release of a popup menu must lie nearer than this on both axes.
constexpr int32_t PopupMenuNearDistance = 20;

}  // namespace

TPartsBase::TPartsBase(TFormBase* Form) : FForm(Form) {
    // An empty rectangle until the owner lays the part out.
    FAllRect = TRect{};
    FCust.Init();
}

TPartsBase::~TPartsBase() = default;

bool TPartsBase::IncludeEnabled(TMouseButton, TShiftState, TPoint P, TPoint) {
    return Visible && Enable && FActiveEnable && Include(P);
}

bool TPartsBase::ResearchActiveEnable(TPoint MouseDownPointOnWindow) {
    return Visible && Enable && FActiveEnable && Include(MouseDownPointOnWindow);
}

bool TPartsBase::Include(TPoint P) { return IsPointInRect(P, FAllRect); }

void TPartsBase::PartsMouseDown(TMouseButton Button, TShiftState, TPoint P, TPoint) {
    if (Button == mbRight && OnPopupMenuShowExecute && Include(P)) FMouseRightButtonDownPoint = P;
}

void TPartsBase::PartsMouseUp(TMouseButton Button, TShiftState, TPoint P, TPoint Q) {
    if (Button == mbRight && OnPopupMenuShowExecute && Include(P) && FMouseRightButtonDownPoint.X >= 0 &&
        All_IsPointNear(PopupMenuNearDistance, P, FMouseRightButtonDownPoint))
        OnPopupMenuShowExecute(Q);
}

void TPartsBase::SetCust(const RCust& Value) {
    FCust = Value;
    ReflectCust();
    FCust.CalcOption();
}

void TPartsBase::RefreshRect() {
    if (FForm && FForm->DpiChanging()) FCust.CalcOptionSize();
    ReflectAllRect(FAllRect);
}

void TPartsBase::SetAllRect(const TRect& Value) {
    FAllRect = Value;
    RefreshRect();
}

void TPartsBase::Draw() {
    // A hidden part shows neither its body nor its caption (a tabbed dialog's other pages).
    if (!Visible) return;
    DrawBody();
    if (Caption.empty()) return;
    const int32_t h = FCust.CaptionFontHeight;
    const auto* parts = dynamic_cast<const TFormParts*>(FForm);
    const String fontName = parts ? parts->Cust().FontName : FCust.FontName;
    AllDrawTextOut(Caption, FAllRect.Left, FAllRect.Top - h - h / 2, false, fontName, h,
                   Enable ? FCust.FrontColor : FCust.HalfColor, 1);
}

void TPartsBase::ReflectFontName(const String& FontName) {
    FCust.FontName = FontName;
    FCust.CalcOption();
}

void TPartsBase::ReflectColor(TAlphaColor FrontColor, TAlphaColor BackColor, TAlphaColor NormalTextColor,
                              TAlphaColor NormalBackColor) {
    if (FrontColor == 0) FrontColor = NormalTextColor;
    if (BackColor == 0) BackColor = NormalBackColor;
    if (FrontColor == FCust.FrontColor && BackColor == FCust.BackColor) return;
    FCust.FrontColor = FrontColor;
    FCust.BackColor = BackColor;
    FCust.CalcOption();
}

void TPartsBase::ReflectGroundColor(TAlphaColor GroundColor) {
    if (GroundColor == FCust.GroundColor) return;
    FCust.GroundColor = GroundColor;
    FCust.CalcOption();
}

void TPartsBase::SetActiveEnable(bool Value) {
    if (FActiveEnable == Value) return;
    FActiveEnable = Value;
    if (!Value) FActive = false;
}

void TPartsBase::ChangeActive(bool Value) {
    if (IsGrandChild) return;
    auto* parts = dynamic_cast<TFormParts*>(FForm);
    if (!parts) return;
    parts->SetActivePartsIndex(Value ? PartsIndex : 0);
}

void TPartsBase::DoPaintCue() {
    if (OnPaintCue) OnPaintCue();
}

void TPartsBase::GetHintInfo(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    if (Name.empty() && HintText.empty()) return;
    HintInfo.HintText = HintText;
    GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
}

bool TPartsBase::IsHintExecutable(TPoint HintPointOnWindow, TPoint HintPointOnScreen) {
    if (Name.empty() && HintText.empty()) return false;
    RHintInfo info;
    info.Init();
    GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, info);
    return !info.HintText.empty() || !Name.empty();
}

void TPartsBase::GetHintWindowPosition(TPoint, TPoint, RHintInfo& HintInfo) {
    if (!FForm) return;
    HintInfo.HintShowMouseRect = FForm->ClientToScreenRectAll(FAllRect);
    PartsHintSpace = ScreenDpiScale(2);
    HintInfo.HintWindowPointOnScreen = FForm->ClientToScreen(TPoint{FAllRect.Left, FAllRect.Bottom + PartsHintSpace});
    HintInfo.HintWindowWidth = std::max(FAllRect.Right - FAllRect.Left, ScreenPixelsPerInch * 160 / 96);
    HintInfo.HintShowMouseRectBottomIsHintWindowBottom = true;
}

void TPartsBase::GetHintWindowPositionByRect(const TRect& Rect, TPoint PointOnScreen, RHintInfo& HintInfo) {
    if (!FForm) return;
    HintInfo.HintShowMouseRect = FForm->ClientToScreenRectAll(Rect);
    HintInfo.HintWindowPointOnScreen = TPoint{PointOnScreen.X, PointOnScreen.Y + PartsMouseCursorSize};
    HintInfo.HintShowMouseRectBottomIsHintWindowBottom = false;
    HintInfo.HintWindowWidth = std::numeric_limits<int32_t>::max();
}
