// Printing and print to file: see Edit_Print.h.
//
// - `Edit_Print`: `ExecutePrint` (the print command), `PrintPages`, `PrintToFile`,
//   `ConfirmPaperCount` (`PrintSheetCount` is its arithmetic), `GetPrintFileIndexRange`; the
//   exports are `TEditFile` operations: `ExportEtc`, `ExportDiff`, `ExportOoxmlFile`, `ExportPdf`,
//   `ExportPdfInsertIntroFile`, `MakeExportPdfIntroTexts`, `IsDifferencePaperSizeExists`,
//   `GetExportPdfIntroStyleName`, `GetSynopsisTexts`, `GetOoxmlFormatTexts`; `ExecuteExportImage`
//   is the image export command (its dialog, then `TEditDraw::ExportImage`).
// - A document is printed in a style chosen without touching its options: the intro style for an
//   intro document, the consulted pane's print style when it asks for one and shows no paper of
//   its own (a style with paper prints as itself, as its preview shows), else its own; the window
//   style is set and applied under `dpPrint`, the printer's paper set from it first. A job of one
//   document lays it out once (the counting pass's layout is the drawing pass's).
// - Every output is written under a hidden name in its folder and renamed over the target when
//   complete (the "delete the old output first" step is not taken): text files through the atomic
//   save, the DOCX through `ZipPackFolder`, the PDF job to ".name.~vlprint<pid>" renamed only after
//   a whole job that was not cancelled. A failure shows `ShowOutputFileErrorMessage` or the job's
//   reason (a rename that fails too: the file and why, `All_FileSaveErrorMessage`; no printer at
//   all: "使えるプリンターが見つかりません"); an older file stays byte for byte; "no" to overwriting writes
//   nothing. The old file is never deleted first: a failed or cancelled export would lose it.
// - The PDF and DOCX go to the name the dialog hands back. There is no XPS printer: the print
//   command's only file printer is "PDFファイルに保存"; a printer whose name merely holds "PDF" prints as
//   a printer (the draw layer still counts it a PDF printer).
// - Test seams: `PrintProgressHook` (each sheet's report: a test cancels there) and
//   `OpenOutputFileHook` (the desktop's opener; tests record). tests/shell/Edit_PrintCups_test.cpp
//   starts a private cupsd (configuration, spool, logs and a 1777 temp folder in a scratch folder,
//   a local socket, `FileDevice Yes`, a queue of a pass-through PPD whose device is a file), sets
//   CUPS_SERVER, and reads the job's copies with ipptool; skipped without cupsd. The DOCX test
//   converts with LibreOffice (private profile, 120 s limit) when `soffice` is installed.
// - A job of the whole document carries no page bound (0 to 0), also when the print dialog's range
//   is left at its whole: the pages the screen counts (a pane without paper, a preview wrapped
//   with the screen's metrics) are not the printer's, and a bound from them cut long documents
//   short. The job's sheet count is that of the printer's layout over the range
//   (`PrintedPaperCountOf`); the 100-sheet question of a whole-document job counts the same way
//   before the job (`PrinterPaperCount`: the counting pass on the printer, or the PDF printer,
//   with window and printer put back); the image export's dialog opens with the folder and the document's
//   name (`TEditDraw::ProposedExportImageOption`).
// - A printer named in the settings that is gone says so (the job does not go to another printer);
//   the printer list is read anew before a job, so a queue removed while the program runs does not
//   send a PDF export to it.
// - Start: the writer's printer (`SelectPrinterName`), while installed, becomes the current printer
//   before the panes are laid out; the desktop's default printer, measured when new, does not
//   replace the choice (Ctrl+P would print to a file instead of the queue).

#include "shell/Edit_Print.h"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Print.h"
#include "render/Edit_Draw.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"

std::function<void(const String& Comment, bool Done, bool& Cancel)> PrintProgressHook;
std::function<void(const String& FileName)> OpenOutputFileHook;

