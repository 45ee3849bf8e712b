// - `All_Registry` (user information): the mail address is "Data1" of the owner-only registry key
//   "Software/VlProject/" + program name, in the scrambled form; an address the scrambler cannot
//   give back unchanged (non-ASCII, blank, quotes) is refused and reported. The two AI keys are the
//   secrets "Data20"/"Data21" of `UserSecretStore()`. Writing: an empty field deletes the stored
//   value, except a key the last reading could not read (it stays untouched); a stored key is read
//   back and, when it does not come back equal, removed and reported. `RUserInfoReport` carries the
//   messages (Japanese) and `SecretsInOwnerOnlyFile`; `UserSecretsInOwnerOnlyFile()` says where the
//   keys live. Tests install a stand-in store with `SetUserSecretStore`.

#include "settings/All_Registry.h"

#include <iterator>
#include <memory>
#include <set>

#include "base/All_File.h"
#include "base/Unit_Ango.h"
#include "platform/Vcl_Registry.h"

namespace {

TSecretStore* installedStore = nullptr;

// The store chosen for this user (the desktop's or the owner-only file), once chosen.
std::unique_ptr<TSecretStore>& ChosenStore() {
    static std::unique_ptr<TSecretStore> chosen;
    return chosen;
}

// Counts store replacements and deletions: an answer asked for before one is dropped.
int secretGeneration = 0;

// The keys the last reading found but could not read, or that were not read yet; an empty field
// must not drop them.
std::set<String>& UnreadableSecrets() {
    static std::set<String> names;
    return names;
}

struct RSecretField {
    const Char* Name;
    const Char* Label;  // as the user knows the service
    String RUserInfo::*Field;
};

const RSecretField SecretFields[] = {
    {ChatGptApiKeyValueName, u"ChatGPT", &RUserInfo::ChatGptApiKeyText},
    {GeminiApiKeyValueName, u"Gemini", &RUserInfo::GeminiApiKeyText},
};

void Report(RUserInfoReport* Report, const String& Problem) {
    if (Report) Report->Problems.push_back(Problem);
}

}  // namespace

String UserInfoRegistryKey() { return u"Software/VlProject/" + All_AppName(); }

TSecretStore& UserSecretStore() {
    if (installedStore) return *installedStore;
    std::unique_ptr<TSecretStore>& Chosen = ChosenStore();
    if (!Chosen) Chosen = NewDesktopSecretStore(All_AppName());
    if (!Chosen) Chosen = NewFileSecretStore(DefaultSecretFileName());
    return *Chosen;
}

bool UserSecretsInOwnerOnlyFile() { return !UserSecretStore().IsDesktopStore(); }

void SetUserSecretStore(TSecretStore* Store) {
    installedStore = Store;
    ++secretGeneration;
    UnreadableSecrets().clear();
}

namespace {

// Both keys from Store without waiting; the answers are taken only while nothing replaced the
// store or deleted the keys.
void ReadKeysLater(TSecretStore& Store, std::function<void(const RUserInfo&)> Done) {
    struct RPending {
        RUserInfo Keys;
        int Left = static_cast<int>(std::size(SecretFields));
        std::function<void(const RUserInfo&)> Done;
    };
    auto Pending = std::make_shared<RPending>();
    Pending->Done = std::move(Done);
    const int Generation = secretGeneration;
    for (const RSecretField& Secret : SecretFields) {
        Store.ReadSecretLater(Secret.Name, [Pending, Generation, &Secret](TSecretReadResult Result, const String& Value) {
            if (Generation != secretGeneration) return;
            switch (Result) {
            case srFound:
                Pending->Keys.*Secret.Field = Value;
                UnreadableSecrets().erase(Secret.Name);
                break;
            case srMissing: UnreadableSecrets().erase(Secret.Name); break;
            case srFailed: UnreadableSecrets().insert(Secret.Name); break;
            }
            if (--Pending->Left == 0) Pending->Done(Pending->Keys);
        });
    }
}

}  // namespace

void ReadUserSecretsLater(std::function<void(const RUserInfo& Keys)> Done) {
    if (installedStore || ChosenStore()) {
        ReadKeysLater(UserSecretStore(), std::move(Done));
        return;
    }
    const int Generation = secretGeneration;
    OpenDesktopSecretStoreLater(All_AppName(), [Generation, Done = std::move(Done)](std::unique_ptr<TSecretStore> Store) {
        // A store chosen in between (a key the user stored meanwhile) stays.
        if (!installedStore && !ChosenStore()) ChosenStore() = Store ? std::move(Store) : NewFileSecretStore(DefaultSecretFileName());
        if (Generation == secretGeneration) ReadKeysLater(UserSecretStore(), Done);
    });
}

