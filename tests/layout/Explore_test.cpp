/*
 * Prints the layout defaults of thirteen built-in styles to standard output, one line per style,
 * so that they can be compared by eye. It asserts nothing, so wrong values do not make it fail.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "settings/Edit_StyleDefault.h"
#include "platform/Vcl_String.h"
TEST(Explore, Styles) {
    for (int i : {58, 60, 63, 3, 10, 31, 15, 76, 80, 70, 71, 116, 117}) {
        RWorkStyle S; SetDefaultWorkStyle(DefaultStyleNames[i], S);
        std::string n; for (char16_t c : String(DefaultStyleNames[i])) n += (c < 128 ? char(c) : '?');
        // A variadic call does not fit its arguments to the format, so the enum casts supply the
        // int that %d reads, and the arguments must stay in the order of the format's fields.
        printf("%d paper=%d kind=%d portrait=%d div=%d pm=%d(%.1f %.1f %.1f %.1f) pgm=%d(%.1f %.1f %.1f %.1f) part=%d par=%d intv=%.2f lcp=%d ls=%.2f cs=%.2f font=%.1f fp=%d v=%d wrap=%d/%d hang=%d cell=%d lineno=%d zoom=%d ret=%d head=%.2f outline=%d/%d grid=%d/%d\n",
               i, S.PaperVisible, S.PaperSizeKind, S.PaperPortrait, (int)S.PaperDivideKind, S.PaperMarginVisible, S.PaperMarginLeft, S.PaperMarginTop, S.PaperMarginRight, S.PaperMarginBottom,
               S.PageMarginVisible, S.PageMarginLeft, S.PageMarginTop, S.PageMarginRight, S.PageMarginBottom, S.PartitionCount, S.PartitionParallel, S.PartitionIntervalSizeRatio,
               S.LineCountInPartition, S.LineSpaceRatio, S.CharSpaceRatio, S.NormalFontSize, S.ForceFixedPitch, S.Vertical, (int)S.WrapKind, S.WrapHankakuLength, S.WrapTailHangCharLength,
               S.CellEnable, S.LineNoVisible, S.Zoom, S.SymbolReturnVisible, S.LineTextHeadMarginRatio, S.OutlineEnable, (int)S.OutlineKind, S.GaplineVisible, (int)S.GaplineKind);
    }
}
