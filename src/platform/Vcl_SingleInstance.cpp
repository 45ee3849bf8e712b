#include "platform/Vcl_SingleInstance.h"

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QString>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "platform/Vcl_Application.h"

namespace {

constexpr uint32_t MaxHandOverBytes = 16u * 1024u * 1024u;
constexpr char AckByte = 0x06;
constexpr int HeaderBytes = 8;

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
std::function<void(const String&)> serverHandler;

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
        String text;
        const bool ok = Vcl_DecodeHandOver(*buffer, complete, text);
        if (!complete) return;
        if (!ok) {
            socket->abort();
            return;
        }
        if (serverHandler) serverHandler(text);
        socket->write(&AckByte, 1);
        socket->flush();
        socket->disconnectFromServer();
    });
}

}  // namespace

String Vcl_SingleInstanceFolder() {
    static String cached;
    if (!cached.empty()) return cached;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return String();
    struct stat st {};
    const QByteArray native = folder.toLocal8Bit();
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return String();
    // Only a folder that this user alone can enter keeps others from the lock and the socket.
    if (st.st_uid != ::getuid() || (st.st_mode & 077) != 0) return String();
    cached = folder.toStdU16String();
    return cached;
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

TBytes Vcl_EncodeHandOver(const String& text) {
    QByteArray b;
    const uint32_t count = static_cast<uint32_t>((text.size() + 1) * 2);
    PutU32(b, 0);
    PutU32(b, count);
    for (Char c : text) {
        b.append(static_cast<char>(c & 0xFF));
        b.append(static_cast<char>(c >> 8));
    }
    b.append('\0');
    b.append('\0');
    return TBytes(b.begin(), b.end());
}

bool Vcl_DecodeHandOver(const TBytes& bytes, bool& complete, String& text) {
    text.clear();
    complete = false;
    if (bytes.size() < HeaderBytes) return false;
    const uint32_t count = GetU32(bytes.data() + 4);
    if (count > MaxHandOverBytes || count < 2 || count % 2 != 0) {
        complete = true;
        return false;
    }
    if (bytes.size() < HeaderBytes + size_t(count)) return false;
    complete = true;
    if (bytes.size() != HeaderBytes + size_t(count)) return false;
    const uint8_t* p = bytes.data() + HeaderBytes;
    const size_t elements = count / 2;
    if (p[count - 2] != 0 || p[count - 1] != 0) return false;
    text.resize(elements - 1);
    for (size_t i = 0; i + 1 < elements; ++i) text[i] = Char(p[2 * i] | (p[2 * i + 1] << 8));
    return true;
}

bool Vcl_SingleInstanceHandOver(const String& name, const String& text, int32_t timeoutMs) {
    const QString path = PathIn(name, ".socket");
    if (path.isEmpty()) return false;
    Vcl_EnsureApplication();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) return false;
    const TBytes message = Vcl_EncodeHandOver(text);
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

bool Vcl_SingleInstanceListen(const String& name, std::function<void(const String& text)> handler) {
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
