// A typed number or text is applied with the edit's left outer button, enabled only while the
// typed value differs (a text that is no number keeps the current value). "％" options are shown
// and typed in per cent and stored as ratios; "ポイント" options show one decimal. Drop-list choices
// report at once.
//
// oiPaperSizeKind is stored as a paper id: its entry is found with IndexOfPaperId and a chosen
// entry is reported as PaperIdOfEntry of the printer's paper list, never as the entry's position.
// A stored paper the printer does not offer is shown by its name (the paper table's, else "用紙番号
// n"), no entry marked, with the line "このプリンターにない用紙です" under the field, and stays stored until a
// paper is picked. Likewise a text its list lacks (a font not installed here, the empty default of
// a font option) is shown as stored, never as the list's first entry.
//
// A listed field is as wide as its widest entry or the value it shows, within the bar. Loading an
// option clears the field's selection, so no characters stay marked for the next choice.
//
// Colour and line property open their dialog through the owner's OnAsk; Cancel changes nothing.
// They are drawn as a sample in place of the edit's text (OnEditPreDraw): the colour as the edit's
// frame (a rounded outline for none or for the ground colour), the line across the edit on
// NormalBackColor. The drop button's glyph is white on a dark colour, black otherwise.
//
// The part owns its children (a TPartsEditNumber, and on the first text list a TPartsMemo with the
// "適用" label) and routes mouse and keys to the visible one, the input method only for texts. The
// hint is GetHintText of the option's identifier without "oi".

#include "parts/Parts_OptionEdit.h"

#include <algorithm>
#include <cmath>

#include "base/Unit_Hint.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "drawing/Unit_PaperKind.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_OptionDefault.h"

namespace {

constexpr Char ApplyGlyph = u'\uEC61';
constexpr Char DialogGlyph = u'\uE713';

bool IsPercent(const String& Unit) { return Unit == u"％"; }

String NumberText(float F, int32_t Decimals) {
    return Decimals > 0 ? SingleToText(F, Decimals, false) : IntToText(static_cast<int32_t>(std::lround(F)));
}

// A stored paper by its name in the paper table where it has one.
String PaperNameOfId(int32_t PaperId) {
    const RPaperKind* Kind = FindPaperKind(PaperId);
    return Kind && Kind->Name[0] ? String(Kind->Name) : u"用紙番号 " + IntToText(PaperId);
}

String Replaced(String S, const String& From, const String& To) {
    for (size_t P = S.find(From); P != String::npos; P = S.find(From, P + To.size())) S.replace(P, From.size(), To);
    return S;
}

}  // namespace

TPartsOptionEdit::TPartsOptionEdit(TFormBase* Form) : TPartsBase(Form) {
    MouseDragEnable = true;
    MouseWheelEnable = true;
    FMargin = ScreenDpiScale(8);
    FPartsEditNumber = std::make_unique<TPartsEditNumber>(Form);
    TPartsEditNumber& E = *FPartsEditNumber;
    E.Name = u"EditNumberOnOptionEdit";
    E.IsGrandChild = true;
    E.SetActiveEnable(true);
    E.DropMenuViewItemCount = 12;
    E.SetButtonIconStr(ebkOutLeft, String(1, ApplyGlyph));
    E.Button(ebkOutLeft).OnMouseClick = [this] { Apply(); };
    E.SetButtonIconStr(ebkOutRight, String(1, DialogGlyph));
    E.Button(ebkOutRight).OnMouseClick = [this] { OpenDialog(); };
    E.OnDropMenuClick = [this](const RMenuItem& Item) { ChooseDropEntry(Item.Index); };
    E.OnEdit = [this] { Changed(); };
    E.OnEditPreDraw = [this](const TRect& AllRect, const TRect&, TAlphaColor, TAlphaColor, bool& DrawDone) {
        DrawSample(AllRect, DrawDone);
    };
}

