#pragma once
// The program's view of the current printer and paper: which printer is selected, its
// resolution, the paper in millimetres, in printer dots and in screen pixels, the printable area
// the driver reports and the margins that follow from it. Layout reads this state; the window,
// the application options and the print dialog drive it.
//
// Printing, print preview on paper and PDF export all lay pages out in printer dots. PDF export
// is printing to the program's own PDF printer (PrintToPdfPrinterName, platform/Vcl_Print) with
// the output file set; there is no XPS printer on this platform.
//
// A print job's surface: the drawing layer opens its print platform on the device of
// Vcl_NewPrinterDevice (platform/Vcl_PrintQt.h), set up from the state kept here.
//
// Main thread only; the state is process-wide and shared by all windows.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

// Name of the printer the program considers current.
extern String CurrentPrinterName;
// Index of the toolkit's current printer, as last read (-1 none).
extern int32_t CurrentPrinterIndex;
// Horizontal resolution of the current printer.
extern int32_t PrinterDpi;
// ScreenPixelsPerInch / PrinterDpi.
extern float ScreenToPrinterRatio;
// Paper width and height in millimetres, turned for the orientation.
extern RDim PaperMmSize;
// The paper in printer dots, and (0, 0, those two).
extern RDim PaperDotSize;
extern TRect PaperRect;
// The printable area in printer dots, turned for the orientation.
extern RDim PrintableDotSize;
// Left, top, right and bottom margin as fractions of the paper width or height.
extern TRectF PaperMarginRatios;
// The paper in screen pixels.
extern RDim ScreenPaperSize;
// The installed printer names and the current printer's papers (each entry's object is its
// Windows paper id, read with PaperIdOfEntry); null until first made.
extern std::unique_ptr<TStringList> PrinterNames;
extern std::unique_ptr<TStringList> PaperNames;
int32_t PaperIdOfEntry(const TStringList& Papers, int32_t Index);

// Printer selection.
void RefreshPrinterList();
// The toolkit's current printer among PrinterNames; empty when there is none.
String GetCurrentPrinterName();
// Makes the named printer current when it is installed and Force is set or it is not current
// already; a name that is not installed changes nothing.
void SelectPrinter(const String& Name, bool Force);
void GetPrinterDevice(String& Device, String& Driver, String& Port, RPrinterDeviceMode& DeviceMode);
void SetPrinterDevice(const String& Device, const String& Driver, const String& Port,
                      const RPrinterDeviceMode& DeviceMode);
// Selects the printer and makes its jobs write to FileName.
void SetPrinterOutputFile(const String& PrinterName, const String& FileName);
// pkPdf when the upper-cased name contains "PDF", else pkXps for "XPS", else pkPrint.
TPrintKind GetPrintKindOfPrinter(const String& PrinterName);
// The number of copies of the jobs to come.
void SetPrinterCopies(int32_t Count);

// Printer data and paper.
int32_t GetPrinterDpi();
// The printable area of the current printer's page in dots.
RDim GetPrinterPageDim();
void RefreshPrinterData();
// CurrentPrinterName := Name and PrinterDpi := Dpi; the screen ratio follows only a Dpi above 0.
void SetPrinterNameAndDpi(const String& Name, int32_t Dpi);
// Paper and orientation of the current printer; then PrintableDotSize := GetPrinterPageDim.
void SetPrinterPaper(int32_t PaperId, bool Portrait);
// The layout of a paper: its size from the paper table (an id whose row has no size takes the
// id's standard size, and an unknown id keeps the size in force), turned for Portrait, in dots
// and screen pixels, with the printable area and the margins. A paper or printable area of no
// size gives margins of 0, never a division by zero.
void SetPaperLayout(int32_t PaperId, bool Portrait, const RDim& Printable);
// Trunc(Mm × PrinterDpi / 25.4).
int32_t MmToPrinterDot(float Mm);
void RefreshPaperList();
// -1 when the current printer has no paper of that id.
int32_t IndexOfPaperId(int32_t PaperId);
