/*
 * Composition data goes in by one of two roads, a Qt input-method event passed through Deliver or
 * an RVclImeReport handed to Vcl_ImeTakeReport, and ImeComposition then reads it for a window, a
 * string number and a starting element. The outcome is checked partly in the returned
 * RImeExecuteResult and partly in globals such as ImeInfo, ImeUnderlineInfos and
 * ImeCursorStringPoint. Because that state outlives a test, the fixture resets it before each one.
 * A report has to be taken before ImeComposition is called, or there is nothing for it to read.
 */
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QTextCharFormat>

#include "drawing/All_Ime.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"

namespace {

void* const kWindow = reinterpret_cast<void*>(0x1);

// The state a composition starts from: true-inline, nothing open.
class Ime : public testing::Test {
protected:
    // Several tests leave a composition or its underlines behind, so the end step here clears them
    // before the settings are put back. That step is ignored while ImeUpdating is true, a flag
    // this method does not reset.
    void SetUp() override {
        Vcl_ImeReset();
        ImeEndComposition();
        ImeTrueInline = true;
        ImeVertical = false;
        ImeCaretRect = TRect{};
        ImeUnderlinePositionRatio = 0.9f;
        ImeUnderlineColor = 0xFF0000FF;
    }
    // SetUp leaves ScreenPixelsPerInch alone, so this is what keeps the 144 set by the width test
    // from changing the underline widths of later tests.
    void TearDown() override {
        ImeTrueInline = true;
        ScreenPixelsPerInch = 96;
    }
};

// The format alone does not fix the clause kind: as the only stretch it is read as input, but
// beside a highlighted stretch it is read as converted.
QTextCharFormat Underlined() {
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    return f;
}
// A background colour is what marks the target clause of a conversion.
QTextCharFormat Highlighted() {
    QTextCharFormat f;
    f.setBackground(Qt::darkBlue);
    return f;
}

// One input-method event taken the way the form base takes it, running the steps it makes.
RImeExecuteResult Deliver(const QInputMethodEvent& event, int32_t StringNo, int32_t ElementIndex) {
    // One event can call for several steps, and their order matters: a commit needs its result
    // string read before the end step clears the composition. Without a composition step the
    // returned result stays default-constructed.
    const RVclImeSteps steps = Vcl_ImeTakeInputMethodEvent(&event);
    RImeExecuteResult result;
    if (steps.Start) ImeStartComposition(kWindow, nullptr);
    if (steps.Composition) result = ImeComposition(kWindow, StringNo, ElementIndex);
    if (steps.End) ImeEndComposition();
    return result;
}

// One composition is followed through its life, each event building on the state the one before
// left: typing, conversion, then commit.
TEST_F(Ime, TwoClausesFromInputMethodEventsGiveClauseKindsAndCursor) {
    // Typing: one underlined stretch, the cursor after its second character.
    const QInputMethodEvent typing(u"へんかん"_qs, {{QInputMethodEvent::TextFormat, 0, 4, Underlined()},
                                                  {QInputMethodEvent::Cursor, 2, 1, QVariant()}});
    Deliver(typing, 5, 10);
    EXPECT_TRUE(ImeComposing);
    ASSERT_EQ(ImeUnderlineInfos.size(), 1u);
    EXPECT_EQ(ImeInfo.GetImeClauseKind(1), ilkInput);
    EXPECT_EQ(ImeUnderlineInfos[0].LineProperty.LineKind, lkDot);
    // Element 10 plus cursor position 2 gives element 12, in string 5.
    EXPECT_TRUE(ImeCursorStringPoint.Equals(RStringPoint{12, 5})) << ImeCursorStringPoint.ElementIndex;

    // Converting into two clauses, the second the target.
    const QInputMethodEvent converting(u"変換候補"_qs, {{QInputMethodEvent::TextFormat, 0, 2, Underlined()},
                                                    {QInputMethodEvent::TextFormat, 2, 2, Highlighted()},
                                                    {QInputMethodEvent::Cursor, 4, 1, QVariant()}});
    const RImeExecuteResult r = Deliver(converting, 5, 10);
    EXPECT_EQ(r.ImeStr, u"変換候補");
    ASSERT_EQ(ImeInfo.GetClausesCount(), 2);
    EXPECT_EQ(ImeInfo.GetImeClauseKind(1), ilkConverted);
    EXPECT_EQ(ImeInfo.GetImeClauseKind(2), ilkTargetConverted);
    ASSERT_EQ(ImeUnderlineInfos.size(), 2u);
    // End elements are inclusive: offsets 0 to 2 from element 10 cover 10 and 11, and offsets 2 to
    // 4 cover 12 and 13.
    EXPECT_EQ((std::array{ImeUnderlineInfos[0].StartElement, ImeUnderlineInfos[0].EndElement,
                          ImeUnderlineInfos[1].StartElement, ImeUnderlineInfos[1].EndElement}),
              (std::array{10, 11, 12, 13}));
    EXPECT_EQ(ImeUnderlineInfos[1].StringNo, 5);
    EXPECT_EQ(ImeUnderlineInfos[0].LineProperty.LineWidth, 2);
    EXPECT_EQ(ImeUnderlineInfos[1].LineProperty.LineWidth, 3);
    EXPECT_EQ(ImeUnderlineInfos[1].LineProperty.LineKind, lkSolid);
    EXPECT_FLOAT_EQ(ImeUnderlineInfos[1].LineProperty.PositionRatio, 0.9f);
    EXPECT_EQ(ImeUnderlineInfos[1].LineProperty.Color, 0xFF0000FFu);
    EXPECT_EQ(r.ImeCandidateWidowElement, 12) << "the target clause";
    EXPECT_TRUE(ImeCursorStringPoint.IsEmpty()) << "no input clause while converting";

    // The commit ends the composition.
    QInputMethodEvent commit;
    commit.setCommitString(u"変換候補"_qs);
    const RImeExecuteResult done = Deliver(commit, 5, 10);
    EXPECT_EQ(done.ImeResultStr, u"変換候補");
    EXPECT_FALSE(ImeComposing);
    EXPECT_TRUE(ImeUnderlineInfos.empty());
    EXPECT_TRUE(ImeNoCompositionString);
    EXPECT_EQ(Vcl_ImeCursorRect(), TRect{}) << "between compositions the caret's record places the input method";
}

// Reports with given clause ends, taken at element 10 of string 0.
struct ClauseCase {
    const char* Name;
    String Result;
    String Composition;
    // Clause boundaries as offsets into Composition, starting with 0, so n clauses take n + 1
    // entries.
    std::vector<int32_t> Ends;
    std::vector<int32_t> Underlines;  // start, end of each
};

class ImeClauses : public Ime, public testing::WithParamInterface<ClauseCase> {};

// Expected underlines are flattened into start and end pairs, so one vector comparison checks
// their number, order and positions together.
TEST_P(ImeClauses, UnderlineTheClausesBehindTheResult) {
    const ClauseCase& c = GetParam();
    RVclImeReport report;
    report.ResultStr = c.Result;
    report.CompositionStr = c.Composition;
    report.ClauseEnds = c.Ends;
    Vcl_ImeTakeReport(report);
    ImeStartComposition(kWindow, nullptr);
    const RImeExecuteResult r = ImeComposition(kWindow, 0, 10);
    EXPECT_EQ(r.ImeResultStr, c.Result);
    std::vector<int32_t> got;
    for (const RImeUnderlineInfo& u : ImeUnderlineInfos) got.insert(got.end(), {u.StartElement, u.EndElement});
    EXPECT_EQ(got, c.Underlines);
}

// Boundaries {0, 2, 5, 8} from element 10 give 10–11, 12–14 and 15–17. In the second case the
// three-character result fills elements 10 to 12, which pushes the clause to 13–14. A result alone
// leaves nothing to underline.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImeClauses,
    testing::Values(ClauseCase{"three_clauses", u"", u"あいうえおかきく", {0, 2, 5, 8}, {10, 11, 12, 14, 15, 17}},
                    ClauseCase{"after_a_result", u"結果を", u"あい", {0, 2}, {13, 14}},
                    ClauseCase{"result_only", u"結果", u"", {}, {}}),
    [](const testing::TestParamInfo<ClauseCase>& info) { return std::string(info.param.Name); });

