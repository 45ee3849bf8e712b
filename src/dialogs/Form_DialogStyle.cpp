/*
 * Two modal dialogs that work on lists of style names. The selection dialog keeps the full name
 * and category lists, shows the rows that pass the category filter, and turns the chosen row back
 * into a place in the full list through FShownIndexes. The editing dialog links three list boxes
 * by name: a check in the built-in or custom list adds or removes that name in the tab list, whose
 * order the icon steps change. Renames and copies are gathered in FChanges as they happen. Both
 * dialogs work on their own copies and write to the caller's variables only after OK.
 */
#include "dialogs/Form_DialogStyle.h"

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Execute.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"

namespace {

// Loads Lines into List with no selection, then selects line 0 with the cursor there when any.
void LoadList(TPartsListBox* List, TListBoxKind Kind, const TStringList* Lines, const AInteger& Checks) {
    // Stands in for a null Lines, so the list box is emptied rather than left with the rows of an
    // earlier run.
    TStringList Empty;
    List->ReflectOption(Kind, Lines ? Lines : &Empty, String(), String(), -1, Checks);
    if (List->ItemCount() > 0) {
        List->SelectIndex = 0;
        List->SetCursorIndex(0);
    }
}

}  // namespace

// --- Selection -----------------------------------------------------------------------------------

TDialogStyleSelect::TDialogStyleSelect(TForm* AOwner)
    : TFormDialog(AOwner, u"TDialogStyleSelect"),
      FStyleNameTexts(std::make_unique<TStringList>()),
      FCategoryOfStyleTexts(std::make_unique<TStringList>()) {
    FPartsLabelDropCategory = CreatePartsOf<TPartsLabelDrop>();
    FPartsLabelDropCategory->Name = u"Category";
    FPartsLabelDropCategory->Caption = u"分類";
    // The clicked item is not needed: Filter reads the category from the drop's own text.
    FPartsLabelDropCategory->OnDropMenuClick = [this](const RMenuItem&) { Filter(); };
    FPartsListBoxStyleName = CreatePartsOf<TPartsListBox>();
    FPartsListBoxStyleName->Name = u"Default";
    FPartsListBoxStyleName->Caption = u"スタイル";
    FPartsListBoxStyleName->SetActiveEnable(true);
    // The row the keys move to is the choice.
    FPartsListBoxStyleName->OnChangeCursorIndex = [this] {
        // GetButton1Enable and the final result both look at SelectIndex, so it has to follow the
        // cursor before the repaint.
        FPartsListBoxStyleName->SelectIndex = FPartsListBoxStyleName->CursorIndex();
        FormPaintCue();
    };
    DialogWidth96Dpi = 600;
    DialogHeight96Dpi = 600;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniRight;
}

// Defined here and not in the header, where TStringList is only declared: the unique_ptr members
// need the complete type to delete it.
TDialogStyleSelect::~TDialogStyleSelect() = default;

void TDialogStyleSelect::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // A resize can be asked for before the parts exist. The list box is created after the drop, so
    // testing it covers both.
    if (!FPartsListBoxStyleName) return;
    const TRect Drop{TopPartsX, TopPartsY, ButtonLeftPosition - ButtonMarginX,
                     TopPartsY + static_cast<int32_t>(Cust().FontHeight * 2)};
    FPartsLabelDropCategory->SetAllRect(Drop);
    FPartsListBoxStyleName->SetAllRect(
        TRect{Drop.Left, Drop.Bottom + 2 * Cust().LineHeight, Drop.Right, Height - 2 * ButtonMarginX});
}

bool TDialogStyleSelect::GetButton1Enable() {
    // A filter that leaves no line cannot confirm.
    const int32_t S = FPartsListBoxStyleName->SelectIndex;
    // FShownIndexes has one entry for each row shown, so its size is the row count. With an empty
    // filter result no index passes.
    return S >= 0 && S < static_cast<int32_t>(FShownIndexes.size());
}

