/*
 * Checks how input-method events become a composition report and how the toolkit's queries are
 * answered. Send builds a QInputMethodEvent from marked stretches and passes it to
 * Vcl_ImeTakeInputMethodEvent, which returns the steps it caused, while the text, attributes,
 * clauses and cursor are read afterwards from Vcl_ImeReport. That report and the query settings
 * outlive a single call, so the event tests start with Vcl_ImeReset and the query test sets what
 * it relies on.
 */
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QRect>
#include <QTextCharFormat>
#include <QVariant>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_Caret.h"
#include "platform/Vcl_Ime.h"

namespace {

// How an input method marks a stretch of its composition.
enum TMark { Underline, Highlight, Wave, Bare };

struct RStretch {
    // Both count UTF-16 units, as QString does, so a surrogate pair takes a length of 2.
    int Start, Length;
    TMark Mark;
};

// Bare leaves the format without any property, which differs from sending no stretch at all.
QTextCharFormat FormatOf(TMark mark) {
    QTextCharFormat f;
    if (mark == Underline) f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    if (mark == Highlight) {
        f.setBackground(Qt::blue);
        f.setForeground(Qt::white);
    }
    if (mark == Wave) f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    return f;
}

// An input-method event as the toolkit delivers it.
RVclImeSteps Send(const QString& preedit, const std::vector<RStretch>& stretches, int cursor = -1,
                  const QString& commit = QString()) {
    QList<QInputMethodEvent::Attribute> attributes;
    for (const RStretch& s : stretches)
        attributes.append({QInputMethodEvent::TextFormat, s.Start, s.Length, FormatOf(s.Mark)});
    // A negative cursor sends no Cursor attribute, and the report then puts the cursor at the end
    // of the text: 3 for "abc".
    if (cursor >= 0) attributes.append({QInputMethodEvent::Cursor, cursor, 1, QVariant()});
    // A selection in the committed text, which a composition does not use.
    attributes.append({QInputMethodEvent::Selection, 0, 0, QVariant()});
    QInputMethodEvent event(preedit, attributes);
    if (!commit.isEmpty()) event.setCommitString(commit);
    return Vcl_ImeTakeInputMethodEvent(&event);
}

// Each row sends one event after a reset and reads the report.
struct EventCase {
    const char* Name;
    QString Preedit;
    std::vector<RStretch> Stretches;
    int Cursor;
    // One value per UTF-16 unit of Preedit.
    std::vector<int8_t> Attrs;
    // Clause boundaries starting with 0 and closing with the text's length, so two clauses of two
    // units give 0, 2, 4.
    std::vector<int32_t> Ends;
    int32_t CursorPos;
};

class ImeEvents : public testing::TestWithParam<EventCase> {};

TEST_P(ImeEvents, BecomeAttributesClausesAndCursor) {
    const EventCase& c = GetParam();
    Vcl_ImeReset();
    Send(c.Preedit, c.Stretches, c.Cursor);
    const RVclImeReport& r = Vcl_ImeReport();
    EXPECT_EQ(r.CompositionStr, c.Preedit.toStdU16String());
    EXPECT_EQ(r.CharAttrs, c.Attrs);
    EXPECT_EQ(r.ClauseEnds, c.Ends);
    EXPECT_EQ(r.CursorPos, c.CursorPos);
}

constexpr int8_t I = ImeAttrInput, T = ImeAttrTargetConverted, C = ImeAttrConverted, E = ImeAttrInputError;

// An underlined or unmarked stretch counts as input while nothing is highlighted, but as converted
// once another stretch is the highlighted target. Values outside the text are cut to it: in
// surrogate_pair the cursor 9 becomes 3, and in format_past_the_end a length of 5 covers the
// single unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImeEvents,
    testing::Values(
        EventCase{"typing", u"かんじ"_qs, {{0, 3, Underline}}, 2, {I, I, I}, {0, 3}, 2},
        EventCase{"converting_two_clauses", u"漢字変換"_qs, {{0, 2, Highlight}, {2, 2, Underline}}, 0,
                  {T, T, C, C}, {0, 2, 4}, 0},
        EventCase{"target_second", u"漢字変換"_qs, {{0, 2, Underline}, {2, 2, Highlight}}, 2, {C, C, T, T},
                  {0, 2, 4}, 2},
        EventCase{"bare_gap_is_a_clause", u"あいう"_qs, {{0, 1, Highlight}}, -1, {T, C, C}, {0, 1, 3}, 3},
        EventCase{"no_formats", u"abc"_qs, {}, -1, {I, I, I}, {0, 3}, 3},
        EventCase{"error", u"あx"_qs, {{0, 1, Underline}, {1, 1, Wave}}, 1, {I, E}, {0, 1, 2}, 1},
        EventCase{"surrogate_pair", u"𠮷や"_qs, {{0, 2, Highlight}, {2, 1, Bare}}, 9, {T, T, C}, {0, 2, 3}, 3},
        EventCase{"format_past_the_end", u"あ"_qs, {{0, 5, Underline}}, -1, {I}, {0, 1}, 1}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.Name); });

