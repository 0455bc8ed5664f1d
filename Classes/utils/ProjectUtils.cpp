/*
 * Passes the game's questions on to static Java methods and closes the game. On closing, the
 * platform agent is told to finish the activity before the director ends.
 */
#include "utils/ProjectUtils.h"

#include "bridge/QOJniCall.h"
#include "engine/scene/Director.h"
#include "services/PlatformAgent.h"

bool ProjectUtils::isNetworkAvailable() {
    return qo::callStatic<bool>("com/kelvaro/hollopikku/Utils", "isNetworkAvailable");
}

std::string ProjectUtils::getUniqueIdDevice() {
    return qo::callStatic<std::string>("com/kelvaro/hollopikku/AppActivity", "getUniqueIdDevice");
}

void ProjectUtils::finishActivity() {
    PlatformAgent::getInstance()->finishActivity();
    engine::Director::instance().end();
}
