// Table cells: the slash markup and its options, sub-cell markers, and the rows after adding
// (numbers, fill-up, spans that hide covered cells, checkered colouring).

#include <gtest/gtest.h>

#include "document/Unit_CellInfo.h"
#include "platform/Vcl_String.h"

namespace {

TEST(CellInfoTest, SlashMarkup) {
    const struct { const char16_t* Text; bool Enable; int32_t Col; size_t Options; } Cases[] = {
        {u"本文", false, 0, 0},
        {u"/", true, 0, 0},
        {u"//", true, 1, 0},
        {u"///", true, 1, 1},  // a third slash falls into the options and is skipped
        {u"/*2,#50", true, 0, 2},
        {u"/,,", true, 0, 3},
    };
    for (const auto& C : Cases) {
        const RCellMarkup M = GetCellMarkup(C.Text, 2);
        EXPECT_EQ(M.Enable, C.Enable) << StringToUtf8(C.Text);
        EXPECT_EQ(M.ColNo, C.Col) << StringToUtf8(C.Text);
        EXPECT_EQ(M.CellMarkupOption.size(), C.Options) << StringToUtf8(C.Text);
    }
    const RCellMarkup M = GetCellMarkup(u"/*2,#50,^4|上の字|余り,x9,!abc", 2);
    const RCellMarkupValues V = CellMarkupOptionsToValues(3, 0, M.CellMarkupOption);
    EXPECT_EQ(V.RowConnectCount, 2);
    EXPECT_EQ(V.RowConnectBottomRowCol.RowNo, 4);
    EXPECT_FLOAT_EQ(V.RowSpaceRatio, 0.5f);
    EXPECT_EQ(V.OnTheLineTextPositionHankakuLength, 4);
    EXPECT_EQ(V.OnTheLineText, u"上の字");
    EXPECT_EQ(V.RowNumberOmitRowCount, 0);  // not a number
    EXPECT_EQ(M.CellMarkupOption[3].CellMarkupKind, cmCellNone);
}

TEST(CellInfoTest, OptionKindsAndNumbers) {
    // Each option character with the value it sets.
    const struct { const char16_t* Markup; TCellMarkupKind Kind; } Kinds[] = {
        {u"/*3", cmRowConnect}, {u"/#25", cmRowSpace}, {u"/_40", cmSubCellSize}, {u"/^6|線上", cmOnTheLine},
        {u"/!2", cmOmitLineNoRowCount}, {u"/&1", cmANumber}, {u"/?", cmNumberEmpty}, {u"/x3", cmCellNone},
    };
    for (const auto& K : Kinds) {
        const RCellMarkup M = GetCellMarkup(K.Markup, 2);
        ASSERT_EQ(M.CellMarkupOption.size(), 1u) << StringToUtf8(K.Markup);
        EXPECT_EQ(M.CellMarkupOption[0].CellMarkupKind, K.Kind) << StringToUtf8(K.Markup);
    }
    const ACellMarkupOption All = GetCellMarkup(u"/*3,#25,_40,^6|線上,!2,&1,?", 2).CellMarkupOption;
    const RCellMarkupValues V = CellMarkupOptionsToValues(1, 0, All);
    EXPECT_EQ(V.RowConnectCount, 3);
    EXPECT_EQ(V.RowConnectBottomRowCol.RowNo, 3);
    EXPECT_FLOAT_EQ(V.RowSpaceRatio, 0.25f);
    EXPECT_FLOAT_EQ(V.SubCellSizeRatio, 0.4f);
    EXPECT_EQ(V.OnTheLineTextPositionHankakuLength, 6);
    EXPECT_EQ(V.OnTheLineText, u"線上");
    EXPECT_EQ(V.RowNumberOmitRowCount, 2);
    EXPECT_EQ(V.RowANumber, 1);
    EXPECT_TRUE(V.RowNumberEmpty);

    // Numbers are decimal text, read alike whatever the locale: other forms and numbers that do
    // not fit an Integer count as 0.
    const struct { const char16_t* Number; int32_t Integer; float Single; } Numbers[] = {
        {u"2", 2, 2},          {u"2.75", 2, 2.75f},       {u"-1.5", -1, -1.5f},  {u" 3 ", 3, 3},
        {u"1e2", 100, 100},    {u"", 0, 0},               {u"２", 0, 0},         {u"0x10", 0, 0},
        {u"inf", 0, 0},        {u"nan", 0, 0},            {u"3a", 0, 0},         {u"12345678901", 0, 0},
        {u"9999999999", 0, 0}, {u"1e30", 0, 0},
    };
    for (const auto& N : Numbers) {
        const RCellMarkup M = GetCellMarkup(String(u"/*") + N.Number, 2);
        ASSERT_EQ(M.CellMarkupOption.size(), 1u) << StringToUtf8(N.Number);
        EXPECT_EQ(M.CellMarkupOption[0].NumberInteger, N.Integer) << StringToUtf8(N.Number);
        EXPECT_FLOAT_EQ(M.CellMarkupOption[0].NumberSingle, N.Single) << StringToUtf8(N.Number);
    }
}

TEST(CellInfoTest, SubCellMarkers) {
    int32_t CellStart = 5, TargetStart = -1, TargetEnd = -1, SubStart = -1;
    EXPECT_FALSE(ReflectSubCellMarker(u"本文", 5, CellStart, TargetStart, TargetEnd, SubStart));
    EXPECT_TRUE(ReflectSubCellMarker(u"{", 5, CellStart, TargetStart, TargetEnd, SubStart));
    EXPECT_EQ(CellStart, 6);
    EXPECT_EQ(TargetStart, 6);
    EXPECT_TRUE(ReflectSubCellMarker(u"}", 8, CellStart, TargetStart, TargetEnd, SubStart));
    EXPECT_TRUE(ReflectSubCellMarker(u"_", 9, CellStart, TargetStart, TargetEnd, SubStart));
    EXPECT_EQ((AInteger{CellStart, TargetStart, TargetEnd, SubStart}), (AInteger{6, 6, 7, 10}));
    // "_" alone: the target is the cell's text before it.
    CellStart = 2, TargetStart = -1, TargetEnd = -1, SubStart = -1;
    ReflectSubCellMarker(u"_", 4, CellStart, TargetStart, TargetEnd, SubStart);
    EXPECT_EQ((AInteger{TargetStart, TargetEnd, SubStart}), (AInteger{2, 3, 5}));
}

RCellAdd Cell(int32_t Start, int32_t End, const char16_t* Markup = u"/") {
    RCellAdd A;
    A.CellStartStringNo = Start;
    A.CellEndStringNo = End;
    A.Values = CellMarkupOptionsToValues(0, 0, GetCellMarkup(Markup, 9).CellMarkupOption);
    return A;
}

TEST(CellInfoTest, RowNumbers) {
    TCellInfoList T;
    const char16_t* Rows[] = {u"/", u"/", u"/", u"/", u"/&1", u"/&2", u"/&3", u"/!2", u"/?", u"/"};
    for (const char16_t* R : Rows) T.AddRowAndCell(Cell(0, 0, R));
    T.RfreshCellInfosAfterAdd(0);
    const char* Texts[] = {"1", "2", "3", "4", "5A", "5B", "5C", "8", "", "9"};
    for (int32_t I = 0; I < 10; ++I) EXPECT_EQ(StringToUtf8(T.RowNumberText(I)), Texts[I]) << I;
    T.RfreshCellInfosAfterAdd(3);  // rows before the offset have no number, row 3 gets 3
    EXPECT_EQ(StringToUtf8(T.RowNumberText(2)), "");
    EXPECT_EQ(StringToUtf8(T.RowNumberText(3)), "3");
    EXPECT_EQ(T.RowNumberText(99), u"");
}

TEST(CellInfoTest, SpansFillUpAndChecks) {
    TCellInfoList T;
    // Row 0: a two-row span in column 0 and a three-row span in column 1.
    T.AddRowAndCell(Cell(0, 0, u"/*2,#50"));
    RCellAdd Col1 = Cell(1, 1, u"/*3");
    T.AddCellToRow(0, Col1);
    T.AddRowAndCell(Cell(2, 2));
    T.AddCellToRow(1, Cell(3, 3));
    T.AddRowAndCell(Cell(4, 4));  // row 2 has one cell: filled up
    T.AddRowAndCell(Cell(5, 5));
    T.AddCellToRow(3, Cell(6, 6));
    EXPECT_EQ(T.AddCellToRow(9, Cell(7, 7)), nullptr);  // no row to join
    T.RfreshCellInfosAfterAdd(0);
    EXPECT_FLOAT_EQ(T.RowSpaceRatio(0), 0.5f);
    EXPECT_TRUE(T.IsHideRowConnect(1, 0));
    EXPECT_TRUE(T.IsHideRowConnect(1, 1));  // overlapping spans both hide
    EXPECT_FALSE(T.IsHideRowConnect(2, 0));
    EXPECT_TRUE(T.IsHideRowConnect(2, 1));
    EXPECT_FALSE(T.IsHideRowConnect(3, 1));
    int32_t Top = 0, TopCol = 0;
    T.RowConnectTopRowNo(2, Top, TopCol);
    EXPECT_EQ((AInteger{Top, TopCol}), (AInteger{0, 1}));
    ASSERT_NE(T.Row(2), nullptr);
    EXPECT_EQ(T.Row(2)->CellInfos.size(), 2u);
    EXPECT_EQ(T.CellLineCount(2, 1), 0);
    EXPECT_FALSE(T.GinghamCheckToggle(0, 0));
    EXPECT_TRUE(T.GinghamCheckToggle(0, 1));
    EXPECT_TRUE(T.GinghamCheckToggle(1, 0));
    EXPECT_FALSE(T.IsHideRowConnect(9, 9));
    EXPECT_TRUE(T.IsHideRowConnect(0, 9));  // a column the row does not have is not drawn
    // Cells whose lines are not known yet hold no line, not even line -1.
    EXPECT_LT(T.GetRowCol(-1).RowNo, 0);
}

TEST(CellInfoTest, ARowThatStartsASpanUnderAnotherKeepsItsCover) {
    TCellInfoList T;
    T.AddRowAndCell(Cell(0, 0, u"/*3"));
    T.AddCellToRow(0, Cell(1, 1));
    T.AddRowAndCell(Cell(2, 2));
    T.AddCellToRow(1, Cell(3, 3, u"/*2"));
    T.AddRowAndCell(Cell(4, 4));
    T.AddCellToRow(2, Cell(5, 5));
    T.RfreshCellInfosAfterAdd(0);
    int32_t Top = 0, TopCol = 0;
    T.RowConnectTopRowNo(1, Top, TopCol);
    EXPECT_EQ((AInteger{Top, TopCol}), (AInteger{0, 0}));
    T.RowConnectTopRowNo(2, Top, TopCol);
    EXPECT_EQ((AInteger{Top, TopCol}), (AInteger{1, 1}));
    EXPECT_TRUE(T.IsHideRowConnect(2, 0));
    EXPECT_TRUE(T.IsHideRowConnect(2, 1));
}

TEST(CellInfoTest, LinesOfCells) {
    TCellInfoList T;
    RCellAdd A = Cell(1, 4);
    A.SubCellTargetStartStringNo = 1;
    A.SubCellTargetEndStringNo = 2;
    A.SubCellStartStringNo = 4;
    A.SubCellEndStringNo = 4;
    T.AddRowAndCell(A);
    T.AddCellToRow(0, Cell(6, 6));
    T.ReflectCellLineNo(0, 0, 0, -1, 0, -1, -1, -1);
    T.ReflectCellLineNo(0, 0, -1, 2, -1, 1, 3, 5);
    T.ReflectCellLineNo(0, 1, 6, 6, -1, -1, -1, -1);
    T.RfreshCellInfosAfterAdd(0);
    EXPECT_EQ(T.CellLineCount(0, 0), 3);
    EXPECT_EQ(T.SubCellLineCount(0, 0), 3);
    // The sub-cell's third line runs past the two lines it stands beside: the row holds it, and
    // the cell's line after those follows it, so the sub-cell does not span the whole cell.
    EXPECT_EQ(T.RowLineCount(0), 4);
    EXPECT_FALSE(T.IsSameCellLineCountAndSubCellLineCount(0, 0));
    int32_t R = 0, C = 0, S = 0, E = 0;
    T.LineNoToRowCol(4, R, C, S, E);
    EXPECT_EQ((AInteger{R, C, S, E}), (AInteger{0, 0, 3, 5}));
    T.LineNoToRowCol(6, R, C, S, E);
    EXPECT_EQ((AInteger{R, C, S, E}), (AInteger{0, 1, 6, 6}));
    T.LineNoToRowCol(9, R, C, S, E);
    EXPECT_EQ((AInteger{R, C, S, E}), (AInteger{-1, -1, -1, -1}));
    // A missing row leaves the outputs alone; a missing column of a row answers no lines.
    S = E = 7;
    T.GetSubCellLineNo(5, 0, S, E);
    EXPECT_EQ((AInteger{S, E}), (AInteger{7, 7}));
    T.GetSubCellTargetLineNo(0, 5, S, E);
    EXPECT_EQ((AInteger{S, E}), (AInteger{-1, -1}));
    S = E = 7;
    T.GetSubCellLineNo(0, 5, S, E);
    EXPECT_EQ((AInteger{S, E}), (AInteger{-1, -1}));
    EXPECT_EQ(T.GetSizeToRowNo(0, 10, 2), 42);  // four lines and the row space
}

}  // namespace
