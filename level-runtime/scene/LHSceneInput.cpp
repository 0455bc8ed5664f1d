#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "joints/LHRopeJointNode.h"
#include "scene/LHScene.h"

using namespace engine;

void LHScene::onEnter() {
    auto* touches = make<MultiTouchListener>();
    touches->onBegan = std::bind_front(&LHScene::onTouchesBegan, this);
    touches->onMoved = std::bind_front(&LHScene::onTouchesMoved, this);
    touches->onEnded = std::bind_front(&LHScene::onTouchesEnded, this);
    touches->onCancelled = std::bind_front(&LHScene::onTouchesCancelled, this);
    addListener(touches);
    touchListener_ = touches;
    // PENDING(LHCamera): add the mouse listener for onMouseScroll here, and remove it in onExit
    Scene::onEnter();
}

void LHScene::onExit() {
    if (touchListener_) {
        Director::instance().events().removeListener(std::exchange(touchListener_, {}));
    }
    Scene::onExit();
}

void LHScene::onTouchesBegan(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        ropeCutStartPoint_ = touches.front()->location();
        onTouchBegan(touches.front(), event);
    }
}

void LHScene::onTouchesMoved(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        onTouchMoved(touches.front(), event);
        // PENDING(LHCamera): the pinch test, which calls didPinchAtLocation
    }
}

void LHScene::onTouchesEnded(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        cutRopesTo(touches.front()->location());
        onTouchEnded(touches.front(), event);
    }
}

void LHScene::onTouchesCancelled(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        onTouchCancelled(touches.front(), event);
    }
}

void LHScene::cutRopesTo(Vec2 swipeEnd) {
    // The ropes are held, because the hook of one cut may remove the others.
    const std::vector<LHRopeJointNode*> ropes = getChildrenOfType<LHRopeJointNode>();
    for (const auto& rope : std::vector<RefPtr<LHRopeJointNode>>(ropes.begin(), ropes.end())) {
        if (rope->canBeCut()) {
            rope->cutWithLineFromPointA(ropeCutStartPoint_, swipeEnd);
        }
    }
}
