/*
 * Decides whether a small program can show windows, makes the matching Qt application object and
 * shows its one warning box. The environment is examined before any Qt object is made, because the
 * choice between QApplication and QCoreApplication cannot be changed afterwards. The translation
 * is loaded once that object exists, since the translator is installed in it. The message box
 * later asks the object's type, so no separate flag has to be kept.
 */
#include "platform/Vcl_ToolApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <QTranslator>

#include <cstddef>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A connection to the local X server's socket: the abstract name first, then the file.
bool LocalXSocketAnswers(const std::string& Number) {
    const std::string Path = "/tmp/.X11-unix/X" + Number;
    for (const bool Abstract : {true, false}) {
        const int Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (Fd < 0) return false;
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        const size_t Offset = Abstract ? 1 : 0;
        Path.copy(Address.sun_path + Offset, sizeof(Address.sun_path) - 1 - Offset);
        // The length counts the name without a closing zero, because in an abstract name every
        // counted byte belongs to the name. For display 0 the path has 17 characters: with the 2
        // bytes of the family that makes 19 for the file and 20 for the abstract name with its
        // leading zero.
        const socklen_t Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + Offset + Path.size());
        const bool Connected = ::connect(Fd, reinterpret_cast<sockaddr*>(&Address), Length) == 0;
        ::close(Fd);
        if (Connected) return true;
    }
    return false;
}

bool Headless(const char* platform) {
    const std::string name = platform ? platform : "";
    return name == "offscreen" || name == "minimal";
}

}  // namespace

bool Vcl_XDisplayReachable(std::string& Reason) {
    const char* Value = std::getenv("DISPLAY");
    const std::string Display = Value ? Value : "";
    if (Display.empty()) {
        Reason = "X ディスプレイがありません（DISPLAY が設定されていません）。X11 のデスクトップで起動してください / "
                 "no X display: DISPLAY is not set; start the program on an X11 desktop";
        return false;
    }
    // [host]:number[.screen]; a host other than this machine's socket is the toolkit's to try.
    const size_t Colon = Display.rfind(':');
    // ":0.1" gives an empty host and, below, the number "0"; "host:10.0" has a host and is
    // accepted without a connection attempt.
    const std::string Host = Colon == std::string::npos ? std::string() : Display.substr(0, Colon);
    if (Colon == std::string::npos || !(Host.empty() || Host == "unix")) return true;
    std::string Number = Display.substr(Colon + 1);
    Number = Number.substr(0, Number.find('.'));
    // A value that does not parse as a display number counts as reachable, so the toolkit judges
    // it.
    if (Number.empty() || Number.find_first_not_of("0123456789") != std::string::npos) return true;
    if (LocalXSocketAnswers(Number)) return true;
    Reason = "X ディスプレイ " + Display + " に接続できません / cannot connect to the X display " + Display;
    return false;
}

bool Vcl_LoadToolkitTranslation(const String& LocaleName) {
    QCoreApplication* App = QCoreApplication::instance();
    if (!App) return false;
    // One translator for the whole run, owned by the application object.
    static QTranslator* Loaded = nullptr;
    // The old translator goes before the new one is tried, so a failed load leaves none installed.
    if (Loaded) {
        QCoreApplication::removeTranslator(Loaded);
        delete Loaded;
        Loaded = nullptr;
    }
    const QLocale Locale = LocaleName.empty() ? QLocale::system() : QLocale(QString::fromStdU16String(LocaleName));
    auto* Translator = new QTranslator(App);
    // "qtbase" holds the widgets' texts; its files ship with the toolkit's translations package.
    if (!Translator->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Translator;
        return false;
    }
    QCoreApplication::installTranslator(Translator);
    Loaded = Translator;
    return true;
}

bool Vcl_StartToolApplication(int& argc, char** argv) {
    // An application object made earlier is kept, and its type alone gives the answer.
    if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x = std::getenv("DISPLAY");
    std::string reason;
    bool windows = false;
    if (!Headless(platform)) {
        // A DISPLAY that is set decides alone: when its server does not answer, the Wayland
        // display is not tried.
        if (x && *x) windows = Vcl_XDisplayReachable(reason);
        else windows = wayland && *wayland;
    }
    // The object is never deleted here; it lives until the process ends.
    if (windows) new QApplication(argc, argv);
    else new QCoreApplication(argc, argv);
    Vcl_LoadToolkitTranslation();
    return windows;
}

bool Vcl_ShowToolMessage(const String& caption, const String& text) {
    // A core application cannot carry widgets, so the cast gives null and the caller has to report
    // the text another way.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    QMessageBox box(QMessageBox::Warning, QString::fromStdU16String(caption), QString::fromStdU16String(text),
                    QMessageBox::Close);
    // The message is Japanese whatever the desktop's language, and so is its button (the toolkit's
    // translation follows the desktop and may leave it English).
    if (QAbstractButton* close = box.button(QMessageBox::Close)) close->setText(QStringLiteral("閉じる"));
    box.exec();
    return true;
}
