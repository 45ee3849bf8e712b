/*
 * Turns the drop edit into a folder field: the constructor ties the outer right button to
 * BrowseClick, which hands the current text to the folder picker and puts a chosen folder back
 * through SetText.
 */
#include "dialogs/Parts_EditPath.h"

#include "dialogs/Form_Execute.h"
#include "platform/Vcl_StringList.h"

TPartsEditPath::TPartsEditPath(TFormBase* Form) : TPartsEditDrop(Form) {
    SetButtonVisible(ebkOutRight, true);
    SetButtonIconStr(ebkOutRight, String(1, PartsEditBrowseGlyph));
    SetButtonVisible(ebkInRight, false);
    Caption = u"ファイル名";
    Button(ebkOutRight).OnMouseClick = [this] { BrowseClick(); };
}

void TPartsEditPath::ReflectCust() { FCust.FontName = u"Arial"; }

void TPartsEditPath::GetHintWindowPosition(TPoint P, TPoint Q, RHintInfo& HintInfo) {
    TPartsEditDrop::GetHintWindowPosition(P, Q, HintInfo);
    // The base's own hint goes first; the browse hint fills in only where that text stayed empty.
    if (HintInfo.HintText.empty() && ButtonVisible(ebkOutRight) && IncludeButtonRect(P, ebkOutRight)) {
        HintInfo.HintText = u"参照";
        GetHintWindowPositionByRect(ButtonRect(ebkOutRight), Q, HintInfo);
    }
}

void TPartsEditPath::SetDropMenuTexts(const TStringList* Value) {
    if (!Value) return;
    if (Value->Count() == 0) {
        SetButtonEnable(ebkInRight, false);
        return;
    }
    TPartsEditDrop::SetDropMenuTexts(Value);
}

void TPartsEditPath::BrowseClick() {
    String Folder = Text();
    // When the picker returns false the text stays untouched, but the button state, activation and
    // repaint below still run.
    if (ExecuteSelectFolder(Folder)) SetText(Folder);
    ButtonMouseDownHoverClear();
    ChangeActive(true);
    DoPaintCue();
}
