/*
 * Shows a modal alert over the running scene. `show` posts a task that creates the node, adds it
 * to the scene and calls `open`. `init` loads the panel and pairs its answer nodes with
 * `content_.answers` by index, and that index carries a touch from `buttonUnder` to `highlight`
 * and `choose`. `choose` ignores answers until the opening action has set `acceptsAnswer_`; then
 * it removes the alert and runs the answer's callback.
 */
#include "plugins/Alert.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventListener.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "layout/Reader.h"

#include <limits>

namespace plugins {

using namespace engine;

namespace {

constexpr const char* NodeName = "alert";
constexpr int AboveEverything = std::numeric_limits<int>::max();
constexpr float ShadeOpacity = 0.6F;
constexpr float OpeningDuration = 0.3F;
constexpr float OpeningScale = 0.6F;
constexpr float PressedScale = 1.08F;

void setText(const Node& parent, std::string_view labelName, const std::string& text) {
    auto* label = dynamic_cast<Label*>(parent.childNamed(labelName));
    if (ENGINE_ASSERT(label)) {
        label->setString(text);
    }
}

// Visits the whole subtree as it stands, so it has to run after the shade and the panel are added;
// a node added later keeps its own depth.
void drawAboveEverything(Node& node) {
    node.setGlobalZ(static_cast<float>(AboveEverything));
    for (Node* child : node.children()) {
        drawAboveEverything(*child);
    }
}

} // namespace

void Alert::show(Content content) {
    // Deferred also so that a dialog which opens in the same frame does not blur it into its
    // backdrop.
    Director::instance().scheduler().post([content = std::move(content)] {
        Scene* scene = Director::instance().runningScene();
        // Checked when the task runs, not when it is posted: of two alerts requested in one frame,
        // the second finds the first and is dropped without any of its callbacks.
        if (!scene || scene->childNamed(NodeName)) {
            return;
        }
        if (auto* alert = engine::create<Alert>(content)) {
            scene->addChild(alert, AboveEverything);
            alert->open();
        }
    });
}

bool Alert::init(Content content) {
    content_ = std::move(content);
    panel_ = layout::read(content_.layout, layout::LoaderLibrary::standard());
    if (!panel_) {
        return false;
    }
    setName(NodeName);
    shade_ = ColorLayer::create(Black, 0);
    addChild(shade_);
    addChild(panel_);
    fillPanel();
    drawAboveEverything(*this);
    addListeners();
    return true;
}

void Alert::fillPanel() {
    setText(*panel_, "title", content_.title);
    setText(*panel_, "message", content_.message);
    for (Node* child : panel_->children()) {
        // `buttons_.size()` is the index of the next free answer, so the nodes take the answers in
        // child order. With two answers, a third such node fails the assertion and stays out of
        // `buttons_`.
        if (child->name() == "answer" && ENGINE_ASSERT(buttons_.size() < content_.answers.size())) {
            setText(*child, "caption", content_.answers[buttons_.size()].caption);
            buttons_.push_back(child);
        }
    }
}

void Alert::addListeners() {
    auto* touches = make<SingleTouchListener>();
    touches->swallowsTouches = true;
    // True even beside the buttons, so that the touch is claimed and swallowed wherever it lands.
    touches->onBegan = [this](Touch* touch, Event*) {
        highlight(buttonUnder(*touch));
        return true;
    };
    touches->onMoved = [this](Touch* touch, Event*) { highlight(buttonUnder(*touch)); };
    touches->onCancelled = [this](Touch*, Event*) { highlight({}); };
    touches->onEnded = [this](Touch* touch, Event*) {
        highlight({});
        if (const auto button = buttonUnder(*touch)) {
            choose(*button);
        }
    };
    addListener(touches);

    auto* keys = make<KeyListener>();
    keys->onReleased = [this](Key key, Event* event) {
        event->stopPropagation();
        if (key == Key::Back) {
            choose(content_.backAnswer);
        }
    };
    addListener(keys);

    auto* wheel = make<MouseListener>();
    wheel->onScroll = [](Vec2, Vec2, Event* event) { event->stopPropagation(); };
    addListener(wheel);
}

void Alert::open() {
    // The action is this node's own, because a pause of the scene would hold a child's.
    const auto grow = [this, curve = easing::backOut()](float progress) {
        shade_->setOpacity(toChannel(ShadeOpacity * progress));
        // The scale starts at 0.6 and ends at 1, but back-out easing passes 1 on the way, so the
        // panel briefly grows beyond its full size.
        panel_->setScale(OpeningScale + (1 - OpeningScale) * curve(progress));
    };
    // Sets the starting look at once, without waiting for the action's first step.
    grow(0);
    runAction(actions::sequence({actions::tween(OpeningDuration, 0, 1, grow),
                                 actions::call([this] { acceptsAnswer_ = true; })}));
    if (content_.onShown) {
        content_.onShown();
    }
}

std::optional<std::size_t> Alert::buttonUnder(const Touch& touch) const {
    // The buttons are direct children of the panel, so their boxes lie in its space, and the test
    // holds while the panel is scaled.
    const Vec2 start = panel_->toNodeSpace(touch.startLocation());
    const Vec2 now = panel_->toNodeSpace(touch.location());
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const Rect box = buttons_[index]->boundingBox();
        if (box.contains(start) && box.contains(now)) {
            return index;
        }
    }
    return std::nullopt;
}

void Alert::highlight(std::optional<std::size_t> button) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // An empty optional equals no index, so `highlight({})` returns every button to scale 1.
        buttons_[index]->setScale(index == button ? PressedScale : 1);
    }
}

void Alert::choose(std::size_t answer) {
    if (!acceptsAnswer_) {
        return;
    }
    // Copied first, because removal may destroy this node together with `content_`; no member may
    // be used after it. `backAnswer` must be a valid index, as `at` throws otherwise.
    const std::function<void()> onChosen = content_.answers.at(answer).onChosen;
    removeFromParent();
    if (onChosen) {
        onChosen();
    }
}

} // namespace plugins
