#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

/// Hands out job numbers until there are none left.
using NextJob = std::function<std::optional<int>()>;
/// Records the result of a job; a long text is cut short.
using FinishJob = std::function<void(int job, const std::string& result)>;

/// Shares the jobs 0 to `jobCount` - 1 among one child process per core, because the game is a set
/// of singletons. Call it before the Java VM starts, which does not survive a fork.
///
/// A job that took its process down has no result, and a new process takes over the rest.
std::vector<std::optional<std::string>>
runInWorkers(int jobCount, const std::function<void(const NextJob&, const FinishJob&)>& work);

} // namespace levelcheck
