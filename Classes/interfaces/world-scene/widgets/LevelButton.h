#pragma once

#include "common/LayoutOwner.h"
#include "widgets/QONodeButton.h"

#include <array>

class Episode;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A level's place on the path, with the stars earned there. It opens the level's intro dialog.
class LevelButton : public qo::ActiveNodeButton, public LayoutOwner {
public:
    static constexpr const char* LockedFrameName = "button-level-locked.png";
    /// That of an open button in the episode.
    static std::string getFrameName(const Episode& episode);

    static LevelButton* create() { return engine::create<LevelButton>(); }
    bool init() override;

    /// Each redraws the button when the value changes. The level comes first.
    void setLevel(int level);
    void setLocked(bool locked);
    void setDisplayStars(bool display);

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void redraw();
    void onPressed() const;

    int level_ = 0;
    bool locked_ = false;
    bool displayStars_ = false;

    engine::Sprite* background_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    /// Left to right.
    std::array<engine::Sprite*, 3> stars_{};
};
