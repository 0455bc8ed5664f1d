#pragma once

#include "components/GameEvents.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/game/GameTest.h"
#include "widgets/QOButton.h"

#include <gmock/gmock.h>

namespace support {

/// A test of dialogs over an empty scene, which records the choices that they send to a level.
class DialogTest : public GameTest {
protected:
    /// Long enough for a pop-up to slide in or out.
    static constexpr float Slide = 1;
    /// Beside every pop-up.
    static constexpr engine::Vec2 Outside{560, 8};

    using GameTest::GameTest;

    void SetUp() override {
        GameTest::SetUp();
        engine::SpriteFrameCache::instance().addFramesFromFile("game-scene.plist");
        show(engine::Scene::create());
        listener_ = event::SettingsCallback.subscribe(
            [this](CallbackType choice) { choices_.push_back(choice); });
    }

    /// Shows the dialog and waits until it stands.
    template <class T>
    T* open(T* dialog) {
        dialog->show();
        advance(Slide);
        return dialog;
    }

    /// The topmost button with that picture; null when there is none.
    qo::Button* button(const std::string& frameName) {
        const auto* frame = engine::SpriteFrameCache::instance().find(frameName + ".png");
        qo::Button* found = nullptr;
        for (qo::Button* each : findAll<qo::Button>()) {
            if (each->isVisible() &&
                each->getSpriteFrameForState(qo::ButtonState::Normal) == frame) {
                found = each;
            }
        }
        return found;
    }

    /// These wait for the click, which comes once the button has shrunk back.
    void press(const std::string& frameName) {
        ASSERT_TRUE(button(frameName)) << frameName;
        tap(button(frameName));
        advance(ClickDelay);
    }
    void pressText(const std::string& text) {
        tapText(text);
        advance(ClickDelay);
    }

    std::vector<CallbackType> choices_;

private:
    static constexpr float ClickDelay = 0.12F;

    engine::Subscription listener_;
};

} // namespace support
