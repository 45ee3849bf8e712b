// Drawing for the printer and the image export.
//
// Printing draws the papers of the focused pane, one printer sheet per paper, inside the pass
// the print job opened with DrawPrintStart (the layout is the printer's: the print job applied
// the pane's style under dpPrint with its page range before calling DrawPrint).
//
// The image export renders the main pane's whole document into one picture. The picture can
// be longer than any drawing surface, so the layout places one block of it at a time in the
// editor rectangle (ExportDrawingBlockNo, ExportImageDrawOffset) and each block is drawn into a
// bitmap the size of the editor area, then copied into the picture. The picture file is
// written complete or not at all: the image writer writes a new file beside the target and
// renames it over the target only when it is whole, so a failed export keeps an older file.
//
// - DrawPrintStart turns the carets off and opens the pass on the printer's surface (on dpPrint the
//   job); false when drawing cannot begin (a read-only or missing folder), and DrawPrint then draws
//   and counts nothing. DrawPrint stops before the next paper once output failed or a sheet cannot
//   start. DrawPrintEnd ends the job (a PDF replaces an older file only now, whole), turns the
//   carets back on and returns false with the message when the job failed at any point.
// - DrawPrint expects the page range in TWin::PrintFromPageNo/PrintToPageNo and the style applied
//   under dpPrint. The printer's view is one paper (the one holding PrintFromPageNo), so for paper i
//   it sets PrintFromPageNo to i's first page, refreshes view range, tables and rectangles, and draws
//   it as view paper 0 on the one sheet rectangle as "no clip"; at the end the job's first paper is
//   laid out again. The line table's cache is bounded by what is shown, so by one paper too.
// - Counting: only printed papers count (those before the range are skipped, the first after it
//   ends the loop). Done is true on the paper whose last page reaches ToPageNo (the last paper
//   without a bound); PrinterNewPage only when another paper follows. After the loop, for the
//   job's last document, one more report with Done: "PDFファイルを開きます" when the job opens its
//   output (TWin::PrintOpenOutputFile), else the caption with an empty comment. Caption
//   "PDF変換中..." while printing to PDF (TWin::PdfPrinting, TEditApp::PdfPrinting), else
//   "印刷中...". IsTempFileForExportPdf is not used. The papers run to the pane's paper count as
//   each paper's layout leaves it (the text's end), and a sheet past AllPaperCount (a total not
//   known) reports "N 枚目" instead of "N / total 枚".
// - The export dialog opens with ProposedExportImageOption: the folder chosen last, else the
//   document's folder (the default folder without one), and always the current document's name
//   with the kind's extension (a name left from another document is not proposed). ExportImage
//   takes the dialog's result; an empty Path or FileName there is filled the same way; the
//   option is stored with an empty Path when it is the document's folder. Overwrite: TWin::CheckOverWrite;
//   an existing target is never deleted first. A written picture is confirmed with its size
//   (ExecuteDialogConfirmFileName), then opened when OpenFile asks; a failed or cancelled export
//   confirms nothing.
// - The export lays the pane out without paper and in one partition (the style's values are put
//   back after it): the picture is the whole text as one long page.
// - The saved back colour is the main pane's own style value. Each layout of the export is the
//   pane's style application then the window rectangles (a style application does not refresh
//   them); when wrapping for the export changes the line count, the pane is laid out once more
//   before the bitmaps are sized. A block is DrawPage of page 0 of paper 0 of the main pane (the only
//   pane laid out under dpExport), clipped to the block; a block wholly outside is not drawn.

#include <algorithm>
#include <cerrno>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Draw.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "render/Edit_Draw.h"
#include "settings/Edit_AppOption.h"
#include "layout/Edit_WinBase.h"

// --- Printing ----------------------------------------------------------------------------------

bool TEditDraw::DrawPrintStart(TCanvas* PrinterCanvas) {
    FDrawCaretEnable = false;
    FDrawImeCaretEnable = false;
    FPrintCanvas = PrinterCanvas;
    return AllDrawBegin(PrinterCanvas, FWin->EditRect->AllDrawRect);
}

