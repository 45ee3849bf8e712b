/*
 * Checks that registry values written through one TRegistry object can be read by a later one on
 * the same file, and that writing leaves the file with mode 0600. The fixture gives each test a
 * temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "TestFiles.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Registry.h"
#include "platform/Vcl_String.h"

namespace {

class VclRegistry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path.empty()); }
    mode_t Mode() const {
        struct stat st;
        // A file that can't be examined gives 0, so a missing file fails the comparison with 0600.
        return ::stat(StringToUtf8(file).c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    // The order of these fields matters: dir is built from folder, and file from dir.
    const TempFolder folder{"vellumo-reg-"};
    const String dir = folder.Name();
    const String file = dir + u"/Vellumo3/registry.ini";
};

}  // namespace

TEST_F(VclRegistry, ValuesPersistInAnOwnerOnlyFile) {
    {
        TRegistry reg(file);
        // With false a missing key is not created and the call fails; with true it is created.
        EXPECT_FALSE(reg.OpenKey(u"Software\\VlProject\\Vellumo3", false));
        ASSERT_TRUE(reg.OpenKey(u"Software\\VlProject\\Vellumo3", true));
        EXPECT_EQ(reg.ReadString(u"Data1"), u"");
        ASSERT_TRUE(reg.WriteString(u"Data1", u"秘密 value"));
        ASSERT_TRUE(reg.WriteString(u"Data20", u"key"));
    }
    EXPECT_EQ(Mode(), 0600u);
    // The first object is gone by now, so these values come from the file.
    TRegistry reg(file);
    EXPECT_TRUE(reg.KeyExists(u"software/vlproject/VELLUMO3"));
    ASSERT_TRUE(reg.OpenKey(u"Software/VlProject/Vellumo3", false));
    EXPECT_EQ(reg.ReadString(u"Data1"), u"秘密 value");
    EXPECT_TRUE(reg.DeleteValue(u"Data20"));
    EXPECT_FALSE(reg.ValueExists(u"Data20"));
    EXPECT_FALSE(reg.DeleteValue(u"Data20"));

    ASSERT_TRUE(reg.OpenKey(u"Software/VlProject/Vellumo3/Sub", true));
    ASSERT_TRUE(reg.WriteString(u"x", u"1"));
    ASSERT_TRUE(reg.OpenKey(u"Software/VlProject/Other", true));
    ASSERT_TRUE(reg.WriteString(u"y", u"2"));
    // The path counts from the root, although Other is the open key; the subkey Sub goes too.
    EXPECT_TRUE(reg.DeleteKey(u"Software\\VlProject\\Vellumo3"));
    EXPECT_FALSE(reg.KeyExists(u"Software/VlProject/Vellumo3"));
    EXPECT_FALSE(reg.KeyExists(u"Software/VlProject/Vellumo3/Sub"));
    EXPECT_TRUE(reg.KeyExists(u"Software/VlProject/Other"));
    EXPECT_EQ(Mode(), 0600u);
}

TEST_F(VclRegistry, WiderPermissionsAreNarrowedOnWriting) {
    ASSERT_TRUE(ForceFolders(dir + u"/Vellumo3"));
    // The file holds just a UTF-16 LE byte order mark, so it exists before the registry first
    // writes to it.
    ASSERT_TRUE(WriteFileAtomic(file, TBytes{0xFF, 0xFE}));
    ASSERT_EQ(::chmod(StringToUtf8(file).c_str(), 0644), 0);
    TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey(u"K", true));
    ASSERT_TRUE(reg.WriteString(u"v", u"1"));
    EXPECT_EQ(Mode(), 0600u);
    reg.CloseKey();
    EXPECT_FALSE(reg.WriteString(u"v", u"2")) << "no key is open";
    EXPECT_TRUE(TRegistry::DefaultFileName().ends_with(u"/Vellumo3/registry.ini"));
}
