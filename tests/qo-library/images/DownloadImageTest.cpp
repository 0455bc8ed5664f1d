/*
 * Tests picture downloads against an HTTP server that answers from a table of prepared responses.
 * fetch starts a download, runs frames until the callback is called and returns its texture, which
 * is null for a failure. A picture fetched before is answered from the cache within the call
 * itself. To learn where decoding happens, LargeBlockThreads puts its own functions in front of
 * SDL's allocator and notes which threads ask for large blocks.
 */
#include "engine/files/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "images/QODownloadImage.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

#include <SDL_stdinc.h>

#include <mutex>
#include <set>
#include <thread>

namespace qo {
namespace {

using support::HttpServer;

// The allocation functions SDL had before the hooks went in, kept for forwarding and for putting
// back.
struct SdlAllocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

/// Notes the threads on which SDL is asked for a block of at least `size` bytes, as the picture
/// decoder is for the pixels it decodes. Every request still goes to SDL's own allocator.
class LargeBlockThreads {
public:
    // Just one object may live at a time, since the state is static. A second would save the first
    // one's hooks as SDL's own, and noteMalloc would then call itself without end. The threshold
    // and the saved functions are set before the hooks go in, because the hooks use them from the
    // first request on.
    explicit LargeBlockThreads(std::size_t size) {
        minimum = size;
        seen.clear();
        SDL_GetMemoryFunctions(&sdl.malloc, &sdl.calloc, &sdl.realloc, &sdl.free);
        SDL_SetMemoryFunctions(&noteMalloc, &noteCalloc, &noteRealloc, sdl.free);
    }
    // Blocks handed out through the hooks came from the saved allocator, so they can still be
    // freed after this.
    ~LargeBlockThreads() { SDL_SetMemoryFunctions(sdl.malloc, sdl.calloc, sdl.realloc, sdl.free); }
    LargeBlockThreads(const LargeBlockThreads&) = delete;
    LargeBlockThreads& operator=(const LargeBlockThreads&) = delete;

    std::set<std::thread::id> threads() const {
        // Other threads may be allocating, and so adding to the set, while it is copied.
        const std::scoped_lock lock(mutex);
        return seen;
    }

private:
    static void note(std::size_t size) {
        if (size >= minimum) {
            // Smaller requests skip the lock, so the many little allocations are not held up by
            // it.
            const std::scoped_lock lock(mutex);
            seen.insert(std::this_thread::get_id());
        }
    }
    static void* SDLCALL noteMalloc(std::size_t size) {
        note(size);
        return sdl.malloc(size);
    }
    static void* SDLCALL noteCalloc(std::size_t count, std::size_t size) {
        note(count * size);
        return sdl.calloc(count, size);
    }
    static void* SDLCALL noteRealloc(void* block, std::size_t size) {
        note(size);
        return sdl.realloc(block, size);
    }

    // SDL's hooks take no context.
    static inline SdlAllocator sdl;
    static inline std::size_t minimum = 0;
    static inline std::mutex mutex;
    static inline std::set<std::thread::id> seen;
};

/// With graphics, so that pictures are decoded in full.
class Download : public support::GraphicsTest {
protected:
    /// Starts a download, which must not answer at once, and waits for it.
    engine::Texture* fetch(const std::string& url) {
        // A list tells a null answer from no answer, and shows a callback that is called twice.
        std::vector<engine::Texture*> answers;
        downloadImage(url, [&](engine::Texture* texture) { answers.push_back(texture); });
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(waitUntil([&] { return !answers.empty(); }));
        // Two more frames give a wrongly repeated answer the time to arrive. The callback refers
        // to a local variable, so it must not run after fetch returns.
        step(2);
        EXPECT_EQ(answers.size(), 1U);
        // If the wait ran out, at throws and ends the test instead of reading an empty list.
        return answers.at(0);
    }

    // These members are initialized in the order of declaration, and the server's responses are
    // built from the path and the picture.
    const std::string picturePath = engine::FileSystem::instance().resolve("quarters.png");
    const std::string picture = engine::FileSystem::instance().read(picturePath).value();
    // The 404 response carries the whole good picture and the redirect leads to a good file, so
    // neither can be refused for its content. The others arrive with an OK status but hold no
    // complete picture.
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
    // No frame has run since the request, so the answer must have come during the call.
    EXPECT_EQ(again, texture);
}

TEST_F(Download, AnythingButAPictureOverHttpGivesNull) {
    for (const char* path : {"/not-ok", "/cut-short", "/empty", "/animation", "/to-file"}) {
        EXPECT_EQ(fetch(server.url(path)), nullptr) << path;
    }
    // The file is a good picture, so it is the kind of address that has to be refused.
    EXPECT_EQ(fetch("file://" + picturePath), nullptr);
    EXPECT_EQ(fetch(""), nullptr);
}

TEST_F(Download, IsDecodedOffTheEngineThread) {
    constexpr int Side = 512;
    const std::string path = engine::FileSystem::instance().writableFolder() + "large.png";
    ASSERT_TRUE(engine::codec::savePng(engine::Bitmap::blank(Side, Side), path));
    const HttpServer largeServer{
        {{"/large", HttpServer::ok(engine::FileSystem::instance().read(path).value())}}};
    // Installed after the picture was made and saved, so that encoding it on this thread is not
    // noted. The threshold is the size of the decoded pixels, which the compressed file of a blank
    // picture stays far below.
    const LargeBlockThreads decoders(std::size_t{Side} * Side * engine::Bitmap::BytesPerPixel);

    engine::Texture* texture = fetch(largeServer.url("/large"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), Side);
    const std::set<std::thread::id> threads = decoders.threads();
    // None would show, were the pixels no longer decoded through SDL.
    ASSERT_FALSE(threads.empty());
    EXPECT_FALSE(threads.contains(std::this_thread::get_id())) << "decoded on the engine thread";
}

} // namespace
} // namespace qo