// The composition string is still read in this mode; just the underlines and the candidate
// element, which stays 0, are left out.
TEST_F(Ime, WithoutTrueInlineNoUnderlinesAndNoCandidateElement) {
    ImeTrueInline = false;
    RVclImeReport report;
    report.CompositionStr = u"かな";
    Vcl_ImeTakeReport(report);
    const RImeExecuteResult r = ImeComposition(kWindow, 0, 10);
    EXPECT_EQ(r.ImeStr, u"かな");
    EXPECT_TRUE(ImeUnderlineInfos.empty());
    EXPECT_EQ(r.ImeCandidateWidowElement, 0);
}

// The report is waiting, yet a null window keeps ImeComposition from picking it up.
TEST_F(Ime, WithoutAWindowNothingIsRead) {
    RVclImeReport report;
    report.CompositionStr = u"かな";
    Vcl_ImeTakeReport(report);
    const RImeExecuteResult r = ImeComposition(nullptr, 0, 10);
    EXPECT_TRUE(r.ImeStr.empty());
    EXPECT_TRUE(ImeNoCompositionString);
}

TEST_F(Ime, ClauseKindsAndUnderlineWidths) {
    EXPECT_EQ(ImeAttrToClauseKind(ImeAttrTargetNotConverted), ilkNotConverted);
    EXPECT_EQ(ImeAttrToClauseKind(ImeAttrInputError), ilkInputError);
    // A value outside the known attributes falls back to the error kind.
    EXPECT_EQ(ImeAttrToClauseKind(7), ilkInputError);
    EXPECT_EQ(ImeClauseLineProperty(ilkTargetConverted).LineWidth, 3);
    EXPECT_EQ(ImeClauseLineProperty(ilkInput).LineWidth, 2);
    // At one and a half times the density the widths stay whole pixels: 3 becomes 4 and 2 becomes
    // 3.
    ScreenPixelsPerInch = 144;
    EXPECT_EQ(ImeClauseLineProperty(ilkTargetConverted).LineWidth, 4);
    EXPECT_EQ(ImeClauseLineProperty(ilkInput).LineWidth, 3);
    EXPECT_EQ(ImeClauseLineProperty(ilkFixedConverted).LineKind, lkNone);

    // Clauses are numbered from 1, each lying between two neighbouring boundaries. With the single
    // end 2 there is one clause, so numbers 0 and 2 are out of range and give the error kind.
    RImeInfo info;
    info.ImeStr = u"ab";
    info.ImeCharAttr[0] = ImeAttrConverted;
    info.ImeCharAttrLength = 2;
    info.ImeClauses[1] = 2;
    EXPECT_EQ(info.GetImeClauseKind(1), ilkConverted);
    EXPECT_EQ(info.GetImeClauseKind(0), ilkInputError);
    EXPECT_EQ(info.GetImeClauseKind(2), ilkInputError);
    // Every entry set: the count stops at the array's end.
    for (int32_t i = 1; i < ImeClausesMax; ++i) info.ImeClauses[size_t(i)] = i;
    EXPECT_EQ(info.GetClausesCount(), ImeClausesMax - 1);
}

