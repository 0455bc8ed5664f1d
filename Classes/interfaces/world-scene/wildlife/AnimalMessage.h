#pragma once

#include "common/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The speech bubble of the map's animals. There is one at a time.
class AnimalMessage : public engine::Node, public LayoutOwner {
public:
    class Builder;

    /// A new bubble, held by the pool; the one before it leaves the map.
    static AnimalMessage* openNode();
    static AnimalMessage* create() { return engine::create<AnimalMessage>(); }

    /// Joins the speaker's parent, grows towards the middle of the window, and goes after a while.
    void popUpBeside(const Node& speaker);

    /// The text stays readable in a mirrored bubble.
    void setScaleXY(engine::Vec2 scale) override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void keepWithin(float height);

    engine::Label* label_ = nullptr;
};

class AnimalMessage::Builder {
public:
    Builder& setMessage(std::string text);
    AnimalMessage* build() const;

private:
    std::string message_;
};
