#include "common/WaitingScene.h"

#include "common/LayoutFile.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int SpinnerTag = 2;
constexpr float SpinDuration = 6;
constexpr float SpinDegrees = 3600;

} // namespace

WaitingScene* WaitingScene::openNode() {
    return LayoutFile("WaitingScene").open<WaitingScene>();
}

void WaitingScene::onEnter() {
    using namespace engine::actions;
    FullscreenDialog::onEnter();
    childWithTag(SpinnerTag)->runAction(repeatForever(rotateBy(SpinDuration, SpinDegrees)));
}
