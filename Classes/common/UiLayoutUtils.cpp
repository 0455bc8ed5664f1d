/*
 * Builds the table from class names used in layouts to the loaders that create the nodes. It
 * starts with the standard library and adds the game's own widgets, then returns the result by
 * value, so each caller has a table of its own to extend.
 */
#include "common/UiLayoutUtils.h"

#include "common/AutoScaleBackground.h"
#include "common/CheckAllButton.h"
#include "common/LayoutFile.h"
#include "common/friends/FriendInfoNode.h"
#include "common/friends/FriendScrollView.h"
#include "common/level-dialogs/AnimalAnimation.h"
#include "common/life-button/LifeButton.h"
#include "common/life-button/LifeIcon.h"
#include "common/life-button/LifeTimeLabel.h"
#include "components/store/ItemLabel.h"
#include "widgets/QONodeButton.h"

layout::LoaderLibrary UiLayoutUtils::newCommonLibrary() {
    using enum AnimalAnimation::Skin;
    using enum AnimalAnimation::Animation;

    layout::LoaderLibrary library = layout::LoaderLibrary::standard();
    library.add("ScalableBG", loaderFor<AutoScaleBackground>());
    // The names are not those of the C++ classes: "TouchNodeButton" makes an ActiveNodeButton,
    // while "NodeButton" makes an ActiveButton. The strings must match the layouts exactly.
    library.add("TouchNodeButton", loaderFor<qo::ActiveNodeButton>());
    library.add("NodeButton", loaderFor<qo::ActiveButton>());
    library.add("ZoomInButton", loaderFor<ZoomInButton>());
    library.add("ItemLabel", loaderFor<ItemLabel>());
    library.add("LifeButton", loaderFor<LifeButton>());
    library.add("LifeTimeLabel", loaderFor<LifeTimeLabel>());
    library.add("LifeIcon", loaderFor<LifeIcon>());
    library.add("CheckAllButton", loaderFor<CheckAllButton>());
    // These four names share one class and differ only in the skin and animation passed to its
    // loader.
    library.add("BearSpriteWin", loaderFor<AnimalAnimation>(Bear, Win));
    library.add("BearSpriteLose", loaderFor<AnimalAnimation>(Bear, Lose));
    library.add("MonkeySpriteWin", loaderFor<AnimalAnimation>(Monkey, Win));
    library.add("MonkeySpriteLose", loaderFor<AnimalAnimation>(Monkey, Lose));
    library.add("FriendInfoNode", loaderFor<FriendInfoNode>());
    library.add("FriendScrollView", loaderFor<FriendScrollView>());
    return library;
}
