#pragma once
// The folder field of the dialogs: a one-line edit with a browse button (the desktop's folder
// picker) and, when the host gives it folders, a drop list of them.

#include "parts/Parts_EditDrop.h"

class TPartsEditPath : public TPartsEditDrop {
public:
    explicit TPartsEditPath(TFormBase* Form);

    void ReflectCust() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    // The drop button is enabled exactly when Value holds a folder; an empty Value keeps the
    // folders offered before.
    void SetDropMenuTexts(const TStringList* Value) override;

    // The browse button: the folder picker on the current text; a chosen folder becomes the text.
    void BrowseClick();
};

// The icon of the browse buttons of the folder and file-name fields.
inline constexpr Char PartsEditBrowseGlyph = 0xED43;
