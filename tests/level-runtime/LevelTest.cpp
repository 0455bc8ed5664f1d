/*
 * Builds levels as nested maps, writes them as property lists for a scene to load, and inspects
 * the bodies that result. The node helpers end in entry(), level() wraps their nodes in a game
 * world, and save() turns the whole into a file. Defaults and a caller's changes are merged by
 * with() on the way.
 */
#include "LevelTest.h"

#include "engine/core/Text.h"
#include "engine/files/PropertyList.h"

namespace levels {
namespace {

Map centred(const char* name, float x, float y, const char* size, const Map& body) {
    return entry("LHNode", name,
                 {{"generalPosition", at(x, y)},
                  {"anchor", "{0.5,0.5}"},
                  {"size", size},
                  {"nodePhysics", body}});
}

} // namespace

// Merges one level deep: a nested map in `changes` replaces the old one whole. A new
// "genericFixture" must therefore come from solid() to keep the friction and the mask.
Map with(Map base, const Map& changes) {
    for (const auto& [key, value] : changes) {
        base[key] = value;
    }
    return base;
}

std::string at(float x, float y) {
    // Turns a window point into fractions of the design area, with y turned over: (284, 160)
    // becomes {0.5,0.5}. Nine digits are enough to bring a float back exactly.
    return engine::format("{%.9g,%.9g}", (x - 44) / 480, (320 - y) / 320);
}

Map entry(const char* type, const char* name, const Map& keys) {
    return with({{"nodeType", type}, {"name", name}, {"uuid", name}}, keys);
}

Map toy(const char* name, const char* frame, const Map& keys) {
    const Map picture{
        {"imageFileName", "toys.png"}, {"relativeImagePath", "levels/"}, {"spriteName", frame}};
    return entry("LHSprite", name, with(picture, keys));
}

Map solid(const Map& changes) {
    return with({{"density", 1}, {"friction", 0.5}, {"category", 1}, {"mask", 0xFFFF}}, changes);
}

Map physics(b2BodyType type, int shape, const Map& changes) {
    return with({{"type", static_cast<int>(type)},
                 {"shape", shape},
                 {"gravityScale", 1},
                 {"genericFixture", solid()}},
                changes);
}

Map ball(const char* name, float x, float y, const Map& physicsChanges) {
    return centred(name, x, y, "{32,32}", physics(b2_dynamicBody, 1, physicsChanges));
}

Map slab(const char* name, float x, float y, const Map& physicsChanges) {
    return centred(name, x, y, "{200,20}", physics(b2_staticBody, 0, physicsChanges));
}

Map level(const List& children, const Map& changes) {
    return with({{"designResolution", "{480,320}"},
                 {"devices", List{Map{{"suffix", "sd"}}, Map{{"suffix", "hd"}}}},
                 {"useGlobalGravity", true},
                 {"globalGravityDirection", "{0,-1}"},
                 {"globalGravityForce", 10},
                 {"children", List{entry("LHGameWorldNode", "world", {{"children", children}})}}},
                changes);
}

std::string save(const Map& level) {
    // Each call overwrites the same file, so a level has to be loaded before the next one is
    // saved.
    const std::string name = "test.lhplist";
    support::writeFile(name, engine::formatPropertyList(level));
    return name;
}

int fixtureCount(const b2Body& body) {
    int count = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ++count;
    }
    return count;
}

bool covers(const LHPhysicsProtocol& node, engine::Vec2 point) {
    // The node must have a body, because the pointer is not checked.
    for (b2Fixture* fixture = node.getBody()->GetFixtureList(); fixture;
         fixture = fixture->GetNext()) {
        if (fixture->TestPoint(LHScene::metersFromPoint(point))) {
            return true;
        }
    }
    return false;
}

} // namespace levels
