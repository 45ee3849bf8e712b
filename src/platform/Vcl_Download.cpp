/*
 * Downloads a URL into a file, posts a request over HTTPS and hashes a file, using libcurl loaded
 * at run time. Both kinds of transfer check the address, get the function table from Curl(), copy
 * the trust file's name under trustMutex, set up a fresh handle and block in EasyPerform while a
 * callback takes the body. Download streams the body into a temporary file and renames it over the
 * target as its last step, whereas Vcl_HttpsPost gathers it in the caller's answer. The function
 * table and the trust file's name are the state that calls share.
 */
#include "platform/Vcl_Download.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QUrl>

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Vcl_File.h"
#include "platform/Vcl_SharedLibrary.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

QString Q(const String& s) { return QString::fromStdU16String(s); }

// Where the body goes and how much of it may come; why a write of it failed.
struct Sink {
    // Borrowed: Download opens and closes it.
    int Fd = -1;
    // Counts blocks written completely.
    int64_t Written = 0;
    int64_t MaxBytes = 0;
    // Tells a body over the bound from a disk failure, since libcurl reports both as
    // CURLE_WRITE_ERROR.
    bool TooLarge = false;
    // The errno of the failed write, 0 when none failed.
    int Error = 0;
};

String Number(long n) { return QString::number(n).toStdU16String(); }

const Char* const TooLargeReason = u"受信したデータが大きすぎます。";
const Char* const NotHttpsReason = u"https 以外のアドレスには接続しません（転送先も同じです）。";
const Char* const BadReplyReason = u"サーバーの応答が正しくありません。";

// The transfer library is opened on the first transfer (see Vcl_SharedLibrary.h), its global
// set-up done then, once.
constexpr const char* CurlLibraryName = "libcurl.so.4";
const Char* const NoCurlReason = u"通信ライブラリ（libcurl.so.4）を読み込めません。";

// The signatures come from curl's header through decltype, so calls are type-checked although the
// addresses are found at run time. Use the pointers only when Ready is true; otherwise some may be
// null.
struct TCurl {
    decltype(curl_global_init)* GlobalInit = nullptr;
    decltype(curl_easy_init)* EasyInit = nullptr;
    decltype(curl_easy_setopt)* EasySetopt = nullptr;
    decltype(curl_easy_perform)* EasyPerform = nullptr;
    decltype(curl_easy_getinfo)* EasyGetinfo = nullptr;
    decltype(curl_easy_cleanup)* EasyCleanup = nullptr;
    decltype(curl_easy_strerror)* EasyStrerror = nullptr;
    decltype(curl_slist_append)* SlistAppend = nullptr;
    decltype(curl_slist_free_all)* SlistFreeAll = nullptr;
    // The library and every function found.
    bool Ready = false;
};

const TCurl& Curl() {
    // A static local is initialised once even when several threads arrive together; the others
    // wait for it. A failed load is therefore remembered too and not tried again.
    static const TCurl Api = [] {
        // Static so that the library object outlives this lambda, as the pointers copied into C
        // refer to its code.
        static const TSharedLibrary Library(CurlLibraryName);
        TCurl C;
        // The chain stops at the first name not found, leaving the later pointers null and Ready
        // false.
        C.Ready = Library.Bind("curl_global_init", C.GlobalInit) && Library.Bind("curl_easy_init", C.EasyInit) &&
                  Library.Bind("curl_easy_setopt", C.EasySetopt) && Library.Bind("curl_easy_perform", C.EasyPerform) &&
                  Library.Bind("curl_easy_getinfo", C.EasyGetinfo) &&
                  Library.Bind("curl_easy_cleanup", C.EasyCleanup) &&
                  Library.Bind("curl_easy_strerror", C.EasyStrerror) &&
                  Library.Bind("curl_slist_append", C.SlistAppend) &&
                  Library.Bind("curl_slist_free_all", C.SlistFreeAll);
        // Global set-up has to come before the first handle; running it inside this initialiser
        // ensures that.
        if (C.Ready) C.GlobalInit(CURL_GLOBAL_DEFAULT);
        return C;
    }();
    return Api;
}