TPartsOptionEdit::~TPartsOptionEdit() {
    FPartsLebelReflect.reset();
    FPartsMemo.reset();
    FPartsEditNumber.reset();
}

void TPartsOptionEdit::ReflectOptionItemIndex(TOptionIndex OptionIndex, const RValue& Value, const RValue& DefaultValue,
                                              const String& ListCommaText, const AColor& ListColors) {
    FPartsEditNumber->OnPaintCue = OnPaintCue;
    FOptionIndex = OptionIndex;
    FValue = Value;
    FDefaultValue = DefaultValue;
    const ROptionDefault& D = OptionDefaults[OptionIndex];
    FListCommaText = !ListCommaText.empty() ? ListCommaText : String(D.ListCommaText ? D.ListCommaText : u"");
    FUnitStr = D.UnitStr ? D.UnitStr : u"";
    FListColors.assign(1, 0);
    FListColors.insert(FListColors.end(), ListColors.begin(), ListColors.end());
    const String Identifier = OptionIdentifiers[OptionIndex];
    FHintText = GetHintText(Identifier.compare(0, 2, u"oi") == 0 ? Identifier.substr(2) : Identifier);
    ReloadControls();
}

void TPartsOptionEdit::ReloadControls() {
    FPartsUpdating = true;
    TPartsEditNumber& E = *FPartsEditNumber;
    const bool TextList = FValue.Kind == 6;
    E.Visible = !TextList;
    if (FPartsMemo) FPartsMemo->Visible = TextList;
    if (FPartsLebelReflect) {
        FPartsLebelReflect->Visible = TextList;
        FPartsLebelReflect->Enable = false;
    }
    FApplyVisible = false;
    FDialogVisible = false;
    FNoticeText.clear();
    if (!TextList) {
        E.StopUndoAdd = true;
        E.EditEnable = false;
        E.SetText(String());
        // A selection of the option shown before (a name selected whole) would stay marked on
        // this one's choice.
        E.PositionClear();
        E.Decimal = 0;
        E.UnitStr = FUnitStr;
        E.IsNumber = false;
        E.UpDownButtonVisible = false;
        E.FrameLineRound = FValue.Kind == 3;
        E.ClearDropMenu();
        E.SetDropMenuColors(AColor());
        E.DropMenuFontSizeRatio = 0.95f;
        E.DropMenuHalfLineSpaceRatio = 0.5f;
        E.SetButtonVisible(ebkOutLeft, false);
        E.SetButtonEnable(ebkOutLeft, false);
        E.Button(ebkOutLeft).IconTextColor = 0xFF66CC77;
        E.SetButtonVisible(ebkOutRight, false);
        E.SetButtonVisible(ebkInRight, false);
        E.Button(ebkInRight).IconTextColor = 0xFF000000;
        E.Button(ebkInRight).HoverBackColorActive = E.Button(ebkInRight).HoverBackColorDeactive = 0;
        E.ReflectFontName(u"Yu Gothic UI");
        const bool HasList = !FListCommaText.empty();
        if (HasList) {
            TStringList List;
            List.StrictDelimiter = true;
            List.SetDelimitedText(FListCommaText);
            E.SetDropMenuTexts(&List);
            E.SetButtonVisible(ebkInRight, true);
        }
        switch (FValue.Kind) {
            case 0:
                if (HasList) E.SetDropMenuIndex(FValue.B ? 1 : 0);
                break;
            case 1:
                if (HasList) {
                    // The paper list is the printer's: the stored value is a paper id.
                    const int32_t Entry = FOptionIndex == oiPaperSizeKind ? IndexOfPaperId(FValue.N) : FValue.N;
                    if (FOptionIndex == oiSymbolReturnKind || FOptionIndex == oiSymbolEofKind ||
                        FOptionIndex == oiSymbolTabKind)
                        E.ReflectFontName(u"Segoe UI Symbol");
                    if (Entry >= 0 && Entry < E.DropMenuItemCount())
                        E.SetDropMenuIndex(Entry);
                    else if (FOptionIndex == oiPaperSizeKind) {
                        // Loading the list put its first paper into the field; the stored paper
                        // stays what it is until the writer picks one, and a line says it is missing.
                        E.SetText(PaperNameOfId(FValue.N));
                        FNoticeText = u"このプリンターにない用紙です";
                    }
                } else {
                    E.IsNumber = true;
                    E.EditEnable = true;
                    E.UpDownButtonVisible = true;
                    FApplyVisible = true;
                    E.SetText(IntToText(FValue.N));
                }
                break;
            case 2:
                E.IsNumber = true;
                E.EditEnable = true;
                E.UpDownButtonVisible = true;
                E.Decimal = FUnitStr == u"ポイント" ? 1 : 0;
                FApplyVisible = true;
                E.SetText(NumberText(IsPercent(FUnitStr) ? FValue.F * 100 : FValue.F, E.Decimal));
                break;
            case 3: {
                FDialogVisible = true;
                E.SetButtonVisible(ebkInRight, true);
                // The drop button sits on the colour itself: its glyph stays readable on it.
                RPartsEditButton& Drop = E.Button(ebkInRight);
                Drop.IconTextColor = IsDarkAlphaColor(FValue.C, 0.5f) ? 0xFFFFFFFF : 0xFF000000;
                Drop.HoverBackColorActive = Drop.HoverBackColorDeactive = BlendAlphaColor(Drop.IconTextColor, FValue.C, 0.85f);
                E.SetDropMenuColors(FListColors);
                break;
            }
            case 4:
                if (HasList) {
                    // A name the list lacks (a font not installed here, the empty default) is
                    // shown as stored, not as the list's first entry.
                    const int32_t Entry = E.DropMenuTexts().IndexOf(FValue.S);
                    if (Entry >= 0)
                        E.SetDropMenuIndex(Entry);
                    else
                        E.SetText(FValue.S);
                } else {
                    E.EditEnable = true;
                    FApplyVisible = true;
                    E.SetText(FValue.S);
                    E.SelectAll();
                }
                break;
            case 5:
                FDialogVisible = true;
                break;
            default:
                break;
        }
        if (E.DropMenuItemCount() > 4) {
            E.DropMenuFontSizeRatio = 0.9f;
            E.DropMenuHalfLineSpaceRatio = 0.4f;
        }
        E.SetButtonVisible(ebkOutLeft, FApplyVisible);
        E.SetButtonVisible(ebkOutRight, FDialogVisible);
        E.StopUndoAdd = false;
    } else {
        if (!FPartsMemo) {
            FPartsMemo = std::make_unique<TPartsMemo>(Form());
            FPartsMemo->Name = u"PartsMemo";
            FPartsMemo->IsGrandChild = true;
            FPartsMemo->OnEdit = [this] { Changed(); };
            FPartsLebelReflect = std::make_unique<TPartsLabel>(Form());
            FPartsLebelReflect->Name = u"PartsLebelReflectMemo";
            FPartsLebelReflect->IsGrandChild = true;
            FPartsLebelReflect->SetText(u"適用");
            FPartsLebelReflect->Enable = false;
            FPartsLebelReflect->OnMouseClick = [this] { ApplyMemo(); };
            // Made after the part had its colours: they take them now, not at the next change.
            FPartsMemo->SetCust(FCust);
            FPartsLebelReflect->SetCust(FCust);
        }
        FPartsMemo->Visible = true;
        FPartsLebelReflect->Visible = true;
        FPartsMemo->SetCommaText(FValue.S);
    }
    RefreshRect();
    // A long text shows where its caret is.
    if (!TextList && FPartsEditNumber->EditEnable) FPartsEditNumber->AdjustScroll();
    FPartsUpdating = false;
}

