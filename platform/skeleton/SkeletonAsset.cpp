/*
 * Loads a skeleton and its atlas into one shared, read-only asset and keeps each loaded pair for
 * the rest of the run. The skeleton is parsed first, because the atlas is then walked skin by skin
 * and symbol by symbol to give each region its place on a page. Exceptions from parsing stop in
 * one helper, which turns them into a logged failure.
 */
#include "skeleton/SkeletonAsset.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "skeleton/data/JsonReading.h"

#include <map>

namespace engine::skeleton {
namespace {

Rect readRect(const Json& value) {
    return {{readNumber(value.at(0)), readNumber(value.at(1))},
            {readNumber(value.at(2)), readNumber(value.at(3))}};
}

AtlasRegion readAtlasRegion(const Json& source, std::size_t pageCount) {
    const Json& page = source.at("page");
    // The unsigned test turns away negative and fractional numbers before the range check; with
    // two pages, only 0 and 1 pass.
    if (!page.is_number_unsigned() || page.get<Index>() >= pageCount) {
        reject("there is no page " + page.dump());
    }
    return {page.get<Index>(), readRect(source.at("pixels")), readRect(source.at("box"))};
}

void readAtlas(const Json& atlas, const std::string& folder, SkeletonAsset& asset) {
    for (const Json& page : atlas.at("pages")) {
        asset.pagePaths.push_back(folder + page.get<std::string>());
    }
    // The lists run parallel to the skins and their symbols, so an empty symbol still takes a
    // place, filled by a default region; skipping it would shift those after it.
    for (const Skin& skin : asset.data.skins) {
        std::vector<AtlasRegion>& regions = asset.regionsBySkin.emplace_back();
        for (const std::string& symbol : skin.symbols) {
            regions.push_back(symbol.empty() ? AtlasRegion()
                                             : readAtlasRegion(atlas.at("regions").at(symbol),
                                                               asset.pagePaths.size()));
        }
    }
}

/// Hands the file's text to `read`; false, with one log line, when either fails.
template <typename Read>
bool readFile(std::string_view name, Read read) {
    const std::optional<std::string> text = FileSystem::instance().read(name);
    if (!text) {
        return false;
    }
    try {
        read(*text);
        return true;
    } catch (const std::exception& error) {
        log::error(LogTag, "cannot load " + std::string(name) + ": " + error.what());
        return false;
    }
}

} // namespace

std::shared_ptr<const SkeletonAsset> SkeletonAsset::load(std::string_view skeletonFile,
                                                         std::string_view atlasFile) {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonAsset>>
        cache;

    const std::string path = FileSystem::instance().resolve(skeletonFile);
    const std::string atlasPath = FileSystem::instance().resolve(atlasFile);
    if (const auto cached = cache.find({path, atlasPath}); cached != cache.end()) {
        return cached->second;
    }

    const auto asset = std::make_shared<SkeletonAsset>();
    asset->path = path;
    const auto takeSkeleton = [&](std::string_view text) {
        asset->data = SkeletonData::parse(text);
    };
    const auto takeAtlas = [&](std::string_view text) {
        // Page paths start from the atlas's folder: "ui/hero.json" gives "ui/", and a path without
        // a slash gives an empty folder, since npos + 1 wraps to 0.
        readAtlas(parseJson(text), atlasPath.substr(0, atlasPath.rfind('/') + 1), *asset);
    };
    // A failed pair is not cached, so the next call reads it again.
    if (!readFile(skeletonFile, takeSkeleton) || !readFile(atlasFile, takeAtlas)) {
        return nullptr;
    }
    return cache[{path, atlasPath}] = asset;
}

} // namespace engine::skeleton
