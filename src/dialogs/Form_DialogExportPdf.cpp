/*
 * Lets the user pick a PDF output file and the pages to write, by copying an option record into
 * the dialog's parts and back again. Execute loads the record, runs the dialog and stores only on
 * OK. The status list drives which front-matter checks are enabled, both after loading and after
 * each click in its menu. Resizing places the parts in a chain, each from the one before, and
 * leaves the frame rectangle that painting draws.
 */
#include "dialogs/Form_DialogExportPdf.h"

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditFileName.h"
#include "drawing/All_Draw.h"

TDialogExportPdf::TDialogExportPdf(TForm* AOwner) : TFormDialog(AOwner, u"TDialogExportPdf") {
    DialogWidth96Dpi = 620;
    DialogHeight96Dpi = 550;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"ＰＤＦ";
    Mes = u"PDFファイルのエクスポートを行います。";
    FPartsEditExportFileName = CreateDialogParts<TPartsEditFileName>(this, u"ExportFileName", u"出力ファイル名");
    FPartsEditExportFileName->SetFileKind(fkPdf);
    FPartsEditExportFileName->OutputFile = true;
    FPartsCheckOpenFile = CreateDialogCheck(this, u"OpenFile", u"出力後ファイルを開く");
    FPartsExportStatus = CreateDialogLabelDrop(this, u"ExportStatus", u"出力ページ", ExportStatusCommaText);
    // A click in the list changes which checks apply, so their state is refreshed first and the
    // repaint then shows it.
    FPartsExportStatus->OnDropMenuClick = [this](const RMenuItem&) {
        RefreshEnable();
        FormPaintCue();
    };
    FPartsCheckCover = CreateDialogCheck(this, u"Cover", u"表紙");
    FPartsCheckDate = CreateDialogCheck(this, u"Date", u"表紙に今日の日付を記入");
    FPartsCheckContents = CreateDialogCheck(this, u"Contents", u"目次");
    FPartsCheckSynopsis = CreateDialogCheck(this, u"Synopsis", u"あらすじ");
    FPartsCheckCharacter = CreateDialogCheck(this, u"Character", u"登場人物");
    FPartsCheckNote = CreateDialogCheck(this, u"Note", u"脚注");
}

// Maps a kind to its check, so the loops below can treat the front-matter pages alike. Those loops
// use the result without a null test, so every value below TExportPdfIntroKindCount needs a case
// here.
TPartsCheck* TDialogExportPdf::IntroCheck(TExportPdfIntroKind Kind) const {
    switch (Kind) {
    case eikCover: return FPartsCheckCover;
    case eikContents: return FPartsCheckContents;
    case eikSynopsis: return FPartsCheckSynopsis;
    case eikCharacter: return FPartsCheckCharacter;
    case eikNote: return FPartsCheckNote;
    }
    return nullptr;
}

void TDialogExportPdf::RefreshEnable() {
    // Index 0 is the body-only entry of ExportStatusCommaText; 1 and 2 include front matter. A
    // negative index, with nothing chosen, disables the checks too.
    const bool Intro = FPartsExportStatus->DropMenuIndex() > 0;
    for (int32_t K = 0; K < TExportPdfIntroKindCount; ++K) IntroCheck(static_cast<TExportPdfIntroKind>(K))->Enable = Intro;
    // The date check is not one of the intro kinds, so the loop does not reach it.
    FPartsCheckDate->Enable = Intro;
}

void TDialogExportPdf::LoadOption(const String& FileNameWithPathWithExt, const RDialogExportPdfOption& Option) {
    FPartsEditExportFileName->SetFilePath(u"");
    FPartsEditExportFileName->SetText(FileNameWithPathWithExt);
    FPartsCheckOpenFile->Checked = Option.OpenFile;
    FPartsExportStatus->SetDropMenuIndex(Option.Status);
    for (int32_t K = 0; K < TExportPdfIntroKindCount; ++K) {
        const auto Kind = static_cast<TExportPdfIntroKind>(K);
        IntroCheck(Kind)->Checked = Option.IntroKinds.Contains(Kind);
    }
    FPartsCheckDate->Checked = Option.DateOnCover;
    // Has to follow SetDropMenuIndex, since the enabled state is read from the index.
    RefreshEnable();
}

