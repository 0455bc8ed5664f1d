#pragma once

#include <memory>

namespace plugins {
class PlatformProtocol;
}

/// The app around the library. Safe on any thread.
class PlatformAgent {
public:
    static PlatformAgent* getInstance();

    int getVersionCode() const;
    void finishActivity() const;

private:
    PlatformAgent();
    ~PlatformAgent();

    std::unique_ptr<plugins::PlatformProtocol> platform_;
};
