// View characters: the flags MakeViewChars gives, the vertical corrections in their order, and
// how markup values land on characters.

#include <gtest/gtest.h>

#include "document/Unit_ViewChar.h"
#include "platform/Vcl_String.h"

namespace {

// Measures the top elements from the same text it passes on, so the two cannot disagree. The
// result is indexed from 1: slot 0 is a disabled placeholder and the first character is at [1].
// Measure stays null unless a test needs font lookups.
AViewChars Make(const String& Text, const RViewCharOption& Option, bool Vertical = false,
                TWrapMeasure* Measure = nullptr) {
    return MakeViewChars(Text, CalcCharTopElements(Text), Vertical, true, true, true, Measure, Option);
}

TEST(ViewCharTest, CharactersOfALine) {
    const String Text = u"a\t。」𠀋";
    RViewCharOption O;
    // Five characters in six UTF-16 elements, because 𠀋 is a surrogate pair. The size of 6
    // asserted next is the five characters plus slot 0, not the element count.
    AViewChars C = Make(Text, O);
    ASSERT_EQ(C.size(), 6u);
    EXPECT_FALSE(C[0].Enable());
    EXPECT_EQ(C[1].CharLength, 1);
    EXPECT_TRUE(C[1].Status.Contains(csHankaku));
    // Tabs are flagged only while they are shown.
    EXPECT_FALSE(C[2].Status.Contains(csTab));
    EXPECT_EQ(C[2].TabLength, 0);
    EXPECT_TRUE(C[3].Status.Contains(csKutotenKagikakko1));
    EXPECT_TRUE(C[4].Status.Contains(csKutotenKagikakko2));
    // The last character reaches to the line end and keeps both halves of its pair.
    EXPECT_EQ(C[5].CharLength, CharLengthToLineEnd);
    EXPECT_EQ(C[5].OneChar, u"𠀋");
    // The pair is present but not flagged: csSurrogate is set only once SurrogateResearchEnable is
    // on, as the second pass shows.
    EXPECT_FALSE(C[5].Status.Contains(csSurrogate));
    O.SymbolTabVisible = true;
    O.SurrogateResearchEnable = true;
    C = Make(Text, O);
    EXPECT_TRUE(C[2].Status.Contains(csTab));
    EXPECT_EQ(C[2].TabLength, 3);
    EXPECT_TRUE(C[5].Status.Contains(csSurrogate));
    // Empty text gives no placeholder either, so neither [0] nor [1] may be read from the result.
    EXPECT_TRUE(Make(u"", O).empty());
}

// A measure that needs no real font: each width is 10, and the font has all texts except exactly
// "□", which makes that one character a fallback candidate.
class TLacksSquare : public TWrapMeasure {
public:
    int32_t TextDrawWidth(const String&, const String&, int32_t, bool) override { return 10; }
    bool FontHasChar(const String&, const String& Text) override { return Text != u"□"; }
};

TEST(ViewCharTest, ResearchFlags) {
    RViewCharOption O;
    O.FallbackResearchEnable = O.CombiningResearchEnable = O.VerticalGreeceEnable = true;
    TLacksSquare Measure;
    // Five elements but four characters: U+3099 joins the kana before it, so the combining flag is
    // expected at [3] and α stands at [4].
    const AViewChars C = Make(u"□あが\u3099α", O, true, &Measure);
    EXPECT_TRUE(C[1].Status.Contains(csFallback));
    EXPECT_FALSE(C[2].Status.Contains(csFallback));
    EXPECT_TRUE(C[3].Status.Contains(csCombining));
    EXPECT_TRUE(C[4].Status.Contains(csGreece));
    // The same options without vertical text give no Greek flag. This call also passes a null
    // Measure while FallbackResearchEnable is on, so MakeViewChars has to cope with that pair.
    EXPECT_FALSE(Make(u"α", O, false)[1].Status.Contains(csGreece));
}

TEST(ViewCharTest, VerticalCorrectionsInOrder) {
    struct Case {
        const char* Name;
        const char16_t* Char;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Set)(RViewCharOption&);
        bool Leading;
        float Value;
        bool Rotate;
    };
    const Case Cases[] = {
        {"bracket", u"「", [](RViewCharOption& O) { O.DW_VerticalKakkoLeadingEnable = true; O.DW_VerticalKakkoLeading = 0.25f; },
         true, 0.25f, false},
        // Both colon offsets on: the later rule wins.
        {"colon", u"：",
         [](RViewCharOption& O) {
             O.DW_VerticalCologneLeadingEnable = O.GDI_VerticalCologneLeadingEnable = true;
             O.DW_VerticalCologneLeading = 0.1f;
             O.GDI_VerticalCologneLeading = 0.3f;
         },
         true, 0.3f, false},
        {"colon rotated", u"：", [](RViewCharOption& O) { O.DW_VerticalCologneRotate90Enable = true; }, false, 0, true},
        // The kana's place in its list picks its value; a short array gives nothing.
        {"hiragana", u"う", [](RViewCharOption& O) { O.VerticaHiraganaLeadingEnable = true; O.VerticaHiraganaLeading = {0.1f, 0.2f, 0.3f}; },
         true, 0.3f, false},
        {"hiragana short", u"え", [](RViewCharOption& O) { O.VerticaHiraganaLeadingEnable = true; O.VerticaHiraganaLeading = {0.1f, 0.2f, 0.3f}; },
         false, 0, false},
        {"youon after a two-element kana", u"ㇸ",
         [](RViewCharOption& O) {
             O.VerticaYouonLeadingEnable = true;
             // The array is longer than the index used, so the short-array rule does not apply,
             // and it is zero elsewhere. Counting "ㇷ゚" as two entries would move ㇸ past index 29
             // and read 0 instead of 0.7.
             O.VerticaYouonLeading.assign(40, 0);
             O.VerticaYouonLeading[29] = 0.7f;  // ㇸ is the 30th character, after "ㇷ゚"
         },
         true, 0.7f, false},
        {"white brackets", u"〚", [](RViewCharOption& O) { O.VerticalYuFont = true; O.Rotate90Leading.Y = 0.2f; }, true, 0.2f, true},
        {"closing bracket", u"」", [](RViewCharOption& O) { O.DW_VKakkoUkeRotate90Enable = true; }, false, 0, true},
        // The arrow rule turns the technical angle brackets, not the CJK ones.
        {"arrow", u"→", [](RViewCharOption& O) { O.GDI_VerticalArrowRotate90Enable = true; }, false, 0, true},
        {"technical angle bracket", u"\u2329", [](RViewCharOption& O) { O.GDI_VerticalArrowRotate90Enable = true; },
         false, 0, true},
        {"CJK angle bracket", u"\u3008", [](RViewCharOption& O) { O.GDI_VerticalArrowRotate90Enable = true; }, false,
         0, false},
        {"half-width in Genno", u"a", [](RViewCharOption& O) { O.GDIVerticalGennoFont = true; }, false, 0, true},
        {"switch off", u"「", [](RViewCharOption&) {}, false, 0, false},
    };
    for (const Case& C : Cases) {
        // Fresh options for each case, so a switch set by one row cannot affect the next.
        RViewCharOption O;
        C.Set(O);
        // The character is copied out because the array Make returns is gone at the end of this
        // statement.
        const RViewChar V = Make(C.Char, O, true)[1];
        EXPECT_EQ(V.Status.Contains(csSpecialVerticalLeading), C.Leading) << C.Name;
        EXPECT_FLOAT_EQ(V.LeadingForSpecialVertical, C.Value) << C.Name;
        EXPECT_EQ(V.Status.Contains(csCharRotate90), C.Rotate) << C.Name;
        // Rotation belongs to vertical text only: the same character and options laid out
        // horizontally must not carry the flag.
        EXPECT_FALSE(Make(C.Char, O, false)[1].Status.Contains(csCharRotate90)) << C.Name;
    }
}

