#pragma once

#include "engine/scene/Node.h"
#include "widgets/QOTouchListener.h"

namespace qo {

/// A plain node that reacts to touches once `setEnabled(true)` is called; its children are its
/// look.
class NodeButton : public engine::Node, public TouchListener {
public:
    using Node::addListener;
    using TouchListener::addListener;

    static NodeButton* create();
    bool init() override;
};

/// A node button that enables itself on entering the scene and disables itself on leaving.
class ActiveNodeButton : public NodeButton {
public:
    static ActiveNodeButton* create();

    void onEnter() override;
    void onExit() override;
};

} // namespace qo
