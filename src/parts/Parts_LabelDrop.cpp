// The chooser always draws in "Yu Gothic UI" (ReflectCust). A press while its menu is open only
// closes it. Set to the right end (amJituki), its text ends before the drop button's square, since
// the button's ground would hide the text.

#include "parts/Parts_LabelDrop.h"

#include <cmath>

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"
#include "platform/Vcl_StringList.h"

namespace {
// Draws a label with a drop button and lets the user pick one entry from a popup menu. The entries
// are either the texts in FListTexts or, when that list is empty, FDropMenuItemCount rows known
// only by index. A press closes an open menu or fills and opens the menu form, and the pick comes
// back through MenuClick, which stores the index and reports it. ShowText derives the label's text
// from list and index, so changes to either go through it. ReflectAllRect has to run before
// drawing and hover tests, which use its button rectangles.
const String LabelDropFontName = u"Yu Gothic UI";
const String DropGlyph = u"\uE019";
}  // namespace

TPartsLabelDrop::TPartsLabelDrop(TFormBase* Form) : TPartsLabel(Form), FListTexts(std::make_unique<TStringList>()) {
    FrameVisible = true;
    // The text stays in place during a press; DrawBody lowers only the drop glyph.
    MouseDownTextDown = false;
    SetActiveEnable(true);
}

TPartsLabelDrop::~TPartsLabelDrop() = default;

// Writing into FCust also gives the menu this font, because PartsMouseDown copies FCust for it.
void TPartsLabelDrop::ReflectCust() { FCust.FontName = LabelDropFontName; }

void TPartsLabelDrop::ReflectAllRect(const TRect& R) {
    DrawTextPositionXWithDropButton = true;
    const int32_t lw = FCust.LineWidth;
    // With R 0, 0, 100, 24, a line width of 1 and s = 12, the square inside the frame is 77, 1,
    // 99, 23, the glyph's box 82, 7, 94, 19 and the hover plate, 3 pixels larger on each side, 79,
    // 4, 97, 22.
    FButtonLineHeightRect = TRect{R.Left + lw, R.Top + lw, R.Right - lw, R.Bottom - lw};
    FButtonLineHeightRect.Left = FButtonLineHeightRect.Right - (FButtonLineHeightRect.Bottom - FButtonLineHeightRect.Top);
    const int32_t s = FCust.CaptionFontHeight;
    const int32_t cx = (FButtonLineHeightRect.Left + FButtonLineHeightRect.Right) / 2;
    const int32_t cy = (FButtonLineHeightRect.Top + FButtonLineHeightRect.Bottom) / 2 + static_cast<int32_t>(std::trunc(s * 0.1));
    // Adding s to the left and top edges keeps the box exactly s wide for odd sizes too; cx + s /
    // 2 would lose a pixel.
    FButtonRect = TRect{cx - s / 2, cy - s / 2, cx - s / 2 + s, cy - s / 2 + s};
    FButtonBackMarginSize = static_cast<int32_t>(std::trunc(s * 0.3));
    FButtonBackRect = TRect{FButtonRect.Left - FButtonBackMarginSize, FButtonRect.Top - FButtonBackMarginSize,
                            FButtonRect.Right + FButtonBackMarginSize, FButtonRect.Bottom + FButtonBackMarginSize};
}

void TPartsLabelDrop::ShowText() {
    // An index outside the list shows an empty text but is kept, so count-only entries can still
    // be told apart by DropMenuIndex.
    SetText(FDropMenuIndex >= 0 && FDropMenuIndex < FListTexts->Count() ? FListTexts->Strings(FDropMenuIndex) : String());
}