TEST(ViewCharTest, MarkupValues) {
    // One value goes through all the markup below without Init, so each check also shows what a
    // later reflection does with the flags left by an earlier one.
    RViewCharValue V;
    RVlMarkupInfo Run;
    Run.SmallCharKind = scNotemarkTarget;
    V.ReflectVlMarkup(Run);
    EXPECT_EQ(V.Status, SCharStatus{csNoteTarget});
    Run.SmallCharKind = sckOkuri;
    Run.OkuriStr = u"ニ";
    V.ReflectVlMarkup(Run);
    // The whole set is compared, so csNoteTarget from the first run must be gone and not merely
    // joined by csOkuri.
    EXPECT_EQ(V.Status, SCharStatus{csOkuri});
    EXPECT_EQ(V.OkuriStr, u"ニ");

    RAozoraMarkupInfo Note;
    Note.Kind = akLeftBatuBoten;
    V.ReflectAozoraMarkup(Note, RLineProperty(), true);
    // A left-side mark goes to the reverse field but keeps the ordinary kind; there is no separate
    // kind for the side.
    EXPECT_EQ(V.BotenKindReverse, btBatuBoten);
    Note.Kind = akGomaBoten;
    V.ReflectAozoraMarkup(Note, RLineProperty(), true);
    EXPECT_EQ(V.BotenKind, btGomaBoten);
    Note.Kind = akVerticalRow;
    V.ReflectAozoraMarkup(Note, RLineProperty(), false);
    // With false as the last argument the vertical row leaves no flag. The set being empty also
    // shows that csOkuri did not survive the Aozora reflections.
    EXPECT_TRUE(V.Status.IsEmpty());
    Note.Kind = akRubi;
    V.ReflectAozoraMarkup(Note, RLineProperty(), true);
    EXPECT_TRUE(V.Status.IsEmpty());
    Note.Kind = akUnderLine;
    V.ReflectAozoraMarkup(Note, RLineProperty(), true);
    EXPECT_TRUE(V.Status.Contains(csBosen));

    RNovelMarkupInfo Novel;
    Novel.MarkupKind = nlmkRubi;
    Novel.RubiText = u"るび";
    V.ReflectNovelMarkup(Novel);
    EXPECT_EQ(V.RubiStr, u"るび");
    EXPECT_TRUE(V.Status.Contains(csRubi));
}

