/*
 * Brings the game up when the platform starts it and holds it still while it is in the background.
 * `onStart` works in a set order: the view, the store, the design size, the asset folders, the
 * fonts and the launch count come before the first scene opens. `Config` supplies an index into
 * `ResourcePackages`, whose entry gives both the content scale and the folders of pictures, so
 * that the two cannot drift apart.
 */
#include "GameApplication.h"

#include "Config.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreManager.h"
#include "engine/audio/Audio.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/text/Font.h"
#include "interfaces/splash-scene/AndroidSplashScene.h"
#include "services/PlatformAgent.h"
#include "services/ads/VideoUtils.h"
#include "utils/ThreadUtils.h"
#include "utils/TimeUtils.h"

#include <array>
#include <vector>

using engine::Director;
using engine::FileSystem;

namespace {

constexpr const char* Title = "Hollo Pikku";
constexpr float FrameInterval = 1.0F / 60;

// The order matters: when two folders hold a file of the same name, the one added earlier is found
// first.
constexpr std::array SearchPaths{
    "Resources-gen",
    "Resources-main",
    "Resources-main/dummy",
    "Resources-main/images",
    "Resources-main/levels",
    "Resources-main/hints",
    "Resources-main/particles",
    "Resources-main/sound",
    "Resources-main/tutorials",
    "Resources-main/proj.levels",
    "Resources-main/proj.levels/level-images",
    "Resources-main/skeletal-animation",
    "Resources-main/skeletal-animation/touching-food",
    "Resources-main/skeletal-animation/apple_tree",
    "Resources-main/skeletal-animation/banana_tree",
    "Resources-main/skeletal-animation/pear_tree",
    "Resources-main/skeletal-animation/watching-video",
    "Resources-main/skeletal-animation/gate",
    "Resources-main/skeletal-animation/gem",
    "Resources-main/skeletal-animation/get_gift",
    "Resources-main/skeletal-animation/gift-box",
    "Resources-main/skeletal-animation/mailbox",
    "Resources-main/skeletal-animation/water",
    "Resources-main/skeletal-animation/bear-water",
    "Resources-main/skeletal-animation/speak",
    "Resources-main/skeletal-animation/sleep",
    "Resources-main/skeletal-animation/tutorials",
    "Resources-main/skeletal-animation/eat-fruit",
    "Resources-main/skeletal-animation/hand",
    "Resources-main/skeletal-animation/scene-transition",
    "Resources-main/skeletal-animation/no_ads",
};

// The scale has to match the pictures in the folders, or they would be drawn at the wrong size.
struct ResourcePackage {
    float contentScale;
    std::vector<const char*> folders;
};

/// By `Config::getResourcesPackage`.
const std::array<ResourcePackage, 3> ResourcePackages{{
    {1, {"sd", "iphone", "resources-iphone"}},
    {2, {"iphonehd", "hd", "resources-iphonehd"}},
    {4, {"ipadhd", "resources-ipadhd"}},
}};

/// Friends' names come in alphabets that the game's own font lacks.
void setupFonts() {
    // If the main font cannot be had, there is nothing to attach a fallback to and the start goes
    // on.
    if (engine::Font* font = engine::Font::named("Marker Felt.ttf")) {
        font->setFallback(engine::Font::named("Fallback.ttf"));
    }
}

} // namespace

engine::GlContextAttributes GameApplication::glContextAttributes() const {
    // Colour takes 5 + 6 + 5 = 16 bits with no alpha; depth and stencil together take 24 + 8 = 32.
    return {.redBits = 5,
            .greenBits = 6,
            .blueBits = 5,
            .alphaBits = 0,
            .depthBits = 24,
            .stencilBits = 8};
}

bool GameApplication::onStart() {
    Director& director = Director::instance();
    // A view that exists already is kept, and only gets its title again below.
    if (!director.view()) {
        director.adoptView(engine::View::create(Title));
    }
    director.view()->setTitle(Title);
    ThreadUtils::getInstance()->markGameThread();
    director.setFrameInterval(FrameInterval);
    // Runs before the search paths are set, so whatever is read in here has to be named with its
    // folder. It also has to precede `countLaunch`, which may reset the store.
    store::StoreManager::getInstance()->initialize();
    director.view()->setDesignResolution(Config::getInstance()->getDesignResolution());
    setupSearchPaths();
    setupSearchResolutionOrders();
    setupFonts();
    TimeUtils::getInstance()->markTime();
    countLaunch();
    // Written at every start, so a value kept from the last run does not carry over.
    preferences::key::LookAtMode.set(LookAtLevel::Next);
    // The scene's pictures depend on the content scale and folders set above, so it opens after
    // them.
    director.replaceScene(AndroidSplashScene::openScene());
    // The results of these two calls are dropped; they are made just for what getting the instance
    // sets off.
    VideoUtils::getInstance();
    PlatformAgent::getInstance();
    return true;
}

void GameApplication::onBackground() {
    // `onForeground` undoes both of these steps, so anything else that is stopped here needs its
    // counterpart there.
    Director::instance().setSuspended(true);
    engine::Audio::instance().pause();
}

void GameApplication::onForeground() {
    Director::instance().setSuspended(false);
    engine::Audio::instance().resume();
}

void GameApplication::setupSearchPaths() const {
    FileSystem& files = FileSystem::instance();
    for (const char* folder : SearchPaths) {
        files.addSearchPath(folder);
    }
    // Last, so that nothing in the player's folder can stand in for an asset.
    files.addSearchPath(files.writableFolder());
}

void GameApplication::setupSearchResolutionOrders() const {
    // Package 1, for example, gives a scale of 2 and the folders "iphonehd", "hd" and
    // "resources-iphonehd". An index outside the table makes `at` throw.
    const ResourcePackage& package =
        ResourcePackages.at(Config::getInstance()->getResourcesPackage());
    Director::instance().setContentScale(package.contentScale);
    for (const char* folder : package.folders) {
        FileSystem::instance().addResolutionFolder(folder);
    }
}

void GameApplication::countLaunch() const {
    // The comparison sees the count from before the increment: the first launch finds 0 and resets
    // the store, the second finds 1 and leaves it alone.
    if (preferences::key::AppLaunchCount++ == 0) {
        store::StoreManager::getInstance()->reset();
    }
}
