/*
 * Turns one source file or folder into a PNG. It finds the asset folder above the source and loads
 * the shared sources from there; a JSON file then becomes filmstrips, and anything else is read as
 * SVG and laid out on a contact sheet.
 */
#include "preview/Preview.h"

#include "picture/Encoders.h"
#include "picture/Splicing.h"
#include "preview/Filmstrips.h"

namespace bake {
namespace {

/// The folder of sources that a file lies in.
Path findSourceRoot(const Path& source) {
    // Climbs from the source and takes the nearest folder that holds `art` or `skeletons`, so
    // `game/art/trees/oak.svg` gives `game`. The file system's root ends the search untested, and
    // the fallback depends on the working directory.
    for (Path folder = canonical(source); folder != folder.root_path();
         folder = folder.parent_path()) {
        if (is_directory(folder / "art") || is_directory(folder / "skeletons")) {
            return folder;
        }
    }
    return "assets";
}

ContactSheet showPictures(const Path& source, const SvgLibrary& library) {
    ContactSheet sheet;
    for (const Path& path :
         is_directory(source) ? findFiles(source, ".svg") : std::vector{source}) {
        const SvgFile file(path);
        // A second extension, as in `sky.large.svg`, makes the file one whole image even if it has
        // symbols.
        if (path.stem().has_extension() || file.symbols().empty()) {
            sheet.add(path.stem(), splice(file.root(), &file, library).render(StandardDensity));
            continue;
        }
        for (const pugi::xml_node symbol : file.symbols()) {
            const Drawing drawing = splice(symbol, &file, library);
            sheet.add(drawing.name, drawing.render(StandardDensity));
        }
    }
    return sheet;
}

} // namespace

std::string preview(const Path& source, const std::vector<std::string>& choices) {
    const Sources sources(findSourceRoot(source));
    // The library leaves out files that it could not read, but here the first such error ends the
    // preview.
    if (!sources.library.errors().empty()) {
        fail(sources.library.errors().front());
    }
    const ContactSheet sheet = source.extension() == ".json"
                                   ? showFilmstrips(loadSkeleton(source, sources), choices)
                                   : showPictures(source, sources.library);
    return encodePng(sheet.render());
}

} // namespace bake
