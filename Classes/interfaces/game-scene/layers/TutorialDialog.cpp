/*
 * Runs an endless slide show in a pop-up. `onEnter` schedules the first page, and from then on
 * `startTutorial` and `turnPage` call each other by way of the film's end listener and a short
 * delayed action.
 */
#include "interfaces/game-scene/layers/TutorialDialog.h"

#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "services/GoogleAnalyticsWrapper.h"

using engine::SkeletonAnimation;
using engine::actions::callAfter;

namespace {

constexpr const char* Screen = "Tutorial dialog";
constexpr float FirstPageDelay = 0.5F;
constexpr float PauseBetweenPages = 0.1F;
constexpr float FilmSpeed = 0.65F;

} // namespace

TutorialDialog* TutorialDialog::openNode(const GameState& state) {
    auto* dialog = LayoutFile("game-scene/TutorialDialog").open<TutorialDialog>();
    if (dialog) {
        // The pages must be in place when `onEnter` runs, as it looks at them once and starts no
        // show if there are none.
        dialog->pages_ = state.getTutorialInfos();
    }
    return dialog;
}

bool TutorialDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("closeButton", closeButton_).bind("descriptionLabel", descriptionLabel_);
}

void TutorialDialog::onNodeLoaded() {
    closeButton_->setClickCallback([this] { onCloseButtonPressed(); });
}

void TutorialDialog::onCloseButtonPressed() {
    dismiss(Screen, "Close button");
}

void TutorialDialog::onEnter() {
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen(Screen);
    PopUpDialog::onEnter();
    // Without a page `startTutorial` would index an empty list and `turnPage` would take a
    // remainder by zero.
    if (!pages_.empty()) {
        runAction(callAfter(FirstPageDelay, [this] { startTutorial(0); }));
    }
}

void TutorialDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}

void TutorialDialog::startTutorial(std::size_t index) {
    const TutorialInfo& page = pages_[index];
    descriptionLabel_->setString(page.text);

    auto* film =
        SkeletonAnimation::create(page.skeletonFile, page.atlasFile, skeletons::NaturalScale);
    film->setNormalizedPosition({page.x, page.y});
    film->setAnimation(page.animationName, SkeletonAnimation::Repeat::Once);
    film->setTimeScale(FilmSpeed);
    film->setEndListener([this, film, index] { turnPage(film, index); });
    addChild(film);
}

void TutorialDialog::turnPage(Node* film, std::size_t index) {
    // This runs inside the film's own end listener, so the film is only hidden here; removing it
    // may destroy it and has to wait for the later action.
    film->setVisible(false);
    runAction(callAfter(PauseBetweenPages, [this, film, index] {
        film->removeFromParent();
        // With three pages, index 2 gives (2 + 1) % 3 = 0; a single page follows itself.
        startTutorial((index + 1) % pages_.size());
    }));
}
