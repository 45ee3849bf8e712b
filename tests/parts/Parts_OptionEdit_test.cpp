// The option editor of the settings bar: the control by value kind, the apply button, the drop
// list, the text-list memo, the dialog title of a line property and the paper size by its id.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PartsImageForm.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_OptionEdit.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Timer.h"
#include "settings/Edit_OptionDefault.h"

namespace {

class OptionEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
        Edit = Form.CreatePartsOf<TPartsOptionEdit>();
        RCust C;
        C.Init();
        C.CalcOption();
        Edit->SetCust(C);
        Edit->SetAllRect(TRect{0, 0, 300, 300});
        Edit->OnOptionEditChanged = [this](TOptionIndex O, const RValue& V, const AGridColor&, const AGridColor&) {
            Reported.push_back({O, V});
        };
    }
    void Load(TOptionIndex O, const RValue& V, const String& List = String(), const AColor& Colors = {}) {
        Edit->ReflectOptionItemIndex(O, V, GetOptionDefault(O), List, Colors);
    }
    static RValue Of(int32_t Kind) {
        RValue V;
        V.Kind = Kind;
        return V;
    }
    TPartsEditNumber& Number() const { return *Edit->PartsEditNumber(); }
    void Type(const String& Text) const {
        Number().SetText(Text);
        if (Number().OnEdit) Number().OnEdit();
    }
    TImageForm Form{320, 320, 0xFFFFFFFF};
    TPartsOptionEdit* Edit = nullptr;
    std::vector<std::pair<TOptionIndex, RValue>> Reported;
};

}  // namespace

// A percentage is shown and typed in per cent and stored as a ratio; typing the current value
// back disables the apply button again; a point size shows one decimal.
TEST_F(OptionEditTest, NumbersAndTheApplyButton) {
    RValue Ratio = Of(2);
    Ratio.F = 0.25f;
    Load(oiPaperNombreHeaderDistanceRatioX, Ratio);
    EXPECT_EQ(StringToUtf8(Number().Text()), "25");
    EXPECT_FALSE(Edit->ApplyEnabled());
    Type(u"30");
    EXPECT_TRUE(Edit->ApplyEnabled());
    Type(u"25");
    EXPECT_FALSE(Edit->ApplyEnabled()) << "the current value typed back";
    Type(u"abc");
    EXPECT_FALSE(Edit->ApplyEnabled()) << "not a number: the current value stands";
    Type(u"30");
    Edit->Apply();
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_FLOAT_EQ(Reported[0].second.F, 0.3f);

    RValue Size = Of(2);
    Size.F = 10.5f;
    Load(oiNormalFontSize, Size);
    EXPECT_EQ(Number().Decimal, 1);
    EXPECT_EQ(StringToUtf8(Number().Text()), "10.5");
}

