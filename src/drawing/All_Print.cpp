// - SetPaperLayout never divides by zero: a paper row without a size takes the id's standard size
//   from the platform (Letter 216 x 279 mm), an id outside 1..118 keeps the size in force, and a
//   paper of no dots (a printer of resolution 0) gives margin ratios of 0.
// - SelectPrinter(Name, Force) compares with the printer the platform has now, not with the kept
//   CurrentPrinterIndex: after a forced choice of another printer (the desktop's default, the PDF
//   export's own) the kept index is stale.

#include "drawing/All_Print.h"

#include <cmath>

#include "drawing/Unit_PaperKind.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

// Before the first layout: a portrait A4 paper at 600 dots per inch with 70 dots between the
// paper and the printable area on every side.
String CurrentPrinterName;
int32_t CurrentPrinterIndex = -1;
int32_t PrinterDpi = 600;
float ScreenToPrinterRatio = 0.16f;
RDim PaperMmSize{210, 297};
RDim PaperDotSize{4960, 7014};
TRect PaperRect{0, 0, 0, 0};
RDim PrintableDotSize{4820, 6874};
TRectF PaperMarginRatios{0, 0, 0, 0};
RDim ScreenPaperSize{794, 1122};
std::unique_ptr<TStringList> PrinterNames;
std::unique_ptr<TStringList> PaperNames;

namespace {

void EnsurePrinterNames() {
    if (!PrinterNames) RefreshPrinterList();
}

int32_t IndexOfPrinter(const String& AName) {
    const String Name = Vcl_PrinterNameOfStored(AName);
    const AString names = Vcl_PrinterNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == Name) return static_cast<int32_t>(i);
    return -1;
}

// Rounded to the nearest, halves to the even neighbour.
int32_t RoundEven(double Value) { return static_cast<int32_t>(std::nearbyint(Value)); }

float Ratio(int32_t Part, int32_t Whole) { return Whole == 0 ? 0.0f : static_cast<float>(static_cast<double>(Part) / Whole); }

}  // namespace

int32_t PaperIdOfEntry(const TStringList& Papers, int32_t Index) {
    const int32_t* id = Papers.ObjectAs<int32_t>(Index);
    return id ? *id : 0;
}

void RefreshPrinterList() {
    if (!PrinterNames) PrinterNames = std::make_unique<TStringList>();
    PrinterNames->Clear();
    for (const String& name : Vcl_PrinterNames()) PrinterNames->Add(name);
}

String GetCurrentPrinterName() {
    EnsurePrinterNames();
    CurrentPrinterIndex = Vcl_PrinterIndex();
    if (CurrentPrinterIndex < 0 || CurrentPrinterIndex >= PrinterNames->Count()) return String();
    return (*PrinterNames)[CurrentPrinterIndex];
}

void SelectPrinter(const String& Name, bool Force) {
    EnsurePrinterNames();
    const int32_t index = IndexOfPrinter(Name);
    if (index < 0) return;
    // Against the printer the platform has now: the index kept from the last look may be stale (a
    // forced choice of another printer since), and the writer's printer would then not be chosen.
    CurrentPrinterIndex = Vcl_PrinterIndex();
    if (!Force && index == CurrentPrinterIndex) return;
    Vcl_SetPrinterIndex(index);
    CurrentPrinterIndex = index;
    CurrentPrinterName = Vcl_PrinterNameOfStored(Name);
}

void GetPrinterDevice(String& Device, String& Driver, String& Port, RPrinterDeviceMode& DeviceMode) {
    const RPrinterDevice device = Vcl_GetPrinterDevice();
    Device = device.Device;
    Driver = device.Driver;
    Port = device.Port;
    DeviceMode = device.DeviceMode;
}

void SetPrinterDevice(const String& Device, const String& Driver, const String& Port,
                      const RPrinterDeviceMode& DeviceMode) {
    Vcl_SetPrinterDevice(RPrinterDevice{Device, Driver, Port, DeviceMode});
}

void SetPrinterOutputFile(const String& PrinterName, const String& FileName) {
    SelectPrinter(PrinterName, false);
    String device, driver, port;
    RPrinterDeviceMode mode;
    GetPrinterDevice(device, driver, port, mode);
    SetPrinterDevice(device, driver, FileName, mode);
}

