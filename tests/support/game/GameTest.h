#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace support {

/// A test in the running game, on its real assets. Java has loaded the library and the application
/// has started, as on a first launch: 20 lives, no gems, no level done, offline. The splash scene
/// comes on stage with the first frame, unless the test shows or opens something else before it.
///
/// A fixture that must prepare something before the launch overrides `SetUp` and calls its base.
class GameTest : public testing::Test, public Stage {
protected:
    explicit GameTest(Graphics graphics = Graphics::None, engine::Size pixels = {1136, 640})
        : Stage(graphics, pixels) {}

    void SetUp() override { startApplication(assets_); }

    /// Replaces the level results: 1 to `lastLevel` are done with so many stars and 1000 points
    /// each, and the gates that they have passed are open.
    static void completeLevels(int lastLevel, int stars = 3);

    /// The nodes of a class, hidden ones too, below `root` or in the running scene; parents first.
    template <class T>
    std::vector<T*> findAll(engine::Node* root = nullptr) {
        std::vector<T*> found;
        for (engine::Node* node : subtree(root ? *root : scene())) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The first of them, or null.
    template <class T>
    T* find(engine::Node* root = nullptr) {
        const std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.front();
    }

    /// Steps until the running scene has a node of the class; null when the time runs out first.
    template <class T>
    T* advanceTo(float maxSeconds = 10) {
        advanceUntil([this] { return find<T>() != nullptr; }, maxSeconds);
        return find<T>();
    }

    /// What the visible labels of the running scene say.
    std::vector<std::string> visibleTexts();

    /// Taps the last visible label with that text, and so the button it is on.
    void tapText(const std::string& text);

    /// What has started to play since the last call, as "effect win.mp3" or "music spring.mp3".
    static std::vector<std::string> takeSounds() { return capturedLog().takeDebug("audio"); }

    /// A folder of assets to launch on in place of the game's own, set before `SetUp`.
    std::string assets_;

private:
    static std::vector<engine::Node*> subtree(engine::Node& root);
};

/// The same with real pixels, for `screenshot` and `colorAt`.
class GameGraphicsTest : public GameTest {
protected:
    explicit GameGraphicsTest(engine::Size pixels = {1136, 640})
        : GameTest(Graphics::Offscreen, pixels) {}
};

} // namespace support
