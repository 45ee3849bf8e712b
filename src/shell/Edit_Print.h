#pragma once
// Printing: the print command with its dialog, printing one or all documents of a window onto a
// printer, printing to a PDF file through the program's PDF printer, and the confirmation before
// a job of 100 sheets or more. The pages are drawn by the window's renderer (TEditDraw::DrawPrint)
// on the printer's page surface; the PDF export command (TEditFile::ExportPdf) runs the same job.
//
// A job runs inside one call on the main thread. Whatever way it ends (done, cancelled in the
// progress window, a printer or file error, an exception), the window comes back as it was: the
// application's and the window's Printing and PdfPrinting flags clear, the intro documents the job
// inserted close, the current document, the pane's caret and scroll return, the draw platform is
// the screen's again.
//
// A print to a file never puts an existing file at risk: the job writes a hidden file beside the
// target and renames it over the target only when the job ended whole and was not cancelled.
//
// There is no XPS printer on this platform.

#include <cstdint>
#include <functional>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "base/Unit_TypeRecord.h"

class TWin;
class TWork;
class TEditTextFile;
struct RDialogExportPdfOption;

// The pane in print preview while it lives (the print and PDF export commands); when it goes,
// on every way out, the open-output flag clears, the progress window hides, the preview ends,
// the pane's caret and scroll come back, and the editor part is active again.
// With MarkButtonCommand, the action bar's button of that command shows selected while it lives;
// afterwards the bar selects only the shown sidebar's button (a button pressed to start the
// command stayed selected before).
class TPrintPreviewScope {
public:
    TPrintPreviewScope(TWin* Win, TWork* Work, int32_t MarkButtonCommand = 0);
    ~TPrintPreviewScope();
    TPrintPreviewScope(const TPrintPreviewScope&) = delete;
    TPrintPreviewScope& operator=(const TPrintPreviewScope&) = delete;

private:
    TWin* FWin;
    const TEditTextFile* FDocument;
    RCaret FCaret;
    RScrollVolume FScroll;
};

// The sheets one copy of pages FromPageNo..ToPageNo takes at PagesPerSheet pages a sheet (1, 2, 4
// or 9); PaperCount when either page number is 0 or less.
int32_t PrintSheetCount(int32_t PaperCount, int32_t PagesPerSheet, int32_t FromPageNo, int32_t ToPageNo);
// The papers of a laid-out document that a print of pages FromPageNo..ToPageNo draws (0: no
// bound), at PagesPerPaper pages a paper: the sheets the job's progress counts.
int32_t PrintedPaperCountOf(int32_t PaperCount, int32_t PagesPerPaper, int32_t FromPageNo, int32_t ToPageNo);
// Pages a sheet of a division kind: 1, 2, 4 or 9.
int32_t PagesPerSheetOfDivideKind(TPaperDivideKind Kind);

// All documents 0 .. count - 1, or the current document alone.
void GetPrintFileIndexRange(TWin* Win, bool AllFile, int32_t& FirstIndex, int32_t& LastIndex);
// False when the user declined a job of 100 sheets or more (told so); true otherwise.
bool ConfirmPaperCount(TWin* Win, TWork* Work, int32_t FromPageNo, int32_t ToPageNo, int32_t Copies, bool AllFile,
                       bool IsPdf);
// Draws the pages onto the current printer. False when nothing could be printed or the job
// failed (the reason in Error, also for a queue that refuses jobs); Cancel tells whether the
// user stopped it (the sheets drawn before stay sent).
bool PrintPages(TWin* Win, TWork* Work, int32_t FromPageNo, int32_t ToPageNo, int32_t Copies, bool AllFile,
                const RDialogExportPdfOption& Option, bool& Cancel, String* Error = nullptr);
// The same job on the PDF printer with FileName as its output (IsPdf false: nothing, there is no
// XPS printer). The file is replaced only by a whole job that was not cancelled; otherwise an
// older file stays as it was and no partial file is left. False when nothing was written.
bool PrintToFile(TWin* Win, TWork* Work, const String& FileName, bool IsPdf, int32_t FromPageNo, int32_t ToPageNo,
                 bool AllFile, const RDialogExportPdfOption& Option, bool& Cancel, String* Error = nullptr);
// The print command with the focused pane.
void ExecutePrint(TWin* Win, TWork* Work);

// The image export command: its dialog with the stored choice, then the renderer's export.
void ExecuteExportImage(TWin* Win);

// Each progress report of a job, after the progress window took it: tests cancel a job midway
// here. The program never sets it.
extern std::function<void(const String& Comment, bool Done, bool& Cancel)> PrintProgressHook;
// Opens a written output file with its program (the desktop's opener unless a test records it).
extern std::function<void(const String& FileName)> OpenOutputFileHook;
