#pragma once
// TRegistry: the user's registry key of the desktop, as a file only its owner can read.
//
// Keys are paths such as "Software/VlProject/Vellumo3" ("\" is taken as "/"; compared without
// regard to ASCII case); each key holds named string values. Everything lives in one ini file,
// by default <user config folder>/Vellumo3/registry.ini, created with mode 0600 and put back to
// 0600 when found wider. Every write reaches the disk at once (through an atomic replace).

#include <memory>

#include "platform/Vcl_Types.h"

class TMemIniFile;

class TRegistry {
public:
    explicit TRegistry(const String& fileName = DefaultFileName());
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    static String DefaultFileName();

    // Makes Key the current key; without CanCreate a key that holds no value cannot be opened.
    bool OpenKey(const String& key, bool canCreate);
    void CloseKey();
    bool KeyExists(const String& key);
    // Deletes the key with its values and every key under it.
    bool DeleteKey(const String& key);

    // Values of the current key; a missing value reads as the empty text.
    String ReadString(const String& name) const;
    bool WriteString(const String& name, const String& value);
    bool ValueExists(const String& name) const;
    bool DeleteValue(const String& name);

private:
    bool Save();

    String FFileName;
    String FCurrentKey;
    std::unique_ptr<TMemIniFile> FIni;
};
