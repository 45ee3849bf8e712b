/*
 * Builds a row of icon buttons for an editable list and carries out what they stand for. Create
 * must run first, because Place and Refresh work on the labels it stores. A click only reports its
 * kind to the callback; ApplyListButton then changes the lines and answers the index to select,
 * and Refresh sets which buttons are enabled for the new count and selection.
 */
#include "dialogs/Form_DialogListButtons.h"

#include <algorithm>

#include "base/Unit_TypeInfo.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Label.h"
#include "platform/Vcl_StringList.h"

namespace {

struct RButtonLook {
    const char16_t* Name;
    const char16_t* Icon;
    const char16_t* Hint;
};
// In the order of TListButton, because Create casts the index in this table to the kind it
// reports.
const RButtonLook Looks[TListButtonCount] = {
    {u"Add", u"\uE109", u"追加"},  {u"Del", u"\uE108", u"削除"},  {u"Top", u"\uE11C", u"先頭へ"},
    {u"Up", u"\uE74A", u"上へ"},   {u"Down", u"\uE74B", u"下へ"}, {u"Bottom", u"\uE118", u"末尾へ"},
};

}  // namespace

void TDialogListButtons::Create(TFormParts& Form, std::function<void(TListButton)> OnClick) {
    for (int32_t i = 0; i < TListButtonCount; ++i) {
        TPartsLabel* L = Form.CreatePartsOf<TPartsLabel>();
        const RButtonLook& Look = Looks[i];
        L->Name = Look.Name;
        L->SetText(Look.Icon);
        L->HoverBackVisible = true;
        const String Hint = Look.Hint;
        L->OnGetHintText = [Hint](int32_t, String& Text) { Text = Hint; };
        L->OnMouseClick = [OnClick, i] { OnClick(static_cast<TListButton>(i)); };
        FButtons[static_cast<size_t>(i)] = L;
    }
}

void TDialogListButtons::ReflectIconFont() {
    // Labels not made yet are skipped, so this may also run before Create.
    for (TPartsLabel* L : FButtons)
        if (L) L->FontName = IconFontName;
}

void TDialogListButtons::Place(int32_t Left, int32_t Right, int32_t Bottom, int32_t Side, int32_t Gap) {
    // Six squares and five gaps must fit: from 0 to 200 with a gap of 4, a side of 40 becomes 204
    // / 6 - 4 = 30, and 6 * 30 + 5 * 4 fills the 200 exactly. The side never falls below 1.
    Side = std::max(1, std::min(Side, (Right - Left + Gap) / TListButtonCount - Gap));
    // Placed from the last button leftwards, so the row stays aligned at Right.
    for (int32_t i = TListButtonCount - 1; i >= 0; --i) {
        FButtons[static_cast<size_t>(i)]->SetAllRect(TRect{Right - Side, Bottom - Side, Right, Bottom});
        Right -= Side + Gap;
    }
}

void TDialogListButtons::PlaceAbove(const TPartsBase& List, int32_t Side, int32_t Gap) {
    const TRect& R = List.AllRect();
    const int32_t h = List.Cust().CaptionFontHeight;
    // The caption stands from h + h / 2 above the list to h / 2 above it; the row ends one gap
    // inside the list's right edge.
    Place(R.Left, R.Right - Gap, R.Top - h - h / 2 - h / 4, Side, Gap);
}

void TDialogListButtons::Refresh(int32_t Count, int32_t Selected, int32_t DelMinCount) {
    const bool Moves = Count >= 2;
    Button(lbAdd)->Enable = true;
    Button(lbDel)->Enable = Count >= DelMinCount && Selected >= 0 && Selected < Count;
    Button(lbTop)->Enable = Button(lbUp)->Enable = Moves && Selected > 0 && Selected < Count;
    Button(lbDown)->Enable = Button(lbBottom)->Enable = Moves && Selected >= 0 && Selected < Count - 1;
}

int32_t ApplyListButton(TListButton Kind, TStringList& Lines, int32_t Selected, const String& NewLine) {
    const int32_t N = Lines.Count();
    const bool Valid = Selected >= 0 && Selected < N;
    switch (Kind) {
        case lbAdd: {
            const int32_t At = Valid ? Selected : 0;
            Lines.Insert(At, NewLine);
            return At;
        }
        case lbDel:
            if (!Valid) return -1;
            Lines.Delete(Selected);
            // The next line moves into the selection; after the last of three lines is deleted,
            // index 2 becomes 1. Deleting the only line gives -1, as nothing is left to select.
            return Lines.Count() == 0 ? -1 : std::min(Selected, Lines.Count() - 1);
        case lbTop:
            if (!Valid || Selected == 0) return -1;
            // Stepwise swaps keep the order of the others: moving C up in A B C D gives C A B D,
            // where one swap with the first would give C B A D.
            for (int32_t i = Selected; i > 0; --i) Lines.Exchange(i, i - 1);
            return 0;
        case lbUp:
            if (!Valid || Selected == 0) return -1;
            Lines.Exchange(Selected, Selected - 1);
            return Selected - 1;
        case lbDown:
            if (!Valid || Selected == N - 1) return -1;
            Lines.Exchange(Selected, Selected + 1);
            return Selected + 1;
        case lbBottom:
            if (!Valid || Selected == N - 1) return -1;
            for (int32_t i = Selected; i < N - 1; ++i) Lines.Exchange(i, i + 1);
            return N - 1;
    }
    return -1;
}
