#pragma once

#include <map>
#include <string>
#include <thread>

namespace support {

/// Serves canned answers on the loopback interface for as long as it lives.
class HttpServer {
public:
    /// Maps a path to the bytes of the whole answer; any other path is not found.
    explicit HttpServer(std::map<std::string, std::string> answers);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// The answer with status 200 and that body.
    static std::string ok(const std::string& body);

    std::string url(const std::string& path) const;

private:
    void serve(int connection) const;

    const std::map<std::string, std::string> answers_;
    int socket_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace support
