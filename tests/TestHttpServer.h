#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests of downloads: it answers each request from a
// table of paths (the query is kept in the request log and ignored for the look-up) and closes
// the connection after each answer. Runs on its own thread until destroyed.
//
// With Tls it speaks HTTPS with a certificate for 127.0.0.1 made when it starts, and the
// program's downloads trust that certificate while the server lives.

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Vcl_Download.h"
#include "platform/Vcl_String.h"

class TestHttpServer {
public:
    enum Scheme { Http, Tls };

    struct Response {
        int Status = 200;
        std::string Body;
        std::string Location;     // a Location header when not empty
        bool SendLength = true;   // without Content-Length the body runs to the end of the connection
        int DelayMs = 0;          // the answer waits this long (ended early when the server stops)
        std::string Raw;          // when not empty, sent as it stands instead of an HTTP answer
    };

    explicit TestHttpServer(Scheme scheme = Http) : FScheme(scheme) {
        if (FScheme == Tls) MakeTlsContext();
        // A client that gave up (a cancelled request) closes its end: TLS writes then must fail,
        // not end the test process (they cannot ask for MSG_NOSIGNAL).
        ::signal(SIGPIPE, SIG_IGN);
        FFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        int one = 1;
        ::setsockopt(FFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        ::bind(FFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t len = sizeof(addr);
        ::getsockname(FFd, reinterpret_cast<sockaddr*>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        ::listen(FFd, 8);
        FThread = std::thread([this] { Run(); });
    }

    ~TestHttpServer() {
        FStop = true;
        ::shutdown(FFd, SHUT_RDWR);
        ::close(FFd);
        FThread.join();
        if (FCtx) {
            Vcl_SetDownloadTrustedCertificates(String());
            SSL_CTX_free(FCtx);
            std::remove(FCertificateFile.c_str());
        }
    }

    void Set(const std::string& path, int status, const std::string& body) { Set(path, Response{status, body, std::string(), true}); }
    void Set(const std::string& path, const Response& response) {
        std::lock_guard<std::mutex> lock(FMutex);
        FResponses[path] = response;
    }

    // "http://127.0.0.1:<port>" + Path ("https://" with Tls).
    std::string Url(const std::string& path) const {
        return std::string(FScheme == Tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(FPort) + path;
    }

    // The request targets received so far, with their queries.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FRequests;
    }
    // Every request as it arrived: request line, headers and body.
    std::vector<std::string> RawRequests() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FRawRequests;
    }

private:
    // A key and a self-signed certificate for 127.0.0.1, written where the downloads find it.
    void MakeTlsContext() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, key, EVP_sha256());
        FCtx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(FCtx, cert);
        SSL_CTX_use_PrivateKey(FCtx, key);
        char FName[] = "/tmp/vellumo-test-cert-XXXXXX";
        const int fd = ::mkstemp(FName);
        FCertificateFile = FName;
        FILE* f = ::fdopen(fd, "w");
        PEM_write_X509(f, cert);
        std::fclose(f);
        X509_free(cert);
        EVP_PKEY_free(key);
        Vcl_SetDownloadTrustedCertificates(Utf8ToString(FCertificateFile));
    }

    void Run() {
        while (!FStop) {
            const int client = ::accept(FFd, nullptr, nullptr);
            if (client < 0) break;
            SSL* ssl = nullptr;
            if (FCtx) {
                ssl = SSL_new(FCtx);
                SSL_set_fd(ssl, client);
                if (SSL_accept(ssl) != 1) {
                    SSL_free(ssl);
                    ::close(client);
                    continue;
                }
            }
            Serve(client, ssl);
            if (ssl) {
                SSL_shutdown(ssl);
                SSL_free(ssl);
            }
            ::close(client);
        }
    }

    ssize_t Receive(int client, SSL* ssl, char* buf, size_t size) {
        return ssl ? SSL_read(ssl, buf, static_cast<int>(size)) : ::recv(client, buf, size, 0);
    }
    ssize_t Send(int client, SSL* ssl, const char* data, size_t size) {
        return ssl ? SSL_write(ssl, data, static_cast<int>(size)) : ::send(client, data, size, MSG_NOSIGNAL);
    }

    void Serve(int client, SSL* ssl) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = Receive(client, ssl, buf, sizeof(buf));
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
        // A body announced by Content-Length is read too, so that it is kept with the request.
        const size_t headEnd = request.find("\r\n\r\n") + 4;
        size_t length = 0;
        for (const char* key : {"Content-Length: ", "content-length: "})
            if (const size_t at = request.find(key); at != std::string::npos && at < headEnd)
                length = std::strtoul(request.c_str() + at + std::strlen(key), nullptr, 10);
        while (request.size() < headEnd + length) {
            const ssize_t n = Receive(client, ssl, buf, sizeof(buf));
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        const size_t s1 = request.find(' ');
        const size_t s2 = request.find(' ', s1 + 1);
        const std::string target = request.substr(s1 + 1, s2 - s1 - 1);
        const std::string path = target.substr(0, target.find('?'));
        Response response{404, "not found", std::string(), true};
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FRequests.push_back(target);
            FRawRequests.push_back(request);
            auto it = FResponses.find(path);
            if (it != FResponses.end()) response = it->second;
        }
        for (int waited = 0; waited < response.DelayMs && !FStop; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string head = "HTTP/1.0 " + std::to_string(response.Status) + " X\r\n";
        if (response.SendLength) head += "Content-Length: " + std::to_string(response.Body.size()) + "\r\n";
        if (!response.Location.empty()) head += "Location: " + response.Location + "\r\n";
        head += "Connection: close\r\n\r\n";
        const std::string all = response.Raw.empty() ? head + response.Body : response.Raw;
        size_t done = 0;
        while (done < all.size()) {
            const ssize_t n = Send(client, ssl, all.data() + done, all.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }

    Scheme FScheme = Http;
    SSL_CTX* FCtx = nullptr;
    std::string FCertificateFile;
    int FFd = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    std::thread FThread;
    std::mutex FMutex;
    std::map<std::string, Response> FResponses;
    std::vector<std::string> FRequests;
    std::vector<std::string> FRawRequests;
};
