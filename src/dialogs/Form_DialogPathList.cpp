/*
 * Lets the user edit an ordered list of folders through a list box and a row of sign buttons.
 * FPathList is the working copy: a button handler reads the selection from the box, changes
 * FPathList, then has ShowList refill the box from it. RefreshButtons comes after ShowList,
 * because it reads the selection back from the box. LoadPathList must run before the dialog is
 * shown, and StorePathList runs only after OK.
 */
#include "dialogs/Form_DialogPathList.h"

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Unit_DialogRule.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"

namespace {
// The desktop's icon font is not here: the buttons show plain signs of the dialog's font.
TPartsLabel* CreateIconButton(TFormParts* Form, const String& Name, const String& Sign, const String& Hint,
                              ESimple OnClick) {
    auto* P = CreateDialogParts<TPartsLabel>(Form, Name, u"");
    P->SetText(Sign);
    P->HoverBackVisible = true;
    P->HintText = Hint;
    P->OnMouseClick = std::move(OnClick);
    return P;
}
}  // namespace

TDialogPathList::TDialogPathList(TForm* AOwner) : TFormDialog(AOwner, u"TDialogPathList") {
    DialogWidth96Dpi = 700;
    DialogHeight96Dpi = 400;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniLeft;
    FPartsListBoxPathList = CreateDialogParts<TPartsListBox>(this, u"ListPath", u"フォルダ一覧");
    FPartsListBoxPathList->SetActiveEnable(true);
    // Which buttons apply depends on the selected row, so a cursor move has to recompute them.
    FPartsListBoxPathList->OnChangeCursorIndex = [this] { RefreshButtons(); };
    FPartsLabelAdd = CreateIconButton(this, u"Add", u"＋", u"追加", [this] { AddClick(); });
    FPartsLabelDel = CreateIconButton(this, u"Del", u"－", u"削除", [this] { DelClick(); });
    FPartsLabelUp = CreateIconButton(this, u"Up", u"▲", u"上へ", [this] { MoveClick(true); });
    FPartsLabelDown = CreateIconButton(this, u"Down", u"▼", u"下へ", [this] { MoveClick(false); });
}

TDialogPathList::~TDialogPathList() = default;

int32_t TDialogPathList::SelectedIndex() const {
    const int32_t I = FPartsListBoxPathList->SelectIndex;
    // An index outside FPathList counts as no selection, so callers can index with any result that
    // is not -1.
    return I >= 0 && I < static_cast<int32_t>(FPathList.size()) ? I : -1;
}

void TDialogPathList::ShowList(int32_t Selected) {
    TStringList Items;
    for (const String& S : FPathList) Items.Add(S);
    // An empty list has no row to select, so the request is replaced by -1; LoadPathList can
    // therefore ask for row 0 without looking at the count.
    FPartsListBoxPathList->ReflectOption(lkListSelect, &Items, u"", u"", FPathList.empty() ? -1 : Selected, AInteger());
}

void TDialogPathList::RefreshButtons() {
    const RPathListEnables E = PathListEnables(static_cast<int32_t>(FPathList.size()), SelectedIndex());
    FPartsLabelDel->Enable = E.Del;
    FPartsLabelUp->Enable = E.Up;
    FPartsLabelDown->Enable = E.Down;
}

void TDialogPathList::LoadPathList(const TStringList& PathList) {
    BigTitleText = u"フォルダリスト";
    BigTitleKind = dtkMiniLeft;
    Mes = u"フォルダ一覧を編集してください。";
    FPathList.clear();
    for (int32_t i = 0; i < PathList.Count(); ++i) FPathList.push_back(PathList[i]);
    ShowList(0);
    RefreshButtons();
}

void TDialogPathList::StorePathList(TStringList& PathList) const {
    PathList.Clear();
    for (const String& S : FPathList) PathList.Add(S);
}

bool TDialogPathList::ExecuteDialogPathList(TStringList& PathList) {
    LoadPathList(PathList);
    if (ExecuteDialog(FPartsListBoxPathList->PartsIndex) != mrOk) return false;
    StorePathList(PathList);
    return true;
}

void TDialogPathList::AddClick() {
    int32_t Selected = SelectedIndex();
    // The picker starts from the selected folder, or from an empty string when no row is selected.
    // A cancel leaves FPathList as it was.
    String Folder = Selected >= 0 ? FPathList[static_cast<size_t>(Selected)] : String();
    if (ExecuteSelectFolder(Folder)) {
        PathListAdd(FPathList, Selected, Folder);
        ShowList(Selected);
    }
    RefreshButtons();
    FormPaintCue();
}

void TDialogPathList::DelClick() {
    int32_t Selected = SelectedIndex();
    PathListDel(FPathList, Selected);
    ShowList(Selected);
    RefreshButtons();
    FPartsListBoxPathList->ChangeActive(true);
    FormPaintCue();
}

void TDialogPathList::MoveClick(bool IsUp) {
    int32_t Selected = SelectedIndex();
    PathListMove(FPathList, Selected, IsUp);
    ShowList(Selected);
    RefreshButtons();
    FPartsListBoxPathList->ChangeActive(true);
    FormPaintCue();
}

void TDialogPathList::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // The down button is created last, so once it exists the list and the other buttons do too.
    if (!FPartsLabelDown) return;
    const RCust& C = Cust();
    FPartsListBoxPathList->SetAllRect(TRect{TopPartsX, TopPartsY, ButtonLeftPosition - ButtonMarginX,
                                            H - 2 * ButtonMarginX});
    const TRect L = FPartsListBoxPathList->AllRect();
    const int32_t S = 2 * C.FontHeight;
    const int32_t Top = L.Bottom + C.LineSpace;
    // The buttons are laid from right to left. With L.Right 500, HeadSpace 6 and FontHeight 20, S
    // is 40: down spans 454 to 494, up 408 to 448 and delete 362 to 402. Add follows after a gap
    // of HalfFontHeight instead.
    int32_t Right = L.Right - C.HeadSpace;
    FPartsLabelDown->SetAllRect(TRect{Right - S, Top, Right, Top + S});
    Right -= S + C.HeadSpace;
    FPartsLabelUp->SetAllRect(TRect{Right - S, Top, Right, Top + S});
    Right -= S + C.HeadSpace;
    FPartsLabelDel->SetAllRect(TRect{Right - S, Top, Right, Top + S});
    Right -= S + C.HalfFontHeight;
    FPartsLabelAdd->SetAllRect(TRect{Right - S, Top, Right, Top + S});
}
