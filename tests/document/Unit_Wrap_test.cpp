// Line breaking: the Japanese rules in half-width columns and in pixels, the markup that changes
// character sizes, and the promise that breaking always advances (lines add up to the paragraph
// and each holds a character).

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "document/Unit_ViewChar.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_Wrap.h"
#include "platform/Vcl_String.h"

namespace {

// The lines of S as the breaker cut it, joined by "|".
String Show(const String& S, const AInteger& Counts) {
    String R;
    int32_t Start = 1;
    for (size_t I = 0; I < Counts.size(); ++I) {
        if (I > 0) R += u"|";
        R += Copy(S, Start, Counts[I]);
        Start += Counts[I];
    }
    return R;
}

// Every line holds a visible character, and the lines add up to the paragraph.
void ExpectAdvances(const String& S, const AInteger& Counts, const ABoolean& Hidden) {
    ASSERT_FALSE(Counts.empty());
    int64_t Sum = 0;
    for (int32_t C : Counts) {
        ASSERT_GE(C, S.empty() ? 0 : 1) << StringToUtf8(S);
        // Only a paragraph's hidden tail may form a line without a visible character.
        bool Visible = true;
        for (int32_t I = static_cast<int32_t>(Sum) + 1; I <= Length(S); ++I) Visible = Visible && RHiddenElements(Hidden).At(I);
        for (int32_t I = static_cast<int32_t>(Sum) + 1; I <= Sum + C; ++I)
            Visible = Visible || !RHiddenElements(Hidden).At(I);
        EXPECT_TRUE(Visible) << StringToUtf8(S);
        Sum += C;
    }
    EXPECT_EQ(Sum, Length(S)) << StringToUtf8(S);
}

RMarkupStatus Markup(bool Vl, bool Aozora) {
    RMarkupStatus M;
    M.Reflect(Vl, Aozora, false, nlkNarou);
    return M;
}

// An own-tag run with Id 0 around Text.
String TagRun(const String& Text, const std::function<void(RVlMarkupInfo&)>& Set) {
    RVlMarkupInfo Info;
    Set(Info);
    return u"[<0]" + Text + u"[>0=" + VlMarkupInfoToCodeText(Info) + u"]";
}

// A breaker in half-width columns: wrLength at Columns.
TWrap Columns(int32_t Width) {
    TWrap W;
    W.WrapOption.WrapKind = wrLength;
    W.WrapOption.WrapHankakuLength = Width;
    W.WrapOption.FixedPitch = true;
    return W;
}

AInteger Break(TWrap& W, const String& S, const ABoolean& Hidden = {}) {
    return W.GetTailElements(S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Hidden);
}

struct ColumnCase {
    const char* Name;
    String Text;
    int32_t Width;
    std::function<void(RWrapOption&)> Set;
    String Lines;
};

void NoChange(RWrapOption&) {}
void Prohibit(RWrapOption& O) {
    O.WrapTailAdjustEnable = true;
    O.WrapTailHangCharLength = 0;
}
void ProhibitAndHang(RWrapOption& O) { O.WrapTailAdjustEnable = true; }
void Wordwrap(RWrapOption& O) { O.WrapWordwrapEnable = true; }
void VerticalAuto(RWrapOption& O) {
    O.Vertical = true;
    O.VerticalRowAuto = true;
}
void OwnTags(RWrapOption& O) { O.MarkupStatus = Markup(true, false); }
void Aozora(RWrapOption& O) { O.MarkupStatus = Markup(false, true); }

TEST(WrapTest, RulesInHalfWidthColumns) {
    const ColumnCase Cases[] = {
        {"plain", u"あいうえおかきくけこさ", 10, NoChange, u"あいうえお|かきくけこ|さ"},
        {"half-width", u"abcdefghijkl", 10, NoChange, u"abcdefghij|kl"},
        // Hanging punctuation: one closing bracket may stand beyond the line end.
        {"hang", u"あいうえお」かきく", 10, NoChange, u"あいうえお」|かきく"},
        {"hang one only", u"あいうえお」」かき", 10, NoChange, u"あいうえお」|」かき"},
        {"hang off", u"あいうえお」かきく", 10, [](RWrapOption& O) { O.WrapTailHangCharLength = 0; },
         u"あいうえお|」かきく"},
        {"hang two", u"あいうえお」。かき", 10, [](RWrapOption& O) { O.WrapTailHangCharLength = 2; },
         u"あいうえお」。|かき"},
        // Line start: the character before goes along.
        {"no line start", u"あいうえおかきくけこ、さしす", 20, Prohibit, u"あいうえおかきくけ|こ、さしす"},
        {"small kana", u"あいうえおかきくけこゃし", 20, Prohibit, u"あいうえおかきくけ|こゃし"},
        {"twin kept", u"あいうえおかきくけゃゃし", 20, Prohibit, u"あいうえおかきくけゃ|ゃし"},
        {"first 8 elements", u"あいうえお、かき", 10, Prohibit, u"あいうえお|、かき"},
        {"prohibitions off", u"あいうえおかきくけこ、さ", 20,
         [](RWrapOption& O) { O.WrapTailHangCharLength = 0; }, u"あいうえおかきくけこ|、さ"},
        // Hanging wins over the prohibitions.
        {"hang before prohibit", u"あいうえおかきくけこ、さ", 20, ProhibitAndHang, u"あいうえおかきくけこ、|さ"},
        // Line end: an opening bracket goes to the next line.
        {"no line end", u"あいうえおかきくけ「こさ", 20, Prohibit, u"あいうえおかきくけ|「こさ"},
        {"no line end twice", u"あいうえおかきく「「こさ", 20, Prohibit, u"あいうえおかきく|「「こさ"},
        // Latin words and numbers whole.
        {"word", u"abc defghijklm", 10, Wordwrap, u"abc |defghijklm"},
        {"number", u"ab 1234567890", 10, Wordwrap, u"ab |1234567890"},
        {"word off", u"abc defghijklm", 10, NoChange, u"abc defghi|jklm"},
        {"word of 21", u"x " + String(24, u'a'), 23, Wordwrap, u"x |" + String(23, u'a') + u"|a"},
        {"word of 22", u"x " + String(24, u'a'), 24, Wordwrap, u"x " + String(22, u'a') + u"|aa"},
        {"letter then digit", u"abcdefghij12345", 10, Wordwrap, u"abcdefghij|12345"},
        {"word keeps a character", u"abcdefghijklm", 10, Wordwrap, u"abcdefghij|klm"},
        // Tabs reach the column after the next stop.
        {"tab", u"\tあいうえお", 10, NoChange, u"\tあいう|えお"},
        {"tab after text", u"abc\tdefghij", 10, NoChange, u"abc\tdefghi|j"},
        // Vertical-in-horizontal: a run of digits stands in one cell and never begins in the
        // line's last column.
        {"vertical row", u"あいう12えおか", 10, VerticalAuto, u"あいう12え|おか"},
        {"vertical row not last column", u"あいうえ12お", 9, VerticalAuto, u"あいうえ|12お"},
        {"digits in horizontal writing", u"あいうえ12お", 9, [](RWrapOption& O) { O.VerticalRowAuto = true; },
         u"あいうえ1|2お"},
        // Punctuation pairs narrowed in a proportional layout count one column in fixed pitch.
        {"kuten kakko", u"あいう。」えおか", 10, [](RWrapOption& O) { O.KutotenKagikakkoEnable = true; },
         u"あいう。」え|おか"},
        {"kuten kakko off", u"あいう。」えおか", 10, NoChange, u"あいう。」|えおか"},
    };
    for (const ColumnCase& C : Cases) {
        TWrap W = Columns(C.Width);
        C.Set(W.WrapOption);
        const AInteger Counts = Break(W, C.Text);
        EXPECT_EQ(StringToUtf8(Show(C.Text, Counts)), StringToUtf8(C.Lines)) << C.Name;
        ExpectAdvances(C.Text, Counts, {});
    }
}

// Plain full-width text is stepped over in runs, but a full-width character of the automatic
// vertical-in-horizontal set still joins its run, which stands in one cell.
TEST(WrapTest, FullWidthVerticalRowCharactersInHalfWidthColumns) {
    struct Case {
        const char* Name;
        String Text;
        int32_t Width;
        String Lines;
    };
    const Case Cases[] = {
        {"run of two", u"あいう１２えおか", 10, u"あいう１２え|おか"},
        {"run at the last column", u"あいうえ１２お", 9, u"あいうえ|１２お"},
        {"single one stays full-width", u"あいう１えおか", 10, u"あいう１え|おか"},
    };
    const String Kept = StrVerticalRowChar;
    StrVerticalRowChar = u"0123456789０１２３４５６７８９";
    for (const Case& C : Cases) {
        TWrap W = Columns(C.Width);
        VerticalAuto(W.WrapOption);
        const AInteger Counts = Break(W, C.Text);
        EXPECT_EQ(StringToUtf8(Show(C.Text, Counts)), StringToUtf8(C.Lines)) << C.Name;
    }
    StrVerticalRowChar = Kept;
}

TEST(WrapTest, MarkupInHalfWidthColumns) {
    struct MarkupCase {
        const char* Name;
        String Text;
        std::function<void(RWrapOption&)> Set;
        String Lines;
    };
    const String Bold = TagRun(u"あいう", [](RVlMarkupInfo& I) { I.Bold = true; });
    const String Warichu5 = TagRun(u"わりちゅう", [](RVlMarkupInfo& I) {
        I.SmallCharKind = sckWarichu;
        I.Warichu = true;
    });
    const String Upper = TagRun(u"うえ", [](RVlMarkupInfo& I) { I.SmallCharKind = sckSmallUpper; });
    const MarkupCase Cases[] = {
        // Hidden tags take no columns and stay with the character before them.
        {"hidden tags", Bold + u"えおかきく", OwnTags, Bold + u"えお|かきく"},
        {"hidden tag before hanging", TagRun(u"あいうえお", [](RVlMarkupInfo& I) { I.Bold = true; }) + u"」かき",
         OwnTags, TagRun(u"あいうえお", [](RVlMarkupInfo& I) { I.Bold = true; }) + u"」|かき"},
        // Warichu: a run of 5 takes 3 columns, as it is drawn (three over two).
        {"warichu", u"あいう" + Warichu5 + u"えおかき", OwnTags, u"あいう" + Warichu5 + u"|えおかき"},
        // Superscripts count one column each.
        {"small upper", u"あいう" + Upper + u"かきくけ", OwnTags, u"あいう" + Upper + u"か|きくけ"},
        // Ruby longer than its base: the hidden ruby stays with its base.
        {"long ruby", u"あいう｜漢字《かんじかんじかんじ》えおか", Aozora, u"あいう｜漢字《かんじかんじかんじ》|えおか"},
        {"superscript note", u"あいうえ２［＃「２」は上付き小文字］おかきく", Aozora,
         u"あいうえ２［＃「２」は上付き小文字］|おかきく"},
    };
    for (const MarkupCase& C : Cases) {
        TWrap W = Columns(10);
        C.Set(W.WrapOption);
        const ABoolean Hidden = MakeHiddenElements(C.Text, nullptr, nullptr, nullptr, nullptr, u"", false,
                                                   W.WrapOption.MarkupStatus);
        const AInteger Counts = Break(W, C.Text, Hidden);
        EXPECT_EQ(StringToUtf8(Show(C.Text, Counts)), StringToUtf8(C.Lines)) << C.Name;
        ExpectAdvances(C.Text, Counts, Hidden);
    }
}

TEST(WrapTest, WidthsAndIndentsInColumns) {
    // wrLength below 8 columns breaks at the pane width like wrAuto.
    TWrap W = Columns(7);
    W.SetFixedPitchWrapHankakuLength(12);
    EXPECT_EQ(Break(W, u"あいうえおかきくけこ"), (AInteger{6, 4}));
    EXPECT_FALSE(W.IsWrapLengthMin());
    // A pane narrower than 8 columns beyond the indent is raised to that, and says so.
    W.SetFixedPitchWrapHankakuLength(6);
    EXPECT_EQ(W.GetTailElements(u"あいうえおかきくけこ", 0, 0, 2, 2, 2, 0, 0, 0, 0, 0, 0, {}), (AInteger{4, 4, 2}));
    EXPECT_TRUE(W.IsWrapLengthMin());
    // First-line, second-line and general indents.
    TWrap I = Columns(10);
    EXPECT_EQ(I.GetTailElements(u"あいうえおかきくけこさしすせそ", 0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0, {}),
              (AInteger{3, 4, 5, 3}));
    // A block's character count ignores the indents; one column still advances a character
    // at a time.
    EXPECT_EQ(I.GetTailElements(u"あいう", 0, 0, 4, 4, 4, 0, 0, 0, 1, 0, 0, {}), (AInteger{1, 1, 1}));
    // ... but never reaches past the line: after 6 of its 10 columns of indent, a block of 8
    // columns holds 2 characters a line.
    EXPECT_EQ(I.GetTailElements(u"あいうえお", 0, 0, 6, 6, 6, 0, 0, 0, 8, 0, 0, {}), (AInteger{2, 2, 1}));
    TWrap Pitch = Columns(0);
    Pitch.WrapOption.FixedPitch = true;
    Pitch.SetFixedPitchWrapHankakuLength(10);
    EXPECT_EQ(Pitch.GetTailElements(u"あいうえお", 0, 0, 6, 6, 6, 0, 0, 0, 8, 0, 0, {}), (AInteger{2, 2, 1}));
    // An indent that leaves no column makes the paragraph one line.
    TWrap Narrow = Columns(8);
    EXPECT_EQ(Narrow.GetTailElements(u"あいうえおかき", 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, {}), (AInteger{7}));
    EXPECT_EQ(Break(I, u""), (AInteger{0}));
}

// A line whose characters all may not end a line (opening brackets) keeps its first one: in a
// block one character wide each bracket stands on a line of its own, and the paragraph never
// runs on past the block's width in one line.
TEST(WrapTest, OpeningBracketsInANarrowBlock) {
    struct {
        String Text;
        int32_t Jizume;  // the block's width in half-width columns
        String Lines;
    } Rows[] = {
        {u"「「あい", 2, u"「|「|あ|い"},
        {u"「（『あ」", 2, u"「|（|『|あ」"},  // the closing bracket hangs
        {u"「「「「あいう", 6, u"「|「|「「あ|いう"},
        {u"あ「「いう", 6, u"あ|「「い|う"},
    };
    for (const auto& Row : Rows) {
        TWrap W = Columns(20);
        W.WrapOption.WrapTailAdjustEnable = true;
        const AInteger Counts = W.GetTailElements(Row.Text, 0, 0, 0, 0, 0, 0, 0, 0, Row.Jizume, 0, 0, {});
        EXPECT_EQ(StringToUtf8(Show(Row.Text, Counts)), StringToUtf8(Row.Lines)) << StringToUtf8(Row.Text);
        ExpectAdvances(Row.Text, Counts, {});
    }
}

// A proportional font: ASCII letters 6 pixels, everything else 12, full width 12.
class TFakeMeasure : public TWrapMeasure {
public:
    int32_t Calls = 0;
    int32_t TextDrawWidth(const String& Text, const String&, int32_t FontHeight, bool) override {
        ++Calls;
        const int32_t Base = (Text.size() == 1 && Text[0] < 0x80) ? 6 : 12;
        return Base * FontHeight / 12;
    }
    bool FontHasChar(const String&, const String& Text) override { return Text != u"□"; }
};

TWrap Pixels(int32_t DrawWidth, TWrapMeasure* Measure) {
    TWrap W;
    W.WrapOption.WrapKind = wrAuto;
    W.WrapOption.FontHeight = 12;
    W.WrapOption.CharWidth = 12;
    W.WrapOption.HankakuCharWidth = 6;
    W.WrapOption.FontFallbackCharWidth = 30;
    W.SetProportionalWrapDrawWidth(DrawWidth);
    W.Measure = Measure;
    return W;
}

TEST(WrapTest, RulesInPixels) {
    TFakeMeasure Measure;
    struct PixelCase {
        const char* Name;
        String Text;
        std::function<void(RWrapOption&)> Set;
        String Lines;
    };
    const String FontScale = TagRun(u"おお", [](RVlMarkupInfo& I) { I.FontScale = 1; });
    const String Kaeri = TagRun(u"学", [](RVlMarkupInfo& I) {
        I.SmallCharKind = sckKaeri;
        I.KaeriStr = u"一レ";
    });
    const PixelCase Cases[] = {
        // 96 pixels: eight full-width characters, sixteen letters.
        {"full width", u"あいうえおかきくけこ", NoChange, u"あいうえおかきく|けこ"},
        {"letters", u"abcdefghijklmnopqrstu", NoChange, u"abcdefghijklmnop|qrstu"},
        {"hang", u"あいうえおかきく」け", NoChange, u"あいうえおかきく」|け"},
        {"no line start", u"abcdefghijklmnop、q", Prohibit, u"abcdefghijklmno|p、q"},
        {"word", u"ab cdefghijklmnopq", Wordwrap, u"ab |cdefghijklmnopq"},
        // A tab reaches the next stop of TabLength × CharWidth.
        {"tab", u"a\tあいうえおか", NoChange, u"a\tあいうえ|おか"},
        // A character the font lacks takes the fallback width.
        {"fallback", u"□あいうえおかき", NoChange, u"□あいうえお|かき"},
        // "――" narrowed: the first dash loses 15 %.
        {"dash", u"あいうえおかき――", [](RWrapOption& O) { O.DashEnable = true; }, u"あいうえおかき―|―"},
        // A font scale of 1 (ratio 1.5) widens the run's characters to 18 pixels.
        {"font scale", u"あいうえお" + FontScale + u"かき", OwnTags, u"あいうえお" + FontScale + u"|かき"},
        // Kanbun: "一レ" keeps one cell of room: 12 × 0.6 + 2 = 9 pixels beside the character.
        {"kanbun", u"あいうえおか" + Kaeri + u"き", OwnTags, u"あいうえおか" + Kaeri + u"|き"},
        // With the Aozora notation a lone "＼" (the lower half of a long repeat mark) takes 2 pixels.
        {"repeat mark half", u"あいうえおかき＼＼＼＼く", Aozora, u"あいうえおかき＼＼＼＼|く"},
    };
    for (const PixelCase& C : Cases) {
        TWrap W = Pixels(96, &Measure);
        W.WrapOption.FontSizeRatios.BigScale1FontSizeRatio = 1.5f;
        C.Set(W.WrapOption);
        const ABoolean Hidden = MakeHiddenElements(C.Text, nullptr, nullptr, nullptr, nullptr, u"", false,
                                                   W.WrapOption.MarkupStatus);
        const AInteger Counts = Break(W, C.Text, Hidden);
        EXPECT_EQ(StringToUtf8(Show(C.Text, Counts)), StringToUtf8(C.Lines)) << C.Name;
        ExpectAdvances(C.Text, Counts, Hidden);
    }
    // A first line without an indent of its own takes the general indent: ten characters in
    // 144 - 24 pixels on every line.
    TWrap W = Pixels(144, &Measure);
    EXPECT_EQ(W.GetTailElements(String(20, u'あ'), 0, 0, 0, 0, 0, 0, 0, 24, 0, 0, 0, {}), (AInteger{10, 10}));
}

TEST(WrapTest, WiderThanTheLineStillAdvances) {
    TFakeMeasure Measure;
    // A paragraph font scale whose ratio makes every character wider than the line.
    TWrap W = Pixels(96, &Measure);
    W.WrapOption.FontSizeRatios.BigScale5FontSizeRatio = 20;
    const String S = u"あいう";
    EXPECT_EQ(W.GetTailElements(S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, {}), (AInteger{1, 1, 1}));
    // A line of characters that may not begin a line keeps its first character.
    TWrap P = Columns(20);
    Prohibit(P.WrapOption);
    String T = u"あいうえおかきくけこ";
    for (int32_t I = 0; I < 7; ++I) T += u"、。";
    ExpectAdvances(T, Break(P, T), {});
    // A line of opening brackets that may not end a line.
    const String Open(30, u'「');
    ExpectAdvances(Open, Break(P, Open), {});
}

TEST(WrapTest, NoWrapMeasuresOnlyLongerParagraphs) {
    TFakeMeasure Measure;
    TWrap W = Pixels(96, &Measure);
    W.WrapOption.WrapKind = wrNone;
    W.WrapOption.CharSpace = 2;
    EXPECT_EQ(Break(W, u"abcあい"), (AInteger{5}));
    EXPECT_EQ(W.DrawWidthOfNoWrapline(), 3 * 6 + 2 * 12 + 5 * 2);
    EXPECT_EQ(W.MaxLengthOfParagraph(), 5);
    const int32_t Calls = Measure.Calls;
    EXPECT_EQ(Break(W, u"あいう"), (AInteger{3}));
    EXPECT_EQ(Measure.Calls, Calls);
    EXPECT_EQ(W.DrawWidthOfNoWrapline(), 52);
    // A tab reaches the stop of 4 × (12 + 2) pixels counted without the space after the first
    // character: "a" 6, the tab 56 - 6, "b" 6, each with its space.
    TWrap T = Pixels(96, &Measure);
    T.WrapOption.WrapKind = wrNone;
    T.WrapOption.CharSpace = 2;
    EXPECT_EQ(Break(T, u"a\tb"), (AInteger{3}));
    EXPECT_EQ(T.DrawWidthOfNoWrapline(), 6 + 50 + 6 + 3 * 2);
}

TEST(WrapTest, KanbunRoom) {
    struct KanbunCase {
        const char16_t* Kaeri;
        const char16_t* Okuri;
        bool Vertical;
        int32_t Cells;
        int32_t Pixels;  // at height 20, ratio 0.5
    };
    const KanbunCase Cases[] = {
        {u"", u"ニシテ", false, 1, 12},
        {u"一レ", u"", false, 1, 12},
        {u"上中下", u"", true, 3, 46},
        {u"上中下", u"", false, 0, 0},
        {u"レ", u"ヲシテ", false, 1, 12},
        {u"", u"ヲ", true, 0, 0},
    };
    for (const KanbunCase& C : Cases) {
        EXPECT_EQ(GetKanbunSpaceCharLength(C.Kaeri, C.Okuri, C.Vertical), C.Cells) << StringToUtf8(C.Kaeri);
        EXPECT_EQ(GetKanbunSideLength(C.Kaeri, C.Okuri, C.Vertical, 20, 0.5f), C.Pixels) << StringToUtf8(C.Kaeri);
    }
}

// Random paragraphs of characters that exercise every rule, under every rule switch: breaking
// always advances, in columns and in pixels.
TEST(WrapTest, AlwaysAdvances) {
    const String Alphabet = u"あ漢ab1 、。」「（ゃー\t𠀋［＃］《》｜";
    std::mt19937 Random(15);
    TFakeMeasure Measure;
    for (int32_t Round = 0; Round < 3000; ++Round) {
        String S;
        const int32_t N = static_cast<int32_t>(Random() % 40);
        for (int32_t I = 0; I < N; ++I) {
            const Char C = Alphabet[Random() % Alphabet.size()];
            if (C == 0xD840) S += u"𠀋";
            else if (C != 0xDC0B) S.push_back(C);
        }
        const bool Pixel = Round % 2 == 0;
        TWrap W = Pixel ? Pixels(96 + static_cast<int32_t>(Random() % 60), &Measure) : Columns(8 + static_cast<int32_t>(Random() % 8));
        W.WrapOption.WrapTailAdjustEnable = Random() % 2 == 0;
        W.WrapOption.WrapTailHangCharLength = static_cast<int32_t>(Random() % 3);
        W.WrapOption.WrapWordwrapEnable = Random() % 2 == 0;
        W.WrapOption.Vertical = W.WrapOption.VerticalRowAuto = Random() % 2 == 0;
        W.WrapOption.MarkupStatus = Markup(false, Random() % 2 == 0);
        const ABoolean Hidden =
            MakeHiddenElements(S, nullptr, nullptr, nullptr, nullptr, u"", false, W.WrapOption.MarkupStatus);
        const int32_t Indent = static_cast<int32_t>(Random() % 6);
        const AInteger Counts =
            W.GetTailElements(S, 0, 0, Indent, 0, Indent, Indent * 6, 0, Indent * 6, 0, 0, 0, Hidden);
        ExpectAdvances(S, Counts, Hidden);
        if (HasFailure()) {
            ADD_FAILURE() << "round " << Round << ": " << StringToUtf8(S);
            return;
        }
    }
}

}  // namespace
