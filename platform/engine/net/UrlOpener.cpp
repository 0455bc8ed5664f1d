#include "engine/net/UrlOpener.h"

#include "engine/core/Log.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {

std::function<bool(const std::string&)> browserStandIn;

bool startBrowser(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        log::warning("net", "No browser could be started for " + url);
        return false;
    }
    // The opener may run as long as the browser does, and must not stay behind as a zombie.
    std::thread([process] { waitpid(process, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool openUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return false;
    }
    return browserStandIn ? browserStandIn(url) : startBrowser(url);
}

void setBrowser(std::function<bool(const std::string&)> browser) {
    browserStandIn = std::move(browser);
}

} // namespace engine
