// What the Java class `Host` asks of the platform. Texts arrive as UTF-8 bytes, on any thread.

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "plugins/Alert.h"
#include "plugins/PluginManager.h"

namespace {

// Copies the bytes, so the text outlives the Java array and can move to another thread.
std::string toString(JNIEnv* env, jbyteArray utf8) {
    std::string text(env->GetArrayLength(utf8), '\0');
    env->GetByteArrayRegion(utf8, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<jbyte*>(text.data()));
    return text;
}

void post(std::function<void()> task) {
    engine::Director::instance().scheduler().post(std::move(task));
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_kelvaro_plugins_Host_log(JNIEnv* env, jclass, jboolean isWarning,
                                                 jbyteArray tag, jbyteArray text) {
    const auto write = isWarning ? engine::log::warning : engine::log::debug;
    write(toString(env, tag), toString(env, text));
}

JNIEXPORT void Java_com_kelvaro_plugins_Host_reportAdsResult(JNIEnv* env, jclass,
                                                             jbyteArray pluginName, jint code,
                                                             jbyteArray message) {
    // The capture converts both texts while the Java call still runs. The task must not touch
    // `env` or the arrays: the one belongs to this thread, and the references to the others end
    // with the call.
    post([name = toString(env, pluginName), code, text = toString(env, message)] {
        plugins::Protocol* plugin = plugins::PluginManager::instance().find(name.c_str());
        // The cast gives null both for a plug-in that is not loaded when the task runs and for one
        // of another kind, and the result is then dropped.
        if (const auto* ads = dynamic_cast<plugins::AdsProtocol*>(plugin)) {
            ads->deliverResult(code, text);
        }
    });
}

JNIEXPORT void Java_com_kelvaro_plugins_Host_showNotice(JNIEnv* env, jclass, jbyteArray title,
                                                        jbyteArray message) {
    // The only answer has no callback and index 0, the default of `backAnswer`, so the button and
    // the back key both just close the notice.
    plugins::Alert::show({.layout = "alerts/Notice",
                          .title = toString(env, title),
                          .message = toString(env, message),
                          .answers = {{"OK", nullptr}}});
}

JNIEXPORT void Java_com_kelvaro_plugins_Host_endApplication(JNIEnv*, jclass) {
    post([] { engine::Director::instance().end(); });
}

} // extern "C"
