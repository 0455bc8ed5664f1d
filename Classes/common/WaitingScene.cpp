/*
 * Keeps a spinner turning for as long as the overlay is on screen.
 */
#include "common/WaitingScene.h"

#include "common/LayoutFile.h"
#include "engine/actions/Actions.h"

namespace {

// 3600 degrees in 6 seconds is ten turns, or 600 degrees per second.
constexpr float SpinDuration = 6;
constexpr float SpinDegrees = 3600;

} // namespace

WaitingScene* WaitingScene::openNode() {
    return LayoutFile("WaitingScene").open<WaitingScene>();
}

bool WaitingScene::bindMembers(layout::MemberBinder members) {
    return members.bind("spinner", spinner_);
}

void WaitingScene::onEnter() {
    using namespace engine::actions;
    FullscreenDialog::onEnter();
    spinner_->runAction(repeatForever(rotateBy(SpinDuration, SpinDegrees)));
}
