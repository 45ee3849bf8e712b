// The ranges around the caret that the selection commands select: links and outline nodes.

#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_LineInfo.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

struct RangeRow {
    const char* Name;
    RStringPoint At;
    std::string Text;  // "" for no range
};

// A mail address before a URL; both ends of a link count as inside it.
TEST(EditSelectRange, LinkAroundTheCaret) {
    EditTestPane P({u"連絡 foo.bar@example.com まで", u"見て https://example.com/a/b です", u"なし"});
    const std::vector<RangeRow> Rows = {
        {"inside an address", {8, 0}, "foo.bar@example.com"},
        {"first element of an address", {4, 0}, "foo.bar@example.com"},
        {"last element of an address", {22, 0}, "foo.bar@example.com"},
        {"just past an address", {23, 0}, ""},
        {"inside a URL", {10, 1}, "https://example.com/a/b"},
        {"no link", {2, 2}, ""},
    };
    for (const RangeRow& R : Rows) {
        SCOPED_TRACE(R.Name);
        P.At(R.At.ElementIndex, R.At.StringNo);
        EXPECT_EQ(U8(P.Select().CaretRangeText(rkLink)), R.Text);
    }
    P.At(8, 0);
    P.Select().SelectCaretRange(rkLink);
    ASSERT_TRUE(P.Select().Selected());
    EXPECT_EQ(U8(P.Select().SelectedText()), "foo.bar@example.com");
}

// A node runs from its heading to the string before the next heading; the text before the first
// heading is a node of its own; node-only mode leaves the heading out; no outline, no node.
TEST(EditSelectRange, NodeAroundTheCaret) {
    const std::vector<String> Text = {u"前文", u"□一章", u"本文一", u"本文二", u"□二章", u"末"};
    const auto Outline = [](RWorkStyle& S) { S.OutlineEnable = true; };
    EditTestPane P(Text, Outline);
    const std::vector<RangeRow> Rows = {
        {"body of a node", {2, 2}, "□一章\r\n本文一\r\n本文二"},
        {"on the heading", {1, 1}, "□一章\r\n本文一\r\n本文二"},
        {"last node", {1, 5}, "□二章\r\n末"},
        {"before the first heading", {1, 0}, "前文"},
    };
    for (const RangeRow& R : Rows) {
        SCOPED_TRACE(R.Name);
        P.At(R.At.ElementIndex, R.At.StringNo);
        EXPECT_EQ(U8(P.Select().CaretRangeText(rkNode)), R.Text);
    }
    P.At(2, 3);
    P.Select().SelectCaretRange(rkNode);
    EXPECT_EQ(U8(P.Select().SelectedText()), "□一章\r\n本文一\r\n本文二");

    EditTestPane Plain(Text, [](RWorkStyle& S) { S.OutlineEnable = false; });
    Plain.At(2, 2);
    EXPECT_EQ(U8(Plain.Select().CaretRangeText(rkNode)), "");
    Plain.Select().SelectCaretRange(rkNode);
    EXPECT_FALSE(Plain.Select().Selected());

    EditTestPane Node(Text, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.NodeOnlyMode = true;
    });
    Node.Work().StartEnd->RefreshEditStartEnd(2);  // the first chapter's node is shown
    Node.Work().StartEnd->RefreshViewStartEndLineNo();
    Node.At(1, 2);
    EXPECT_EQ(U8(Node.Select().CaretRangeText(rkNode)), "本文一\r\n本文二");
}

// The selection's start as menu captions show it: shortened to its first characters with "...",
// every line break a blank, also where the cut falls between a line break's two halves (a lone
// CR shows as a box in a caption).
TEST(EditSelectRange, ShortenedSelectionHasNoLineBreak) {
    EditTestPane P({u"abcd", u"efghij", u"吾輩は猫で", u"ある"});
    const std::vector<std::pair<std::pair<RStringPoint, RStringPoint>, std::string>> Rows = {
        {{{1, 0}, {5, 1}}, "abcd ..."},   // the cut falls between CR and LF
        {{{2, 0}, {5, 1}}, "bcd ..."},    // the whole break is inside the cut
        {{{3, 0}, {2, 0}}, "b"},          // short: kept whole
        {{{1, 2}, {3, 3}}, "吾輩は猫で..."},  // the break after the cut
    };
    for (const auto& [Range, Want] : Rows) {
        SCOPED_TRACE(Want);
        P.Sel(Range.first, Range.second);
        EXPECT_EQ(U8(P.Select().GetSelectTextOrCaretWordTextLimitCharCount(6)), Want);
    }
    P.Sel({1, 0}, {3, 1});
    EXPECT_EQ(U8(P.Select().GetSelectTextOrCaretWordText()), "abcd ef");
}

}  // namespace

namespace {

// Shift+End on a wrapped line selects the whole shown line, its last character too, so a cut
// leaves nothing of the line behind; without a selection, and for a box, the caret stays on the
// line (before its last character); a paragraph's last line ends after its last character either
// way. Both writing directions.
TEST(EditSelectRange, LineEndOfAWrappedLineWhileSelecting) {
    const String Para = u"あいうえおかきくけこさしすせそたちつてと";
    for (const bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        EditTestPane P({Para, u"次"}, [&](RWorkStyle& S) {
            S.Vertical = Vertical;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 10;
        });
        const TLineInfoList& LI = *P.Work().Analyze->LineInfoList();
        ASSERT_FALSE(LI.IsReturn(0)) << "the paragraph wraps";
        const int32_t Chars = P.Work().Analyze->ViewLineCharLength(0);
        ASSERT_GT(Chars, 2);
        const auto ShiftEnd = [&](bool Box) {
            P.Select().SetBoxSelectMode(Box);
            P.Win.Now.SelectingByNonDragAndNonKeyShift = true;
            P.Caret().CaretLineBottom();
            P.Win.Now.SelectingByNonDragAndNonKeyShift = false;
        };

        P.At(1, 0);
        P.Caret().CaretLineBottom();
        EXPECT_EQ(Show(P.Caret().Caret()), Show(RCaret{Chars, 0})) << "End alone stays on the line";

        P.At(1, 0);
        ShiftEnd(false);
        P.Edit().CutClip();
        EXPECT_EQ(U8(P.Clipboard), U8(Para.substr(0, static_cast<size_t>(Chars))));
        EXPECT_EQ(U8(P.Text()), U8(Para.substr(static_cast<size_t>(Chars)) + u"\n次"));
        ASSERT_TRUE(P.Undo().UndoEdit());

        // From the line's middle, and on to the paragraph's last line.
        P.Select().ClearSelect(false);
        P.At(3, 0);
        ShiftEnd(false);
        P.Edit().CopyClip();
        EXPECT_EQ(U8(P.Clipboard), U8(Para.substr(2, static_cast<size_t>(Chars - 2))));
        const int32_t Last = LI.StringNoToLineNo(1) - 1;
        P.Select().ClearSelect(false);
        P.Caret().JumpCaret(RCaret{1, Last}, cdNone, mcNormal);
        ShiftEnd(false);
        EXPECT_EQ(Show(P.Caret().Caret()), Show(RCaret{P.Work().Analyze->ViewLineCharLength(Last) + 1, Last}));

        P.Select().ClearSelect(false);
        P.At(1, 0);
        ShiftEnd(true);
        EXPECT_EQ(P.Caret().Caret().LineNo, 0) << "a box keeps its corner on the line";
        P.Select().SetBoxSelectMode(false);
        P.Select().ClearSelect(false);
    }
}

}  // namespace
