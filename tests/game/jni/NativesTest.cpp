/*
 * Calls the natives of the Java classes as Java code would and checks what they leave in the C++
 * item balances, preferences and events. Small helpers hide the class names and fetch the Java
 * item objects, and one of them runs work on a second thread, so a test can compare a call from
 * the engine thread with one from elsewhere. Effects are read back through the C++ objects instead
 * of through Java alone, and complaints are counted in the captured log. The later tests cover
 * events put off until the next step, refused arguments and several threads writing at once.
 */
#include "bridge/QOJniObject.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/store/ItemLabel.h"
#include "components/store/StoreItems.h"
#include "services/FacebookEvents.h"
#include "services/ParseEvents.h"
#include "support/game/GameTest.h"
#include "utils/TimeUtils.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

// Each call goes through the Java VM, which finds the native by the declaration in the Java class.

namespace {

using support::capturedLog;
using testing::ElementsAre;
using NativesTest = support::GameTest;
namespace key = preferences::key;

// JNI writes class names with slashes, so the other names can be built by appending to this one.
const std::string Package = "com/kelvaro/hollopikku/";
const std::string GameData = Package + "GetSetGameDataNative";
const std::string Utils = Package + "Utils";
const std::string ParseManager = Package + "ParseManager";

// Result comes first so that a call names just the return type while the argument types are
// deduced. It has to agree with the native's Java return type, and natives that return nothing use
// the default.
template <class Result = void, class... Args>
Result gameData(const char* method, const Args&... args) {
    return qo::callStatic<Result>(GameData, method, args...);
}

/// The object in a static field of the Java class `Item`.
std::shared_ptr<qo::JniObject> javaItem(const char* name) {
    // The last argument is a JNI type descriptor, with a leading L and a closing semicolon. It has
    // to match the declared type of the field, not just its name.
    const auto field =
        qo::JniUtils::getStaticFieldInfo(Package + "Item", name, "Lcom/kelvaro/hollopikku/Item;");
    // The object arrives as a JNI local reference, which is valid only on the thread that obtained
    // it. What is returned is therefore made from it by keep before this reference goes out of
    // scope.
    const qo::JniLocalRef item(qo::JniUtils::getJNIEnvAttach()->GetStaticObjectField(
        field->getClass(), field->getFieldId()));
    return qo::JniObject::keep(item.get());
}

// Joining before returning means the work is over when the caller goes on, so the work may capture
// the caller's locals by reference.
void onJavaThread(const std::function<void()>& work) {
    std::thread(work).join();
}

TEST_F(NativesTest, EachItemMirrorReachesItsOwnBalance) {
    const std::pair<const char*, const StoreItemInfo*> items[] = {{"Gem", &Item::Gem},
                                                                  {"Life", &Item::Life},
                                                                  {"Bird", &Item::Bird},
                                                                  {"Hammer", &Item::Hammer}};
    // The balance is raised before each use, so the four items get 4, 5, 6 and 7. With different
    // values, a Java object tied to the wrong record cannot pass by chance.
    for (int balance = 3; const auto& [name, record] : items) {
        qo::call(javaItem(name)->getInstance(), "set", ++balance);
        EXPECT_EQ(record->get(), balance) << name;
        EXPECT_EQ(qo::call<int>(javaItem(name)->getInstance(), "get"), balance) << name;
    }
}

TEST_F(NativesTest, BalancesByIdWorkAnywhereButWantTheEngineThread) {
    const auto addBirds = [] {
        qo::callStatic(Utils, "addItemBalance", "bird", 4);
        EXPECT_EQ(qo::callStatic<int>(Utils, "getItemBalance", "bird"), Item::Bird.get());
        EXPECT_EQ(qo::callStatic<bool>(Utils, "hasUnlimitedLives"), ItemPack::UnlimitedLives == 1);
    };
    addBirds();
    // The first run is on the test's own thread and must log nothing.
    EXPECT_EQ(capturedLog().take(), 0);
    ItemPack::UnlimitedLives = 1;
    onJavaThread(addBirds);
    // The same lambda on another thread makes three calls, and each one leaves a log entry naming
    // its native. The calls still take effect: two runs of 4 give the 8 birds expected below.
    EXPECT_EQ(capturedLog().take("function:Java_com_kelvaro_hollopikku_Utils_"), 3);
    EXPECT_EQ(Item::Bird.get(), 8);
}

TEST_F(NativesTest, JavaReadsAndRestoresProgress) {
    EXPECT_TRUE(gameData<bool>("setLevelInfo", 1, 1200, 2));
    // Score and bonus are kept separately. The lower score of 900 makes the answer false and
    // leaves 1200 in place, yet the better bonus of 3 replaces the 2.
    EXPECT_FALSE(gameData<bool>("setLevelInfo", 1, 900, 3));
    EXPECT_EQ(gameData<int>("getLevelScore", 1), 1200);
    EXPECT_EQ(gameData<int>("getLevelBonus", 1), 3);
    EXPECT_EQ(gameData<int>("getLastLevel"), 1);

    qo::callStatic(ParseManager, "setGemBoxAvailability", 5, false);
    EXPECT_FALSE(qo::callStatic<bool>(ParseManager, "isGemBoxAvailable", 5));
    EXPECT_TRUE(qo::callStatic<bool>(ParseManager, "isGemBoxAvailable", 4));

    Item::Life = 18;
    // The mark is set 100 seconds in the past. With 500 seconds expected to remain, the full wait
    // counted from the mark is 600 seconds.
    key::LastLifeMark.set(
        static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()) - 100);
    EXPECT_EQ(gameData<int>("getRemainLifeFullTime"), 500);
}