bool TEditDraw::DrawPrintEnd(String* ErrorText) {
    TCanvas* Canvas = FPrintCanvas;
    const bool Drawing = Canvas && DrawPassActive && Canvas->Active();
    AllDrawEnd();
    FPrintCanvas = nullptr;
    FDrawCaretEnable = true;
    FDrawImeCaretEnable = true;
    // The job's output is complete only now: its error, if any, is known only now.
    int32_t Error = Canvas ? Canvas->ErrorNumber() : 0;
    if (Drawing || Error) {
        if (ErrorText) ErrorText->clear();
        if (!Error) return true;
    } else if (!Error) {
        Error = EIO;  // the job never began
    }
    if (ErrorText) {
        String Device, Driver, Port;
        RPrinterDeviceMode Mode;
        GetPrinterDevice(Device, Driver, Port, Mode);
        *ErrorText = !Port.empty() ? All_FileSaveErrorMessage(Port, Error)
                                   : u"印刷できませんでした。" + All_FileErrorReason(Error);
    }
    return false;
}

void TEditDraw::DrawPrint(int32_t FromPageNo, int32_t ToPageNo, int32_t AllPaperCount, bool /*IsTempFileForExportPdf*/,
                          bool IsEndpaper, int32_t& PrintedPaperCount, bool& Cancel) {
    if (DrawPlatform != dpPrint) return;
    // Nothing is drawn or counted when the job could not begin.
    if (!FPrintCanvas || !DrawPassActive || !FPrintCanvas->Active()) return;
    TWork* W = FWin->FocusWork();
    if (!W || W->StartEnd->FPaperCount <= 0) return;
    const TWorkPain Pain = W->WorkPain;
    const int32_t D = std::max(W->Now.PaperDivideCount, 1);
    // The printer's view is one paper (the one holding the window's first print page) on the one
    // sheet rectangle: each paper is laid out in its turn, in the place of the one printed
    // before, so the job holds one paper's lines and rectangles however long the document.
    const int32_t JobFromPageNo = FWin->PrintFromPageNo;
    auto LayOutPaper = [&](int32_t PaperNo) {
        FWin->PrintFromPageNo = PaperNo * D + 1;
        W->StartEnd->RefreshViewStartEndLineNo();
        FWin->RefreshView(W, true, false, false, false, true);
    };
    const TRect SheetRect = FWin->EditRect->AllDrawRect;
    const bool ToPdf = FWin->PdfPrinting || FWin->AppPdfPrinting();
    const String Caption = ToPdf ? u"PDF変換中..." : u"印刷中...";
    bool RanThrough = true, SheetOpen = false;
    // The papers run until the text is exhausted: the count is read again after every paper's
    // layout, never taken once before the loop (a count from another layout would end the job
    // while text remains).
    for (int32_t i = 0; i < W->StartEnd->FPaperCount; ++i) {
        const int32_t FirstPage = i * D + 1, LastPage = (i + 1) * D;
        if (FromPageNo > 0 && LastPage < FromPageNo) continue;
        if (ToPageNo > 0 && FirstPage > ToPageNo) {
            RanThrough = false;
            break;
        }
        // Only printed papers count: the report names the sheet about to be printed out of the
        // job's sheets, and a sheet the user cancels at its report is neither counted nor begun.
        // A job whose total is not known (or was passed) names the sheet alone, never a wrong total.
        const int32_t Sheet = PrintedPaperCount + 1;
        if (OnProgress) {
            const bool Done = ToPageNo > 0 ? LastPage >= ToPageNo : i == W->StartEnd->FPaperCount - 1;
            const String Comment = Sheet <= AllPaperCount ? IntToText(Sheet) + u" / " + IntToText(AllPaperCount) + u" 枚"
                                                          : IntToText(Sheet) + u" 枚目";
            OnProgress(Caption, Comment, Done, Cancel);
            if (Cancel) {
                RanThrough = false;
                break;
            }
        }
        // The next paper of this document goes on a new sheet. A failed output (a full disk, a
        // file-size limit) ends the job here: DrawPrintEnd reports it.
        if (FPrintCanvas->ErrorNumber() != 0 || (SheetOpen && !PrinterNewPage())) {
            RanThrough = false;
            break;
        }
        LayOutPaper(i);
        DrawPaper(Pain, 0, i * D, FromPageNo, ToPageNo, SheetRect);
        PrintedPaperCount = Sheet;
        SheetOpen = true;
    }
    // The view is the job's first paper again, as the job laid it out.
    LayOutPaper(JobFromPageNo > 0 ? (JobFromPageNo - 1) / D : 0);
    FWin->PrintFromPageNo = JobFromPageNo;
    if (!RanThrough || !IsEndpaper || !OnProgress) return;
    if (FWin->PrintOpenOutputFile)
        OnProgress(u"PDFファイルを開きます", u"時間がかかる場合があります\r\n\r\nしばらくお待ちください...", true, Cancel);
    else
        OnProgress(Caption, String(), true, Cancel);
}

