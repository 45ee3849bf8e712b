/*
 * Keeps each key as a section of one ini file, the normalised path being the section name.
 * OpenKey, KeyExists and DeleteKey reload the file before they look. The value methods work on the
 * key that OpenKey made current, and without one they read as empty or return false. Changes are
 * made in memory first and then go through Save, which settles the file's mode before the file is
 * written.
 */
#include "platform/Vcl_Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// "\Software\A\" becomes "Software/A". Letter case stays as given, and a path of slashes alone
// becomes empty, which OpenKey and DeleteKey refuse.
String NormalKey(const String& key) {
    String r = key;
    for (Char& c : r)
        if (c == u'\\') c = u'/';
    while (!r.empty() && r.front() == u'/') r.erase(0, 1);
    while (!r.empty() && r.back() == u'/') r.pop_back();
    return r;
}

// The file exists with mode 0600 before anything is written to it; the atomic replace keeps the
// mode of the file it replaces, so the values are never readable by others, not even briefly.
bool MakeOwnerOnly(const String& fileName) {
    const size_t slash = fileName.rfind(u'/');
    if (slash != String::npos && slash > 0 && !ForceFolders(fileName.substr(0, slash))) return false;
    const std::string name = StringToUtf8(fileName);
    // O_EXCL makes this succeed only for a new file; one that is already there goes on to the mode
    // check below.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return ::close(fd) == 0;
    struct stat st;
    // lstat does not follow links, so a symbolic link is refused like anything else that is no
    // regular file.
    if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Only the owner's bits are kept: 0644 becomes 0600.
    return (st.st_mode & 0077) == 0 || ::chmod(name.c_str(), st.st_mode & 0700) == 0;
}

}  // namespace

TRegistry::TRegistry(const String& fileName)
    : FFileName(fileName), FIni(std::make_unique<TMemIniFile>(fileName)) {}

TRegistry::~TRegistry() = default;

String TRegistry::DefaultFileName() {
    const String folder = ProgramConfigFolder();
    return folder.empty() ? String() : folder + u"/registry.ini";
}

bool TRegistry::OpenKey(const String& key, bool canCreate) {
    FIni->Reload();
    const String k = NormalKey(key);
    if (k.empty()) return false;
    // A refusal leaves the key opened before as the current one.
    if (!canCreate && !FIni->SectionExists(k)) return false;
    FCurrentKey = k;
    return true;
}

void TRegistry::CloseKey() { FCurrentKey.clear(); }

bool TRegistry::KeyExists(const String& key) {
    FIni->Reload();
    return FIni->SectionExists(NormalKey(key));
}

bool TRegistry::DeleteKey(const String& key) {
    const String k = NormalKey(key);
    if (k.empty()) return false;
    FIni->Reload();
    TStringList sections;
    FIni->ReadSections(sections);
    for (int32_t i = 0; i < sections.Count(); ++i) {
        const String& s = sections[i];
        // The added slash keeps siblings apart: deleting "A/B" takes "A/B/C" but not "A/BC".
        if (SameText(s, k) || StartsText(k + u"/", s)) FIni->EraseSection(s);
    }
    // Were the current key kept, a later WriteString would bring the deleted key back.
    if (SameText(FCurrentKey, k) || StartsText(k + u"/", FCurrentKey)) FCurrentKey.clear();
    return Save();
}

String TRegistry::ReadString(const String& name) const {
    if (FCurrentKey.empty()) return String();
    return FIni->ReadString(FCurrentKey, name, String());
}

bool TRegistry::WriteString(const String& name, const String& value) {
    if (FCurrentKey.empty()) return false;
    FIni->WriteString(FCurrentKey, name, value);
    return Save();
}

bool TRegistry::ValueExists(const String& name) const {
    return !FCurrentKey.empty() && FIni->ValueExists(FCurrentKey, name);
}

bool TRegistry::DeleteValue(const String& name) {
    if (FCurrentKey.empty() || !FIni->ValueExists(FCurrentKey, name)) return false;
    FIni->DeleteKey(FCurrentKey, name);
    return Save();
}

bool TRegistry::Save() {
    if (FFileName.empty() || !MakeOwnerOnly(FFileName)) return false;
    return FIni->UpdateFile();
}
