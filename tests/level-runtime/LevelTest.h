#pragma once

#include "engine/files/Value.h"
#include "nodes/LHNode.h"
#include "nodes/LHSprite.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"
#include "support/EngineTest.h"

#include <box2d/box2d.h>

/// Small levels put together in code. The window is 568 x 320, so the design area of 480 x 320
/// starts at x = 44.
namespace levels {

using Map = engine::ValueMap;
using List = engine::ValueVector;

/// The entries of `base`, with those of `changes` in their place or added.
Map with(Map base, const Map& changes);

/// The "generalPosition" of a top-level node at that point of the window.
std::string at(float x, float y);

/// An entry whose name is its UUID too.
Map entry(const char* type, const char* name, const Map& keys = {});
/// A sprite from the sheet "toys".
Map toy(const char* name, const char* frame, const Map& keys = {});

/// A "genericFixture" of density 1 that collides with everything.
Map solid(const Map& changes = {});
/// A "nodePhysics" with a solid fixture, under the full gravity.
Map physics(b2BodyType type, int shape, const Map& changes = {});
/// A dynamic circle of radius 16, and a static box of 200 x 20, centred on the point.
Map ball(const char* name, float x, float y, const Map& physicsChanges = {});
Map slab(const char* name, float x, float y, const Map& physicsChanges = {});

/// A level with a gravity of 10 whose game world node has these children.
Map level(const List& children, const Map& changes = {});
/// Returns the file's name.
std::string save(const Map& level);

int fixtureCount(const b2Body& body);
/// Whether a fixture of the node's body covers the point of the game world.
bool covers(const LHPhysicsProtocol& node, engine::Vec2 point);

class LevelTest : public support::EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Loads the file into a `Scene` and puts it on stage, with no step taken yet.
    template <class Scene = LHScene>
    Scene& open(const std::string& fileName) {
        auto* loaded = engine::make<Scene>();
        if (!loaded->initWithContentOfFile(fileName)) {
            throw std::runtime_error("Cannot load " + fileName);
        }
        level_ = loaded;
        return *shown(loaded);
    }

    template <class Scene = LHScene>
    Scene& play(const List& children, const Map& changes = {}) {
        return open<Scene>(save(level(children, changes)));
    }

    /// The node of that name in the level on stage; its absence ends the test.
    template <class T = LHNode>
    T& node(const char* name) {
        auto* found = dynamic_cast<T*>(level_->getChildNodeWithName(name));
        return found ? *found : throw std::runtime_error(std::string("No such node: ") + name);
    }

    b2Body& body(const char* name) { return *node<LHPhysicsProtocol>(name).getBody(); }
    LHGameWorldNode& world() { return *level_->getGameWorldNode(); }

private:
    LHScene* level_ = nullptr;
};

} // namespace levels
