/*
 * Puts a test inside a running level, with access to its nodes by name or tag and to points in
 * window coordinates. SetUp comes first, so that the shared sprite frames and the test levels are
 * in place before openLevel starts the player. The accessors then go through the running scene,
 * which must be a GameScene; with any other, the cast in level() throws.
 */
#include "support/game/PlayTest.h"

#include "engine/files/FileSystem.h"
#include "interfaces/game-scene/objects/Matcher.h"

#include <box2d/b2_body.h>

namespace support {

using engine::Node;
using engine::Vec2;

void PlayTest::SetUp() {
    DialogTest::SetUp();
    // A player has passed the home screen, whose layout registers these.
    engine::SpriteFrameCache::instance().addFramesFromFile("common.plist");
    preferLevelsIn(buildFolder() / "test-assets/Resources-main/levels");
}

void PlayTest::preferLevelsIn(const std::filesystem::path& folder) {
    // Unlike a further search path, this is tried before the game's own folders.
    engine::FileSystem::instance().addResolutionFolder(
        relative(folder, buildFolder() / "assets").string());
}

void PlayTest::openLevel(int level, bool withTutorials) {
    ASSERT_TRUE(player_.open(level, withTutorials));
    step(2);
    takeSounds();
}

// Waiting only for a GameScene would end at once on the one still running, so the first wait sees
// it go.
void PlayTest::awaitNextPlay() {
    const auto isPlaying = [this] { return dynamic_cast<GameScene*>(&scene()) != nullptr; };
    ASSERT_TRUE(advanceUntil(std::not_fn(isPlaying)));
    ASSERT_TRUE(advanceUntil(isPlaying));
    step(2);
}

GameScene& PlayTest::level() {
    return dynamic_cast<GameScene&>(scene());
}

Node* PlayTest::piece(const std::string& name) {
    return level().getChildNodeWithUUID(name);
}

// Null both when the piece has gone and when it is another kind of node.
Matcher* PlayTest::matcher(const std::string& name) {
    return dynamic_cast<Matcher*>(piece(name));
}

std::vector<Node*> PlayTest::tagged(const std::string& tag) {
    return level().getChildrenWithTags({tag}, true);
}

Vec2 PlayTest::at(Vec2 point) {
    return point + level().getDesignOffset();
}

Vec2 PlayTest::middleOf(const Node* node) {
    return node->toWorldSpace(node->contentSize().center());
}

void PlayTest::put(const std::string& animal, Vec2 point) {
    Matcher& moved = *matcher(animal);
    moved.setPosition(moved.parent()->toNodeSpace(point));
    moved.getBody()->SetLinearVelocity(b2Vec2_zero);
    // In Box2D a zero velocity does not wake a sleeping body, which would then hang where it was
    // put.
    moved.getBody()->SetAwake(true);
}

void PlayTest::pressPowerUp(const std::string& item) {
    if (button("ui-icon-chest")) {
        press("ui-icon-chest");
        advance(0.3F);
    }
    press("ui-icon-" + item);
}

} // namespace support
