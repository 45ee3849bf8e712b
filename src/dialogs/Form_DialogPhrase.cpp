// Stock phrases are stored with a backslash doubled and line breaks as backslash-n
// (PhraseToStoredText / StoredTextToPhrase in settings, shared with TAppOption.GetPhrase /
// AddPhrase), so a phrase holding a backslash and "n" reads back as typed.

#include "dialogs/Form_DialogPhrase.h"

#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"

namespace {

// Cuts at the first bar only, so "a|b|c" gives the title "a" and the content "b|c". An entry
// without a bar gives two empty strings.
void SplitPhrase(const String& Entry, String& Title, String& Content) {
    const size_t Bar = Entry.find(u'|');
    Title = Bar == String::npos ? String() : Entry.substr(0, Bar);
    Content = Bar == String::npos ? String() : Entry.substr(Bar + 1);
}

}  // namespace

TDialogPhrase::TDialogPhrase(TForm* AOwner)
    : TFormDialog(AOwner, u"TDialogPhrase"), FPhraseTexts(std::make_unique<TStringList>()) {
    FPartsListBoxPhrase = CreatePartsOf<TPartsListBox>();
    FPartsListBoxPhrase->Name = u"List";
    FPartsListBoxPhrase->Caption = u"定型文の選択";
    FButtons.Create(*this, [this](TListButton Kind) { ButtonClick(Kind); });
    // Here only the add button gets the plate under the pointer; the five that act on the
    // selected phrase are drawn without it.
    for (int32_t i = 0; i < TListButtonCount; ++i)
        if (static_cast<TListButton>(i) != lbAdd) FButtons.Button(static_cast<TListButton>(i))->HoverBackVisible = false;
    FPartsMemoPhraseTitle = CreatePartsOf<TPartsEdit>();
    FPartsMemoPhraseTitle->Name = u"Title";
    FPartsMemoPhraseTitle->Caption = u"選択定型文のタイトル";
    FPartsMemoPhraseContent = CreatePartsOf<TPartsMemo>();
    FPartsMemoPhraseContent->Name = u"Content";
    FPartsMemoPhraseContent->Caption = u"選択定型文の内容";
    FPartsListBoxPhrase->OnChangeCursorIndex = [this] {
        // The selection is made to follow the cursor first, because SelectionChanged and what it
        // calls read SelectIndex.
        FPartsListBoxPhrase->SelectIndex = FPartsListBoxPhrase->CursorIndex();
        SelectionChanged();
    };
    FPartsMemoPhraseTitle->OnEdit = [this] {
        // While the flag is up the fields are being filled by code, and storing then would write
        // half-loaded text into the list.
        if (FEditMemoUpdating) return;
        // The first "|" ends the title: one typed into it is refused.
        const String Title = FPartsMemoPhraseTitle->Text();
        if (Title.find(u'|') != String::npos) {
            // Raised around SetText so that an OnEdit coming from it does nothing. StoreEdited
            // then runs once, with the cleaned title: "a|b" is stored as "ab".
            FEditMemoUpdating = true;
            FPartsMemoPhraseTitle->SetText(StringReplaceAll(Title, u"|", String()));
            FEditMemoUpdating = false;
        }
        StoreEdited();
    };
    FPartsMemoPhraseContent->OnEdit = [this] {
        if (!FEditMemoUpdating) StoreEdited();
    };
    DialogWidth96Dpi = 600;
    DialogHeight96Dpi = 600;
    BigTitleText = u"定型文";
    BigTitleKind = dtkBig;
    DialogButtonKind = dkOkCancel;
    // Enter breaks lines in the content; it never presses OK.
    ReturnKeyOkEnable = false;
    Mes = u"定型文の追加や削除、修正を行ってください。";
    ReflectCust();
}

TDialogPhrase::~TDialogPhrase() = default;

void TDialogPhrase::ReflectCust() {
    TFormDialog::ReflectCust();
    // Comes after the base step so that the icon font is the last one applied to the buttons.
    FButtons.ReflectIconFont();
}

void TDialogPhrase::StoreEdited() {
    const int32_t S = FPartsListBoxPhrase->SelectIndex;
    if (S < 0 || S >= FPhraseTexts->Count()) return;
    // The inverse of SplitPhrase: title "Hi" and content "a|b" become "Hi|a|b", which splits back
    // into the same two texts because the title holds no bar.
    const String Entry = FPartsMemoPhraseTitle->Text() + u"|" + FPartsMemoPhraseContent->GetText();
    FPhraseTexts->Put(S, Entry);
    // Only this row is changed. ShowList would reload both fields and select the whole content
    // again at every keystroke.
    FPartsListBoxPhrase->SetItemText(S, Entry);
    FormPaintCue();
}

void TDialogPhrase::RefreshButtons() {
    const int32_t N = FPhraseTexts->Count();
    const int32_t S = FPartsListBoxPhrase->SelectIndex;
    FButtons.Refresh(N, S, 1);
    const bool Selected = S >= 0 && S < N;
    FPartsMemoPhraseTitle->Enable = Selected;
    FPartsMemoPhraseContent->Enable = Selected;
    // Without phrases the content field cannot take the focus, so it moves to the list. Otherwise
    // the content gets the focus with its text selected, ready to be typed over.
    if (N == 0) {
        FPartsMemoPhraseContent->SetActiveEnable(false);
        SetActivePartsIndex(FPartsListBoxPhrase->PartsIndex);
    } else {
        FPartsMemoPhraseContent->SetActiveEnable(true);
        FPartsMemoPhraseContent->SelectAll();
        SetActivePartsIndex(FPartsMemoPhraseContent->PartsIndex);
    }
}

