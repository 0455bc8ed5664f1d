#pragma once

#include "core/Files.h"

namespace bake {

/// A temporary folder for work with other programs, removed with all that is in it.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    ~Workbench();

    Path operator/(const Path& name) const { return folder_ / name; }

    /// Runs a program, without a shell, and returns what it printed. Fails unless it succeeds.
    std::string run(std::vector<std::string> command) const;

private:
    Path folder_;
};

} // namespace bake
