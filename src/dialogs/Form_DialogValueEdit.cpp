// The edit always shows the selected line (after every button and every selection by mouse or
// key). Add inserts at the selection (at 0 on an empty list) and selects the new line; Del keeps
// the index (clamped) rather than jumping to line 0.

#include "dialogs/Form_DialogValueEdit.h"

#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"

// Edits a list of text lines on a private copy, which goes back to the caller only on OK. The
// selected index of the list box links the parts: typing writes to that line in both the copy and
// the list box, and a button changes the copy, after which Select reloads the list box and
// ShowSelected refills the edit. FShowing marks the refilling, so that text set by the code is not
// taken for typing.
TDialogValueEdit::TDialogValueEdit(TForm* AOwner)
    : TFormDialog(AOwner, u"TDialogValueEdit"), FValueTexts(std::make_unique<TStringList>()) {
    FPartsListBox = CreatePartsOf<TPartsListBox>();
    FPartsListBox->Name = u"List";
    FPartsListBox->Caption = u"項目の選択";
    FButtons.Create(*this, [this](TListButton Kind) { ButtonClick(Kind); });
    FPartsEdit = CreatePartsOf<TPartsEdit>();
    FPartsEdit->Name = u"Edit";
    FPartsEdit->Caption = u"選択項目の内容";
    // A selection by key or mouse shows its line in the edit.
    FPartsListBox->OnChangeCursorIndex = [this] {
        FPartsListBox->SelectIndex = FPartsListBox->CursorIndex();
        ShowSelected();
        FormPaintCue();
    };
    FPartsEdit->OnEdit = [this] {
        const int32_t S = FPartsListBox->SelectIndex;
        // The index test matters when nothing is selected: typed text then has no line to go to.
        if (FShowing || S < 0 || S >= FValueTexts->Count()) return;
        FValueTexts->Put(S, FPartsEdit->Text());
        FPartsListBox->SetItemText(S, FPartsEdit->Text());
        FormPaintCue();
    };
    DialogWidth96Dpi = 800;
    DialogHeight96Dpi = 450;
    BigTitleKind = dtkMiniRight;
    DialogButtonKind = dkOkCancel;
    ReflectCust();
}

// The header only forward declares TStringList, and deleting it through unique_ptr needs the
// complete type.
TDialogValueEdit::~TDialogValueEdit() = default;

void TDialogValueEdit::ReflectCust() {
    TFormDialog::ReflectCust();
    FButtons.ReflectIconFont();
}

void TDialogValueEdit::ShowSelected() {
    const int32_t S = FPartsListBox->SelectIndex;
    // Raised only around SetText, so a change it reports to OnEdit is not written back into the
    // lines.
    FShowing = true;
    FPartsEdit->SetText(S >= 0 && S < FValueTexts->Count() ? (*FValueTexts)[S] : String());
    FShowing = false;
    FButtons.Refresh(FValueTexts->Count(), S, 2);
}

void TDialogValueEdit::Select(int32_t Index) {
    // Loads the lines afresh with no selection, then selects. With Index -1 the selection stays
    // empty, and ShowSelected empties the edit.
    FPartsListBox->ReflectOption(lkListSelect, FValueTexts.get(), String(), String(), -1, {});
    if (Index >= 0) FPartsListBox->SelectIndexWithAdjust(Index);
    ShowSelected();
}

void TDialogValueEdit::ButtonClick(TListButton Kind) {
    const int32_t N = FValueTexts->Count();
    const int32_t S = FPartsListBox->SelectIndex;
    // The last line stays: a list of these settings is never emptied here.
    if (Kind == lbDel && N < 2) return;
    const int32_t Next = ApplyListButton(Kind, *FValueTexts, S, u"（新規項目）");
    // A negative result leaves without reloading, so selection, edit and focus stay as they were.
    if (Next < 0) return;
    Select(Next);
    SetActivePartsIndex(FPartsListBox->PartsIndex);
    FormPaintCue();
}

bool TDialogValueEdit::ExecuteDialogValueEdit(const RDialogInfo& DialogInfo, TStringList* ValueTexts) {
    ReflectDialogInfo(DialogInfo);
    AdjustFormWidth(Mes);
    // Edits go to this copy, so Cancel leaves the caller's list untouched.
    if (ValueTexts) *FValueTexts = *ValueTexts;
    RCust C = FPartsEdit->Cust();
    C.ReflectLineSpace(0.8f);
    C.ReflectFontName(u"BIZ UDゴシック");
    FPartsEdit->SetCust(C);
    Select(FValueTexts->Count() > 0 ? 0 : -1);
    if (ExecuteDialog(FPartsEdit->PartsIndex) != mrOk) return false;
    if (ValueTexts) *ValueTexts = *FValueTexts;
    return true;
}

void TDialogValueEdit::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // The edit is the last part the constructor makes, so once it exists the list and the buttons
    // do too.
    if (!FPartsEdit) return;
    const RCust& D = Cust();
    const RCust& L = FPartsListBox->Cust();
    const int32_t Top = TopPartsY + D.LineHeight / 2;
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    // With TopPartsY 100, a dialog line of 30, a list line of 24 and LineSpace 6, the list runs
    // from 115 to 346 and the edit starts at 406.
    FPartsListBox->SetAllRect(TRect{TopPartsX, Top, Right, TopPartsY + L.LineSpace + 10 * L.LineHeight});
    const int32_t EditTop = FPartsListBox->AllRect().Bottom + 2 * D.LineHeight;
    FPartsEdit->SetAllRect(TRect{TopPartsX, EditTop, Right, EditTop});
    // Comes last because the buttons are placed by the list's new rectangle.
    FButtons.PlaceAbove(*FPartsListBox, 2 * D.FontHeight, D.HeadSpace);
}

void TDialogValueEdit::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    const bool OnList = FPartsListBox->Include(P);
    TFormDialog::FormMouseDown(Button, Shift, P, Q);
    if (OnList && FPartsListBox->SelectIndex >= 0) {
        ShowSelected();
        // Set after the base has handled the click, so the focus ends on the edit and the chosen
        // line can be typed over at once.
        SetActivePartsIndex(FPartsEdit->PartsIndex);
    }
}