TEST_F(NativesTest, FriendsRequestsAreCounted) {
    // Doing everything twice separates natives that add up from those that merely mark a friend:
    // the hearts received from the same friend reach 2, while the request for a life stays at 1.
    for (int twice = 0; twice < 2; ++twice) {
        gameData("increaseNumGaveLifeOfFriend", "ann");
        gameData("setAskForLifeCount", "ann");
        gameData("setRequestHelpUnLockGate", 1, "ann");
        gameData("setAskHelpUnLockGate", 2, "ann");
        gameData("setNumAcceptHelpUnLockGate", 2);
    }
    // The first letter lies outside ASCII, so the code also shows that text survives the
    // conversion between Java and C++ strings.
    gameData("setGiftCodeRefer", "çode");

    EXPECT_EQ(key::ReceivedHeartCount.get("ann"), 2);
    EXPECT_EQ(key::AskForLifeCount.get("ann"), 1);
    EXPECT_EQ(key::NumAcceptHelpUnlockGate.get(BgmInfo::Autumn), 1);
    EXPECT_EQ(key::NumAcceptHelpUnlockGate.get(BgmInfo::Winter), 2);
    EXPECT_TRUE(key::RequestHelpUnlockGate.get(BgmInfo::Winter, "ann"));
    EXPECT_FALSE(key::RequestHelpUnlockGate.get(BgmInfo::Autumn, "ann")) << "that was a help";
    EXPECT_EQ(key::GiftCodeRefer.get(), "çode");
}

TEST_F(NativesTest, FriendsAheadAreNamedFromTheFirstFive) {
    completeLevels(3);
    EXPECT_EQ(gameData<std::string>("getFriendsListPassLevel"), "");
    // The player stands at level 3. Friend 0 at level 4 and friend 4 at level 9 are ahead, friend
    // 1 is merely level, and friend 5 is also at 9 but comes sixth and is left out.
    for (const int lastLevel : {4, 3, 1, 1, 9, 9}) {
        const int index = key::FacebookPlayerCount++;
        const std::string id = std::to_string(index);
        key::FacebookPlayerId.set(id, index);
        key::FacebookPlayerName.set("Friend " + id, id);
        key::FacebookPlayerLastLevel.set(lastLevel, id);
    }
    EXPECT_EQ(gameData<std::string>("getFriendsListPassLevel"), "Friend 0, Friend 4");
}