void TPartsLabelDrop::ReflectOption(const String& ListCommaText, const TStringList* ListTexts, int32_t ListIndex) {
    FListTexts->Clear();
    // The comma text wins over ListTexts. If neither gives an entry the count becomes 0, and a
    // press opens no menu.
    if (!ListCommaText.empty()) FListTexts->SetCommaText(ListCommaText);
    else if (ListTexts) FListTexts->AddStrings(*ListTexts);
    FDropMenuItemCount = FListTexts->Count();
    FDropMenuIndex = ListIndex;
    ShowText();
    RefreshRect();
}

void TPartsLabelDrop::SetDropMenuIndex(int32_t Value) {
    FDropMenuIndex = Value;
    ShowText();
}

String TPartsLabelDrop::DropMenuCommaText() const { return FListTexts->CommaText(); }

// The index survives a change of list: index 1 shows the new second text, and an empty label if
// the new list has only one.
void TPartsLabelDrop::SetDropMenuCommaText(const String& Value) {
    FListTexts->Clear();
    FListTexts->SetCommaText(Value);
    FDropMenuItemCount = FListTexts->Count();
    ShowText();
}

int32_t TPartsLabelDrop::DropMenuItemCount() const {
    return FListTexts->Count() > 0 ? FListTexts->Count() : FDropMenuItemCount;
}

void TPartsLabelDrop::SetDropMenuItemCount(int32_t Value) {
    // Texts left in the list would take precedence over the count in DropMenuItemCount.
    FListTexts->Clear();
    FDropMenuItemCount = Value;
}

bool TPartsLabelDrop::HideNoActiveForm() {
    // The result tells PartsMouseDown whether this press has closed a menu and so must not open it
    // again.
    if (!FDropMenuShowing) return false;
    if (FDropMenuForm) FDropMenuForm->HideNoActiveForm();
    FDropMenuShowing = false;
    DoPaintCue();
    return true;
}

void TPartsLabelDrop::CreateDropMenu() {
    // The form is made at the first opening and reused. OnCustomDrawMenuItem is handed over only
    // then, so it has to be set before that.
    if (FDropMenuForm) return;
    FDropMenuForm = std::make_unique<TFormMenu>(nullptr);
    FDropMenuForm->SetOwner(Form());
    FDropMenuForm->BorderLineCornerWidth = 0;
    FDropMenuForm->IsBorderLineMinimum = true;
    FDropMenuForm->BorderLineIsHalfBackColor = true;
    FDropMenuForm->OnMenuClick = [this](const RMenuItem& Item) { MenuClick(Item); };
    FDropMenuForm->OnCustomDrawMenuItem = OnCustomDrawMenuItem;
}

void TPartsLabelDrop::MenuUp() {
    if (FDropMenuForm) FDropMenuForm->MenuUp();
}
void TPartsLabelDrop::MenuDown() {
    if (FDropMenuForm) FDropMenuForm->MenuDown();
}
void TPartsLabelDrop::ExecuteMenuItemByKey() {
    if (FDropMenuForm) FDropMenuForm->ExecuteMenuItemByKey();
}

void TPartsLabelDrop::MenuClick(const RMenuItem& Item) {
    if (Item.Index < 0 || Item.Index >= DropMenuItemCount()) return;
    HideNoActiveForm();
    FDropMenuShowing = false;
    if (Form()) Form()->BringToFront();
    // The index is set before the event, so a handler already reads the new choice from the label.
    // The form is used again after the handler, which therefore must not free this part.
    SetDropMenuIndex(Item.Index);
    if (OnDropMenuClick) OnDropMenuClick(Item);
    // The pick came through the menu's window: the form's own event flush does not run.
    if (Form()) Form()->FlushPaintCue();
}

