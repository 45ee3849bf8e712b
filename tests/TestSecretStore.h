#pragma once
// A secret store for tests: the secrets in a map, every read and write succeeding. Put in place
// of the user's store with SetUserSecretStore (settings/All_Registry.h).

#include <map>

#include "platform/Vcl_SecretStore.h"

class TMapSecretStore : public TSecretStore {
public:
    bool IsDesktopStore() const override { return true; }
    TSecretReadResult ReadSecret(const String& Name, String& Value) override {
        const auto Found = Secrets.find(Name);
        Value = Found == Secrets.end() ? String() : Found->second;
        return Found == Secrets.end() ? srMissing : srFound;
    }
    bool WriteSecret(const String& Name, const String& Value) override {
        Secrets[Name] = Value;
        return true;
    }
    bool DeleteSecret(const String& Name) override {
        Secrets.erase(Name);
        return true;
    }
    std::map<String, String> Secrets;
};