// Rebuilds the rows and FShownIndexes side by side; they must stay the same length and order. If
// only styles 1 and 3 match, FShownIndexes is {1, 3}, and row 1 stands for style 3. The choice
// goes back to the first row, whatever was selected before.
void TDialogStyleSelect::Filter() {
    const String Category = FPartsLabelDropCategory->Text();
    TStringList Lines;
    FShownIndexes.clear();
    for (int32_t i = 0; i < FStyleNameTexts->Count(); ++i) {
        // A style may carry several categories in one text.
        if (Category != u"すべて" && FCategoryOfStyleTexts->Strings(i).find(Category) == String::npos) continue;
        Lines.Add(FStyleNameTexts->Strings(i));
        FShownIndexes.push_back(i);
    }
    FPartsListBoxStyleName->ReflectOption(lkListSelect, &Lines, String(), String(), -1, {});
    if (Lines.Count() > 0) {
        FPartsListBoxStyleName->SelectIndex = 0;
        FPartsListBoxStyleName->SetCursorIndex(0);
    }
    FormPaintCue();
}

// The two lists are parallel: entry i of the categories belongs to entry i of the names, which is
// why unequal lengths are refused before anything is shown. StyleIndex also gives the row selected
// at the start; out of range, no row is selected and GetButton1Enable answers false until one is.
bool TDialogStyleSelect::ExecuteDialogStyleSelect(const RDialogInfo& DialogInfo, const TStringList& AllStyleNameTexts,
                                                  const TStringList& AllStyleCategoryTexts,
                                                  const String& AllCategoryNameCommaText, int32_t& StyleIndex) {
    if (AllStyleNameTexts.Count() != AllStyleCategoryTexts.Count()) return false;
    // Only the title and the message are taken from the caller; the other settings stay as Init
    // leaves them, apart from the title kind set here.
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = DialogInfo.BigTitle;
    Info.Mes = DialogInfo.Mes;
    Info.BigTitleKind = dtkMiniRight;
    ReflectDialogInfo(Info);
    // Filter reads these lists again on each category change during the run, so the dialog holds
    // its own copies.
    FStyleNameTexts->Clear();
    FStyleNameTexts->AddStrings(AllStyleNameTexts);
    FCategoryOfStyleTexts->Clear();
    FCategoryOfStyleTexts->AddStrings(AllStyleCategoryTexts);
    FPartsLabelDropCategory->ReflectOption(AllCategoryNameCommaText, nullptr, 0);
    // No category is applied at the start, so row and style numbers are the same. This is what
    // lets StyleIndex be used directly as a row below.
    FShownIndexes.clear();
    for (int32_t i = 0; i < FStyleNameTexts->Count(); ++i) FShownIndexes.push_back(i);
    FPartsListBoxStyleName->ReflectOption(lkListSelect, FStyleNameTexts.get(), String(), String(), -1, {});
    if (FStyleNameTexts->Count() > 0 && StyleIndex >= 0 && StyleIndex < FStyleNameTexts->Count()) {
        FPartsListBoxStyleName->SelectIndex = StyleIndex;
        FPartsListBoxStyleName->SetCursorIndex(StyleIndex);
    }
    if (ExecuteDialog(FPartsListBoxStyleName->PartsIndex) != mrOk) return false;
    // The row is tested again before it is used as an index. Without a valid row the result is
    // false and StyleIndex keeps its value.
    const int32_t S = FPartsListBoxStyleName->SelectIndex;
    if (S < 0 || S >= static_cast<int32_t>(FShownIndexes.size())) return false;
    StyleIndex = FShownIndexes[static_cast<size_t>(S)];
    return true;
}

// --- Editing -------------------------------------------------------------------------------------