// A typed number beyond the option's range is stored as its bound, and the field shows what was
// stored (99999 points, a zoom of 99999 % and a document-information kind of 50 were reported as
// typed).
TEST_F(OptionEditTest, TypedNumbersStayInTheOptionsRange) {
    struct Row { TOptionIndex Option; int32_t Kind; const char16_t* Typed; double Reported; const char* Shown; };
    const Row Rows[] = {
        {oiNormalFontSize, 2, u"99999", 200, "200.0"},
        {oiNormalFontSize, 2, u"-5", 1, "1.0"},
        {oiNormalFontSize, 2, u"0", 1, "1.0"},
        {oiZoom, 1, u"99999", 1000, "1000"},
        {oiDocumentDeadlineCharCount, 1, u"-5", 0, "0"},
        // Enumerations without labels are typed as ordinals: the nearest member is stored.
        {oiDocumentInfoKind, 1, u"50", 8, "8"},
        {oiOutlinebarTreeKnotKind, 1, u"-3", 0, "0"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(StringToUtf8(R.Typed));
        RValue V = Of(R.Kind);
        V.N = 100;
        V.F = 10.5f;
        Load(R.Option, V);
        Type(R.Typed);
        Reported.clear();
        Edit->Apply();
        ASSERT_EQ(Reported.size(), 1u);
        EXPECT_DOUBLE_EQ(R.Kind == 1 ? double(Reported[0].second.N) : double(Reported[0].second.F), R.Reported);
        EXPECT_EQ(StringToUtf8(Number().Text()), R.Shown);
    }
}

// Choices from the drop list: a Boolean's two entries, a kind's index, a colour of the list (entry
// 0: no colour), and the return mark's arrows in their symbol font.
TEST_F(OptionEditTest, DropListChoices) {
    RValue B = Of(0);
    Load(oiLineNoVisible, B);
    EXPECT_EQ(Number().DropMenuItemCount(), 2);
    EXPECT_EQ(Number().DropMenuIndex(), 0);
    Edit->ChooseDropEntry(1);
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_TRUE(Reported[0].second.B);

    RValue K = Of(1);
    K.N = 2;
    Load(oiSymbolReturnKind, K);
    EXPECT_EQ(Number().DropMenuIndex(), 2);
    EXPECT_EQ(StringToUtf8(Number().Cust().FontName), "Segoe UI Symbol");

    RValue C = Of(3);
    C.C = 0;
    Load(oiCaretColor, C, String(), AColor{0xFFFF0000, 0xFF00FF00});
    Edit->ChooseDropEntry(2);
    EXPECT_EQ(Reported.back().second.C, 0xFF00FF00u);
    Edit->ChooseDropEntry(0);
    EXPECT_EQ(Reported.back().second.C, 0u);
}

// A name is shown selected whole; the next option's choice is not left marked by it.
TEST_F(OptionEditTest, NoSelectionCarriedToTheNextOption) {
    RValue S = Of(4);
    S.S = u"標準";
    Load(oiStyleName, S);
    EXPECT_TRUE(Number().Selected());
    Load(oiLineNoVisible, Of(0));
    EXPECT_FALSE(Number().Selected());
}

// A text option offered a list (the installed fonts) shows its stored name, also one the list
// lacks, never the list's first entry in its place.
TEST_F(OptionEditTest, StoredNameOutsideTheListIsShownAsStored) {
    const String Fonts = u"@BIZ UDPゴシック,BIZ UDPゴシック,Noto Sans CJK JP";
    const struct {
        TOptionIndex Option;
        const char16_t* Stored;
        int32_t Entry;
    } Cases[] = {
        {oiFindInputFontName, u"Noto Sans CJK JP", 2},
        {oiFindInputFontName, u"", -1},
        {oiPaperNombreHeaderFontName, u"游ゴシック", -1},
    };
    for (const auto& C : Cases) {
        RValue S = Of(4);
        S.S = C.Stored;
        Load(C.Option, S, Fonts);
        EXPECT_EQ(Number().Text(), String(C.Stored)) << C.Option;
        EXPECT_EQ(Number().DropMenuIndex(), C.Entry) << C.Option;
    }
}

// A paper is stored by its id: a chosen entry of the printer's paper list reports that paper's
// id, and the stored id selects its entry.
TEST_F(OptionEditTest, PaperSizeIsItsId) {
    auto Saved = std::move(PaperNames);
    PaperNames = std::make_unique<TStringList>();
    for (const auto& [Name, Id] : {std::pair<const Char*, int32_t>{u"A3", 8}, {u"A4", 9}, {u"B5", 13}})
        PaperNames->AddObject(Name, std::make_shared<int32_t>(Id));
    RValue P = Of(1);
    P.N = 13;
    Load(oiPaperSizeKind, P, u"A3,A4,B5");
    EXPECT_EQ(Number().DropMenuIndex(), 2);
    Edit->ChooseDropEntry(1);
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0].second.N, 9);

    // A stored paper the printer lacks is shown as stored and marked missing, not as the list's
    // first paper, and nothing is reported until a paper is picked.
    for (const int32_t Missing : {11, 100}) {
        SCOPED_TRACE(Missing);
        Reported.clear();
        P.N = Missing;
        Load(oiPaperSizeKind, P, u"A3,A4,B5");
        const std::string Shown = StringToUtf8(Number().Text());
        EXPECT_EQ(Shown.find("A3"), std::string::npos) << Shown;
        EXPECT_NE(Shown.find(Missing == 11 ? "Ａ５" : "100"), std::string::npos) << Shown;
        const TRect& Field = Number().EditRect();
        EXPECT_GE(Field.Right - Field.Left, GetTextDrawWidth(Number().Text(), Number().Cust().FontName,
                                                             Number().Cust().FontHeight, false))
            << "the name is shown whole";
        // A line under the field says so, between the field and the hint.
        const TRect& N = Edit->NoticeRect();
        ASSERT_GT(N.Bottom, N.Top);
        EXPECT_GE(N.Top, Number().AllRect().Bottom);
        EXPECT_LE(N.Bottom, Edit->HintRect().Top);
        const TDrawImage Shot = Form.Drawn();
        Shot.Save("option_edit_missing_paper");
        EXPECT_GT(BoxNot(Shot, N, Form.Cust().BackColor).Right, 0) << "the notice is drawn";
        EXPECT_EQ(Number().DropMenuIndex(), -1);
        EXPECT_TRUE(Reported.empty());
        EXPECT_FALSE(Edit->ApplyEnabled());
        Edit->ChooseDropEntry(2);
        ASSERT_EQ(Reported.size(), 1u);
        EXPECT_EQ(Reported[0].second.N, 13);
        EXPECT_EQ(Edit->NoticeRect().Bottom, Edit->NoticeRect().Top) << "a paper of the list needs no notice";
    }
    PaperNames = std::move(Saved);
}

