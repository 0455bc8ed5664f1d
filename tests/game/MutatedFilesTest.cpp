#include "common/UiLayoutUtils.h"
#include "common/level-dialogs/LevelComplete.h"
#include "common/level-dialogs/LevelFailed.h"
#include "common/level-dialogs/LevelIntro.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "interfaces/game-scene/layers/PauseDialog.h"
#include "interfaces/game-scene/layers/PowerUpDialog.h"
#include "interfaces/game-scene/layers/TutorialDialog.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "interfaces/world-scene/widgets/DynamicAvatarGroup.h"
#include "layout/Reader.h"
#include "nodes/LHSprite.h"
#include "scene/LHGameWorldNode.h"
#include "scenes/QODialogManager.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonAsset.h"
#include "support/game/GameTest.h"
#include "support/game/MapTest.h"
#include "support/game/Mutator.h"
#include "support/game/Services.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace engine;

using Files = std::vector<fs::path>;

/// The layouts among the baked files.
constexpr const char* LayoutPattern = "(?!.*skeletal-animation)(.*/)?[A-Z]\\w*\\.json";

std::string contentOf(const fs::path& file) {
    return FileSystem::instance().read(file.string()).value();
}

std::string withExtension(fs::path file, const char* extension) {
    return file.replace_extension(extension);
}

/// The baked files whose paths below build/assets match the pattern.
Files baked(const char* pattern) {
    const fs::path root = fs::canonical(support::buildFolder() / "assets");
    const std::regex wanted(pattern);
    Files files;
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
        if (std::regex_match(file.lexically_relative(root).string(), wanted)) {
            files.push_back(file);
        }
    }
    std::ranges::sort(files);
    return files;
}

/// A copy of the baked assets in a fresh folder, in which every layout, named by its path below
/// the assets, is passed through `damage`; the other files are links to the originals.
std::string mirrorAssets(const std::function<std::string(const fs::path&, std::string)>& damage) {
    const std::string mirror = FileSystem::instance().writableFolder() + "assets";
    const fs::path root = fs::canonical(support::buildFolder() / "assets");
    const std::regex layout(LayoutPattern);
    for (const fs::path& file : baked(".*")) {
        if (fs::is_directory(file)) {
            continue;
        }
        const fs::path relative = file.lexically_relative(root);
        const fs::path copy = mirror / relative;
        fs::create_directories(copy.parent_path());
        if (std::regex_match(relative.string(), layout)) {
            FileSystem::write(copy, damage(relative, contentOf(file)));
        } else {
            fs::create_symlink(file, copy);
        }
    }
    return mirror;
}

/// Readers may refuse a damaged file and say what they like, but must neither crash nor hang.
///
/// HOLLO_MUTANTS="1000 50000" tries those seeds in place of the first few. After a crash the file
/// that caused it is still there, in a folder named after its seed.
class MutatedFiles : public support::GameTest {
protected:
    /// Hands `use` one damaged file after the other, each among links to its original's neighbours.
    /// `use` says whether the file was accepted.
    void tryMutants(const Files& originals, unsigned count,
                    const std::function<bool(const fs::path&)>& use) {
        constexpr unsigned SecondsUntilHung = 60;
        ASSERT_FALSE(originals.empty());
        unsigned first = 0;
        unsigned end = count;
        if (const char* seeds = std::getenv("HOLLO_MUTANTS")) {
            std::sscanf(seeds, "%u %u", &first, &end);
        }
        const fs::path home = FileSystem::instance().writableFolder();
        std::printf("The mutants are in %s\n", home.c_str());
        std::fflush(stdout);

        unsigned accepted = 0;
        for (unsigned seed = first; seed < end; ++seed) {
            support::Mutator mutator(seed);
            const fs::path& original = originals[mutator.below(originals.size())];
            const fs::path folder = home / std::to_string(seed);
            const fs::path mutant = linkNeighbours(original, folder);
            FileSystem::write(mutant, mutator.mutated(contentOf(original)));

            alarm(SecondsUntilHung);
            accepted += use(mutant);
            Director::instance().shutDown();
            show(Scene::create());
            alarm(0);
            support::capturedLog().take();
            fs::remove_all(folder);
        }
        EXPECT_GT(accepted, 0U) << "no mutant got past the parser";
        EXPECT_LT(accepted, end - first) << "no damage was noticed";
    }

    /// Whether there is a node, which is then run and drawn for a while.
    bool plays(Node* node, int frames = 3) {
        if (node) {
            show(node);
            step(frames);
            drawFrame();
        }
        return node != nullptr;
    }

private:
    /// Returns the original's place among the links.
    static fs::path linkNeighbours(const fs::path& original, const fs::path& below) {
        const fs::path folder = below / original.parent_path().filename();
        fs::create_directories(folder);
        for (const fs::path& neighbour : fs::directory_iterator(original.parent_path())) {
            if (neighbour.extension() != original.extension()) {
                fs::create_symlink(neighbour, folder / neighbour.filename());
            }
        }
        return folder / original.filename();
    }
};