TPartsBase* TPartsOptionEdit::Inner() const {
    if (FValue.Kind == 6) return FPartsMemo.get();
    return FPartsEditNumber->Visible ? FPartsEditNumber.get() : nullptr;
}

void TPartsOptionEdit::Activate() {
    if (auto* F = dynamic_cast<TFormParts*>(Form())) F->SetActivePartsIndex(PartsIndex);
    if (TPartsBase* I = Inner()) I->DoChangeActive(true);
}

RValue TPartsOptionEdit::TypedValue() const {
    RValue V = FValue;
    const String& T = FPartsEditNumber->Text();
    switch (FValue.Kind) {
        case 1: V.N = TextToInt(T, FValue.N); break;
        case 2: {
            const float Shown = IsPercent(FUnitStr) ? FValue.F * 100 : FValue.F;
            const float Typed = TextToSingle(T, Shown);
            V.F = Typed == Shown ? FValue.F : (IsPercent(FUnitStr) ? Typed / 100 : Typed);
            break;
        }
        case 4: V.S = T; break;
        default: break;
    }
    // What the option cannot keep is not offered: the apply button stores the nearest bound.
    return ClampOptionValue(FOptionIndex, V);
}

bool TPartsOptionEdit::ApplyEnabled() const { return FApplyVisible && !TypedValue().Equal(FValue); }

