/*
 * Checks the fixed records for speeds, tutorials and episodes, and how an episode becomes part of
 * a stored key. Records are compared by address, because lookups must return the shared objects
 * and not copies of them.
 */
#include "components/PreferenceKeys.h"
#include "components/records/GameState.h"
#include "engine/files/KeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using Speed = GameState::Speed;
using Tutorial = GameState::Tutorial;

TEST(GameState, GivesItsFastestSpeedAndTheSpeedsGoRound) {
    // Without a speed flag the answer is Normal; with several flags, the fastest of them.
    EXPECT_EQ(&GameState().getSpeedInfos(), &Speed::Normal);
    EXPECT_EQ(&GameState(Speed::Half | Speed::Quarter).getSpeedInfos(), &Speed::Half);

    EXPECT_EQ(&Speed::Normal.getNextSpeedInfo(), &Speed::Half);
    EXPECT_EQ(&Speed::Half.getNextSpeedInfo(), &Speed::Quarter);
    EXPECT_EQ(&Speed::Quarter.getNextSpeedInfo(), &Speed::Normal);
}

TEST(GameState, ListsItsTutorialsInOrderAndClearsThemTogether) {
    // The flags are named out of order, but the list has its own order. Level1 and StarExist add
    // no entry to it.
    GameState state(Tutorial::PowerUpHammer | Tutorial::BreakWood | Tutorial::Level1 |
                    GameState::StarExist);
    const TutorialInfo::References due = state.getTutorialInfos();
    ASSERT_EQ(due.size(), 2U);
    EXPECT_EQ(&due[0].get(), &Tutorial::BreakWood);
    EXPECT_EQ(&due[1].get(), &Tutorial::PowerUpHammer);

    // This mask reaches above bit 31, so the flags do not fit into 32 bits.
    EXPECT_EQ(Tutorial::Enabled, 0x5FDFE0000U);
    state.remove(Tutorial::Enabled);
    EXPECT_EQ(state.getFlags(), GameState::StarExist);
}

TEST(Episode, HasNoNeighbourBeyondTheMap) {
    EXPECT_EQ(&BgmInfo::Spring.getNextEpisole(), &BgmInfo::Autumn);
    // Unlike the speeds, the episodes do not go round: a step past either end throws.
    EXPECT_THROW(BgmInfo::Spring.getPreviousEpisode(), std::out_of_range);
    EXPECT_THROW(BgmInfo::Summer.getNextEpisole(), std::out_of_range);
}

TEST(Episode, IsStoredByItsIndex) {
    preferences::key::SecretItemCount.set(2, BgmInfo::Autumn, 3);
    // The key joins the name, the index of Autumn, which is 1, and the further number 3.
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("SecretItemCount___1___3"), 2);
}

} // namespace
