/*
 * Lets the user build a toolbar's command list out of the list of all commands. The icon labels
 * run steps that edit the toolbar list box and FToolbarCommandNameTexts together, so that line n
 * of one always belongs to line n of the other. Each step ends in AfterStep, which makes the
 * toolbar list active and works out again which labels are enabled. The caller's lists are copied
 * in at the start and written back only when the dialog closes with OK.
 */
#include "dialogs/Form_DialogToolbarCustomize.h"

#include "base/Unit_TypeInfo.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"

TDialogToolbarCustomize::TDialogToolbarCustomize(TForm* AOwner)
    : TFormDialog(AOwner, u"TDialogToolbarCustomize"),
      FToolbarCommandNameTexts(std::make_unique<TStringList>()),
      FAllCommandNameTexts(std::make_unique<TStringList>()) {
    const auto MakeList = [this](const char16_t* Name, const char16_t* Caption) {
        TPartsListBox* List = CreatePartsOf<TPartsListBox>();
        List->Name = Name;
        List->Caption = Caption;
        List->SetActiveEnable(true);
        List->NameIsIconStr = true;
        // The selection follows the cursor, since the steps and RefreshButtons work from
        // SelectIndex.
        List->OnChangeCursorIndex = [this, List] {
            List->SelectIndex = List->CursorIndex();
            RefreshButtons();
        };
        return List;
    };
    FPartsListBoxToolbarCommand = MakeList(u"ToolbarCommand", u"ツールバーコマンド");
    FPartsListBoxAllCommand = MakeList(u"CommandList", u"コマンド一覧");
    const auto MakeIcon = [this](char16_t Glyph, const char16_t* Hint, void (TDialogToolbarCustomize::*Step)()) {
        TPartsLabel* Label = CreatePartsOf<TPartsLabel>();
        Label->SetText(String(1, Glyph));
        Label->HintText = Hint;
        Label->HoverBackVisible = true;
        // Enable is tested at the click, so a step runs only in a state for which RefreshButtons
        // has allowed it.
        Label->OnMouseClick = [this, Label, Step] {
            if (Label->Enable) (this->*Step)();
        };
        return Label;
    };
    FPartsLabelTop = MakeIcon(0xE11C, u"先頭へ", &TDialogToolbarCustomize::MoveTop);
    FPartsLabelUp = MakeIcon(0xE74A, u"上へ", &TDialogToolbarCustomize::MoveUp);
    FPartsLabelDown = MakeIcon(0xE74B, u"下へ", &TDialogToolbarCustomize::MoveDown);
    FPartsLabelBottom = MakeIcon(0xE118, u"末尾へ", &TDialogToolbarCustomize::MoveBottom);
    FPartsLabelAdd = MakeIcon(0xF8AA, u"追加", &TDialogToolbarCustomize::Add);
    FPartsLabelDel = MakeIcon(0xF8AB, u"削除", &TDialogToolbarCustomize::Del);
    DialogWidth96Dpi = 820;
    DialogHeight96Dpi = 600;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkBig;
}

TDialogToolbarCustomize::~TDialogToolbarCustomize() = default;

void TDialogToolbarCustomize::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // This label is the last part the constructor creates; once it is set, the lists and the other
    // labels exist too.
    if (!FPartsLabelDel) return;
    const RCust& C = Cust();
    const int32_t W = static_cast<int32_t>((ButtonLeftPosition - TopPartsX - 3 * ButtonMarginX) * 0.54);
    const int32_t Bottom = Height - 2 * ButtonMarginX;
    const TRect Toolbar{TopPartsX, TopPartsY, TopPartsX + W, Bottom};
    FPartsListBoxToolbarCommand->SetAllRect(Toolbar);
    FPartsListBoxAllCommand->SetAllRect(TRect{Toolbar.Right + ButtonMarginX, TopPartsY, Toolbar.Right + ButtonMarginX + W, Bottom});
    const int32_t G = static_cast<int32_t>(C.FontHeight * 2);
    const int32_t Top = Bottom + C.LineSpace;
    // Squares placed leftwards from the toolbar list's right edge, each ending Gap before the last.
    const auto Place = [&](TPartsLabel* Label, int32_t Right, int32_t Gap) {
        const int32_t R = Right - Gap;
        Label->SetAllRect(TRect{R - G, Top, R, Top + G});
        return R - G;
    };
    // Each call returns the left edge of its square, from which the next one is measured. With
    // squares of 32, a HeadSpace of 4 and a right edge of 400, Bottom takes 364 to 396 and Down
    // 328 to 360. From left to right the row reads Add, Del, Top, Up, Down, Bottom.
    int32_t X = Place(FPartsLabelBottom, Toolbar.Right, C.HeadSpace);
    X = Place(FPartsLabelDown, X, C.HeadSpace);
    X = Place(FPartsLabelUp, X, C.FontHeight / 2);
    X = Place(FPartsLabelTop, X, C.FontHeight / 2);
    X = Place(FPartsLabelDel, X, C.HeadSpace);
    Place(FPartsLabelAdd, X, C.FontHeight / 2);
}

