#pragma once

#include "components/records/Episode.h"
#include "widgets/QOButton.h"

/// Leads to the map of a neighbouring episode. The one that leads on is subject to the gate, and
/// goes through by itself when that has opened.
class WarpButton : public qo::ActiveButton, public EpisodeBase {
public:
    enum class Direction { Previous, Next };

    /// Throws `std::out_of_range` for `Previous` in the first episode.
    static WarpButton* create(Direction direction, const Episode& episode) {
        return engine::create<WarpButton>(direction, episode);
    }
    using ActiveButton::init;
    bool init(Direction direction, const Episode& episode);

    void onEnter() override;

private:
    void setOpen(bool open);
    void onPressed() const;
    void warp() const;

    Direction direction_ = Direction::Next;
    int targetLevel_ = 0;
};