namespace {

void OpenOutputFile(const String& FileName) {
    if (OpenOutputFileHook) OpenOutputFileHook(FileName);
    else All_ExecuteFile(FileName, {}, true);
}

void SetAppPrinting(TWin* Win, bool Value) {
    Win->Printing = Value;
    if (EditApp) EditApp->SetPrinting(Value);
}

void SetAppPdfPrinting(TWin* Win, bool Value) {
    Win->PdfPrinting = Value;
    if (EditApp) EditApp->SetPdfPrinting(Value);
}

// The style a document is printed in: an intro document's own, else the print style of the pane
// consulted when it asks for one, else the document's. A style that shows paper of its own prints
// as itself, as its preview shows it: the print style stands in only for a style without paper
// (a print style inherits "use print style" from the screen style it is built on, and would
// otherwise print as that style's print style).
String PrintStyleNameOf(const TEditTextFile* Doc, const TWork* Consulted, const String& IntroStyleName) {
    if (Doc->IsTempFileForExportPdf && !IntroStyleName.empty()) return IntroStyleName;
    if (Consulted && Consulted->WorkStyle.UsePrintStyle && !Consulted->WorkStyle.PaperVisible &&
        !Consulted->WorkStyle.PrintStyleName.empty())
        return Consulted->WorkStyle.PrintStyleName;
    const TAppOption& Option = AppOption();
    if (Doc->IsNew && !Option.NewFileStyle.empty()) return Option.NewFileStyle;
    return Doc->Option()->FileStyleName;
}

// The window as it was before a job, brought back on every way out of it (done, cancelled, a
// printer error, an exception).
// The copies go back to 1 and the drawing pass is closed on every way out too: an open pass
// refuses the next job.
class TPrintJobState {
public:
    TPrintJobState(TWin* Win, TWork* Work) : FWin(Win) {
        FDocument = Win->EditFile->GetTextFile();
        if (Work) {
            FCaret = Work->Caret->Caret();
            FScroll = Work->Scroll->ScrollVolume();
            FHasPane = true;
        }
        FDrawPlatform = DrawPlatform;
        FProgress = Win->EditDraw->OnProgress;
        FFocusPane = Win->FFocusWorkPain;
    }
    TPrintJobState(const TPrintJobState&) = delete;
    TPrintJobState& operator=(const TPrintJobState&) = delete;
    ~TPrintJobState() {
        try {
            Restore();
        } catch (...) {
            // Restoring must not throw out of a destructor; the flags below clear regardless.
        }
        SetAppPrinting(FWin, false);
        FWin->PrintFromPageNo = FWin->PrintToPageNo = 0;
        DrawPlatform = FDrawPlatform;
        SetPrinterCopies(1);
    }
    bool IntroInserted = false;

private:
    void Restore() {
        FWin->EditDraw->OnProgress = FProgress;
        DrawPlatform = FDrawPlatform;
        SetAppPrinting(FWin, false);
        FWin->PrintFromPageNo = FWin->PrintToPageNo = 0;
        TEditFile& Files = *FWin->EditFile;
        FWin->BeginStopDraw();
        if (IntroInserted)
            for (int32_t i = Files.FileCount() - 1; i >= 0; --i)
                if (Files.IsTempFileForExportPdf(i)) Files.CloseFileIndex(i);
        int32_t Index = -1;
        for (int32_t i = 0; i < Files.FileCount(); ++i)
            if (Files.TextFileList()->TextFile(i) == FDocument) Index = i;
        if (Index >= 0 && Index != Files.FileIndex()) Files.ChangeFileIndex(Index);
        FWin->ReflectWinStyle(true, false, false, false, false);
        // The pane that had the focus has it again (applying the style focused the main pane).
        if (FFocusPane != FWin->FFocusWorkPain && FWin->GetWork(FFocusPane)) FWin->ChangeWork(FFocusPane);
        if (TWork* Work = FWin->FocusWork(); Work && FHasPane) {
            Work->Caret->JumpCaret(FCaret, cdNone, mcNormal);
            Work->Scroll->SetScrollVolume(FScroll);
        }
        FWin->EndStopDraw();
    }

    TWin* FWin;
    TEditTextFile* FDocument = nullptr;
    RCaret FCaret;
    RScrollVolume FScroll;
    bool FHasPane = false;
    TWorkPain FFocusPane = wpMain;
    TAllDrawPlatform FDrawPlatform;
    EProgress FProgress;
};

// A hidden name beside the target for a job's output; the target is replaced only at the end.
String TemporaryOutputName(const String& FileName) {
    return All_FilePath(FileName) + u"." + All_FileNameWithoutPathWithExt(FileName) + u".~vlprint" +
           IntToText(static_cast<int32_t>(::getpid()));
}

}  // namespace

