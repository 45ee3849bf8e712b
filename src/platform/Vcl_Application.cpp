#include "platform/Vcl_Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "platform/Vcl_Font.h"
#include "platform/Vcl_Screen.h"

namespace {

// The application object outlives every caller; argv must stay valid as long as it does.
int appArgc = 1;
char appArg0[] = "vellumo";
char* appArgv[] = {appArg0, nullptr};

// Read by worker threads (a count stops when the program ends).
std::atomic<bool> terminating{false};
bool titleSet = false;
String title;

std::function<void()> onActivate;
std::function<void(const String&)> onUnhandledException;

void ReportUnhandled(const char* what) {
    const String message = QString::fromUtf8(what).toStdU16String();
    if (onUnhandledException) onUnhandledException(message);
    else std::fprintf(stderr, "%s\n", what);
}

// The application object of the program: an exception that escapes an event handler must not
// unwind through the toolkit's event loop (it cannot), so it is reported and the event dropped.
class TVclApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ReportUnhandled(e.what());
        } catch (...) {
            ReportUnhandled("unknown exception");
        }
        return false;
    }
};
std::function<void()> onDeactivate;
QMetaObject::Connection stateConnection;

std::string ReadExeLink() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return std::string();
    return std::string(buf, static_cast<size_t>(n));
}

String DefaultTitle() {
    const QString path = QString::fromStdString(ReadExeLink());
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // The toolkit's default title stops at the first "." of the file name.
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name.toStdU16String();
}

void ConnectStateSignal() {
    if (stateConnection) return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    stateConnection = QObject::connect(app, &QGuiApplication::applicationStateChanged,
                                       [](Qt::ApplicationState state) {
                                           if (state == Qt::ApplicationActive) {
                                               if (onActivate) onActivate();
                                           } else if (onDeactivate) {
                                               onDeactivate();
                                           }
                                       });
}

}  // namespace

void Vcl_EnsureApplication() {
    if (QCoreApplication::instance()) return;
    // Without a display the program runs headless rather than aborting.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The toolkit matches font names through the font configuration: the program's names must
    // be in it before the toolkit's font database is built.
    Vcl_LoadFontConfiguration();
    // The program works in device pixels and scales its 96-DPI sizes itself.
    ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    new TVclApplication(appArgc, appArgv);
    // The file dialogs and message boxes are the toolkit's: they speak the desktop's language.
    Vcl_LoadToolkitTranslation();
    ConnectStateSignal();
    Vcl_ReadScreen();
}

int Vcl_RunApplication() {
    Vcl_EnsureApplication();
    if (terminating) return 0;
    return QApplication::exec();
}

void Vcl_SetOnUnhandledException(std::function<void(const String& Message)> handler) {
    onUnhandledException = std::move(handler);
}

bool Vcl_HasApplication() { return QCoreApplication::instance() != nullptr; }

String Vcl_ApplicationTitle() {
    if (!titleSet) {
        title = DefaultTitle();
        titleSet = true;
    }
    return title;
}

void Vcl_SetApplicationTitle(const String& value) {
    title = value;
    titleSet = true;
}

String Vcl_ExeFileName() { return QString::fromStdString(ReadExeLink()).toStdU16String(); }

AString Vcl_CommandLineParameters() {
    // Read from the kernel so that the parameters are known before any application object exists.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AString result;
    size_t start = 0;
    bool first = true;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        if (!first) result.push_back(QString::fromLocal8Bit(all.data() + start,
                                                            static_cast<qsizetype>(end - start))
                                         .toStdU16String());
        first = false;
        start = end + 1;
    }
    return result;
}

namespace {

// Calls handed to the main thread, in the order they came.
std::mutex mainThreadQueueMutex;
std::vector<std::function<void()>> mainThreadQueue;

void RunMainThreadQueue() {
    std::vector<std::function<void()>> Procs;
    {
        std::lock_guard<std::mutex> Lock(mainThreadQueueMutex);
        Procs.swap(mainThreadQueue);
    }
    for (auto& Proc : Procs) Proc();
}

}  // namespace

void Vcl_RunOnMainThread(std::function<void()> Proc) {
    QCoreApplication* App = QCoreApplication::instance();
    if (App == nullptr || !Proc) return;
    // The call itself waits in our own queue and the loop only gets a wake-up, posted under the
    // lock: the main thread takes the queue under the same lock, so everything the caller did
    // before is ordered before the call by a lock that race checkers see (Qt's are not).
    std::lock_guard<std::mutex> Lock(mainThreadQueueMutex);
    mainThreadQueue.push_back(std::move(Proc));
    QMetaObject::invokeMethod(App, [] { RunMainThreadQueue(); }, Qt::QueuedConnection);
}

void Vcl_ProcessMessages() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void Vcl_TerminateApplication() {
    terminating = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

bool Vcl_IsTerminated() {
    return terminating || !QCoreApplication::instance() || QCoreApplication::closingDown();
}

void Vcl_SetOnActivate(std::function<void()> handler) {
    onActivate = std::move(handler);
    ConnectStateSignal();
}

void Vcl_SetOnDeactivate(std::function<void()> handler) {
    onDeactivate = std::move(handler);
    ConnectStateSignal();
}
