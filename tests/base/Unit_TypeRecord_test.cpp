/*
 * Checks the small value records for positions, ranges, dates, window placement, scrolling and
 * sizes, along with the free functions that work on them. The tests build records with the Make
 * functions or with Init and Empty, change something and compare fields, text or equality. Empty
 * gives a record that reports itself empty; Init gives a start value, which is a real position for
 * a string point but still empty for a window layout or a document location. Tests share no state,
 * though later steps within one often go on with the record as the earlier steps left it.
 */
#include <gtest/gtest.h>

#include "base/Unit_Type.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_String.h"

// Empty and start values of the position records.
TEST(UnitTypeRecord, StringPointAndCaretEmptiness) {
    struct Row {
        int32_t first, second;
        bool empty;
    };
    // The first value counts from 1 and the second from 0, so (1, 0) is the smallest real
    // position. Either value below its limit is enough: (1, -1) fails by the second alone, (-3, 5)
    // by the first alone.
    const Row rows[] = {{1, 0, false}, {1, -1, true}, {0, 0, true}, {-3, 5, true}, {7, 12, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(MakeStringPoint(r.first, r.second).IsEmpty(), r.empty) << r.first << "," << r.second;
        EXPECT_EQ(MakeCaret(r.first, r.second).IsEmpty(), r.empty) << r.first << "," << r.second;
    }
    RStringPoint sp;
    sp.Empty();
    EXPECT_TRUE(sp.Equals(MakeStringPoint(0, -1)));
    sp.Init();
    EXPECT_TRUE(sp.Equals(MakeStringPoint(1, 0)));

    RRowCol rc;
    rc.Empty();
    EXPECT_TRUE(rc.IsEmpty());
    EXPECT_TRUE(rc.Equal(MakeRowCol(-1, -1, false)));
    // Unlike a caret, a row and column record with only its second value at -1 is not empty.
    EXPECT_FALSE(MakeRowCol(0, -1, false).IsEmpty());
    EXPECT_FALSE(MakeRowCol(0, 0, true).Equal(MakeRowCol(0, 0, false)));
}

// Inclusive ranges: (0, 0) is the only empty range and still has length 1.
TEST(UnitTypeRecord, RangeRules) {
    struct Row {
        int32_t start, end;
        bool empty, reverse;
        int32_t length;
    };
    // Length is end - start + 1, so (1, 10) gives 10 and (3, 2) gives 0. A reversed range is not
    // an empty one, and a start of 0 alone does not make a range empty, as (0, 4) shows.
    const Row rows[] = {
        {5, 5, false, false, 1},
        {0, 0, true, false, 1},
        {3, 2, false, true, 0},
        {1, 10, false, false, 10},
        {0, 4, false, false, 5},
    };
    for (const Row& r : rows) {
        const RRange range = MakeRange(r.start, r.end);
        EXPECT_EQ(range.IsEmpty(), r.empty) << r.start << "," << r.end;
        EXPECT_EQ(range.IsReverse(), r.reverse) << r.start << "," << r.end;
        EXPECT_EQ(range.Length(), r.length) << r.start << "," << r.end;
    }
}

TEST(UnitTypeRecord, CaretOrderIgnoresMarkupFlag) {
    RCaret a = MakeCaret(4, 2);
    RCaret b = MakeCaret(4, 2);
    // Only the flag differs now: neither caret comes after the other and EqualPosition holds,
    // while Equal tells them apart.
    b.AfterIsMarkup = true;
    EXPECT_FALSE(CaretIsAfter(a, b));
    EXPECT_FALSE(CaretIsAfter(b, a));
    EXPECT_TRUE(a.EqualPosition(b));
    EXPECT_FALSE(a.Equal(b));
    EXPECT_TRUE(CaretIsAfter(MakeCaret(1, 3), MakeCaret(99, 2)));
    EXPECT_TRUE(CaretIsAfter(MakeCaret(5, 2), MakeCaret(4, 2)));
    EXPECT_FALSE(CaretIsAfter(MakeCaret(99, 2), MakeCaret(1, 3)));

    // ReflectCaret keeps the markup flag; SwapCaret exchanges all three fields.
    b.ReflectCaret(9, 9);
    EXPECT_TRUE(b.AfterIsMarkup);
    SwapCaret(a, b);
    EXPECT_TRUE(a.AfterIsMarkup);
    EXPECT_EQ(a.CharIndex, 9);
    EXPECT_FALSE(b.AfterIsMarkup);
}

TEST(UnitTypeRecord, CaretReadableText) {
    RCaret c = MakeCaret(1234, 999);
    EXPECT_EQ(c.ReadableText(crtkNone), u"");
    // The line comes first and is stored from 0, so 999 is shown as 1,000; the character index is
    // shown as stored.
    EXPECT_EQ(c.ReadableText(crtkSimple), u"1,000 : 1,234");
    EXPECT_EQ(c.ReadableText(crtkKanji), u"1,000行  1,234桁");
    c = MakeCaret(5, 0);
    // The flag adds a trailing asterisk to both visible forms, but crtkNone still gives no text.
    c.AfterIsMarkup = true;
    EXPECT_EQ(c.ReadableText(crtkSimple), u"1 : 5*");
    EXPECT_EQ(c.ReadableText(crtkKanji), u"1行  5桁*");
    EXPECT_EQ(c.ReadableText(crtkNone), u"");
    EXPECT_EQ(MakeCaret(1, 1234566).ReadableText(crtkSimple), u"1,234,567 : 1");
}

TEST(UnitTypeRecord, DatesTimesAndLayouts) {
    RTime t;
    t.Init();
    EXPECT_FALSE(t.IsEmpty());  // 0:00 is a time
    t.Hour = -1;
    EXPECT_TRUE(t.IsEmpty());
    // A month of 0 is enough to make the date empty, though year and day are set.
    const RDate d{2024, 0, 1};
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ((RDate{2024, 1, 5}).KanjiText(), u"2024年1月5日");

    RWindowLayout w;
    w.Init();
    EXPECT_TRUE(w.IsEmpty());
    w.Maximized = true;
    EXPECT_FALSE(w.IsEmpty());  // maximised is never empty, even without a monitor
    // ReflectLayout also clears Maximized, so the last argument of 0 counts again and makes the
    // layout empty.
    w.ReflectLayout(0, 10, 10, 800, 0);
    EXPECT_FALSE(w.Maximized);
    EXPECT_TRUE(w.IsEmpty());
    w.ReflectLayout(0, 10, 10, 800, 600);
    EXPECT_FALSE(w.IsEmpty());
}

// A window without a stored placement: the share of the primary monitor by its height.
TEST(UnitTypeRecord, NewWindowLayoutByMonitorHeight) {
    struct Row {
        RDim monitor;
        RWindowLayout expected;
    };
    // The first row takes 40% of the width and 70% of the height, at 30% and 15% from the left and
    // top: 3840 * 0.4 = 1536 and 2160 * 0.7 = 1512. The second fits 60% and 90% at 15% and 5%, the
    // third 90% and 96% at 5% and 2%, where 1366 * 0.9 = 1229.4 becomes 1229.
    const Row rows[] = {
        {{3840, 2160}, {0, 1152, 324, 1536, 1512, false}},
        {{1920, 1080}, {0, 288, 54, 1152, 972, false}},
        {{1366, 768}, {0, 68, 15, 1229, 737, false}},
    };
    for (const Row& r : rows) {
        RWindowLayout w;
        // Set first to show that a new layout drops the maximised state.
        w.Maximized = true;
        w.NewWindowLayout(r.monitor);
        EXPECT_EQ(w.MonitorIndex, r.expected.MonitorIndex);
        EXPECT_EQ(w.Left, r.expected.Left) << r.monitor.Height;
        EXPECT_EQ(w.Top, r.expected.Top) << r.monitor.Height;
        EXPECT_EQ(w.Width, r.expected.Width) << r.monitor.Height;
        EXPECT_EQ(w.Height, r.expected.Height) << r.monitor.Height;
        EXPECT_FALSE(w.Maximized);
    }
}

TEST(UnitTypeRecord, ScrollVolumeRatioTruncatesTowardZero) {
    RScrollVolume v;
    v.ReflectScrollVolume(7, -7, 3, -1);
    v.ChangeScrollVolumeRatio(0.5);
    RScrollVolume expected;
    // 3.5 becomes 3 and -3.5 becomes -3, where rounding down would give -4; -0.5 becomes 0.
    expected.ReflectScrollVolume(3, -3, 1, 0);
    EXPECT_TRUE(v.Equal(expected));

    RDocumentLocation loc;
    loc.Init();
    EXPECT_TRUE(loc.IsEmpty());
    loc.ScrollLineVolume = 4;
    loc.ScrollPaperYVolume = 9;
    // Storing the position must leave the scroll volumes alone: the 4 and the 9 come back below as
    // the first and last of the four values.
    SetDocumentLocationStringPoint(loc, MakeStringPoint(12, 3));
    EXPECT_FALSE(loc.IsEmpty());
    EXPECT_TRUE(GetDocumentLocationStringPoint(loc).Equals(MakeStringPoint(12, 3)));
    expected.ReflectScrollVolume(4, 0, 0, 9);
    EXPECT_TRUE(loc.ScrollVolume().Equal(expected));
}

// Every area sets the focus kind it belongs to; arNone leaves it.
TEST(UnitTypeRecord, PositionInfoAreaToPain) {
    struct Row {
        TArea area;
        TPain pain;
    };
    // Several areas may share one focus kind: the sidebar and its scroll bar both give pnSidebar,
    // and the last three rows all give pnBody.
    const Row rows[] = {
        {arMainMenuBar, pnMainMenuBar}, {arFileTab, pnFileTab}, {arActionbar, pnActionbar},
        {arSidebar, pnSidebar}, {arSidebarScrollBar, pnSidebar}, {arFindInput, pnFindInput},
        {arDocumentInfo, pnDocumentInfo}, {arZoomMenuParts, pnZoomMenuParts},
        {arHeadingFix, pnHeadingFix}, {arWorkSub2, pnBody}, {arBodyText, pnBody},
        {arBodyOutOfKaiPage, pnBody},
    };
    for (const Row& r : rows) {
        RPositionInfo p;
        p.Init();
        p.AddArea(r.area);
        EXPECT_EQ(p.Pain, r.pain) << r.area;
        EXPECT_TRUE(p.IncludeArea(r.area));
        p.AddArea(arNone);
        EXPECT_EQ(p.Pain, r.pain) << "arNone changed the focus kind";
        // Removing an area takes it out of the set only; the focus kind it brought stays.
        p.DelArea(r.area);
        EXPECT_FALSE(p.IncludeArea(r.area));
        EXPECT_EQ(p.Pain, r.pain);
    }
    RPositionInfo p;
    p.Empty();
    EXPECT_TRUE(p.Caret.IsEmpty());
    EXPECT_TRUE(p.StringPoint.IsEmpty());
    EXPECT_TRUE(p.RowCol.IsEmpty());
    EXPECT_EQ(p.LineNoInSideBar, -1);
    EXPECT_FALSE(p.IncludeAreaScrollbar());
    p.AddArea(arBodyScrollBarSub1);
    EXPECT_TRUE(p.IncludeAreaScrollbar());
}

TEST(UnitTypeRecord, EditResultInitKeepsPaneAndKind) {
    TWork pane;
    REditResult r;
    r.Work = &pane;
    r.UndoConnectKind = uckMove;
    r.OldSelected = true;
    r.DelStr = u"消す";
    // Made empty first, because Init must bring back the start position (1, 0) and not an empty
    // one.
    r.NewCaretSP.Empty();
    r.OldScrollVolume[wpSub2].ScrollLineVolume = 5;
    r.BoxInputPositions.push_back({1, 2, 3, u"x"});
    r.Init();
    EXPECT_EQ(r.Work, &pane);
    EXPECT_EQ(r.UndoConnectKind, uckMove);
    EXPECT_FALSE(r.OldSelected);
    EXPECT_TRUE(r.DelStr.empty());
    EXPECT_TRUE(r.NewCaretSP.Equals(MakeStringPoint(1, 0)));
    EXPECT_TRUE(r.OldScrollVolume[wpSub2].Equal(RScrollVolume{}));
    EXPECT_TRUE(r.BoxInputPositions.empty());
}

TEST(UnitTypeRecord, DimsAndTheirText) {
    RDim d = MakeDim(3, 3);
    // A square counts as portrait.
    EXPECT_TRUE(IsDimPortrait(d));
    d = MakeDim(4, 3);
    SetDimPortrait(d, true);
    EXPECT_TRUE(d.Equal(MakeDim(3, 4)));
    // The second call must not swap the sides back: the sides are exchanged only when the
    // orientation differs.
    SetDimPortrait(d, true);
    EXPECT_TRUE(d.Equal(MakeDim(3, 4)));
    EXPECT_EQ(DimToText(MakeDim(210, -297)), u"210:-297");

    struct Row {
        const char16_t* text;
        RDim expected;
    };
    // Each text is read into a size of (3, 4). Without a colon the size stays as it was; with one,
    // a side that is missing or not a number becomes 0.
    const Row rows[] = {{u"210:297", {210, 297}}, {u"12", {3, 4}}, {u"8:", {8, 0}}, {u"x:5", {0, 5}}};
    for (const Row& r : rows) {
        RDim t = MakeDim(3, 4);
        TextToDim(t, r.text);
        EXPECT_TRUE(t.Equal(r.expected)) << StringToUtf8(r.text);
    }
}

TEST(UnitTypeRecord, SmallRoutines) {
    EXPECT_EQ(AlphabetIndex(u'A'), 0);
    EXPECT_EQ(AlphabetIndex(u'z'), 25);
    // Only half-width letters have an index, in either case; the full-width form gives -1.
    EXPECT_EQ(AlphabetIndex(u'Ａ'), -1);
    EXPECT_EQ(AlphabetIndex(u'@'), -1);

    AInteger a{3, 5, 3};
    // Only the first match goes, so the second 3 stays; a value that is not in the list changes
    // nothing.
    DelInteger(a, 3);
    EXPECT_EQ(a, (AInteger{5, 3}));
    DelInteger(a, 9);
    EXPECT_EQ(a, (AInteger{5, 3}));
    EXPECT_TRUE(IntegerExists(3, a));
    EXPECT_FALSE(IntegerExists(4, a));

    RFontSizeRatios f;
    f.Init();
    f.BigScale5FontSizeRatio = 2.0f;
    f.SmallScale5FontSizeRatio = 0.5f;
    EXPECT_FLOAT_EQ(f.GetFontSizeRatio(5), 2.0f);
    EXPECT_FLOAT_EQ(f.GetFontSizeRatio(-5), 0.5f);
    EXPECT_FLOAT_EQ(f.GetFontSizeRatio(0), 1.0f);
    EXPECT_FLOAT_EQ(f.GetFontSizeRatio(6), 1.0f);
    // Scale 3 is in range, so its stored ratio is returned, which Init left at 0. Scale 0 and the
    // out-of-range 6 give 1.0 instead.
    EXPECT_FLOAT_EQ(f.GetFontSizeRatio(3), 0.0f);
    // The scale is 5 - index for 0 to 10, so the list runs from largest to smallest. Other indexes
    // give 0, the scale whose ratio is 1.0.
    EXPECT_EQ(RFontSizeRatios::IndexToFontScale(0), 5);
    EXPECT_EQ(RFontSizeRatios::IndexToFontScale(5), 0);
    EXPECT_EQ(RFontSizeRatios::IndexToFontScale(10), -5);
    EXPECT_EQ(RFontSizeRatios::IndexToFontScale(11), 0);
    EXPECT_EQ(RFontSizeRatios::IndexToFontScale(-1), 0);
}
