#pragma once
// The toolkit's printer object: the installed printers, the current one, its settings (paper,
// orientation, copies, output file), its resolution and printable area, its papers, and the
// driver's settings dialog.
//
// Printers are the desktop's (CUPS) printers as the toolkit lists them, followed by the program's
// own PDF printer, PrintToPdfPrinterName, which writes a PDF file (fonts embedded) to the output
// file it is given: through a hidden new file beside it that replaces it only when the job ends
// whole (platform/Vcl_PrintQt.h), so a failed or killed job keeps an older file. There is no XPS
// printer on this platform.
//
// Papers are named by their Windows paper ids (9 = A4, 13 = B5 JIS ...), which settings and the
// paper tables store; the platform maps them to the toolkit's page sizes.
//
// A print job: the drawing layer asks the platform-internal Vcl_NewPrinterDevice
// (platform/Vcl_PrintQt.h) for a paint device set up with the current printer and its settings,
// begins the document on it, starts each further page with the device's newPage and ends the
// document when done; a PDF printer's file is complete then.
//
// Main thread only. The routines create the application object when there is none.

#include <cstdint>
#include <vector>

#include "platform/Vcl_Types.h"

// The program's own printer that writes PDF files, under a name of its own (the name holds "PDF":
// the print kind of a printer is read from its name).
inline constexpr const Char* PrintToPdfPrinterName = u"PDFファイルに保存";
// The name the PDF printer had in settings written by earlier versions (another system's printer).
inline constexpr const Char* LegacyPrintToPdfPrinterName = u"Microsoft Print to PDF";
// A printer name as stored in settings: the PDF printer's earlier name is the PDF printer.
inline String Vcl_PrinterNameOfStored(const String& Name) {
    return Name == LegacyPrintToPdfPrinterName ? String(PrintToPdfPrinterName) : Name;
}

// The settings that the driver keeps for a printer and every later job uses.
struct RPrinterDeviceMode {
    int32_t PaperId = 9;    // Windows paper id; 9 = A4
    bool Portrait = true;
    int32_t Copies = 1;
    bool operator==(const RPrinterDeviceMode&) const = default;
};

// A printer as the program addresses it. Port is the output file: empty prints to the printer,
// a file name writes the job to that file (as PDF).
struct RPrinterDevice {
    String Device;
    String Driver;  // "CUPS" for the desktop's printers, "PDF" for the program's PDF printer
    String Port;
    RPrinterDeviceMode DeviceMode;
};

// The printer names, the desktop's printers in the toolkit's order, then the PDF printer.
AString Vcl_PrinterNames();
// Index of the current printer in Vcl_PrinterNames; at start the desktop's default printer, else
// the PDF printer.
int32_t Vcl_PrinterIndex();
// Makes the printer of that index current; false (nothing changed) for an index out of range.
bool Vcl_SetPrinterIndex(int32_t Index);

// The current printer with its settings and output file.
RPrinterDevice Vcl_GetPrinterDevice();
// Sets the settings and the output file of the printer named Device (which becomes current);
// false when no printer has that name.
bool Vcl_SetPrinterDevice(const RPrinterDevice& Device);

// The threads that draw the pages of a job of the PDF printer: 0 (the default) one for each core
// beside the drawing thread, at least 1 and at most 4; n exactly n. Every job records its pages
// and has them drawn again by these workers into files of their own, which are joined at the end
// (only the join mends the fonts' text maps), so even one worker never draws into the file.
extern int32_t Vcl_PdfPrintWorkers;

// Horizontal resolution of the current printer in dots per inch (600 for the PDF printer).
int32_t Vcl_PrinterDpi();
// The printable area of the current printer's page in dots, for its paper and orientation
// (the PDF printer prints the whole paper).
TPoint Vcl_PrinterPageSize();

struct RPaper {
    String Name;
    int32_t Id = 0;  // Windows paper id
};
// The papers of the current printer, in its order; papers without a Windows id are left out.
std::vector<RPaper> Vcl_PaperList();
// The standard size in millimetres of a Windows paper id; false for an unknown id.
bool Vcl_PaperSizeMm(int32_t PaperId, float& WidthMm, float& HeightMm);

// The settings dialog for the printer of that index: paper and orientation; what the user
// confirms is kept for that printer's later jobs, a cancel changes nothing. False when there is
// no such printer or the dialog was cancelled.
bool Vcl_ExecutePrinterSettingsDialog(void* OwnerWindow, int32_t PrinterIndex);

// Why the printer takes no jobs now (a desktop queue that rejects them, with the queue's own
// message), in Japanese; empty when it takes them or nothing is known of it.
String Vcl_PrinterJobRefusal(const String& PrinterName);
// Why the desktop's print system refused the job just ended on that printer; empty when it took
// it (and always for the PDF printer, whose job reports its own errors).
String Vcl_PrinterJobError(const String& PrinterName);