// The end-of-document marks' four-squares labels lead with a private-use character: the value
// box draws it as the icon set's picture (four filled squares), never a missing-glyph substitute.
TEST_F(OptionEditTest, SymbolLabelsDrawTheirIconInTheValueBox) {
    for (const TOptionIndex Option : {oiSymbolEofKind, oiSymbolCellEofKind}) {
        for (const int32_t Kind : {7, 8}) {
            SCOPED_TRACE(std::to_string(Option) + " " + std::to_string(Kind));
            RValue K = Of(1);
            K.N = Kind;
            Load(Option, K);
            ASSERT_EQ(Number().Text()[0], u'\uE138');
            const int32_t FH = Number().Cust().FontHeight;
            EXPECT_EQ(Number().CharWidths()[0], FH) << "the icon's square";
            const TDrawImage Shot = Form.Drawn();
            Shot.Save("option_edit_symbol_label");
            // The ground of the value box: its most common colour; its frame is left out.
            const TRect& E = Number().EditRect();
            std::map<uint32_t, int32_t> Counts;
            for (int32_t y = E.Top; y < E.Bottom; ++y)
                for (int32_t x = E.Left; x < E.Right; ++x) ++Counts[Shot.At(x, y)];
            const uint32_t Ground = std::max_element(Counts.begin(), Counts.end(), [](const auto& A, const auto& B) {
                                        return A.second < B.second;
                                    })->first;
            const TRect Label = BoxNot(Shot, TRect{E.Left + 3, E.Top, E.Right - 3, E.Bottom}, Ground);
            ASSERT_GT(Label.Right, Label.Left);
            // The head of the label: the first character's square.
            const TRect Ink = BoxNot(Shot, TRect{Label.Left, E.Top, Label.Left + FH / 2, E.Bottom}, Ground);
            // The top-left one of the four squares, well inside: solid ink.
            const int32_t S = FH * 3 / 10;
            const int32_t Top = E.Top + (E.Bottom - E.Top - FH) / 2;
            int32_t Inked = 0;
            for (int32_t y = Ink.Top; y < Ink.Top + S; ++y)
                for (int32_t x = Ink.Left; x < Ink.Left + S; ++x) Inked += Shot.At(x, y) != Ground;
            EXPECT_EQ(Inked, S * S) << "a filled square at the label's head";
            EXPECT_LE(Ink.Top - Top, FH / 4);
        }
    }
}

// A text list is edited in the memo: "適用" only while it differs from the stored list.
TEST_F(OptionEditTest, TextListAppliesOnlyAChangedList) {
    RValue T = Of(6);
    T.S = u"一,二";
    Load(oiComment, T);
    ASSERT_NE(Edit->PartsMemo(), nullptr);
    EXPECT_FALSE(Number().Visible);
    EXPECT_FALSE(Edit->MemoApplyEnabled());
    // Made on this first text list, after the part had its colours: they draw in the part's set.
    for (const TPartsBase* Child : {static_cast<const TPartsBase*>(Edit->PartsMemo()),
                                    static_cast<const TPartsBase*>(Edit->PartsLabelReflect())}) {
        EXPECT_EQ(Child->Cust().FontHeight, Edit->Cust().FontHeight);
        EXPECT_EQ(Child->Cust().BackColor, Edit->Cust().BackColor);
    }
    Edit->PartsMemo()->SetCommaText(u"一,二,三");
    EXPECT_TRUE(Edit->MemoApplyEnabled());
    Edit->ApplyMemo();
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(StringToUtf8(Reported[0].second.S), "一,二,三");
    EXPECT_FALSE(Edit->MemoApplyEnabled());
}

