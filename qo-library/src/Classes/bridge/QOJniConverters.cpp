#include "bridge/QOJniConverters.h"

#include "bridge/QOJniCall.h"

namespace qo {
namespace {

constexpr const char* StringClass = "java/lang/String";

JNIEnv* env() {
    return JniUtils::getJNIEnvAttach();
}

/// Takes over the result of a JNI call that may have left an exception.
template <class T>
JniLocalRef<T> checked(jobject result) {
    JniLocalRef<T> reference(result);
    JniUtils::checkException();
    return reference;
}

// JNI's own string functions speak a modified UTF-8 that mangles emoji, so text crosses as bytes
// and Java does the coding.
JniLocalRef<jstring> charsetName() {
    return checked<jstring>(env()->NewStringUTF("UTF-8"));
}

jobject box(const char* className, const char* signature, jvalue value) {
    return detail::newObject(className, signature, &value).release();
}

JniLocalRef<jobjectArray> newArray(const char* elementClass, std::size_t size) {
    const auto type = JniUtils::findClass(elementClass);
    return checked<jobjectArray>(
        env()->NewObjectArray(static_cast<jsize>(size), type.get(), nullptr));
}

void setElement(const JniLocalRef<jobjectArray>& array, std::size_t index, jobject element) {
    env()->SetObjectArrayElement(array.get(), static_cast<jsize>(index), element);
    JniUtils::checkException();
}

jsize lengthOf(jarray array) {
    return array == nullptr ? 0 : env()->GetArrayLength(array);
}

} // namespace

jstring NativeToJniConverter::toString(std::string_view text) {
    const JniLocalRef bytes(toByteArray({text.begin(), text.end()}));
    const auto charset = charsetName();
    const jvalue arguments[] = {{.l = bytes.get()}, {.l = charset.get()}};
    return static_cast<jstring>(
        detail::newObject(StringClass, "([BLjava/lang/String;)V", arguments).release());
}

jobject NativeToJniConverter::toObject(signed char value) {
    return box("java/lang/Byte", "(B)V", {.b = toByte(value)});
}

jobject NativeToJniConverter::toObject(unsigned char value) {
    return toObject(value != 0);
}

jobject NativeToJniConverter::toObject(bool value) {
    return box("java/lang/Boolean", "(Z)V", {.z = toBoolean(value)});
}

jobject NativeToJniConverter::toObject(short value) {
    return box("java/lang/Short", "(S)V", {.s = toShort(value)});
}

jobject NativeToJniConverter::toObject(unsigned short value) {
    return box("java/lang/Character", "(C)V", {.c = toChar(value)});
}

jobject NativeToJniConverter::toObject(int value) {
    return box("java/lang/Integer", "(I)V", {.i = toInt(value)});
}

jobject NativeToJniConverter::toObject(long long value) {
    return box("java/lang/Long", "(J)V", {.j = toLong(value)});
}

jobject NativeToJniConverter::toObject(float value) {
    return box("java/lang/Float", "(F)V", {.f = toFloat(value)});
}

jobject NativeToJniConverter::toObject(double value) {
    return box("java/lang/Double", "(D)V", {.d = toDouble(value)});
}

jobjectArray NativeToJniConverter::toStringArray(const std::vector<std::string>& texts) {
    auto array = newArray(StringClass, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        setElement(array, i, JniLocalRef(toString(texts[i])).get());
    }
    return array.release();
}

jobjectArray NativeToJniConverter::toObjectArray(const std::vector<jobject>& objects) {
    auto array = newArray("java/lang/Object", objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        setElement(array, i, objects[i]);
    }
    return array.release();
}

jbyteArray NativeToJniConverter::toByteArray(const std::vector<signed char>& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    auto array = checked<jbyteArray>(env()->NewByteArray(size));
    env()->SetByteArrayRegion(array.get(), 0, size, bytes.data());
    JniUtils::checkException();
    return array.release();
}

std::uint8_t JniToNativeConverter::toUInt8(jobject boxed) {
    return call<bool>(boxed, "booleanValue");
}

std::int32_t JniToNativeConverter::toInt32(jobject boxed) {
    return call<int>(boxed, "intValue");
}

float JniToNativeConverter::toFloat(jobject boxed) {
    return call<float>(boxed, "floatValue");
}

double JniToNativeConverter::toDouble(jobject boxed) {
    return call<double>(boxed, "doubleValue");
}

std::string JniToNativeConverter::toString(jstring text) {
    if (text == nullptr) {
        return {};
    }
    // Looked up on the object itself, so that one that is no string fails cleanly.
    const auto getBytes = JniUtils::getMethodInfo(text, "getBytes", "(Ljava/lang/String;)[B");
    const auto charset = charsetName();
    const auto array =
        checked<jbyteArray>(env()->CallObjectMethod(text, getBytes->getMethodId(), charset.get()));
    const auto bytes = toVectorInt8(array.get());
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> JniToNativeConverter::toVectorString(jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize i = 0, length = lengthOf(array); i < length; ++i) {
        texts.push_back(toString(checked<jstring>(env()->GetObjectArrayElement(array, i)).get()));
    }
    return texts;
}

std::vector<jobject> JniToNativeConverter::toVectorObject(jobjectArray array) {
    const jsize length = lengthOf(array);
    env()->EnsureLocalCapacity(length);
    JniUtils::checkException();
    std::vector<jobject> objects;
    for (jsize i = 0; i < length; ++i) {
        objects.push_back(checked<jobject>(env()->GetObjectArrayElement(array, i)).release());
    }
    return objects;
}

std::vector<signed char> JniToNativeConverter::toVectorInt8(jbyteArray array) {
    std::vector<signed char> bytes(lengthOf(array));
    if (!bytes.empty()) {
        env()->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), bytes.data());
        JniUtils::checkException();
    }
    return bytes;
}

} // namespace qo
