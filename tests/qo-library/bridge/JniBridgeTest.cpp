/*
 * Checks the bridge between C++ and Java against a real VM, mostly by calling a small Java class
 * and comparing what comes back. Arguments are converted on the way in and results on the way out,
 * and a Java exception surfaces as a JniException with nothing left pending. The tests also count
 * references and threads, as what the bridge forgets to release would pile up in the VM.
 */
#include "bridge/QOJniObject.h"
#include "support/EngineTest.h"
#include "support/Java.h"

#include <thread>

namespace qo {
namespace {

using ToJava = NativeToJniConverter;
using FromJava = JniToNativeConverter;
using support::capturedLog;

constexpr const char* Callee = "com/qo/test/Callee";

class JniBridge : public testing::Test {
protected:
    JniBridge() { JniUtils::init(support::java::vm(), support::java::env()); }
};

// Gives the message of the JniException that the work throws, after checking that it was logged
// once and that no Java exception is pending, since most JNI calls are not allowed while one is.
// Other exceptions pass through.
template <class Work>
std::string failureOf(const Work& work) {
    try {
        work();
    } catch (const JniException& exception) {
        EXPECT_EQ(capturedLog().take("[QO Library] JNI Exception: "), 1);
        EXPECT_FALSE(support::java::env()->ExceptionCheck());
        return exception.what();
    }
    return "(did not throw)";
}

TEST_F(JniBridge, PassesEveryKindOfArgument) {
    const std::vector<signed char> bytes{-1, 0, 7};
    // The text is the arguments joined without gaps: the bytes, -3, then 2 to the power of 40,
    // which shows that a long is not cut to 32 bits.
    EXPECT_EQ(callStatic<std::string>(Callee, "join", bytes, -3, 1LL << 40, true, "!"),
              "[-1, 0, 7]-31099511627776true!");
    EXPECT_TRUE(callStatic<bool>("java/lang/Boolean", "parseBoolean", "true"));
    EXPECT_EQ(callStatic<double>("java/lang/Math", "sqrt", 6.25), 2.5);

    // The address has more than 32 bits, so it comes back whole only if pointers travel as a Java
    // long.
    const auto object = JniObject::create(Callee, reinterpret_cast<void*>(0x7FFF12345678));
    EXPECT_EQ(call<std::string>(object->getInstance(), "describe", 5, "x"), "7fff12345678 5 x");
}

TEST_F(JniBridge, TextCrossesIntact) {
    // Characters of two, three and four bytes and a zero byte. JNI's modified UTF-8 writes the
    // last two differently from standard UTF-8, so text cannot simply be handed through. The zero
    // is added separately because a literal would end there.
    const std::string text = std::string("é€🐒") + '\0' + "z";
    EXPECT_EQ(callStatic<int>(Callee, "countCodePoints", text), 5);
    EXPECT_EQ(callStatic<std::string>(Callee, "echo", text), text);
    // A byte that is not valid UTF-8 turns into the replacement character.
    EXPECT_EQ(callStatic<std::string>(Callee, "echo", "a\xFF"), "a\uFFFD");
    EXPECT_EQ(callStatic<std::string>(Callee, "echo", ""), "");
    // A Java null arrives as an empty string.
    EXPECT_EQ(callStatic<std::string>(Callee, "nothing"), "");
}

TEST_F(JniBridge, BoxesAndConvertsArrays) {
    EXPECT_EQ(FromJava::toInt32(ToJava::toObject(5)), 5);
    EXPECT_EQ(FromJava::toFloat(ToJava::toObject(0.5F)), 0.5F);

    // The C++ type picks the Java box: unsigned char is a jboolean, so 2 prints as true, and
    // unsigned short is a jchar, so 65 prints as A.
    const JniLocalRef<jobjectArray> boxes(ToJava::toObjectArray({
        ToJava::toObject(static_cast<unsigned char>(2)),
        ToJava::toObject(static_cast<signed char>(-2)),
        ToJava::toObject(static_cast<unsigned short>('A')),
        ToJava::toObject(static_cast<short>(-300)),
        ToJava::toObject(1LL << 33),
        ToJava::toObject(0.25),
    }));
    std::string texts;
    for (jobject box : FromJava::toVectorObject(boxes.get())) {
        texts += call<std::string>(box, "toString") + " ";
    }
    EXPECT_EQ(texts, "true -2 A -300 8589934592 0.25 ");

    // The empty array is the edge case; a hundred strings are far more than the 16 local
    // references that JNI grants without asking.
    for (const auto& strings : {std::vector<std::string>{}, std::vector<std::string>(100, "🐻")}) {
        EXPECT_EQ(FromJava::toVectorString(ToJava::toStringArray(strings)), strings);
    }
}

TEST_F(JniBridge, FailuresThrowAndLeaveNothingPending) {
    EXPECT_EQ(failureOf([] { callStatic(Callee, "fail", "out of 🍌"); }), "out of 🍌");
    EXPECT_EQ(failureOf([] { callStatic(Callee, "fail", ""); }), "");
    // A missing class, a method without a matching signature, a missing field and a null instance
    // fail before any Java method runs, yet are reported in the same way.
    EXPECT_EQ(failureOf([] { callStatic("com/qo/test/Missing", "run"); }), "com/qo/test/Missing");
    EXPECT_NE(failureOf([] { callStatic(Callee, "echo", 1); }).find("echo"), std::string::npos);
    EXPECT_EQ(failureOf([] { setStaticField(Callee, "absent", "[B", nullptr); }), "absent");
    EXPECT_EQ(failureOf([] { call(nullptr, "toString"); }), "Could not find instance class.");
}

TEST_F(JniBridge, LeavesNoReferencesBehind) {
    // Covers plain calls, object creation, arrays and failures, because an exception and a failed
    // lookup hold references too.
    const auto exercise = [] {
        callStatic<std::string>(Callee, "join", std::vector<signed char>{1}, 1, 1LL, true, "text");
        call<std::string>(JniObject::create(Callee, 1LL)->getInstance(), "describe", 1, "text");
        FromJava::toVectorString(
            JniLocalRef<jobjectArray>(ToJava::toStringArray({"a", "b"})).get());
        failureOf([] { callStatic(Callee, "fail", "on purpose"); });
        failureOf([] { callStatic(Callee, "absent", "text"); });
    };
    // The VM makes references of its own as it first loads the classes.
    exercise();
    const int before = support::java::countReferences();
    exercise();
    EXPECT_EQ(support::java::countReferences(), before);

    // Shows that the count does notice a reference that is still held.
    const JniLocalRef held(ToJava::toObject(1));
    EXPECT_EQ(support::java::countReferences(), before + 1);
}

TEST_F(JniBridge, NativeThreadsAreAttachedUntilTheyEnd) {
    const int threadsBefore = callStatic<int>(Callee, "countThreads");
    // ASSERT_EQ leaves only this lambda, so a failure ends one thread's loop and not the test.
    const auto chatter = [](const std::string& text) {
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(callStatic<std::string>(Callee, "echo", text), text);
        }
    };
    {
        const std::jthread first(chatter, "first");
        const std::jthread second(chatter, "second");
        chatter("main");
    }
    EXPECT_EQ(callStatic<int>(Callee, "countThreads"), threadsBefore);
}

} // namespace
} // namespace qo
