#pragma once

#include "common/LayoutOwner.h"
#include "components/records/Episode.h"
#include "engine/scene/Node.h"

/// The open gate that the player came through, at the start of an episode. It takes no touches.
class GateBackSprite : public engine::Node, public EpisodeBase, public LayoutOwner {
public:
    static GateBackSprite* create(const Episode& episode);

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    Node* placeholder_ = nullptr;
};
