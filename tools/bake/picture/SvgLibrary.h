#pragma once

#include "picture/SvgFile.h"

#include <list>

namespace bake {

/// The drawings that every SVG source may refer to. Safe to read from many threads.
class SvgLibrary {
public:
    explicit SvgLibrary(const Path& folder);

    /// A null node when no file has the id; fails when two have it.
    pugi::xml_node find(const std::string& id) const;

    /// One line for each file that could not be read, and is left out.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::list<SvgFile> files_;
    std::map<std::string, std::vector<const SvgFile*>> filesById_;
    std::vector<std::string> errors_;
};

} // namespace bake
