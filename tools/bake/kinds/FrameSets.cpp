#include "core/Plist.h"
#include "kinds/Kinds.h"
#include "picture/Atlas.h"
#include "picture/Encoders.h"
#include "picture/FrameBody.h"
#include "picture/Splicing.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

/// Archives and level sheets are both a texture with a list of its frames.
struct FrameSetForm {
    const char* sources;
    const char* products;
    const char* frameSuffix;
    const char* textureSuffix;
    std::string (*encode)(const Bitmap&);
};

constexpr FrameSetForm FrameSetForms[] = {
    {"art/archives", "Resources-gen", ".png", ".pvr.ccz", encodePvrCcz},
    {"art/sheets", "Resources-main/levels/hd", "", ".png", encodePng},
};

struct FrameSet {
    std::string name;
    std::vector<Drawing> drawings;
    Json frames = Json::object(); ///< The list's entries, still without their rectangles.
};

void addFrames(const Path& source, const FrameSetForm& form, const SvgLibrary& library,
               FrameSet& set) {
    const SvgFile file(source);
    for (const pugi::xml_node symbol : file.symbols()) {
        Drawing& drawing = set.drawings.emplace_back(splice(symbol, &file, library));
        drawing.name += form.frameSuffix;
        if (set.frames.contains(drawing.name)) {
            fail("another file has the frame \"" + drawing.name + "\" too");
        }
        Json& frame = set.frames[drawing.name] = Json::object();
        if (const pugi::xml_attribute detail = symbol.attribute("data-detail")) {
            frame["detail"] = drawing.detail = detail.as_int();
        }
        if (const Json body = readFrameBody(symbol); !body.is_null()) {
            frame["body"] = body;
        }
    }
}

Products makeFrameSet(const FrameSet& set, const FrameSetForm& form) {
    const Atlas atlas = packAtlas(set.drawings, StandardDensity);
    if (atlas.pages.size() > 1) {
        fail("its frames do not fit on one texture");
    }
    Json frames = set.frames;
    for (std::size_t index = 0; index < set.drawings.size(); ++index) {
        const Placement& place = atlas.placements[index];
        frames[set.drawings[index].name]["frame"] =
            '{' + plistPair(place.x, place.y) + ',' + plistPair(place.width, place.height) + '}';
    }
    const Bitmap& page = atlas.pages.front();
    const std::string texture = set.name + form.textureSuffix;
    const Json metadata = {{"textureFileName", texture},
                           {"size", plistPair(page.width(), page.height())}};
    const Path folder = form.products;
    return {
        {folder / texture, form.encode(page)},
        {folder / (set.name + ".plist"), toPlist({{"frames", frames}, {"metadata", metadata}})}};
}

Recipe planFrameSet(const Path& source, const FrameSetForm& form, const SvgLibrary& library) {
    FrameSet set{source.stem(), {}};
    if (is_directory(source)) {
        for (const Path& file : findFiles(source, ".svg")) {
            try {
                addFrames(file, form, library, set);
            } catch (const std::exception& error) {
                fail(file.filename().string() + ": " + error.what());
            }
        }
    } else {
        addFrames(source, form, library, set);
    }
    std::string inputs = PictureRevision + set.frames.dump();
    for (const Drawing& drawing : set.drawings) {
        inputs += drawing.svg;
    }
    return {inputs, [set = std::move(set), &form] { return makeFrameSet(set, form); }};
}

} // namespace

std::vector<Job> frameSetJobs(const Sources& sources) {
    std::vector<Job> jobs;
    for (const FrameSetForm& form : FrameSetForms) {
        const Path folder = sources.root / form.sources;
        for (const Path& file : findFiles(folder, ".svg")) {
            // The file itself, or the folder that it shares with the rest of its set.
            const Path source = folder / *file.lexically_relative(folder).begin();
            if (jobs.empty() || jobs.back().source != source) {
                jobs.push_back(
                    {source, [&, source] { return planFrameSet(source, form, sources.library); }});
            }
        }
    }
    return jobs;
}

} // namespace bake