TEST_F(NativesTest, CallbacksRaiseTheirEventsOnTheEngineThread) {
    using namespace facebook::event;
    // The listeners write here without a lock. That holds because they run during the step on the
    // test's thread, after the other thread has been joined.
    std::vector<std::string> heard;
    GameRequestDialogDidCompleteInvite.addListener([&] { heard.emplace_back("invite"); });
    GameRequestDialogDidCompleteAskLife.addListener([&] { heard.emplace_back("ask"); });
    GameRequestDialogDidCompleteSendLife.addListener([&] { heard.emplace_back("send"); });
    GameRequestDialogDidCompleteRequestHelpUnLockGate.addListener(
        [&](const Episode& gate) { heard.push_back("request " + gate.getName()); });
    GameRequestDialogDidCompleteAcceptHelpUnLockGate.addListener(
        [&](const Episode& gate) { heard.push_back("accept " + gate.getName()); });
    parse::event::checkRewardAfterReferCallback.addListener(
        [&](int value) { heard.push_back(std::to_string(value)); });

    onJavaThread([] {
        // Ten tags go in and nine dialog events are expected, because the two spellings of the
        // winter tag that differ in case yield a single event. The suffix added to each tag must
        // not disturb the match.
        for (const std::string tag :
             {"invite", "ask_life", "life", "request_help_unlock_spring_gate",
              "request_help_unlock_autumn_gate", "request_help_unlock_winter_gate",
              "accept_help_unclock_spring_gate", "accept_help_unclock_autumn_gate",
              "accept_help_unclock_WINTER_gate", "accept_help_unclock_winter_gate"}) {
            gameData("FacebookRequestCompleteCallbackNative", tag + "_tumblechew");
        }
        gameData("checkRewardAfterReferCallback", 7);
    });
    EXPECT_THAT(heard, ElementsAre());
    step();
    EXPECT_THAT(heard, ElementsAre("invite", "ask", "send", "request spring", "request autumn",
                                   "request winter", "accept spring", "accept autumn",
                                   "accept winter", "7"));
}

