/*
 * Turns level sources into two property lists each, one for the level and one for its solution.
 * `levelJobs` only lists the sources; reading and parsing wait until a job runs `planLevel`.
 */
#include "engine/files/PropertyList.h"
#include "kinds/Kinds.h"
#include "levels/LevelFile.h"
#include "levels/LevelParser.h"

#include <cstdlib>

namespace bake {
namespace {

const Path LevelFolder = "Resources-main/levels";
const Path SolutionFolder = "solutions";

/// "level-007.txt" is level 7.
int numberOf(const std::string& name) {
    // Without a hyphen `rfind` gives npos, and adding 1 wraps it to 0, so the whole name is
    // parsed.
    return std::atoi(name.substr(name.rfind('-') + 1).c_str());
}

Recipe planLevel(const Path& source) {
    const std::string name = source.stem();
    const levels::Level level = levels::parseLevel(readFile(source), numberOf(name));
    return readyMade({
        {LevelFolder / (name + ".lhplist"), engine::formatPropertyList(levelFile(level))},
        {SolutionFolder / (name + ".plist"), engine::formatPropertyList(solutionFile(level))},
    });
}

} // namespace

std::vector<Job> levelJobs(const Sources& sources) {
    std::vector<Job> jobs;
    for (const Path& source : findFiles(sources.root / "levels", ".txt")) {
        jobs.push_back({source, [source] { return planLevel(source); }});
    }
    return jobs;
}

} // namespace bake
