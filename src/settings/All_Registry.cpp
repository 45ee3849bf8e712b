#include "settings/All_Registry.h"

#include <memory>
#include <set>

#include "base/All_File.h"
#include "base/Unit_Ango.h"
#include "platform/Vcl_Registry.h"

namespace {

TSecretStore* installedStore = nullptr;

// The keys the last reading found but could not read; an empty field must not drop them.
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
    static std::unique_ptr<TSecretStore> chosen = [] {
        std::unique_ptr<TSecretStore> Store = NewDesktopSecretStore(All_AppName());
        return Store ? std::move(Store) : NewFileSecretStore(DefaultSecretFileName());
    }();
    return *chosen;
}

bool UserSecretsInOwnerOnlyFile() { return !UserSecretStore().IsDesktopStore(); }

void SetUserSecretStore(TSecretStore* Store) {
    installedStore = Store;
    UnreadableSecrets().clear();
}

RUserInfo ReadUserInfo(RUserInfoReport* Report) {
    RUserInfo Info;
    Info.Init();
    TSecretStore& Store = UserSecretStore();
    if (Report) Report->SecretsInOwnerOnlyFile = !Store.IsDesktopStore();
    {
        TRegistry Registry;
        if (Registry.OpenKey(UserInfoRegistryKey(), true)) {
            const String Mail = Registry.ReadString(UserMailaddressValueName);
            if (!Mail.empty()) Info.UserMailaddressText = DecodeAngoText(Mail);
            Registry.CloseKey();
        }
    }
    for (const RSecretField& Secret : SecretFields) {
        String Value;
        switch (Store.ReadSecret(Secret.Name, Value)) {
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
    return Result;
}
