#pragma once

#include "core/Xml.h"
#include "picture/Drawing.h"

#include <map>

namespace bake {

/// A parsed SVG source. The nodes it hands out live as long as it does.
class SvgFile {
public:
    explicit SvgFile(const Path& path);
    SvgFile(const SvgFile&) = delete;

    const Path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::map<std::string, pugi::xml_node>& elementsById() const { return elementsById_; }
    const std::vector<pugi::xml_node>& symbols() const { return symbols_; }

    /// A null node when no element has the id.
    pugi::xml_node find(const std::string& id) const;

private:
    void index(pugi::xml_node element);

    Path path_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elementsById_;
    std::vector<pugi::xml_node> symbols_;
};

bool isSymbol(pugi::xml_node element);

/// The `viewBox` of a symbol or a root.
Box viewBoxOf(pugi::xml_node element);

} // namespace bake
