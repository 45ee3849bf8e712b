#include "platform/Vcl_SingleInstance.h"

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"

namespace {

constexpr uint32_t MaxHandOverBytes = 16u * 1024u * 1024u;
constexpr char AckByte = 0x06;
constexpr int HeaderBytes = 8;
// Sent: 32-bit tag, 32-bit byte count, payload (little-endian). Only the framed form is written,
// so a name holding CR, LF or NUL arrives whole. The text form is still read because a later start
// of an older build may hand over to a newer running instance during an update; the other way
// round (an older receiver ignores the tag) is not served, since one build runs at a time.
constexpr uint32_t TextTag = 0;     // CR LF after each parameter, NUL-terminated
constexpr uint32_t FramedTag = 1;   // a count before each parameter

QString Q(const String& s) { return QString::fromStdU16String(s); }

// Lock and socket names come from the program's title and a class name; keep them to plain
// file-name characters so that no title can point outside the folder.
QString SafeName(const String& name) {
    QString out;
    for (Char c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'_' || c == u'-' || c == u'.';
        out.append(plain ? QChar(c) : QChar(u'_'));
    }
    if (out.isEmpty() || out.startsWith(u'.')) out.prepend(u'_');
    return out;
}

QString PathIn(const String& name, const char* suffix) {
    const String folder = Vcl_SingleInstanceFolder();
    if (folder.empty()) return QString();
    return Q(folder) + u'/' + SafeName(name) + QString::fromLatin1(suffix);
}

void PutU32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The names this process has locked, with their open descriptors (never closed: the lock lives
// as long as the process).
std::map<QString, int>& HeldLocks() {
    static std::map<QString, int> locks;
    return locks;
}

QLocalServer* server = nullptr;
std::function<void(const AString&)> serverHandler;

bool PeerIsThisUser(QLocalSocket* socket) {
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    const auto fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

void ServeConnection(QLocalSocket* socket) {
    if (!PeerIsThisUser(socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto buffer = std::make_shared<TBytes>();
    // A peer that connects and never finishes its message is dropped.
    QTimer::singleShot(10000, socket, [socket] { socket->abort(); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
        const QByteArray chunk = socket->readAll();
        buffer->insert(buffer->end(), chunk.begin(), chunk.end());
        bool complete = false;
        AString parameters;
        const bool ok = Vcl_DecodeHandOver(*buffer, complete, parameters);
        if (!complete) return;
        if (!ok) {
            socket->abort();
            return;
        }
        socket->write(&AckByte, 1);
        socket->flush();
        socket->disconnectFromServer();
        // The handler runs after this signal, from the message loop: it may run a dialog (a file
        // that is missing), whose loop would otherwise free the socket (the peer hangs up, or the
        // time limit aborts it) while the socket still delivers this signal.
        QTimer::singleShot(0, server, [parameters] {
            if (serverHandler) serverHandler(parameters);
        });
    });
}

}  // namespace

namespace {

// A folder that this user alone can enter: a real folder (no link), owned by this user, without
// any right for the group or others.
bool IsPrivateFolder(const std::string& folder) {
    struct stat st {};
    return !folder.empty() && ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

// Makes Folder (its parent must exist) or takes it when it is already this user's own; a folder
// of this user that others may enter is closed to them.
bool MakePrivateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return false;
    return IsPrivateFolder(folder);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

String Vcl_SingleInstanceFolder() {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime)) return QString::fromLocal8Bit(runtime).toStdU16String();
    // Both the first start and every later one take the first folder of this list that works,
    // so they meet in the same one.
    std::string temp = Environment("TMPDIR");
    if (temp.empty()) temp = "/tmp";
    std::string cache = Environment("XDG_CACHE_HOME");
    if (cache.empty() && !Environment("HOME").empty()) cache = Environment("HOME") + "/.cache";
    const std::string uid = std::to_string(::getuid());
    const std::string inTemp = temp + "/vellumo3-runtime-" + uid;
    if (MakePrivateFolder(inTemp)) return QString::fromLocal8Bit(inTemp).toStdU16String();
    if (cache.empty()) return String();
    const std::string program = cache + "/" + QString::fromStdU16String(ProgramFolderName).toStdString();
    ::mkdir(cache.c_str(), 0700);
    ::mkdir(program.c_str(), 0700);
    const std::string inCache = program + "/runtime";
    if (MakePrivateFolder(inCache)) return QString::fromLocal8Bit(inCache).toStdU16String();
    return String();
}

bool Vcl_SingleInstanceLock(const String& name) {
    const QString path = PathIn(name, ".lock");
    if (path.isEmpty()) return false;
    if (HeldLocks().count(path)) return true;
    const QByteArray native = path.toLocal8Bit();
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    HeldLocks()[path] = fd;
    return true;
}

void Vcl_SingleInstanceUnlock(const String& name) {
    const QString path = PathIn(name, ".lock");
    const auto held = HeldLocks().find(path);
    if (path.isEmpty() || held == HeldLocks().end()) return;
    ::flock(held->second, LOCK_UN);
    ::close(held->second);
    HeldLocks().erase(held);
}

TBytes Vcl_EncodeHandOver(const AString& parameters) {
    QByteArray b;
    size_t count = 0;
    for (const String& p : parameters) count += 4 + 2 * p.size();
    PutU32(b, FramedTag);
    PutU32(b, static_cast<uint32_t>(count));
    for (const String& p : parameters) {
        PutU32(b, static_cast<uint32_t>(p.size()));
        for (Char c : p) {
            b.append(static_cast<char>(c & 0xFF));
            b.append(static_cast<char>(c >> 8));
        }
    }
    return TBytes(b.begin(), b.end());
}

bool Vcl_DecodeHandOver(const TBytes& bytes, bool& complete, AString& parameters) {
    parameters.clear();
    complete = false;
    if (bytes.size() < HeaderBytes) return false;
    const uint32_t tag = GetU32(bytes.data());
    const uint32_t count = GetU32(bytes.data() + 4);
    if (count > MaxHandOverBytes || (tag != TextTag && tag != FramedTag)) {
        complete = true;
        return false;
    }
    if (bytes.size() < HeaderBytes + size_t(count)) return false;
    complete = true;
    if (bytes.size() != HeaderBytes + size_t(count)) return false;
    const uint8_t* p = bytes.data() + HeaderBytes;
    const auto element = [p](size_t at) { return Char(p[at] | (p[at + 1] << 8)); };
    if (tag == FramedTag) {
        size_t at = 0;
        while (at < count) {
            if (count - at < 4) return false;
            const uint32_t length = GetU32(p + at);
            at += 4;
            if (length > (count - at) / 2) return false;
            String item(length, u'\0');
            for (uint32_t i = 0; i < length; ++i, at += 2) item[i] = element(at);
            parameters.push_back(std::move(item));
        }
        return true;
    }
    // The text form: each parameter followed by CR LF, then a NUL.
    if (count < 2 || count % 2 != 0 || p[count - 2] != 0 || p[count - 1] != 0) return false;
    String line;
    for (size_t at = 0; at + 2 < count; at += 2) {
        const Char c = element(at);
        if (c == u'\n' && !line.empty() && line.back() == u'\r') {
            line.pop_back();
            parameters.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) parameters.push_back(std::move(line));
    return true;
}

bool Vcl_SingleInstanceHandOver(const String& name, const AString& parameters, int32_t timeoutMs) {
    const QString path = PathIn(name, ".socket");
    if (path.isEmpty()) return false;
    Vcl_EnsureApplication();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) return false;
    const TBytes message = Vcl_EncodeHandOver(parameters);
    socket.write(reinterpret_cast<const char*>(message.data()), static_cast<qint64>(message.size()));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs)) return false;
    if (!socket.waitForReadyRead(timeoutMs)) {
        // Still connected: the running instance is busy (a long task, or a dialog of its own up)
        // and takes the text once it is free. Going on as a further instance would open the same
        // documents twice. A refused message ends the connection instead.
        return socket.state() == QLocalSocket::ConnectedState;
    }
    char ack = 0;
    return socket.read(&ack, 1) == 1 && ack == AckByte;
}

bool Vcl_SingleInstanceListen(const String& name, std::function<void(const AString& parameters)> handler) {
    const QString path = PathIn(name, ".socket");
    if (path.isEmpty()) return false;
    Vcl_EnsureApplication();
    Vcl_SingleInstanceStopListening();
    server = new QLocalServer();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        // A socket file left by an instance that ended without cleaning up.
        QLocalServer::removeServer(path);
        if (!server->listen(path)) {
            delete server;
            server = nullptr;
            return false;
        }
    }
    serverHandler = std::move(handler);
    QObject::connect(server, &QLocalServer::newConnection, server, [] {
        while (QLocalSocket* socket = server->nextPendingConnection()) ServeConnection(socket);
    });
    return true;
}

void Vcl_SingleInstanceStopListening() {
    if (!server) return;
    server->close();
    delete server;
    server = nullptr;
    serverHandler = nullptr;
}
