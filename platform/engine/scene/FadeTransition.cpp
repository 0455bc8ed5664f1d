/*
 * Lays a curtain of one colour over the stage and swaps the scene drawn beneath it between the
 * curtain's fade in and fade out.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Color3 color) {
    return incoming ? make<FadeTransition>(duration, incoming, color) : nullptr;
}

FadeTransition::FadeTransition(float duration, Scene* incoming, Color3 color)
    : TransitionScene(incoming), duration_(duration), color_(color) {}

void FadeTransition::onEnter() {
    TransitionScene::onEnter();

    ColorLayer* curtain = ColorLayer::create(color_, 0);
    addChild(curtain);
    // With a duration of 1 the swap comes at 0.5, under the opaque curtain, and finish at 1.
    curtain->runAction(actions::sequence({
        actions::fadeIn(duration_ / 2),
        actions::call([this] { showsIncoming_ = true; }),
        actions::fadeOut(duration_ / 2),
        actions::call([this] { finish(); }),
    }));
}

void FadeTransition::draw(Renderer& renderer, const Transform& toWorld) {
    // The curtain is a child at z 0, so visit draws this scene first and the curtain covers it.
    if (Scene* scene = showsIncoming_ ? incomingScene() : outgoingScene()) {
        scene->visit(renderer, toWorld);
    }
}

} // namespace engine
