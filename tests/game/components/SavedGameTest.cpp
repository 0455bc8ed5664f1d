/*
 * Checks the saved game from single level results down to the file on disk: scores and stars,
 * gates between episodes, gem boxes, and the hash that tells a valid file from a damaged one. Most
 * tests go through the preference functions and then read back values, log messages or the file's
 * text. The last test runs the game in child processes and kills them in the middle of saving, to
 * show that progress and balances on disk still agree.
 */
#include "GameSettings.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "components/store/StoreManager.h"
#include "engine/files/FileSystem.h"
#include "services/PlatformAgent.h"
#include "support/QOHash.h"
#include "support/game/GameTest.h"

#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace preferences;
using engine::FileSystem;
using support::capturedLog;
using support::writeFile;

constexpr const char* FileName = "vno-game-data.plist";

class SavedGameTest : public support::GameTest {
protected:
    static std::string fileText(const std::string& suffix = "") {
        return FileSystem::instance().read(FileName + suffix).value();
    }

    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        // Replaces the first match only. If there is none, replace throws, so a damaged sample
        // can't silently equal the good one.
        return text.replace(text.find(from), from.size(), to);
    }
};

TEST_F(SavedGameTest, TheBestScoreAndTheMostStarsAreKeptApart) {
    EXPECT_EQ(getVersionCode(), -1);
    EXPECT_TRUE(saveLevelInfo(1, 0, 0));
    EXPECT_TRUE(saveLevelInfo(2, 1200, 2));
    EXPECT_FALSE(saveLevelInfo(2, 1200, 2));
    // A lower score returns false, but its 3 stars are kept: the later 1300 points came with 1
    // star and the bonus is still 3.
    EXPECT_FALSE(saveLevelInfo(2, 900, 3));
    EXPECT_EQ(getLevelScore(2), 1200);
    EXPECT_TRUE(saveLevelInfo(2, 1300, 1));
    EXPECT_EQ(getLevelBonus(2), 3);
    EXPECT_TRUE(isLevelCompleted(2));
    EXPECT_FALSE(isLevelCompleted(3));
}

TEST_F(SavedGameTest, TheNextLevelWaitsAtAClosedGateAndAtTheEnd) {
    // Each pair is the last completed level and the level expected next. An episode has 36 levels,
    // so 36 waits at its closed gate, while 37 is already past it; 144 has no successor.
    for (const auto& [last, next] : {std::pair{0, 1}, {35, 36}, {36, 36}, {37, 38}, {144, 144}}) {
        completeLevels(last);
        EXPECT_EQ(getNextLevel(), next) << last;
    }
    completeLevels(72);
    // The gate is stored under the episode it closes: the one after level 72 belongs to Autumn,
    // levels 37 to 72.
    key::GateUnlocked.set(true, BgmInfo::Autumn);
    EXPECT_EQ(getNextLevel(), 73);
}

TEST_F(SavedGameTest, TotalsAndAResetThatSparesTheGemBoxes) {
    completeLevels(40, 2);
    setGemBoxAvailability(3, false);
    // At 1000 points and 2 stars a level, 40 levels give 40,000 and 80. The first 36 belong to
    // episode 0, the other 4 to episode 1.
    EXPECT_EQ(getTotalScore(), 40'000);
    EXPECT_EQ(getTotalBonus(), 80);
    EXPECT_EQ(getTotalScoreEpisode(0), 36'000);
    EXPECT_EQ(getTotalScoreEpisode(1), 4'000);
    EXPECT_EQ(getTotalScoreEpisode(2), 0);

    resetLevelsInfo();
    EXPECT_EQ(getLastLevel(), 0);
    // There are two boxes to an episode, so box 3 is episode 1, position 1, and its neighbour at
    // position 0 is box 2.
    EXPECT_FALSE(isGemBoxAvailable(1, 1));
    EXPECT_TRUE(isGemBoxAvailable(1, 0));
}

TEST_F(SavedGameTest, ANumberThatIsNoGemBoxIsReportedAndNeverSaved) {
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[] { setGemBoxAvailability(8, false); }, "setGemBoxAvailability"},
        {[] { setGemBoxAvailability(-1, true); }, "setGemBoxAvailability"},
        {[] { EXPECT_FALSE(isGemBoxAvailable(8)); }, "isGemBoxAvailable"},
        {[] { EXPECT_FALSE(isGemBoxAvailable(4, 0)); }, "isGemBoxAvailable"},
        {[] { EXPECT_FALSE(isGemBoxAvailable(0, 2)); }, "isGemBoxAvailable"},
    };
    for (const auto& entry : calls) {
        entry.first();
        EXPECT_EQ(capturedLog().take(std::string("GPreferences function:") + entry.second), 1)
            << &entry - calls;
    }
    // Even the valid-looking value true for box -1 must not cause a save, so no file appears.
    EXPECT_FALSE(std::filesystem::exists(FileSystem::instance().writableFolder() + FileName));
}

TEST(SavedGame, LevelsMapToEpisodesAndBack) {
    for (int level = 1; level <= Episode::TotalLevels; ++level) {
        EXPECT_EQ(calcLevel(calcEpisode(level), calcEpisodeLevel(level)), level);
    }
    EXPECT_EQ(&calcEpisode(108), &BgmInfo::Winter);
    EXPECT_THROW(calcEpisode(145), std::out_of_range);
    EXPECT_EQ(capturedLog().take("Classes/components/GPreferences function:calcEpisode"), 1);
}

TEST_F(SavedGameTest, AFileInTheEstablishedFormatIsRead) {
    // The hashed text strings keys and values together without separators, sorted by key at each
    // depth: gem-boxes, levels, versionCode, and bonus before score. The file below uses another
    // order on purpose, as the order in the file must not matter. The salt comes last and the hash
    // entry itself is left out.
    const std::string hash = qo::generateSha1("gem-boxes20levels1bonus2score1200versionCode7" +
                                              GameSettings::get().savedGameSalt);
    writeFile(FileName, R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>versionCode</key><integer>7</integer>
        <key>levels</key><dict><key>1</key><dict>
            <key>score</key><integer>1200</integer><key>bonus</key><integer>2</integer>
        </dict></dict>
        <key>gem-boxes</key><dict><key>2</key><integer>0</integer></dict>
        <key>hash</key><string>)" +
                            hash + "</string></dict></plist>");

    EXPECT_EQ(getLevelScore(1), 1200);
    EXPECT_EQ(getVersionCode(), 7);
    EXPECT_FALSE(isGemBoxAvailable(2));

    saveGameData();
    EXPECT_EQ(getVersionCode(), PlatformAgent::getInstance()->getVersionCode());
    // Without this, the check above would prove nothing if the running version were also 7.
    EXPECT_NE(getVersionCode(), 7);
    EXPECT_EQ(getLevelScore(1), 1200);
    EXPECT_FALSE(isGemBoxAvailable(2));
}