void TDialogToolbarCustomize::RefreshButtons() {
    const TPartsListBox* T = FPartsListBoxToolbarCommand;
    const TPartsListBox* A = FPartsListBoxAllCommand;
    const int32_t N = T->ItemCount(), S = T->SelectIndex;
    // Deleting and moving act on the toolbar list and are offered only while it is the active
    // part. Adding needs just a selection in the list of all commands.
    const bool Active = ActivePartsIndex() == T->PartsIndex;
    FPartsLabelAdd->Enable = A->SelectIndex >= 0 && A->SelectIndex < A->ItemCount();
    FPartsLabelDel->Enable = Active && S >= 0 && S < N;
    // With three items, index 0 can only go down, index 2 only up, and index 1 both ways. A
    // selection of -1 fails these tests.
    FPartsLabelTop->Enable = FPartsLabelUp->Enable = Active && N >= 2 && S > 0 && S < N;
    FPartsLabelDown->Enable = FPartsLabelBottom->Enable = Active && N >= 2 && S >= 0 && S < N - 1;
    FormPaintCue();
}

void TDialogToolbarCustomize::AfterStep() {
    // Must come before RefreshButtons, which reads the active part; otherwise the delete and move
    // labels could stay disabled after an Add from the other list.
    SetActivePartsIndex(FPartsListBoxToolbarCommand->PartsIndex);
    RefreshButtons();
}

void TDialogToolbarCustomize::Add() {
    const TPartsListBox* A = FPartsListBoxAllCommand;
    const int32_t S = A->SelectIndex;
    // The index has to fit the name list as well, because the caption and the name are taken from
    // the same line. A command that is already on the toolbar is added once more.
    if (S >= 0 && S < A->ItemCount() && S < FAllCommandNameTexts->Count()) {
        TPartsListBox* T = FPartsListBoxToolbarCommand;
        T->Add(A->GetItemText(S));
        FToolbarCommandNameTexts->Add(FAllCommandNameTexts->Strings(S));
        // The new line becomes the selection, ready to be moved from the end to its place.
        T->SelectIndex = T->ItemCount() - 1;
        T->SetCursorIndex(T->SelectIndex);
    }
    AfterStep();
}

void TDialogToolbarCustomize::Del() {
    TPartsListBox* T = FPartsListBoxToolbarCommand;
    const int32_t S = T->SelectIndex;
    if (S >= 0 && S < T->ItemCount()) {
        T->Del(S);
        FToolbarCommandNameTexts->Delete(S);
        // An index past the end drops to the last item: 2 with two items left becomes 1, and with
        // none left it becomes -1, no selection.
        if (T->SelectIndex >= T->ItemCount()) T->SelectIndex = T->ItemCount() - 1;
        T->SetCursorIndex(T->SelectIndex);
    }
    AfterStep();
}

void TDialogToolbarCustomize::Move(int32_t From, int32_t To) {
    TPartsListBox* T = FPartsListBoxToolbarCommand;
    const int32_t N = T->ItemCount();
    // The four move steps pass their targets unchecked and rely on this test. Moving up from index
    // 0 asks for -1, and moving down with nothing selected starts from -1; both leave the lists
    // alone and only run AfterStep.
    if (From >= 0 && From < N && To >= 0 && To < N && From != To) {
        T->Move(From, To);
        // The names move the same way (the lines between shift by one).
        const String Name = FToolbarCommandNameTexts->Strings(From);
        // To is the position in the finished list, so it needs no correction after the deletion:
        // moving 0 to 2 in A B C D leaves B C D, then B C A D.
        FToolbarCommandNameTexts->Delete(From);
        FToolbarCommandNameTexts->Insert(To, Name);
        T->SelectIndex = To;
        T->SetCursorIndex(To);
    }
    AfterStep();
}