// Why a transfer failed, in the writer's words, from the transfer library's code (the status for
// an error status). The library says "unsupported protocol" both for a redirect to a scheme that
// is not allowed and for a reply that is no HTTP at all: the status of a redirect tells them apart.
String TransferFailure(CURLcode code, long status) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return u"サーバーの名前を解決できません（インターネットに接続されていないか、アドレスが誤っています）。";
        case CURLE_COULDNT_CONNECT: return u"サーバーに接続できません。";
        case CURLE_OPERATION_TIMEDOUT: return u"サーバーが制限時間内に応答しませんでした。";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return u"サーバーの証明書を確認できないため、接続を中止しました。";
        case CURLE_SSL_CONNECT_ERROR: return u"サーバーと暗号化された接続を確立できません。";
        // A 302 pointing to a scheme that is not allowed gives NotHttpsReason; a status of 0,
        // where no HTTP reply was read, gives BadReplyReason.
        case CURLE_UNSUPPORTED_PROTOCOL: return status >= 300 && status < 400 ? NotHttpsReason : BadReplyReason;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return BadReplyReason;
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE: return u"サーバーと暗号化された接続を確立できません。";
        case CURLE_URL_MALFORMAT: return u"アドレスの形式が正しくありません。";
        case CURLE_TOO_MANY_REDIRECTS: return u"サーバーの転送が多すぎます。";
        // Arises only where CURLOPT_FAILONERROR is set, as Download does.
        case CURLE_HTTP_RETURNED_ERROR: return HttpStatusReason(static_cast<int32_t>(status));
        case CURLE_FILESIZE_EXCEEDED: return TooLargeReason;
        // The result of CancelProgress returning nonzero.
        case CURLE_ABORTED_BY_CALLBACK: return u"中止しました。";
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return u"通信が途中で切れました。";
        case CURLE_OUT_OF_MEMORY: return u"メモリが足りません。";
        default: return u"通信に失敗しました（エラー番号 " + Number(code) + u"）。";
    }
}

// Called by libcurl for each piece of the body; any return other than the piece's size makes the
// transfer fail with CURLE_WRITE_ERROR.
size_t WriteToFile(char* data, size_t size, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const size_t total = size * count;
    // A body beyond its bound fails the transfer (a short count does), whatever its header said.
    if (static_cast<int64_t>(total) > sink.MaxBytes - sink.Written) {
        // With MaxBytes 1000 and 900 written, 100 more bytes fit and 101 end the transfer.
        // Comparing with the remainder avoids adding to Written, which could overflow.
        sink.TooLarge = true;
        return 0;
    }
    size_t done = 0;
    while (done < total) {
        const ssize_t n = ::write(sink.Fd, data + done, total - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in for it.
            sink.Error = n < 0 ? errno : EIO;
            return 0;
        }
        // The system may take only part of the piece; the loop goes on with the rest.
        done += static_cast<size_t>(n);
    }
    sink.Written += static_cast<int64_t>(total);
    return total;
}

bool IsHttpsAddress(const QString& url) { return url.startsWith(u"https://", Qt::CaseInsensitive); }
bool IsHttpAddress(const QString& url) { return url.startsWith(u"http://", Qt::CaseInsensitive); }

// Guards trustedCertificates, which may be set on one thread while another starts a transfer.
std::mutex trustMutex;
// A path in the local 8-bit encoding, not the certificates themselves; empty leaves libcurl's
// default store in use.
std::string trustedCertificates;

// What every transfer bounds: its time, its body, and whom it trusts (the trust file when set).
void SetTransferBounds(CURL* curl, const std::string& trusted, int32_t timeoutSeconds, int64_t maxBytes) {
    // The caller must have seen Ready true before coming here.
    const TCurl& Api = Curl();
    // Keeps libcurl from using signals for its timeouts, which would not suit transfers on several
    // threads.
    Api.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    Api.EasySetopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Zero would mean no limit to libcurl, so zero and negative values become 60 seconds. This
    // covers the whole transfer, the 15 seconds above only the connecting.
    Api.EasySetopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 60));
    // Stops a body whose announced size is too large. The write callbacks enforce the bound on
    // what really arrives, including a bound of 0, which libcurl takes as no limit.
    Api.EasySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    if (!trusted.empty()) Api.EasySetopt(curl, CURLOPT_CAINFO, trusted.c_str());
}

}  // namespace

void Vcl_SetDownloadTrustedCertificates(const String& pemFile) {
    // Transfers copy the value when they start, so a change affects later ones only.
    std::lock_guard<std::mutex> lock(trustMutex);
    trustedCertificates = Q(pemFile).toLocal8Bit().toStdString();
}

// For statuses that are not a success: there is no 2xx branch, so 200 would get the general
// sentence at the end, as 418 does. Ranges and single values do not overlap, apart from that
// fallback.
String HttpStatusReason(int32_t status) {
    const String code = u"（HTTP " + Number(status) + u"）";
    if (status >= 300 && status < 400) return u"サーバーが別のアドレスへ転送しようとしたため、中止しました" + code + u"。";
    if (status == 401 || status == 403) return u"サーバーにアクセスを拒否されました" + code + u"。";
    if (status == 404 || status == 410) return u"サーバーに目的のファイルがありません" + code + u"。";
    if (status == 429) return u"サーバーへの要求が多すぎます。しばらくしてからやり直してください" + code + u"。";
    if (status >= 500 && status < 600) return u"サーバーでエラーが起きました" + code + u"。";
    return u"サーバーから正しい応答がありませんでした" + code + u"。";
}