TEST_F(NativesTest, BadArgumentsAreReportedAndChangeNothing) {
    // The same low half as a real handle.
    const auto forged = qo::JniObject::create(
        Package + "Item", reinterpret_cast<long long>(&Item::Gem) ^ (1LL << 32));
    // Builds the raw JNI argument array, since a null string has no type from which a signature
    // could be deduced. The signature decides how many values are read, so the spare integer in
    // the default does no harm to methods that take one string.
    const auto withNull = [](const std::string& className, const char* method,
                             const char* signature,
                             std::vector<jvalue> arguments = {{.l = nullptr}, {.i = 1}}) {
        qo::JniCaller<void>::callStatic(className, method, signature, arguments.data());
    };
    const jvalue null{.l = nullptr};
    // Each entry makes exactly one bad call, because the loop below expects one assert per entry.
    // The forged object differs from the real handle in bit 32 alone, so a comparison cut to 32
    // bits would accept it.
    const std::function<void()> calls[] = {
        [&] { qo::call(forged->getInstance(), "set", 5); },
        [&] { qo::call<int>(forged->getInstance(), "get"); },
        [] { gameData<bool>("setLevelInfo", 0, 100, 1); },
        [] { gameData<bool>("setLevelInfo", 145, 100, 1); },
        [] { gameData<int>("getLevelScore", 145); },
        [] { gameData<int>("getLevelBonus", 0); },
        [] { gameData("setRequestHelpUnLockGate", 4, "ann"); },
        [] { gameData("setNumAcceptHelpUnLockGate", -1); },
        [] { gameData("setAskHelpUnLockGate", 3, "ann"); },
        [&] {
            withNull(GameData, "setAskHelpUnLockGate", "(ILjava/lang/String;)V", {{.i = 0}, null});
        },
        [&] {
            withNull(GameData, "setRequestHelpUnLockGate", "(ILjava/lang/String;)V",
                     {{.i = 0}, null});
        },
        [&] { withNull(GameData, "increaseNumGaveLifeOfFriend", "(Ljava/lang/String;)V"); },
        [&] { withNull(GameData, "setAskForLifeCount", "(Ljava/lang/String;)V"); },
        [&] { withNull(GameData, "setGiftCodeRefer", "(Ljava/lang/String;)V"); },
        [&] {
            withNull(GameData, "FacebookRequestCompleteCallbackNative", "(Ljava/lang/String;)V");
        },
        [&] { withNull(Utils, "addItemBalance", "(Ljava/lang/String;I)V"); },
        [&] {
            qo::JniCaller<int>::callStatic(Utils, "getItemBalance", "(Ljava/lang/String;)I", &null);
        },
        [] { qo::callStatic(ParseManager, "setGemBoxAvailability", 8, false); },
        [] { qo::callStatic(ParseManager, "setGemBoxAvailability", -1, true); },
        [] { EXPECT_FALSE(qo::callStatic<bool>(ParseManager, "isGemBoxAvailable", 8)); },
    };
    // A value stored beforehand shows whether the null gift code overwrites it.
    key::GiftCodeRefer.set("kept");
    for (const auto& call : calls) {
        call();
        EXPECT_EQ(capturedLog().take("[assert]"), 1) << "call " << &call - calls;
    }
    EXPECT_EQ(Item::Gem.get(), 0);
    EXPECT_EQ(preferences::getLastLevel(), 0);
    EXPECT_FALSE(preferences::getGameData().contains("gem-boxes"));
    EXPECT_EQ(key::NumAcceptHelpUnlockGate.get(BgmInfo::Spring), 0);
    EXPECT_FALSE(key::RequestHelpUnlockGate.get(BgmInfo::Summer, "ann"));
    // A null friend must not be counted under the empty name either.
    EXPECT_EQ(key::ReceivedHeartCount.get("") + key::AskForLifeCount.get(""), 0);
    EXPECT_EQ(key::GiftCodeRefer.get(), "kept");
}

// Four threads take 25 levels each, 1 to 25, 26 to 50 and so on, so no two write the same level.
// They do share the friend's counter, where a lost update would leave fewer than 100.
TEST_F(NativesTest, ManyJavaThreadsLoseNothingWhileFramesRun) {
    constexpr int Threads = 4;
    constexpr int Rounds = 25;
    ItemLabel* label = shown(ItemLabel::create());
    label->setItemId("bird");

    // Declared before the threads, so it is destroyed after them. A jthread joins in its
    // destructor, which keeps the counter alive even if the wait below gives up.
    std::atomic<int> finished = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back([&finished, thread] {
            for (int level = thread * Rounds + 1; level <= (thread + 1) * Rounds; ++level) {
                gameData<bool>("setLevelInfo", level, 10, 1);
                gameData("increaseNumGaveLifeOfFriend", "ann");
                qo::call(javaItem("Bird")->getInstance(), "set", level);
            }
            ++finished;
        });
    }
    EXPECT_TRUE(waitUntil(
        [&] {
            // This competes with the Java threads that set the same balance, so the final number
            // of birds is not predictable. The label is therefore compared with whatever the
            // balance turns out to be.
            ++Item::Bird;
            EXPECT_LE(preferences::getTotalBonus(), Threads * Rounds);
            return finished == Threads;
        },
        120));
    // Gives the label time to catch up with the last change before its text is read.
    advance(1.1F);

    EXPECT_EQ(preferences::getTotalScore(), 10 * Threads * Rounds);
    EXPECT_EQ(key::ReceivedHeartCount.get("ann"), Threads * Rounds);
    EXPECT_EQ(label->string(), std::to_string(Item::Bird.get()));
}

} // namespace
