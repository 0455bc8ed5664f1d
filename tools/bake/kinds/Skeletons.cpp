/*
 * Packs a skeleton's drawings into atlas pages and gives them as PNG files, beside an .atlas index
 * in JSON and the skeleton's own JSON. `skeletonJobs` finds the sources, `planSkeleton` loads one
 * and gathers its inputs as text, and `makeSkeleton` packs and encodes once the recipe's function
 * is called.
 */
#include "kinds/Kinds.h"
#include "picture/Atlas.h"
#include "picture/Encoders.h"
#include "rigging/SkeletonSource.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* ProductFolder = "Resources-main/skeletal-animation";

/// `stem` is the path of the products without their extensions.
Products makeSkeleton(const SkeletonSource& skeleton, const Path& stem) {
    const Atlas atlas = packAtlas(skeleton.symbols, skeleton.density, skeleton.fewestPages);
    Products products;
    Json pages = Json::array();
    for (const Bitmap& page : atlas.pages) {
        // The size is read before this page is added, so the first file has no number and the
        // second ends in 2.
        const std::string number = pages.empty() ? "" : std::to_string(pages.size() + 1);
        const Path file = stem.string() + number + ".png";
        products[file] = encodePng(page);
        pages.push_back(file.filename().string());
    }
    Json regions = Json::object();
    for (std::size_t index = 0; index < skeleton.symbols.size(); ++index) {
        const Box& box = skeleton.symbols[index].box;
        const Placement& place = atlas.placements[index];
        // The flip of y swaps the box's edges: y 10 with height 20 spans 10 to 30 before and -30
        // to -10 after, so it starts at -30.
        regions[skeleton.symbols[index].name] = {
            {"page", place.page},
            {"pixels", {place.x, place.y, place.width, place.height}},
            {"box", {box.x, -(box.y + box.height), box.width, box.height}}};
    }
    products[stem.string() + ".atlas"] = Json{{"pages", pages}, {"regions", regions}}.dump();
    products[stem.string() + ".json"] = skeleton.json;
    return products;
}

Recipe planSkeleton(const Path& source, const Path& stem, const Sources& sources) {
    SkeletonSource skeleton = loadSkeleton(source, sources);
    std::string inputs = PictureRevision + std::to_string(skeleton.density) +
                         std::to_string(skeleton.fewestPages) + skeleton.json;
    for (const Drawing& symbol : skeleton.symbols) {
        inputs += symbol.name + symbol.svg;
    }
    return {inputs,
            [skeleton = std::move(skeleton), stem] { return makeSkeleton(skeleton, stem); }};
}

} // namespace

std::vector<Job> skeletonJobs(const Sources& sources) {
    std::vector<Job> jobs;
    const Path folder = sources.root / "skeletons";
    for (const Path& source : findFiles(folder, ".json")) {
        Path name = source.lexically_relative(folder);
        // Files under rigs/ get no job of their own.
        if (*name.begin() != "rigs") {
            const Path stem = ProductFolder / name.replace_extension();
            // `sources` is held by reference and must outlive the jobs; `source` and `stem` are
            // copied because they end with the loop pass.
            jobs.push_back(
                {source, [&, source, stem] { return planSkeleton(source, stem, sources); }});
        }
    }
    return jobs;
}

} // namespace bake
