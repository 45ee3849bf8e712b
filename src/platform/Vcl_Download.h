#pragma once
// Downloads over HTTP and HTTPS, and the SHA-256 digest that checks what was downloaded.

#include <cstdint>

#include "platform/Vcl_Types.h"

// Fetches Url into FileName. The body goes to a new file beside FileName that replaces it only
// when the whole transfer succeeded with a 2xx status; on any failure (no server, an error
// status, a broken transfer, a timeout) the result is false and FileName is as it was.
// Only "http" and "https" addresses are fetched; redirects are followed between those two.
bool Vcl_DownloadFile(const String& url, const String& fileName, int32_t timeoutSeconds = 60);

// Lower-case hexadecimal SHA-256 of a file's bytes; empty when the file cannot be read.
String Vcl_FileSha256(const String& fileName);
