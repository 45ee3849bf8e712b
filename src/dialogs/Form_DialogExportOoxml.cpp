/*
 * Collects the settings of an Office Open XML export and returns them with the output file name
 * when the dialog closes with OK. LoadOption fills the parts from the caller's lists and options,
 * and StoreOption reads them back. RefreshEnable ties the parts together: the page choice governs
 * the front matter checks, the format name the scenario settings. It runs on load and after a pick
 * in either list. FormResize also computes the two group frames, which FormPaintFront later draws,
 * with a heading colour that depends on FIsScenario.
 */
#include "dialogs/Form_DialogExportOoxml.h"

#include <algorithm>

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditFileName.h"
#include "dialogs/Unit_DialogRule.h"
#include "drawing/All_Draw.h"
#include "dialogs/Form_DialogExportPdf.h"
#include "platform/Vcl_StringList.h"

TDialogExportOoxml::TDialogExportOoxml(TForm* AOwner) : TFormDialog(AOwner, u"TDialogExportOoxml") {
    DialogWidth96Dpi = 770;
    DialogHeight96Dpi = 620;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"ＯＯＸＭＬ";
    Mes = u"Office Open XMLファイルのエクスポートを行います。";
    // Shared by the format and page lists, the two choices that other parts depend on. The font
    // list has no handler because nothing is enabled or disabled by it.
    const auto Refresh = [this](const RMenuItem&) {
        RefreshEnable();
        FormPaintCue();
    };
    FPartsEditExportFileName = CreateDialogParts<TPartsEditFileName>(this, u"ExportFileName", u"出力ファイル名");
    FPartsEditExportFileName->SetFileKind(fkOoxml);
    FPartsEditExportFileName->OutputFile = true;
    FPartsCheckOpenFile = CreateDialogCheck(this, u"OpenFile", u"出力後ファイルを開く");
    // The items of the format and font lists are supplied by LoadOption, as they come from the
    // caller.
    FPartsOoxmlFormatName = CreateDialogLabelDrop(this, u"OoxmlFormatKind", u"書式名", u"");
    FPartsOoxmlFormatName->OnDropMenuClick = Refresh;
    FPartsOoxmlFontName = CreateDialogLabelDrop(this, u"FontName", u"フォント名", u"");
    FPartsExportStatus = CreateDialogLabelDrop(this, u"ExportStatus", u"出力ページ", ExportStatusCommaText);
    FPartsExportStatus->OnDropMenuClick = Refresh;
    FPartsCheckCover = CreateDialogCheck(this, u"AddCover", u"表紙");
    FPartsCheckDate = CreateDialogCheck(this, u"AddDate", u"表紙に今日の日付を記入");
    FPartsCheckSynopsis = CreateDialogCheck(this, u"AddSynopsis", u"あらすじ");
    FPartsCheckCharacter = CreateDialogCheck(this, u"AddCharacter", u"登場人物");
    // StoreOption casts the chosen position to TSceneNumberKind, so the order of these items has
    // to match the enum. The page list has the same tie to TExportPageStatus.
    FPartsSceneNumberKind = CreateDialogLabelDrop(this, u"SceneNumberKind", u"シーンナンバー種別",
                                                  u"柱記号◯のみ,シーン番号と柱記号◯,シーン番号のみ");
    FPartsEditNumberIndentHashira =
        CreateDialogNumber(this, u"IndentHashira", u"柱インデント（2行目以降）", u"字", 0, 100, 0);
    FPartsEditNumberIndentTogaki = CreateDialogNumber(this, u"IndentTogaki", u"ト書きインデント", u"字", 0, 100, 0);
    FPartsEditNumberIndentSerifu =
        CreateDialogNumber(this, u"IndentSerifu", u"台詞インデント（2行目以降）", u"字", 0, 100, 0);
    FPartsCheckHashiraNextNoEmptyParagraph =
        CreateDialogCheck(this, u"HashiraNextNoEmptyParagraph", u"柱の次行を空けない");
    FPartsCheckSerifuNameRestore =
        CreateDialogCheck(this, u"SerifuNameRestore", u"台詞の名前を３文字整形する");
}

