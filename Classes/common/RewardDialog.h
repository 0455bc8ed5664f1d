#pragma once

#include "common/DialogBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Announces a prize for a second and then credits it:
///
///     RewardDialog::openNode<RewardDialog::Gem>(30)->show();
///
/// An opened dialog pays exactly once. If it is destroyed before it has come and gone, shown or
/// not, it pays then; so whoever marks a prize as taken can open it at once and show it later.
class RewardDialog : public FullscreenDialog {
public:
    /// The count after a video that brought nothing; for gems and lives only.
    static constexpr int NoReward = -1;

    struct Kind;
    static const Kind Gem;
    static const Kind Life;
    static const Kind Bird;
    static const Kind Hammer;

    template <const Kind& kind>
    static RewardDialog* openNode(int count) {
        return openNode(kind, count);
    }
    static RewardDialog* openNode(const Kind& kind, int count);
    static RewardDialog* create(const Kind& kind, int count);

    RewardDialog(const Kind& kind, int count) : kind_(kind), count_(count) {}
    ~RewardDialog() override;

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    std::string caption() const;
    void credit();

    const Kind& kind_;
    const int count_;
    bool credited_ = false;

    engine::Label* textLabel_ = nullptr;
    engine::Sprite* itemSprite_ = nullptr;
    engine::Sprite* xSprite_ = nullptr;
};
