#pragma once

#include <exception>
#include <string>

namespace qo {

/// A failed lookup or attach, or an exception thrown by Java. Constructing one logs its message.
class JniException : public std::exception {
public:
    explicit JniException(std::string message);

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace qo
