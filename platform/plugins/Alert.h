#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

namespace plugins {

/// What a phone shows in a window of its own: a message with a row of answers, above everything in
/// the running scene. It takes all input until it is answered, and the scene's pauses do not reach
/// it. Its look is a layout whose root has the labels named "title" and "message" and, for each
/// answer, a node named "answer" with a label named "caption".
class Alert : public engine::Node {
public:
    struct Answer {
        std::string caption;
        /// May be empty.
        std::function<void()> onChosen;
    };

    struct Content {
        std::string layout;
        std::string title;
        std::string message;
        /// In the order of the layout's nodes.
        std::vector<Answer> answers;
        /// The index of the answer that the back key gives.
        std::size_t backAnswer = 0;
        std::function<void()> onShown = {};
    };

    /// Opens an alert in the next frame, unless one is open then. Safe on any thread.
    static void show(Content content);

    bool init(Content content);
    void pause() override {}

private:
    using Node::init;

    void fillPanel();
    void addListeners();
    void open();
    /// The button on which the touch began, while it is still on it.
    std::optional<std::size_t> buttonUnder(const engine::Touch& touch) const;
    void highlight(std::optional<std::size_t> button);
    void choose(std::size_t answer);

    Content content_;
    engine::Node* shade_ = nullptr;
    engine::Node* panel_ = nullptr;
    std::vector<engine::Node*> buttons_;
    /// Not while it opens, when a tap was meant for what lay there before.
    bool acceptsAnswer_ = false;
};

} // namespace plugins
