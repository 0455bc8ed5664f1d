#include "common/CheckAllButton.h"
#include "common/LifeDialog.h"
#include "common/friends/DynamicAvatar.h"
#include "common/friends/FriendInfoNode.h"
#include "common/friends/FriendScrollView.h"
#include "common/level-dialogs/LevelIntro.h"
#include "common/social-dialogs/FacebookInviteDialog.h"
#include "common/social-dialogs/MessageDialog.h"
#include "components/GameEvents.h"
#include "engine/text/Label.h"
#include "services/AchievementManager.h"
#include "services/Facebook.h"
#include "support/game/MapTest.h"
#include "support/game/Services.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class FriendDialogsTest : public support::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Built here and not with the fixture, because it takes the fixture itself and must follow
        // the map's own set-up.
        services_.emplace(*this);
    }

    support::Services& services() { return *services_; }

    /// Counts from the top.
    FriendInfoNode* row(int position) { return find<FriendScrollView>()->getInfoNode(position); }

    // The texts come in the order in which the labels are found. For a friend's row that is the
    // position, the name and then the score or message.
    std::vector<std::string> textsOf(FriendInfoNode* node) {
        std::vector<std::string> texts;
        for (const engine::Label* label : findAll<engine::Label>(node)) {
            texts.push_back(label->string());
        }
        return texts;
    }

    /// The ids that each request of the outbox went to.
    std::vector<std::string> recipients() {
        std::vector<std::string> lines = services().outbox();
        for (std::string& line : lines) {
            // A line holds the request's name, a bar and the ids, so
            // "accept_help_unclock_spring_gate_tumblechew | friend1" becomes "friend1". The code
            // relies on the bar being in each line.
            line.erase(0, line.rfind("| ") + 2);
        }
        return lines;
    }

private:
    std::optional<support::Services> services_;
};

TEST_F(FriendDialogsTest, ManyFriendsAreAskedBatchByBatch) {
    services().addFriends(120).logInToFacebook();
    // Carries over between the two dialogs, because the outbox is not emptied: the first sends
    // batches 0 to 2, the second 3 to 5.
    std::size_t sent = 0;
    for (const LifeDialogType type : {LifeDialogType::AskLife, LifeDialogType::WinterGate}) {
        open(LifeDialog::openNode(type));
        // The rows start checked, so this tap takes friend2 out. That is why the first batch goes
        // from friend1 to friend3 and 119 of the 120 are asked.
        tap(row(1));
        pressText(type == LifeDialogType::AskLife ? "Ask" : "Send");
        EXPECT_TRUE(waitUntil([this] { return !find<LifeDialog>(); }));

        const std::vector<std::string> batches = recipients();
        ASSERT_EQ(batches.size(), sent + 3);
        EXPECT_TRUE(batches[sent].starts_with("friend1,friend3,"));
        EXPECT_TRUE(batches[sent + 2].ends_with(",friend120"));
        long asked = 0;
        for (; sent < batches.size(); ++sent) {
            // Ids are separated by commas, so a batch has one more id than it has commas.
            asked += std::ranges::count(batches[sent], ',') + 1;
        }
        EXPECT_EQ(asked, 119);
    }
}

TEST_F(FriendDialogsTest, TheRankingSortsScoresAndSendsLives) {
    completeLevels(3);
    // The extra friend has the lowest score on level 3, 400, and so lands below the three rows
    // that are compared. Friend 1 and the player tie at 1000, and the friend comes first.
    services().addFriends(2).addFriend({"low", "Last", {1, 1, 400}}).logInToFacebook();
    open(LevelIntro::openNode(3));
    EXPECT_THAT(textsOf(row(0)), ElementsAre("1", "Friend 2", "2000"));
    EXPECT_THAT(textsOf(row(1)), ElementsAre("2", "Friend 1", "1000"));
    EXPECT_THAT(textsOf(row(2)), ElementsAre("3", "Robin", "1000"));

    const auto* avatar = find<DynamicAvatar>(row(0));
    const auto* placeholder = engine::SpriteFrameCache::instance().find("avatar.png")->texture();
    // The avatar shows the placeholder's texture until its picture has loaded, so a different
    // texture is the sign that it arrived.
    EXPECT_TRUE(waitUntil([&] { return avatar->texture() != placeholder; }));

    tap(row(1));
    pressText("Send life");
    // The tap unchecked Friend 1, and the player's own row gets no request, which leaves two
    // recipients. The counter below still rises by all four rows.
    EXPECT_THAT(recipients(), ElementsAre("friend2,low"));
    EXPECT_EQ(AchievementManager::getInstance()->getCounter(achievement::life_saver), 4)
        << "every row counts";
}

