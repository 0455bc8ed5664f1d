/*
 * Builds JNI signatures at compile time from native C++ types. `typeCode` gives the code of one
 * type; `JniSignature` adds up the lengths of the codes to size a `CompileTimeString`, then passes
 * the same pieces to its constructor. No text is joined at run time, and a type without a code
 * stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qo {

/// A NUL-terminated text of `Length` characters, joined at compile time.
template <std::size_t Length>
class CompileTimeString {
public:
    // `JniSignature<void, int, std::string>` passes "(", "I", "Ljava/lang/String;", ")" and "V": 1
    // + 1 + 18 + 1 + 1 = 22 characters, exactly `Length`.
    consteval CompileTimeString(std::initializer_list<std::string_view> pieces) {
        std::size_t next = 0;
        for (const std::string_view piece : pieces) {
            next += piece.copy(&characters_[next], piece.size());
        }
    }

    constexpr const char* c_str() const { return characters_.data(); }

private:
    // The pieces fill `Length` elements; the extra one stays zero and ends the text.
    std::array<char, Length + 1> characters_{};
};

namespace detail {

template <class T>
concept JavaText = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept JavaLong = std::is_integral_v<T> && sizeof(T) == 8;

// Text is tested before pointers, so a `const char*` becomes a Java String and not an address.
template <class T>
consteval std::string_view typeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, int>) {
        return "I";
    } else if constexpr (std::is_same_v<T, float>) {
        return "F";
    } else if constexpr (std::is_same_v<T, double>) {
        return "D";
    } else if constexpr (JavaText<T>) {
        return "Ljava/lang/String;";
    } else if constexpr (std::is_same_v<T, std::vector<signed char>>) {
        return "[B";
    } else {
        static_assert(JavaLong<T> || std::is_pointer_v<T>, "The type has no Java counterpart");
        return "J";
    }
}

} // namespace detail

/// The JNI signature of a method with these native types. A pointer travels as its address.
template <class Result, class... Args>
inline constexpr CompileTimeString<(detail::typeCode<Args>().size() + ... + 2) +
                                   detail::typeCode<Result>().size()>
    JniSignature{"(", detail::typeCode<Args>()..., ")", detail::typeCode<Result>()};

} // namespace qo
