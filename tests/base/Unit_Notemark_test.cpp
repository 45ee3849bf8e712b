/*
 * Checks how a note mark is put together from bracket, sign and number, where its box goes next to
 * the target text, and how the separate line-number enumerations map onto a common one. Texts and
 * rectangles are compared with literal results, and no canvas is needed because the size of the
 * mark is passed in.
 */
#include <gtest/gtest.h>

#include "base/Unit_Notemark.h"
#include "platform/Vcl_String.h"

TEST(UnitNotemark, MarkTexts) {
    struct Row {
        TNotemarkNumberKind Number;
        TNotemarkMarkKind Mark;
        TNotemarkKakkoKind Kakko;
        int32_t No;
        const char16_t* Expected;
    };
    // Letters count without a zero: 27 = 1 * 26 + 1 gives "aa", 52 = 1 * 26 + 26 gives "az" and
    // 703 = 27 * 26 + 1 gives "AAA". Number 0 has no letter and is written as a digit. Roman
    // numerals end at 12, and 13 is written in digits. With nnkNone the number is dropped.
    const Row rows[] = {
        {nnkHankaku, nmkAsterisk, nkkKakkoZenkaku, 12, u"（*12）"},
        {nnkAlpha, nmkNone, nkkEndKakko, 2, u"b)"},
        {nnkNone, nmkKome, nkkNone, 5, u"※"},
        {nnkZenkaku, nmkCyu, nkkSumi, 3, u"【注３】"},
        {nnkAlphaUppercase, nmkDagger, nkkYama, 26, u"〈†Z〉"},
        {nnkRome, nmkNone, nkkKaku, 1, u"[ⅰ]"},
        {nnkRome, nmkNone, nkkNone, 12, u"ⅻ"},
        {nnkRomeUppercase, nmkNone, nkkKikko, 4, u"〔Ⅳ〕"},
        // Past the letters and the Roman numerals the numbering goes on soundly.
        {nnkAlpha, nmkNone, nkkNone, 27, u"aa"},
        {nnkAlpha, nmkNone, nkkNone, 52, u"az"},
        {nnkAlphaUppercase, nmkNone, nkkNone, 703, u"AAA"},
        {nnkRome, nmkNone, nkkNone, 13, u"13"},
        {nnkRomeUppercase, nmkNone, nkkKakko, 20, u"(20)"},
        {nnkAlpha, nmkNone, nkkNone, 0, u"0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(NotemarkText(r.Number, r.Mark, r.Kakko, r.No), r.Expected) << StringToUtf8(r.Expected);

    String head, number, tail;
    // The sign goes into the head together with the opening bracket, so the middle part holds the
    // number alone.
    GetNotemarkTextParts(nnkHankaku, nmkKome, nkkNamiZenkaku, 7, head, number, tail);
    EXPECT_EQ(head, u"｛※");
    EXPECT_EQ(number, u"7");
    EXPECT_EQ(tail, u"｝");
}

TEST(UnitNotemark, Placement) {
    // The target is 20 by 20, and sizes are given as width, then height.
    const TRect target{100, 200, 120, 220};
    const RDim size{30, 10};
    // In the line space: above the line from the target's left edge, or right of the column from
    // its top edge.
    TRect r = NotemarkRectOfSize(npnTopLineSpace, nnkHankaku, nmkNone, nkkNone, size, false, false, target);
    // The bottom of the mark meets the top of the target: 200 - 10 = 190.
    EXPECT_EQ(r, (TRect{100, 190, 130, 200}));
    r = NotemarkRectOfSize(npnTopLineSpace, nnkHankaku, nmkNone, nkkNone, RDim{10, 30}, true, false, target);
    EXPECT_EQ(r, (TRect{120, 200, 130, 230}));

    // At the end inside the line.
    r = NotemarkRectOfSize(npnBottomInLine, nnkHankaku, nmkNone, nkkNone, size, false, false, target);
    // The right edges meet: 120 - 30 = 90.
    EXPECT_EQ(r, (TRect{90, 200, 120, 210}));
    r = NotemarkRectOfSize(npnBottomInLine, nnkHankaku, nmkNone, nkkKakkoZenkaku, size, false, true, target);
    EXPECT_EQ(r, (TRect{98, 190, 128, 200}));  // fixed cells: moved by 0.8 of the height
    r = NotemarkRectOfSize(npnBottomInLine, nnkNone, nmkAsterisk, nkkNone, size, false, false, target);
    EXPECT_EQ(r, (TRect{90, 198, 120, 208}));  // a lone asterisk rises a little
    r = NotemarkRectOfSize(npnBottomInLine, nnkHankaku, nmkNone, nkkSumi, RDim{10, 30}, true, true, target);
    EXPECT_EQ(r, (TRect{120, 196, 130, 226}));
    // In vertical writing the end is the bottom edge, so the top is 220 - 30 = 190.
    r = NotemarkRectOfSize(npnBottomInLine, nnkNone, nmkAsterisk, nkkNone, RDim{10, 30}, true, false, target);
    EXPECT_EQ(r, (TRect{112, 190, 122, 220}));
}

TEST(UnitNotemark, LineNumberKinds) {
    EXPECT_EQ(BodyLineNoKindToAllLineNoKind(blnkLineNo), nkLineNo);
    EXPECT_EQ(BodyLineNoKindToAllLineNoKind(blnkOnlyBookamrkMark), nkOnlyBookamrkMark);
    EXPECT_EQ(BodyLineNoKindToAllLineNoKind(blnkSceneNumber), nkSceneNumber);
    EXPECT_EQ(BodyLineNoKindToAllLineNoKind(blnkPageNoWithLineNoInPage), nkPageNoWithLineNoInPage);
    // The mapping goes by meaning and not by name: a heading number becomes the simple index.
    EXPECT_EQ(OutlinebarLineNoKindToAllLineNoKind(olnkHeadingNo), nkSimpleIndex);
    EXPECT_EQ(OutlinebarLineNoKindToAllLineNoKind(olnkStringNoOfBody), nkStringNo);
    EXPECT_EQ(HeadingFixLevelKindToAllLineNoKind(nkSceneHashira), nkSceneNumber);
    EXPECT_EQ(HeadingFixLevelKindToAllLineNoKind(olskBodyHeading), nkBodyHeading);
    EXPECT_EQ(HeadingFixLevelKindToAllLineNoKind(olskChapter), nkChapter);
}
