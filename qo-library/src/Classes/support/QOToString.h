#pragma once

#include <sstream>
#include <string>

namespace qo {

/// Joins the values, without separators, as a character stream writes them. A manipulator acts on
/// the values after it; a pointer gives its address. Safe on any thread.
template <class... Values>
std::string toString(const Values&... values) {
    std::ostringstream stream;
    ((stream << values), ...);
    return stream.str();
}

} // namespace qo
