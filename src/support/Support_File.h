#pragma once
// The tool's two inputs (the body file and the settings file) are read the same way: through one
// opened descriptor that never waits (a FIFO in its place does not hold the tool), a regular
// file only, within a size bound, with the file's status as it was read.

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "platform/Vcl_Types.h"

enum TSupportFileRead : int32_t { sfOk, sfMissing, sfUnreadable, sfTooBig };

TSupportFileRead ReadSupportFile(const String& fileName, int64_t maxBytes, std::string& bytes, struct stat& status);
