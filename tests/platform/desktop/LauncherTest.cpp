/*
 * Starts the desktop launcher through JNI, as a command line would, and checks its exit status and
 * the message it leaves. A status of 2 stands for a bad option and 1 for a missing display. The
 * first test makes sure that the library loads without errors and that careless JNI use gets
 * logged, which the other tests would otherwise not notice.
 */
#include "engine/files/FileSystem.h"
#include "engine/scene/Application.h"
#include "support/EngineTest.h"
#include "support/Java.h"

#include <algorithm>

namespace {

struct IdleApplication : engine::Application {
    bool onStart() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
};

TEST(LauncherTest, LibraryLoadsAndMisusedJniIsNoticed) {
    support::java::loadLibrary();
    EXPECT_TRUE(support::capturedLog().errors().empty());

    // A call into Java must be followed by a check for exceptions.
    JNIEnv* env = support::java::env();
    jclass system = env->FindClass("java/lang/System");
    env->CallStaticLongMethod(system, env->GetStaticMethodID(system, "nanoTime", "()J"));
    // This call draws the complaint, because no exception check stands between it and the call
    // into Java above.
    env->FindClass("java/lang/String");
    EXPECT_EQ(support::capturedLog().take("JNI check"), 1);
}

/// What the launcher returns for a command line, short of ending the process.
int launch(const std::vector<std::string>& arguments) {
    JNIEnv* env = support::java::env();
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(arguments.size()),
                                             env->FindClass("java/lang/String"), nullptr);
    for (jsize i = 0; i < static_cast<jsize>(arguments.size()); ++i) {
        jstring argument = env->NewStringUTF(arguments[i].c_str());
        env->SetObjectArrayElement(array, i, argument);
        // Frees the local reference at once, so that long command lines do not pile them up.
        env->DeleteLocalRef(argument);
    }
    jclass launcher = env->FindClass("com/kelvaro/hollopikku/Launcher");
    const int status = env->CallStaticIntMethod(
        launcher, env->GetStaticMethodID(launcher, "launch", "([Ljava/lang/String;)I"), array);
    // Has to follow the call directly: further JNI calls are not allowed while an exception is
    // pending.
    EXPECT_FALSE(env->ExceptionCheck());
    return status;
}

TEST(LauncherTest, BadOptionGivesOneLineThatNamesIt) {
    // The last word is the one the message must name: the option itself if it is unknown or lacks
    // its value, otherwise the value. 99999999999 does not fit 32 bits.
    const std::vector<std::string> cases[] = {{"--fast"},
                                              {"--data"},
                                              {"--size", "big"},
                                              {"--size", "10x10"},
                                              {"--size", "99999999999x640"},
                                              {"--services", "/no/such/folder"}};
    // Fetched before stderr is captured, so that nothing the virtual machine prints on starting
    // counts towards the one line.
    support::java::vm();
    for (const auto& arguments : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch(arguments), 2);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_NE(output.find(arguments.back()), std::string::npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(LauncherTest, NoDisplayGivesOneLine) {
    // SDL_VIDEODRIVER goes as well, since it could select a driver that needs no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    const IdleApplication application;
    // The folder is a valid value, so the launch gets past the options and fails at the window.
    EXPECT_EQ(launch({"--data", engine::FileSystem::instance().writableFolder()}), 1);
    EXPECT_EQ(support::capturedLog().take("no display"), 1);
}

} // namespace