TPrintKind GetPrintKindOfPrinter(const String& PrinterName) {
    const String name = UpperCase(PrinterName);
    if (name.find(u"PDF") != String::npos) return pkPdf;
    if (name.find(u"XPS") != String::npos) return pkXps;
    return pkPrint;
}

void SetPrinterCopies(int32_t Count) {
    RPrinterDevice device = Vcl_GetPrinterDevice();
    device.DeviceMode.Copies = Count;
    Vcl_SetPrinterDevice(device);
}

int32_t GetPrinterDpi() { return Vcl_PrinterDpi(); }

RDim GetPrinterPageDim() {
    const TPoint size = Vcl_PrinterPageSize();
    return RDim{size.X, size.Y};
}

void RefreshPrinterData() {
    CurrentPrinterName = GetCurrentPrinterName();
    SetPrinterNameAndDpi(CurrentPrinterName, GetPrinterDpi());
}

void SetPrinterNameAndDpi(const String& Name, int32_t Dpi) {
    CurrentPrinterName = Name;
    PrinterDpi = Dpi;
    if (Dpi > 0) ScreenToPrinterRatio = static_cast<float>(static_cast<double>(ScreenPixelsPerInch) / Dpi);
}

void SetPrinterPaper(int32_t PaperId, bool Portrait) {
    RPrinterDevice device = Vcl_GetPrinterDevice();
    device.DeviceMode.PaperId = PaperId;
    device.DeviceMode.Portrait = Portrait;
    Vcl_SetPrinterDevice(device);
    PrintableDotSize = GetPrinterPageDim();
}

void SetPaperLayout(int32_t PaperId, bool Portrait, const RDim& Printable) {
    if (const RPaperKind* kind = FindPaperKind(PaperId)) {
        float width = 0, height = 0;
        if (kind->WidthMm > 0 && kind->HeightMm > 0)
            PaperMmSize = RDim{kind->WidthMm, kind->HeightMm};
        else if (Vcl_PaperSizeMm(PaperId, width, height) && width >= 1 && height >= 1)
            PaperMmSize = RDim{RoundEven(width), RoundEven(height)};
    }
    SetDimPortrait(PaperMmSize, Portrait);

    PaperDotSize = RDim{MmToPrinterDot(static_cast<float>(PaperMmSize.Width)),
                        MmToPrinterDot(static_cast<float>(PaperMmSize.Height))};
    PaperRect = TRect{0, 0, PaperDotSize.Width, PaperDotSize.Height};
    ScreenPaperSize = RDim{RoundEven(PaperDotSize.Width * static_cast<double>(ScreenToPrinterRatio)),
                           RoundEven(PaperDotSize.Height * static_cast<double>(ScreenToPrinterRatio))};

    PrintableDotSize = Printable;
    SetDimPortrait(PrintableDotSize, Portrait);

    const RDim& paper = PaperDotSize;
    const RDim& printable = PrintableDotSize;
    const int32_t offsetX = (paper.Width - printable.Width) / 2;
    const int32_t offsetY = (paper.Height - printable.Height) / 2;
    PaperMarginRatios = TRectF{Ratio(offsetX, paper.Width), Ratio(offsetY, paper.Height),
                               Ratio(paper.Width - offsetX - printable.Width, paper.Width),
                               Ratio(paper.Height - offsetY - printable.Height, paper.Height)};
}

int32_t MmToPrinterDot(float Mm) {
    return static_cast<int32_t>(std::trunc(static_cast<double>(Mm) * PrinterDpi / 25.4));
}

void RefreshPaperList() {
    if (!PaperNames) PaperNames = std::make_unique<TStringList>();
    PaperNames->Clear();
    for (const RPaper& paper : Vcl_PaperList()) {
        // The table's own name where it has one, else the printer's.
        const RPaperKind* kind = FindPaperKind(paper.Id);
        const String name = kind && kind->Name[0] ? String(kind->Name) : paper.Name;
        PaperNames->AddObject(name, std::make_shared<int32_t>(paper.Id));
    }
}

int32_t IndexOfPaperId(int32_t PaperId) {
    if (!PaperNames) RefreshPaperList();
    for (int32_t i = 0; i < PaperNames->Count(); ++i)
        if (PaperIdOfEntry(*PaperNames, i) == PaperId) return i;
    return -1;
}
