#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_SingleInstance.h"
#include "platform/Vcl_String.h"

// The hand-over of a start with the parameters a.txt and "b c.txt": 16 elements and the NUL.
TEST(VclSingleInstance, HandOverWireForm) {
    const String text = u"a.txt\r\nb c.txt\r\n";
    const TBytes bytes = Vcl_EncodeHandOver(text);
    ASSERT_EQ(bytes.size(), 8u + 34u);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);  // tag
    EXPECT_EQ(bytes[4], 34);
    EXPECT_EQ(bytes[8], 'a');
    EXPECT_EQ(bytes[9], 0);

    bool complete = false;
    String decoded;
    EXPECT_TRUE(Vcl_DecodeHandOver(bytes, complete, decoded));
    EXPECT_TRUE(complete);
    EXPECT_EQ(decoded, text);

    // Incomplete, oversized and unterminated messages.
    TBytes part(bytes.begin(), bytes.end() - 3);
    EXPECT_FALSE(Vcl_DecodeHandOver(part, complete, decoded));
    EXPECT_FALSE(complete);
    TBytes huge = bytes;
    huge[7] = 0x7F;
    EXPECT_FALSE(Vcl_DecodeHandOver(huge, complete, decoded));
    EXPECT_TRUE(complete);
    TBytes unterminated = bytes;
    unterminated[unterminated.size() - 2] = 'x';
    EXPECT_FALSE(Vcl_DecodeHandOver(unterminated, complete, decoded));

    // A start without parameters still sends a (empty) message: the running window shows itself.
    EXPECT_EQ(Vcl_EncodeHandOver(u"").size(), 10u);
}

TEST(VclSingleInstance, FolderIsOwnerOnlyAndTheLockIsKept) {
    const String folder = Vcl_SingleInstanceFolder();
    ASSERT_FALSE(folder.empty());
    struct stat st {};
    ASSERT_EQ(::stat(StringToUtf8(folder).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);

    const String name = u"VclLockTest" + IntToStr(::getpid());
    EXPECT_TRUE(Vcl_SingleInstanceLock(name));
    EXPECT_TRUE(Vcl_SingleInstanceLock(name));  // still ours
    // A name cannot leave the folder.
    EXPECT_TRUE(Vcl_SingleInstanceLock(u"../../x" + IntToStr(::getpid())));
    const std::string pid = std::to_string(::getpid());
    const std::string lock = StringToUtf8(folder) + "/_.._.._x" + pid + ".lock";
    EXPECT_EQ(::access(lock.c_str(), F_OK), 0);
    ::unlink(lock.c_str());
    ::unlink((StringToUtf8(folder) + "/VclLockTest" + pid + ".lock").c_str());
}

// A running instance that is busy past the time limit (here: its message loop does not run while
// the hand-over waits) still gets the text later, and the later start counts as handed over
// instead of going on as a second instance. A name nobody listens under is no hand-over.
TEST(VclSingleInstance, BusyReceiverGetsTheTextLater) {
    const String name = u"VclBusyTest" + IntToStr(::getpid());
    std::vector<String> received;
    ASSERT_TRUE(Vcl_SingleInstanceListen(name, [&](const String& text) { received.push_back(text); }));
    EXPECT_TRUE(Vcl_SingleInstanceHandOver(name, u"a.txt\r\n", 200));
    EXPECT_TRUE(received.empty());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (received.empty() && std::chrono::steady_clock::now() < deadline) Vcl_ProcessMessages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], u"a.txt\r\n");
    Vcl_SingleInstanceStopListening();
    EXPECT_FALSE(Vcl_SingleInstanceHandOver(name, u"b.txt\r\n", 200));
}
