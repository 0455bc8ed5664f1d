/*
 * Checks how progress is saved to, restored from and merged with copies kept in the cloud. The
 * fixture records the answers of the cloud events as lines holding the event's name and value, and
 * starts from two finished levels and 40 gems. Some tests write a copy directly into the services'
 * storage, either as if another device had made it or with damaged contents. Such a foreign copy
 * must be written before the login, because the login is what finds it.
 */
#include "components/GPreferences.h"
#include "components/store/StoreItems.h"
#include "game/services/ServicesTest.h"
#include "services/parse/Parse.h"

namespace {

using namespace parse::event;
using testing::Contains;

constexpr const char* Copy = "cloud/facebook-robin.properties";

class CloudTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        hear(SubmitGameData, RetrieveGameData, ResetGameData, ShowChooseAccountDialog);
        completeLevels(2, 1);
        Item::Gem = 40;
    }

    // The levels are pairs of score and bonus, in level order. The first has a lower score but a
    // better bonus than this device, so a merge has to treat the two apart.
    void writeForeignCopy(const std::string& name = Copy) {
        services_.write("state/" + name,
                        "devices=other\nlevels=500/3 9000/0 7000/2\ngems=300\nopenedGemBoxes=1\n");
    }
};

TEST_F(CloudTest, SavesRestoresAndResets) {
    services_.logInToFacebook();
    completeLevels(5, 2);
    Item::Hammer = 7;
    preferences::setGemBoxAvailability(3, false);
    parse::submitGameData();
    EXPECT_EQ(answers(), Lines{"SubmitGameData 1"});

    // Local progress is wiped so that the values checked next can come only from the cloud: five
    // levels of 1000 points and a bonus of 2 make 5000 and 10.
    preferences::resetLevelsInfo();
    Item::Hammer = 0;
    preferences::setGemBoxAvailability(3, true);
    parse::retrieveGameData();
    EXPECT_EQ(answers(), Lines{"RetrieveGameData 1"});
    EXPECT_EQ(preferences::getTotalBonus(), 10);
    EXPECT_EQ(preferences::getTotalScore(), 5000);
    EXPECT_EQ(Item::Hammer.get(), 7);
    EXPECT_FALSE(preferences::isGemBoxAvailable(3));

    // Neither account's copy may bring the levels back.
    services_.signInToGoogle();
    parse::resetGameData();
    EXPECT_EQ(answers(), Lines{"ResetGameData 1"});
    preferences::resetLevelsInfo();
    parse::syncGameData();
    services_.settle();
    EXPECT_EQ(preferences::getLastLevel(), 0);
}

TEST_F(CloudTest, AForeignCopyIsLeftAloneUntilTheQuestionIsAnswered) {
    writeForeignCopy();
    const Lines before = services_.state(Copy);
    services_.logInToFacebook();
    EXPECT_EQ(answers(), Lines{"ShowChooseAccountDialog 1"});

    const std::pair<void (*)(), const char*> requests[]{
        {parse::submitGameData, "SubmitGameData 0"},
        {parse::retrieveGameData, "RetrieveGameData 0"},
        {parse::resetGameData, "ResetGameData 0"}};
    // Until the player chooses, each request fails and puts the question again.
    for (const auto& [request, failure] : requests) {
        request();
        EXPECT_EQ(answers(), (Lines{failure, "ShowChooseAccountDialog 1"}));
    }
    EXPECT_EQ(services_.state(Copy), before);
    EXPECT_EQ(Item::Gem.get(), 40);

    // Passing true keeps this device's progress, so its two levels replace the foreign ones in the
    // copy. After that, a sync asks nothing more.
    parse::handleLoginFacebookLaterAtNewDevice(true);
    EXPECT_THAT(services_.state(Copy), Contains("levels=1000/1 1000/1"));
    parse::syncGameData();
    EXPECT_EQ(answers(), Lines{});
    EXPECT_EQ(Item::Gem.get(), 40);
}

TEST_F(CloudTest, TakingTheOldDataKeepsEachLevelsBest) {
    writeForeignCopy("cloud/google-g-robin.properties");
    services_.signInToGoogle();
    EXPECT_EQ(answers(), Lines{"ShowChooseAccountDialog 0"});

    parse::handleLoginGoogleLaterAtNewDevice(false);
    services_.settle();
    // Level 1 keeps the local 1000 points but takes the foreign bonus of 3, level 2 takes 9000
    // points and keeps its bonus of 1, and level 3 is wholly foreign. The gems become 300, not
    // 340.
    EXPECT_EQ(preferences::getTotalScore(), 1000 + 9000 + 7000);
    EXPECT_EQ(preferences::getTotalBonus(), 3 + 1 + 2);
    EXPECT_EQ(Item::Gem.get(), 300);
    EXPECT_FALSE(preferences::isGemBoxAvailable(1));
}

TEST_F(CloudTest, TroubleIsReportedAndChangesNothing) {
    services_.logInToFacebook();
    const Lines saved = services_.state(Copy);
    services_.set("cloud", "down");
    parse::submitGameData();
    EXPECT_EQ(answers(), Lines{"SubmitGameData 0"});

    services_.set("cloud", "up");
    for (const char* damage :
         {"levels=9/1 9/1 9/1 9", "levels=9/1 9/1 9/4", "gems=-1", "openedGemBoxes=8"}) {
        std::string text;
        for (const std::string& line : saved) {
            text += line + '\n';
        }
        // The valid hammers line stands before the damaged one. If values were applied while
        // reading, the hammers would already be 9 when the damage is found, so the copy must be
        // checked in full first.
        services_.write(std::string("state/") + Copy, text + "hammers=9\n" + damage);
        parse::retrieveGameData();
        EXPECT_EQ(answers(), Lines{"RetrieveGameData 0"}) << damage;
    }
    EXPECT_EQ(preferences::getLastLevel(), 2);
    EXPECT_NE(Item::Hammer.get(), 9);
}

} // namespace
