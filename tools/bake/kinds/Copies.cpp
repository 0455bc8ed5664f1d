/*
 * Makes a job for each file that reaches the output unchanged. The job reads the file in every
 * bake, checks its syntax if it is JSON or a property list, and hands the content to readyMade, so
 * that the content itself decides whether the file is written again.
 */
#include "core/Xml.h"
#include "kinds/Kinds.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

/// Sources that the game reads as they are.
struct CopyFolder {
    const char* sources;
    // An empty suffix takes each file that findFiles does not skip as hidden.
    const char* suffix;
    const char* products;
};

constexpr CopyFolder CopyFolders[] = {
    {"layouts", ".json", "Resources-main"},
    {"levels", ".lhplist", "Resources-main/levels"},
    {"levels", ".plist", "Resources-main/levels"},
    {"particles", ".plist", "Resources-main/particles"},
    {"tutorials", ".plist", "Resources-main/tutorials"},
    {"settings", "", "Resources-main"},
};

constexpr const char* FontProduct = "Resources-main/Marker Felt.ttf";
constexpr const char* FallbackFontProduct = "Resources-main/Fallback.ttf";

// Goes by the exact extension, so ".lhplist" files and others are copied unchecked. JSON may
// contain comments. A syntax error is thrown and ends up in the report beside the source's path.
void checkSyntax(const Path& source, const std::string& text) {
    if (source.extension() == ".json") {
        std::ignore = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true,
                                            /*ignore_comments=*/true);
    } else if (source.extension() == ".plist" && !parseXml(text).child("plist")) {
        fail("not a property list");
    }
}

Job copyJob(const Path& source, const Path& product) {
    return {source, [=] {
                const std::string content = readFile(source);
                checkSyntax(source, content);
                return readyMade({{product, content}});
            }};
}

} // namespace

std::vector<Job> copyJobs(const Sources& sources) {
    std::vector<Job> jobs = {copyJob(HOLLO_FONT, FontProduct),
                             copyJob(HOLLO_FALLBACK_FONT, FallbackFontProduct)};
    for (const CopyFolder& folder : CopyFolders) {
        const Path root = sources.root / folder.sources;
        for (const Path& source : findFiles(root, folder.suffix)) {
            // Folders below the root are kept: levels/a/b.plist becomes
            // Resources-main/levels/a/b.plist.
            jobs.push_back(copyJob(source, folder.products / source.lexically_relative(root)));
        }
    }
    return jobs;
}

} // namespace bake
