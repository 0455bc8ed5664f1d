#pragma once

#include "common/LayoutOwner.h"

namespace engine {
class Sprite;
}

/// The bear or the monkey, cheering or crying round the node's origin.
class AnimalAnimation : public engine::Node, public LayoutOwner {
public:
    enum class Skin { Bear, Monkey };
    enum class Animation { Win, Lose };

    static AnimalAnimation* create(Skin skin, Animation animation);
    bool initWithAnimation(engine::Node* skeleton);

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    /// A still picture that a layout may put in the animal's place.
    engine::Sprite* placeholder_ = nullptr;
};
