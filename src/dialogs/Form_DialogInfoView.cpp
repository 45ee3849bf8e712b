// The pixel sizes of the script's time readout are unscaled; its glyph U+E916 comes from
// IconFontName; the lines are in "BIZ UDゴシック", set by the facade.

#include "dialogs/Form_DialogInfoView.h"

#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"

namespace {

String Grouped(int32_t Value) { return IntToTextFormat(Value, 0, true, false); }

// The caller picks the wording for an empty date, because a missing creation date is unknown while
// a missing deadline is merely not set.
String DateOr(const RDate& Date, const String& Empty) {
    return Date.IsEmpty() ? Empty : DateToTextWithWeek(Date, 0);
}

// A figure with one decimal and its unit, or "未設定" for a figure not set.
String SetOrNot(float Value, const String& Unit) {
    // Exactly 0 is the mark for "not set", so a real figure of zero cannot be shown here.
    return Value == 0 ? String(u"未設定") : SingleToText(Value, 1, false) + Unit;
}

// The share of Part in All as whole percent; 0% for an empty document.
String Percent(int32_t Part, int32_t All) {
    // Without this test an empty document would divide zero by zero in floating point, which gives
    // no usable number.
    if (All == 0) return u"0%";
    // The casts avoid integer division, which would turn 1 of 4 into 0 instead of 0.25.
    return SingleToHundredthsText(static_cast<float>(Part) / static_cast<float>(All)) + u"%";
}

String EncodeName(TEncodeKind Kind) {
    switch (Kind) {
        // Gives an empty value rather than the "不明" of the default, so the row shows its name
        // alone.
        case etResearch: return String();
        case etUTF8N: return u"UTF-8（BOMなし）";
        case etUTF8: return u"UTF-8（BOM付き）";
        case etUTF16LE: return u"UTF-16LE";
        case etUTF16BE: return u"UTF-16BE";
        case etSJIS: return u"Shift-JIS";
        case etEUCJP: return u"EUC-JP";
        case etJIS: return u"JIS";
        case etUTF7: return u"UTF-7";
        // Any kind without a case above ends up here, so a newly added encoding reads as unknown
        // until it gets its own line.
        default: return u"不明";
    }
}

}  // namespace

// --- Document ------------------------------------------------------------------------------------

TDialogDocumentInfoView::TDialogDocumentInfoView(TForm* AOwner) : TDialogValue(AOwner, u"TDialogDocumentInfoView") {
    DialogWidth96Dpi = 600;
    DialogHeight96Dpi = 600;
}