void TDialogToolbarCustomize::MoveTop() { Move(FPartsListBoxToolbarCommand->SelectIndex, 0); }
void TDialogToolbarCustomize::MoveUp() {
    Move(FPartsListBoxToolbarCommand->SelectIndex, FPartsListBoxToolbarCommand->SelectIndex - 1);
}
void TDialogToolbarCustomize::MoveDown() {
    Move(FPartsListBoxToolbarCommand->SelectIndex, FPartsListBoxToolbarCommand->SelectIndex + 1);
}
void TDialogToolbarCustomize::MoveBottom() {
    Move(FPartsListBoxToolbarCommand->SelectIndex, FPartsListBoxToolbarCommand->ItemCount() - 1);
}

bool TDialogToolbarCustomize::ExecuteDialogToolbarCustomize(
    const RDialogInfo& DialogInfo, TStringList& ToolbarCommandCaptionTexts, TStringList& ToolbarCommandNameTexts,
    const TStringList& AllCommandCaptionTexts, const TStringList& AllCommandNameTexts,
    const EMethodCustomDrawMenuIcon& OnCustomDrawMenuIcon) {
    // Each name belongs to the caption line of the same number; lists that do not match cannot
    // be edited line for line.
    if (ToolbarCommandCaptionTexts.Count() != ToolbarCommandNameTexts.Count() ||
        AllCommandCaptionTexts.Count() != AllCommandNameTexts.Count())
        return false;
    // Only the title and the message are taken from the caller; the other options keep what Init
    // gives them, apart from the title kind.
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = DialogInfo.BigTitle;
    Info.Mes = DialogInfo.Mes;
    Info.BigTitleKind = dtkBig;
    ReflectDialogInfo(Info);
    // The steps edit this private copy, so a cancelled dialog leaves the caller's names as they
    // were.
    FToolbarCommandNameTexts->Clear();
    FToolbarCommandNameTexts->AddStrings(ToolbarCommandNameTexts);
    FAllCommandNameTexts->Clear();
    FAllCommandNameTexts->AddStrings(AllCommandNameTexts);
    FPartsListBoxToolbarCommand->ReflectOption(lkListNameValueSelect, &ToolbarCommandCaptionTexts, String(), String(),
                                               -1, {});
    FPartsListBoxAllCommand->ReflectOption(lkListNameValueSelect, &AllCommandCaptionTexts, String(), String(), -1, {});
    // Both lists open without a cursor, so an earlier run's position is not carried over.
    for (TPartsListBox* List : {FPartsListBoxToolbarCommand, FPartsListBoxAllCommand}) {
        List->OnCustomDrawMenuIcon = OnCustomDrawMenuIcon;
        List->SetCursorIndex(-1);
    }
    for (TPartsLabel* Label :
         {FPartsLabelTop, FPartsLabelUp, FPartsLabelDown, FPartsLabelBottom, FPartsLabelAdd, FPartsLabelDel})
        Label->FontName = IconFontName;
    // Made active before RefreshButtons, whose result depends on the active part.
    SetActivePartsIndex(FPartsListBoxToolbarCommand->PartsIndex);
    RefreshButtons();
    // Any result but mrOk returns before the caller's lists are touched.
    if (ExecuteDialog(FPartsListBoxToolbarCommand->PartsIndex) != mrOk) return false;
    // Captions and names are replaced together, which keeps their line numbers matched for the
    // caller and for the count check of the next run.
    const TStringList Lines = FPartsListBoxToolbarCommand->ItemTexts();
    ToolbarCommandCaptionTexts.Clear();
    ToolbarCommandCaptionTexts.AddStrings(Lines);
    ToolbarCommandNameTexts.Clear();
    ToolbarCommandNameTexts.AddStrings(*FToolbarCommandNameTexts);
    return true;
}
