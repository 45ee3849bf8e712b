/*
 * Runs the storing and reading of user info against two places at once: the registry file in a
 * scratch folder, and a map that takes the place of the secret store. The fixture points
 * XDG_CONFIG_HOME at the folder and installs its store before a test touches ReadUserInfo,
 * WriteUserInfo or DeleteUserInfo. A test then steers the store by filling its name sets or
 * switching its desktop flag, and checks the map, the file and the problems in the report.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <map>
#include <set>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "base/Unit_Ango.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_Registry.h"
#include "platform/Vcl_String.h"
#include "settings/All_Registry.h"

namespace {

// A stand-in secret store: a map, with names that fail to read or that come back changed.
class TStandInStore : public TSecretStore {
public:
    bool IsDesktopStore() const override { return Desktop; }
    // Unreadable is asked before the map, so a name can hold a secret and still fail to read. That
    // keeps srFailed apart from srMissing. Value is emptied first, so both of these results hand
    // back an empty string.
    TSecretReadResult ReadSecret(const String& Name, String& Value) override {
        Value.clear();
        if (Unreadable.count(Name)) return srFailed;
        const auto Found = Secrets.find(Name);
        if (Found == Secrets.end()) return srMissing;
        Value = Found->second;
        return srFound;
    }
    // Claims success even for a name in Garbling, where u"gm-other" is stored as u"gm-other?". The
    // damage shows only to a caller that reads the secret back and compares.
    bool WriteSecret(const String& Name, const String& Value) override {
        Secrets[Name] = Garbling.count(Name) ? Value + u"?" : Value;
        return true;
    }
    bool DeleteSecret(const String& Name) override {
        Secrets.erase(Name);
        return true;
    }
    bool Desktop = true;
    std::map<String, String> Secrets;
    std::set<String> Unreadable, Garbling;
};

class AllRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        const char* old = ::getenv("XDG_CONFIG_HOME");
        // The optional keeps an unset variable apart from one set to an empty string, so TearDown
        // can restore either state.
        saved = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        SetUserSecretStore(&store);
    }
    void TearDown() override {
        // The store is a member of the fixture, so the pointer handed over in SetUp must be gone
        // before the fixture is destroyed.
        SetUserSecretStore(nullptr);
        if (saved) ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }
    RUserInfo Info(const String& Mail, const String& ChatGpt, const String& Gemini) {
        RUserInfo info;
        info.UserMailaddressText = Mail;
        info.ChatGptApiKeyText = ChatGpt;
        info.GeminiApiKeyText = Gemini;
        return info;
    }
    const TempFolder folder{"vellumo-registry-"};
    std::optional<std::string> saved;
    TStandInStore store;
};

}  // namespace

TEST_F(AllRegistry, StoredClearedAndReadBack) {
    RUserInfo first = ReadUserInfo();
    EXPECT_TRUE(first.UserMailaddressText.empty() && first.ChatGptApiKeyText.empty() && first.GeminiApiKeyText.empty());

    RUserInfoReport report;
    ASSERT_TRUE(WriteUserInfo(Info(u"neko@example.jp", u"sk-abc", u"gm-xyz"), &report));
    EXPECT_TRUE(report.Problems.empty());
    RUserInfo back = ReadUserInfo();
    EXPECT_EQ(back.UserMailaddressText, u"neko@example.jp");
    EXPECT_EQ(back.ChatGptApiKeyText, u"sk-abc");
    EXPECT_EQ(back.GeminiApiKeyText, u"gm-xyz");

    // The registry is an owner-only file holding the address scrambled and no key at all.
    const String registry = TRegistry::DefaultFileName();
    struct stat st {};
    ASSERT_EQ(::stat(StringToUtf8(registry).c_str(), &st), 0);
    // The mask leaves out the file type bits of st_mode; 0600 is read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    TMemIniFile ini(registry);
    EXPECT_EQ(ini.ReadString(UserInfoRegistryKey(), u"Data1", u""), EncodeAngoText(u"neko@example.jp"));
    EXPECT_FALSE(ini.ValueExists(UserInfoRegistryKey(), u"Data20"));
    // The whole text is searched, so the key would be found under whatever section or name it had
    // landed.
    EXPECT_EQ(ini.FileText().find(u"sk-abc"), String::npos);

    // Clearing a field deletes what was stored.
    ASSERT_TRUE(WriteUserInfo(Info(u"", u"", u"gm-xyz")));
    back = ReadUserInfo();
    EXPECT_EQ(back.UserMailaddressText, u"");
    EXPECT_EQ(back.ChatGptApiKeyText, u"");
    EXPECT_EQ(back.GeminiApiKeyText, u"gm-xyz");
    // An entry kept with an empty value would read back just the same, so the map itself is asked.
    EXPECT_EQ(store.Secrets.count(ChatGptApiKeyValueName), 0u);

    ASSERT_TRUE(DeleteUserInfo());
    back = ReadUserInfo();
    EXPECT_EQ(back.GeminiApiKeyText, u"");
    EXPECT_TRUE(store.Secrets.empty());
}

TEST_F(AllRegistry, KeysThatCannotBeReadOrStoredAreReportedAndNeverKeptCorrupted) {
    store.Secrets[ChatGptApiKeyValueName] = u"sk-stored";
    store.Unreadable.insert(ChatGptApiKeyValueName);
    RUserInfoReport report;
    RUserInfo info = ReadUserInfo(&report);
    EXPECT_EQ(info.ChatGptApiKeyText, u"");
    ASSERT_EQ(report.Problems.size(), 1u);
    EXPECT_NE(report.Problems[0].find(u"ChatGPT"), String::npos);
    // Writing the other fields leaves the key it could not read as it is.
    info.GeminiApiKeyText = u"gm-new";
    // The key's field in info is empty only because its read failed. An empty field otherwise
    // deletes the stored secret, as the first test shows, so the two cases must be told apart
    // here.
    EXPECT_TRUE(WriteUserInfo(info));
    EXPECT_EQ(store.Secrets[ChatGptApiKeyValueName], u"sk-stored");

    // A key that does not come back as written is reported and removed.
    store.Garbling.insert(GeminiApiKeyValueName);
    // A fresh report, so that the single problem counted below belongs to this write alone.
    report = RUserInfoReport();
    EXPECT_FALSE(WriteUserInfo(Info(u"", u"", u"gm-other"), &report));
    // The store reported success but gives back u"gm-other?"; the entry is to be deleted, and the
    // earlier u"gm-new" does not come back in its place.
    EXPECT_EQ(store.Secrets.count(GeminiApiKeyValueName), 0u);
    EXPECT_EQ(report.Problems.size(), 1u);

    // An address the scrambler cannot give back is not stored.
    report = RUserInfoReport();
    EXPECT_FALSE(WriteUserInfo(Info(u"ねこ@example.jp", u"", u""), &report));
    EXPECT_EQ(ReadUserInfo().UserMailaddressText, u"");
}

TEST_F(AllRegistry, TheReportSaysWhereTheKeysLive) {
    for (const bool desktop : {true, false}) {
        store.Desktop = desktop;
        RUserInfoReport report;
        ReadUserInfo(&report);
        // The report filled by a read and the direct question must give the same answer in both
        // states of the store.
        EXPECT_EQ(report.SecretsInOwnerOnlyFile, !desktop);
        EXPECT_EQ(UserSecretsInOwnerOnlyFile(), !desktop);
    }
}
