/*
 * Tests entries and events shared between C++ and the Java class named by Mirrors. Java methods
 * started through callStatic read and write the entries and raise the events. Reads answer
 * immediately, but writes and events wait for the engine's frame, so the tests run frames before
 * they look for results. The entries and events are constants that outlive a single test, while
 * the fixture ties them to Java and subscribes its counters anew for each one.
 */
#include "bridge/QOJniCall.h"
#include "data/QOJniDataInfo.h"
#include "data/QOJniEventInfo.h"
#include "support/EngineTest.h"
#include "support/Java.h"

#include <thread>

namespace qo {
namespace {

using support::capturedLog;

constexpr const char* Mirrors = "com/qo/test/Mirrors";

const JniDataInfo<bool> Saved("Saved", false);
const JniDataInfo<std::string, int> Name("Name", "nobody");
const JniDataInfo<int, std::string, int> Score("Score", -1);
const JniEventInfo<> Finished("Finished");
const JniEventInfo<std::string> Greeted("Greeted");
const JniEventInfo<int, int> Progressed("Progressed");

class JniMirror : public support::EngineTest {
protected:
    JniMirror() {
        // The library is loaded and JniUtils has its VM and environment before an entry or event
        // is tied to the Java class. Keep that order.
        support::java::loadLibrary();
        JniUtils::init(support::java::vm(), support::java::env());
        Saved.initialize(Mirrors);
        Name.initialize(Mirrors);
        Score.initialize(Mirrors);
        Finished.initialize(Mirrors);
        Greeted.initialize(Mirrors);
        Progressed.initialize(Mirrors, "progress");
    }

    std::vector<std::string> greetings;
    int finishCount = 0;
    // The subscriptions are declared after the data they write to. Members are destroyed in
    // reverse order, so the callbacks go first.
    engine::Subscription greeted =
        Greeted.subscribe([this](std::string text) { greetings.push_back(text); });
    engine::Subscription finished = Finished.subscribe([this] { ++finishCount; });
};

TEST_F(JniMirror, ReadsAnswerAtOnceAndWritesWaitForTheFrame) {
    callStatic(Mirrors, "writeAll");
    // The writes have been asked for but no frame has run, so Java still reads the three defaults.
    EXPECT_EQ(callStatic<std::string>(Mirrors, "readAll"), "false nobody -1");
    EXPECT_TRUE(greetings.empty());

    step();
    // The monkey lies outside the Basic Multilingual Plane. Java holds it as a surrogate pair, and
    // JNI's modified UTF-8 encodes it differently from standard UTF-8, so a plain copy of bytes
    // would spoil it.
    EXPECT_EQ(callStatic<std::string>(Mirrors, "readAll"), "true Zoë 🐒 700");
    EXPECT_EQ(getInfoHelper("Score___ann___12", 0), 700);
    EXPECT_EQ(greetings, (std::vector<std::string>{"🐻", ""}));

    // Counted after a first round, so that references made once and kept are already included. A
    // second round must add none.
    const int references = support::java::countReferences();
    callStatic(Mirrors, "writeAll");
    step();
    EXPECT_EQ(support::java::countReferences(), references);
}

TEST_F(JniMirror, JavaThreadsReadWriteAndRaiseWhileFramesRun) {
    constexpr int Workers = 4;
    constexpr int Rounds = 100;
    // Holds the round expected next from each worker. The callback runs on the engine thread, as
    // it checks itself, so the vector needs no lock.
    std::vector<int> nextRound(Workers);
    const auto progress =
        Progressed.subscribe([&, engineThread = std::this_thread::get_id()](int worker, int round) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            EXPECT_EQ(round, nextRound.at(worker)++);
            // The score must be that of this very round: its write is applied before the event
            // arrives, and the next round's write is not yet.
            EXPECT_EQ(Score.get("worker", worker), round);
        });
    for (int worker = 0; worker < Workers; ++worker) {
        // Set before the worker starts, so that the name is in place for its first read.
        Name.set(toString("worker ", worker), worker);
        callStatic(Mirrors, "startWorker", worker, Rounds);
    }

    ASSERT_TRUE(waitUntil([&] { return finishCount == Workers; }));
    EXPECT_EQ(nextRound, std::vector(Workers, Rounds));
    EXPECT_EQ(callStatic<int>(Mirrors, "countWrongReads"), 0);
}

TEST_F(JniMirror, BadReadsAreReportedAndAnswerNull) {
    const std::pair<const char*, const char*> cases[] = {
        {"readsNullWithForgedHandle", "function:get"},
        {"readsNullWithoutKey", "function:jniGet"},
        {"readsNullWithKeyOfWrongClass", "JNI Exception"},
    };
    for (const auto& [method, line] : cases) {
        // Java answers true when its read gave null. The report is then counted per case, so one
        // case cannot cover for another.
        EXPECT_TRUE(callStatic<bool>(Mirrors, method)) << method;
        EXPECT_EQ(capturedLog().take(line), 1) << method;
    }
    EXPECT_EQ(capturedLog().take("abandoned"), 1);
}

TEST_F(JniMirror, BadWritesAndEventsAreReportedAndTheFrameGoesOn) {
    for (const char* method : {"writeWithSurplusKey", "writeWithoutKey", "writeValueOfWrongClass",
                               "raiseWithoutArgument", "raiseWithNullArray"}) {
        callStatic(Mirrors, method);
    }
    // Bad writes and events wait for the frame like good ones, so nothing can be judged before
    // this step.
    step();
    // No C++ line sets this name. It comes from the Java side and has to survive the bad writes
    // around it.
    EXPECT_EQ(Name.get(3), "kept");
    EXPECT_TRUE(greetings.empty());
    EXPECT_EQ(finishCount, 0);
    EXPECT_EQ(capturedLog().take("function:jniSet"), 2);
    EXPECT_EQ(capturedLog().take("function:jniDispatch"), 2);
    EXPECT_EQ(capturedLog().take("JNI Exception"), 1);
    EXPECT_EQ(capturedLog().take("[uncaught]"), 1);
}

} // namespace
} // namespace qo