// A composition longer than the arrays is cut, never written past them.
TEST_F(Ime, LongCompositionsAreCut) {
    // The surrogate pair takes units 999 and 1000, counted from zero, so a cut after 1000 units
    // would split it. The cursor at 1400 is pulled back to the new end, and with no boundaries
    // given the whole text counts as one clause.
    RVclImeReport report;
    report.CompositionStr = String(999, u'あ') + u"𠮷" + String(500, u'い');
    report.CursorPos = 1400;
    Vcl_ImeTakeReport(report);
    ImeComposition(kWindow, 0, 1);
    EXPECT_EQ(ImeInfo.ImeStr, String(999, u'あ')) << "the pair at the bound is left out whole";
    EXPECT_EQ(ImeInfo.ImeCharAttrLength, 999);
    EXPECT_EQ(ImeInfo.ImeCursorPos, 999);
    EXPECT_EQ(ImeInfo.GetClausesCount(), 1);

    report.CompositionStr = String(300, u'か');
    report.ClauseEnds.clear();
    // The test needs more clauses than the array holds. Each is two characters long, so the text
    // kept is twice the number of clauses kept, and counting from element 1 the last inclusive end
    // is that same number.
    for (int32_t end = 0; end <= 300; end += 2) report.ClauseEnds.push_back(end);  // 150 clauses
    Vcl_ImeTakeReport(report);
    ImeComposition(kWindow, 0, 1);
    EXPECT_EQ(ImeInfo.GetClausesCount(), ImeClausesMax - 1);
    EXPECT_EQ(ImeInfo.ImeStr.size(), size_t(2 * (ImeClausesMax - 1))) << "ends with the last clause kept";
    EXPECT_EQ(ImeUnderlineInfos.size(), size_t(ImeClausesMax - 1));
    EXPECT_EQ(ImeUnderlineInfos.back().EndElement, 2 * (ImeClausesMax - 1));
}

