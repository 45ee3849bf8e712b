#pragma once
// TMemIniFile: an ini file held whole in memory and written whole.
//
// On disk: UTF-16 little-endian with a byte-order mark, "[Section]" header lines, "Key=Value"
// lines and an empty line after each section. Reading also takes UTF-16 BE and UTF-8 with or
// without a mark (and CP932 when the bytes are not UTF-8). Lines are trimmed and blanks around
// the first "=" removed; empty lines, lines starting with ";" and lines before the first
// section are dropped.
//
// Section and key names are compared without regard to the case of the ASCII letters; sections
// and keys keep the order in which they were first written; a key that is written again keeps
// its place. Any value, key or section name reads back exactly as written: one that the line
// form would change (a line break, a control character or blank at either end, a key holding "="
// or beginning with ";" or "[") is stored in an escaped form (see Vcl_IniFile.cpp).
//
// Deleting a key and writing it again (it then moves to the end of its section) takes constant
// time: a section's key index stays valid across deletes and writes.
//
// Loading finds the sections only; a section's keys are read from the file's text (kept once)
// as far as a look-up needs, with the same results as reading the whole file at once. Reads
// therefore change the object's inner state: one object is not for several threads at once.
//
// Nothing reaches the disk until UpdateFile, which replaces the file atomically.
//
// Reading is safe for any name: only a regular file is read (a FIFO, a device, a socket or a
// folder in its place is left alone; opening never waits), and only up to a size bound (64 MiB
// unless the owner gives another) and IniFileMaxLines lines. A file that cannot be read leaves
// the object empty and says why in LoadResult; the owner decides what to tell and must not
// write over such a file.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Vcl_Types.h"

class TStringList;

// How the last load went: ilMissing is no failure (a first start has no file yet).
enum TIniLoadResult : int32_t { ilOk, ilMissing, ilNoPermission, ilNotRegular, ilTooBig, ilFailed };

// The application ini file holds every style and list: its bound is generous.
inline constexpr int64_t IniFileMaxBytes = 64ll << 20;
// And at most this many lines (a line held in memory costs a few hundred bytes).
inline constexpr size_t IniFileMaxLines = 2000000;

class TMemIniFile {
public:
    // Loads FileName when it exists and can be read; otherwise starts empty.
    explicit TMemIniFile(const String& fileName, int64_t maxBytes = IniFileMaxBytes);
    ~TMemIniFile();
    TMemIniFile(const TMemIniFile&) = delete;
    TMemIniFile& operator=(const TMemIniFile&) = delete;

    const String& FileName() const;
    // Reads the file again, dropping what is in memory; false when it cannot be read
    // (the contents are then empty; a missing file counts as read).
    bool Reload();
    TIniLoadResult LoadResult() const;
    // The file exists but could not be read: its contents are unknown to this object.
    bool LoadFailed() const { return LoadResult() != ilOk && LoadResult() != ilMissing; }
    // The file read has a byte-order mark but breaks off inside a character, or holds bytes the
    // mark's form cannot hold (a file cut short in transfer): what it says is read as far as it
    // goes, with U+FFFD in place of the broken character.
    bool TextDamaged() const;

    // A missing key gives Default; a key with an empty value gives the empty text.
    String ReadString(const String& section, const String& ident, const String& def) const;
    void WriteString(const String& section, const String& ident, const String& value);
    // A value that is no decimal integer gives Default.
    int32_t ReadInteger(const String& section, const String& ident, int32_t def) const;
    void WriteInteger(const String& section, const String& ident, int32_t value);
    // Any integer other than 0 is true; written as "1" or "0".
    bool ReadBool(const String& section, const String& ident, bool def) const;
    void WriteBool(const String& section, const String& ident, bool value);

    // Fill Strings (cleared first): the keys of a section, the section names, or the
    // "Key=Value" lines of a section.
    void ReadSection(const String& section, TStringList& strings) const;
    void ReadSections(TStringList& strings) const;
    void ReadSectionValues(const String& section, TStringList& strings) const;
    // A section exists when it holds at least one key.
    bool SectionExists(const String& section) const;
    bool ValueExists(const String& section, const String& ident) const;
    void EraseSection(const String& section);
    void DeleteKey(const String& section, const String& ident);
    void Clear();

    // The file's text as it would be written (without the byte-order mark).
    String FileText() const;
    // Replaces what is in memory by Text read as the file's contents (FileText's inverse).
    void SetFileText(const String& text);
    // Writes the whole file (a new file renamed over the old one); false when that failed,
    // the old file then being unchanged, and Error (when given) says why as a system error
    // number. A file its own reader would refuse (past the size bound or IniFileMaxLines lines)
    // is not written: EFBIG.
    bool UpdateFile(int* error = nullptr) const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};
