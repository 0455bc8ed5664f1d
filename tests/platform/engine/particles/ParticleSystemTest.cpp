/*
 * Writes small particle files, creates systems from them and advances time to check counts,
 * lifetimes and the place where a particle is drawn. A helper fills in a texture and a life of one
 * second, so each test names just the entries it is about. Most checks count particles, while the
 * last one reads pixels and therefore needs the graphics fixture.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/EngineTest.h"

#include <map>

namespace {

using namespace engine;
using support::capturedLog;

/// A particle file of orange specks that live a second, but for the given entries.
std::string effect(std::map<std::string, std::string> entries) {
    // Inserting leaves keys that are already present alone, so an entry given by the caller wins
    // over these defaults.
    entries.insert({{"texture", "orange.jpg"}, {"life", "1"}});
    std::string xml = "<plist><dict>";
    for (const auto& [key, value] : entries) {
        const std::string type = key == "burst" || key == "variants" ? "integer" : "string";
        xml += "<key>" + key + "</key><" + type + ">" + value + "</" + type + ">";
    }
    return support::writeFile("effect.plist", xml + "</dict></plist>");
}

using Particles = support::EngineTest;
using DrawnParticles = support::GraphicsTest;

TEST_F(Particles, EmitsItsBurstThenItsRateForItsDuration) {
    auto* system = shown(
        ParticleSystem::create(effect({{"burst", "7"}, {"rate", "21"}, {"duration", "0.5"}})));
    EXPECT_EQ(system->particleCount(), 7U);
    advance(0.9F);
    // The burst of 7 plus 21 * 0.5 = 10.5, cut to 10, makes 17. After 0.9 s none has reached its
    // life of 1 s.
    EXPECT_EQ(system->particleCount(), 17U);
    EXPECT_FALSE(system->isFinished());

    // It goes on under another parent.
    const RefPtr kept = system;
    system->removeFromParent();
    shown(Node::create())->addChild(system);
    // This makes 1.6 s in all. The last particle was born by 0.5 s and is gone by 1.5 s.
    advance(0.7F);
    EXPECT_TRUE(system->isFinished());
}

TEST_F(Particles, APrewarmedOneStartsFullAndNoneGrowsWithoutBound) {
    // Four seconds at 50 a second would emit 200, but with a life of 1 s about 50 are alive at a
    // time.
    EXPECT_NEAR(ParticleSystem::create(effect({{"rate", "50"}, {"prewarm", "4"}}))->particleCount(),
                50, 3);
    // A huge burst is cut to the limit of 2000.
    EXPECT_EQ(ParticleSystem::create(effect({{"burst", "2000000000"}}))->particleCount(), 2000U);
}

TEST_F(Particles, ASubclassCanSlowTime) {
    struct Slowed : ParticleSystem {
        void update(float frameTime) override { ParticleSystem::update(frameTime / 2); }
    };
    auto* system = shown(create<Slowed>(effect({{"burst", "1"}})));
    // At half speed this is 0.95 s of the particle's life of 1 s; the next 0.2 s bring it to 1.05
    // s.
    advance(1.9F);
    EXPECT_FALSE(system->isFinished());
    advance(0.2F);
    EXPECT_TRUE(system->isFinished());
}

TEST_F(Particles, ABadFileGivesOneLineAndNothing) {
    // Each entry spoils one thing: a range that starts at zero, a negative or infinite number, too
    // many or too few numbers, an unknown word or key, or a texture that is not a picture.
    const std::pair<std::string, std::string> bad[] = {
        {"life", "0 1"},    {"rate", "-1"},
        {"speed", "1 2 3"}, {"gravity", "5"},
        {"size", "inf"},    {"colors", "red"},
        {"variants", "0"},  {"blend", "multiply"},
        {"lifetime", "1"},  {"texture", "effect.plist"}};
    for (const auto& entry : bad) {
        EXPECT_FALSE(ParticleSystem::create(effect({entry}))) << entry.first;
        EXPECT_EQ(capturedLog().take("effect.plist"), 1) << entry.first;
    }
    EXPECT_FALSE(ParticleSystem::create("missing.plist"));
    EXPECT_EQ(capturedLog().take("missing.plist"), 1);
}

TEST_F(DrawnParticles, FlyAndFallInTheSpaceOfTheirScaledEmitter) {
    auto* system = shown(ParticleSystem::create(effect({{"burst", "1"},
                                                        {"life", "9"},
                                                        {"position", "100 200"},
                                                        {"size", "4"},
                                                        {"speed", "30"},
                                                        {"direction", "0"},
                                                        {"gravity", "0 -40"}})));
    system->setScale(2);
    advance(1);

    // In one second the particle flies 30 to the right and falls 40 / 2 = 20. Scaled by 2 from
    // (100, 200), that ends at (160, 160). Its size of 4 becomes 8, so it reaches 4 to each side
    // and 166 is outside.
    EXPECT_NE(colorAt({160, 160}), Black);
    EXPECT_EQ(colorAt({166, 160}), Black);
}

} // namespace