TEST_F(SavedGameTest, ADamagedFileReadsAsEmptyAndIsKeptAsideByTheNextSave) {
    saveLevelInfo(1, 1200, 2);
    const std::string good = fileText();
    // A changed score no longer fits its hash, a renamed key leaves no hash, and half a file can't
    // be parsed. Just the last is no property list, hence the single message at the end.
    const std::pair<std::string, std::string> cases[] = {
        {replaced(good, ">1200<", ">9999<"), ".damaged"},
        {replaced(good, ">hash<", ">hush<"), ".damaged-2"},
        {good.substr(0, good.size() / 2), ".damaged-3"},
    };
    for (const auto& [damaged, keptAs] : cases) {
        writeFile(FileName, damaged);
        EXPECT_EQ(getLastLevel(), 0);
        // Reading alone must not touch the damaged file; the next save moves it aside under a name
        // that is still free.
        EXPECT_EQ(fileText(), damaged);

        saveLevelInfo(1, 500, 1);
        EXPECT_EQ(getLevelScore(1), 500);
        EXPECT_EQ(fileText(keptAs), damaged);
    }
    EXPECT_EQ(capturedLog().take("no valid property list"), 1);
}

TEST_F(SavedGameTest, AFailedSaveIsLoggedAndKeepsTheOldGame) {
    saveLevelInfo(1, 1200, 2);
    // A directory in the place of the new file makes the write fail before the old game is
    // replaced.
    std::filesystem::create_directory(FileSystem::instance().writableFolder() + FileName + ".new");

    saveLevelInfo(1, 1500, 3);
    EXPECT_EQ(capturedLog().take("Cannot write"), 1);
    EXPECT_EQ(getLevelScore(1), 1200);
}

/// Runs `play` in a process of its own that starts the store afresh, as a launch does.
pid_t launch(const std::function<void()>& play) {
    const pid_t process = fork();
    if (process == 0) {
        store::StoreManager::getInstance()->initialize();
        play();
        // The child leaves at once, without running the destructors and exit handlers it shares
        // with the parent. Its exit status is the only way its failed expectations reach the
        // parent.
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    return process;
}

bool endsWell(pid_t process) {
    // The -1 remains if waitpid fails, and a killed process has a nonzero status, so both count as
    // not ending well.
    int status = -1;
    waitpid(process, &status, 0);
    return status == 0;
}

TEST(SavedGame, ProgressAndBalancesSurviveBeingKilledWhileSaving) {
    // Static, so that the lambdas without captures can use it even where it is bound to a
    // reference.
    static constexpr int Gems = 2'000'000;
    constexpr int Kills = 20;
    ASSERT_TRUE(endsWell(launch([] { Item::Gem = Gems; })));

    for (int round = 1; round <= Kills; ++round) {
        const pid_t player = launch([round] {
            // The score rises with every pass, so each call has something new to save. The loop
            // has no end but the kill.
            for (int score = round * 10'000;; ++score) {
                // First, so that however slow the machine, the kill comes after a purchase.
                ItemPack::Bird_7.buy(nullptr);
                saveLevelInfo(round, score, 3);
            }
        });
        while (getLastLevel() < round) {
            // The result is 0 as long as the player runs. Without this check, a player that died
            // early would leave the loop waiting forever.
            ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0);
            std::this_thread::yield();
        }
        // The delay grows from 370 to 7400 microseconds over the rounds, so that the kills hit
        // different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);

        ASSERT_TRUE(endsWell(launch([round] {
            EXPECT_EQ(getLastLevel(), round);
            EXPECT_GE(getLevelScore(round), round * 10'000);
            // A pack of 7 birds costs 200 gems, so gems and birds together must keep their worth.
            // After 3 packs: 1,999,400 + 21 / 7 * 200 = 2,000,000. A purchase saved by half would
            // break the sum.
            EXPECT_EQ(Item::Gem + Item::Bird / 7 * 200, Gems);
        })));
    }
    // The sum would also hold if nothing had ever been bought, so birds must exist.
    EXPECT_TRUE(endsWell(launch([] { EXPECT_GT(Item::Bird.get(), 0); })));
}

} // namespace