RUserInfo ReadUserInfo(RUserInfoReport* Report, bool WithSecrets) {
    RUserInfo Info;
    Info.Init();
    if (!WithSecrets) {
        for (const RSecretField& Secret : SecretFields) UnreadableSecrets().insert(Secret.Name);
    }
    TSecretStore* Store = WithSecrets ? &UserSecretStore() : nullptr;
    if (Report && Store) Report->SecretsInOwnerOnlyFile = !Store->IsDesktopStore();
    {
        TRegistry Registry;
        if (Registry.OpenKey(UserInfoRegistryKey(), true)) {
            const String Mail = Registry.ReadString(UserMailaddressValueName);
            if (!Mail.empty()) Info.UserMailaddressText = DecodeAngoText(Mail);
            Registry.CloseKey();
        }
    }
    for (const RSecretField& Secret : SecretFields) {
        if (!Store) break;
        String Value;
        switch (Store->ReadSecret(Secret.Name, Value)) {
        case srFound:
            Info.*Secret.Field = Value;
            UnreadableSecrets().erase(Secret.Name);
            break;
        case srMissing: UnreadableSecrets().erase(Secret.Name); break;
        case srFailed:
            UnreadableSecrets().insert(Secret.Name);
            ::Report(Report, String(Secret.Label) + u"のAPIキーを読み出せませんでした。保存されている値はそのまま残しています。");
            break;
        }
    }
    return Info;
}

bool WriteUserInfo(const RUserInfo& UserInfo, RUserInfoReport* Report) {
    bool Result = true;
    TSecretStore& Store = UserSecretStore();
    if (Report) Report->SecretsInOwnerOnlyFile = !Store.IsDesktopStore();
    {
        TRegistry Registry;
        const String& Mail = UserInfo.UserMailaddressText;
        if (!Registry.OpenKey(UserInfoRegistryKey(), true)) {
            Result = false;
            ::Report(Report, u"ユーザー情報を保存できませんでした。");
        } else if (Mail.empty()) {
            if (Registry.ValueExists(UserMailaddressValueName) && !Registry.DeleteValue(UserMailaddressValueName)) {
                Result = false;
                ::Report(Report, u"メールアドレスを削除できませんでした。");
            }
        } else if (DecodeAngoText(EncodeAngoText(Mail)) != Mail) {
            // The scrambler knows printable ASCII only; anything else would come back changed.
            Result = false;
            ::Report(Report, u"メールアドレスに保存できない文字が含まれています。");
        } else if (!Registry.WriteString(UserMailaddressValueName, EncodeAngoText(Mail))) {
            Result = false;
            ::Report(Report, u"メールアドレスを保存できませんでした。");
        }
    }
    for (const RSecretField& Secret : SecretFields) {
        const String& Value = UserInfo.*Secret.Field;
        const String Label = Secret.Label;
        if (Value.empty()) {
            if (UnreadableSecrets().count(Secret.Name)) continue;
            if (!Store.DeleteSecret(Secret.Name)) {
                Result = false;
                ::Report(Report, Label + u"のAPIキーを削除できませんでした。");
            }
            continue;
        }
        String Back;
        if (Store.WriteSecret(Secret.Name, Value) && Store.ReadSecret(Secret.Name, Back) == srFound && Back == Value) {
            UnreadableSecrets().erase(Secret.Name);
            continue;
        }
        Result = false;
        // A copy that does not come back as written is of no use and must not be taken for the key.
        Store.DeleteSecret(Secret.Name);
        UnreadableSecrets().erase(Secret.Name);
        ::Report(Report, Label + u"のAPIキーを保存できませんでした。もう一度入力してください。");
    }
    return Result;
}

bool DeleteUserInfo() {
    bool Result = true;
    {
        TRegistry Registry;
        if (Registry.KeyExists(UserInfoRegistryKey())) Result = Registry.DeleteKey(UserInfoRegistryKey());
    }
    for (const RSecretField& Secret : SecretFields) Result = UserSecretStore().DeleteSecret(Secret.Name) && Result;
    UnreadableSecrets().clear();
    ++secretGeneration;
    return Result;
}
