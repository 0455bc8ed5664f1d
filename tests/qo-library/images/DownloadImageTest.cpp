#include "engine/files/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "images/QODownloadImage.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

#include <ctime>

namespace qo {
namespace {

using support::HttpServer;

/// Seconds of processor time that the calling thread has used.
double threadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// With graphics, so that pictures are decoded in full.
class Download : public support::GraphicsTest {
protected:
    /// Starts a download, which must not answer at once, and waits for it.
    engine::Texture* fetch(const std::string& url) {
        std::vector<engine::Texture*> answers;
        downloadImage(url, [&](engine::Texture* texture) { answers.push_back(texture); });
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(waitUntil([&] { return !answers.empty(); }));
        step(2);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    const std::string picturePath = engine::FileSystem::instance().resolve("quarters.png");
    const std::string picture = engine::FileSystem::instance().read(picturePath).value();
    const HttpServer server{{
        {"/picture", HttpServer::ok(picture)},
        {"/not-ok", "HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n" + picture},
        {"/cut-short", HttpServer::ok(picture.substr(0, 20))},
        {"/empty", HttpServer::ok("")},
        {"/animation", HttpServer::ok("GIF89a")},
        {"/to-file", "HTTP/1.1 302 Found\r\nLocation: file://" + picturePath + "\r\n\r\n"},
    }};
};

TEST_F(Download, IsAnsweredFromTheCacheTheSecondTime) {
    engine::Texture* texture = fetch(server.url("/picture"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), 64);

    engine::Texture* again = nullptr;
    downloadImage(server.url("/picture"), [&](engine::Texture* cached) { again = cached; });
    EXPECT_EQ(again, texture);
}

TEST_F(Download, AnythingButAPictureOverHttpGivesNull) {
    for (const char* path : {"/not-ok", "/cut-short", "/empty", "/animation", "/to-file"}) {
        EXPECT_EQ(fetch(server.url(path)), nullptr) << path;
    }
    EXPECT_EQ(fetch("file://" + picturePath), nullptr);
    EXPECT_EQ(fetch(""), nullptr);
}

// The engine thread spends far less processor time on the download than decoding it takes.
TEST_F(Download, IsDecodedOffTheEngineThread) {
    constexpr int Side = 2048;
    const std::string path = engine::FileSystem::instance().writableFolder() + "large.png";
    ASSERT_TRUE(engine::codec::savePng(engine::Bitmap::blank(Side, Side), path));
    const std::string large = engine::FileSystem::instance().read(path).value();
    const HttpServer largeServer{{{"/large", HttpServer::ok(large)}}};
    // Sets up the network first.
    ASSERT_TRUE(fetch(server.url("/picture")));

    const double decodingStarts = threadSeconds();
    ASSERT_TRUE(engine::codec::decode(large));
    const double decoding = threadSeconds() - decodingStarts;

    const double downloadStarts = threadSeconds();
    engine::Texture* texture = fetch(largeServer.url("/large"));
    const double download = threadSeconds() - downloadStarts;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), Side);
    EXPECT_LT(download, decoding / 2) << decoding;
}

} // namespace
} // namespace qo
