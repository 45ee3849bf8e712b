// Printers: the desktop's CUPS printers as the toolkit lists them, then the program's own PDF
// printer (a QPrinter in PDF format at 600 dots per inch, the resolution the Windows printer of
// that name reports; the whole paper printable, fonts embedded, the copy count ignored). It needs
// an output file. No XPS printer is listed; GetPrintKindOfPrinter still answers pkXps for the name.
// - The current printer at start is the desktop's default, else the PDF printer. The device mode
//   (RPrinterDeviceMode: Windows paper id, portrait, copies) is kept per printer; the port is the
//   output file.
// - Paper ids are Windows DMPAPER ids mapped with QPageSize::id(windowsId); sizes without a
//   Windows id are left out. The PDF printer offers Letter, Legal, A3, A4, A5, B4 (JIS), B5 (JIS),
//   B4 (ISO) and the postcard. Names: the paper table's Japanese name, else the printer's.
// - A job's device (Vcl_NewPrinterDevice) is a shared pointer: keep it alive until the job ends.
// - PDF output paints on a QPdfWriter over a device writing through TSafeFileWriter: the toolkit's
//   PDF engine ignores its write results, the writer keeps the first failure; the file appears
//   only whole. A target that cannot be made fails Begin. Other printers keep QPrinter.
// - CUPS (libcups, opened when first needed; built without it when absent): before a job
//   Vcl_PrinterJobRefusal asks whether the queue takes jobs and gives its state message; after it
//   Vcl_PrinterJobError reads the print system's last status on this thread (the toolkit keeps
//   none), said in Japanese by its IPP status, never the print system's English line.

#include "platform/Vcl_Print.h"

#include <QComboBox>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_DialogQt.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_PdfPagesQt.h"
#include "platform/Vcl_PrintQt.h"
#include "platform/Vcl_String.h"

#ifdef VELLUMO_HAVE_CUPS
#include <cups/cups.h>

#include "platform/Vcl_SharedLibrary.h"
#endif

int32_t Vcl_PdfPrintWorkers = 0;

namespace {

QString Q(const String& s) { return QString::fromStdU16String(s); }

// The PDF printer's resolution: the one a Windows print-to-PDF printer reports, so page layouts
// in dots come out the same.
constexpr int pdfDpi = 600;

// Papers the PDF printer offers: Letter, Legal, A3, A4, A5, B4 (JIS), B5 (JIS), B4 (ISO) and
// the Japanese postcard.
constexpr int32_t pdfPaperIds[] = {1, 5, 8, 9, 11, 12, 13, 42, 43};

struct RPrinterState {
    bool started = false;
    String current;  // name of the current printer
    std::map<String, RPrinterDeviceMode> modes;
    std::map<String, String> ports;
};

RPrinterState state;

AString DesktopPrinterNames() {
    AString names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdU16String());
    return names;
}

void Start() {
    if (state.started) return;
    Vcl_EnsureApplication();
    state.started = true;
    const QString desktopDefault = QPrinterInfo::defaultPrinterName();
    state.current = desktopDefault.isEmpty() ? String(PrintToPdfPrinterName) : desktopDefault.toStdU16String();
}

bool IsPdfPrinter(const String& Name) { return Name == PrintToPdfPrinterName; }

QPageSize PageSizeOfPaperId(int32_t PaperId) {
    const QPageSize::PageSizeId id = QPageSize::id(PaperId);
    return id == QPageSize::Custom ? QPageSize() : QPageSize(id);
}

}  // namespace

AString Vcl_PrinterNames() {
    Start();
    AString names = DesktopPrinterNames();
    names.push_back(PrintToPdfPrinterName);
    return names;
}

int32_t Vcl_PrinterIndex() {
    const AString names = Vcl_PrinterNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == state.current) return static_cast<int32_t>(i);
    return -1;
}

bool Vcl_SetPrinterIndex(int32_t Index) {
    const AString names = Vcl_PrinterNames();
    if (Index < 0 || Index >= static_cast<int32_t>(names.size())) return false;
    state.current = names[static_cast<size_t>(Index)];
    return true;
}

RPrinterDevice Vcl_GetPrinterDevice() {
    Start();
    RPrinterDevice device;
    device.Device = state.current;
    device.Driver = IsPdfPrinter(state.current) ? u"PDF" : u"CUPS";
    device.Port = state.ports[state.current];
    device.DeviceMode = state.modes[state.current];
    return device;
}

