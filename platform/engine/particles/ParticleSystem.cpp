/*
 * Keeps the particles of a node: bears them, ages them, removes the dead and hands the rest to the
 * renderer as one batch. `init` loads the effect and its picture, emits the burst and runs the
 * prewarm; frame updates then take the same kind of step until the effect is finished. Advancing
 * needs an `init` that succeeded, as it uses the effect and the texture unchecked.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MaxParticles = 2000;
constexpr int PrewarmSteps = 60;

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view fileName) {
    return engine::create<ParticleSystem>(fileName);
}

// Defined here because the header only declares `Particle` and `ParticleEffect`, and destroying
// the members needs the full types.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(std::string_view fileName) {
    auto effect = ParticleEffect::read(fileName);
    texture_ = effect ? TextureCache::instance().addImage(effect->texture) : nullptr;
    if (!texture_) {
        return false;
    }
    effect_ = std::make_unique<ParticleEffect>(std::move(*effect));
    setPosition(effect_->position);

    emit(effect_->burst, 0);
    for (int step = 0; step < PrewarmSteps && effect_->prewarm > 0; ++step) {
        // A prewarm of 3 seconds runs as 60 steps of 0.05, and uses up as much of a finite
        // duration.
        advance(effect_->prewarm / PrewarmSteps);
    }
    return true;
}

void ParticleSystem::onEnter() {
    // Not in `init`: a node that is removed and added again has lost its update.
    scheduleUpdate();
    Node::onEnter();
}

std::size_t ParticleSystem::particleCount() const {
    return particles_.size();
}

bool ParticleSystem::isFinished() const {
    return particles_.empty() &&
           (effect_->rate == 0 || (effect_->duration && elapsed_ >= *effect_->duration));
}

void ParticleSystem::update(float frameTime) {
    advance(frameTime);
    if (isFinished()) {
        unscheduleUpdate();
    }
}

void ParticleSystem::advance(float time) {
    for (Particle& particle : particles_) {
        particle.advance(*effect_, time);
    }
    // Comes before the births, so that the dead make room under the limit.
    std::erase_if(particles_, [](const Particle& particle) { return !particle.isAlive(); });

    // Cuts the step off at the end of the duration: with 1 second in all and 0.75 elapsed, a step
    // of 0.5 emits for 0.25.
    const float emittingTime =
        effect_->duration ? std::min(std::max(*effect_->duration - elapsed_, 0.0F), time) : time;
    // At a rate of 10, a step of 0.25 owes 2.5: two are born and 0.5 is kept, so the next such
    // step bears three.
    due_ += effect_->rate * emittingTime;
    const float whole = std::floor(due_);
    due_ -= whole;
    // Limited while still a float, since a huge number would not fit an int.
    emit(static_cast<int>(std::min<float>(whole, MaxParticles)), time);
    elapsed_ += time;
}

/// The births are spread over the time that has just passed, so that a long frame makes no clump.
void ParticleSystem::emit(int count, float withinLast) {
    Size cell = texture_->contentSize();
    cell.width /= static_cast<float>(effect_->variants);
    for (int born = 0; born < count && particles_.size() < MaxParticles; ++born) {
        Particle particle(*effect_, cell);
        // Four births within 0.2 seconds start at ages 0, 0.05, 0.1 and 0.15; a burst passes 0, so
        // its particles all start at age 0.
        particle.advance(*effect_,
                         withinLast * static_cast<float>(born) / static_cast<float>(count));
        if (particle.isAlive()) {
            particles_.push_back(particle);
        }
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (particles_.empty()) {
        return;
    }
    const Color4 tint = displayedColor();
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        quads.push_back(particle.quad(*effect_, tint));
    }
    const BlendFunc blend = effect_->additive ? BlendFunc::Additive : BlendFunc::Premultiplied;
    renderer.addQuads(quads, {texture_, blend}, toWorld, globalZ());
}

} // namespace engine
