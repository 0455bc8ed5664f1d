/*
 * Runs a small HTTP server on a thread of its own and answers each connection from a fixed map.
 * The constructor returns once the socket listens, so a client may connect at once, and the
 * destructor ends the thread. Connections are served one after another.
 */
#include "support/HttpServer.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

HttpServer::HttpServer(std::map<std::string, std::string> answers)
    : answers_(std::move(answers)), socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Clients that honour this variable then reach the server directly, even where a proxy is set.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, which lets the system pick a free one. getsockname then tells which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
            serve(connection);
            close(connection);
        }
    });
}

HttpServer::~HttpServer() {
    // The shutdown makes the waiting accept fail, which ends the loop. The descriptor is closed
    // only after the join, so the thread never uses a number that has been given out again.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string HttpServer::ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::serve(int connection) const {
    std::array<char, 4096> request{};
    // The last byte stays zero, so the request can be read as a C string.
    recv(connection, request.data(), request.size() - 1, 0);
    std::string_view answer = "HTTP/1.0 404 Not Found\r\n\r\n";
    for (const auto& [path, bytes] : answers_) {
        // The space after the path makes it match as a whole: "/a" does not answer a request for
        // "/ab".
        if (std::string_view(request.data()).starts_with("GET " + path + ' ')) {
            answer = bytes;
        }
    }
    // Without this flag, a client that has already hung up could end the process with SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

} // namespace support