// Works from what the parts show now, so it has to run after the page and format choices are set.
// It changes only Enable: a check that is greyed out keeps its tick, and StoreOption still reports
// it.
void TDialogExportOoxml::RefreshEnable() {
    // The first item and an empty selection (-1) turn the front matter checks off; from index 1 on
    // they are available.
    const bool Intro = FPartsExportStatus->DropMenuIndex() > 0;
    for (TPartsCheck* P : {FPartsCheckCover, FPartsCheckDate, FPartsCheckSynopsis, FPartsCheckCharacter})
        P->Enable = Intro;
    // Kept in a field because FormPaintFront needs it for the colour of the scenario heading.
    FIsScenario = IsScenarioFormatName(FPartsOoxmlFormatName->Text());
    for (TPartsBase* P : std::initializer_list<TPartsBase*>{
             FPartsSceneNumberKind, FPartsEditNumberIndentHashira, FPartsEditNumberIndentTogaki,
             FPartsEditNumberIndentSerifu, FPartsCheckHashiraNextNoEmptyParagraph, FPartsCheckSerifuNameRestore})
        P->Enable = FIsScenario;
}

void TDialogExportOoxml::LoadOption(const String& FileNameWithPathWithExt, const TStringList& OoxmlFormatList,
                                    const TStringList* FontNameList, const RDialogExportOoxmlOption& Option) {
    FPartsEditExportFileName->SetFilePath(u"");
    FPartsEditExportFileName->SetText(FileNameWithPathWithExt);
    FPartsCheckOpenFile->Checked = Option.OpenFile;
    FPartsOoxmlFormatName->ReflectOption(u"", &OoxmlFormatList, OoxmlFormatIndex(OoxmlFormatList, Option.OoxmlFormatName));
    // With a font list, the stored name is looked up, and a font that is not in it gives -1, no
    // selection. Without one, the name itself is set as the text, so it can still be shown and
    // stored.
    if (FontNameList) {
        FPartsOoxmlFontName->ReflectOption(u"", FontNameList, FontNameList->IndexOf(Option.FontName));
    } else {
        FPartsOoxmlFontName->ReflectOption(u"", nullptr, -1);
        FPartsOoxmlFontName->SetText(Option.FontName);
    }
    FPartsExportStatus->SetDropMenuIndex(Option.Status);
    FPartsCheckCover->Checked = Option.IntroKinds.Contains(dikCover);
    FPartsCheckSynopsis->Checked = Option.IntroKinds.Contains(dikSynopsis);
    FPartsCheckCharacter->Checked = Option.IntroKinds.Contains(dikCharacter);
    FPartsCheckDate->Checked = Option.DateOnCover;
    // Placed after the page and format choices have been loaded, since it reads both. The values
    // set below do not affect it.
    RefreshEnable();
    FPartsSceneNumberKind->SetDropMenuIndex(Option.SceneNumberKind);
    FPartsEditNumberIndentHashira->SetNumberInteger(Option.IndentHashira);
    FPartsEditNumberIndentTogaki->SetNumberInteger(Option.IndentTogaki);
    FPartsEditNumberIndentSerifu->SetNumberInteger(Option.IndentSerifu);
    FPartsCheckHashiraNextNoEmptyParagraph->Checked = Option.HashiraNextNoEmptyParagraph;
    FPartsCheckSerifuNameRestore->Checked = Option.SerifuNameRestore;
}

