/*
 * Prepares the native side for Java at start-up. androidAppInit creates the application object,
 * hands the Java VM to the plug-in layer and the bridge, and then connects the game to its Java
 * classes: first the store items, then the preference keys, then the service events. The bridge
 * has to be initialized before these last steps, since they work through it.
 */
#include "GameApplication.h"
#include "JniItem.h"
#include "bridge/QOJniUtils.h"
#include "components/PreferenceKeys.h"
#include "desktop/LibraryEntry.h"
#include "engine/core/Log.h"
#include "plugins/JavaObject.h"
#include "services/FacebookEvents.h"
#include "services/GooglePlusEvents.h"
#include "services/ParseEvents.h"

namespace {

// Calls initialize on each mirror from left to right with the same class name, so a call must list
// just what belongs to that one Java class.
template <class... Mirrors>
void bindToJava(const char* className, const Mirrors&... mirrors) {
    (mirrors.initialize(className), ...);
}

void bindPreferences() {
    using namespace preferences::key;
    bindToJava("com/kelvaro/hollopikku/Preferences", InvitableFriendCount, InvitableFriendId,
               InvitableFriendName, InvitableFriendAvatarUrl, FacebookPlayerCount, FacebookPlayerId,
               FacebookPlayerName, FacebookPlayerImageUrl, FacebookPlayerGoogleId,
               FacebookPlayerScore, FacebookPlayerLastLevel, GooglePlayerCount, GooglePlayerId,
               GooglePlayerName, GooglePlayerImageUrl, GooglePlayerFacebookId, GooglePlayerScore,
               InstallationSaved);
}

void bindServiceEvents() {
    using namespace facebook::event;
    using namespace googlePlus::event;
    using namespace parse::event;
    bindToJava("com/kelvaro/hollopikku/FacebookManager", LogInSuccessNewUser, LogInSuccess,
               LogInFail, LogInCancel, LogOut, DoneFetchInvitableFriend, FailFetchInvitableFriend,
               DoneFetchPlayerFriend, FailFetchPlayerFriend, GameRequestDialogDidFail,
               GameRequestDialogDidCancel);
    bindToJava("com/kelvaro/hollopikku/GooglePlusManager", SignInSuccessful, SignInFailed, SignOut);
    bindToJava("com/kelvaro/hollopikku/ParseManager", GetGiftCodeSuccess, GetGiftCodeFailed,
               SubmitGameData, ResetGameData, RetrieveGameData);
}

} // namespace

void androidAppInit(JNIEnv* env) {
    engine::log::debug("main", __func__);
    // It registers itself as the current application, and lasts as long as the process.
    new GameApplication;

    // A JNIEnv is valid only on its own thread, while the VM is shared by the whole process, so it
    // is the VM that code on other threads needs.
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    plugins::setJavaVm(vm);
    qo::JniUtils::init(vm, env);

    JniItem::getInstance().init();
    bindPreferences();
    bindServiceEvents();
}
