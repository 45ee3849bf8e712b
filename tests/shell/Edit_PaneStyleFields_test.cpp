// Pane style fields set as the writer sets them (the settings bar's store, which applies the style
// again) reach what the window lays out and draws: the character scan's switches, upright Greek
// letters, the backgrounds and the fallback font of special characters, the fixed heading's find
// and keyword switches, the line of the find hit at the caret, the kanbun font and the outline
// bar's chapter numbers. Each field is checked set, cleared and set again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorPicture.h"
#include "ShellTestApp.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_LineNoText.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "render/Edit_Draw.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_OptionStyle.h"

namespace {

// A started program with one document; options are stored through the settings bar.
struct FieldWindow {
    explicit FieldWindow(const std::string& Text, const String& Style = u"標準") {
        T.Start({T.User.Document("a.txt", Text)});
        Win = T.App->Win;
        if (Style != Win->WinStyle.StyleName) ChangeAppOptionStyleSelect(Style);
        // The window marks a style that differs from its built-in one: the style differs from the
        // start (by a field that changes nothing on screen), so that mark stays alike in every
        // picture.
        RValue Length = Value(oiHeadingIndentHankakuLength);
        Length.N += 1;
        Set(oiHeadingIndentHankakuLength, Length);
    }
    TAppOption& O() { return T.App->Option(); }
    TWork& Work() { return *Win->MainWork(); }
    RValue Value(TOptionIndex I) { return Win->WinStyle.WorkStyles[wpMain].GetValue(I); }
    void Set(TOptionIndex I, const RValue& V) { Win->EditParts->OptionEditChanged(I, V, O().ColorRegular, O().ColorHistory); }
    void SetBool(TOptionIndex I, bool B) {
        RValue V = Value(I);
        V.B = B;
        Set(I, V);
    }
    void SetText(TOptionIndex I, const String& S) {
        RValue V = Value(I);
        V.S = S;
        Set(I, V);
    }
    void CaretAt(int32_t CharIndex) {
        RCaret C;
        C.ReflectCaret(CharIndex, 0);
        Work().Caret->SetCaret(C);
    }
    SCharStatus Status(TPain Pain, int32_t Line, int32_t Char) { return Work().View->GetViewChar(Pain, Line, Char).Status; }
    // The editor area as the window draws it, without the caret.
    TBitmap Grab() {
        return GrabEditorWithoutCaret(*Win);
    }
    ShellTestApp T;
    TWin* Win = nullptr;
};

}  // namespace

// Each scan switch of the style decides whether the characters it looks for are told apart;
// cleared, they are not; set again, they are.
TEST(PaneStyleFields, ScanSwitchesMarkTheCharacters) {
    FieldWindow W("αβΩ\n𠮷\nあ\u3099\n👍🏽\n👨\u200d👩\n葛\U000E0100\nꀀ\n");
    W.SetBool(oiVertical, true);
    const struct {
        const char* Name;
        TOptionIndex Option;
        int32_t Line;
        TCharStatus Status;
    } Rows[] = {
        {"upright Greek in vertical writing", oiVerticalGreece, 0, csGreece},
        {"surrogate pair", oiSurrogateResearchEnable, 1, csSurrogate},
        {"combining mark", oiCombiningResearchEnable, 2, csCombining},
        {"special Unicode characters at all", oiAdvancedUnicodeEnable, 2, csCombining},
        {"emoji modifier", oiEmojiModifierResearchEnable, 3, csEmojiModifier},
        {"zero-width joiner", oiZeroWidthJoinerResearchEnable, 4, csZeroWidthJoiner},
        {"variation selector", oiVariationSelectorResearchEnable, 5, csVariationSelector},
        {"character the body font lacks", oiFallbackResearchEnable, 6, csFallback},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        ASSERT_TRUE(W.Value(R.Option).B) << "on by default";
        EXPECT_TRUE(W.Status(pnBody, R.Line, 1).Contains(R.Status));
        W.SetBool(R.Option, false);
        EXPECT_FALSE(W.Status(pnBody, R.Line, 1).Contains(R.Status));
        W.SetBool(R.Option, true);
        EXPECT_TRUE(W.Status(pnBody, R.Line, 1).Contains(R.Status));
    }
    // Greek letters are set upright only in vertical writing.
    W.SetBool(oiVertical, false);
    EXPECT_FALSE(W.Status(pnBody, 0, 1).Contains(csGreece));
}