void TPartsOptionEdit::Changed() {
    if (FPartsUpdating) return;
    if (FValue.Kind == 6) {
        if (FPartsLebelReflect) FPartsLebelReflect->Enable = MemoApplyEnabled();
    } else {
        FPartsEditNumber->SetButtonEnable(ebkOutLeft, ApplyEnabled());
    }
    DoPaintCue();
}

void TPartsOptionEdit::Apply() {
    if (!ApplyEnabled()) return;
    FValue = TypedValue();
    // The field shows what was stored (a number beyond the option's range became its bound).
    FPartsUpdating = true;
    if (FValue.Kind == 1) FPartsEditNumber->SetText(IntToText(FValue.N));
    else if (FValue.Kind == 2)
        FPartsEditNumber->SetText(NumberText(IsPercent(FUnitStr) ? FValue.F * 100 : FValue.F, FPartsEditNumber->Decimal));
    FPartsUpdating = false;
    FPartsEditNumber->SetButtonEnable(ebkOutLeft, false);
    if (OnOptionEditChanged) OnOptionEditChanged(FOptionIndex, FValue, ColorRegular, ColorHistory);
}

void TPartsOptionEdit::ChooseDropEntry(int32_t Index) {
    if (Index < 0) return;
    switch (FValue.Kind) {
        case 0: FValue.B = Index == 1; break;
        case 1:
            // A paper is stored by its id; the list is the printer's own order.
            if (FOptionIndex == oiPaperSizeKind) {
                if (!PaperNames || Index >= PaperNames->Count()) return;
                FValue.N = PaperIdOfEntry(*PaperNames, Index);
            } else {
                FValue.N = Index;
            }
            break;
        case 3:
            if (Index >= static_cast<int32_t>(FListColors.size())) return;
            FValue.C = FListColors[static_cast<size_t>(Index)];
            break;
        case 4:
            if (Index >= FPartsEditNumber->DropMenuItemCount()) return;
            FValue.S = FPartsEditNumber->DropMenuTexts()[Index];
            break;
        default: return;
    }
    FPartsUpdating = true;
    ReloadControls();
    if (OnOptionEditChanged) OnOptionEditChanged(FOptionIndex, FValue, ColorRegular, ColorHistory);
}

String TPartsOptionEdit::LinePropertyDialogTitle(const String& DisplayName) {
    String T = DisplayName.size() >= 2 ? DisplayName.substr(0, DisplayName.size() - 2) : String();
    for (const auto& [From, To] : {std::pair<const Char*, const Char*>{u"ページ", u"頁"}, {u"区切り", u"区切"},
                                   {u"見出し", u"見出"}, {u"キーワード", u"鍵語"}, {u"メールアドレス", u"電子住所"},
                                   {u"カーソル", u"遊標"}, {u"の", u""}})
        T = Replaced(T, From, To);
    return T;
}

