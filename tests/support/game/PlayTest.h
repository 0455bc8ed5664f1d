#pragma once

#include "interfaces/game-scene/scenes/GameScene.h"
#include "support/game/DialogTest.h"
#include "support/play/LevelPlayer.h"

class Matcher;

namespace support {

/// A test inside a running level. The levels of tests/assets take the place of the game's own.
class PlayTest : public DialogTest {
protected:
    /// Has one of everything, and nothing in it moves by itself.
    static constexpr int Playground = 140;

    using DialogTest::DialogTest;

    void SetUp() override;

    static void preferLevelsIn(const std::filesystem::path& folder);

    void openLevel(int level, bool withTutorials = false);
    /// Waits until a loading screen has come and gone.
    void awaitNextPlay();
    GameScene& level();

    /// By its name in the level's source; null once it has left the level.
    engine::Node* piece(const std::string& name);
    Matcher* matcher(const std::string& name);
    std::vector<engine::Node*> tagged(const std::string& tag);

    /// A point of the level's source, in the window.
    engine::Vec2 at(engine::Vec2 point);
    static engine::Vec2 middleOf(const engine::Node* node);
    /// Puts the animal down, at rest, with its middle on a point of the window.
    void put(const std::string& animal, engine::Vec2 point);

    /// Opens the chest, if need be, and presses "bird" or "hammer".
    void pressPowerUp(const std::string& item);
    void pressSpeed() { press("button-round-green"); }

    LevelPlayer player_{*this};
};

} // namespace support
