#pragma once
// TRegFile: a registry export file of the desktop read into memory: the keys it holds, each with
// its typed values. It stands in for reading another program's registry keys, which on this
// system are only ever found in such a file (the user exported them on the desktop they came
// from).
//
// Form read:
//   - Encoding: by the byte-order mark (UTF-16 LE is what the editor of version 5.00 writes;
//     UTF-8 and UTF-16 BE too), else UTF-8 when the bytes are valid UTF-8 (a file saved again
//     by a text editor), else the older ANSI form, read as code page 932.
//   - The first line that is not blank names the form: "Windows Registry Editor Version 5.00"
//     or "REGEDIT4"; anything else is not an export file.
//   - "[path]" starts a key; "[-path]" removes a key read before it, with the keys under it.
//     Paths keep "\" as written; keys and value names are compared without regard to case
//     (ASCII letters, as the desktop's registry does for these names).
//   - Values: "name"=... or @=... (the key's default value, name empty). "\\" and "\"" are the
//     escapes of names and texts. "text" is a text; dword:XXXXXXXX a DWORD; hex:.. raw bytes;
//     hex(N):.. bytes of type N (qword, expandable and multi texts kept as their bytes);
//     "-" removes the value. A value line ending in "\" continues on the next line.
//   - Lines starting with ";" are comments. A value line that cannot be read is kept as a value
//     of type rvtInvalid, so a reader that needs it finds out instead of reading a default.
// Reading is bounded: a file over RegFileMaxBytes is refused (an export of one program's keys is
// a few hundred kilobytes at most).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Vcl_Types.h"

inline constexpr int64_t RegFileMaxBytes = 64ll << 20;

// The registry's value types by their numbers; rvtInvalid marks a line that could not be read.
enum TRegValueType : int32_t {
    rvtNone = 0,
    rvtString = 1,
    rvtExpandString = 2,
    rvtBinary = 3,
    rvtDWord = 4,
    rvtDWordBigEndian = 5,
    rvtMultiString = 7,
    rvtQWord = 11,
    rvtInvalid = -1
};

struct RRegValue {
    String Name;
    int32_t Type = rvtInvalid;  // TRegValueType, or another number a hex(N) form gave
    String Text;                // rvtString (a hex(1) form too: its text up to the null)
    uint32_t DWord = 0;         // rvtDWord
    TBytes Bytes;               // every hex form
};

struct RRegKey {
    String Path;  // as written, without the brackets
    std::vector<RRegValue> Values;

    // Null when the key has no value of that name (case ignored).
    const RRegValue* FindValue(const String& Name) const;
};

class TRegFile {
public:
    // False, with the file's keys dropped, when the file cannot be read or is not an export
    // file; ErrorMessage (when given) then says why, in one Japanese sentence (the caller names
    // the file). Only a regular file is read, and it is opened without waiting.
    bool LoadFromFile(const String& FileName, String* ErrorMessage = nullptr);
    bool LoadFromBytes(const TBytes& Bytes, String* ErrorMessage = nullptr);
    // The text of a whole file (the encoding already undone).
    bool LoadFromText(const String& Text, String* ErrorMessage = nullptr);

    // Null when the file holds no key of that path (case ignored; "/" may stand for "\").
    const RRegKey* FindKey(const String& Path) const;
    const std::vector<RRegKey>& Keys() const { return FKeys; }

private:
    std::vector<RRegKey> FKeys;
    std::unordered_map<String, size_t> FIndex;  // the look-up form of each key's path: its position
};