TEST_F(FriendDialogsTest, TheRankingFillsAfterALogInFromItsOwnButton) {
    services().addFriends(2);
    open(LevelIntro::openNode(3));
    pressText("Facebook");
    services().settle();
    advance(3);
    // Closes what the log-in left on top. The intro must still be there underneath, with its
    // ranking filled in without being opened again.
    pressBack();
    advance(Slide);
    ASSERT_TRUE(find<LevelIntro>());
    EXPECT_TRUE(shows("Friend 2"));
    EXPECT_TRUE(button("button-wide-green")) << "the other account is still offered";
}

TEST_F(FriendDialogsTest, CheckAllWorksAgainOnceTheRankingHasRowsToCheck) {
    completeLevels(3);
    services().logInToFacebook();
    open(LevelIntro::openNode(3));
    pressText("All");
    EXPECT_FALSE(find<CheckAllButton>()->isChecked()) << "there is only the player's own row";

    // Logging in again brings in the new friend, and the event makes the open list rebuild itself.
    // The new row starts checked, so the next press on "All" has to uncheck it.
    services().addFriends(1).logInToFacebook();
    event::ForceUpdateFriendRankingList.dispatch();
    EXPECT_TRUE(row(0)->isChecked());
    pressText("All");
    EXPECT_FALSE(row(0)->isChecked());
}

TEST_F(FriendDialogsTest, OnlyCheckedFriendsAreInvited) {
    services().addInvitableFriends(3).logInToFacebook();
    openMap(1);
    open(FacebookInviteDialog::openNode());
    // Guests start unchecked, unlike friends in the other dialogs, so this press must send
    // nothing.
    pressText("Invite");
    EXPECT_TRUE(recipients().empty());
    tap(row(1));
    pressText("Invite");
    pressText("All");
    pressText("Invite");
    // The first send has only the tapped guest, the second all three. The counter adds the list's
    // three rows for each of these two sends, which makes 6, and nothing for the empty press.
    EXPECT_THAT(recipients(), ElementsAre("guest2", "guest1,guest2,guest3"));
    EXPECT_EQ(AchievementManager::getInstance()->getCounter(achievement::this_is_really_awesome), 6)
        << "every row counts, each time";
}

TEST_F(FriendDialogsTest, OneAcceptEmptiesTheInbox) {
    services().addFriends(3).addRequest("friend1", "life").addRequest("friend1", "life");
    services().addRequest("friend2", "ask-life").addRequest("friend3", "ask-life");
    services().addRequest("friend1", "ask-help-autumn").logInToFacebook();
    // One below the 20 expected at the end: the two lives on offer would make 21, so this also
    // proves the upper limit.
    setLives(19);
    open(MessageDialog::openNode());
    EXPECT_TRUE(shows("Give you 2 lives") && shows("Want you help unlock autumn gate"));

    pressText("Accept");
    // The two gifts from friend1 need no answer. Its single entry answers the plea for the autumn
    // gate, and the other two answer the pleas for a life.
    EXPECT_THAT(recipients(), ElementsAre("friend1", "friend2", "friend3"));
    advance(Slide);
    EXPECT_EQ(Item::Life.get(), 20);
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("No messages")));
}

TEST_F(FriendDialogsTest, FriendsGetHelpWithTheirGatesFromTheInbox) {
    services().addFriends(2).addRequest("friend1", "ask-help-spring");
    services().addRequest("friend2", "ask-help-autumn").addRequest("friend2", "ask-help-winter");
    services().logInToFacebook();
    open(MessageDialog::openNode());
    EXPECT_THAT(textsOf(row(0)), ElementsAre("1", "Friend 1", "Want you help unlock spring gate"));
    EXPECT_THAT(textsOf(row(1)), ElementsAre("2", "Friend 2", "Want you help unlock autumn gate"));
    EXPECT_THAT(textsOf(row(2)), ElementsAre("3", "Friend 2", "Want you help unlock winter gate"));

    pressText("Accept");
    // The names are compared letter by letter, with their spelling and capitals, so changing one
    // in the game breaks this test. Two pleas from the same friend for different gates go out as
    // two requests.
    EXPECT_THAT(services().outbox(),
                ElementsAre("accept_help_unclock_spring_gate_tumblechew | friend1",
                            "accept_help_unclock_autumn_gate_tumblechew | friend2",
                            "accept_help_unclock_WINTER_gate_tumblechew | friend2"));
    step();
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("No messages")));
    for (const Episode& gate : Episode::List) {
        EXPECT_FALSE(preferences::key::RequestHelpUnlockGate.get(gate, "friend2"));
    }
}