bool Vcl_SetPrinterDevice(const RPrinterDevice& Device) {
    const AString names = Vcl_PrinterNames();
    if (std::find(names.begin(), names.end(), Device.Device) == names.end()) return false;
    state.current = Device.Device;
    state.ports[Device.Device] = Device.Port;
    state.modes[Device.Device] = Device.DeviceMode;
    return true;
}

std::shared_ptr<QPrinter> Vcl_NewPrinterDevice() {
    Start();
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const RPrinterDevice device = Vcl_GetPrinterDevice();
    if (IsPdfPrinter(device.Device)) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(pdfDpi);
        // A PDF page has no edge the printer cannot reach.
        printer->setFullPage(true);
    } else {
        printer->setPrinterName(Q(device.Device));
    }
    const QPageSize size = PageSizeOfPaperId(device.DeviceMode.PaperId);
    if (size.isValid()) printer->setPageSize(size);
    if (IsPdfPrinter(device.Device)) printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    printer->setPageOrientation(device.DeviceMode.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer->setCopyCount(std::max(device.DeviceMode.Copies, 1));
    if (!device.Port.empty()) printer->setOutputFileName(Q(device.Port));
    printer->setFontEmbeddingEnabled(true);
    printer->setCreator(QStringLiteral("Vellumo3"));
    return printer;
}

namespace {

// The PDF writer's output: a safe writer behind the toolkit's device interface. The toolkit's
// PDF engine does not look at the results of its writes; the writer keeps the first failure.
class TSafeOutputDevice : public QIODevice {
public:
    bool OpenFile(const String& name) { return Writer.Open(name) && open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    TSafeFileWriter Writer;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return Writer.Write(reinterpret_cast<const uint8_t*>(data), static_cast<size_t>(size)) ? size : -1;
    }
};

}  // namespace

