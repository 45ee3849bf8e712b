#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests of downloads: it answers each request from a
// table of paths (the query is kept in the request log and ignored for the look-up) and closes
// the connection after each answer. Runs on its own thread until destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    struct Response {
        int Status = 200;
        std::string Body;
    };

    TestHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t len = sizeof(addr);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        thread_ = std::thread([this] { Run(); });
    }

    ~TestHttpServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    void Set(const std::string& path, int status, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex_);
        responses_[path] = Response{status, body};
    }

    // "http://127.0.0.1:<port>" + Path.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The request targets received so far, with their queries.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Run() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) break;
            Serve(client);
            ::close(client);
        }
    }

    void Serve(int client) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buf, sizeof(buf), 0);
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
        const size_t s1 = request.find(' ');
        const size_t s2 = request.find(' ', s1 + 1);
        const std::string target = request.substr(s1 + 1, s2 - s1 - 1);
        const std::string path = target.substr(0, target.find('?'));
        Response response{404, "not found"};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(target);
            auto it = responses_.find(path);
            if (it != responses_.end()) response = it->second;
        }
        const std::string head = "HTTP/1.0 " + std::to_string(response.Status) + " X\r\nContent-Length: " +
                                 std::to_string(response.Body.size()) + "\r\nConnection: close\r\n\r\n";
        const std::string all = head + response.Body;
        size_t done = 0;
        while (done < all.size()) {
            const ssize_t n = ::send(client, all.data() + done, all.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::vector<std::string> requests_;
};