TDialogStyleEdit::TDialogStyleEdit(TForm* AOwner)
    : TFormDialog(AOwner, u"TDialogStyleEdit"),
      FDefaultStyleTexts(std::make_unique<TStringList>()),
      FCustomStyleTexts(std::make_unique<TStringList>()) {
    // The three lists share this setup and differ afterwards only in their handlers. The parts are
    // reached later through the raw pointers stored in the fields.
    const auto MakeList = [this](const char16_t* Name, const char16_t* Caption) {
        TPartsListBox* List = CreatePartsOf<TPartsListBox>();
        List->Name = Name;
        List->Caption = Caption;
        List->SetActiveEnable(true);
        return List;
    };
    FPartsListBoxTabStyle = MakeList(u"StyleTab", u"StyleTab");
    // Moving the cursor selects the row, and the icons that may be used depend on that row, so
    // both are brought up to date together.
    FPartsListBoxTabStyle->OnChangeCursorIndex = [this] {
        FPartsListBoxTabStyle->SelectIndex = FPartsListBoxTabStyle->CursorIndex();
        RefreshButtons();
    };
    FPartsListBoxDefaultStyle = MakeList(u"DefaultStyle", u"デフォルトスタイル");
    FPartsListBoxCustomStyle = MakeList(u"CustomStyle", u"カスタムスタイル");
    for (TPartsListBox* List : {FPartsListBoxDefaultStyle, FPartsListBoxCustomStyle}) {
        // OnCheck passes no row, so the row is left in SelectIndex here for OnCheck to pick up.
        // The bool is not written: this handler only notes the row and does not decide about the
        // change.
        List->OnCheckChangeEnable = [List](int32_t ItemIndex, bool&) {
            // The check itself lands after this; the step runs when it has.
            List->SelectIndex = ItemIndex;
        };
        List->OnCheck = [this, List] { CheckChanged(List, List->SelectIndex); };
        List->OnChangeCursorIndex = [this, List] {
            List->SelectIndex = List->CursorIndex();
            RefreshButtons();
        };
    }
    // Ties an icon label to one step through a member pointer. Enable is tested at the time of the
    // click, so a label switched off by RefreshButtons does nothing.
    const auto MakeIcon = [this](const char16_t* Name, char16_t Glyph, const char16_t* Hint, void (TDialogStyleEdit::*Step)()) {
        TPartsLabel* Label = CreatePartsOf<TPartsLabel>();
        Label->Name = Name;
        Label->SetText(String(1, Glyph));
        Label->HintText = Hint;
        Label->HoverBackVisible = true;
        Label->OnMouseClick = [this, Label, Step] {
            if (Label->Enable) (this->*Step)();
        };
        return Label;
    };
    FPartsLabelTop = MakeIcon(u"Top", 0xE11C, u"先頭へ", &TDialogStyleEdit::MoveTop);
    FPartsLabelUp = MakeIcon(u"Up", 0xE74A, u"上へ", &TDialogStyleEdit::MoveUp);
    FPartsLabelDown = MakeIcon(u"Down", 0xE74B, u"下へ", &TDialogStyleEdit::MoveDown);
    FPartsLabelBottom = MakeIcon(u"Bottom", 0xE118, u"末尾へ", &TDialogStyleEdit::MoveBottom);
    FPartsLabelStyleDuplicate = MakeIcon(u"StyleDuplicate", 0xF5EF, u"複製", &TDialogStyleEdit::StyleDuplicate);
    FPartsLabelStyleNameChange =
        MakeIcon(u"StyleNameChange", 0xE104, u"名前の変更", &TDialogStyleEdit::StyleNameChange);
    DialogWidth96Dpi = 900;
    DialogHeight96Dpi = 600;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniRight;
    // Only now do all the labels exist, so this call is the one that gives them the icon font;
    // ReflectCust returns early before that.
    ReflectCust();
}

TDialogStyleEdit::~TDialogStyleEdit() = default;

void TDialogStyleEdit::ReflectCust() {
    TFormDialog::ReflectCust();
    // The rename label is created last, so when it is there the other five are too. FormResize
    // relies on the same test.
    if (!FPartsLabelStyleNameChange) return;
    // The glyphs are code points of the icon font and would not show as icons in the text font, so
    // the font is set again after each base call.
    for (TPartsLabel* Label : {FPartsLabelTop, FPartsLabelUp, FPartsLabelDown, FPartsLabelBottom,
                               FPartsLabelStyleDuplicate, FPartsLabelStyleNameChange})
        Label->FontName = IconFontName;
}

