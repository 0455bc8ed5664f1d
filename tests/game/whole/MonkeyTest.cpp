/*
 * Plays the game with seeded random input and checks after each round that it still works. A round
 * is a run of random deeds, the way back to the home screen, checks of the balances and the error
 * log, and then a random change of the player's progress, so that the next round starts elsewhere.
 * The test draws its choices from one generator, so an added or dropped draw changes everything
 * that follows for the same seed.
 */
#include "common/InfoDialog.h"
#include "components/GPreferences.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "interfaces/DebugScene.h"
#include "nodes/LHSprite.h"
#include "scenes/QODialogManager.h"
#include "scenes/QONodeUtils.h"
#include "support/game/MapTest.h"
#include "support/game/Services.h"
#include "support/play/LevelPlayer.h"

#include <cstdlib>
#include <random>
#include <ranges>

namespace {

using engine::Node;
using engine::Vec2;

/// HOLLO_MONKEY_EVENTS and HOLLO_MONKEY_SEED ask for a longer or another run.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // A text that is not a number counts as 0, not as the fallback.
    return text ? std::atoi(text) : fallback;
}

// The default makes 4000 / 250 = 16 rounds.
constexpr int DefaultEvents = 4000;
constexpr int EventsPerRound = 250;
// With 12 frames of 0.1 seconds a step, this allows 240 seconds of game time for getting home.
constexpr int MostStepsHome = 200;
/// Few frames of a slow device cover more of the game than many of a fast one.
constexpr float LongFrame = 0.1F;

/// The screens and buttons last reported to the analytics.
std::string latestDeeds() {
    constexpr std::size_t Count = 8;
    std::vector<std::string> hits = support::takeAnalytics();
    // Keeps the last eight hits at most. The view's size is the smaller of 8 and the number of
    // hits, so with 20 hits 12 are erased, and with 3 the iterator stays at the beginning instead
    // of moving before it.
    hits.erase(hits.begin(), hits.end() - std::ssize(hits | std::views::take(Count)));
    return testing::PrintToString(hits);
}

/// Plays at random. The parameter says whether the game is online.
class MonkeyTest : public support::MapTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MapTest::SetUp();
        const int seed = setting("HOLLO_MONKEY_SEED", 1);
        random_.seed(seed);
        // The game draws from its own generator, which needs the seed too if a run is to be
        // repeated.
        engine::Random::seed(seed);
        if (GetParam()) {
            // The services and friends are set up before the launch, so the game meets them from
            // its start.
            services_.emplace(*this);
            services_->addFriends(6, 40).addInvitableFriends(4);
        }
        launch();
    }

    /// Moves the player to another stage of the game, so that every screen and level has its turn.
    void changeFortunes() {
        // A multiple of the episode length puts the player right at an episode's end, where a gate
        // comes up. One round in three does so; the others pick any number of levels.
        const int episodeEnd = Episode::LevelsPerEpisode * between(0, Episode::Count);
        completeLevels(between(0, 2) == 0 ? episodeEnd : between(0, Episode::TotalLevels),
                       between(0, 3));
        preferences::key::LookAtMode.set(LookAtLevel::Next);
        // The first factor is 0 half of the time, so an empty purse comes up often.
        Item::Gem.set(between(0, 1) * between(0, 900));
        setLives(between(0, 4) == 0 ? 0 : between(1, 20));
        if (services_) {
            services_->set("video", oneOf({"watched", "skipped", "none"}));
            // A repeated word is a weight: the cloud is up two times in three.
            services_->set("cloud", oneOf({"up", "up", "down"}));
            services_->set("facebook.login", oneOf({"success", "success", "fail", "cancel"}));
            services_->addRequest("friend" + std::to_string(between(1, 6)),
                                  oneOf({"life", "ask-life", "help-spring", "help-winter"}));
        }
    }

    void doAnything() {
        // Out of 100 rolls, 50 tap a target, 12 tap any point, 8 drag, 4 pinch, 6 use a second
        // finger, 4 press back, 2 leave for the background and 14 let time pass.
        const int roll = between(0, 99);
        if (roll < 50) {
            tap(aTarget());
        } else if (roll < 62) {
            tap(anywhere());
        } else if (roll < 70) {
            drag(aTarget(), anywhere(), between(1, 4));
        } else if (roll < 74) {
            pinch(anywhere(), static_cast<float>(between(0, 200)),
                  static_cast<float>(between(0, 200)), 2);
        } else if (roll < 80) {
            fumble();
        } else if (roll < 84) {
            pressBack();
        } else if (roll < 86) {
            visitTheBackground();
        } else {
            step(between(1, 15), LongFrame);
        }
        step(between(0, 3), LongFrame);
        relaunchIfEnded();
    }

    /// Does what a player would do to get home.
    bool findsTheWayHome() {
        // fumble() may have left its finger down, and that touch must not disturb the taps that
        // follow.
        engine::Director::instance().events().cancelTouches();
        for (int attempt = 0; attempt < MostStepsHome; ++attempt) {
            if (services_) {
                support::awaitServices();
            }
            step(12, LongFrame);
            relaunchIfEnded();
            // The running node is the scene itself as long as no dialog lies over it.
            const bool dialogIsUp = qo::DialogManager::getInstance()->getRunningNode() != &scene();
            if (find<HomeScene>() && !dialogIsUp && !shows("Later")) {
                return true;
            }
            stepTowardsHome(dialogIsUp);
        }
        return false;
    }

