#pragma once

#include "forces/LHBuoyancyController.h"
#include "forces/LHPushingNode.h"
#include "forces/LHWave.h"
#include "shapes/LHDrawNode.h"

#include <span>

/// A rectangle of water, centred on the node's position. Waves run over its upper edge, it carries
/// and slows the bodies that overlap it, and it may splash when one comes in.
class LHWater : public LHPushingNode {
public:
    static LHWater* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isWater() const override { return true; }
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

    // Waves. What is returned is valid until the waves next change.

    const std::vector<LHWave>& waves() const { return waves_; }
    LHWave& addWave(LHWave wave);
    void clearWaves() { waves_.clear(); }
    /// Replaces all waves by the endless one that the level asks for, if it does.
    void createTurbulence();
    /// Adds an endless sine wave over the whole width.
    LHWave& createTurbulance(float height, float speed, float length);
    /// Adds two waves that run apart from `x` and fade within `steps` frames.
    std::span<LHWave> createSplash(float x, float height, float width, float steps);
    /// The sum of all waves, at `x` from the left edge.
    float valueAt(float x) const;

    /// From the parent's space to the waves' x, and from a wave's value to the parent's y.
    float globalXToWaveX(float x) const;
    float waveYToGlobalY(float y) const;
    engine::Rect getGameWorldWaveRect() const;
    /// In the game world, as if the body were not turned; a circle counts as its centre alone.
    static engine::Rect getBoundingRectForBody(const b2Body& body);

private:
    struct Turbulence {
        float height;
        float speed;
        float length;
        /// Of the water's flow, in metres a second.
        float velocity;
    };

    struct Splash {
        float height;
        float width;
        float steps;
    };

    void stepWaves();
    void drawSurface();
    void push(b2Body& body) override;
    void splashOnce(engine::Node& node, float waveX);

    engine::Size size_;
    float numLines_ = 0;
    engine::Color4 color_;
    engine::RefPtr<LHDrawNode> drawNode_;
    std::vector<LHWave> waves_;
    std::optional<Turbulence> turbulence_;
    std::optional<Splash> splash_;
    LH_b2BuoyancyController buoyancy_;
    /// Those that have splashed since they last came in.
    std::vector<engine::WeakPtr<engine::Node>> splashedNodes_;
};
