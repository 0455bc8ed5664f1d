#pragma once

#include "interfaces/world-scene/boxes/MapBox.h"

/// The parent of a `GemBox`. It knows which of the saved game's boxes that is, and hides it while
/// it is not yet earned and once it is used.
class GemBoxWrapper : public engine::Node, public EpisodeBase {
public:
    /// The box of the first or of the second half of the episode.
    enum Half { Lower, Upper };

    static GemBoxWrapper* create(Half half, const Episode& episode);

    int getUnlockLevel() const;
    int getIndex() const;

    void onEnter() override;

private:
    Half half_ = Lower;
};

/// A chest that gives its gems once.
class GemBox : public MapBox {
public:
    static constexpr int GemCount = 50;

    static GemBox* create() { return engine::create<GemBox>(); }

private:
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;
};
