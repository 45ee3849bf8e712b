#pragma once
// A print job to the program's PDF printer around a laid-out test window, as the print command
// runs one: shared by the print tests and the print benchmark.

#include <memory>
#include <string>
#include <vector>

#include "RenderTestWindow.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_Print.h"

// What the print job does around DrawPrint: the PDF printer with its output file and paper, the
// print platform, the page range handed to the layout and the pane laid out for the printer;
// the pass opened on the printer's page surface and closed again.
struct PdfPrintJob {
    RenderTestWindow& T;
    std::string File;
    TAllDrawPlatform Saved = DrawPlatform;
    RPrinterDevice SavedDevice = Vcl_GetPrinterDevice();
    int32_t SavedPrinter = Vcl_PrinterIndex();
    std::unique_ptr<TCanvas> Canvas;
    std::vector<String> Comments;
    std::vector<bool> Dones;
    // The user cancels at this report (1-based; 0: never).
    size_t CancelAt = 0;
    bool Started = false, Ended = false;

    PdfPrintJob(RenderTestWindow& Window, const std::string& FileName, int32_t From, int32_t To)
        : T(Window), File(FileName) {
        const RWorkStyle& S = T.Work().WorkStyle;
        Vcl_SetPrinterDevice(
            RPrinterDevice{PrintToPdfPrinterName, u"PDF", Utf8ToString(File), {S.PaperSizeKind, S.PaperPortrait, 1}});
        RefreshPrinterData();
        SetPrinterPaper(S.PaperSizeKind, S.PaperPortrait);
        SetPaperLayout(S.PaperSizeKind, S.PaperPortrait, PrintableDotSize);
        DrawPlatform = dpPrint;
        T.Win.PdfPrinting = true;
        T.Win.PrintFromPageNo = From;
        T.Win.PrintToPageNo = To;
        T.Win.ReflectWinStyle(true);
        T.Win.EditDraw->OnProgress = [this](const String&, const String& Comment, bool Done, bool& Cancel) {
            Comments.push_back(Comment);
            Dones.push_back(Done);
            Cancel = Comments.size() == CancelAt;
        };
        Canvas = NewPrinterCanvas();
        Started = T.Win.EditDraw->DrawPrintStart(Canvas.get());
    }
    // Ends the job: whether the output is whole, and the report when it is not.
    bool End(String* Error = nullptr) {
        Ended = true;
        return T.Win.EditDraw->DrawPrintEnd(Error);
    }
    // Returns the count of printed papers.
    int32_t Print(int32_t From, int32_t To, size_t CancelAtReport = 0) {
        CancelAt = CancelAtReport;
        int32_t Count = 0;
        bool Cancel = false;
        T.Win.EditDraw->DrawPrint(From, To, T.Work().StartEnd->FPaperCount, false, true, Count, Cancel);
        return Count;
    }
    ~PdfPrintJob() {
        if (!Ended) End();
        T.Win.EditDraw->OnProgress = nullptr;
        DrawPlatform = Saved;
        T.Win.PdfPrinting = false;
        T.Win.PrintFromPageNo = T.Win.PrintToPageNo = 0;
        // The PDF printer forgets the output file; the printer current before is current again.
        Vcl_SetPrinterDevice(RPrinterDevice{PrintToPdfPrinterName, u"PDF", String(), {}});
        if (SavedPrinter >= 0) {
            Vcl_SetPrinterIndex(SavedPrinter);
            Vcl_SetPrinterDevice(SavedDevice);
        }
        RefreshPrinterData();
    }
};

