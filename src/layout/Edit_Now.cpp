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