namespace {

TPartsButtonbar* ActionbarOf(TWin* Win) {
    return Win->Now.ShowActionbar ? dynamic_cast<TPartsButtonbar*>(Win->Actionbar) : nullptr;
}

}  // namespace

// While a preview scope lives the window keeps its style: `SwitchStyleForPreview` refuses while
// `PrintPreviewDepth` is above 0, as it does while printing or while a style is being applied.
TPrintPreviewScope::TPrintPreviewScope(TWin* Win, TWork* Work, int32_t MarkButtonCommand)
    : FWin(Win), FDocument(Work->TextFile), FCaret(Work->Caret->Caret()), FScroll(Work->Scroll->ScrollVolume()) {
    ++FWin->PrintPreviewDepth;
    Work->SetPreview(true);
    if (TPartsButtonbar* Bar = ActionbarOf(Win); Bar && MarkButtonCommand > 0) {
        for (int32_t i = 0; i < Bar->ButtonCount(); ++i)
            if (Bar->GetButtonCommandNo(i) == MarkButtonCommand) Bar->SelectButtonIndex = i;
        Bar->DoPaintCue();
    }
}

TPrintPreviewScope::~TPrintPreviewScope() {
    // Ending the preview below still keeps the window's style; the count drops as the scope ends.
    struct TDepthDrop {
        TWin* Win;
        ~TDepthDrop() { --Win->PrintPreviewDepth; }
    } const DepthDrop{FWin};
    FWin->PrintOpenOutputFile = false;
    try {
        ExecuteProgressHide();
        if (TPartsButtonbar* Bar = ActionbarOf(FWin)) {
            Bar->SelectButtonIndex = FWin->Now.ShowSidebar ? ActionbarButtonOfSidebarKind(FWin->Now.SidebarKind) : -1;
            Bar->DoPaintCue();
        }
        FWin->BeginStopDraw();
        if (TWork* W = FWin->FocusWork(); W && W->TextFile == FDocument) {
            W->SetPreview(false);
            W->Caret->JumpCaret(FCaret, cdNone, mcNormal);
            W->Scroll->SetScrollVolume(FScroll);
        }
        FWin->EndStopDraw();
        FWin->ActiveEditor();
    } catch (...) {
        // Nothing may leave a destructor; the window then stays as the failure left it.
    }
}

int32_t PagesPerSheetOfDivideKind(TPaperDivideKind Kind) {
    switch (Kind) {
        case pdkDivide2: return 2;
        case pdkDivide4: return 4;
        case pdkDivide9: return 9;
        default: return 1;
    }
}

int32_t PrintedPaperCountOf(int32_t PaperCount, int32_t PagesPerPaper, int32_t FromPageNo, int32_t ToPageNo) {
    const int32_t D = std::max(PagesPerPaper, 1);
    const int32_t First = FromPageNo > 0 ? (FromPageNo - 1) / D : 0;
    const int32_t Last = ToPageNo > 0 ? std::min((ToPageNo - 1) / D, PaperCount - 1) : PaperCount - 1;
    return std::max(Last - First + 1, 0);
}

int32_t PrintSheetCount(int32_t PaperCount, int32_t PagesPerSheet, int32_t FromPageNo, int32_t ToPageNo) {
    if (FromPageNo <= 0 || ToPageNo <= 0) return PaperCount;
    const int32_t Pages = std::max(ToPageNo - FromPageNo + 1, 0);
    const int32_t D = std::max(PagesPerSheet, 1);
    return (Pages + D - 1) / D;
}

void GetPrintFileIndexRange(TWin* Win, bool AllFile, int32_t& FirstIndex, int32_t& LastIndex) {
    const TEditFile& Files = *Win->EditFile;
    if (AllFile) {
        FirstIndex = 0;
        LastIndex = Files.FileCount() - 1;
    } else {
        FirstIndex = LastIndex = Files.FileIndex();
    }
}

