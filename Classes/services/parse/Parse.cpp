/*
 * Forwards cloud-save and gift-code requests to a Java class and brings one call back from it.
 * Each function passes its arguments on and returns nothing. The call from Java is posted to the
 * engine thread, where it becomes an event.
 */
#include "services/parse/Parse.h"

#include "bridge/QOJniCall.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace parse {

// JNI class names use slashes, not dots. This one has to match the package and class in the
// exported function name below.
constexpr const char* Manager = "com/kelvaro/hollopikku/ParseManager";

void submitGameData() {
    qo::callStatic(Manager, "submitGameData");
}

void retrieveGameData() {
    qo::callStatic(Manager, "retrieveGameData");
}

void resetGameData() {
    qo::callStatic(Manager, "resetGameData");
}

void syncGameData() {
    qo::callStatic(Manager, "syncGameData");
}

void handleLoginFacebookLaterAtNewDevice(bool keepCurrent) {
    qo::callStatic(Manager, "handleLoginFacebookLaterAtNewDevice", keepCurrent);
}

void handleLoginGoogleLaterAtNewDevice(bool keepCurrent) {
    qo::callStatic(Manager, "handleLoginGoogleLaterAtNewDevice", keepCurrent);
}

void findGiftcode(const std::string& code) {
    qo::callStatic(Manager, "findGiftcode", code);
}

void saveGiftCode(const std::string& code, const std::string& owner, const std::string& item,
                  int amount) {
    // The arguments must stand in the order of the Java parameters; with three strings in a row, a
    // swap would still compile.
    qo::callStatic(Manager, "saveGiftCode", code, owner, item, amount);
}

void increaseNumUserAcceptReferCode(const std::string& code) {
    qo::callStatic(Manager, "increaseNumUserAcceptReferCode", code);
}

void resetAcceptReferCode(const std::string& code) {
    qo::callStatic(Manager, "resetAcceptReferCode", code);
}

void checkAcceptReferCode(const std::string& code) {
    qo::callStatic(Manager, "checkAcceptReferCode", code);
}

} // namespace parse

extern "C" JNIEXPORT void
Java_com_kelvaro_hollopikku_ParseManager_showDialogChooseAccountEvent(JNIEnv* env, jclass,
                                                                      jboolean isFacebook) {
    qo::runNative(env, [isFacebook] {
        // The flag is captured by value because the posted task may run after this call has
        // returned.
        engine::Director::instance().scheduler().post(
            [isFacebook] { parse::event::ShowChooseAccountDialog.dispatch(isFacebook); });
    });
}