void TDialogPhrase::SelectionChanged() {
    const int32_t S = FPartsListBoxPhrase->SelectIndex;
    // Must cover both SetText calls: between them the title belongs to the new phrase and the
    // content still to the old one, and a store would join the two.
    FEditMemoUpdating = true;
    if (S >= 0 && S < FPhraseTexts->Count()) {
        String Title, Content;
        SplitPhrase((*FPhraseTexts)[S], Title, Content);
        FPartsMemoPhraseTitle->SetText(Title);
        FPartsMemoPhraseContent->SetText(Content);
    } else {
        FPartsMemoPhraseTitle->SetText(String());
        FPartsMemoPhraseContent->ClearMemo();
    }
    FEditMemoUpdating = false;
    RefreshButtons();
    FormPaintCue();
}

void TDialogPhrase::ShowList(int32_t Selected) {
    FPartsListBoxPhrase->ReflectOption(lkListNameValueSelect, FPhraseTexts.get(), String(), String(), -1, {});
    if (Selected >= 0) FPartsListBoxPhrase->SelectIndexWithAdjust(Selected);
    // Called directly, so the fields and buttons are brought up to date even with Selected at -1,
    // when no row is chosen above.
    SelectionChanged();
}

void TDialogPhrase::ButtonClick(TListButton Kind) {
    int32_t Next = -1;
    if (Kind == lbAdd) {
        // New phrases go to the end.
        FPhraseTexts->Add(u"定型文 " + IntToStr(FPhraseTexts->Count() + 1) + u"|定型文の内容");
        // Count has already grown: with two phrases before, the new one is numbered 3 and has
        // index 2.
        Next = FPhraseTexts->Count() - 1;
    } else {
        const int32_t S = FPartsListBoxPhrase->SelectIndex;
        if (S < 0 || S >= FPhraseTexts->Count()) return;
        Next = ApplyListButton(Kind, *FPhraseTexts, S, String());
        // A negative result ends the other buttons' work, but after a delete the list must still
        // be shown again so that the fields do not keep the removed phrase.
        if (Next < 0 && Kind != lbDel) return;
    }
    ShowList(Next);
}

bool TDialogPhrase::ExecuteDialogPhrase(TStringList& PhraseTexts) {
    FPhraseTexts->Clear();
    for (const String& Stored : PhraseTexts.Items()) FPhraseTexts->Add(StoredTextToPhrase(Stored));
    RCust ListCust = FPartsListBoxPhrase->Cust();
    ListCust.ReflectFontName(u"游ゴシック Medium");
    FPartsListBoxPhrase->SetCust(ListCust);
    RCust ContentCust = FPartsMemoPhraseContent->Cust();
    ContentCust.ReflectFontName(u"BIZ UDゴシック");
    FPartsMemoPhraseContent->SetCust(ContentCust);
    ShowList(FPhraseTexts->Count() > 0 ? 0 : -1);
    // The starting part is the one RefreshButtons made active during ShowList: the content, or the
    // list when there are no phrases.
    if (ExecuteDialog(ActivePartsIndex()) != mrOk) return false;
    // The escaped texts are collected in a list of their own, and the caller's list is replaced in
    // one assignment after OK.
    TStringList Stored;
    for (const String& Phrase : FPhraseTexts->Items()) Stored.Add(PhraseToStoredText(Phrase));
    PhraseTexts = Stored;
    return true;
}

void TDialogPhrase::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (!FPartsMemoPhraseContent) return;
    const RCust& L = FPartsListBoxPhrase->Cust();
    const int32_t Top = TopPartsY + L.LineHeight / 2;
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    // The bottom counts from TopPartsY while the top lies half a line lower, so the box is about
    // 7.5 lines high: with a LineHeight of 20 it is 150.
    FPartsListBoxPhrase->SetAllRect(TRect{TopPartsX, Top, Right, TopPartsY + 8 * L.LineHeight});
    const int32_t Gap = static_cast<int32_t>(2.5 * L.LineHeight);
    const int32_t TitleTop = FPartsListBoxPhrase->AllRect().Bottom + Gap;
    // Top and bottom are equal here. The bottom is read back below, so the height the title field
    // then has decides where the content begins.
    FPartsMemoPhraseTitle->SetAllRect(TRect{TopPartsX, TitleTop, Right, TitleTop});
    const int32_t ContentTop = FPartsMemoPhraseTitle->AllRect().Bottom + Gap;
    FPartsMemoPhraseContent->SetAllRect(
        TRect{TopPartsX, ContentTop, Right, Height - static_cast<int32_t>(1.5 * ButtonMarginY)});
    // Placed last, because the row of buttons is positioned from the list's final rectangle.
    FButtons.PlaceAbove(*FPartsListBoxPhrase, 2 * Cust().FontHeight, Cust().HeadSpace);
}