// Horizontal text keeps the clause's left, right and bottom and moves the top down from 100 to
// 106. Vertical text gives a one-pixel rectangle at the column's top, near its right edge. A null
// window leaves the last rectangle in place.
TEST_F(Ime, CandidateListBesideTheClauseInBothDirections) {
    const TRect clause{200, 100, 260, 124};
    SetImeCandidatePosByRect(kWindow, clause);
    EXPECT_EQ(Vcl_ImeCursorRect(), (TRect{200, 106, 260, 124})) << "below the line, from its left";
    ImeVertical = true;
    const TRect column{300, 100, 324, 180};
    SetImeCandidatePosByRect(kWindow, column);
    EXPECT_EQ(Vcl_ImeCursorRect(), (TRect{321, 100, 322, 101})) << "beside the column, from the clause's top";
    SetImeCandidatePosByRect(nullptr, clause);
    EXPECT_EQ(Vcl_ImeCursorRect(), (TRect{321, 100, 322, 101}));
}

TEST_F(Ime, OpenStatusIsWhetherTheWindowsTakeTheInputMethod) {
    EXPECT_TRUE(GetImeOpen(kWindow));
    EXPECT_FALSE(GetImeOpen(nullptr));
    // Closing it through one window also turns off the global enabled state.
    SetImeOpen(kWindow, false);
    EXPECT_FALSE(GetImeOpen(kWindow));
    EXPECT_FALSE(Vcl_ImeEnabled());
    SetImeOpen(kWindow, true);
    EXPECT_TRUE(GetImeOpen(kWindow));
}

// One underline exists, so the shift returns 1 and moves its start from 10 to 13. While
// ImeUpdating is set, both the end step and a new composition return without touching the state.
TEST_F(Ime, StepsArriveNestedAreIgnoredAndUnderlinesShift) {
    RVclImeReport report;
    report.CompositionStr = u"かな";
    Vcl_ImeTakeReport(report);
    ImeComposition(kWindow, 0, 10);
    EXPECT_EQ(ShiftImeUnderlineInfos(3), 1);
    EXPECT_EQ(ImeUnderlineInfos[0].StartElement, 13);
    ImeUpdating = true;
    ImeEndComposition();
    EXPECT_EQ(ImeUnderlineInfos.size(), 1u) << "an end while a step runs is ignored";
    EXPECT_TRUE(ImeComposition(kWindow, 0, 1).ImeStr.empty());
    // Must be cleared here, otherwise the end step in the next SetUp would be ignored.
    ImeUpdating = false;
}

}  // namespace
