#include "kinds/Kinds.h"

namespace bake {
namespace {

/// The slowest first, so that no core is left with a long job at the end.
constexpr std::vector<Job> (*Kinds[])(const Sources&) = {
    soundJobs, imageJobs, frameSetJobs, skeletonJobs, levelJobs, copyJobs,
};

} // namespace

std::vector<Job> listJobs(const Sources& sources) {
    std::vector<Job> jobs;
    for (const auto kind : Kinds) {
        const std::vector<Job> more = kind(sources);
        jobs.insert(jobs.end(), more.begin(), more.end());
    }
    return jobs;
}

} // namespace bake