// Disabled checks are stored as well: with body only chosen and the cover ticked, IntroKinds still
// contains eikCover. The ticks thus survive a change of status, and IntroKinds alone does not say
// that front matter is wanted.
void TDialogExportPdf::StoreOption(String& FileNameWithPathWithExt, RDialogExportPdfOption& Option) const {
    FileNameWithPathWithExt = FPartsEditExportFileName->FileNameWithPath();
    Option.OpenFile = FPartsCheckOpenFile->Checked;
    // A negative index becomes 0, the first entry. The cast needs the values of TExportPageStatus
    // to follow the order of the list's entries.
    Option.Status = static_cast<TExportPageStatus>(std::max(0, FPartsExportStatus->DropMenuIndex()));
    // Starting from an empty set drops the kinds that were in the option before but are no longer
    // ticked.
    Option.IntroKinds = SExportPdfIntroKind();
    for (int32_t K = 0; K < TExportPdfIntroKindCount; ++K) {
        const auto Kind = static_cast<TExportPdfIntroKind>(K);
        if (IntroCheck(Kind)->Checked) Option.IntroKinds.Include(Kind);
    }
    Option.DateOnCover = FPartsCheckDate->Checked;
}

bool TDialogExportPdf::ExecuteDialogExportPdf(String& FileNameWithPathWithExt, RDialogExportPdfOption& Option) {
    LoadOption(FileNameWithPathWithExt, Option);
    // Any result other than mrOk leaves both of the caller's arguments as they were.
    if (ExecuteDialog(FPartsEditExportFileName->PartsIndex) != mrOk) return false;
    StoreOption(FileNameWithPathWithExt, Option);
    return true;
}

bool TDialogExportPdf::GetButton1Enable() {
    return FPartsEditExportFileName->HasFolder();
}

void TDialogExportPdf::ReflectCust() {
    // The dialog's own texts keep the facade's font; the file field and the choice get more room.
    if (!FPartsExportStatus) return;
    ReflectPartsLineSpace(FPartsEditExportFileName, 1.0f);
    ReflectPartsLineSpace(FPartsExportStatus, 1.0f);
}

void TDialogExportPdf::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // The note check is the last part the constructor creates; once it exists, all the others do
    // too.
    if (!FPartsCheckNote) return;
    const RCust& C = Cust();
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    SetPartsLineRect(FPartsEditExportFileName, TopPartsX, TopPartsY, Right);
    const TRect F = FPartsEditExportFileName->AllRect();
    FPartsCheckOpenFile->ReflectCheckPosition(F.Left + C.HeadSpace, F.Bottom + 2 * C.CaptionFontHeight);
    const int32_t ChoiceTop = F.Top + TruncPx(6 * C.LineHeight);
    FPartsExportStatus->SetAllRect(TRect{F.Left, ChoiceTop, F.Right, ChoiceTop + FPartsExportStatus->Cust().LineHeight});
    const TRect S = FPartsExportStatus->AllRect();
    FPartsCheckCover->ReflectCheckPosition(S.Left + C.FontHeight, S.Top + TruncPx(4.5 * C.LineHeight));
    const TRect Cover = FPartsCheckCover->AllRect();
    // The date shares the cover's row and starts from its right edge, so the cover must be placed
    // first.
    FPartsCheckDate->ReflectCheckPosition(Cover.Right + 3 * C.FontHeight, Cover.Top);
    int32_t Y = Cover.Top;
    for (TPartsCheck* P : {FPartsCheckContents, FPartsCheckSynopsis, FPartsCheckCharacter, FPartsCheckNote}) {
        // Each row adds 1.5 line heights: with a line height of 20 the four checks sit 30, 60, 90
        // and 120 below the cover.
        Y += TruncPx(1.5 * C.LineHeight);
        P->ReflectCheckPosition(Cover.Left, Y);
    }
    // Computed last, because it encloses the placed cover and note checks. Its right edge is the
    // file field's, which leaves room for the date check.
    FIntroFrameRect = TRect{Cover.Left - C.FontHeight, Cover.Top - C.FontHeight, F.Right,
                            FPartsCheckNote->AllRect().Bottom + C.FontHeight};
}

void TDialogExportPdf::FormPaintFront() {
    TFormDialog::FormPaintFront();
    if (!FPartsCheckNote) return;
    const RCust& C = Cust();
    AllDrawFrameRectSolidClip(FIntroFrameRect, GetFormClientRect(), 1, 0xFF999999, 1.0f);
    AllDrawTextOut(u"前付けの選択", FIntroFrameRect.Left, FIntroFrameRect.Top - C.LineHeight, false, C.FontName,
                   C.CaptionFontHeight, C.FrontColor, 1.0f);
}
