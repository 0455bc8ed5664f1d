#pragma once

#include "core/Job.h"
#include "picture/SvgLibrary.h"

namespace bake {

/// A folder of sources. It outlives the jobs that are made from it.
struct Sources {
    explicit Sources(const Path& folder) : root(folder), library(folder / "art/library") {}

    Path root;
    SvgLibrary library;
};

/// The jobs of every kind of asset. To add a kind, write a function like those below in a file of
/// its own, and enter it in Kinds.cpp.
std::vector<Job> listJobs(const Sources& sources);

std::vector<Job> soundJobs(const Sources& sources);
std::vector<Job> imageJobs(const Sources& sources);
std::vector<Job> frameSetJobs(const Sources& sources);
std::vector<Job> skeletonJobs(const Sources& sources);
std::vector<Job> levelJobs(const Sources& sources);
std::vector<Job> copyJobs(const Sources& sources);

} // namespace bake