namespace {

// Preparing a document for the printer: its place, its print style, its paper, laid out for it.
void PrepareForPrint(TWin* Win, int32_t Index, const TWork* Consulted, const String& IntroStyleName,
                     int32_t FromPageNo, int32_t ToPageNo) {
    TEditFile& Files = *Win->EditFile;
    Win->PrintFromPageNo = FromPageNo;
    Win->PrintToPageNo = ToPageNo;
    if (Index != Files.FileIndex()) Files.ChangeFileIndex(Index);
    const TEditTextFile* Doc = Files.GetTextFile();
    if (!Doc) return;
    Win->WinStyle = AppOption().StyleList().GetWinStyle(PrintStyleNameOf(Doc, Consulted, IntroStyleName));
    const RWorkStyle& S = Win->WinStyle.WorkStyles[wpMain];
    SetPrinterPaper(S.PaperSizeKind, S.PaperPortrait);
    SetPaperLayout(S.PaperSizeKind, S.PaperPortrait, PrintableDotSize);
    Win->ReflectWinStyle(true);
}

// The counting pass: every document of First..Last prepared in turn, the sheets of the printer's
// layout summed. Consulted starts as the pane the job was given and ends as the focused pane of
// the last document.
int32_t CountPrintedPapers(TWin* Win, const TWork*& Consulted, int32_t First, int32_t Last, int32_t FromPageNo,
                           int32_t ToPageNo, const String& IntroStyleName) {
    int32_t Papers = 0;
    for (int32_t i = First; i <= Last; ++i) {
        PrepareForPrint(Win, i, Consulted, IntroStyleName, FromPageNo, ToPageNo);
        Consulted = Win->FocusWork();
        if (Consulted)
            Papers += PrintedPaperCountOf(Consulted->StartEnd->PaperCount(), Consulted->Now.PaperDivideCount,
                                          FromPageNo, ToPageNo);
    }
    return Papers;
}

// The sheets a whole-document job will print, counted on the printer's own layout (the PDF
// printer's for a PDF job) with the window brought back afterwards: the screen's count is not
// the printer's (a style without paper counts one page however long the text). -1 without a
// printer.
int64_t PrinterPaperCount(TWin* Win, TWork* Work, bool AllFile, bool IsPdf) {
    int32_t First = 0, Last = -1;
    GetPrintFileIndexRange(Win, AllFile, First, Last);
    if (First < 0 || Last < First) return -1;
    const RPrinterDevice SavedDevice = Vcl_GetPrinterDevice();
    if (IsPdf) {
        RefreshPrinterList();
        SelectPrinter(PrintToPdfPrinterName, true);
    }
    RefreshPrinterData();
    // The printer as it was (its paper too) before the window is laid out again.
    struct TPrinterBack {
        RPrinterDevice Device;
        ~TPrinterBack() {
            if (Vcl_GetPrinterDevice().Device != Device.Device) SelectPrinter(Device.Device, true);
            Vcl_SetPrinterDevice(Device);
            RefreshPrinterData();
        }
    };
    if (GetCurrentPrinterName().empty()) {
        const TPrinterBack Back{SavedDevice};
        return -1;
    }
    TPrintJobState State(Win, Work);
    const TPrinterBack Back{SavedDevice};
    SetAppPrinting(Win, true);
    DrawPlatform = dpPrint;
    Win->BeginStopDraw();
    struct TDrawBack {
        TWin* Win;
        ~TDrawBack() { Win->EndStopNoDraw(); }
    } const DrawBack{Win};
    const TWork* Consulted = Work;
    return CountPrintedPapers(Win, Consulted, First, Last, 0, 0, String());
}

}  // namespace

bool ConfirmPaperCount(TWin* Win, TWork* Work, int32_t FromPageNo, int32_t ToPageNo, int32_t Copies, bool AllFile,
                       bool IsPdf) {
    if (!Win || !Work) return true;
    const int64_t Printed = FromPageNo <= 0 || ToPageNo <= 0 ? PrinterPaperCount(Win, Work, AllFile, IsPdf) : -1;
    auto SheetsOf = [&](const TWork* W) {
        return Copies * PrintSheetCount(W->StartEnd->PaperCount(),
                                        PagesPerSheetOfDivideKind(W->WorkStyle.PaperDivideKind), FromPageNo, ToPageNo);
    };
    int64_t Total = 0;
    if (Printed >= 0) {
        Total = int64_t(Copies) * Printed;
    } else if (!AllFile) {
        Total = SheetsOf(Work);
    } else {
        TEditFile& Files = *Win->EditFile;
        TEditTextFile* Current = Files.GetTextFile();
        int32_t First = 0, Last = -1;
        GetPrintFileIndexRange(Win, true, First, Last);
        Win->BeginStopDraw();
        for (int32_t i = First; i <= Last; ++i) {
            Files.ChangeFileIndex(i);
            Win->ReflectWinStyle(true, true, false, false, false);
            if (const TWork* W = Win->FocusWork()) Total += SheetsOf(W);
        }
        if (Current) Files.ChangeFileIndex(Current->Index);
        Win->EndStopNoDraw();
    }
    if (Total < 100) return true;
    if (ExecuteDialogGoAbort(Win->Form(), u"用紙枚数が100枚を越えます（計 " + IntToText(static_cast<int32_t>(Total)) +
                                              u"枚）。" + u"\r\n" + u"よろしいですか？"))
        return true;
    ExecuteDialogMes(Win->Form(), String(IsPdf ? u"PDF出力" : u"印刷") + u"を中止します");
    return false;
}