void TPartsOptionEdit::OpenDialog() {
    if ((FValue.Kind != 3 && FValue.Kind != 5) || !OnAsk) return;
    RValue Chosen = FValue;
    if (!OnAsk(Form(), OptionDefaults[FOptionIndex].DisplayName, Chosen, ColorRegular, ColorHistory)) return;
    FValue = Chosen;
    ReloadControls();
    if (OnOptionEditChanged) OnOptionEditChanged(FOptionIndex, FValue, ColorRegular, ColorHistory);
}

bool TPartsOptionEdit::MemoApplyEnabled() const {
    return FValue.Kind == 6 && FPartsMemo && FPartsMemo->GetCommaText() != FValue.S;
}

void TPartsOptionEdit::ApplyMemo() {
    if (!MemoApplyEnabled()) return;
    FValue.S = FPartsMemo->GetCommaText();
    FPartsLebelReflect->Enable = false;
    if (OnOptionEditChanged) OnOptionEditChanged(FOptionIndex, FValue, ColorRegular, ColorHistory);
}

void TPartsOptionEdit::ReflectCust() {
    FPartsEditNumber->SetCust(FCust);
    if (FPartsMemo) FPartsMemo->SetCust(FCust);
    if (FPartsLebelReflect) FPartsLebelReflect->SetCust(FCust);
}

void TPartsOptionEdit::ReflectAllRect(const TRect& R) {
    const int32_t LH = std::max(1, FCust.LineHeight), FH = std::max(1, FCust.FontHeight);
    FTitleRect = TRect{R.Left, R.Top, R.Right, std::min(R.Bottom, R.Top + 2 * LH)};
    FBodyRect = TRect{R.Left, FTitleRect.Bottom, R.Right, R.Bottom};
    const int32_t BodyW = FBodyRect.Right - FBodyRect.Left;
    int32_t ControlBottom = FBodyRect.Top;
    if (FValue.Kind == 6 && FPartsMemo) {
        const int32_t MemoBottom = FBodyRect.Top + static_cast<int32_t>((FBodyRect.Bottom - FBodyRect.Top) * 0.6);
        FPartsMemo->SetAllRect(TRect{FBodyRect.Left, FBodyRect.Top, FBodyRect.Right, MemoBottom});
        const int32_t Top = MemoBottom + static_cast<int32_t>(FH * 0.5);
        FPartsLebelReflect->SetAllRect(TRect{FBodyRect.Right - 3 * LH, Top, FBodyRect.Right, Top + LH});
        ControlBottom = Top + LH;
    } else {
        const bool HasList = !FListCommaText.empty();
        int32_t W;
        if (HasList) {
            int32_t Widest = 0;
            for (int32_t i = 0; i < FPartsEditNumber->DropMenuItemCount(); ++i)
                Widest = std::max(Widest, GetTextDrawWidth(FPartsEditNumber->DropMenuTexts()[i], u"Yu Gothic UI", FH, false));
            // A stored value the list lacks is shown whole too.
            Widest = std::max(Widest, GetTextDrawWidth(FPartsEditNumber->Text(), u"Yu Gothic UI", FH, false));
            W = std::min(Widest + 4 * FH, BodyW - 2 * FH);
        } else if (FValue.Kind == 3) {
            W = static_cast<int32_t>((BodyW - 2 * FH) * 0.9);
        } else if (FDialogVisible) {
            W = static_cast<int32_t>((BodyW - 2 * FH) * 0.65);
        } else if (FValue.Kind == 4) {
            W = BodyW - static_cast<int32_t>(FH * 3.25) - 2 * FCust.LineWidth;
        } else {
            W = static_cast<int32_t>((BodyW - 2 * FH) * 0.55) - (FApplyVisible ? FH : 0);
        }
        const int32_t U = FUnitStr.empty() ? 0 : GetTextDrawWidth(FUnitStr, FCust.FontName, FH, false);
        int32_t Left = FBodyRect.Left + (BodyW - (FDialogVisible ? 2 * FH : 0) - W - U) / 2;
        if (FValue.Kind == 4 && !HasList) Left += static_cast<int32_t>(FH * 0.75);
        if (FValue.Kind == 3) Left += FH / 2;
        FPartsEditNumber->SetAllRect(TRect{Left, FBodyRect.Top, Left + std::max(W, 1), FBodyRect.Top + LH});
        ControlBottom = FPartsEditNumber->AllRect().Bottom;
    }
    FNoticeRect = TRect{};
    if (!FNoticeText.empty()) {
        FNoticeRect = TRect{FBodyRect.Left, ControlBottom + FMargin, FBodyRect.Right, ControlBottom + FMargin + LH};
        ControlBottom = FNoticeRect.Bottom;
    }
    FHintRect = TRect{FBodyRect.Left + 2 * FMargin, ControlBottom + 2 * FMargin, FBodyRect.Right - 2 * FMargin,
                      FBodyRect.Bottom - 2 * FMargin};
    FAllRect = R;
}

