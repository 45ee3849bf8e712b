#include <gtest/gtest.h>

#include "document/Edit_TextFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleDefault.h"

// Whether a resize needs a new analysis follows the writing direction of the document's style:
// only the extent along the lines changes the wrapping.
TEST(EditTextFileStyle, ResizeNeedsAnalysisAlongTheLinesOfTheStyle) {
    TAppOption option;
    option.StyleList().AllDefaultStyleList();
    SetAppOption(&option);
    String vertical;
    for (int32_t i = 0; i < DefaultStyleCount && vertical.empty(); ++i)
        if (option.StyleList().GetWinStyleByIndex(i).WorkStyles[wpMain].Vertical) vertical = DefaultStyleNames[i];
    ASSERT_FALSE(vertical.empty());

    TEditTextFile file(nullptr);
    file.LastResizeDim.Width = 800;
    file.LastResizeDim.Height = 600;
    RDim taller = file.LastResizeDim;
    taller.Height = 900;
    RDim wider = file.LastResizeDim;
    wider.Width = 1000;
    const struct {
        String Style;
        bool Taller, Wider;
    } rows[] = {{u"標準", false, true}, {vertical, true, false}, {u"無い名", false, true}};
    for (const auto& row : rows) {
        file.Option()->FileStyleName = row.Style;
        EXPECT_EQ(file.IsNeedAnalyze(taller), row.Taller);
        EXPECT_EQ(file.IsNeedAnalyze(wider), row.Wider);
    }
    SetAppOption(nullptr);
}