bool PrintPages(TWin* Win, TWork* Work, int32_t FromPageNo, int32_t ToPageNo, int32_t Copies, bool AllFile,
                const RDialogExportPdfOption& Option, bool& Cancel, String* Error) {
    Cancel = false;
    if (Error) Error->clear();
    if (!Win || !Work) return false;
    int32_t First = 0, Last = -1;
    GetPrintFileIndexRange(Win, AllFile, First, Last);
    if (First < 0 || Last < First) return false;
    RefreshPrinterData();
    const String PrinterName = GetCurrentPrinterName();
    if (PrinterName.empty()) {
        if (Error) *Error = u"印刷できませんでした。使えるプリンターが見つかりません。";
        return false;
    }
    // A queue that takes no jobs is said before anything is drawn.
    if (const String Refusal = Vcl_PrinterJobRefusal(PrinterName); !Refusal.empty()) {
        if (Error) *Error = Refusal;
        return false;
    }

    TPrintJobState State(Win, Work);
    Win->EditDraw->RefreshBitmapCash();
    SetAppPrinting(Win, true);
    // The draw layer takes any printer named with "PDF" for a PDF printer (its caption says so).
    const bool WasPdfPrinting = Win->PdfPrinting;
    Win->PdfPrinting = WasPdfPrinting || GetPrintKindOfPrinter(PrinterName) == pkPdf;
    struct TPdfFlagBack {
        TWin* Win;
        bool Value;
        ~TPdfFlagBack() { Win->PdfPrinting = Value; }
    } PdfFlagBack{Win, WasPdfPrinting};
    SetPrinterCopies(std::max(Copies, 1));
    DrawPlatform = dpPrint;

    // The progress window reports each sheet; its cancel (or the tests' hook) stops the job.
    EProgressRefresh Refresh;
    if (Win->Form())
        ExecuteProgress(Win->Form(), Win->CustUi.FontName, Win->CustUi.FrontColor, Win->CustUi.BackColor, Refresh);
    Win->EditDraw->OnProgress = [&Refresh](const String& Mes, const String& Comment, bool Done, bool& StopJob) {
        if (Refresh) Refresh(Mes, Comment, Done, StopJob);
        if (PrintProgressHook) PrintProgressHook(Comment, Done, StopJob);
    };

    TEditFile& Files = *Win->EditFile;
    String IntroStyleName;
    if (Option.Status != epsBody) {
        int32_t Added = 0;
        Files.ExportPdfInsertIntroFile(First, Option, Added, IntroStyleName);
        State.IntroInserted = Added > 0;
        Last += Added;
    }

    auto Prepare = [&](int32_t Index, const TWork* Consulted) {
        PrepareForPrint(Win, Index, Consulted, IntroStyleName, FromPageNo, ToPageNo);
    };

    // Counting pass: the sheets of the whole job, as the printer's layout gives them.
    const TWork* Consulted = Work;
    const int32_t AllPaperCount =
        CountPrintedPapers(Win, Consulted, First, Last, FromPageNo, ToPageNo, IntroStyleName);

    // The job's surface opens with the paper of the document printed first.
    if (First != Last) Prepare(First, Consulted);
    std::unique_ptr<TCanvas> Canvas = NewPrinterCanvas();
    // The pass is closed on every way out, an exception while drawing included (a pass left open
    // would refuse the next job).
    struct TPassEnd {
        TEditDraw* Draw;
        bool Open = true;
        String Error;
        bool End() {
            Open = false;
            return Draw->DrawPrintEnd(&Error);
        }
        ~TPassEnd() {
            if (!Open) return;
            try {
                Draw->DrawPrintEnd(nullptr);
            } catch (...) {
            }
        }
    } Pass{Win->EditDraw.get(), true, String()};
    bool Whole = Win->EditDraw->DrawPrintStart(Canvas.get());
    int32_t Printed = 0;
    if (Whole) {
        for (int32_t i = First; i <= Last && !Cancel; ++i) {
            if (i != First) {
                Prepare(i, Consulted);
                if (!PrinterNewPage()) break;
            }
            Win->EditDraw->DrawPrint(FromPageNo, ToPageNo, AllPaperCount, Files.IsTempFileForExportPdf(i), i == Last,
                                     Printed, Cancel);
        }
    }
    Whole = Pass.End() && Whole;
    String EndError = Pass.Error;
    if (Whole) {
        // The queue may refuse the job only when it is handed over.
        if (const String Refusal = Vcl_PrinterJobError(PrinterName); !Refusal.empty()) {
            Whole = false;
            EndError = Refusal;
        }
    }
    if (!Whole && Error) *Error = EndError;
    return Whole;
}

