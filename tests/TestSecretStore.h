#pragma once
// A secret store for tests: the secrets in a map, every read and write succeeding. Put in place
// of the user's store with SetUserSecretStore (settings/All_Registry.h).

#include <map>
#include <utility>
#include <vector>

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

// A store that answers reads without waiting only when the test says so (AnswerReads), as a
// locked desktop store answers once the user has typed its password, or never. A read that
// waits for the answer is counted (WaitedReads) and fails, as a wait that gives up would.
class TLateSecretStore : public TMapSecretStore {
public:
    TSecretReadResult ReadSecret(const String& Name, String& Value) override {
        (void)Name;
        ++WaitedReads;
        Value.clear();
        return srFailed;
    }
    void ReadSecretLater(const String& Name, TSecretReadDone Done) override { Pending.emplace_back(Name, std::move(Done)); }
    // Answers every read asked for so far from the map.
    void AnswerReads() {
        auto Reads = std::move(Pending);
        Pending.clear();
        for (auto& [Name, Done] : Reads) {
            String Value;
            const TSecretReadResult Result = TMapSecretStore::ReadSecret(Name, Value);
            Done(Result, Value);
        }
    }
    int WaitedReads = 0;
    std::vector<std::pair<String, TSecretReadDone>> Pending;
};