void TDialogExportOoxml::StoreOption(String& FileNameWithPathWithExt, RDialogExportOoxmlOption& Option) const {
    FileNameWithPathWithExt = FPartsEditExportFileName->FileNameWithPath();
    Option.OpenFile = FPartsCheckOpenFile->Checked;
    // Format and font are stored by name, not by position, so the caller's lists may change their
    // order between two runs.
    Option.OoxmlFormatName = FPartsOoxmlFormatName->Text();
    Option.FontName = FPartsOoxmlFontName->Text();
    // No selection, a negative index, is stored as the first value of the enum.
    Option.Status = static_cast<TExportPageStatus>(std::max(0, FPartsExportStatus->DropMenuIndex()));
    // Starts from an empty set, so a kind that is no longer ticked disappears. If the cover was
    // passed in and only the synopsis is ticked now, the result holds the synopsis alone. The date
    // on the cover is a flag of its own.
    Option.IntroKinds = SExportOoxmlIntroKind();
    if (FPartsCheckCover->Checked) Option.IntroKinds.Include(dikCover);
    if (FPartsCheckSynopsis->Checked) Option.IntroKinds.Include(dikSynopsis);
    if (FPartsCheckCharacter->Checked) Option.IntroKinds.Include(dikCharacter);
    Option.DateOnCover = FPartsCheckDate->Checked;
    Option.SceneNumberKind = static_cast<TSceneNumberKind>(std::max(0, FPartsSceneNumberKind->DropMenuIndex()));
    Option.IndentHashira = FPartsEditNumberIndentHashira->NumberInteger();
    Option.IndentTogaki = FPartsEditNumberIndentTogaki->NumberInteger();
    Option.IndentSerifu = FPartsEditNumberIndentSerifu->NumberInteger();
    Option.HashiraNextNoEmptyParagraph = FPartsCheckHashiraNextNoEmptyParagraph->Checked;
    Option.SerifuNameRestore = FPartsCheckSerifuNameRestore->Checked;
}

bool TDialogExportOoxml::ExecuteDialogExportOoxml(String& FileNameWithPathWithExt, const TStringList& OoxmlFormatList,
                                                  const TStringList* FontNameList, RDialogExportOoxmlOption& Option) {
    LoadOption(FileNameWithPathWithExt, OoxmlFormatList, FontNameList, Option);
    // On cancel neither the file name nor Option is written; both keep the caller's values.
    if (ExecuteDialog(FPartsEditExportFileName->PartsIndex) != mrOk) return false;
    StoreOption(FileNameWithPathWithExt, Option);
    return true;
}

bool TDialogExportOoxml::GetButton1Enable() {
    // Only the output field decides whether OK is available; the format, font and page choices
    // play no part.
    return FPartsEditExportFileName->HasFolder();
}

void TDialogExportOoxml::ReflectCust() {
    // The last created of the parts in the loop below. The two checks that are made after it are
    // not in the loop, so this test is enough.
    if (!FPartsEditNumberIndentSerifu) return;
    for (TPartsBase* P : std::initializer_list<TPartsBase*>{
             FPartsEditExportFileName, FPartsOoxmlFormatName, FPartsOoxmlFontName, FPartsExportStatus,
             FPartsSceneNumberKind, FPartsEditNumberIndentHashira, FPartsEditNumberIndentTogaki,
             FPartsEditNumberIndentSerifu})
        ReflectPartsLineSpace(P, 1.0f);
}