bool PrintToFile(TWin* Win, TWork* Work, const String& FileName, bool IsPdf, int32_t FromPageNo, int32_t ToPageNo,
                 bool AllFile, const RDialogExportPdfOption& Option, bool& Cancel, String* Error) {
    Cancel = false;
    if (Error) Error->clear();
    if (!Win || !Work || FileName.empty() || ToPageNo < FromPageNo || !IsPdf) return false;
    // No page range is the whole of every document, unbounded: the pages the screen's layout
    // counts are not the printer's (a pane without paper counts its own pages, and its wrap
    // differs), so a bound taken from them would end a long document early.
    if (FromPageNo <= 0 || ToPageNo <= 0) FromPageNo = ToPageNo = 0;
    const String Temporary = TemporaryOutputName(FileName);
    SetAppPdfPrinting(Win, true);
    const RPrinterDevice SavedDevice = Vcl_GetPrinterDevice();
    // Printers come and go while the program runs: the list is read anew, the PDF printer chosen
    // by its name.
    RefreshPrinterList();
    SelectPrinter(PrintToPdfPrinterName, true);
    SetPrinterOutputFile(PrintToPdfPrinterName, Temporary);
    bool Whole = false;
    try {
        Whole = PrintPages(Win, Work, FromPageNo, ToPageNo, 1, AllFile, Option, Cancel, Error);
    } catch (...) {
        SetAppPdfPrinting(Win, false);
        SetPrinterOutputFile(PrintToPdfPrinterName, String());
        All_DeleteFile(Temporary);
        throw;
    }
    SetAppPdfPrinting(Win, false);
    // The PDF printer forgets the output file; the printer current before is current again.
    SetPrinterOutputFile(PrintToPdfPrinterName, String());
    if (SavedDevice.Device != PrintToPdfPrinterName) SelectPrinter(SavedDevice.Device, true);
    if (!Whole || Cancel) {
        All_DeleteFile(Temporary);
        if (Error && !Error->empty()) {
            // The message names the file the user chose, not the job's hidden one.
            const String Hidden = All_FileNameWithoutPathWithExt(Temporary);
            for (size_t At = Error->find(Hidden); At != String::npos; At = Error->find(Hidden))
                Error->replace(At, Hidden.size(), All_FileNameWithoutPathWithExt(FileName));
        }
        return false;
    }
    errno = 0;
    if (!All_MoveFile(Temporary, FileName, false)) {
        const int Why = errno ? errno : EIO;
        All_DeleteFile(Temporary);
        if (Error) *Error = All_FileSaveErrorMessage(FileName, Why);
        return false;
    }
    return true;
}