// (Frames are drawn inside the rectangle they outline.)
// A colour fills the edit's frame with itself (an outline marks no colour and a colour that
// would vanish on the ground); a line property is drawn across the edit. Both stand for the text.
void TPartsOptionEdit::DrawSample(const TRect& R, bool& DrawDone) {
    if (FValue.Kind != 3 && FValue.Kind != 5) return;
    const int32_t Pen = std::max(1, FPartsEditNumber->Cust().HeadSpace);
    if (FValue.Kind == 3) {
        AllDrawFrameRectSolidClip(R, R, -Pen, FValue.C, 1);
        if (FValue.C == 0 || FValue.C == FCust.BackColor) AllDrawRoundRect(R, 2, FCust.HeadSpace, FCust.FrontColor);
    } else {
        AllDrawFrameRectSolidClip(R, R, -Pen, NormalBackColor, 1);
        const int32_t FH = FCust.FontHeight, Y = (R.Top + R.Bottom) / 2 + 1;
        AllDrawLineByLineProperty(R.Left + FH, Y, R.Right - FH, Y, FValue.L, FH, NormalBackColor, R);
    }
    DrawDone = true;
}

void TPartsOptionEdit::DrawBody() {
    // The band around the controls is cleared first.
    AllDrawFrameRectSolidClip(FBodyRect, FBodyRect, -FMargin, FCust.BackColor, 1);
    if (TPartsBase* I = Inner()) I->Draw();
    if (FValue.Kind == 6 && FPartsLebelReflect) FPartsLebelReflect->Draw();
    const String Title = OptionDefaults[FOptionIndex].DisplayName;
    const int32_t FH = FCust.FontHeight;
    const int32_t TitleW = GetTextDrawWidth(Title, FCust.FontName, FH, false);
    AllDrawTextOut(Title, (FTitleRect.Left + FTitleRect.Right - TitleW) / 2, (FTitleRect.Top + FTitleRect.Bottom - FH) / 2,
                   false, FCust.FontName, FH, FCust.FrontColor, 1);
    if (FValue.Kind == 3 && FValue.C == 0) {
        const String None = u"🚫 設定なし";
        const TRect& E = FPartsEditNumber->AllRect();
        const int32_t W = GetTextDrawWidth(None, FCust.FontName, FH, false);
        AllDrawTextOut(None, (E.Left + E.Right - W) / 2, (E.Top + E.Bottom - FH) / 2, false, FCust.FontName, FH,
                       FCust.FrontColor, 1);
    }
    if (!FNoticeText.empty()) {
        const int32_t CH = FCust.CaptionFontHeight;
        const int32_t W = GetTextDrawWidth(FNoticeText, FCust.FontName, CH, false);
        AllDrawTextOut(FNoticeText, std::max(FNoticeRect.Left, (FNoticeRect.Left + FNoticeRect.Right - W) / 2),
                       (FNoticeRect.Top + FNoticeRect.Bottom - CH) / 2, false, FCust.FontName, CH, FCust.FrontColor, 1);
    }
    AllDrawTextWrapped(FHintText, FHintRect.Left, FHintRect.Top, FHintRect.Right - FHintRect.Left,
                       FHintRect.Bottom - FHintRect.Top, FCust.LineSpace, FCust.FontName, FCust.CaptionFontHeight,
                       FCust.FrontColor, 1);
}