void TDialogExportOoxml::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // Tests the last part created, as the layout below reaches every one of them.
    if (!FPartsCheckSerifuNameRestore) return;
    const RCust& C = Cust();
    const int32_t LH = C.LineHeight, FH = C.FontHeight;
    SetPartsLineRect(FPartsEditExportFileName, TopPartsX, TopPartsY, ButtonLeftPosition - ButtonMarginX);
    const TRect F = FPartsEditExportFileName->AllRect();
    FPartsCheckOpenFile->ReflectCheckPosition(F.Left + C.HeadSpace, F.Bottom + 2 * C.CaptionFontHeight);
    const TRect O = FPartsCheckOpenFile->AllRect();
    // The three lists of the left column take 40% of the file field's width; the scenario group
    // uses the rest.
    const int32_t ChoiceWidth = TruncPx(0.4 * (F.Right - F.Left));
    // Rows are three line heights apart. With a line height of 20 and the open-file check at 100,
    // the lists start at 160, 220 and 280.
    int32_t Y = O.Top + 3 * LH;
    for (TPartsLabelDrop* P : {FPartsOoxmlFormatName, FPartsOoxmlFontName, FPartsExportStatus}) {
        P->SetAllRect(TRect{O.Left, Y, O.Left + ChoiceWidth, Y + P->Cust().LineHeight});
        Y += 3 * LH;
    }
    const TRect S = FPartsExportStatus->AllRect();
    // Continues the column four line heights below the top of the page list: in the same example
    // the checks go to 360, 390, 420 and 450.
    int32_t CY = S.Top + 4 * LH;
    for (TPartsCheck* P : {FPartsCheckCover, FPartsCheckDate, FPartsCheckSynopsis, FPartsCheckCharacter}) {
        P->ReflectCheckPosition(S.Left + FH, CY);
        CY += TruncPx(1.5 * LH);
    }
    const TRect Cover = FPartsCheckCover->AllRect();
    // Spans the first to the last check with a margin of one font height, and ends on the right
    // with the lists. It has to follow the loop that positions the checks.
    FFrameIntroRect = TRect{Cover.Left - FH, Cover.Top - FH, S.Right, FPartsCheckCharacter->AllRect().Bottom + FH};

    // The right column starts level with the format list, one line height lower to leave room for
    // the frame and its heading.
    const TRect Fm = FPartsOoxmlFormatName->AllRect();
    const int32_t SceneLeft = Fm.Right + TruncPx(4 * FH);
    const int32_t SceneRight = F.Right - TruncPx(1.5 * FH);
    FPartsSceneNumberKind->SetAllRect(TRect{SceneLeft, Fm.Top + LH, SceneRight, Fm.Bottom + LH});
    const TRect Sc = FPartsSceneNumberKind->AllRect();
    int32_t IY = Sc.Top + TruncPx(3.25 * LH);
    // The number fields take the left half of the scene number list's width.
    const int32_t HalfRight = Sc.Left + (Sc.Right - Sc.Left) / 2;
    for (TPartsEditNumber* P : {FPartsEditNumberIndentHashira, FPartsEditNumberIndentTogaki, FPartsEditNumberIndentSerifu}) {
        SetPartsLineRect(P, Sc.Left, IY, HalfRight);
        IY += 3 * LH;
    }
    const TRect Se = FPartsEditNumberIndentSerifu->AllRect();
    FPartsCheckHashiraNextNoEmptyParagraph->ReflectCheckPosition(Se.Left, Se.Top + TruncPx(2.5 * LH));
    FPartsCheckSerifuNameRestore->ReflectCheckPosition(
        Se.Left, FPartsCheckHashiraNextNoEmptyParagraph->AllRect().Top + TruncPx(1.5 * LH));
    // Takes its bottom from the intro frame, so that both frames end on the same line;
    // FFrameIntroRect must therefore be computed first.
    FFrameScenarioRect = TRect{Sc.Left - TruncPx(1.5 * FH), Sc.Top - TruncPx(2.5 * FH), F.Right, FFrameIntroRect.Bottom};
}

void TDialogExportOoxml::FormPaintFront() {
    // The base class paints first, so the frames and headings lie on top of it.
    TFormDialog::FormPaintFront();
    if (!FPartsCheckSerifuNameRestore) return;
    const RCust& C = Cust();
    const TRect Clip = GetFormClientRect();
    AllDrawRoundRectClip(FFrameIntroRect, Clip, 1, 8, 0xFF999999, 1.0f);
    AllDrawRoundRectClip(FFrameScenarioRect, Clip, 1, 8, 0xFF999999, 1.0f);
    // Each heading sits one line height above the top edge of its frame.
    AllDrawTextOut(u"前付けの選択", FFrameIntroRect.Left, FFrameIntroRect.Top - C.LineHeight, false, C.FontName,
                   C.CaptionFontHeight, C.FrontColor, 1.0f);
    // Dimmed together with the scenario parts when the chosen format is not a scenario one; the
    // heading of the other group keeps its colour.
    AllDrawTextOut(u"脚本関連", FFrameScenarioRect.Left, FFrameScenarioRect.Top - C.LineHeight, false, C.FontName,
                   C.CaptionFontHeight, FIsScenario ? C.FrontColor : C.HalfColor, 1.0f);
}