TEST(ViewCharTest, ReflectValues) {
    RViewChar C;
    C.OneChar = u"あ";
    RViewCharValue V;
    V.Status = {csVerticalRow, csBold};
    V.SerifuNameRestoreCharLength = 3;
    C.ReflectValues(V);
    EXPECT_TRUE(C.Status.Contains(csVerticalRow) && C.Status.Contains(csBold));
    // A vertical row is carried by its status flag alone and does not become a small character
    // kind, unlike warichu and note marks below.
    EXPECT_EQ(C.SmallChar.Kind, sckNone);
    EXPECT_EQ(C.SerifuNameRestoreCharLength, 3);
    // C is kept while V is cleared, so the next checks see new values laid over a character that
    // already has some.
    V.Init();
    V.Status = {csWarichu};
    V.ReplaceChar = u"〆";
    V.TextOpacity = 0;
    C.ReflectValues(V);
    EXPECT_EQ(C.SmallChar.Kind, sckWarichu);
    EXPECT_EQ(C.OneChar, u"〆");
    // An opacity of 0 in the values comes out as 1: zero counts as not given, so the character
    // stays opaque.
    EXPECT_EQ(C.TextOpacity, 1);
    V.Init();
    V.NoteMark = true;
    V.NoteNumber = 7;
    C.ReflectValues(V);
    // The note mark replaces the warichu kind that the previous reflection left in C.
    EXPECT_EQ(C.SmallChar.Kind, scNotemarkTarget);
    EXPECT_EQ(C.NoteNumber, 7);
    // The room for kanbun marks is the routine line breaking reserves.
    C.KaeriStr = u"上中下";
    EXPECT_EQ(C.GetKanbunSpaceCharLength(true), 3);
    // The expected width comes from the shared routine itself, so this checks that both agree, not
    // a particular number.
    EXPECT_EQ(C.GetKanbunSpaceCharWidth(true, 20, 0.5f), GetKanbunSideLength(u"上中下", u"", true, 20, 0.5f));
}

}  // namespace
