#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    /// A whole answer arrived, whatever its status.
    bool succeeded = false;
    int status = 0;
    std::string body;
};

using HttpCallback = std::function<void(HttpResponse)>;

/// Starts a GET request at once, beside any others. Engine thread only.
///
/// The callback is called exactly once, on the engine thread in a later frame, and is never copied
/// or destroyed on another thread. Only http and https are spoken, also after a redirection; an
/// answer that takes more than 30 seconds or 8 MiB fails.
void httpGet(const std::string& url, HttpCallback callback);

} // namespace engine