class GameSceneFromFile : public GameScene {
public:
    explicit GameSceneFromFile(std::string path) : path_(std::move(path)) {}

    bool initWithContentOfFile(const std::string&) override {
        return GameScene::initWithContentOfFile(path_);
    }

private:
    std::string path_;
};

TEST_F(MutatedFiles, Levels) {
    constexpr int Frames = 60;
    tryMutants(baked(".*\\.lhplist"), 60, [this](const fs::path& file) {
        GameState state(GameState::Speed::Normal);
        state.add(GameState::Tutorial::Disabled);
        auto* level = make<GameSceneFromFile>(file);
        const int number = std::stoi(file.stem().string().substr(std::strlen("level-")));
        return level->init(number, 0, state) && plays(level, Frames);
    });
}

TEST_F(MutatedFiles, LevelSheets) {
    tryMutants(baked(".*/levels/hd/.*\\.plist"), 100, [this](const fs::path& file) {
        LHScene* level = LHScene::createWithContentOfFile("level-001.lhplist");
        const std::string image = withExtension(file.filename(), ".png");
        const std::string folder = file.parent_path().parent_path() / "";
        const Value frames = readPropertyList(file.string())["frames"];
        for (const auto& [name, frame] : frames.asMap()) {
            LHSprite::createWithSpriteName(name, image, folder, level->getGameWorldNode());
        }
        return plays(level) &&
               level->hasEditorBodyInfoForImageFilePath(withExtension(file, ".png"));
    });
}

TEST_F(MutatedFiles, Layouts) {
    const Files layouts = baked(LayoutPattern);
    // A class with a layout of its own relies on its members, so a plain node stands in for it.
    layout::LoaderLibrary library = UiLayoutUtils::newCommonLibrary();
    const std::regex classKey(R"re("class": ?"(\w+)")re");
    for (const fs::path& file : layouts) {
        library.add(file.stem(), library.find("Node"));
        const std::string text = contentOf(file);
        for (std::sregex_iterator key(text.begin(), text.end(), classKey), end; key != end; ++key) {
            if (!library.find(key->str(1))) {
                library.add(key->str(1), library.find("Node"));
            }
        }
    }
    tryMutants(layouts, 300, [&](const fs::path& file) {
        return plays(layout::read(withExtension(file, ""), library));
    });
}

TEST_F(MutatedFiles, SkeletonsAndTheirAtlases) {
    tryMutants(baked(".*skeletal-animation/.*\\.(json|atlas)"), 200, [this](const fs::path& file) {
        const std::string skeleton = withExtension(file, ".json");
        const std::string atlas = withExtension(file, ".atlas");
        SkeletonAnimation* node = SkeletonAnimation::create(skeleton, atlas, 1);
        if (!plays(node)) {
            return false;
        }
        const auto& data = skeleton::SkeletonAsset::load(skeleton, atlas)->data;
        for (const skeleton::Animation& animation : data.animations) {
            node->setAnimation(animation.name, SkeletonAnimation::Repeat::Loop);
            for (const skeleton::Skin& skin : data.skins) {
                node->setSkin(skin.name);
                step(3, 0.2F);
            }
        }
        return true;
    });
}

TEST_F(MutatedFiles, ArchivesAndTheirFrameLists) {
    tryMutants(baked("Resources-gen/.*\\.(ccz|plist)"), 100, [this](const fs::path& file) {
        if (file.extension() == ".ccz") {
            return Image::createFromData(contentOf(file)) != nullptr;
        }
        if (!SpriteFrameCache::instance().addFramesFromFile(file.string())) {
            return false;
        }
        Node* sprites = Node::create();
        const Value frames = readPropertyList(file.string())["frames"];
        for (const auto& [name, frame] : frames.asMap()) {
            sprites->addChild(Sprite::createWithFrameName(name));
        }
        return plays(sprites);
    });
}

TEST_F(MutatedFiles, SavedGamesPreferencesAndBalances) {
    FileSystem& files = FileSystem::instance();
    const std::string home = files.writableFolder();
    const auto readAndSave = [] {
        const bool hadProgress = preferences::getNextLevel() > 1 &&
                                 preferences::key::LastPlayedLevel.get() > 1 && Item::Gem.get() > 0;
        preferences::saveLevelInfo(1, preferences::getTotalScoreEpisode(0), 3);
        preferences::key::LastPlayedLevel.set(2);
        Item::Gem = 7;
        return hadProgress;
    };
    files.setWritableFolder(home + "saved");
    completeLevels(40);
    readAndSave();
    // Opening the databases elsewhere closes these, which leaves each whole in one file.
    files.setWritableFolder(home);
    readAndSave();

    const Files saves{home + "saved/preferences.sqlite", home + "saved/store.sqlite",
                      home + "saved/vno-game-data.plist"};
    tryMutants(saves, 150, [&](const fs::path& file) {
        for (const fs::path& other : saves) {
            // Copies, because these files are written to.
            if (const fs::path copy = file.parent_path() / other.filename(); copy != file) {
                FileSystem::write(copy, contentOf(other));
            }
        }
        files.setWritableFolder(file.parent_path().string());
        const bool hadProgress = readAndSave();
        EXPECT_GT(preferences::getLastLevel(), 0) << "nothing can be saved after " << file;
        EXPECT_EQ(preferences::key::LastPlayedLevel.get(), 2) << file;
        EXPECT_EQ(Item::Gem.get(), 7) << file;
        files.setWritableFolder(home);
        return hadProgress;
    });
}