// Turns a row number into its caption and text. Index is the position in the list, so inserting a
// row means renumbering those after it and keeping LineCount in step. The figures come from
// FDocumentInfo, which must be filled before the run.
void TDialogDocumentInfoView::GetValueText(int32_t Index, String& Name, String& Value) {
    const RDocumentInfo& I = FDocumentInfo;
    // The strings belong to the caller and may hold an earlier row's text; clearing here and in
    // the default case gives an unknown index two empty strings.
    Value.clear();
    switch (Index) {
        case 0: Name = u"作品タイトル"; Value = I.Title; break;
        case 1: Name = u"執筆者"; Value = I.Writer; break;
        case 2: Name = u"作品タイトル肩書き"; Value = I.Genre; break;
        case 3: Name = u"ナンバリング"; Value = I.Numbering; break;
        case 4: Name = u"ファイル名"; Value = I.FileName; break;
        // An empty path stands for a document that has not been saved yet.
        case 5: Name = u"場所"; Value = I.Path.empty() ? String(u"未保存") : I.Path; break;
        case 6: Name = u"使用回数"; Value = IntToText(I.UseCount) + u"回"; break;
        case 7: Name = u"エンコード"; Value = EncodeName(I.EncodeKind); break;
        case 8: Name = u"サイズ"; Value = Grouped(I.Size) + u"bytes"; break;
        case 9:
            Name = u"自動保存";
            // The setting for all documents is tested first and wins over the document's own, even
            // when AutoSave is false.
            Value = I.AllAutoSave ? u"すべての文書を自動保存する" : I.AutoSave ? u"行う" : u"行わない";
            break;
        case 10: Name = u"作成日"; Value = DateOr(I.CreateDate, u"不明"); break;
        case 11: Name = u"初読込日"; Value = DateOr(I.FirstLoadDate, u"不明"); break;
        case 12:
            Name = u"更新日時";
            // The time is added only when there is a date, so an unknown update never shows a bare
            // time.
            Value = I.UpdateDate.IsEmpty() ? String(u"不明")
                                           : DateToTextWithWeek(I.UpdateDate, 0) + TimeToText(I.UpdateTime, 5);
            break;
        case 13: Name = u"〆切日"; Value = DateOr(I.DeadlineDate, u"未設定"); break;
        case 14:
            Name = u"規定文字数";
            // As with the other targets, 0 means that none has been set.
            Value = I.DeadlineCharCount == 0 ? String(u"未設定") : Grouped(I.DeadlineCharCount) + u"文字";
            break;
        case 15: Name = u"規定ページ数"; Value = SetOrNot(I.DeadlineDaihonPageCount, u"ページ"); break;
        case 16: Name = u"規定脚本尺"; Value = SetOrNot(I.DeadlineScenarioTime, u"分"); break;
        case 17: Name = u"規定用紙数"; Value = SetOrNot(I.DeadlineGenkoPaperCount, u"枚"); break;
        // The visible character count already holds the blanks: adding them again would count
        // every blank twice.
        case 18: Name = u"文字数"; Value = Grouped(I.CharCount) + u"文字"; break;
        case 19: Name = u"空白以外の文字数"; Value = Grouped(I.CharCountWithoutSpace) + u"文字"; break;
        case 20: Name = u"ページ数"; Value = Grouped(I.PageCount) + u"ページ"; break;
        case 21: Name = u"段落数"; Value = Grouped(I.ParagraphCount) + u"段落"; break;
        case 22: Name = u"行数"; Value = Grouped(I.LineCount) + u"行"; break;
        // The shares are taken of CharCount, blanks included: 300 kanji among 1000 characters, 100
        // of them blank, give 30%, not a third.
        case 23: Name = u"漢字の割合"; Value = Percent(I.Kanji, I.CharCount); break;
        case 24: Name = u"ひらがなの割合"; Value = Percent(I.Hiragana, I.CharCount); break;
        // Full-width and half-width katakana count together here; rows 35 to 37 show them apart
        // and then summed.
        case 25: Name = u"カタカナの割合"; Value = Percent(I.ZenKakuKatakana + I.HanKakuKatakana, I.CharCount); break;
        case 26: Name = u"半角空白"; Value = Grouped(I.HankakuSpace); break;
        case 27: Name = u"全角空白"; Value = Grouped(I.ZenkakuSpace); break;
        case 28: Name = u"全角空白＋半角空白"; Value = Grouped(I.HankakuSpace + I.ZenkakuSpace); break;
        case 29: Name = u"半角数字"; Value = Grouped(I.HankakuNumber); break;
        case 30: Name = u"全角数字"; Value = Grouped(I.ZenkakuNumber); break;
        // Symbols are held in two counters for each width, and this row and the next add them up.
        case 31: Name = u"半角記号"; Value = Grouped(I.HanDivideSymbol + I.HankakuSymbol); break;
        case 32: Name = u"全角記号"; Value = Grouped(I.ZenDivideSymbol + I.ZenkakuSymbol); break;
        case 33: Name = u"半角アルファベット"; Value = Grouped(I.HankakuAlphabet); break;
        case 34: Name = u"全角アルファベット"; Value = Grouped(I.ZenkakuAlphabet); break;
        case 35: Name = u"半角カタカナ"; Value = Grouped(I.HanKakuKatakana); break;
        case 36: Name = u"全角カタカナ"; Value = Grouped(I.ZenKakuKatakana); break;
        case 37: Name = u"半角全角カタカナ"; Value = Grouped(I.HanKakuKatakana + I.ZenKakuKatakana); break;
        case 38: Name = u"ひらがな"; Value = Grouped(I.Hiragana); break;
        case 39: Name = u"漢字"; Value = Grouped(I.Kanji); break;
        case 40: Name = u"絵文字"; Value = Grouped(I.Emoji); break;
        case 41: Name = u"その他の文字"; Value = Grouped(I.Etc); break;
        case 42: Name = u"文書オプションファイル名"; Value = I.OptionFileNameWithPathWithExt; break;
        default: Name.clear(); break;
    }
}