// --- Image export ------------------------------------------------------------------------------

namespace {

struct RImageSaver {
    void (*Save)(const TBitmap* Bitmap, const String& FileName, bool WithAlpha, String& ErrorText, int32_t* ErrorNumber);
    const Char* FailureMessage;
    const Char* RoutineName;
    const Char* SuccessMessage;
};

void SavePng(const TBitmap* Bitmap, const String& FileName, bool WithAlpha, String& ErrorText, int32_t* ErrorNumber) {
    All_PngSaveToFile(Bitmap, FileName, WithAlpha, ErrorText, ErrorNumber);
}
void SaveJpeg(const TBitmap* Bitmap, const String& FileName, bool, String& ErrorText, int32_t* ErrorNumber) {
    All_JpegSaveToFile(Bitmap, FileName, ErrorText, ErrorNumber);
}
void SaveBmp(const TBitmap* Bitmap, const String& FileName, bool, String& ErrorText, int32_t* ErrorNumber) {
    All_BitmapSaveToFile(Bitmap, FileName, ErrorText, ErrorNumber);
}

const RImageSaver& ImageSaver(TImageFileKind Kind) {
    static const RImageSaver Savers[TImageFileKindCount] = {
        {SavePng, u"PNGファイルを保存中にエラーが発生しました。\r\nファイルは保存されていません。", u"All_PngSaveToFile",
         u"PNGファイルを保存しました。"},
        {SaveJpeg, u"Jpegファイルを保存中にエラーが発生しました。\r\nファイルは保存されていません。",
         u"All_JpegSaveToFile", u"Jpegファイルを保存しました。"},
        {SaveBmp, u"ビットマップファイルを保存中にエラーが発生しました。\r\nファイルは保存されていません。",
         u"All_BitmapSaveToFile", u"ビットマップファイルを保存しました。"},
    };
    return Savers[Kind >= 0 && Kind < TImageFileKindCount ? Kind : ifkPng];
}

int32_t TruncMul(int32_t Value, float Ratio) { return static_cast<int32_t>(Value * static_cast<double>(Ratio)); }

void MoveRect(TRect& R, int32_t DX, int32_t DY) {
    R.Left += DX;
    R.Right += DX;
    R.Top += DY;
    R.Bottom += DY;
}

TImageFileKind KindOf(const RDialogExportImageOption& Option) {
    return Option.ImageFileKind >= 0 && Option.ImageFileKind < TImageFileKindCount ? Option.ImageFileKind : ifkPng;
}

// The document's own folder, the default document folder for a document that has none yet.
String ExportFolderOf(const TEditTextFile* File) {
    return !File->PathName().empty() ? File->PathName() : All_IncludePathDelimiter(AppOption().DefaultDocumentPath);
}

String SizeErrorMessage(const Char* What) {
    return String(What) + u"を更新中に、\r\nエラーが発生しました。\r\n\r\nサイズが大きすぎる可能性があります。";
}

}  // namespace

RDialogExportImageOption TEditDraw::ProposedExportImageOption() const {
    RDialogExportImageOption Opt = AppOption().DialogExportImageOption;
    const TEditTextFile* File = FWin->CurrentTextFile;
    if (!File) return Opt;
    if (Opt.Path.empty()) Opt.Path = ExportFolderOf(File);
    Opt.FileName = All_ChangeFileExt(File->FileNameWithoutPathWithExt(), ImageFileKindExtensions[KindOf(Opt)]);
    return Opt;
}

