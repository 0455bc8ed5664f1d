/*
 * Plays a level in several ways and gathers what is wrong with it in a verdict. A quick check
 * plays the known solution in one window; a full one adds a second window, the layout, an idle
 * player, inexact players, solutions with one tap missing and blind tapping. The checks share one
 * table, whose window and frame time stay as the last check left them. A fault does not stop the
 * run, but a runtime error skips the checks that are left.
 */
#include "Checks.h"

#include "engine/core/Text.h"
#include "nodes/LHSprite.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <random>

namespace levelcheck {
namespace {

using engine::format;
using engine::Vec2;
using support::LevelPlayer;
using support::PlannedTap;
using support::PlayResult;
using Taps = std::vector<PlannedTap>;

constexpr float IdleSeconds = 20;
constexpr float MashTime = 2;

// A level may be lost once in ten inexact tries before it counts as a fault.
constexpr int Trials = 10;
constexpr int TrialsToWin = 9;
constexpr float HumanTimeError = 0.1F;
constexpr float HumanPlaceError = 3;

/// What a 4:3 window shows below the head-up display. Ground may reach below the window.
constexpr float FieldLeft = 26;
constexpr float FieldRight = 454;
constexpr float FieldTop = 282;

/// The taps of a player whose hand is a little off.
Taps withHumanErrors(Taps taps, std::mt19937& random) {
    // Shares run from -1 to 1, so a tap comes up to 0.1 s early or late.
    std::uniform_real_distribution<float> share(-1, 1);
    for (PlannedTap& tap : taps) {
        tap.time += HumanTimeError * share(random);
        const float direction = engine::Pi * share(random);
        // The root spreads the taps evenly over the disc; without it they would crowd at the
        // centre. A share of 0.25 gives a distance of 1.5, and the circle of half the radius holds
        // a quarter of the area.
        const float distance = HumanPlaceError * std::sqrt(std::abs(share(random)));
        tap.offset += Vec2{std::cos(direction), std::sin(direction)} * distance;
    }
    return taps;
}

// Every shape of the body must fit, judged by its bounding box. The offset is taken off first,
// because the field is given in design coordinates, whatever the window.
bool isInField(const GameScene& scene, const b2Body& body) {
    for (const b2Fixture* shape = body.GetFixtureList(); shape; shape = shape->GetNext()) {
        b2AABB box;
        shape->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        const Vec2 low = LHScene::pointFromMeters(box.lowerBound) - scene.getDesignOffset();
        const Vec2 high = LHScene::pointFromMeters(box.upperBound) - scene.getDesignOffset();
        if (low.x < FieldLeft || high.x > FieldRight || high.y > FieldTop) {
            return false;
        }
    }
    return true;
}

// One examination of one level. It adds up its findings in members as it goes, so run may be
// called just once.
class Examination {
public:
    Examination(Table& table, int level)
        : table_(table), level_(level), solution_(support::Solution::of(level)) {}

    Verdict run(Thoroughness thoroughness);

private:
    void checkSetUp();
    void checkLeftAlone();
    void checkSolution(engine::Size window, const char* windowName);
    void checkHumanTrials(int framesPerSecond);
    void countNeededTaps();
    void tryMashing();
    void checkLog();

    // Winning is not enough: the solution must also collect all the stars of the level.
    bool isPerfect(const PlayResult& result) const {
        return result.won() && result.stars == starsOf(level_);
    }
    void fault(const std::string& text) { verdict_.faults += "    " + text + "\n"; }