// The field's own cursor (the I-beam over its text) and its double click (a word selected).
bool TPartsOptionEdit::GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase* I = Inner();
    return I && I->Include(P) && I->GetMouseDoubleClickEnable(Button, Shift, P, Q);
}
void TPartsOptionEdit::PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) {
    if (TPartsBase* I = Inner(); I && I->Include(P)) I->PartsChangeCursor(Shift, P, Q, MouseCursor);
}
void TPartsOptionEdit::PartsMouseDoubleClick(TPoint P, TPoint Q) {
    if (TPartsBase* I = Inner(); I && I->Include(P)) I->PartsMouseDoubleClick(P, Q);
}
void TPartsOptionEdit::PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) {
    if (TPartsBase* I = Inner()) I->PartsMouseDrag(Shift, P, Q);
}
void TPartsOptionEdit::PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    if (TPartsBase* I = Inner()) I->PartsMouseMove(Shift, P, Q);
    if (FValue.Kind == 6 && FPartsLebelReflect && FPartsLebelReflect->Visible) FPartsLebelReflect->PartsMouseMove(Shift, P, Q);
}
void TPartsOptionEdit::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (TPartsBase* I = Inner()) {
        if (I->ActiveEnable()) I->DoChangeActive(true);
        I->PartsMouseDown(Button, Shift, P, Q);
    }
    if (FValue.Kind == 6 && FPartsLebelReflect && FPartsLebelReflect->Visible)
        FPartsLebelReflect->PartsMouseDown(Button, Shift, P, Q);
}
void TPartsOptionEdit::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (TPartsBase* I = Inner()) I->PartsMouseUp(Button, Shift, P, Q);
    if (FValue.Kind == 6 && FPartsLebelReflect && FPartsLebelReflect->Visible)
        FPartsLebelReflect->PartsMouseUp(Button, Shift, P, Q);
}
void TPartsOptionEdit::PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) {
    if (TPartsBase* I = Inner()) I->PartsMouseWheel(Shift, WheelDelta, P, Q);
}
void TPartsOptionEdit::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (TPartsBase* I = Inner()) I->PartsKeyDown(Key, KeyChar, Shift);
}
void TPartsOptionEdit::PartsKeyUp(uint16_t Key, TShiftState Shift) {
    if (TPartsBase* I = Inner()) I->PartsKeyUp(Key, Shift);
}
// The input method reaches only the text kinds.
void TPartsOptionEdit::PartsImeStart(void* Handle) {
    if (FValue.Kind == 4 || FValue.Kind == 6)
        if (TPartsBase* I = Inner()) I->PartsImeStart(Handle);
}
void TPartsOptionEdit::PartsImeExecute(void* Handle) {
    if (FValue.Kind == 4 || FValue.Kind == 6)
        if (TPartsBase* I = Inner()) I->PartsImeExecute(Handle);
}
void TPartsOptionEdit::PartsImeEnd(void* Handle) {
    if (FValue.Kind == 4 || FValue.Kind == 6)
        if (TPartsBase* I = Inner()) I->PartsImeEnd(Handle);
}