namespace {

// The paper the current printer is set to, without margins: each page of a job takes the paper
// the printer has when the page begins (the documents of one job may differ in paper).
QPageLayout CurrentPaperLayout() {
    const RPrinterDevice device = Vcl_GetPrinterDevice();
    const QPageSize size = PageSizeOfPaperId(device.DeviceMode.PaperId);
    return QPageLayout(size.isValid() ? size : QPageSize(QPageSize::A4),
                       device.DeviceMode.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

}  // namespace

RPrintJobDevice Vcl_NewPrintJobDevice() {
    Start();
    RPrintJobDevice job;
    const RPrinterDevice device = Vcl_GetPrinterDevice();
    if (!IsPdfPrinter(device.Device) || device.Port.empty()) {
        std::shared_ptr<QPrinter> printer = Vcl_NewPrinterDevice();
        job.Device = printer;
        job.NewPage = [p = printer.get()] {
            const RPrinterDevice now = Vcl_GetPrinterDevice();
            const QPageSize size = PageSizeOfPaperId(now.DeviceMode.PaperId);
            if (size.isValid()) p->setPageSize(size);
            p->setPageOrientation(now.DeviceMode.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
            return p->newPage();
        };
        job.Finish = [] { return 0; };
        job.WriteError = [] { return 0; };
        return job;
    }
    auto output = std::make_shared<TSafeOutputDevice>();
    if (!output->OpenFile(device.Port)) {
        job.OpenError = output->Writer.Error() ? output->Writer.Error() : EIO;
        return job;
    }
    const QPageLayout layout = CurrentPaperLayout();
    auto setUp = [layout](QPdfWriter& writer) {
        writer.setResolution(pdfDpi);
        // A PDF page has no edge the printer cannot reach.
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Vellumo3"));
    };
    TSafeOutputDevice* out = output.get();
    auto commit = [out] {
        out->close();
        return out->Writer.Commit() ? 0 : (out->Writer.Error() ? out->Writer.Error() : EIO);
    };
    job.WriteError = [out] { return out->Writer.Error(); };
    // Drawing the program's pages takes about 40 % of a page's time, the writer the rest: a few
    // threads keep up with the drawing thread, and each further one embeds its own subsets of
    // the fonts again at the end (measured: 8 workers cost 20 % more processor time than 3).
    // One worker too, on one or two cores: the toolkit's writer spoils the fonts' text maps past
    // their first block of ranges, and only the join mends them (the text a reader copies out).
    const int workers = Vcl_PdfPrintWorkers > 0 ? Vcl_PdfPrintWorkers
                                                : std::clamp(QThread::idealThreadCount() - 1, 1, 4);
    // The workers' files lie in the output's folder, as its own new file does.
    const std::string target = StringToUtf8(AbsoluteFileName(device.Port));
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : target.substr(0, slash);
    RRecordedPdfJob recorded = Vcl_NewRecordedPdfJob(setUp, CurrentPaperLayout, folder, out, job.WriteError, workers);
    // The canvas keeps the device, the device the output.
    job.Device = std::shared_ptr<QPaintDevice>(recorded.Device.get(), [output, device = recorded.Device](QPaintDevice*) {});
    job.NewPage = recorded.NewPage;
    job.Finish = [finish = recorded.Finish, commit, out] {
        const int error = finish();
        if (error) {
            out->Writer.Abandon();
            return error;
        }
        return commit();
    };
    job.WriteError = recorded.WriteError;
    return job;
}

int32_t Vcl_PrinterDpi() { return Vcl_NewPrinterDevice()->resolution(); }

TPoint Vcl_PrinterPageSize() {
    const std::shared_ptr<QPrinter> printer = Vcl_NewPrinterDevice();
    const QRect r = printer->pageLayout().paintRectPixels(printer->resolution());
    return TPoint{r.width(), r.height()};
}

std::vector<RPaper> Vcl_PaperList() {
    Start();
    std::vector<RPaper> papers;
    auto add = [&papers](const QPageSize& size) {
        if (size.windowsId() > 0) papers.push_back(RPaper{size.name().toStdU16String(), size.windowsId()});
    };
    if (IsPdfPrinter(state.current)) {
        for (int32_t id : pdfPaperIds) add(PageSizeOfPaperId(id));
    } else {
        for (const QPageSize& size : QPrinterInfo::printerInfo(Q(state.current)).supportedPageSizes()) add(size);
    }
    return papers;
}

bool Vcl_PaperSizeMm(int32_t PaperId, float& WidthMm, float& HeightMm) {
    const QPageSize size = PageSizeOfPaperId(PaperId);
    if (!size.isValid()) return false;
    const QSizeF mm = size.size(QPageSize::Millimeter);
    WidthMm = static_cast<float>(mm.width());
    HeightMm = static_cast<float>(mm.height());
    return true;
}

namespace {

// The toolkit's page setup also offers margins, pages per sheet and a paper of the writer's own
// size. A printer keeps only its paper, by its paper number, and orientation (the margins of a
// page are the style's, laid out by the program itself), so the dialog offers only those: the
// groups of the other fields are hidden and the own-size entry leaves the paper list.
void HideWhatIsNotKept(QPageSetupDialog& dialog) {
    for (const char* field : {"topMargin", "pagesPerSheetCombo"}) {
        QWidget* w = dialog.findChild<QWidget*>(QLatin1String(field));
        if (!w) continue;
        QWidget* group = w->parentWidget();
        (group && group != &dialog && group->inherits("QGroupBox") ? group : w)->hide();
    }
    if (auto* papers = dialog.findChild<QComboBox*>(QLatin1String("pageSizeCombo"))) {
        // Each named paper carries its size; the own-size entry carries none.
        for (int i = papers->count() - 1; i >= 0; --i)
            if (!papers->itemData(i).value<QPageSize>().isValid() && i != papers->currentIndex()) papers->removeItem(i);
    }
}

}  // namespace

bool Vcl_ExecutePrinterSettingsDialog(void* OwnerWindow, int32_t PrinterIndex) {
    if (!Vcl_SetPrinterIndex(PrinterIndex)) return false;
    const std::shared_ptr<QPrinter> printer = Vcl_NewPrinterDevice();
    QPageSetupDialog dialog(printer.get(), static_cast<QWidget*>(OwnerWindow));
    HideWhatIsNotKept(dialog);
    if (Vcl_RunModalDialog(dialog) != QDialog::Accepted) return false;
    RPrinterDevice device = Vcl_GetPrinterDevice();
    const QPageLayout layout = printer->pageLayout();
    if (layout.pageSize().windowsId() > 0) device.DeviceMode.PaperId = layout.pageSize().windowsId();
    device.DeviceMode.Portrait = layout.orientation() == QPageLayout::Portrait;
    return Vcl_SetPrinterDevice(device);
}

#ifdef VELLUMO_HAVE_CUPS
namespace {

// The print system's library is opened when a queue is first asked (see Vcl_SharedLibrary.h);
// without it no queue's answer is known, as in a build without it.
struct TCups {
    decltype(cupsGetNamedDest)* GetNamedDest = nullptr;
    decltype(cupsGetOption)* GetOption = nullptr;
    decltype(cupsFreeDests)* FreeDests = nullptr;
    decltype(cupsDoRequest)* DoRequest = nullptr;
    decltype(cupsLastError)* LastError = nullptr;
    decltype(ippNewRequest)* NewRequest = nullptr;
    decltype(ippAddString)* AddString = nullptr;
    decltype(ippFindAttribute)* FindAttribute = nullptr;
    decltype(ippGetString)* GetString = nullptr;
    decltype(ippDelete)* Delete = nullptr;
    decltype(httpAssembleURIf)* AssembleUri = nullptr;
    bool Ready = false;
};

const TCups& Cups() {
    static const TCups Api = [] {
        static const TSharedLibrary Library("libcups.so.2");
        TCups C;
        C.Ready = Library.Bind("cupsGetNamedDest", C.GetNamedDest) && Library.Bind("cupsGetOption", C.GetOption) &&
                  Library.Bind("cupsFreeDests", C.FreeDests) && Library.Bind("cupsDoRequest", C.DoRequest) &&
                  Library.Bind("cupsLastError", C.LastError) &&
                  Library.Bind("ippNewRequest", C.NewRequest) && Library.Bind("ippAddString", C.AddString) &&
                  Library.Bind("ippFindAttribute", C.FindAttribute) && Library.Bind("ippGetString", C.GetString) &&
                  Library.Bind("ippDelete", C.Delete) && Library.Bind("httpAssembleURIf", C.AssembleUri);
        return C;
    }();
    return Api;
}

}  // namespace
#endif

String Vcl_PrinterJobRefusal(const String& PrinterName) {
    if (PrinterName.empty() || IsPdfPrinter(PrinterName)) return String();
#ifdef VELLUMO_HAVE_CUPS
    const TCups& Api = Cups();
    if (!Api.Ready) return String();
    const std::string name = Q(PrinterName).toStdString();
    cups_dest_t* dest = Api.GetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest) return String();
    String reason;
    const char* accepting = Api.GetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && std::strcmp(accepting, "false") == 0) {
        reason = u"プリンター「" + PrinterName + u"」は印刷を受け付けていません。";
        // The queue's own words (cupsreject -r) are its state message, which only the queue knows.
        ipp_t* request = Api.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        char uri[1024];
        Api.AssembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         name.c_str());
        Api.AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        Api.AddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-state-message");
        if (ipp_t* response = Api.DoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
            ipp_attribute_t* attr = Api.FindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
            const char* message = attr ? Api.GetString(attr, 0, nullptr) : nullptr;
            if (message && *message) reason += u"\r\n" + QString::fromUtf8(message).toStdU16String();
            Api.Delete(response);
        }
    }
    Api.FreeDests(1, dest);
    return reason;
#else
    return String();
#endif
}