void ExecutePrint(TWin* Win, TWork* Work) {
    if (!Win || !Work) return;
    TEditTextFile* Doc = Win->EditFile->GetTextFile();
    if (!Doc) return;
    TAppOption& AppOpt = AppOption();
    const TPrintPreviewScope Preview(Win, Work, cmPrint);

    RDialogPrintOption PrintOption;
    PrintOption.Init();
    PrintOption.PrinterName = AppOpt.SelectPrinterName;
    PrintOption.TextFileName = Doc->FileNameWithPathWithExt();
    PrintOption.PdfFileName = All_ChangeFileExt(PrintOption.TextFileName, u"pdf");
    RDialogExportPdfOption PdfOption = AppOpt.DialogExportPdfOption;
    PrintOption.OpenPDF = PdfOption.OpenFile;
    PrintOption.ToPageNo = PrintOption.MaxPageNo = Work->StartEnd->PageCount();
    if (!ExecuteDialogPrint(Win->Form(), PrintOption)) return;
    // The whole range the dialog proposed is the whole document: the job prints to the text's
    // end on the printer's layout, not to the preview's last page.
    if (PrintOption.FromPageNo <= 1 && PrintOption.ToPageNo >= PrintOption.MaxPageNo)
        PrintOption.FromPageNo = PrintOption.ToPageNo = 0;

    AppOpt.SelectPrinterName = PrintOption.PrinterName;
    const RWorkStyle& S = Work->WorkStyle;
    const bool ToFile = GetPrintKindOfPrinter(PrintOption.PrinterName) == pkPdf &&
                        PrintOption.PrinterName == PrintToPdfPrinterName;
    if (!ToFile) {
        RefreshPrinterList();
        SelectPrinter(PrintOption.PrinterName, true);
        // A printer that is gone (a stored name) prints nothing rather than on another printer.
        if (GetCurrentPrinterName() != PrintOption.PrinterName) {
            ExecuteDialogMes(Win->Form(), u"プリンター「" + PrintOption.PrinterName + u"」が見つかりません。");
            return;
        }
    }
    RefreshPrinterData();
    SetPrinterPaper(S.PaperSizeKind, S.PaperPortrait);
    SetPaperLayout(S.PaperSizeKind, S.PaperPortrait, PrintableDotSize);
    if (ConfirmPaperCount(Win, Work, PrintOption.FromPageNo, PrintOption.ToPageNo, PrintOption.Copies, false, ToFile) &&
        // Counting laid the document out in its print style and back: a pane of a style with
        // more panes may have been made anew.
        (Work = Win->FocusWork()) != nullptr) {
        Win->PrintOpenOutputFile = false;
        bool Cancel = false;
        String Error;
        if (ToFile) {
            // The program's PDF printer is the only file printer: the dialog's file, else the
            // document's name, as a PDF.
            String Output = PrintOption.PdfFileName.empty() ? PrintOption.TextFileName : PrintOption.PdfFileName;
            Output = All_ChangeFileExt(Output, u"pdf");
            if (Win->CheckOverWrite(Output)) {
                Win->PrintOpenOutputFile = PrintOption.OpenPDF;
                const bool Written = PrintToFile(Win, Work, Output, true, PrintOption.FromPageNo, PrintOption.ToPageNo,
                                                 false, PdfOption, Cancel, &Error);
                if (!Written && !Cancel) {
                    if (Error.empty()) ShowOutputFileErrorMessage();
                    else ExecuteDialogMes(Win->Form(), Error);
                } else if (Written && Win->PrintOpenOutputFile) {
                    OpenOutputFile(Output);
                }
            }
        } else {
            if (!PrintPages(Win, Work, PrintOption.FromPageNo, PrintOption.ToPageNo, PrintOption.Copies, false,
                            PdfOption, Cancel, &Error) &&
                !Cancel && !Error.empty())
                ExecuteDialogMes(Win->Form(), Error);
        }
        Win->PrintOpenOutputFile = false;
        ExecuteProgressHide();
    }
    AppOpt.SelectPrinterName = PrintOption.PrinterName;
    PdfOption.OpenFile = PrintOption.OpenPDF;
    AppOpt.DialogExportPdfOption = PdfOption;
    AppOpt.WriteIniAppOption();
}

void ExecuteExportImage(TWin* Win) {
    if (!Win || !Win->MainWork() || !Win->EditFile->GetTextFile()) return;
    // The dialog opens with a name to write to: the folder and the document's name.
    RDialogExportImageOption Option = Win->EditDraw->ProposedExportImageOption();
    if (!ExecuteDialogExportImage(Win->Form(), Option)) return;
    Win->EditDraw->ExportImage(Option);
}
