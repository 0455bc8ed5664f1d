/*
 * Connects a Java launcher to the game through two JNI entry points. Loading the library registers
 * the window maker and lets the game create its application. The launcher's later call sets up the
 * file folders, opens the window and runs the main loop until it ends. Both entry points turn
 * exceptions into a logged message and an error code, since a C++ exception must not unwind into
 * the Java VM.
 */
#include "desktop/LibraryEntry.h"

#include "desktop/GlWindow.h"
#include "desktop/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr jint JniVersion = JNI_VERSION_1_6;
constexpr const char* LogTag = "launcher";

std::string toString(JNIEnv* env, jbyteArray utf8) {
    // A Java byte array has no terminator, so the string is sized first and its buffer is then
    // filled in place.
    std::string text(env->GetArrayLength(utf8), '\0');
    env->GetByteArrayRegion(utf8, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<jbyte*>(text.data()));
    return text;
}

/// The baked assets lie beside the library.
std::string assetFolder() {
    Dl_info library{};
    // Looks up the library by the address of a function inside it, so the result does not depend
    // on the working directory's contents. A library at /opt/game/libgame.so gives
    // /opt/game/assets.
    dladdr(reinterpret_cast<void*>(&assetFolder), &library);
    return std::filesystem::absolute(library.dli_fname).replace_filename("assets");
}

/// A window for a game that asks for a view of its own, as large as the base's.
std::unique_ptr<engine::View> makeWindow(const std::string& title) {
    desktop::GlWindow::Options options;
    options.title = title;
    options.width = static_cast<int>(engine::View::DefaultFrameSize.width);
    options.height = static_cast<int>(engine::View::DefaultFrameSize.height);
    // The game may ask for a view before its application exists; the options then keep their
    // default attributes.
    if (const engine::Application* application = engine::Application::current()) {
        options.attributes = application->glContextAttributes();
    }
    return std::make_unique<desktop::GlWindow>(options);
}

bool runInWindow(const std::string& dataFolder, desktop::GlWindow::Options options) {
    engine::Application* application = engine::Application::current();
    if (!application) {
        throw std::runtime_error("The library made no application");
    }
    engine::FileSystem& files = engine::FileSystem::instance();
    // Both folders are set before the loop starts the application, so its start-up code can
    // already use files.
    files.setAssetRoot(assetFolder());
    if (!files.setWritableFolder(dataFolder)) {
        return false;
    }
    options.attributes = application->glContextAttributes();
    desktop::GlWindow window(options);
    // The loop is a temporary, destroyed before the window. Its clean-up of scenes and textures
    // thus still has the window's OpenGL context.
    return desktop::MainLoop(*application, window).run();
}

} // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    try {
        // The maker must be registered first, because the game may already ask for a view in its
        // init function.
        engine::View::setMaker(makeWindow);
        androidAppInit(env);
        return JniVersion;
    } catch (const std::exception& exception) {
        engine::log::error(LogTag, exception.what());
        return JNI_ERR;
    }
}

// Blocks the calling Java thread for the whole game and returns a process exit status. A writable
// folder that cannot be set, or an application that does not start, gives failure just as an
// exception does.
extern "C" JNIEXPORT jint Java_com_kelvaro_hollopikku_Launcher_run(JNIEnv* env, jclass /*launcher*/,
                                                                   jbyteArray title,
                                                                   jbyteArray dataFolder,
                                                                   jint width, jint height) {
    try {
        desktop::GlWindow::Options options;
        options.title = toString(env, title);
        options.width = width;
        options.height = height;
        return runInWindow(toString(env, dataFolder), options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& exception) {
        engine::log::error(LogTag, exception.what());
        return EXIT_FAILURE;
    }
}