String Vcl_PrinterJobError(const String& PrinterName) {
    if (PrinterName.empty() || IsPdfPrinter(PrinterName)) return String();
#ifdef VELLUMO_HAVE_CUPS
    const TCups& Api = Cups();
    if (!Api.Ready) return String();
    // The toolkit hands the job to the print system and keeps no answer; the print system's last
    // status on this thread is that answer.
    const ipp_status_t status = Api.LastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return String();
    // The print system's own line is English: its status is said in the writer's words. A queue
    // that is gone is told by asking for it (the print system may call that an internal error).
    String reason;
    cups_dest_t* dest = Api.GetNamedDest(CUPS_HTTP_DEFAULT, Q(PrinterName).toStdString().c_str(), nullptr);
    if (dest) Api.FreeDests(1, dest);
    else if (status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return u"印刷できませんでした。プリンター「" + PrinterName + u"」が見つかりません。";
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND:
        case IPP_STATUS_ERROR_GONE: reason = u"プリンター「" + PrinterName + u"」が見つかりません。"; break;
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            reason = u"プリンター「" + PrinterName + u"」は印刷を受け付けていません。";
            break;
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED: reason = u"印刷する権限がありません。"; break;
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: reason = u"印刷システムに接続できません。"; break;
        case IPP_STATUS_ERROR_BUSY:
        case IPP_STATUS_ERROR_DEVICE:
        case IPP_STATUS_ERROR_TEMPORARY:
            reason = u"プリンターが今は使えません。しばらくしてからやり直してください。";
            break;
        case IPP_STATUS_ERROR_REQUEST_ENTITY: reason = u"印刷するデータが大きすぎます。"; break;
        default:
            reason = u"印刷システムがジョブを受け付けませんでした（IPP " +
                     QString::number(static_cast<int>(status), 16).toStdU16String() + u"）。";
            break;
    }
    return u"印刷できませんでした。" + reason;
#else
    return String();
#endif
}
