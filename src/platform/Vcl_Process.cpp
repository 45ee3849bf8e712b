/*
 * Starts programs detached and passes files and addresses to Qt's desktop opener, reporting
 * success as a bool. Each opener first rejects unusable input, then ensures the application object
 * exists, and only then calls QDesktopServices. Vcl_IsProgramFile only looks at a file and runs
 * nothing.
 */
#include "platform/Vcl_Process.h"

#include <QDesktopServices>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <unistd.h>

#include "platform/Vcl_Application.h"

namespace {

QString Q(const String& s) { return QString::fromStdU16String(s); }

}  // namespace

bool Vcl_StartProgram(const String& program, const AString& arguments, const String& workingFolder) {
    if (program.empty()) return false;
    QStringList args;
    args.reserve(static_cast<qsizetype>(arguments.size()));
    for (const String& a : arguments) args.append(Q(a));
    return QProcess::startDetached(Q(program), args, Q(workingFolder));
}

bool Vcl_OpenLocalFile(const String& fileName) {
    if (fileName.empty()) return false;
    Vcl_EnsureApplication();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(fileName)));
}

bool Vcl_IsOpenableAddress(const String& text) {
    const QUrl url(Q(text), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

bool Vcl_OpenAddress(const String& address) {
    if (!Vcl_IsOpenableAddress(address)) return false;
    Vcl_EnsureApplication();
    return QDesktopServices::openUrl(QUrl(Q(address), QUrl::StrictMode));
}

bool Vcl_OpenMailAddress(const String& address) {
    if (address.empty()) return false;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Q(address), QUrl::DecodedMode);
    if (!url.isValid()) return false;
    Vcl_EnsureApplication();
    return QDesktopServices::openUrl(url);
}

bool Vcl_IsProgramFile(const String& fileName) {
    if (fileName.empty()) return false;
    const QFileInfo info(Q(fileName));
    if (!info.isFile() || !info.isExecutable()) return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A file under four bytes yields fewer and compares unequal. The literal is split because
    // "\x7fE" would read the E as another hex digit.
    return file.read(4) == QByteArray("\x7f" "ELF", 4);
}

String Vcl_ComputerName() {
    char buf[256] = {};
    // One byte is held back from the zeroed buffer, so a truncated name still ends in a null.
    if (::gethostname(buf, sizeof(buf) - 1) != 0) return String();
    return QString::fromLocal8Bit(buf).toStdU16String();
}