void TDialogStyleEdit::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (!FPartsLabelStyleNameChange) return;
    const RCust& C = Cust();
    // Three columns with three margins. With TopPartsX 10, ButtonMarginX 10 and ButtonLeftPosition
    // 760, Third is (760 - 10 - 30) / 3 = 240, and the columns run 10 to 250, 260 to 500 and 510
    // to 750. The last one takes its right edge from the buttons, so it absorbs what the division
    // drops.
    const int32_t Third = (ButtonLeftPosition - TopPartsX - 3 * ButtonMarginX) / 3;
    const int32_t Bottom = Height - 2 * ButtonMarginX;
    const TRect Tab{TopPartsX, TopPartsY, TopPartsX + Third, Bottom};
    const TRect Default{Tab.Right + ButtonMarginX, TopPartsY, Tab.Right + ButtonMarginX + Third, Bottom};
    const TRect Custom{Default.Right + ButtonMarginX, TopPartsY, ButtonLeftPosition - ButtonMarginX, Bottom};
    FPartsListBoxTabStyle->SetAllRect(Tab);
    FPartsListBoxDefaultStyle->SetAllRect(Default);
    FPartsListBoxCustomStyle->SetAllRect(Custom);
    // The icons are squares of twice the font height in a row just under the lists.
    const int32_t G = static_cast<int32_t>(C.FontHeight * 2);
    const int32_t Top = Bottom + C.LineSpace;
    // Squares placed leftwards, each ending Gap before the right edge given.
    const auto Place = [&](TPartsLabel* Label, int32_t Right, int32_t Gap) {
        // Returns the left edge of the square, which is the right edge for the next call. With
        // Right 250, Gap 5 and G 30 the square runs from 215 to 245 and 215 comes back.
        const int32_t R = Right - Gap;
        Label->SetAllRect(TRect{R - G, Top, R, Top + G});
        return R - G;
    };
    // Placed from the right, so on screen the order reads Top, Up, Down, Bottom.
    int32_t X = Place(FPartsLabelBottom, Tab.Right, C.HeadSpace);
    X = Place(FPartsLabelDown, X, C.HeadSpace);
    X = Place(FPartsLabelUp, X, C.FontHeight / 2);
    Place(FPartsLabelTop, X, C.FontHeight / 2);
    // Both icons stand under the custom list, where a copy appears, although Duplicate takes its
    // source from the built-in list.
    X = Place(FPartsLabelStyleDuplicate, Custom.Right, C.HeadSpace);
    Place(FPartsLabelStyleNameChange, X, C.HeadSpace);
}

// Derives the state of each icon from the current selections, so it has to run after any change to
// a selection or a row count. With three tab rows, row 0 allows only Down and Bottom, row 2 only
// Top and Up, and row 1 all four. A single row or no selection allows none.
void TDialogStyleEdit::RefreshButtons() {
    const int32_t N = FPartsListBoxTabStyle->ItemCount(), S = FPartsListBoxTabStyle->SelectIndex;
    FPartsLabelTop->Enable = FPartsLabelUp->Enable = N >= 2 && S >= 1 && S < N;
    FPartsLabelDown->Enable = FPartsLabelBottom->Enable = N >= 2 && S >= 0 && S < N - 1;
    // Only custom styles are renamed: a built-in style keeps its name, by which the style list,
    // stored tab lists and documents find it (renamed, the tab would name a style the list does
    // not hold). Copies are made of built-in styles, so Duplicate follows the built-in list's
    // selection; tied to the custom list, no first copy could ever be made.
    const int32_t CS = FPartsListBoxCustomStyle->SelectIndex;
    FPartsLabelStyleNameChange->Enable = CS >= 0 && CS < FPartsListBoxCustomStyle->ItemCount();
    const int32_t DS = FPartsListBoxDefaultStyle->SelectIndex;
    FPartsLabelStyleDuplicate->Enable = DS >= 0 && DS < FPartsListBoxDefaultStyle->ItemCount();
    FormPaintCue();
}

// The common way to set the tab row from code: selection, cursor, scroll position and icons stay
// in step. An index of -1, as after the last name is removed, clears the selection and leaves the
// cursor alone.
void TDialogStyleEdit::SelectTab(int32_t Index) {
    FPartsListBoxTabStyle->SelectIndex = Index;
    if (Index >= 0) {
        FPartsListBoxTabStyle->SetCursorIndex(Index);
        FPartsListBoxTabStyle->AdjustScroll(false);
    }
    RefreshButtons();
}