void TEditDraw::ExportImage(const RDialogExportImageOption& Option) {
    TWork* W = FWin->MainWork();
    TEditTextFile* File = FWin->CurrentTextFile;
    if (!W || !File) return;
    RDialogExportImageOption Opt = Option;
    const TImageFileKind Kind = KindOf(Opt);
    const String Before = ExportFolderOf(File);
    if (Opt.Path.empty()) Opt.Path = Before;
    if (Opt.FileName.empty())
        Opt.FileName = All_ChangeFileExt(File->FileNameWithoutPathWithExt(), ImageFileKindExtensions[Kind]);
    const String Target = All_IncludePathDelimiter(Opt.Path) + Opt.FileName;
    // An existing file is replaced only by a complete new one (the writer renames it over the
    // target), so it is never deleted beforehand: a failed export leaves it as it was.
    if (!FWin->CheckOverWrite(Target)) return;
    bool Cancel = false;
    // The progress window of the program's window reports every step, and its cancel stops the
    // export; OnProgress hears the same reports.
    EProgressRefresh ProgressWindow;
    if (FWin->Form())
        ExecuteProgress(FWin->Form(), FWin->CustUi.FontName, FWin->CustUi.FrontColor, FWin->CustUi.BackColor,
                        ProgressWindow);
    struct TProgressHide {
        EProgressRefresh& Window;
        void operator()() {
            if (Window) ExecuteProgressHide();
            Window = nullptr;
        }
        ~TProgressHide() { (*this)(); }
    } HideProgressWindow{ProgressWindow};
    auto Progress = [&](const String& Mes, const String& Comment, bool Done) {
        if (ProgressWindow) ProgressWindow(Mes, Comment, Done, Cancel);
        if (OnProgress) OnProgress(Mes, Comment, Done, Cancel);
    };
    Progress(u"画像を準備中...", String(), false);

    RWinNow& Now = FWin->Now;
    RWorkStyle& Style = W->WorkStyle;
    const bool Vertical = Style.Vertical;
    Now.ExportImageWidth =
        Opt.ImageSize + TruncMul(Opt.ImageSize, Style.EditMarginLeft) + TruncMul(Opt.ImageSize, Style.EditMarginRight);
    {
        // The suggested folder is stored empty, so the next export suggests the document's
        // folder again.
        RDialogExportImageOption Stored = Opt;
        if (Stored.Path == Before) Stored.Path.clear();
        AppOption().ReflectDialogExportImageOption(Stored);
    }

    // Export state, left on every path below.
    const bool TransparentPng = Kind == ifkPng && Opt.TransparentBack;
    Now.ExportTransparentBack = Opt.TransparentBack;
    FDrawCaretEnable = false;
    FDrawImeCaretEnable = false;
    const TAllDrawPlatform SavedPlatform = DrawPlatform;
    DrawPlatform = dpExport;
    FWorkNormalBackColor = Style.NormalFontBackColor;
    // A back colour of 0 draws nothing: the page ground stays transparent.
    if (TransparentPng) Style.NormalFontBackColor = 0;
    // The picture is the whole text as one long page of one partition: on paper the lines would
    // take the paper's pitch, and in partitions side by side only the first would be drawn of
    // each block, while the picture is sized for the one long run of lines (the text was cut).
    const bool StylePaperVisible = Style.PaperVisible;
    const int32_t StylePartitionCount = Style.PartitionCount;
    Style.PaperVisible = false;
    Style.PartitionCount = std::min(StylePartitionCount, 1);
    Now.ExportDrawingBlockNo = 0;
    FExportImageDrawOffset = 0;
    FWin->ExportImageDrawOffset = 0;
    // The pane laid out again, then the window's rectangles for it (a pane's style application
    // leaves them to the window's), then the one repaint when asked.
    auto LayOut = [&](bool Repaint) {
        FWin->ReflectWorkStyle(W, true, true, false, false, false, -1);
        FWin->RefreshView(W, false, false, Repaint, false, true);
        if (Repaint) FWin->FormPaint();
    };
    auto LeaveExportState = [&] {
        FExportImageDrawOffset = 0;
        FWin->ExportImageDrawOffset = 0;
        DrawPlatform = SavedPlatform;
        if (TransparentPng) Style.NormalFontBackColor = FWorkNormalBackColor;
        Style.PaperVisible = StylePaperVisible;
        Style.PartitionCount = StylePartitionCount;
        Now.ExportTransparentBack = false;
        LayOut(true);
        FDrawCaretEnable = true;
        FDrawImeCaretEnable = true;
    };
    auto Fail = [&](const String& Message, const Char* Routine, const String& ErrorText) {
        RaiseErrorMessage(Message, Routine, ErrorText);
        FBitmapDraw.reset();
        FBitmapExport.reset();
    };
    // The picture's length is read from the line count before the lines are wrapped for the
    // export: when wrapping changed the count, the sizes are taken again from the new one.
    const int32_t LinesBefore = W->Analyze->LineCount();
    LayOut(false);
    if (W->Analyze->LineCount() != LinesBefore) LayOut(false);

    String ErrorText;
    if (!FBitmapExport) FBitmapExport = CreateAlphaBitmap(TransparentPng, FWorkNormalBackColor);
    const int32_t PictureWidth = Vertical ? Now.ExportImageHeight : Now.ExportImageWidth;
    const int32_t PictureHeight = Vertical ? Now.ExportImageWidth : Now.ExportImageHeight;
    All_BitmapSetSize(FBitmapExport.get(), PictureWidth, PictureHeight, ErrorText);
    if (ErrorText.empty() && FBitmapExport->Empty()) ErrorText = u"画像の大きさが 0 です。";
    if (!ErrorText.empty()) {
        Fail(SizeErrorMessage(u"エクスポート用画像サイズ"), u"All_BitmapSetSize", ErrorText);
        LeaveExportState();
        return;
    }
    if (!FBitmapDraw) FBitmapDraw = CreateAlphaBitmap(TransparentPng, FWorkNormalBackColor);
    All_BitmapSetSize(FBitmapDraw.get(), Now.EditorDim.Width, Now.EditorDim.Height, ErrorText);
    if (ErrorText.empty() && FBitmapDraw->Empty()) ErrorText = u"画像の大きさが 0 です。";
    if (!ErrorText.empty()) {
        Fail(SizeErrorMessage(u"描画用画像サイズ"), u"All_BitmapSetSize", ErrorText);
        LeaveExportState();
        return;
    }

    const TRect Source = FWin->EditRect->EditorRect;
    const int32_t BlockWidth = Source.Right - Source.Left, BlockHeight = Source.Bottom - Source.Top;
    TRect Dest = Source;
    if (Vertical) MoveRect(Dest, FBitmapExport->Width() - BlockWidth, 0);
    const int32_t Extent = Vertical ? FBitmapExport->Width() : FBitmapExport->Height();
    const int32_t Block = std::max(Vertical ? FBitmapDraw->Width() : FBitmapDraw->Height(), 1);
    Now.ExportDrawingBlockCount = (Extent + Block - 1) / Block;
    // A block that would lie wholly outside the picture is not drawn.
    while (Vertical ? Dest.Right > 0 : Dest.Top < FBitmapExport->Height()) {
        Progress(u"画像を作成中...",
                 IntToText(Now.ExportDrawingBlockNo + 1) + u" / " + IntToText(Now.ExportDrawingBlockCount), false);
        if (Cancel) break;
        if (Opt.TransparentBack) ClearBitmapPixels(FBitmapDraw.get());
        {
            TCanvas Canvas(*FBitmapDraw);
            DrawExportBlock(&Canvas, Source);
        }
        CopyBitmapPixels(Dest.Left, Dest.Top, FBitmapDraw.get(), FBitmapExport.get());
        if (Vertical) {
            MoveRect(Dest, -BlockWidth, 0);
            FExportImageDrawOffset += BlockWidth;
        } else {
            MoveRect(Dest, 0, BlockHeight);
            FExportImageDrawOffset += BlockHeight;
        }
        ++Now.ExportDrawingBlockNo;
        FWin->ExportImageDrawOffset = FExportImageDrawOffset;
        LayOut(false);
    }
    LeaveExportState();

    if (!Cancel) {
        Progress(u"画像を保存中...", String(), true);
        const RImageSaver& Saver = ImageSaver(Kind);
        int32_t ErrorNumber = 0;
        Saver.Save(FBitmapExport.get(), Target, Opt.TransparentBack, ErrorText, &ErrorNumber);
        if (!ErrorText.empty() && ErrorNumber != 0) {
            // The system refused the write (disk full, no permission): the file and the reason.
            ShowFailureMessage(ErrorText);
        } else if (!ErrorText.empty()) {
            RaiseErrorMessage(Saver.FailureMessage, Saver.RoutineName, ErrorText);
        } else {
            // The writer sees what was written and where, with its size. The progress window goes
            // first: it stays on top and would cover the confirmation.
            HideProgressWindow();
            ExecuteDialogConfirmFileName(FWin->Form(), Saver.SuccessMessage, Target, dkClose, true);
            if (Opt.OpenFile) All_ExecuteFile(Target);
        }
    }
    FBitmapDraw.reset();
    FBitmapExport.reset();
}

void TEditDraw::DrawExportBlock(TCanvas* Canvas, const TRect& SourceRect) {
    TEditRect& R = *FWin->EditRect;
    const APapersRects& Papers = R.WorksRects[wpMain].PapersRects;
    if (Papers.empty() || Papers[0].PagesRects.empty()) return;
    if (!AllDrawBegin(Canvas, R.AllDrawRect)) return;
    // The page with its ground (none for a transparent picture: its back colour is 0), its
    // partitions, and the ruby and emphasis marks drawn after them.
    DrawPage(wpMain, 0, 0, SourceRect);
    AllDrawEnd();
}
