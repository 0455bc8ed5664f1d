#pragma once

#include <jni.h>

#include <initializer_list>
#include <map>
#include <string>
#include <variant>

namespace plugins {

using StringMap = std::map<std::string, std::string>;

/// Arrives in Java as a `boolean`, an `int`, a `float`, a `String` or a `Map<String, String>`.
using Parameter = std::variant<bool, int, float, std::string, StringMap>;
using Parameters = std::initializer_list<Parameter>;

/// Called once, before any plug-in is loaded.
void setJavaVm(JavaVM* vm);

/// Owns an instance of a Java class and calls its functions by name, from any thread.
class JavaObject {
public:
    /// Stays empty, with a log line, when the class is missing or its constructor throws.
    explicit JavaObject(std::string className);
    ~JavaObject();
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    bool isEmpty() const { return instance_ == nullptr; }

    /// `Result` is `void`, `bool`, `int` or `double`. A plug-in never takes the game down: a
    /// function that is missing or throws is logged, and answers zero.
    template <class Result = void>
    Result call(const char* function, Parameters parameters = {}) const;

private:
    jvalue invoke(const char* function, Parameters parameters, char resultType) const;

    std::string className_;
    jobject instance_ = nullptr;
};

} // namespace plugins