// Runs after the check has landed, so List->Checks() already holds the new state and tells whether
// the name joins or leaves. The tab row is found by name, because row numbers differ between the
// lists.
void TDialogStyleEdit::CheckChanged(TPartsListBox* List, int32_t ItemIndex) {
    if (ItemIndex < 0 || ItemIndex >= List->ItemCount()) return;
    // A check adds or removes its own name only; the other tab lines stay as they are (emptying
    // the tab first, when it has as many lines as the checked list, would lose the user's order).
    const String Name = List->GetItemText(ItemIndex);
    TPartsListBox* Tab = FPartsListBoxTabStyle;
    int32_t Select = Tab->SelectIndex;
    // A newly checked name goes to the end of the tab and is selected, ready to be moved with the
    // icons.
    if (IntegerExists(ItemIndex, List->Checks())) {
        Tab->Add(Name);
        Select = Tab->ItemCount() - 1;
    } else {
        const int32_t At = Tab->ItemTexts().IndexOf(Name);
        if (At >= 0) {
            Tab->Del(At);
            // The row that moves up into the gap is selected, or the new last row when the end was
            // removed. Removing row 2 of three leaves two rows and selects 1; removing the only
            // row gives -1.
            Select = At < Tab->ItemCount() ? At : Tab->ItemCount() - 1;
        }
    }
    SelectTab(Select);
}

// Uses Move and not Exchange, since the name passes over several rows at once and must not swap
// places with the first one. The selection follows the moved name.
void TDialogStyleEdit::MoveTop() {
    TPartsListBox* Tab = FPartsListBoxTabStyle;
    const int32_t S = Tab->SelectIndex;
    if (S > 0 && S < Tab->ItemCount()) {
        Tab->Move(S, 0);
        SelectTab(0);
    }
    // The click was on an icon; the tab list becomes the active part again even when nothing
    // moved, so the keys go on working there.
    SetActivePartsIndex(Tab->PartsIndex);
    RefreshButtons();
}

void TDialogStyleEdit::MoveUp() {
    TPartsListBox* Tab = FPartsListBoxTabStyle;
    const int32_t S = Tab->SelectIndex;
    // Row 0 has no row above it, and -1 means no selection; both fail the test. The step checks
    // this itself because it can be called without a click on the label.
    if (S > 0 && S < Tab->ItemCount()) {
        Tab->Exchange(S, S - 1);
        SelectTab(S - 1);
    }
    SetActivePartsIndex(Tab->PartsIndex);
    RefreshButtons();
}

void TDialogStyleEdit::MoveDown() {
    TPartsListBox* Tab = FPartsListBoxTabStyle;
    const int32_t S = Tab->SelectIndex, N = Tab->ItemCount();
    // The last row has none below it. In an empty list N - 1 is -1 and S is -1, so the first half
    // of the test stops it.
    if (S >= 0 && S < N - 1) {
        Tab->Exchange(S, S + 1);
        SelectTab(S + 1);
    }
    SetActivePartsIndex(Tab->PartsIndex);
    RefreshButtons();
}

void TDialogStyleEdit::MoveBottom() {
    TPartsListBox* Tab = FPartsListBoxTabStyle;
    const int32_t S = Tab->SelectIndex, N = Tab->ItemCount();
    // N is taken before the move, which does not change the count, so N - 1 is the last row both
    // as the target and as the new selection.
    if (S >= 0 && S < N - 1) {
        Tab->Move(S, N - 1);
        SelectTab(N - 1);
    }
    SetActivePartsIndex(Tab->PartsIndex);
    RefreshButtons();
}

// Both lists are searched because tab rows, checks and recorded changes refer to a style by its
// name alone; the same name in two lists could not be told apart.
bool TDialogStyleEdit::NameExists(const String& Name) const {
    return FPartsListBoxDefaultStyle->ItemTexts().IndexOf(Name) >= 0 ||
           FPartsListBoxCustomStyle->ItemTexts().IndexOf(Name) >= 0;
}

// Asks once and does not repeat the question after a refusal. Confirming Old unchanged is refused
// as well, since that name is already in one of the lists.
String TDialogStyleEdit::AskNewName(const String& Old) {
    RDialogInfo Info;
    Info.Init();
    Info.BigTitleKind = dtkMiniLeft;
    Info.Mes = u"新しいスタイル名を入力してください。";
    String Name = Old;
    if (!ExecuteDialogString(this, Info, nullptr, Name) || Name.empty()) return String();
    if (NameExists(Name)) {
        ::ExecuteDialogMes(this, u"\"" + Name + u"\"はすでに存在します。");
        return String();
    }
    return Name;
}

