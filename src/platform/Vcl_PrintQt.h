#pragma once
// Inside the platform layer only: the paint device of a print job.

#include <QPagedPaintDevice>
#include <QPrinter>
#include <functional>
#include <memory>

// A new printer device set up with the current printer, its paper, orientation, copies and
// output file, in device resolution. The drawing layer begins the document on it (a painter's
// begin), calls newPage for each further page and ends the document; the caller keeps it alive
// until then.
std::shared_ptr<QPrinter> Vcl_NewPrinterDevice();

// The device of a print job on the current printer. A PDF printer with an output file writes
// through a safe writer (platform/Vcl_File.h): a hidden new file beside the target that replaces
// it only when Finish completes it, so a job that fails or is killed part-way leaves an older
// file as it was. Its pages are always recorded and drawn again by the PDF workers
// (Vcl_PdfPagesQt.h; Vcl_PdfPrintWorkers of them), whose files are joined into the output.
struct RPrintJobDevice {
    std::shared_ptr<QPaintDevice> Device;  // null when the output cannot be opened
    int OpenError = 0;                     // then the system's error number
    // Starts the next page; false when it cannot.
    std::function<bool()> NewPage;
    // Completes the output after the painter has ended: the error number, 0 when it is whole.
    std::function<int()> Finish;
    // The first write failure so far (sticky), 0 while there is none.
    std::function<int()> WriteError;
};
RPrintJobDevice Vcl_NewPrintJobDevice();