void TPartsLabelDrop::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    const bool Closed = HideNoActiveForm();
    if (!Closed && Button == mbLeft && Visible && Include(P) && DropMenuItemCount() > 0) {
        CreateDropMenu();
        ChangeActive(true);
        if (FListTexts->Count() > 0) {
            FDropMenuForm->MakeMenuBySimpleTexts(FListTexts.get(), false);
            // The current entry is looked up by its text, not by FDropMenuIndex, so equal texts in
            // the list cannot be told apart here.
            FDropMenuForm->MenuIndex = FListTexts->IndexOf(Text());
        } else {
            FDropMenuForm->MakeMenuByCount(std::max(1, FDropMenuItemCount));
        }
        FDropMenuForm->CheckMenuItem(Text());
        FDropMenuForm->MenuItemHeadSpaceRatio = DropMenuHeadSpaceRatio;
        // The menu gets its own spacing on a copy, leaving the label's FCust as it was. CalcOption
        // has to follow the ratio changes and precede SetCust.
        RCust C = FCust;
        C.HeadSpaceRatio = DropMenuCaptionHeadSpaceRatio;
        C.HalfLineSpaceRatio = DropMenuHalfLineSpaceRatio;
        C.LineWidthRatio = 0.15f;
        C.CalcOption();
        FDropMenuForm->SetCust(C);
        // For a field from 10 to 34 and a line width of 1 the menu is anchored at 35, or at 11
        // when it drops up. The point is in client coordinates until ClientToScreenAll.
        TPoint Pt{FAllRect.Left, FAllRect.Bottom + FCust.LineWidth};
        if (IsDropUpMenu) Pt.Y -= FAllRect.Bottom - FAllRect.Top;
        if (Form()) Pt = Form()->ClientToScreenAll(Pt);
        // Set before the handler and the menu run, because HideNoActiveForm does nothing while
        // this flag is false.
        FDropMenuShowing = true;
        if (OnDropMenuExecute) OnDropMenuExecute();
        FDropMenuForm->ExecuteMenu(Pt, FAllRect.Right - FAllRect.Left, DropMenuViewItemCount, -1, IsDropUpMenu);
    }
    // The label's own press handling also runs when the press merely closed the menu.
    TPartsLabel::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsLabelDrop::PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    TPartsLabel::PartsMouseMove(Shift, P, Q);
    const bool Hover = IsPointInRect(P, FButtonBackRect);
    if (Hover != FButtonIsHover) {
        FButtonIsHover = Hover;
        DoPaintCue();
    }
}

void TPartsLabelDrop::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    if (FDropMenuShowing) return;
    TPartsLabel::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    // Asked after the label's own hint, so over the button this text and position replace the
    // label's.
    if (IsPointInRect(HintPointOnWindow, FButtonBackRect) && OnGetDropHintText) {
        OnGetDropHintText(2, HintInfo.HintText);
        if (!HintInfo.HintText.empty()) GetHintWindowPositionByRect(FButtonRect, HintPointOnScreen, HintInfo);
    }
}

void TPartsLabelDrop::DrawBody() {
    const RCust& C = FCust;
    AllDrawFillRect(FAllRect, C.BackColor);
    if (OnCustomDrawMenuItem) {
        RMenuItem Item;
        Item.Init();
        // Index -1 tells the handler that it is drawing the field itself and not a row of the
        // menu.
        Item.Index = -1;
        OnCustomDrawMenuItem(FAllRect, Item, false, C);
    }
    TPartsLabel::DrawBody();
    if (!DropButtonVisible || !Visible) return;
    // Clears the square under the glyph of any text reaching into it; with custom drawing this
    // would wipe out the handler's picture.
    if (!OnCustomDrawMenuItem) AllDrawFillRect(FButtonLineHeightRect, C.BackColor);
    const TAlphaColor Glyph = Enable ? C.FrontColor : C.HalfColor;
    if (Enable && FButtonIsHover)
        AllDrawFillRoundRect(FButtonBackRect, FButtonBackMarginSize, BlendAlphaColor(Glyph, C.GroundColor, 0.85f));
    AllDrawMark(DropGlyph, String(), FButtonRect.Left, FButtonRect.Top + (IsMouseDown() ? MouseDownOffset : 0),
                C.CaptionFontHeight, Glyph);
}