namespace {

// Vcl_DownloadFile, with why it failed in Why.
bool Download(const String& url, const String& fileName, int64_t maxBytes, int32_t timeoutSeconds, bool allowHttp,
              String& why) {
    const QString qurl = Q(url);
    // Bad arguments, a refused scheme and a missing library return before any file is created.
    if (fileName.empty() || maxBytes < 0) {
        why = FileErrorReason(ENOENT);
        return false;
    }
    if (!IsHttpsAddress(qurl) && !(allowHttp && IsHttpAddress(qurl))) {
        why = NotHttpsReason;
        return false;
    }
    // The same list governs the first address and the redirects, so allowHttp loosens both.
    const char* const schemes = allowHttp ? "http,https" : "https";
    const TCurl& Api = Curl();
    if (!Api.Ready) {
        why = NoCurlReason;
        return false;
    }

    const std::string target = Q(fileName).toLocal8Bit().toStdString();
    // A short hidden name beside the target, whatever the length of the target's own name.
    const size_t slash = target.rfind('/');
    // It must be in the target's directory, because rename() cannot cross file systems.
    // "/data/a.zip" gives "/data/.download-XXXXXX"; "a.zip" gives ".download-XXXXXX" in the
    // current directory.
    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".download-XXXXXX";
    // Replaces the X's in temp itself and creates the file exclusively, so temp is the real name
    // from here on.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        why = FileErrorReason(errno);
        return false;
    }

    // From here on there is no early return: every path must reach the close and the unlink below.
    // Failures clear ok and set why instead.
    CURL* curl = Api.EasyInit();
    bool ok = curl != nullptr;
    if (!ok) why = TransferFailure(CURLE_FAILED_INIT, 0);
    if (ok) {
        Sink sink{fd, 0, maxBytes};
        std::string trusted;
        {
            // Held only for the copy, so a long transfer does not block
            // Vcl_SetDownloadTrustedCertificates.
            std::lock_guard<std::mutex> lock(trustMutex);
            trusted = trustedCertificates;
        }
        // Non-ASCII parts of the address are sent percent-encoded.
        const std::string u = QUrl(qurl).toEncoded().toStdString();
        Api.EasySetopt(curl, CURLOPT_URL, u.c_str());
        Api.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, schemes);
        Api.EasySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
        Api.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        Api.EasySetopt(curl, CURLOPT_MAXREDIRS, 5L);
        // A status of 400 or more becomes an error code, so the error page is not saved as the
        // body.
        Api.EasySetopt(curl, CURLOPT_FAILONERROR, 1L);
        SetTransferBounds(curl, trusted, timeoutSeconds, maxBytes);
        Api.EasySetopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
        // libcurl keeps only the pointer, so sink must live until EasyPerform returns.
        Api.EasySetopt(curl, CURLOPT_WRITEDATA, &sink);
        const CURLcode code = Api.EasyPerform(curl);
        long status = 0;
        Api.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // The status is tested as well because a 3xx that gives no place to go, such as 304, still
        // ends with CURLE_OK.
        ok = code == CURLE_OK && status >= 200 && status < 300;
        if (code == CURLE_WRITE_ERROR)
            why = sink.TooLarge ? String(TooLargeReason) : FileErrorReason(sink.Error ? sink.Error : EIO);
        else if (code != CURLE_OK)
            why = TransferFailure(code, status);
        else if (!ok)
            why = HttpStatusReason(static_cast<int32_t>(status));
        // Ends the use of the handle; the file is still open and is finished below.
        Api.EasyCleanup(curl);
    }
    if (ok) {
        struct stat st {};
        // mkstemp creates the file readable by its owner only, so it takes over the mode of the
        // file it replaces, or 0644 when there is none.
        const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
        // The bytes are flushed to disk before the rename, so that a crash does not leave the
        // target's name on unfinished content.
        ok = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
        if (!ok) why = FileErrorReason(errno);
    }
    // Closed on success and failure alike; a close error is reported only when nothing failed
    // earlier, which keeps the first reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = FileErrorReason(errno);
    }
    // Replaces the target in one step; up to this point it has not been touched.
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = FileErrorReason(errno);
    }
    // After a successful rename the temporary name no longer exists, so only failures clean up.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