void TDialogStyleEdit::StyleNameChange() {
    // Custom styles only, also while the built-in list is active (see RefreshButtons).
    TPartsListBox* Source = FPartsListBoxCustomStyle;
    const int32_t S = Source->SelectIndex;
    if (S < 0 || S >= Source->ItemCount()) return;
    const String Old = Source->GetItemText(S);
    const String New = AskNewName(Old);
    if (New.empty()) return;
    Source->SetItemText(S, New);
    // A style shown in the tab is renamed there too and keeps its place; otherwise a later uncheck
    // would look for the new name and not find its row. A style that is not in the tab gives -1
    // and leaves the tab as it is.
    const int32_t T = FPartsListBoxTabStyle->ItemTexts().IndexOf(Old);
    if (T >= 0) {
        FPartsListBoxTabStyle->SetItemText(T, New);
        SelectTab(T);
    }
    // Order counts for whoever applies the changes: renaming A to B and then B to C is recorded as
    // two entries, and the second makes sense only after the first.
    FChanges.push_back(RStyleEditChange{Old, New, false});
    FormPaintCue();
}

// Adds the copy's name to the custom list and leaves the tab list alone; the copy gets into the
// tab when its row is checked. Only the name is handled here, and Old in the recorded change tells
// which style it was copied from.
void TDialogStyleEdit::StyleDuplicate() {
    TPartsListBox* Source = FPartsListBoxDefaultStyle;
    const int32_t S = Source->SelectIndex;
    if (S < 0 || S >= Source->ItemCount()) return;
    const String Old = Source->GetItemText(S);
    const String New = AskNewName(Old);
    if (New.empty()) return;
    FPartsListBoxCustomStyle->Add(New);
    // The last field separates the two kinds of change: true for a copy, false for a rename.
    FChanges.push_back(RStyleEditChange{Old, New, true});
    RefreshButtons();
}

bool TDialogStyleEdit::ExecuteDialogStyleEdit(const RDialogInfo& DialogInfo, const TStringList& DefaultStyleTexts,
                                              const TStringList& CustomStyleTexts, TStringList& StyleTabTexts,
                                              AStyleEditChange* Changes) {
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = DialogInfo.BigTitle;
    Info.Mes = DialogInfo.Mes;
    Info.BigTitleKind = dtkMiniRight;
    ReflectDialogInfo(Info);
    // The form can be run more than once; changes left from a cancelled run must not reach the
    // next caller.
    FChanges.clear();
    LoadList(FPartsListBoxTabStyle, lkListSelect, &StyleTabTexts, {});
    // Turns names into the row numbers of those found in the tab. For names A, B, C and a tab of
    // C, A the checks are {0, 2}; the tab's own order plays no part.
    const auto ChecksOf = [&](const TStringList& Names) {
        AInteger Checks;
        for (int32_t i = 0; i < Names.Count(); ++i)
            if (StyleTabTexts.IndexOf(Names.Strings(i)) >= 0) Checks.push_back(i);
        return Checks;
    };
    FDefaultStyleTexts->Clear();
    FDefaultStyleTexts->AddStrings(DefaultStyleTexts);
    FCustomStyleTexts->Clear();
    FCustomStyleTexts->AddStrings(CustomStyleTexts);
    LoadList(FPartsListBoxDefaultStyle, lkListMultiCheck, FDefaultStyleTexts.get(), ChecksOf(DefaultStyleTexts));
    LoadList(FPartsListBoxCustomStyle, lkListMultiCheck, FCustomStyleTexts.get(), ChecksOf(CustomStyleTexts));
    RefreshButtons();
    // Up to here the edits exist only in the list boxes and FChanges, so leaving now discards them
    // all.
    if (ExecuteDialog(FPartsListBoxDefaultStyle->PartsIndex) != mrOk) return false;
    // The rows already carry the new names and the new order, so the caller's list is replaced as
    // a whole.
    const TStringList Lines = FPartsListBoxTabStyle->ItemTexts();
    StyleTabTexts.Clear();
    StyleTabTexts.AddStrings(Lines);
    if (Changes) *Changes = FChanges;
    return true;
}