// The triples are start, composition and end. Start is reported only by the event that opens a
// composition, so the second preedit gives false, true, false; a commit with nothing open reports
// all three at once.
TEST(ImeEvents, StepsOfAComposition) {
    Vcl_ImeReset();
    auto steps = [](const RVclImeSteps& s) { return std::array<bool, 3>{s.Start, s.Composition, s.End}; };
    using S = std::array<bool, 3>;
    EXPECT_EQ(steps(Send(u"か"_qs, {{0, 1, Underline}})), (S{true, true, false}));
    EXPECT_TRUE(Vcl_ImeComposing());
    EXPECT_EQ(steps(Send(u"かん"_qs, {{0, 2, Underline}})), (S{false, true, false}));
    EXPECT_EQ(steps(Send(QString(), {}, -1, u"感"_qs)), (S{false, true, true}));
    EXPECT_EQ(Vcl_ImeReport().ResultStr, u"感");
    EXPECT_FALSE(Vcl_ImeComposing());
    // A commit without a composition before it, and an event with nothing at all.
    EXPECT_EQ(steps(Send(QString(), {}, -1, u"！"_qs)), (S{true, true, true}));
    EXPECT_EQ(steps(Send(QString(), {})), (S{false, false, false}));
    // A composition cancelled to nothing ends it.
    Send(u"か"_qs, {{0, 1, Underline}});
    // The same empty event that did nothing above now reports an end, because a composition was
    // open.
    EXPECT_EQ(steps(Send(QString(), {})), (S{false, true, true}));
    EXPECT_EQ(steps(Vcl_ImeTakeInputMethodEvent(nullptr)), (S{false, false, false}));
}

TEST(ImeEvents, HandMadeReportsAreMadeConsistent) {
    Vcl_ImeReset();
    RVclImeReport r;
    r.CompositionStr = u"かんじへんかん";
    r.CharAttrs = {T, T};
    // Boundaries must rise and stay within the 7 units: 2 is dropped after 3, 9 lies past the end,
    // 5 is kept, and 0 and 7 are added. The missing attributes are filled with input, and the
    // cursor 40 becomes 7.
    r.ClauseEnds = {3, 2, 9, 5};
    r.CursorPos = 40;
    Vcl_ImeTakeReport(r);
    const RVclImeReport& got = Vcl_ImeReport();
    EXPECT_EQ(got.CharAttrs, (std::vector<int8_t>{T, T, I, I, I, I, I}));
    EXPECT_EQ(got.ClauseEnds, (std::vector<int32_t>{0, 3, 5, 7}));
    EXPECT_EQ(got.CursorPos, 7);
}

TEST(ImeQueries, AnswerCursorRectangleEnabledAndFont) {
    Vcl_EnsureApplication();
    // An empty rectangle makes the query fall back to the caret's position and size.
    Vcl_ImeSetCursorRect(TRect{});
    Vcl_CreateCaret(reinterpret_cast<void*>(1), 2, 20);
    Vcl_SetCaretPos(30, 40);
    QVariant answer;
    ASSERT_TRUE(Vcl_ImeAnswerInputMethodQuery(Qt::ImCursorRectangle, &answer));
    EXPECT_EQ(answer.toRect(), QRect(30, 40, 2, 20)) << "the caret's record without a rectangle of its own";
    // The edges are left, top, right, bottom, hence a 1 by 1 QRect at 100, 50; once set, it takes
    // precedence over the caret that still exists.
    Vcl_ImeSetCursorRect(TRect{100, 50, 101, 51});
    ASSERT_TRUE(Vcl_ImeAnswerInputMethodQuery(Qt::ImCursorRectangle, &answer));
    EXPECT_EQ(answer.toRect(), QRect(100, 50, 1, 1));
    Vcl_DestroyCaret();

    ASSERT_TRUE(Vcl_ImeAnswerInputMethodQuery(Qt::ImEnabled, &answer));
    EXPECT_TRUE(answer.toBool());
    Vcl_ImeSetEnabled(false);
    ASSERT_TRUE(Vcl_ImeAnswerInputMethodQuery(Qt::ImEnabled, &answer));
    EXPECT_FALSE(answer.toBool());
    // The switch is shared state, so it is turned on again for whatever runs later in the process.
    Vcl_ImeSetEnabled(true);

    Vcl_ImeSetCompositionFont(u"IPAMincho", 24, true);
    ASSERT_TRUE(Vcl_ImeAnswerInputMethodQuery(Qt::ImFont, &answer));
    EXPECT_EQ(answer.value<QFont>().family(), u"IPAMincho"_qs);
    EXPECT_EQ(answer.value<QFont>().pixelSize(), 24);
    EXPECT_FALSE(Vcl_ImeAnswerInputMethodQuery(Qt::ImSurroundingText, &answer)) << "left to the toolkit";
}

}  // namespace
