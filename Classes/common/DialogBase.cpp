/*
 * Runs a dialog from showing to hiding, with the virtual switches choosing the slide, the backdrop
 * and its fade. `internalShow` puts the dialog in a container of the window's size, adds the
 * backdrop and pushes it; `internalHide` plays the same in reverse and ends in `finishHiding`. The
 * began callbacks run before any of this and the ended callbacks after the slide, or at once
 * without one. `answered_` keeps a second press from settling the dialog again.
 */
#include "common/DialogBase.h"

#include "common/AutoScaleBackground.h"
#include "common/Click.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "images/QOScreenCapture.h"
#include "scenes/QODialogManager.h"

using namespace engine::actions;
using engine::Node;

namespace {

// `fadeOutBackdrop` finds the two layers again by these names.
constexpr const char* BlurName = "blurred-background";
constexpr const char* DimmerName = "layer-color";
constexpr int BlurZ = -2;
constexpr int DimmerZ = -1;

constexpr float BlurScale = 0.25F;
constexpr int BlurRadius = 3;
constexpr int BlurPasses = 1;

engine::Size windowSize() {
    return engine::Director::instance().windowSize();
}

engine::FiniteAction* slide(engine::easing::Curve curve) {
    return eased(moveBy(DialogBase::TransitionDuration, {windowSize().width, 0}), std::move(curve));
}

/// A fade starts from the opacity that the node has when it is run, so that comes first.
void fadeInAs(Node* node, const char* name) {
    node->setName(name);
    // The dimmer, for instance, is made with an opacity of 75 and so fades from 0 to 75, not to
    // full black.
    const auto target = node->opacity();
    node->setOpacity(0);
    node->runAction(fadeTo(DialogBase::FadingDuration, target));
}

} // namespace

bool DialogBase::init() {
    if (!Dialog::init()) {
        return false;
    }
    if (isFullscreen()) {
        // Every touch counts as inside, so no tap can land beside a full-screen page.
        setInsideChecker([](engine::Touch*) { return true; });
    } else {
        setPosition(windowSize().center());
    }
    setClickCallback([this] {
        if (acceptAnswer()) {
            hide();
        }
    });
    return true;
}

bool DialogBase::acceptAnswer() {
    if (isAnswered()) {
        return false;
    }
    answered_ = true;
    return true;
}

bool DialogBase::isBusy() const {
    return isAnswered() || qo::DialogManager::getInstance()->hasWaitingActions();
}

void DialogBase::dismiss() {
    if (acceptAnswer()) {
        // Only an accepted press clicks, so pressing again while the dialog hides is silent.
        click();
        hide();
    }
}

void DialogBase::dismiss(std::string_view screen, std::string_view label) {
    if (acceptAnswer()) {
        click(screen, label);
        hide();
    }
}

void DialogBase::hideAfter(float seconds) {
    // Goes straight to `hide`, without a click and without asking `acceptAnswer`.
    scheduleOnce("hide", seconds, [this] { hide(); });
}

void DialogBase::internalShow(int level) {
    invokeOnShowBeganCallbacks();

    Node* container = Node::create();
    container->setContentSize(windowSize());
    container->addChild(this);
    if (blurBackground()) {
        // The screen is captured before `pushDialog`, so the dialog is not in its own blurred
        // background.
        addBackdrop(container);
    }
    pushDialog(container, this, level);

    if (useTransition()) {
        // The slide moves by a whole window width: at 480 wide, from -240 to the centre at 240,
        // and on hiding from there to 720.
        setPositionX(-windowSize().width / 2);
        runAction(sequence({slide(engine::easing::elasticOut(TransitionRatio)),
                            call([this] { invokeOnShowEndedCallbacks(); })}));
    } else {
        invokeOnShowEndedCallbacks();
    }
}

void DialogBase::internalHide() {
    invokeOnHideBeganCallbacks();

    // The layers are named only when they fade, so this has to test the same switches as
    // `addBackdrop`.
    if (blurBackground() && fadeBlurBackground()) {
        fadeOutBackdrop();
    }
    if (useTransition()) {
        runAction(sequence(
            {slide(engine::easing::elasticIn(TransitionRatio)), call([this] { finishHiding(); })}));
    } else {
        finishHiding();
    }
}

void DialogBase::addBackdrop(Node* container) const {
    Node* blur = qo::captureBlurredScreenInPoints(BlurScale, BlurRadius, BlurPasses);
    // The capture is scaled to fill the window whatever size it was taken at.
    stretchToWindow(blur);
    blur->setNormalizedPosition(engine::Center);
    Node* dimmer = engine::ColorLayer::create(engine::Black, FadingOpacity);
    if (fadeBlurBackground()) {
        fadeInAs(blur, BlurName);
        fadeInAs(dimmer, DimmerName);
    }
    container->addChild(dimmer, DimmerZ);
    container->addChild(blur, BlurZ);
}

void DialogBase::fadeOutBackdrop() const {
    for (const char* name : {BlurName, DimmerName}) {
        parent()->childNamed(name)->runAction(fadeOut(FadingDuration));
    }
}

void DialogBase::finishHiding() {
    // Popping may drop the last other reference to the dialog, and the callbacks below still need
    // it.
    const engine::RefPtr keptAlive(this);
    popDialog(this);
    invokeOnHideEndedCallbacks();
}