TEST(OptionEdit, LinePropertyDialogTitle) {
    EXPECT_EQ(StringToUtf8(TPartsOptionEdit::LinePropertyDialogTitle(u"編集画面ページ区切り線装飾")), "編集画面頁区切線");
    EXPECT_EQ(StringToUtf8(TPartsOptionEdit::LinePropertyDialogTitle(u"見出しの下線装飾")), "見出下線");
    EXPECT_EQ(TPartsOptionEdit::LinePropertyDialogTitle(u"線"), String());
}

// Drawn: the title in the title band, the hint below the control, and a colour of 0 says so in
// the edit.
TEST_F(OptionEditTest, DrawsTitleControlAndHint) {
    RValue C = Of(3);
    C.C = 0;
    Load(oiCaretColor, C, String(), AColor{0xFFFF0000});
    const TDrawImage Shot = Form.Drawn();
    Shot.Save("option_edit_colour");
    const TAlphaColor Ground = Form.Cust().BackColor;
    const TRect Title = BoxNot(Shot, Edit->TitleRect(), Ground);
    EXPECT_GT(Title.Right - Title.Left, 20) << "the display name";
    const TRect& E = Number().AllRect();
    const TRect Inside{E.Left + 4, E.Top + 4, E.Right - 4, E.Bottom - 4};
    EXPECT_GT(BoxNot(Shot, Inside, Form.Cust().BackColor).Right, 0) << "🚫 設定なし";
    if (!Edit->HintText().empty()) {
        EXPECT_GT(BoxNot(Shot, Edit->HintRect(), Ground).Right, 0) << "the hint";
    }
}

// A colour shows itself: the edit's frame is painted in it, and the drop button's glyph stays
// readable on it (white on a dark colour, black on a light one); a line property is drawn across
// the edit.
TEST_F(OptionEditTest, ColourAndLinePropertySamples) {
    struct Row { TAlphaColor Colour; TAlphaColor Glyph; };
    for (const Row& R : {Row{0xFF402020, 0xFFFFFFFF}, Row{0xFFFFEE00, 0xFF000000}}) {
        SCOPED_TRACE(R.Colour);
        RValue C = Of(3);
        C.C = R.Colour;
        Load(oiCaretColor, C, String(), AColor{0xFFFF0000});
        const RPartsEditButton& Drop = Number().Button(ebkInRight);
        EXPECT_TRUE(Drop.Visible);
        EXPECT_EQ(Drop.IconTextColor, R.Glyph);
        EXPECT_EQ(Drop.HoverBackColorActive, BlendAlphaColor(R.Glyph, R.Colour, 0.85f));
        const TDrawImage Shot = Form.Drawn();
        Shot.Save("option_edit_colour_sample");
        const TRect& E = Number().AllRect();
        EXPECT_GT(CountColour(Shot, E, R.Colour), (E.Right - E.Left) * 2) << "the edit's frame in the colour";
    }
    // After a colour, any other kind has a plain drop button again.
    Load(oiLineNoVisible, Of(0));
    EXPECT_EQ(Number().Button(ebkInRight).IconTextColor, 0xFF000000u);
    EXPECT_EQ(Number().Button(ebkInRight).HoverBackColorActive, 0u);

    RValue L = Of(5);
    L.L.LineKind = lkSolid;
    L.L.LineWidth = 3;
    L.L.Color = 0xFF0000FF;
    Edit->NormalBackColor = 0xFFFFFFFF;
    Load(oiPaperBorderLineProperty, L);
    const TDrawImage Shot = Form.Drawn();
    Shot.Save("option_edit_line_sample");
    const TRect& E = Number().AllRect();
    const TRect Blue = BoxNot(Shot, E, 0xFFFFFFFF);
    EXPECT_GT(CountColour(Shot, E, 0xFF0000FF), (E.Right - E.Left) / 2) << "the line across the edit";
    EXPECT_GT(Blue.Right - Blue.Left, (E.Right - E.Left) / 2);
}
