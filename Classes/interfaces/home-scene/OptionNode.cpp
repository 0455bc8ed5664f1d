/*
 * Fills a sliding row with the option buttons and counts the taps that open the debug scene. The
 * count moves on in turn: pressedOption() takes it from even to odd, pressed() from odd to even,
 * and a tap out of turn sets it to 0. Only pressed() compares it with debugTapCount.
 */
#include "interfaces/home-scene/OptionNode.h"

#include "GameSettings.h"
#include "common/OptionDialog.h"
#include "common/ZoomInButton.h"
#include "engine/net/UrlOpener.h"
#include "interfaces/DebugScene.h"
#include "interfaces/InterfaceFactory.h"
#include "services/GameServicesUtils.h"
#include "services/ReviewHandler.h"

namespace {

constexpr float SlideDuration = 0.2F;

void rate() {
    ReviewHandler::getInstance()->rate();
}

void showMoreGames() {
    engine::openUrl(GameSettings::get().links.moreGames);
}

void showLeaderboards() {
    kq::GameServicesUtils::getInstance()->showAllLeaderboards();
}

void showAchievements() {
    kq::GameServicesUtils::getInstance()->showAchievements();
}

void showOptions() {
    InterfaceFactory::showDialog<OptionDialog>();
}

} // namespace

bool OptionNode::bindMembers(layout::MemberBinder members) {
    return ButtonRow::bindMembers(members) || members.bind("optionButton", optionButton_)
                                                  .bind("rateButton", rateButton_)
                                                  .bind("moreGameButton", moreGameButton_)
                                                  .bind("leaderboardButton", leaderboardButton_)
                                                  .bind("achievementButton", achievementButton_)
                                                  .bind("moreOptionButton", moreOptionButton_);
}

void OptionNode::onNodeLoaded() {
    // Wraps an action so that using its button also starts the debug count afresh.
    const auto breakingSequence = [this](void (*action)()) {
        return [this, action] {
            action();
            tapCount_ = 0;
        };
    };
    setUp(SlideDuration, {optionButton_, "Option button", [this] { pressedOption(); }},
          {{rateButton_, "Rate button", breakingSequence(rate)},
           {moreGameButton_, "More game button", breakingSequence(showMoreGames)},
           {leaderboardButton_, "Leaderboard button", breakingSequence(showLeaderboards)},
           {achievementButton_, "Achievement button", breakingSequence(showAchievements)},
           {moreOptionButton_, "More option button", showOptions}});
}

void OptionNode::pressedOption() {
    toggle();
    // Two opener taps in a row give 1 and then 0, so the sequence has to start again.
    tapCount_ = tapCount_ % 2 == 0 ? tapCount_ + 1 : 0;
}

void OptionNode::pressed() {
    ButtonRow::pressed();
    // Tapping opener, outside, opener, outside gives 1, 2, 3, 4, and with a debugTapCount of 4 the
    // last tap opens the debug scene. The count is even after this line, so an odd setting would
    // never match.
    tapCount_ = tapCount_ % 2 == 1 ? tapCount_ + 1 : 0;
    if (tapCount_ == GameSettings::get().debugTapCount) {
        DebugScene::openScene();
    }
}
