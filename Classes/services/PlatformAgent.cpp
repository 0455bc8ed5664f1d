#include "services/PlatformAgent.h"

#include "plugins/Protocols.h"

PlatformAgent* PlatformAgent::getInstance() {
    // Never destroyed: a Java thread may still save the game while the process ends.
    static auto* const instance = new PlatformAgent;
    return instance;
}

PlatformAgent::PlatformAgent() : platform_(std::make_unique<plugins::PlatformProtocol>()) {}

PlatformAgent::~PlatformAgent() = default;

int PlatformAgent::getVersionCode() const {
    return static_cast<int>(platform_->versionCode());
}

void PlatformAgent::finishActivity() const {
    platform_->finishActivity();
}
