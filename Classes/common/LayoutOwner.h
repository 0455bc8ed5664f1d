#pragma once

#include "layout/Interfaces.h"
#include "layout/MemberBinder.h"

/// The mixin of a node that keeps pointers to named nodes of its layout. They are its descendants,
/// so plain pointers will do:
///
///     bool LevelIntro::bindMembers(layout::MemberBinder members) {
///         return members.bind("levelLabel", levelLabel_).bind("playButton", playButton_);
///     }
class LayoutOwner : public layout::MemberAssigner, public layout::LoadedListener {
public:
    bool onAssignMemberVariable(engine::Ref* /*target*/, std::string_view name,
                                engine::Node* node) final {
        return bindMembers({name, node});
    }

    void onNodeLoaded() override {}

protected:
    /// Called for each named node; the result is whether the name was one of this class's.
    virtual bool bindMembers(layout::MemberBinder /*members*/) { return false; }
};
