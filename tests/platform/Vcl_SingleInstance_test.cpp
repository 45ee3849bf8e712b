#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_SingleInstance.h"
#include "platform/Vcl_String.h"

namespace {

TBytes Header(uint32_t tag, uint32_t count) {
    TBytes b;
    for (uint32_t v : {tag, count})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return b;
}

// The text form of older starts: every parameter followed by CR LF, then a NUL.
TBytes TextForm(const String& text) {
    TBytes b = Header(0, static_cast<uint32_t>((text.size() + 1) * 2));
    for (Char c : text) {
        b.push_back(static_cast<uint8_t>(c & 0xFF));
        b.push_back(static_cast<uint8_t>(c >> 8));
    }
    b.push_back(0);
    b.push_back(0);
    return b;
}

}  // namespace

// Every parameter arrives whole, whatever it holds.
TEST(VclSingleInstance, HandOverWireForm) {
    const AString rows[] = {
        {u"/home/a/a.txt", u"/home/a/b c.txt"},
        {u"/home/a/two\r\nlines.txt", u"/home/a/lf\nonly", u"/q"},
        {u"", u"\0nul", u"𠮟"},
        {},
    };
    for (const AString& parameters : rows) {
        const TBytes bytes = Vcl_EncodeHandOver(parameters);
        bool complete = false;
        AString decoded{u"stale"};
        EXPECT_TRUE(Vcl_DecodeHandOver(bytes, complete, decoded));
        EXPECT_TRUE(complete);
        EXPECT_EQ(decoded, parameters);
        TBytes part(bytes.begin(), bytes.end() - 1);
        EXPECT_FALSE(Vcl_DecodeHandOver(part, complete, decoded));
        EXPECT_FALSE(complete);
    }
    const TBytes two = Vcl_EncodeHandOver({u"a.txt", u"b c.txt"});
    ASSERT_EQ(two.size(), 8u + 4 + 10 + 4 + 14);
    EXPECT_EQ(two[0], 1);  // tag
    EXPECT_EQ(two[4], 32);

    // The text form of older starts still reads: a start with a.txt and "b c.txt" sends 16
    // elements and the NUL.
    bool complete = false;
    AString decoded;
    EXPECT_TRUE(Vcl_DecodeHandOver(TextForm(u"a.txt\r\nb c.txt\r\n"), complete, decoded));
    EXPECT_EQ(decoded, (AString{u"a.txt", u"b c.txt"}));
    EXPECT_EQ(TextForm(u"a.txt\r\nb c.txt\r\n").size(), 8u + 34u);
    EXPECT_TRUE(Vcl_DecodeHandOver(TextForm(u""), complete, decoded));
    EXPECT_TRUE(decoded.empty());

    // Oversized, unterminated, overrunning and unknown messages.
    const TBytes bad[] = {
        Header(1, 0x7F000000),
        [] { TBytes b = TextForm(u"a\r\n"); b[b.size() - 2] = 'x'; return b; }(),
        [] { TBytes b = Header(1, 6); for (uint8_t c : {5, 0, 0, 0, 97, 0}) b.push_back(c); return b; }(),
        [] { TBytes b = Header(1, 3); for (uint8_t c : {0, 0, 0}) b.push_back(c); return b; }(),
        Header(7, 0),
    };
    for (const TBytes& b : bad) {
        EXPECT_FALSE(Vcl_DecodeHandOver(b, complete, decoded)) << Hex(b);
        EXPECT_TRUE(complete);
    }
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
    std::vector<AString> received;
    ASSERT_TRUE(Vcl_SingleInstanceListen(name, [&](const AString& items) { received.push_back(items); }));
    EXPECT_TRUE(Vcl_SingleInstanceHandOver(name, {u"/a.txt"}, 200));
    EXPECT_TRUE(received.empty());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (received.empty() && std::chrono::steady_clock::now() < deadline) Vcl_ProcessMessages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], AString{u"/a.txt"});
    Vcl_SingleInstanceStopListening();
    EXPECT_FALSE(Vcl_SingleInstanceHandOver(name, {u"/b.txt"}, 200));
}

// The receiver's handler runs a dialog of its own (a missing file is told) while the later start
// hangs up: the connection that goes away meanwhile takes nothing with it.
TEST(VclSingleInstance, PeerThatLeavesWhileTheHandlerRunsADialog) {
    const String name = u"VclDialogTest" + IntToStr(::getpid());
    int calls = 0;
    ASSERT_TRUE(Vcl_SingleInstanceListen(name, [&](const AString&) {
        ++calls;
        QEventLoop dialog;
        QTimer::singleShot(300, &dialog, &QEventLoop::quit);
        dialog.exec();
    }));
    EXPECT_TRUE(Vcl_SingleInstanceHandOver(name, {u"/a.txt"}, 100));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) Vcl_ProcessMessages();
    for (int i = 0; i < 20; ++i) Vcl_ProcessMessages();
    EXPECT_EQ(calls, 1);
    Vcl_SingleInstanceStopListening();
}

// Without XDG_RUNTIME_DIR (or with one that others may enter) the lock and socket go to a folder
// of this user alone: the one in the temp folder, or, when someone else made that one first, one
// in the user's cache folder. Every start takes the same one.
TEST(VclSingleInstance, PrivateFolderWithoutRuntimeFolder) {
    const TempFolder scratch("vellumo-runtime-");
    const std::string uid = std::to_string(::getuid());
    const std::string saved[] = {std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "",
                                 std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "",
                                 std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : ""};
    const std::string temp = scratch + "/tmp", cache = scratch + "/cache", open = scratch + "/open";
    ::mkdir(temp.c_str(), 01777);
    ::chmod(temp.c_str(), 01777);
    ::mkdir(open.c_str(), 0755);
    ::setenv("TMPDIR", temp.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string inTemp = temp + "/vellumo3-runtime-" + uid;
    const std::string inCache = cache + "/Vellumo3/runtime";
    auto mode = [](const std::string& f) {
        struct stat st {};
        return ::lstat(f.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };

    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(StringToUtf8(Vcl_SingleInstanceFolder()), inTemp) << "made when missing";
    EXPECT_EQ(mode(inTemp), 0700u);
    ::chmod(inTemp.c_str(), 0755);
    EXPECT_EQ(StringToUtf8(Vcl_SingleInstanceFolder()), inTemp) << "its own folder, closed again";
    EXPECT_EQ(mode(inTemp), 0700u);
    ::setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    EXPECT_EQ(StringToUtf8(Vcl_SingleInstanceFolder()), inTemp) << "a runtime folder others may enter is not used";
    EXPECT_EQ(mode(open), 0755u) << "and left as it is";
    if (::geteuid() == 0) {
        ::rmdir(inTemp.c_str());
        ::mkdir(inTemp.c_str(), 0700);
        ASSERT_EQ(::chown(inTemp.c_str(), 1234, 1234), 0);  // made by another user first
        EXPECT_EQ(StringToUtf8(Vcl_SingleInstanceFolder()), inCache);
        EXPECT_EQ(mode(inCache), 0700u);
        ::rmdir(inTemp.c_str());
        ASSERT_EQ(::symlink(open.c_str(), inTemp.c_str()), 0);  // a link is no folder of ours
        EXPECT_EQ(StringToUtf8(Vcl_SingleInstanceFolder()), inCache);
    }
    ::chmod(open.c_str(), 0700);
    EXPECT_EQ(StringToUtf8(Vcl_SingleInstanceFolder()), open) << "a private runtime folder comes first";

    const char* names[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i].empty()) ::unsetenv(names[i]);
        else ::setenv(names[i], saved[i].c_str(), 1);
    }
}
