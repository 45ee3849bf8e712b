/*
 * Takes the file-backed secret store through one key's life in a scratch folder: missing, written,
 * read back, deleted, with a damaged neighbour entry on the way. All steps share one store and one
 * file, so their order matters.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestFiles.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Registry.h"
#include "platform/Vcl_SecretStore.h"
#include "platform/Vcl_String.h"

namespace {

// Gives 0 when stat fails, so a file that was never made cannot pass the 0600 check.
mode_t ModeOf(const String& name) {
    struct stat st {};
    return ::stat(StringToUtf8(name).c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

}  // namespace

TEST(VclSecretStore, OwnerOnlyFileKeepsSecretsFromOthersAndFromTheEye) {
    const TempFolder folder("vellumo-secrets-");
    const String name = folder.Name() + u"/config/secrets.ini";
    auto store = NewFileSecretStore(name);
    EXPECT_FALSE(store->IsDesktopStore());
    // Starts non-empty so that the check below shows a miss clearing the caller's value.
    String value = u"left over";
    EXPECT_EQ(store->ReadSecret(u"Data20", value), srMissing);
    EXPECT_EQ(value, u"");

    const String key = u"sk-proj-鍵=;\"x\r\n";
    ASSERT_TRUE(store->WriteSecret(u"Data20", key));
    EXPECT_EQ(ModeOf(name), 0600u);
    TBytes bytes;
    ASSERT_TRUE(ReadFileBytes(name, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("sk-proj"), std::string::npos);
    EXPECT_EQ(store->ReadSecret(u"Data20", value), srFound);
    EXPECT_EQ(value, key);

    // A value that is no longer what the store wrote is reported, never guessed at.
    {
        TRegistry registry(name);
        ASSERT_TRUE(registry.OpenKey(u"Secrets", false));
        ASSERT_TRUE(registry.WriteString(u"Data21", u"not base64 !"));
    }
    EXPECT_EQ(store->ReadSecret(u"Data21", value), srFailed);

    EXPECT_TRUE(store->DeleteSecret(u"Data20"));
    // Deleting a key that is already gone counts as success too.
    EXPECT_TRUE(store->DeleteSecret(u"Data20"));
    EXPECT_EQ(store->ReadSecret(u"Data20", value), srMissing);
}
