/*
 * Runs Vcl_DownloadFile and Vcl_FileSha256 on real files in a temporary folder, with local test
 * servers as the far end. A test sets replies by path, downloads into a target file, then checks
 * the return value against what the file holds. Several tests fill the target with "old" first, so
 * a failure that emptied or replaced it would show. Counting the folder's entries also catches
 * leftovers beside the target. The downloads that must succeed use a Tls server, since plain http
 * addresses are refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestFiles.h"
#include "TestHttpServer.h"
#include "platform/Vcl_Download.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

TEST(VclDownload, SuccessReplacesTheFileAndFailuresLeaveItAlone) {
    TestHttpServer server(TestHttpServer::Tls);
    server.Set("/ok.txt", 200, "new content");
    // The error reply has a body of its own, so saving a body without looking at the status would
    // overwrite "old" with the error page.
    server.Set("/gone.txt", 500, "server error page");
    const TempFolder folder("vellumo-download-");
    const std::string target = folder + "/file.txt";
    WriteAll(target, "old");

    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(server.Url("/missing.txt")), Utf8ToString(target), 1000));
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(server.Url("/gone.txt")), Utf8ToString(target), 1000));
    EXPECT_EQ(ReadAll(target), "old");

    EXPECT_TRUE(Vcl_DownloadFile(Utf8ToString(server.Url("/ok.txt?nocache=1")), Utf8ToString(target), 1000));
    EXPECT_EQ(ReadAll(target), "new content");
    // The query must reach the server unchanged, although the reply was set for the bare path.
    EXPECT_EQ(server.Requests().back(), "/ok.txt?nocache=1");

    // No partial files are left beside the target.
    EXPECT_EQ(ListFolder(Utf8ToString(folder.path), u"*").size(), 1u);

    // A target whose name reaches the length limit.
    const std::string longName = folder + "/" + std::string(250, 'n');
    // The 250-character name leaves 5 bytes under the usual Linux limit of 255, so a temporary
    // name made by adding a longer suffix to it could not be created.
    EXPECT_TRUE(Vcl_DownloadFile(Utf8ToString(server.Url("/ok.txt")), Utf8ToString(longName), 1000));
    EXPECT_EQ(ReadAll(longName), "new content");
}

TEST(VclDownload, RefusesOtherSchemesAndClosedPorts) {
    const TempFolder folder("vellumo-download-");
    WriteAll(folder + "/secret", "x");
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString("file://" + folder.path + "/secret"), Utf8ToString(folder + "/copy"), 1000));
    EXPECT_FALSE(std::ifstream(folder + "/copy"));
    int port;
    {
        TestHttpServer closed;  // take a free port, then let it go
        port = std::stoi(closed.Url("").substr(17));
    }
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString("https://127.0.0.1:" + std::to_string(port) + "/x"),
                                  Utf8ToString(folder + "/copy"), 1000));
}

// Only HTTPS, also after redirects: a redirect to http, or an http address, fetches nothing; a
// redirect to another https address is followed.
TEST(VclDownload, HttpsOnlyAlsoAfterRedirects) {
    TestHttpServer secure(TestHttpServer::Tls);
    TestHttpServer plain;
    plain.Set("/file.txt", 200, "from plain http");
    secure.Set("/file.txt", 200, "from https");
    // Fetched gives both the expected return value and the expected content. The relative Location
    // has to resolve against the secure server, whose own /file.txt says "from https".
    const struct {
        std::string Path;
        std::string Location;
        bool Fetched;
    } rows[] = {
        {"/to-http", plain.Url("/file.txt"), false},
        {"/to-https", secure.Url("/file.txt"), true},
        {"/to-relative", "/file.txt", true},
        {"/to-file", "file:///etc/hostname", false},
    };
    const TempFolder folder("vellumo-download-");
    const std::string target = folder + "/file.txt";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Path);
        secure.Set(r.Path, TestHttpServer::Response{302, "moved", r.Location});
        WriteAll(target, "old");
        EXPECT_EQ(Vcl_DownloadFile(Utf8ToString(secure.Url(r.Path)), Utf8ToString(target), 1000), r.Fetched);
        // The redirect's own body, "moved", must not end up in the target either.
        EXPECT_EQ(ReadAll(target), r.Fetched ? "from https" : "old");
    }
    EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(plain.Url("/file.txt")), Utf8ToString(target), 1000));
    // Covers both the redirect from /to-http and the direct call above: the refusal has to come
    // before a request is sent, not after the reply.
    EXPECT_EQ(plain.Requests().size(), 0u) << "no request ever reached the http server";
    EXPECT_EQ(ListFolder(Utf8ToString(folder.path), u"*").size(), 1u);
}

// A body beyond its bound fails the download, announced or not, and nothing of it is kept.
TEST(VclDownload, BodiesBeyondTheirBoundAreRefused) {
    TestHttpServer server(TestHttpServer::Tls);
    const std::string body(5000, 'x');
    server.Set("/sized", TestHttpServer::Response{200, body, "", true});
    server.Set("/unsized", TestHttpServer::Response{200, body, "", false});
    const TempFolder folder("vellumo-download-");
    const std::string target = folder + "/file.bin";
    for (const char* path : {"/sized", "/unsized"}) {
        SCOPED_TRACE(path);
        // Written anew on each pass, because the successful download that ends a pass leaves the
        // body in the target.
        WriteAll(target, "old");
        EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(server.Url(path)), Utf8ToString(target), 4999));
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(ListFolder(Utf8ToString(folder.path), u"*").size(), 1u) << "nothing of the body is kept";
        // The bound is inclusive: 5000 bytes fail against 4999 and pass against 5000.
        EXPECT_TRUE(Vcl_DownloadFile(Utf8ToString(server.Url(path)), Utf8ToString(target), 5000));
        EXPECT_EQ(ReadAll(target), body);
    }
}

// A failed download says why in the writer's words, never in the transfer library's English.
TEST(VclDownload, FailuresSayWhyInJapanese) {
    TestHttpServer secure(TestHttpServer::Tls);
    TestHttpServer plain;
    secure.Set("/gone", 404, "");
    secure.Set("/broken", 503, "");
    // 5000 bytes exceed the 4000 allowed in the loop below, and the length is not announced, so
    // the excess shows only while the body arrives.
    secure.Set("/big", TestHttpServer::Response{200, std::string(5000, 'x'), "", false});
    secure.Set("/to-http", TestHttpServer::Response{302, "moved", plain.Url("/file.txt")});
    TestHttpServer::Response garbage;
    garbage.Raw = "garbage that is no HTTP\r\n\r\n";
    secure.Set("/garbage", garbage);
    int port;
    {
        TestHttpServer closed;
        port = std::stoi(closed.Url("").substr(17));
    }
    const TempFolder folder("vellumo-download-");
    // The row with /missing/file also asks for /gone, yet expects the message about the folder: a
    // missing destination folder takes precedence over the 404.
    const struct {
        std::string Url;
        std::string Target;
        const char16_t* Reason;
    } rows[] = {
        {secure.Url("/gone"), "/file", u"サーバーに目的のファイルがありません（HTTP 404）。"},
        {secure.Url("/broken"), "/file", u"サーバーでエラーが起きました（HTTP 503）。"},
        {secure.Url("/big"), "/file", u"受信したデータが大きすぎます。"},
        {secure.Url("/to-http"), "/file", u"https 以外のアドレスには接続しません（転送先も同じです）。"},
        {plain.Url("/file.txt"), "/file", u"https 以外のアドレスには接続しません（転送先も同じです）。"},
        {"https://127.0.0.1:" + std::to_string(port) + "/x", "/file", u"サーバーに接続できません。"},
        {secure.Url("/gone"), "/missing/file", u"保存先のフォルダーが見つかりません。"},
        // The transfer library takes a reply that is no HTTP for an unsupported protocol.
        {secure.Url("/garbage"), "/file", u"サーバーの応答が正しくありません。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Url + " " + r.Target);
        // The starting text shows whether the call wrote a reason at all; after a success the same
        // text must have been cleared.
        String reason = u"not set";
        EXPECT_FALSE(Vcl_DownloadFile(Utf8ToString(r.Url), Utf8ToString(folder + r.Target), 4000, 20, false, &reason));
        EXPECT_EQ(reason, r.Reason) << StringToUtf8(reason);
    }
    secure.Set("/ok", 200, "fine");
    String reason = u"not set";
    EXPECT_TRUE(Vcl_DownloadFile(Utf8ToString(secure.Url("/ok")), Utf8ToString(folder + "/file"), 4000, 20, false, &reason));
    EXPECT_TRUE(reason.empty());
}

TEST(VclDownload, Sha256OfAFile) {
    const TempFolder folder("vellumo-download-");
    WriteAll(folder + "/abc", "abc");
    EXPECT_EQ(Vcl_FileSha256(Utf8ToString(folder + "/abc")),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Vcl_FileSha256(Utf8ToString(folder + "/none")), u"");
}