// The record is stored in the field first, because GetValueText takes no record of its own and
// reads the rows from there.
void TDialogDocumentInfoView::ExecuteDialogDocumentInfoView(const RDocumentInfo& ADocumentInfo) {
    FDocumentInfo = ADocumentInfo;
    RDialogInfo Info;
    // Init comes before the assignments, so it cannot undo them.
    Info.Init();
    Info.BigTitle = u"文書の詳細";
    Info.BigTitleKind = dtkMiniRight;
    Info.TitleComment = u"文書に関する詳細情報";
    Info.Title = FDocumentInfo.Title;
    ExecuteDialogValue(Info, LineCount, dkClose);
}

// --- Script --------------------------------------------------------------------------------------

TDialogScenarioInfoView::TDialogScenarioInfoView(TForm* AOwner) : TDialogValue(AOwner, u"TDialogScenarioInfoView") {
    DialogWidth96Dpi = 500;
    DialogHeight96Dpi = 550;
}

void TDialogScenarioInfoView::GetValueText(int32_t Index, String& Name, String& Value) {
    // Runs on every call, so the countdown in row 1 subtracts a current TodayDayNo even if the
    // dialog stays open past midnight.
    RefreshToday();
    const RScenarioInfo& I = FScenarioInfo;
    Value.clear();
    switch (Index) {
        case 0: Name = u"〆切"; Value = DateOr(I.DeadlineDate, u"未設定"); break;
        // The countdown changes both caption and value with the sign of the difference. An empty
        // deadline has to leave first, since there is no day to subtract from.
        case 1: {
            Name = u"〆切まであと";
            if (I.DeadlineDate.IsEmpty()) {
                Value = u"未設定";
                break;
            }
            // With a deadline on day 1010, today 1007 gives 3 and "3 日", today 1010 gives 0 and
            // the due-today text, and today 1012 gives -2.
            const int32_t Days = GetDayNo(I.DeadlineDate) - TodayDayNo;
            if (Days == 0) {
                Value = u"本日〆切";
            } else if (Days > 0) {
                Value = IntToText(Days) + u" 日";
            } else {
                // Once the deadline has passed, the caption set above is replaced and the sign
                // dropped, so -2 reads as "2日経過" after "〆切から".
                Name = u"〆切から";
                Value = IntToText(-Days) + u"日経過";
            }
            break;
        }
        case 2: Name = u"規定脚本尺"; Value = SetOrNot(I.DeadlineScenarioTime, u" 分"); break;
        case 3: Name = u"規定ページ数"; Value = SetOrNot(I.DeadlineDaihonPageCount, u" ページ"); break;
        case 4: Name = u"台本ページ数"; Value = SingleToText(I.DaihonPage, 1, false) + u" ページ"; break;
        case 5: Name = u"シーン数"; Value = IntToText(I.SceneCount) + u" シーン"; break;
        // The ratio is held as a fraction, so 0.45 becomes 45 before it is rounded to a whole
        // number.
        case 6: Name = u"台詞比率"; Value = SingleToText(I.SerifuRatio * 100, 0, false) + u" %"; break;
        case 7: Name = u"台詞平均行数"; Value = SingleToText(I.SerifuAverage, 1, false) + u" 行"; break;
        // The number of characters with lines is not a stored figure but the length of the name
        // list.
        case 8: Name = u"台詞のある登場人物数"; Value = IntToText(static_cast<int32_t>(I.SerifuNames.size())) + u" 人"; break;
        default: Name.clear(); break;
    }
}

