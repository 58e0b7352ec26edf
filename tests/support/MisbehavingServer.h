#pragma once
// A small HTTP server on a free loopback port that answers every request with the reply
// the test scripts: all at once, one byte every few milliseconds, or a body that never
// ends. It serves until it is destroyed; each connection runs on its own thread, and every
// loop stops once the client goes away.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class MisbehavingServer {
public:
    struct Script {
        std::string reply;             // the whole reply, status line included
        int dripMilliseconds = 0;      // > 0: the reply goes out one byte at a time
        std::uint64_t endlessBodyBytes = 0;  // > 0: after the reply, this many filler bytes
    };

    explicit MisbehavingServer(Script script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~MisbehavingServer() {
        stopping_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::lock_guard lock(mutex_);
        for (std::thread& connection : connections_) connection.join();
        ::close(listener_);
    }
    MisbehavingServer(const MisbehavingServer&) = delete;
    MisbehavingServer& operator=(const MisbehavingServer&) = delete;

    int Port() const { return port_; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    static std::string Ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Accept() {
        while (!stopping_) {
            pollfd fd{listener_, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, client] { Serve(client); });
        }
    }

    // Reads the request head (its body, if any, is left unread), then sends the script.
    void Serve(int client) {
        std::string head;
        char byte = 0;
        while (!stopping_ && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd fd{client, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0) continue;
            if (::recv(client, &byte, 1, 0) <= 0) break;
            head += byte;
        }
        if (script_.dripMilliseconds > 0) {
            for (char c : script_.reply) {
                if (stopping_ || ::send(client, &c, 1, MSG_NOSIGNAL) != 1) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(script_.dripMilliseconds));
            }
        } else if (Send(client, script_.reply)) {
            const std::string filler(64 * 1024, ' ');
            for (std::uint64_t sent = 0; sent < script_.endlessBodyBytes && !stopping_; sent += filler.size()) {
                if (!Send(client, filler)) break;
            }
        }
        ::close(client);
    }

    bool Send(int client, const std::string& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size() && !stopping_) {
            pollfd fd{client, POLLOUT, 0};
            if (::poll(&fd, 1, 20) <= 0) continue;
            const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return sent == bytes.size();
    }

    Script script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

}  // namespace testing_support