private:
    void relaunchIfEnded() {
        if (engine::Director& director = engine::Director::instance(); director.isEnding()) {
            director.shutDown();
            launch();
        }
    }

    // Many choices are left to chance, so that a step that leads nowhere is not repeated until the
    // attempts run out. A case that loses its draw falls through to the next ones: in a level,
    // "YES" is tapped three times in four, and otherwise "NO" gets its turn.
    void stepTowardsHome(bool dialogIsUp) {
        const auto* level = find<GameScene>();
        // The words looked for may lie under another dialog, which the back key closes.
        if (dialogIsUp && between(0, 3) == 0) {
            pressBack();
        } else if (shows("Current Data") && between(0, 1) == 0) {
            tapText("Current Data");
        } else if (level && !dialogIsUp && level->getTutorialHandPoint()) {
            // A tutorial is followed by tapping where its hand points.
            tap(*level->getTutorialHandPoint());
        } else if (level && shows("YES") && between(0, 3) > 0) {
            tapText("YES");
        } else if (shows("NO") && between(0, 1) == 0) {
            tapText("NO");
        } else if (level && button("button-map") && between(0, 3) > 0) {
            tap(button("button-map"));
        } else if (find<DebugScene>()) {
            tapText("Back");
        } else {
            pressBack();
        }
    }

    /// A second finger comes, goes or moves on its own.
    void fumble() {
        // The same finger in every call, so that a press, a move and a release from separate calls
        // belong together. Half of the rolls release, and a release or a move may also come
        // without a press.
        constexpr int Finger = 7;
        const Vec2 point = aTarget();
        if (const int roll = between(0, 3); roll == 0) {
            touchDown(point, Finger);
        } else if (roll == 1) {
            touchMove(point, Finger);
        } else {
            touchUp(point, Finger);
        }
    }

    void visitTheBackground() {
        engine::Director::instance().events().cancelTouches();
        engine::Application::current()->onBackground();
        // Half of the visits take no time; the others last up to 900 minutes, which is 15 hours.
        engine::Clock::advance(std::chrono::minutes(between(0, 1) * between(0, 900)));
        step();
        engine::Application::current()->onForeground();
    }

    /// A button of the topmost screen, or a piece of the level.
    Vec2 aTarget() {
        // Starts with a random point, so that there is something to choose on a screen without
        // buttons.
        std::vector<Vec2> targets{anywhere()};
        Node* top = qo::DialogManager::getInstance()->getRunningNode();
        for (Node* node : findAll<Node>(top)) {
            const auto* piece = dynamic_cast<LHSprite*>(node);
            if ((dynamic_cast<qo::TouchListener*>(node) || (piece && piece->getBody())) &&
                qo::isActuallyVisible(node)) {
                targets.push_back(node->toWorldSpace(node->contentSize().center()));
            }
        }
        // Even the random point can be dropped, so the list may end up empty. That case is caught
        // below, because between(0, -1) would break the rule of the distribution that low is not
        // above high.
        std::erase_if(targets,
                      [this](Vec2 point) { return !scene().boundingBox().contains(point); });
        return targets.empty() ? anywhere()
                               : targets[between(0, static_cast<int>(targets.size()) - 1)];
    }

    Vec2 anywhere() {
        return {static_cast<float>(between(0, 568)), static_cast<float>(between(0, 320))};
    }

    // Both ends are included, which is why indexes are drawn up to size - 1.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    const char* oneOf(std::initializer_list<const char*> words) {
        return words.begin()[between(0, static_cast<int>(words.size()) - 1)];
    }

    std::mt19937 random_;
    // Stays empty in the offline run, so each use has to ask first.
    std::optional<support::Services> services_;
};

TEST_P(MonkeyTest, BreaksNothing) {
    std::set<std::string> screens;
    // Whole rounds only: 300 events make one round, and fewer than 250 make none, which then fails
    // the count of screens.
    const int rounds = setting("HOLLO_MONKEY_EVENTS", DefaultEvents) / EventsPerRound;
    for (int round = 0; round < rounds; ++round) {
        for (int event = 0; event < EventsPerRound; ++event) {
            doAnything();
        }
        ASSERT_TRUE(findsTheWayHome())
            << "in round " << round << ", seeing " << testing::PrintToString(visibleTexts())
            << "\nafter " << latestDeeds();
        for (const int balance :
             {Item::Gem.get(), Item::Life.get(), Item::Bird.get(), Item::Hammer.get()}) {
            ASSERT_GE(balance, 0) << "in round " << round;
        }
        ASSERT_THAT(support::capturedLog().errors(), testing::IsEmpty()) << "in round " << round;

        // Taking the hits also empties the record, so the names are gathered over all rounds in
        // the set.
        for (const std::string& hit : support::takeAnalytics()) {
            if (hit.starts_with("screen")) {
                screens.insert(hit);
            }
        }
        takeSounds();
        // Comes after the way home, so progress is not changed in the middle of a level.
        changeFortunes();
    }
    RecordProperty("screens", testing::PrintToString(screens));
    // A run that got stuck early would pass the other checks but would not have seen ten different
    // screens.
    EXPECT_GE(screens.size(), 10U) << testing::PrintToString(screens);
}

INSTANTIATE_TEST_SUITE_P(Online, MonkeyTest, testing::Bool());

} // namespace
