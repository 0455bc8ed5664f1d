/*
 * Packs sets of SVG symbols onto one texture each and writes a property list that tells where
 * every frame lies. A set is a single SVG file or a whole folder of them. Planning splices the
 * drawings and collects the frame entries, which is enough for the fingerprint; the slow packing
 * and encoding wait until the products are really made.
 */
#include "engine/core/Text.h"
#include "engine/files/PropertyList.h"
#include "kinds/Kinds.h"
#include "picture/Atlas.h"
#include "picture/Encoders.h"
#include "picture/FrameBody.h"
#include "picture/Splicing.h"

namespace bake {
namespace {

using engine::ValueMap;

/// Archives and level sheets are both a texture with a list of its frames.
struct FrameSetForm {
    const char* sources;
    const char* products;
    // Added to each symbol's name to form the frame's name.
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
    ValueMap frames; ///< The list's entries, still without their rectangles.
};

// Adds each symbol of one file twice, as a drawing to pack and as a list entry under the same
// name. The optional detail and body go into the entry, and through it into the fingerprint.
void addFrames(const Path& source, const FrameSetForm& form, const SvgLibrary& library,
               FrameSet& set) {
    const SvgFile file(source);
    for (const pugi::xml_node symbol : file.symbols()) {
        Drawing& drawing = set.drawings.emplace_back(splice(symbol, &file, library));
        drawing.name += form.frameSuffix;
        ValueMap frame;
        if (const pugi::xml_attribute detail = symbol.attribute("data-detail")) {
            frame["detail"] = drawing.detail = detail.as_int();
        }
        if (const engine::Value body = readFrameBody(symbol); !body.isNone()) {
            frame["body"] = body;
        }
        // The entries are keyed by name, so a second frame of that name could not be told from the
        // first, even if it came from another file of the set.
        if (!set.frames.emplace(drawing.name, frame).second) {
            fail("another file has the frame \"" + drawing.name + "\" too");
        }
    }
}

// Placements are in the order of the drawings, so one index serves both. The entries prepared in
// planning are copied and only then given their rectangles.
Products makeFrameSet(const FrameSet& set, const FrameSetForm& form) {
    const Atlas atlas = packAtlas(set.drawings, StandardDensity);
    // The list names a single texture, so a second page would have no place in it.
    if (atlas.pages.size() > 1) {
        fail("its frames do not fit on one texture");
    }
    ValueMap frames;
    for (std::size_t index = 0; index < set.drawings.size(); ++index) {
        const std::string& name = set.drawings[index].name;
        const auto& [page, x, y, width, height] = atlas.placements[index];
        ValueMap frame = set.frames.at(name).asMap();
        // A frame at 2,4 that is 30 wide and 40 high becomes "{{2,4},{30,40}}".
        frame["frame"] = engine::format("{{%d,%d},{%d,%d}}", x, y, width, height);
        frames[name] = frame;
    }
    const Bitmap& page = atlas.pages.front();
    const std::string texture = set.name + form.textureSuffix;
    const ValueMap metadata = {{"textureFileName", texture},
                               {"size", engine::format("{%d,%d}", page.width(), page.height())}};
    const ValueMap list = {{"frames", frames}, {"metadata", metadata}};
    const Path folder = form.products;
    return {{folder / texture, form.encode(page)},
            {folder / (set.name + ".plist"), engine::formatPropertyList(list)}};
}

Recipe planFrameSet(const Path& source, const FrameSetForm& form, const SvgLibrary& library) {
    FrameSet set{source.stem(), {}, {}};
    if (is_directory(source)) {
        for (const Path& file : findFiles(source, ".svg")) {
            try {
                addFrames(file, form, library, set);
            } catch (const std::exception& error) {
                // The job's source is the folder, so the message must name the faulty file itself.
                fail(file.filename().string() + ": " + error.what());
            }
        }
    } else {
        addFrames(source, form, library, set);
    }
    // Built before the set is moved into the recipe. PictureRevision stands for the drawing code,
    // whose changes the inputs would not show otherwise.
    std::string inputs = PictureRevision + engine::formatPropertyList(set.frames);
    for (const Drawing& drawing : set.drawings) {
        inputs += drawing.name + drawing.svg;
    }
    // The form may be held by reference because it lives in a constant table.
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
            // The files are sorted, so those of one set follow each other and comparing with the
            // last job is enough to avoid duplicates.
            if (jobs.empty() || jobs.back().source != source) {
                jobs.push_back(
                    {source, [&, source] { return planFrameSet(source, form, sources.library); }});
            }
        }
    }
    return jobs;
}

} // namespace bake
