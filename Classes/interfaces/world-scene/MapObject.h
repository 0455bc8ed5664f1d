#pragma once

#include "common/LayoutOwner.h"
#include "components/records/Episode.h"
#include "widgets/QONodeButton.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
} // namespace engine

/// Something on the map that shows a skeleton and answers a tap. A touch that goes on to pan the
/// map is no tap.
class MapObject : public qo::ActiveNodeButton, public EpisodeBase, public LayoutOwner {
public:
    bool init() override;
    /// Also binds it to its episode.
    bool init(const Episode& episode);

protected:
    virtual void onPressed(engine::Touch* touch) = 0;

    /// Binds the placeholder "dummySprite". It is hidden, and its box becomes the touch area.
    bool bindMembers(layout::MemberBinder members) override;
    /// Whether the layout must have the placeholder; without one, the object's own box is touched.
    virtual bool needsPlaceholder() const { return true; }
    /// The scale for a skeleton that stands in for the placeholder.
    float placeholderScale() const;

    /// Adds the object's skeleton, behind what its layout holds.
    void addSkeleton(std::string_view path, float scale);
    /// Only after `addSkeleton`.
    engine::SkeletonAnimation& skeleton() const { return *skeleton_; }

    /// Both cancel what a `play` before them had yet to do.
    void loop(std::string_view animation);
    /// Plays the animation once and then calls `next`; returns the seconds until then.
    float play(std::string_view animation, std::function<void()> next = {});
    /// The same, with `rest` looping afterwards.
    float playThenLoop(std::string_view animation, std::string rest);

    /// Shows it and lets it be tapped, or neither.
    void setPresent(bool present);
    bool isWinter() const { return getEpisode() == BgmInfo::Winter; }

private:
    bool isOnPlaceholder(const engine::Touch* touch) const;

    engine::Sprite* placeholder_ = nullptr;
    engine::SkeletonAnimation* skeleton_ = nullptr;
};
