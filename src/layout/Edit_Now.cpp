// Pane and window state records.
// - RWorkNow owns its four outline header lists (unique_ptr<TStringList>), so it is move only; Init
//   empties the lists but keeps them, sets HeadingStringNo to -1 and the background alignment to
//   centre.

#include "layout/Edit_Now.h"

#include <utility>

void RWorkNow::Init() {
    auto Level = std::move(OutlineKindLevelHeaderTexts);
    auto Folded = std::move(OutlineKindLevelHeaderFoldedTexts);
    auto Checked = std::move(OutlineKindLevelHeaderCheckedTexts);
    auto FoldedChecked = std::move(OutlineKindLevelHeaderFoldedCheckedTexts);
    *this = RWorkNow();
    OutlineKindLevelHeaderTexts = std::move(Level);
    OutlineKindLevelHeaderFoldedTexts = std::move(Folded);
    OutlineKindLevelHeaderCheckedTexts = std::move(Checked);
    OutlineKindLevelHeaderFoldedCheckedTexts = std::move(FoldedChecked);
    for (auto* List : {OutlineKindLevelHeaderTexts.get(), OutlineKindLevelHeaderFoldedTexts.get(),
                       OutlineKindLevelHeaderCheckedTexts.get(), OutlineKindLevelHeaderFoldedCheckedTexts.get()})
        if (List) List->Clear();
}