// Greek letters in vertical writing stand upright with the switch and lie on their side without
// it; a kana with a combining voiced mark is set upright with its mark only while combining marks
// are looked for.
TEST(PaneStyleFields, UprightGreekAndCombiningLettersInVerticalWriting) {
    const struct {
        const char* Name;
        std::string Text;
        TOptionIndex Option;
    } Rows[] = {
        {"Greek", "αβΩ\n", oiVerticalGreece},
        {"combining voiced mark", "あ\u3099\n", oiCombiningResearchEnable},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        FieldWindow W(R.Text, u"読書");
        ASSERT_TRUE(W.Value(oiVertical).B);
        const TBitmap On = W.Grab();
        W.SetBool(R.Option, false);
        const TBitmap Off = W.Grab();
        EXPECT_FALSE(SameImage(On, Off)) << "the letters turn";
        W.SetBool(R.Option, true);
        EXPECT_TRUE(SameImage(On, W.Grab()));
    }
}

// The background of each kind of special character shows with its switch, and only while the
// scan looks for that kind.
TEST(PaneStyleFields, SpecialCharacterBackgroundsShow) {
    const struct {
        const char* Name;
        std::string Text;
        TOptionIndex Show, Scan;
    } Rows[] = {
        {"surrogate pair", "𠮷\n", oiSurrogateFontEnable, oiSurrogateResearchEnable},
        {"character the body font lacks", "ꀀ\n", oiFallbackFontEnable, oiFallbackResearchEnable},
        {"combining mark", "あ\u3099\n", oiCombiningFontEnable, oiCombiningResearchEnable},
        {"emoji modifier", "👍🏽\n", oiEmojiModifierFontEnable, oiEmojiModifierResearchEnable},
        {"zero-width joiner", "👨\u200d👩\n", oiZeroWidthJoinerFontEnable, oiZeroWidthJoinerResearchEnable},
        {"variation selector", "葛\U000E0100\n", oiVariationSelectorFontEnable, oiVariationSelectorResearchEnable},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        FieldWindow X(R.Text);
        ASSERT_FALSE(X.Value(R.Show).B);
        X.SetBool(R.Show, false);
        const TBitmap Plain = X.Grab();
        X.SetBool(R.Show, true);
        const TBitmap Shown = X.Grab();
        EXPECT_FALSE(SameImage(Plain, Shown)) << "the background shows";
        X.SetBool(R.Scan, false);
        const TBitmap NotLookedFor = X.Grab();
        X.SetBool(R.Show, false);
        EXPECT_TRUE(SameImage(NotLookedFor, X.Grab())) << "not looked for, no background";
        X.SetBool(R.Show, true);
        X.SetBool(R.Scan, true);
        EXPECT_TRUE(SameImage(Shown, X.Grab()));
        X.SetBool(R.Show, false);
        EXPECT_TRUE(SameImage(Plain, X.Grab()));
    }
}

// A character the body font lacks is drawn in the fallback font the style names.
TEST(PaneStyleFields, FallbackFontDrawsWhatTheBodyFontLacks) {
    FieldWindow W("ԱԲԳ\n");
    ASSERT_TRUE(W.Status(pnBody, 0, 1).Contains(csFallback));
    W.SetText(oiFallbackFontName, u"DejaVu Sans");
    const TBitmap Sans = W.Grab();
    W.SetText(oiFallbackFontName, u"DejaVu Serif");
    EXPECT_FALSE(SameImage(Sans, W.Grab())) << "drawn in the other font";
    W.SetText(oiFallbackFontName, u"DejaVu Sans");
    EXPECT_TRUE(SameImage(Sans, W.Grab()));
}

// The fixed heading marks find hits and keywords only with its own switches.
TEST(PaneStyleFields, FixedHeadingFindAndKeywordSwitches) {
    FieldWindow W("□第一章の猫\n本文の猫\n");
    RWorkStyle& S = W.Win->WinStyle.WorkStyles[wpMain];
    S.OutlineEnable = true;
    S.OutlineKind = okLevelHeader;
    S.OutlineKindLevelHeaderText = u"□,□□";
    S.KeywordFontEnable = S.FindFontEnable = true;
    W.Win->CurrentTextFile->Option()->Keyword()->Add(u"第一");
    W.Win->CurrentTextFile->Option()->SetIniFileExists(true);
    W.Win->FindText = u"猫";
    W.SetBool(oiHeadingFixVisible, true);
    TWork& Work = W.Work();
    ASSERT_TRUE(Work.Now.HeadingFixVisible);
    const auto Band = [&](int32_t Char) {
        Work.Now.HeadingStringNo = 0;
        Work.View->RefreshViewTableHeadingFix();
        return W.Status(pnHeadingFix, 0, Char);
    };
    const String Text = Work.View->GetHeadingFixViewText();
    ASSERT_EQ(StringToUtf8(Text), "第一章の猫");
    const struct {
        const char* Name;
        TOptionIndex Option;
        int32_t Char;
        TCharStatus Status;
    } Rows[] = {
        {"find hit", oiHeadingFixFindEnable, 5, csFind},
        {"keyword", oiHeadingFixKeywordEnable, 1, csKeyWord},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_TRUE(Band(R.Char).Contains(R.Status));
        W.SetBool(R.Option, false);
        EXPECT_FALSE(Band(R.Char).Contains(R.Status));
        EXPECT_TRUE(W.Status(pnBody, 1, 4).Contains(csFind)) << "the body keeps its hits";
        W.SetBool(R.Option, true);
        EXPECT_TRUE(Band(R.Char).Contains(R.Status));
    }
}