// Cuts off the last character so that it can be drawn smaller: "12.5" gives "12." and "5", the
// point staying with the large part. The empty test matters because size() - 1 would wrap around
// to a huge position.
void TDialogScenarioInfoView::SplitScenarioTime(float ScenarioTime, String& Large, String& Small) {
    const String Text = SingleToText(ScenarioTime, 1, false);
    Large = Text.empty() ? String() : Text.substr(0, Text.size() - 1);
    Small = Text.empty() ? String() : Text.substr(Text.size() - 1);
}

// The copy feeds more than the rows: FormPaintFront reads ScenarioTime from it as well.
void TDialogScenarioInfoView::ExecuteDialogScenarioInfoView(const RScenarioInfo& AScenarioInfo) {
    FScenarioInfo = AScenarioInfo;
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = u"脚本の詳細";
    Info.BigTitleKind = dtkMiniRight;
    Info.TitleComment = u"脚本に関する詳細情報";
    Info.Title = FScenarioInfo.Title;
    ExecuteDialogValue(Info, LineCount, dkClose);
}

void TDialogScenarioInfoView::FormPaintFront() {
    // The base paints first, so the time readout drawn afterwards lies on top.
    TDialogValue::FormPaintFront();
    // The script's running time, large, above the bottom edge (device pixels, as drawn at one size).
    const RCust& C = Cust();
    // B is the clearance at the bottom edge, and the readout's positions are counted upwards from
    // it.
    const int32_t M = MesX, B = static_cast<int32_t>(ButtonMarginY * 1.5), H = ClientHeight();
    const int32_t X = static_cast<int32_t>(M * 1.5);
    // Puts the heading above the 80 pixel figure: with H 550 and ButtonMarginY 40, B is 60 and Y
    // is 550 - (60 + 38 + 80) = 372, while the figure starts at 410.
    const int32_t Y = H - (B + static_cast<int32_t>(ButtonMarginY * 0.95) + 80);
    AllDrawIcon(u"\uE916", X, Y, 32, C.FrontColor, 1);  // a clock
    // The offset of 44 clears the 32 pixel icon and leaves a gap of 12.
    AllDrawTextOut(u"尺出し", X + 44, Y + static_cast<int32_t>(ButtonMarginY * 0.05), false, C.FontName, 28,
                   C.FrontColor, 1);
    String Large, Small;
    SplitScenarioTime(FScenarioInfo.ScenarioTime, Large, Small);
    // The two widths chain the pieces from left to right. With M 30, W1 130 and W2 45, the large
    // part starts at 60, the small one at 194 and the unit at 247.
    const int32_t W1 = GetTextDrawWidth(Large, u"Arial", 80, false);
    const int32_t W2 = GetTextDrawWidth(Small, u"Arial", 80, false);
    AllDrawTextOut(Large, 2 * M, H - B - 80, false, u"游ゴシック", 80, C.FrontColor, 1);
    // The smaller the type, the lower its start: 80, 60 and 49 pixels above the bottom clearance
    // for sizes 80, 56 and 40, which keeps the lower ends of the three close together.
    AllDrawTextOut(Small, 2 * M + W1 + 4, H - B - 60, false, u"游ゴシック", 56, C.FrontColor, 1);
    AllDrawTextOut(u"分", 2 * M + W1 + W2 + 12, H - B - 49, false, u"游ゴシック", 40, C.FrontColor, 1);
}