TEST_F(FriendDialogsTest, OnlyTheRequestsWhoseAnswersWentOutLeaveTheInbox) {
    services().addFriends(4);
    for (const std::string id : {"friend1", "friend2", "friend3", "friend4"}) {
        services().addRequest(id, "ask-life");
    }
    services().addRequest("friend3", "ask-help-autumn");
    // These make the answers to friend2 fail and those to friend3 end as cancelled, while friend1
    // and friend4 get theirs.
    services().set("facebook.requests.friend2", "fail").set("facebook.requests.friend3", "cancel");
    services().logInToFacebook();
    open(MessageDialog::openNode());
    pressText("Accept");
    services().settle();

    for (const std::string id : {"friend1", "friend2", "friend3", "friend4"}) {
        // Only friend3 asked for the gate as well, so both of its requests must remain, while
        // friend2 keeps just the plea for a life.
        const bool kept = id == "friend2" || id == "friend3";
        EXPECT_EQ(preferences::key::AskForLifeCount.get(id) > 0, kept) << id;
        EXPECT_EQ(preferences::key::RequestHelpUnlockGate.get(BgmInfo::Autumn, id), id == "friend3")
            << id;
    }
    EXPECT_THAT(textsOf(row(0)), ElementsAre("1", "Friend 2", "Ask you to send a life"));
    EXPECT_THAT(textsOf(row(2)), ElementsAre("3", "Friend 3", "Want you help unlock autumn gate"));
}

TEST_F(FriendDialogsTest, LivesThatArriveWhileTheInboxIsOpenAreKept) {
    services().addFriends(1).addRequest("friend1", "life").addRequest("friend1", "life");
    services().logInToFacebook();
    setLives(10);
    open(MessageDialog::openNode());
    // Arrives after the row was built for two lives. Accepting must grant those two, 10 to 12, and
    // leave the third stored for a row of its own.
    services().addRequest("friend1", "life");
    facebook::readRequest();
    services().settle();

    pressText("Accept");
    EXPECT_EQ(Item::Life.get(), 12) << "as the row said";
    EXPECT_EQ(preferences::key::ReceivedHeartCount.get("friend1"), 1);
    EXPECT_THAT(textsOf(row(0)), ElementsAre("1", "Friend 1", "Give you a life"));
}

TEST_F(FriendDialogsTest, NamesKeepWhatCanBeWrittenAndAreNeverBlank) {
    // Each pair is the name as received and as shown. Cyrillic and Greek letters stay, Japanese
    // and Arabic ones are dropped together with the space left over, and a name with nothing left
    // becomes "Friend".
    const std::pair<const char*, const char*> names[] = {
        {"Анна Νίκου", "Анна Νίκου"}, {"山田 Taro", "Taro"}, {"山田 太郎", "Friend"},
        {"محمد", "Friend"},           {"", "Friend"},
    };
    for (int number = 0; const auto& [name, shown] : names) {
        services().addFriend({std::to_string(++number), name, {1}});
    }
    services().logInToFacebook();
    open(LifeDialog::openNode(LifeDialogType::AskLife));
    for (int position = 0; const auto& [name, shown] : names) {
        // Text 1 is the name, after the position. The rows keep the order in which the friends
        // were added, so both loops can walk the same table.
        EXPECT_EQ(textsOf(row(position++)).at(1), shown);
    }
}

TEST_F(FriendDialogsTest, FiveHundredFriendsScrollWithoutDrawingOrCheckingThemAll) {
    services().addFriends(500).logInToFacebook();
    open(LifeDialog::openNode(LifeDialogType::AskLife));
    const float top = placeOf(row(0)).y;
    // Moves by the height of three rows. The finger starts on row 3, which must stay checked,
    // since letting go after a drag must not count as a tap.
    drag(placeOf(row(3)), placeOf(row(0)));
    advance(Slide);
    EXPECT_GT(placeOf(row(0)).y, top + 100);
    EXPECT_TRUE(row(3)->isChecked()) << "a drag is no tap";
    // If all 500 rows were drawn, this limit would leave fewer than 10 vertices for each, so it
    // holds the list to drawing only what is near the visible part.
    EXPECT_LT(drawFrame().vertices, 5000);
}

} // namespace