    Table& table_;
    const int level_;
    const support::Solution solution_;
    Verdict verdict_;
    std::string trialScores_;
    std::string mashing_;
};

Verdict Examination::run(Thoroughness thoroughness) {
    verdict_.taps = static_cast<int>(solution_.taps.size());
    try {
        checkSolution(Wide, "16:9");
        if (thoroughness == Thoroughness::Full) {
            // The checks that follow keep this 3:2 window, since none of them sets another.
            checkSolution(Classic, "3:2");
            checkSetUp();
            checkLeftAlone();
            checkHumanTrials(30);
            checkHumanTrials(60);
            countNeededTaps();
            tryMashing();
            verdict_.summary =
                format("taps %d (%d needed)  trials%s  mashing %-7s  ", verdict_.taps,
                       verdict_.neededTaps, trialScores_.c_str(), mashing_.c_str());
        }
    } catch (const std::runtime_error& error) {
        fault(error.what());
    }
    // Outside the try block, so that the log is also emptied after an error and does not spill
    // into the next level.
    checkLog();
    verdict_.summary += solution_.idea;
    return verdict_;
}

void Examination::checkSetUp() {
    const GameScene& scene = table_.open(level_);
    // The first tap must be possible even for a hand that is early: if the level opens at 1.5 s, a
    // tap planned for 1.55 s is a fault, because it may come at 1.45 s.
    if (!solution_.taps.empty() &&
        solution_.taps.front().time - HumanTimeError < LevelPlayer::timeOf(scene)) {
        fault("the first tap comes while the level is still loading");
    }
    for (const LHSprite* piece : piecesOf(scene)) {
        if (!isInField(scene, *piece->getBody())) {
            fault(piece->getUuid() + " is under the head-up display or outside a 4:3 window");
        }
    }
}

void Examination::checkLeftAlone() {
    GameScene& scene = table_.open(level_);
    if (scene.getState().has(GameState::TutorialCustom::Enabled)) {
        // The player would follow the script's hand.
        table_.stage().advance(IdleSeconds);
    } else {
        table_.player().play(scene, {}, IdleSeconds);
    }
    // A level must not decide itself while nobody touches it, neither as won nor as lost.
    if (scene.getOutcome() != GameScene::Outcome::Playing) {
        fault("left alone, it is " +
              describe({scene.getOutcome(), scene.getStarCount(), LevelPlayer::timeOf(scene)}));
    }
}

void Examination::checkSolution(engine::Size window, const char* windowName) {
    table_.setWindow(window);
    if (const PlayResult result = table_.play(level_, solution_.taps); !isPerfect(result)) {
        fault(format("at %s the solution is %s", windowName, describe(result).c_str()));
    }

    // The first play was without tutorials, so the level is opened again as a new player meets it.
    // It is played again only when that visit has a tutorial.
    GameScene& firstVisit = table_.openWithTutorials(level_);
    const GameState& state = firstVisit.getState();
    if (state.hasAny(GameState::TutorialCustom::Enabled | GameState::Tutorial::Enabled)) {
        if (const PlayResult result = table_.player().play(firstVisit, solution_.taps);
            !isPerfect(result)) {
            fault(format("at %s with its tutorial it is %s", windowName, describe(result).c_str()));
        }
    }
}

void Examination::checkHumanTrials(int framesPerSecond) {
    // The seed depends on level and frame rate alone, so the same trials come back in every run
    // and a fault can be repeated.
    std::mt19937 random(static_cast<unsigned>(level_ * framesPerSecond));
    int wins = 0;
    int perfectWins = 0;
    table_.player().setFrameTime(1 / static_cast<float>(framesPerSecond));
    for (int trial = 0; trial < Trials; ++trial) {
        const PlayResult result = table_.play(level_, withHumanErrors(solution_.taps, random));
        wins += result.won();
        perfectWins += isPerfect(result);
    }
    // The player is shared with the later checks, which would otherwise step at the rate of these
    // trials.
    table_.player().setFrameTime(support::Stage::FrameTime);

    // Wins before the slash, wins with all stars after it: "10/8" means ten wins, eight of them
    // perfect.
    trialScores_ += format(" %2d/%-2d", wins, perfectWins);
    if (wins < TrialsToWin) {
        fault(format("at %d frames a second a human wins only %d of %d trials", framesPerSecond,
                     wins, Trials));
    }
}

void Examination::countNeededTaps() {
    for (int skipped = 0; skipped < verdict_.taps; ++skipped) {
        Taps taps = solution_.taps;
        taps.erase(taps.begin() + skipped);
        // A tap is needed when the others no longer give a perfect win without it. If a solution
        // of three taps stays perfect without the second alone, two are needed.
        verdict_.neededTaps += !isPerfect(table_.play(level_, taps));
    }
}

void Examination::tryMashing() {
    // The taps go by the names of the pieces in this scene, so the same scene is played below.
    GameScene& scene = table_.open(level_);
    Taps taps;
    for (const LHSprite* piece : piecesOf(scene)) {
        if (piece->containsTag("WOOD")) {
            taps.push_back({MashTime, piece->getUuid(), {}});
        }
    }
    const PlayResult result = table_.player().play(scene, taps);
    // Tapping all wood at once is no fault even when it wins; the verdict just records it.
    verdict_.mashingIsPerfect = isPerfect(result);
    mashing_ = result.won() ? format("%d stars", result.stars) : "fails";
}

void Examination::checkLog() {
    // The errors are copied before take is called. They serve as an example, and there may be none
    // when the log holds warnings alone.
    const std::vector<std::string> errors = table_.log().errors();
    if (const int lines = table_.log().take(); lines > 0) {
        fault(format("it logged %d warnings and errors", lines) +
              (errors.empty() ? "" : ", such as " + errors.front()));
    }
}

} // namespace

Verdict checkLevel(Table& table, int level, Thoroughness thoroughness) {
    return Examination(table, level).run(thoroughness);
}

// Stars and time are given for an undecided game too, as in "undecided with 1 stars at 20.0 s".
std::string describe(const PlayResult& result) {
    const char* outcome = "undecided";
    if (result.outcome != GameScene::Outcome::Playing) {
        outcome = result.won() ? "won" : "lost";
    }
    return format("%s with %d stars at %.1f s", outcome, result.stars, result.seconds);
}

} // namespace levelcheck
