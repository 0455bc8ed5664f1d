#pragma once

#include "engine/scene/Application.h"

/// The game as the platform starts, suspends and resumes it.
class GameApplication : public engine::Application {
public:
    engine::GlContextAttributes glContextAttributes() const override;

    bool onStart() override;
    void onBackground() override;
    void onForeground() override;

private:
    void setupSearchPaths() const;
    void setupSearchResolutionOrders() const;
    void countLaunch() const;
};
