#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qo {

/// Native values as Java values. Every object returned is a new local reference that belongs to the
/// caller; a failure throws `JniException`.
class NativeToJniConverter {
public:
    NativeToJniConverter() = delete;

    static jbyte toByte(signed char value) { return value; }
    static jboolean toBoolean(unsigned char value) { return value; }
    static jshort toShort(short value) { return value; }
    static jchar toChar(unsigned short value) { return value; }
    static jint toInt(int value) { return value; }
    static jlong toLong(long long value) { return value; }
    static jfloat toFloat(float value) { return value; }
    static jdouble toDouble(double value) { return value; }

    /// `text` is standard UTF-8; a malformed sequence becomes U+FFFD.
    static jstring toString(std::string_view text);

    /// The value boxed. An `unsigned char` is a Boolean, an `unsigned short` a Character.
    static jobject toObject(signed char value);
    static jobject toObject(unsigned char value);
    static jobject toObject(bool value);
    static jobject toObject(short value);
    static jobject toObject(unsigned short value);
    static jobject toObject(int value);
    static jobject toObject(long long value);
    static jobject toObject(float value);
    static jobject toObject(double value);

    static jobjectArray toStringArray(const std::vector<std::string>& texts);
    static jobjectArray toObjectArray(const std::vector<jobject>& objects);
    static jbyteArray toByteArray(const std::vector<signed char>& bytes);
};

/// Java values as native values. A null string or array reads as empty; a failure throws
/// `JniException`.
class JniToNativeConverter {
public:
    JniToNativeConverter() = delete;

    static std::int8_t toInt8(jbyte value) { return value; }
    static std::uint8_t toUInt8(jboolean value) { return value; }
    static std::int16_t toInt16(jshort value) { return value; }
    static std::uint16_t toUInt16(jchar value) { return value; }
    static std::int32_t toInt32(jint value) { return value; }
    static std::int64_t toInt64(jlong value) { return value; }
    static float toFloat(jfloat value) { return value; }
    static double toDouble(jdouble value) { return value; }

    /// The content of a Boolean, an Integer, a Float and a Double.
    static std::uint8_t toUInt8(jobject boxed);
    static std::int32_t toInt32(jobject boxed);
    static float toFloat(jobject boxed);
    static double toDouble(jobject boxed);

    /// The text as standard UTF-8.
    static std::string toString(jstring text);

    static std::vector<std::string> toVectorString(jobjectArray array);

    /// The elements as new local references, which belong to the caller.
    static std::vector<jobject> toVectorObject(jobjectArray array);

    static std::vector<signed char> toVectorInt8(jbyteArray array);
};

} // namespace qo