bool Vcl_DownloadFile(const String& url, const String& fileName, int64_t maxBytes, int32_t timeoutSeconds,
                      bool allowHttp, String* reason) {
    String why;
    const bool ok = Download(url, fileName, maxBytes, timeoutSeconds, allowHttp, why);
    if (reason) *reason = ok ? String() : why;
    return ok;
}

String Vcl_FileSha256(const String& fileName) {
    QFile file(Q(fileName));
    if (!file.open(QIODevice::ReadOnly)) return String();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the file to its end in pieces, so its size is not limited by memory.
    if (!hash.addData(&file)) return String();
    // An empty file also yields 64 digits, so an empty result means failure alone.
    return QString::fromLatin1(hash.result().toHex()).toStdU16String();
}

namespace {

struct RTextSink {
    // Points at the caller's answer.Body, which therefore grows during the transfer.
    std::string* Text = nullptr;
    int64_t MaxBytes = 0;
};

size_t WriteToText(char* data, size_t size, size_t count, void* user) {
    RTextSink& sink = *static_cast<RTextSink*>(user);
    const size_t total = size * count;
    // With a bound of 10 and 8 bytes held, 2 more fit and 3 fail; the short return ends the
    // transfer.
    if (static_cast<int64_t>(sink.Text->size() + total) > sink.MaxBytes) return 0;
    sink.Text->append(data, total);
    return total;
}

// libcurl calls this repeatedly during a transfer, also while no data moves; 1 aborts it. A null
// flag means the request cannot be cancelled.
int CancelProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;
}

}  // namespace

bool Vcl_HttpsPost(const String& url, const std::vector<std::string>& headers, const std::string& body,
                   int64_t maxBytes, int32_t timeoutSeconds, const std::atomic<bool>* cancel, RHttpsAnswer& answer) {
    // Clears what an earlier request left, so a reused answer starts empty.
    answer = RHttpsAnswer();
    const QString qurl = Q(url);
    if (!IsHttpsAddress(qurl)) {
        answer.Error = "not an https address";
        answer.Reason = NotHttpsReason;
        return false;
    }
    const TCurl& Api = Curl();
    if (!Api.Ready) {
        answer.Error = "no libcurl";
        answer.Reason = NoCurlReason;
        return false;
    }
    CURL* curl = Api.EasyInit();
    if (!curl) {
        answer.Error = "no HTTP client";
        answer.Reason = TransferFailure(CURLE_FAILED_INIT, 0);
        return false;
    }
    std::string trusted;
    {
        std::lock_guard<std::mutex> lock(trustMutex);
        trusted = trustedCertificates;
    }
    curl_slist* list = nullptr;
    // Each append copies the line and returns the list's head; without headers the list stays
    // null.
    for (const std::string& h : headers) list = Api.SlistAppend(list, h.c_str());
    RTextSink sink{&answer.Body, maxBytes};
    const std::string u = QUrl(qurl).toEncoded().toStdString();
    Api.EasySetopt(curl, CURLOPT_URL, u.c_str());
    Api.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is handed back as the answer, for example Status 307 with a true result, and body
    // and headers go nowhere else.
    Api.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    Api.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    Api.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    SetTransferBounds(curl, trusted, timeoutSeconds, maxBytes);
    Api.EasySetopt(curl, CURLOPT_HTTPHEADER, list);
    // Setting this makes the request a POST. libcurl does not copy the bytes, so body must stay
    // unchanged until the transfer ends.
    Api.EasySetopt(curl, CURLOPT_POSTFIELDS, body.data());
    // Given explicitly so that a body containing zero bytes is sent in full.
    Api.EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Api.EasySetopt(curl, CURLOPT_WRITEFUNCTION, WriteToText);
    Api.EasySetopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress reports are off by default, and CancelProgress would not be called without this.
    Api.EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    Api.EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, CancelProgress);
    // The option carries a plain pointer; CancelProgress turns it back to const and only reads it.
    Api.EasySetopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    const CURLcode code = Api.EasyPerform(curl);
    long status = 0;
    Api.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    Api.EasyCleanup(curl);
    // Freed after the handle, which refers to the list without owning it.
    Api.SlistFreeAll(list);
    if (code != CURLE_OK) {
        answer.Error = Api.EasyStrerror(code);
        // The only write that fails here is a body past its bound.
        answer.Reason = code == CURLE_WRITE_ERROR ? String(TooLargeReason) : TransferFailure(code, status);
        answer.TimedOut = code == CURLE_OPERATION_TIMEDOUT;
        // A part of the body may have arrived before the failure; it is dropped.
        answer.Body.clear();
        return false;
    }
    // Any status counts as an answer, so 404 or 500 also returns true with its body; the caller
    // must check Status.
    answer.Status = static_cast<int32_t>(status);
    return true;
}
