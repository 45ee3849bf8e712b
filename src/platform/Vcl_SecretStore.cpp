#include "platform/Vcl_SecretStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include "platform/Vcl_File.h"
#include "platform/Vcl_Registry.h"

#ifdef VELLUMO_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

QString ToQt(const String& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
String FromQt(const QString& s) { return String(reinterpret_cast<const Char*>(s.utf16()), s.size()); }

// --- The owner-only file -------------------------------------------------------------------------

constexpr const Char* SecretKey = u"Secrets";

class TFileSecretStore : public TSecretStore {
public:
    explicit TFileSecretStore(const String& FileName) : Registry(FileName) {}

    bool IsDesktopStore() const override { return false; }

    TSecretReadResult ReadSecret(const String& Name, String& Value) override {
        Value.clear();
        if (!Registry.OpenKey(SecretKey, false)) return srMissing;
        if (!Registry.ValueExists(Name)) return srMissing;
        const QByteArray Stored = ToQt(Registry.ReadString(Name)).toLatin1();
        const auto Decoded = QByteArray::fromBase64Encoding(Stored, QByteArray::AbortOnBase64DecodingErrors);
        if (!Decoded) return srFailed;
        const QString Text = QString::fromUtf8(*Decoded);
        // A value whose bytes are no UTF-8 would come back changed: it is reported, not guessed.
        if (Text.toUtf8() != *Decoded) return srFailed;
        Value = FromQt(Text);
        return srFound;
    }

    bool WriteSecret(const String& Name, const String& Value) override {
        if (!Registry.OpenKey(SecretKey, true)) return false;
        return Registry.WriteString(Name, FromQt(QString::fromLatin1(ToQt(Value).toUtf8().toBase64())));
    }

    bool DeleteSecret(const String& Name) override {
        if (!Registry.OpenKey(SecretKey, false) || !Registry.ValueExists(Name)) return true;
        return Registry.DeleteValue(Name);
    }

private:
    TRegistry Registry;
};

// --- The desktop's secret store ------------------------------------------------------------------

#ifdef VELLUMO_HAVE_KEYCHAIN

// A job runs in a local event loop until it finishes or a time passes (a locked store may wait
// for the user to unlock it).
bool RunJob(QKeychain::Job& Job, int Milliseconds) {
    QEventLoop Loop;
    QTimer Timer;
    Timer.setSingleShot(true);
    bool Finished = false;
    QObject::connect(&Job, &QKeychain::Job::finished, &Loop, [&] {
        Finished = true;
        Loop.quit();
    });
    QObject::connect(&Timer, &QTimer::timeout, &Loop, &QEventLoop::quit);
    Job.setAutoDelete(false);
    // Never the library's plain-text fallback: the owner-only file is this program's own.
    Job.setInsecureFallback(false);
    Timer.start(Milliseconds);
    Job.start();
    if (!Finished) Loop.exec();
    return Finished;
}

constexpr int ProbeMilliseconds = 5000;
constexpr int JobMilliseconds = 60000;

class TDesktopSecretStore : public TSecretStore {
public:
    explicit TDesktopSecretStore(const String& Service) : Service(ToQt(Service)) {}

    bool IsDesktopStore() const override { return true; }

    TSecretReadResult ReadSecret(const String& Name, String& Value) override {
        Value.clear();
        QKeychain::ReadPasswordJob Job(Service);
        Job.setKey(ToQt(Name));
        if (!RunJob(Job, JobMilliseconds)) return srFailed;
        if (Job.error() == QKeychain::EntryNotFound) return srMissing;
        if (Job.error() != QKeychain::NoError) return srFailed;
        Value = FromQt(Job.textData());
        return srFound;
    }

    bool WriteSecret(const String& Name, const String& Value) override {
        QKeychain::WritePasswordJob Job(Service);
        Job.setKey(ToQt(Name));
        Job.setTextData(ToQt(Value));
        return RunJob(Job, JobMilliseconds) && Job.error() == QKeychain::NoError;
    }

    bool DeleteSecret(const String& Name) override {
        QKeychain::DeletePasswordJob Job(Service);
        Job.setKey(ToQt(Name));
        if (!RunJob(Job, JobMilliseconds)) return false;
        return Job.error() == QKeychain::NoError || Job.error() == QKeychain::EntryNotFound;
    }

    // Whether a store answers: reading a name that is never written finds nothing.
    bool Answers() {
        QKeychain::ReadPasswordJob Job(Service);
        Job.setKey(QStringLiteral("probe-never-written"));
        return RunJob(Job, ProbeMilliseconds) &&
               (Job.error() == QKeychain::EntryNotFound || Job.error() == QKeychain::NoError);
    }

private:
    QString Service;
};

#endif

}  // namespace

std::unique_ptr<TSecretStore> NewDesktopSecretStore(const String& Service) {
#ifdef VELLUMO_HAVE_KEYCHAIN
    if (!QCoreApplication::instance()) return nullptr;
    auto Store = std::make_unique<TDesktopSecretStore>(Service);
    if (Store->Answers()) return Store;
#else
    (void)Service;
#endif
    return nullptr;
}

bool DesktopSecretStoreBuilt() {
#ifdef VELLUMO_HAVE_KEYCHAIN
    return true;
#else
    return false;
#endif
}

std::unique_ptr<TSecretStore> NewFileSecretStore(const String& FileName) {
    return std::make_unique<TFileSecretStore>(FileName);
}

String DefaultSecretFileName() {
    const String Folder = ProgramConfigFolder();
    return Folder.empty() ? String() : Folder + u"/secrets.ini";
}
