/*
 * Checks the compiled option descriptors and the functions that read them. The descriptors are
 * compared with the source data file, then hashed as a whole, then sampled by hand. The remaining
 * tests cover copying a default into a value, comparing two values, filtering the editor's name
 * list, and numeric ranges. DescriptorText turns one descriptor into a line of text that serves
 * both the hash and the failure messages. The filter test changes the global OptionNameFilter and
 * puts it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleWin.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The data file, read independently of the generator.

struct RTableRow {
    // The position in a row is the column number, so R[3] is the category and R[7] the default,
    // still as raw text. operator[] does no bounds check; callers must verify the cell count
    // first.
    std::vector<std::string> Cells;  // index identifier store category kind unit choices default name type field
    const std::string& operator[](size_t i) const { return Cells[i]; }
};

// Splits the file into lines and each line at its tabs, with no unescaping or conversion. A file
// that cannot be opened gives no rows, and the row count assertion in the caller then fails.
std::vector<RTableRow> ReadOptionTable() {
    std::ifstream In(std::string(VELLUMO_TEST_DATA) + "/../../src/settings/OptionTable.tsv", std::ios::binary);
    std::vector<RTableRow> Rows;
    std::string Line;
    bool Header = true;
    while (std::getline(In, Line)) {
        // The first line holds the column titles. Dropping it makes Rows[i] the row of ordinal i.
        if (Header) { Header = false; continue; }
        RTableRow Row;
        std::stringstream Cells(Line);
        std::string Cell;
        while (std::getline(Cells, Cell, '\t')) Row.Cells.push_back(Cell);
        // getline reports no last cell when the text ends right after a separator: "a\tb\t" gives
        // only "a" and "b". The empty third cell is added here, otherwise a row with an empty last
        // column would come out one cell short.
        if (!Line.empty() && Line.back() == '\t') Row.Cells.push_back("");
        // A blank line would be stored as a row without cells and upset the row count. A newline
        // at the very end of the file adds no row.
        Rows.push_back(Row);
    }
    return Rows;
}

std::string U8(const Char* S) { return StringToUtf8(S); }

// The position in Names is the kind number, so the order must follow the ovk constants. An unknown
// name gives -1, which matches no kind and fails the comparison.
int32_t KindOfName(const std::string& Name) {
    const char* Names[] = {"Bool", "Int", "Single", "Colour", "String", "Line", "Texts"};
    for (int32_t k = 0; k < 7; ++k)
        if (Name == Names[k]) return k;
    return -1;
}

// The whole descriptor as one line of text, for the pin below and for failure messages.
std::string DescriptorText(int32_t i) {
    const ROptionDefault& D = OptionDefaults[i];
    // Only numbers go through this buffer. The texts, whose length has no fixed limit, are joined
    // as strings below, so a long list of labels cannot be cut off here.
    char Buffer[256];
    // Nine significant digits are enough to tell any two different floats apart, so even the
    // smallest change of a default shows in the text and thus in the hash.
    std::snprintf(Buffer, sizeof Buffer, "|%d|%d|%d|%.9g|%08X|%d,%d,%d,%.9g,%.9g,%08X,%.9g,%d,%d|%d|",
                  D.Kind, D.DefaultB, D.DefaultN, D.DefaultF, D.DefaultC, D.DefaultL.BosenKind,
                  D.DefaultL.LineKind, D.DefaultL.LineWidth, D.DefaultL.LineWidthRatio,
                  D.DefaultL.PositionRatio, D.DefaultL.Color, D.DefaultL.Opacity,
                  D.DefaultL.EdgeKind, D.DefaultL.DrawingSideOfText, OptionEnumerationCounts[i]);
    // The layout of this line is part of the pinned hash. Another separator, field or order
    // changes the number even when the table stays the same.
    return std::to_string(i) + " " + U8(OptionIdentifiers[i]) + "|" + U8(D.DisplayName) + "|" +
           U8(D.CategoryCommaText) + "|" + (D.Internal ? "I" : "-") + "|" + U8(D.ListCommaText) +
           "|" + U8(D.UnitStr) + "|" + U8(D.DefaultS) + Buffer;
}

// FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64. Taking the
// running hash as a parameter lets a caller chain several texts. The loop variable is unsigned
// because UTF-8 bytes from 0x80 up would otherwise be sign-extended and spoil the upper bits.
uint64_t Fnv1a(const std::string& S, uint64_t H) {
    for (unsigned char C : S) H = (H ^ C) * 1099511628211ull;
    return H;
}

}  // namespace

// The compiled table is exactly the data file: every column of every row, through the
// generator's escaping, number and line-property conversions.
TEST(OptionTable, CompiledTableMatchesTheDataFile) {
    const std::vector<RTableRow> Rows = ReadOptionTable();
    // This must stop the test, not just record a failure, because the loop below indexes Rows by
    // ordinal without a check.
    ASSERT_EQ(Rows.size(), size_t(TOptionIndexCount));
    // A text such as "lkDash w1 r0.1 p0 cFFBBBBBB o1 ekFlat/stBack" leaves group 1 unmatched and
    // gives "Dash", 1, 0.1, 0, the colour, 1, "Flat" and "Back" in groups 2 to 9.
    const std::regex LineRe(R"(^(?:(bsk\w+) )?lk(\w+) w(-?\d+) r(-?[\d.]+) p(-?[\d.]+) c([0-9A-F]{8}) o(-?[\d.]+) ek(\w+)/st(\w+)$)");
    // In these three arrays the position is the enumeration value, so "Dash" at 3 must equal
    // lkDash. The lookups run up to the enumeration's own count; a member added there needs its
    // name here too, or the loop reads past the array.
    const char* LineKinds[] = {"None", "Solid", "Dot", "Dash", "DashDot", "DashDotDot", "SmallWave", "Wave", "Hand", "Double", "Box"};
    const char* EdgeKinds[] = {"None", "Flat", "Round", "Triangle"};
    const char* Sides[] = {"None", "Front", "Back"};
    auto IndexOfName = [](const char* const* Names, int32_t Count, const std::string& Name) {
        for (int32_t k = 0; k < Count; ++k)
            if (Name == Names[k]) return k;
        return -1;
    };
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const RTableRow& R = Rows[size_t(i)];
        const ROptionDefault& D = OptionDefaults[i];
        SCOPED_TRACE(DescriptorText(i));
        // The cells are indexed unchecked below, so a row of another width ends the test here,
        // with the descriptor in the trace.
        ASSERT_EQ(R.Cells.size(), 11u);
        EXPECT_EQ(R[0], std::to_string(i));
        EXPECT_EQ(R[1], U8(OptionIdentifiers[i]));
        EXPECT_EQ(R[3], U8(D.CategoryCommaText));
        EXPECT_EQ(KindOfName(R[4]), D.Kind);
        EXPECT_EQ(R[5], U8(D.UnitStr));
        EXPECT_EQ(R[6], U8(D.ListCommaText));
        EXPECT_EQ(R[8], U8(D.DisplayName));
        // The internal flag is tied to fixed ordinals. Inserting or removing a row before 569
        // shifts the block, and this range has to move with it.
        EXPECT_EQ(D.Internal, i >= 569 && i <= 575);
        const std::string& Def = R[7];
        switch (D.Kind) {
            case ovkBoolean: EXPECT_EQ(Def == "True", D.DefaultB); break;
            case ovkInteger: EXPECT_EQ(std::stoi(Def), D.DefaultN); break;
            // Exact float equality is intended: the decimal text parsed here and the compiled
            // constant must be the same float, not merely close.
            case ovkSingle: EXPECT_EQ(std::stof(Def), D.DefaultF); break;
            case ovkColor: EXPECT_EQ(std::stoul(Def, nullptr, 16), D.DefaultC); break;
            case ovkString:
            case ovkTexts: EXPECT_EQ(Def, U8(D.DefaultS)); break;
            case ovkLineProperty: {
                std::smatch M;
                // The groups are read below only after a full match; a text of another form ends
                // the test with this row's trace.
                ASSERT_TRUE(std::regex_match(Def, M, LineRe));
                const RLineProperty& L = D.DefaultL;
                // The bsk word is optional in the text. Without it the descriptor must hold
                // bskNone, with it any other kind.
                if (M[1].matched) EXPECT_NE(L.BosenKind, bskNone); else EXPECT_EQ(L.BosenKind, bskNone);
                EXPECT_EQ(IndexOfName(LineKinds, TLineKindCount, M[2]), L.LineKind);
                EXPECT_EQ(std::stoi(M[3]), L.LineWidth);
                EXPECT_EQ(std::stof(M[4]), L.LineWidthRatio);
                EXPECT_EQ(std::stof(M[5]), L.PositionRatio);
                EXPECT_EQ(std::stoul(M[6], nullptr, 16), L.Color);
                EXPECT_EQ(std::stof(M[7]), L.Opacity);
                EXPECT_EQ(IndexOfName(EdgeKinds, TEdgeKindCount, M[8]), L.EdgeKind);
                EXPECT_EQ(IndexOfName(Sides, TDrawingSideOfTextCount, M[9]), L.DrawingSideOfText);
                break;
            }
            default: ADD_FAILURE() << "kind";
        }
        // Only the member of the kind carries a default.
        if (D.Kind != ovkBoolean) { EXPECT_FALSE(D.DefaultB); }
        if (D.Kind != ovkInteger) { EXPECT_EQ(D.DefaultN, 0); }
        if (D.Kind != ovkSingle) { EXPECT_EQ(D.DefaultF, 0.0f); }
        if (D.Kind != ovkColor) { EXPECT_EQ(D.DefaultC, 0u); }
        if (D.Kind != ovkString && D.Kind != ovkTexts) { EXPECT_EQ(U8(D.DefaultS), ""); }
        // An unused line default is compared with a freshly constructed RLineProperty, not with
        // zeros, because its initial values are not all zero; PositionRatio, for one, starts at
        // 0.55.
        if (D.Kind != ovkLineProperty) { EXPECT_TRUE(D.DefaultL.Equal(RLineProperty())); }
    }
}

// Pins the whole table: identifiers in order, stores, kinds, defaults, names, paths, labels and
// units. A deliberate change of the data file changes this number; check the change, then
// update it.
TEST(OptionTable, WholeTableIsPinned) {
    // The FNV offset basis. Each row starts from the hash of the rows before it, so swapping two
    // rows changes the result as surely as changing one. The newline keeps the end of a row apart
    // from the start of the next.
    uint64_t H = 14695981039346656037ull;
    for (int32_t i = 0; i < TOptionIndexCount; ++i) H = Fnv1a(DescriptorText(i) + "\n", H);
    // Printed in hexadecimal, so the new value can be copied straight into the constant.
    EXPECT_EQ(H, 0x39f5aec4c320979dull) << std::hex << H;
}

// The store of an option follows from its ordinal, and its path names the store first; 564
// DocumentInfoKind lives in the pane style but is listed under the document options.
TEST(OptionTable, StoresKindsAndLabelCounts) {
    const std::string StoreWords[] = {"ウィンドウスタイル", "ワークスタイル", "文書オプション", "アプリオプション"};
    int32_t KindCounts[TOptionValueKindCount] = {};
    int32_t WithLabels = 0;
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const ROptionDefault& D = OptionDefaults[i];
        // The first test that holds decides the number, which also indexes StoreWords. Application
        // options are what remains, and the next line confirms that the remainder is exactly what
        // IsApplicationOption accepts.
        const int32_t Store = IsWindowOption(i) ? 0 : IsPaneOption(i) ? 1 : IsDocumentOption(i) ? 2 : 3;
        EXPECT_EQ(Store == 3, IsApplicationOption(i));
        const std::string Path = U8(D.CategoryCommaText);
        // A path of a single word has no comma; find then returns npos and substr yields the whole
        // path.
        const std::string First = Path.substr(0, Path.find(','));
        EXPECT_EQ(First, i == oiDocumentInfoKind ? StoreWords[2] : StoreWords[Store]) << i;
        ++KindCounts[D.Kind];
        if (*D.ListCommaText) ++WithLabels;
        // The ini keys are the identifiers without this two-letter prefix, as in oiPaperVisible
        // and "PaperVisible", so an identifier without it would lose part of its name.
        EXPECT_EQ(String(OptionIdentifiers[i]).substr(0, 2), u"oi");
    }
    // In the order of the ovk constants. The counts add up to 799, one more than the last ordinal,
    // 798, so a new option must raise exactly one of them.
    const int32_t Expected[] = {255, 134, 169, 87, 109, 35, 10};
    for (int32_t k = 0; k < TOptionValueKindCount; ++k) EXPECT_EQ(KindCounts[k], Expected[k]) << k;
    // 316 rows had labels; twelve text and number rows lost labels that belonged to other options.
    EXPECT_EQ(WithLabels, 304);
    // These ordinals mark the edges of the stores (10 and 11, 568 and 569, 596 and 597), the ends
    // of the table, and a few places between. One inserted row shifts every later ordinal, and the
    // first pin that fails shows roughly where.
    EXPECT_EQ(oiStyleName, 0);
    EXPECT_EQ(oiVersion, 10);
    EXPECT_EQ(oiWorkBaseStyleName, 11);
    EXPECT_EQ(oiBookmarkLineNoOpacity, 289);
    EXPECT_EQ(oiBookmarkLineNoBorderWidth, 290);
    EXPECT_EQ(oiVlMarkupEnable, 365);
    EXPECT_EQ(oiNoteMarkVisible, 407);
    EXPECT_EQ(oiReadOnly, 568);
    EXPECT_EQ(oiWindowLayout, 569);
    EXPECT_EQ(oiComment, 596);
    EXPECT_EQ(oiDefaultDocumentPath, 597);
    EXPECT_EQ(oiGdiEnable, 798);
}

// Rows that are easy to get wrong, and the rows whose data was mended.
TEST(OptionTable, SelectedRows) {
    struct Row {
        TOptionIndex Index;
        const char* Name;
        const char* Category;
        const char* Unit;
        const char* Labels;  // nullptr: not checked
    };
    // An empty string demands an empty text in the table, while a null Labels skips the check. The
    // literals are compared byte by byte with UTF-8, so they must be compiled as UTF-8.
    const Row Rows[] = {
        {oiStyleName, "スタイル名", "ウィンドウスタイル,基本的な設定項目", "", ""},
        {oiToolbarCommand, "ツールバーコマンド", "ウィンドウスタイル", "", ""},
        {oiWorkDivideKind, "ワークスペース分割方法", "ウィンドウスタイル,ワークスペース", "",
         "分割なし,縦2分割,縦2分割（サブ小）,縦2分割（サブ最小）,縦3分割,横2分割,横2分割（サブ小）,"
         "横2分割（サブ最小）,横3分割,ブロック縦分割,ブロック縦分割（サブ小）,ブロック縦分割（サブ最小）,"
         "ブロック横分割,ブロック横分割（サブ小）,ブロック横分割（サブ最小）"},
        {oiPaperVisible, "用紙表示", "ワークスタイル,基本的な設定項目,用紙", "", "表示しない,表示する（WYSIWYG）"},
        {oiPageBackImageAlignment, "ページ背景画像配置", "ワークスタイル,ページ", "",
         "左,上,右,下,左上,右上,左下,右下,中央,拡大縮小,縦横比を保って拡大縮小,縦横比を保って全体表示"},
        {oiFindFontBackOpacity, "検索文字背景透過率", "ワークスタイル,書体,検索", "％", nullptr},
        {oiVlMarkupEnable, "ヴェルモマークアップ", "ワークスタイル,書体", "", "無効,有効"},
        {oiNovelKind, "小説投稿種別", "ワークスタイル,書体", "", nullptr},
        {oiNoteMarkVisible, "注記号表示", "ワークスタイル,文字拡大縮小と小文字", "", "表示しない,表示する"},
        {oiNoteMarkNumberKind, "注記号の数字種別", "ワークスタイル,文字拡大縮小と小文字", "",
         "数字なし,半角数字,全角数字,アルファベット小文字,アルファベット大文字,ローマ数字小文字,ローマ数字大文字"},
        {oiSymbolZenkakuSpaceOpacity, "全角空白記号透過率", "ワークスタイル,書体", "％", nullptr},
        {oiGaplineKind, "罫線種別", "ワークスタイル,罫線", "", "行間罫線,原稿用紙罫線,原稿用紙升目罫線,台本罫線"},
        {oiDocumentInfoKind, "文書情報種別", "文書オプション", "", ""},
        {oiZoom, "倍率", "ワークスタイル,その他", "％", ""},
        {oiWindowLayout, "ウィンドウ配置", "文書オプション", "", ""},
        {oiAutoSave, "文書の自動保存", "文書オプション", "", "自動保存しない,自動保存する"},
        {oiChatGPTModel, "ChatGPTモデル", "アプリオプション", "", ""},
        {oiAiPromptLimitSecond, "AI問い合わせ制限時間", "アプリオプション", "", ""},
        {oiFindInputFontName, "検索語入力枠のフォント", "アプリオプション,フォント名", "", ""},
        {oiSidebarLineNoFontSizeRatio, "サイドバー行番号文字サイズ比率", "アプリオプション,サイドバー", "％", ""},
        {oiAibarLineSpaceRatio, "ＡＩバーの行間", "アプリオプション,サイドバー", "％", ""},
        {oiHintVisible, "ヒント表示", "アプリオプション", "", "表示しない,表示する"},
        {oiWriterName, "執筆者名", "アプリオプション", "", ""},
        {oiInputCharCountOneDayMessageDialogMinCharCount, "１日の入力文字数メッセージ表示最低文字数", "アプリオプション", "", ""},
        {oiGdiEnable, "GDI有効（古い描画方式）", "アプリオプション", "", "無効,有効"},
    };
    for (const Row& R : Rows) {
        const ROptionDefault& D = OptionDefaults[R.Index];
        SCOPED_TRACE(DescriptorText(R.Index));
        EXPECT_EQ(U8(D.DisplayName), R.Name);
        EXPECT_EQ(U8(D.CategoryCommaText), R.Category);
        EXPECT_EQ(U8(D.UnitStr), R.Unit);
        if (R.Labels) { EXPECT_EQ(U8(D.ListCommaText), R.Labels); }
    }
    // Labels of an enumeration name its members, one per member.
    for (TOptionIndex i : {oiWorkDivideKind, oiPageBackImageAlignment, oiNovelKind, oiGaplineKind, oiLineNoKind}) {
        const String Labels = OptionDefaults[i].ListCommaText;
        // Labels are separated by commas, so their number is the commas plus one: the 14 commas of
        // oiWorkDivideKind give 15 labels. This holds only while no label contains a comma itself.
        EXPECT_EQ(int32_t(std::count(Labels.begin(), Labels.end(), u',')) + 1, OptionEnumerationCounts[i]) << i;
    }
    EXPECT_EQ(String(OptionDefaults[oiNovelKind].ListCommaText).substr(0, 12), u"小説家になろう,カクヨム");
    // Labels of the end marks begin with a private-use glyph of the symbol font.
    EXPECT_NE(String(OptionDefaults[oiSymbolEofKind].ListCommaText).find(u"\uE138\u3000４つの正方形"), String::npos);
    // The glyph lies beyond U+FFFF and takes two UTF-16 units; with the ideographic space that
    // makes the three units compared.
    EXPECT_EQ(String(OptionDefaults[oiSymbolEofKind].ListCommaText).substr(0, 3), u"\U0001F868\u3000");

    EXPECT_EQ(OptionDefaults[oiImeUnderlineColor].DefaultC, 0xF82222CCu);
    EXPECT_EQ(OptionDefaults[oiHeadingBodyTextColor].DefaultC, 0u);
    EXPECT_EQ(OptionDefaults[oiPaperSizeKind].DefaultN, 9);
    EXPECT_EQ(OptionDefaults[oiCaretOverHangRatio].DefaultF, 0.225f);
    EXPECT_EQ(OptionDefaults[oiCaretLineProperty].DefaultL.PositionRatio, -0.4f);
    EXPECT_EQ(String(OptionDefaults[oiOutlineKindNumberHeaderPrevText].DefaultS), u" 　(（[［【〈《〔");
    EXPECT_EQ(String(OptionDefaults[oiPaperNombreFooterNombreStr].DefaultS), u"&b&x   &p&b");
    EXPECT_EQ(String(OptionDefaults[oiEmojiHistoryTexts].DefaultS), u"");
    // The item 赤太字 contains a comma of its own, so it stands in quotes; without them the comma
    // text would split it in two.
    EXPECT_EQ(String(OptionDefaults[oiRegularDecoTexts].DefaultS),
              u"黄マーカー|lpk1|r120|p0|cF8F833|o50,緑細マーカー|lpk1|r40|p30|c66DD77|o70,\"赤太字|bl,tcFF0000\","
              u"青波線|lpk7|r10|c6666EE,下線|lpk1|r10|p70,二重下線|lpk9|r10|p70,二重打ち消し線|lpk9|r10|p0");
    EXPECT_EQ(String(OptionDefaults[oiSeparatorTexts].DefaultS),
              u"細い直線|k1|r10|p0|c-1,太い直線|k1|r30|p0|c-1,二重線|k9|r10|p0|c-1,点線|k2|r30|p0|c-1,"
              u"波線|k7|r10|p0|c-1,グレー直線|k1|r30|p0|c888888");
    EXPECT_EQ(OptionDefaults[oiComment].Kind, ovkTexts);
    EXPECT_EQ(OptionEnumerationCounts[oiWrapKind], TWrapKindCount);
    EXPECT_EQ(OptionEnumerationCounts[oiSunriseSunsetArea], TSunriseSunsetAreaCount);
    // A count of 0 marks an integer that is no enumeration. Such an option is checked against a
    // numeric range instead of a member count.
    EXPECT_EQ(OptionEnumerationCounts[oiPaperSizeKind], 0);
    EXPECT_EQ(OptionEnumerationCounts[oiSymbolReturnKind], 0);
}

// A default is copied into the member of its kind only.
TEST(OptionDefault, GetOptionDefaultFillsOnlyTheMemberOfItsKind) {
    // The untouched members are compared with a fresh RValue, so the test does not depend on what
    // its initial values are.
    const RValue Cleared;
    RValue V = GetOptionDefault(oiPrintRangeVisible);
    EXPECT_EQ(V.Kind, ovkBoolean);
    EXPECT_TRUE(V.B);
    EXPECT_EQ(V.N, Cleared.N);
    EXPECT_EQ(V.F, Cleared.F);
    EXPECT_EQ(V.S, Cleared.S);
    EXPECT_EQ(V.C, Cleared.C);
    EXPECT_TRUE(V.L.Equal(Cleared.L));

    V = GetOptionDefault(oiPaperDivideLineProperty);
    EXPECT_EQ(V.Kind, ovkLineProperty);
    EXPECT_EQ(V.L.LineKind, lkDash);
    EXPECT_EQ(V.L.Color, 0xFFBBBBBBu);
    EXPECT_EQ(V.L.PositionRatio, 0.0f);
    EXPECT_EQ(V.L.DrawingSideOfText, stBack);

    V = GetOptionDefault(oiScenarioEndTexts);
    EXPECT_EQ(V.Kind, ovkTexts);
    // Texts share the member S with String values and are held as one comma text; the first item
    // is five characters, the sixth is its comma.
    EXPECT_EQ(V.S.substr(0, 6), u"〈終わり〉,");
    EXPECT_EQ(GetOptionDefault(oiPaperGroundColor).C, 0xFF999999u);
    EXPECT_EQ(GetOptionDefault(oiLineSpaceRatio).F, 0.6f);
    EXPECT_EQ(GetOptionDefault(oiTrashMaxCount).N, 2000);
}

TEST(OptionDefault, EqualOptionValue) {
    // Only the kind is set, so each case below differs from its partner in just the members it
    // assigns.
    auto Value = [](int32_t Kind) { RValue V; V.Kind = Kind; return V; };
    RValue A = Value(ovkSingle), B = Value(ovkSingle);
    A.F = B.F = 0.5f;
    EXPECT_TRUE(EqualOptionValue(A, B));
    A.F = B.F = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(EqualOptionValue(A, B));  // a NaN equals nothing

    A = Value(ovkString), B = Value(ovkTexts);
    A.S = B.S = u"a,b";
    EXPECT_FALSE(EqualOptionValue(A, B));  // same text, different kinds
    B.Kind = ovkString;
    EXPECT_TRUE(EqualOptionValue(A, B));
    B.S = u"A,b";
    EXPECT_FALSE(EqualOptionValue(A, B));  // case counts

    A = Value(ovkLineProperty), B = Value(ovkLineProperty);
    A.L.LineWidthRatio = 0.0501f;
    B.L.LineWidthRatio = 0.0505f;
    EXPECT_TRUE(EqualOptionValue(A, B));  // the same thousandths
    // The line properties were equal a moment ago, so the colour alone must make the difference.
    B.L.Color = 1;
    EXPECT_FALSE(EqualOptionValue(A, B));

    A = Value(ovkColor), B = Value(ovkColor);
    A.C = 0x80FF0000u;
    B.C = 0xFFFF0000u;
    EXPECT_FALSE(EqualOptionValue(A, B));  // alpha counts
    A = Value(ovkBoolean), B = Value(ovkInteger);
    EXPECT_FALSE(EqualOptionValue(A, B));
    // The known kinds are 0 to 6, so 7 is the first value beyond them. The two values count as
    // equal although N differs.
    A = Value(7), B = Value(7);
    A.N = 1;
    EXPECT_TRUE(EqualOptionValue(A, B));  // no known kind: nothing to compare
}

// The option editor's list follows the category filter; the order is always the ordinal order.
TEST(OptionDefault, OptionNameListFollowsTheFilter) {
    // The filter is global state shared with other code. The checks below are all EXPECTs, which
    // do not return early, so the restoring line at the end is reached even after a failure.
    const String Saved = OptionNameFilter;
    // Sets the filter, then rebuilds the list, and only then reads it; the order matters because
    // the rows come from the last refresh. The ordinals are returned as a separate vector, so a
    // later call does not disturb an earlier result.
    auto Listed = [](const String& Filter) {
        OptionNameFilter = Filter;
        RefreshOptionNameList();
        std::vector<int32_t> Ordinals;
        for (int32_t Row = 0; Row < OptionNameList().Count(); ++Row) {
            EXPECT_EQ(OptionNameList()[Row], String(OptionDefaults[OptionNameListIndex(Row)].DisplayName));
            Ordinals.push_back(OptionNameListIndex(Row));
        }
        EXPECT_TRUE(std::is_sorted(Ordinals.begin(), Ordinals.end()));
        return Ordinals;
    };
    auto Has = [](const std::vector<int32_t>& L, int32_t i) { return std::find(L.begin(), L.end(), i) != L.end(); };

    // The seven internal document options (569 to 575) are not offered.
    EXPECT_EQ(Listed(u"").size(), 792u);
    // This text means no filter, like the empty one: 799 options less the 7 internal ones leave
    // 792.
    EXPECT_EQ(Listed(u"すべての設定項目").size(), 792u);

    const auto Colour = Listed(u"色");
    EXPECT_TRUE(Has(Colour, oiDarkModeEnable));
    EXPECT_TRUE(Has(Colour, oiPaperGroundColor));
    EXPECT_TRUE(Has(Colour, oiFileTabMarkColorNew));
    EXPECT_FALSE(Has(Colour, oiPaperVisible));

    const auto Pane = Listed(u"ワークスタイル");
    // Ordinals 11 to 568 are 558 pane options; DocumentInfoKind is listed elsewhere, which leaves
    // 557.
    EXPECT_EQ(Pane.size(), 557u);
    EXPECT_FALSE(Has(Pane, oiDocumentInfoKind));
    // The document store less its seven internal options, with the pane's DocumentInfoKind.
    const auto Document = Listed(u"文書オプション");
    // Ordinals 569 to 596 are 28 options; less 7 internal and plus DocumentInfoKind that makes 22.
    EXPECT_EQ(Document.size(), 22u);
    EXPECT_TRUE(Has(Document, oiDocumentInfoKind));
    EXPECT_TRUE(Has(Document, oiAutoSave));
    for (int32_t i = 569; i <= 575; ++i) EXPECT_FALSE(Has(Document, i)) << i;

    // A substring test on the whole path: "フォント" also finds the paths holding "フォント名".
    const auto Font = Listed(u"フォント");
    EXPECT_TRUE(Has(Font, oiNormalFontName));
    EXPECT_GE(Font.size(), Listed(u"フォント名").size());

    EXPECT_TRUE(Listed(u"存在しない分類").empty());
    OptionNameFilter = Saved;
}

// Numbers read from files are brought into their option's range: every number that is no
// enumeration has one, and nothing the program itself holds (the defaults, the values and line
// properties of every built-in style) lies outside, so reading never changes a stored value
// the program wrote.
TEST(OptionDefault, EveryNumberHasARangeHoldingTheDefaultsAndTheBuiltInStyles) {
    // An option without a range passes, which covers enumerations and all non-numeric kinds. The
    // value is widened to double, which holds any int32_t and any float exactly, so one comparison
    // serves both. The limits are inclusive, a reversed range fails, and so does a NaN.
    auto Inside = [](TOptionIndex Option, const RValue& V) {
        ROptionRange R;
        if (!GetOptionRange(Option, R)) return true;
        const double X = V.Kind == ovkSingle ? V.F : V.N;
        return R.Min <= R.Max && X >= R.Min && X <= R.Max;
    };
    // The width ratio and the position ratio share one range; the width and the opacity have their
    // own.
    auto LineInside = [](const RLineProperty& L) {
        return L.LineWidth >= LineWidthRange.Min && L.LineWidth <= LineWidthRange.Max &&
               L.LineWidthRatio >= LineRatioRange.Min && L.LineWidthRatio <= LineRatioRange.Max &&
               L.PositionRatio >= LineRatioRange.Min && L.PositionRatio <= LineRatioRange.Max &&
               L.Opacity >= LineOpacityRange.Min && L.Opacity <= LineOpacityRange.Max;
    };
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const auto Option = static_cast<TOptionIndex>(i);
        const int32_t Kind = OptionDefaults[i].Kind;
        ROptionRange R;
        // GetOptionRange must return true for exactly these options. An integer with a member
        // count is checked against that count when read, so it must report no range.
        const bool Numeric = (Kind == ovkInteger && OptionEnumerationCounts[i] == 0) || Kind == ovkSingle;
        EXPECT_EQ(GetOptionRange(Option, R), Numeric) << StringToUtf8(OptionIdentifiers[i]);
        EXPECT_TRUE(Inside(Option, GetOptionDefault(Option))) << StringToUtf8(OptionIdentifiers[i]);
        if (Kind == ovkLineProperty) { EXPECT_TRUE(LineInside(OptionDefaults[i].DefaultL)) << StringToUtf8(OptionIdentifiers[i]); }
    }
    for (int32_t s = 0; s < DefaultStyleCount; ++s) {
        RWinStyle Style;
        Style.DefaultWinStyle(DefaultStyleNames[s]);
        // Pane options are stored once per pane, so each pane of each style is examined. Window
        // options exist once per style and are simply read again in every round.
        for (int32_t p = 0; p < TWorkPainCount; ++p)
            for (int32_t i = 0; i <= LastPaneOption; ++i) {
                const auto Option = static_cast<TOptionIndex>(i);
                const RValue V = IsWindowOption(i) ? Style.GetValue(Option) : Style.WorkStyles[p].GetValue(Option);
                EXPECT_TRUE(Inside(Option, V)) << StringToUtf8(DefaultStyleNames[s]) << " " << StringToUtf8(OptionIdentifiers[i]);
                // Line properties have no range of their own, so Inside accepts them unseen; their
                // numbers are checked here.
                if (V.Kind == ovkLineProperty) {
                    EXPECT_TRUE(LineInside(V.L)) << StringToUtf8(DefaultStyleNames[s]) << " " << StringToUtf8(OptionIdentifiers[i]);
                }
            }
    }
}
