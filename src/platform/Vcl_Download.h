#pragma once
// Downloads over HTTPS, and the SHA-256 digest that checks what was downloaded.

#include <cstdint>

#include "platform/Vcl_Types.h"

// Fetches Url into FileName. Only "https" addresses are fetched, and redirects are followed only
// to "https" addresses, so what arrives is what the named server sent (a checksum published
// there holds). A web page that is only read for display (its title) may also be plain "http":
// AllowHttp, and nothing downloaded that way is ever run or trusted. The body may hold at most MaxBytes bytes: a larger one (announced or as it
// arrives) ends the transfer. The body goes to a new file beside FileName that replaces it only
// when the whole transfer succeeded with a 2xx status; on any failure (no server, another scheme,
// an error status, a body too large, a broken transfer, a timeout) the result is false, FileName
// is as it was and nothing of the body is kept.
bool Vcl_DownloadFile(const String& url, const String& fileName, int64_t maxBytes, int32_t timeoutSeconds = 60,
                      bool allowHttp = false);

// A file of PEM certificates that downloads trust instead of the system's (a local test server);
// empty: the system's again.
void Vcl_SetDownloadTrustedCertificates(const String& pemFile);

// Lower-case hexadecimal SHA-256 of a file's bytes; empty when the file cannot be read.
String Vcl_FileSha256(const String& fileName);
