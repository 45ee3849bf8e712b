#pragma once
// ZIP archives (over libzip) and a check that a text is well-formed XML.
//
// An archive from outside (a DOCX template a user put beside the program) is outside input: an
// extraction writes only below its target folder, refuses entry names that would lead elsewhere
// and counts the bytes it inflates against stated bounds instead of trusting the sizes the
// archive's headers claim.

#include <cstdint>

#include "platform/Vcl_Types.h"

struct RZipLimits {
    int64_t MaxEntrySize = int64_t{256} << 20;  // bytes one entry may inflate to
    int64_t MaxTotalSize = int64_t{1} << 30;    // bytes all entries together
    int32_t MaxEntryCount = 10000;
};

// Extracts every entry of ZipFile below Folder (created when missing). Refuses, and then returns
// false with the reason in Error (Japanese, for the writer), an archive that cannot be read, an
// entry named with "..", an absolute, drive or backslash name, an entry that is a link or a device,
// an entry that inflates past the bounds or past the size its header states, and more entries than
// the bound. What was extracted before a refusal stays below Folder for the caller to remove.
bool ZipExtract(const String& ZipFile, const String& Folder, String& Error, const RZipLimits& Limits = RZipLimits());

// Packs the files and folders below Folder (names relative to it, deflated; links are left out)
// into ZipFile, written by WriteFileAtomic (platform/Vcl_File.h) as every file of the writer's is:
// a failure leaves an existing ZipFile as it was, its owner, group, mode and links are kept, and a
// read-only ZipFile is refused. False with Error on failure; when writing ZipFile failed,
// ErrorNumber (when given) holds the system's error number, else 0.
bool ZipPackFolder(const String& Folder, const String& ZipFile, String& Error, int* ErrorNumber = nullptr);

// Whether Utf8 is one well-formed XML document.
bool IsWellFormedXml(const std::string& Utf8);
