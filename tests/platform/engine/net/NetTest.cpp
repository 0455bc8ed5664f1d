/*
 * Fetches addresses from a small local server and opens links in the browser, checking which ones
 * are accepted and what comes back. A fixture helper turns the asynchronous request into a
 * blocking call, so each test can compare a finished response. The browser is replaced by a script
 * that records its argument.
 */
#include "engine/files/FileSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlOpener.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

#include <optional>

namespace {

using namespace engine;
using support::HttpServer;

class NetTest : public support::EngineTest {
protected:
    HttpResponse get(const std::string& url) {
        std::optional<HttpResponse> response;
        // The thread id is taken while the callback is built, on the calling thread, and compared
        // when the answer arrives.
        httpGet(url, [&, caller = std::this_thread::get_id()](const HttpResponse& answer) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            response = answer;
        });
        EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
        return response.value();
    }

    static std::string redirectTo(const std::string& url) {
        return "HTTP/1.0 302 Found\r\nLocation: " + url + "\r\n\r\n";
    }
};

TEST_F(NetTest, AnswersArriveOnTheEngineThread) {
    const std::string body("a\0b", 3);
    const HttpServer server(
        {{"/moved", redirectTo("/picture")}, {"/picture", HttpServer::ok(body)}});

    const HttpResponse found = get(server.url("/moved"));
    EXPECT_TRUE(found.succeeded);
    // The status is that of the final page, not the 302 of the redirect before it.
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, body);
    EXPECT_EQ(get(server.url("/missing")).status, 404);
}

TEST_F(NetTest, OtherProtocolsAndBrokenOrEndlessAnswersFail) {
    const std::string file = "file://" + support::writeFile("secret", "secret");
    // These cover a redirect that leaves HTTP for a local file, one that never ends, a body with 3
    // of its 10 promised bytes, and a body of 9 MiB, which is more than the client accepts.
    const HttpServer server({
        {"/to-file", redirectTo(file)},
        {"/loop", redirectTo("/loop")},
        {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
        {"/huge", HttpServer::ok(std::string(9 << 20, 'x'))},
    });
    for (const std::string& url : {file, std::string(), server.url("/to-file"), server.url("/loop"),
                                   server.url("/cut"), server.url("/huge")}) {
        EXPECT_FALSE(get(url).succeeded) << url;
    }
}

TEST_F(NetTest, TheBrowserGetsWebAddressesOnlyAndUntouchedByAShell) {
    namespace fs = std::filesystem;
    const std::string folder = FileSystem::instance().writableFolder();
    // The script writes its first argument, without a newline, to a log beside itself. PATH is
    // then cut down to this folder, so that this xdg-open is the one found.
    const std::string opener =
        support::writeFile("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.log\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    setenv("PATH", folder.c_str(), 1);
    setBrowser({});

    for (const char* url : {"fb://page/1", "file:///etc/passwd", "--help", ""}) {
        EXPECT_FALSE(openUrl(url)) << url;
    }
    // A shell would run the $(...) part and split the text at ; and &. The log must hold the
    // address character for character.
    const std::string url = "https://example.com/?a=$(echo b);'c' &";
    EXPECT_TRUE(openUrl(url));
    // The opener runs as a separate process, so the log may appear late, or exist before its text
    // is complete.
    EXPECT_TRUE(waitUntil([&] {
        return FileSystem::instance().exists("xdg-open.log") &&
               FileSystem::instance().read("xdg-open.log") == url;
    }));
}

} // namespace
