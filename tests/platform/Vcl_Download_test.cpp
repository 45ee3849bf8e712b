#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestFiles.h"
#include "TestHttpServer.h"
#include "platform/Vcl_Download.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

TEST(VclDownload, SuccessReplacesTheFileAndFailuresLeaveItAlone) {
    TestHttpServer server;
    server.Set("/ok.txt", 200, "new content");
    server.Set("/gone.txt", 500, "server error page");
    const TempFolder folder("vellumo-download-");
    const std::string target = folder + "/file.txt";
    WriteAll(target, "old");

    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(server.Url("/missing.txt")), Utf8ToString(target)));
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(server.Url("/gone.txt")), Utf8ToString(target)));
    EXPECT_EQ(ReadAll(target), "old");

    EXPECT_TRUE(Vcl_DownloadFile(Utf8ToString(server.Url("/ok.txt?nocache=1")), Utf8ToString(target)));
    EXPECT_EQ(ReadAll(target), "new content");
    EXPECT_EQ(server.Requests().back(), "/ok.txt?nocache=1");

    // No partial files are left beside the target.
    EXPECT_EQ(ListFolder(Utf8ToString(folder.path), u"*").size(), 1u);
}

TEST(VclDownload, RefusesOtherSchemesAndClosedPorts) {
    const TempFolder folder("vellumo-download-");
    WriteAll(folder + "/secret", "x");
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString("file://" + folder.path + "/secret"), Utf8ToString(folder + "/copy")));
    EXPECT_FALSE(std::ifstream(folder + "/copy"));
    int port;
    {
        TestHttpServer closed;  // take a free port, then let it go
        port = std::stoi(closed.Url("").substr(17));
    }
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString("http://127.0.0.1:" + std::to_string(port) + "/x"),
                                  Utf8ToString(folder + "/copy")));
}

TEST(VclDownload, Sha256OfAFile) {
    const TempFolder folder("vellumo-download-");
    WriteAll(folder + "/abc", "abc");
    EXPECT_EQ(Vcl_FileSha256(Utf8ToString(folder + "/abc")),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Vcl_FileSha256(Utf8ToString(folder + "/none")), u"");
}