/// The game itself, on baked layouts in which members are gone or of another class at random.
/// The parameter is the seed.
class MutatedMembers : public support::MapTest, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int Level = 21;
    static constexpr int MostDialogs = 4;

    MutatedMembers() {
        support::Mutator mutator(GetParam());
        assets_ = mirrorAssets([&](const fs::path& /*layout*/, std::string content) {
            return mutator.withMembersDamaged(std::move(content));
        });
    }

    /// Lets the screen settle, draws it and taps its middle.
    void poke() {
        advance(Slide);
        drawFrame();
        tap(scene().contentSize().center());
        advance(Slide);
    }

    static bool isDialogUp() {
        qo::DialogManager* dialogs = qo::DialogManager::getInstance();
        return dialogs->getRunningNode() != dialogs->getCurrentScene();
    }

    /// Opens the dialog over the level, pokes it and leaves it by the back key.
    void visit(qo::Dialog* dialog) {
        ASSERT_TRUE(dialog);
        open(dialog);
        poke();
        pressBack();
        advance(Slide);
        // What the dialog may have opened goes too.
        for (int left = MostDialogs; left > 0 && isDialogUp(); --left) {
            qo::DialogManager::getInstance()->hideDialog();
            advance(Slide);
        }
        EXPECT_FALSE(isDialogUp());
    }
};

TEST_P(MutatedMembers, LeaveTheGameRunningFromTheSplashThroughALevelAndItsDialogs) {
    completeLevels(Level - 1);
    launch();
    ASSERT_TRUE(advanceTo<HomeScene>(20));
    poke();
    ASSERT_TRUE(openMap(Level));
    poke();
    open(LevelIntro::openNode(Level));
    poke();

    GameScene::openScene(Level, 0, GameState(GameState::Speed::Normal));
    ASSERT_TRUE(advanceTo<GameScene>(20));
    poke();
    const GameState state(GameState::StarExist | GameState::Animal::BothPresent |
                          GameState::Animal::BothLose);
    visit(PauseDialog::openNode());
    visit(PowerUpDialog::openNode());
    visit(TutorialDialog::openNode(GameState(GameState::Tutorial::PowerUpBird)));
    visit(LevelComplete::openNode(state, Level, 1000, 2));
    visit(LevelFailed::openNode(state, Level, nullptr));

    EXPECT_GT(support::capturedLog().take(" member:"), 0) << "no binder noticed the damage";
    // The reader's own lines on the damaged files; any other fault is left to fail the test.
    support::capturedLog().take("[layout] ");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedMembers, testing::Range(0U, 8U));

/// The game on layouts that lack the first level button of spring and the restart button of a
/// failed level.
class MissingButtons : public support::MapTest {
protected:
    MissingButtons() {
        // Each layout's name and the member that it loses.
        static const std::map<std::string, std::string> lost{
            {"SpringEpisodeLayer", "1"},
            {"LevelFailed", "restartButton"},
        };
        assets_ = mirrorAssets([](const fs::path& layout, std::string content) {
            if (const auto entry = lost.find(layout.stem()); entry != lost.end()) {
                const std::string member = R"("member": ")" + entry->second + '"';
                // Throws should the layout no longer have the member.
                content.replace(content.find(member), member.size(), R"("member": "")");
            }
            return content;
        });
    }

    support::Services services_{*this};
};

TEST_F(MissingButtons, NothingPointsAtThemOrStandsBesideThem) {
    services_.logInToFacebook();
    ASSERT_TRUE(openMap(1));
    EXPECT_TRUE(findAll<DynamicAvatarGroup>().empty()) << "the player's picture at level 1";
    EXPECT_EQ(support::capturedLog().take("class:EpisodeLayer member:1"), 1);

    show(Scene::create());
    open(LevelFailed::openNode(GameState(GameState::Animal::BothPresent), 1, nullptr));
    EXPECT_TRUE(std::ranges::none_of(findAll<SkeletonAnimation>(),
                                     [](auto* each) { return each->animationName() == "click"; }));
    EXPECT_EQ(support::capturedLog().take("class:LevelFailed member:restartButton"), 1);
}

} // namespace