// The find hit that starts at the caret is lined with its own line, not the other hits' line.
TEST(PaneStyleFields, FindHitAtTheCaretTakesItsOwnLine) {
    FieldWindow W("猫と猫\n");
    W.Win->FindText = u"猫";
    W.SetBool(oiFindFontEnable, true);
    W.SetBool(oiFindOnCaretFontEnable, true);
    W.CaretAt(1);
    ASSERT_TRUE(W.Status(pnBody, 0, 1).Contains(csFind));
    RValue Line = W.Value(oiFindOnCaretFontLineProperty);
    Line.L.LineKind = lkSolid;
    Line.L.Color = 0xFF00AA00;
    W.Set(oiFindOnCaretFontLineProperty, Line);
    const TBitmap Green = W.Grab();
    RValue Other = Line;
    Other.L.Color = 0xFFAA0000;
    W.Set(oiFindOnCaretFontLineProperty, Other);
    W.CaretAt(1);
    EXPECT_FALSE(SameImage(Green, W.Grab())) << "the line at the caret takes the field's colour";
    W.Set(oiFindOnCaretFontLineProperty, Line);
    W.CaretAt(1);
    EXPECT_TRUE(SameImage(Green, W.Grab()));
    // Off the hit the caret leaves every hit with the hits' line.
    W.CaretAt(2);
    const TBitmap Away = W.Grab();
    W.Set(oiFindOnCaretFontLineProperty, Other);
    W.CaretAt(2);
    EXPECT_TRUE(SameImage(Away, W.Grab()));
}

// Kanbun marks take the body font unless the style names a kanbun font of its own.
TEST(PaneStyleFields, KanbunMarksInTheirOwnFont) {
    FieldWindow W("学［＃二］而時習之\n", u"縦書き");
    W.SetBool(oiAozoraMarkupEnable, true);
    W.SetText(oiKanbunFontName, u"IPAMincho");
    ASSERT_TRUE(W.Value(oiKanbunFontSameNormalFont).B);
    const TBitmap Same = W.Grab();
    W.SetBool(oiKanbunFontSameNormalFont, false);
    EXPECT_FALSE(SameImage(Same, W.Grab())) << "the mark in the kanbun font";
    W.SetBool(oiKanbunFontSameNormalFont, true);
    EXPECT_TRUE(SameImage(Same, W.Grab()));
}

// The outline bar numbers chapters by its own settings; the body's chapter numbers keep the
// heading's.
TEST(PaneStyleFields, OutlineBarChapterNumbers) {
    FieldWindow W("□序\n□一\n□二\n□終\n");
    RWorkStyle& S = W.Win->WinStyle.WorkStyles[wpMain];
    S.OutlineEnable = true;
    S.OutlineKind = okLevelHeader;
    S.OutlineKindLevelHeaderText = u"□,□□";
    S.HeadingChapterDai = true;
    S.HeadingChapterJyoSyu = false;
    S.HeadingChapterUnit = u"章節項目";
    W.SetBool(oiOutlinebarLineNoChapterJyoSyu, true);
    const auto Bar = [&](int32_t StringNo) {
        return StringToUtf8(GetLineNoText(W.Work(), true, StringNo, -1, 0, nkChapter, true));
    };
    const auto Body = [&](int32_t StringNo) {
        return StringToUtf8(GetLineNoText(W.Work(), true, StringNo, -1, 0, nkChapter));
    };
    EXPECT_EQ(Bar(0), "序章");
    EXPECT_EQ(Bar(1), "第１章");
    EXPECT_EQ(Bar(3), "終章");
    EXPECT_EQ(Body(0), "第１章");
    W.SetBool(oiOutlinebarLineNoChapterJyoSyu, false);
    EXPECT_EQ(Bar(0), "第１章");
    W.SetBool(oiOutlinebarLineNoChapterDai, false);
    EXPECT_EQ(Bar(1), "２章");
    W.SetText(oiOutlinebarLineNoChapterUnit, u"部章節項目");
    EXPECT_EQ(Bar(1), "２部");
    EXPECT_EQ(Body(1), "第２章") << "the body keeps the heading's settings";
    W.SetText(oiOutlinebarLineNoChapterUnit, u"章節項目");
    W.SetBool(oiOutlinebarLineNoChapterDai, true);
    W.SetBool(oiOutlinebarLineNoChapterJyoSyu, true);
    EXPECT_EQ(Bar(1), "第１章");
}
