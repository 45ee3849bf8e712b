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

// What a finished job said.
struct RJobAnswer {
    bool Finished = false;
    QKeychain::Error Error = QKeychain::OtherError;
    QString Text;  // a read job's secret
};

// Starts Job, which nobody owns: it deletes itself once it has finished, however late. The
// keyring library keeps a pointer to the job until its answer comes, so a job must never be
// freed before that (a wait that gave up on a locked store once freed it, and the late answer
// then wrote into freed memory). A job that never finishes stays. Done is called when the job
// finishes while Context still exists.
void StartJob(QKeychain::Job* Job, QObject* Context, std::function<void(const RJobAnswer&)> Done) {
    Job->setAutoDelete(true);
    // Never the library's plain-text fallback: the owner-only file is this program's own.
    Job->setInsecureFallback(false);
    QObject::connect(Job, &QKeychain::Job::finished, Context, [Done = std::move(Done)](QKeychain::Job* Finished) {
        RJobAnswer Answer;
        Answer.Finished = true;
        Answer.Error = Finished->error();
        if (auto* Read = qobject_cast<QKeychain::ReadPasswordJob*>(Finished)) Answer.Text = Read->textData();
        Done(Answer);
    });
    Job->start();
}

// A job run in a local event loop until it finishes or a time passes (a locked store may wait
// for the user to unlock it). After the time the job goes on alone and its answer is dropped.
RJobAnswer RunJob(QKeychain::Job* Job, int Milliseconds) {
    QEventLoop Loop;
    QTimer Timer;
    Timer.setSingleShot(true);
    RJobAnswer Answer;
    QObject::connect(&Timer, &QTimer::timeout, &Loop, &QEventLoop::quit);
    Timer.start(Milliseconds);
    StartJob(Job, &Loop, [&](const RJobAnswer& Got) {
        Answer = Got;
        Loop.quit();
    });
    if (!Answer.Finished) Loop.exec();
    return Answer;
}

constexpr int ProbeMilliseconds = 5000;
constexpr int JobMilliseconds = 60000;

class TDesktopSecretStore : public TSecretStore {
public:
    explicit TDesktopSecretStore(const String& Service) : Service(ToQt(Service)) {}

    bool IsDesktopStore() const override { return true; }

    TSecretReadResult ReadSecret(const String& Name, String& Value) override {
        Value.clear();
        auto* Job = new QKeychain::ReadPasswordJob(Service);
        Job->setKey(ToQt(Name));
        return ReadResult(RunJob(Job, JobMilliseconds), Value);
    }

    void ReadSecretLater(const String& Name, TSecretReadDone Done) override {
        auto* Job = new QKeychain::ReadPasswordJob(Service);
        Job->setKey(ToQt(Name));
        StartJob(Job, &Context, [Done = std::move(Done)](const RJobAnswer& Answer) {
            String Value;
            const TSecretReadResult Result = ReadResult(Answer, Value);
            Done(Result, Value);
        });
    }

    bool WriteSecret(const String& Name, const String& Value) override {
        auto* Job = new QKeychain::WritePasswordJob(Service);
        Job->setKey(ToQt(Name));
        Job->setTextData(ToQt(Value));
        const RJobAnswer Answer = RunJob(Job, JobMilliseconds);
        return Answer.Finished && Answer.Error == QKeychain::NoError;
    }

    bool DeleteSecret(const String& Name) override {
        auto* Job = new QKeychain::DeletePasswordJob(Service);
        Job->setKey(ToQt(Name));
        const RJobAnswer Answer = RunJob(Job, JobMilliseconds);
        return Answer.Finished && (Answer.Error == QKeychain::NoError || Answer.Error == QKeychain::EntryNotFound);
    }

    // Whether a store answers: reading a name that is never written finds nothing.
    static bool Answered(const RJobAnswer& Answer) {
        return Answer.Finished && (Answer.Error == QKeychain::EntryNotFound || Answer.Error == QKeychain::NoError);
    }
    static QKeychain::ReadPasswordJob* NewProbe(const QString& Service) {
        auto* Job = new QKeychain::ReadPasswordJob(Service);
        Job->setKey(QStringLiteral("probe-never-written"));
        return Job;
    }
    bool Answers() { return Answered(RunJob(NewProbe(Service), ProbeMilliseconds)); }

private:
    static TSecretReadResult ReadResult(const RJobAnswer& Answer, String& Value) {
        Value.clear();
        if (!Answer.Finished) return srFailed;
        if (Answer.Error == QKeychain::EntryNotFound) return srMissing;
        if (Answer.Error != QKeychain::NoError) return srFailed;
        Value = FromQt(Answer.Text);
        return srFound;
    }

    QString Service;
    // The answers of reads without waiting reach this store only while it exists.
    QObject Context;
};

#endif

}  // namespace

void TSecretStore::ReadSecretLater(const String& Name, TSecretReadDone Done) {
    String Value;
    const TSecretReadResult Result = ReadSecret(Name, Value);
    Done(Result, Value);
}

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

void OpenDesktopSecretStoreLater(const String& Service, std::function<void(std::unique_ptr<TSecretStore>)> Done) {
#ifdef VELLUMO_HAVE_KEYCHAIN
    if (QCoreApplication* App = QCoreApplication::instance()) {
        const QString Name = ToQt(Service);
        StartJob(TDesktopSecretStore::NewProbe(Name), App, [Service, Done = std::move(Done)](const RJobAnswer& Answer) {
            Done(TDesktopSecretStore::Answered(Answer) ? std::make_unique<TDesktopSecretStore>(Service) : nullptr);
        });
        return;
    }
#else
    (void)Service;
#endif
    Done(nullptr);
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
