#pragma once
// Downloads over HTTPS, and the SHA-256 digest that checks what was downloaded.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Vcl_Types.h"

// Fetches Url into FileName. Only "https" addresses are fetched, and redirects are followed only
// to "https" addresses, so what arrives is what the named server sent (a checksum published
// there holds). A web page that is only read for display (its title) may also be plain "http":
// AllowHttp, and nothing downloaded that way is ever run or trusted. The body may hold at most MaxBytes bytes: a larger one (announced or as it
// arrives) ends the transfer. The body goes to a new file beside FileName that replaces it only
// when the whole transfer succeeded with a 2xx status; on any failure (no server, another scheme,
// an error status, a body too large, a broken transfer, a timeout) the result is false, FileName
// is as it was and nothing of the body is kept.
// Reason, when given, gets why a failed download failed, in the writer's words (TransferFailure);
// it is emptied on success.
bool Vcl_DownloadFile(const String& url, const String& fileName, int64_t maxBytes, int32_t timeoutSeconds = 60,
                      bool allowHttp = false, String* reason = nullptr);

// A file of PEM certificates that downloads trust instead of the system's (a local test server);
// empty: the system's again.
void Vcl_SetDownloadTrustedCertificates(const String& pemFile);

// Lower-case hexadecimal SHA-256 of a file's bytes; empty when the file cannot be read.
String Vcl_FileSha256(const String& fileName);

// The answer of an HTTPS request: its status and body; Error says why none came (the transfer
// library's words, for a log; never holds a header sent), Reason the same in the writer's words,
// and TimedOut whether the time limit ended it.
struct RHttpsAnswer {
    int32_t Status = 0;
    std::string Body;
    std::string Error;
    String Reason;
    bool TimedOut = false;
};

// Why a server's status is no answer, in the writer's words, with the status ("（HTTP 404）"):
// a redirect (3xx, which the program does not follow for requests), a refusal, a missing file,
// too many requests, a failure of the server.
String HttpStatusReason(int32_t status);

// POSTs Body to an "https" address with the header lines given ("Name: value"). Nothing else
// is reached: no redirect is followed, the certificate and the host name are always verified
// (against the system's store, or the file set by Vcl_SetDownloadTrustedCertificates), and the
// body may hold at most MaxBytes. True with the status and body when an answer came; false on
// another scheme, no server, a refused certificate, a body too large, a timeout, or Cancel set
// (checked while the request runs). Header lines (which may carry a key) are neither logged nor
// put into Error. Safe on any thread.
bool Vcl_HttpsPost(const String& url, const std::vector<std::string>& headers, const std::string& body,
                   int64_t maxBytes, int32_t timeoutSeconds, const std::atomic<bool>* cancel, RHttpsAnswer& answer);
