#include "picture/Splicing.h"

#include <algorithm>
#include <array>
#include <set>

namespace bake {
namespace {

constexpr const char* EmptyDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
            preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round"
            font-family="Dosis" font-weight="800"/>)";

/// Marks the library's element where a file has one of the same id.
constexpr std::string_view LibraryMark = "library.";

/// Attributes that say where a root or a symbol is, not how its content is drawn.
constexpr std::array<std::string_view, 8> FramingAttributes = {
    "id", "x", "y", "width", "height", "viewBox", "preserveAspectRatio", "version"};

pugi::xml_attribute ensureAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute existing = element.attribute(name);
    return existing ? existing : element.append_attribute(name);
}

void copyPresentation(pugi::xml_node source, pugi::xml_node target) {
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with("data-") && std::ranges::count(FramingAttributes, name) == 0) {
            ensureAttribute(target, attribute.name()) = attribute.value();
        }
    }
}

/// Left to itself, a symbol without a size would fill the whole picture.
void placeLikeGroup(pugi::xml_node use, pugi::xml_node symbol) {
    if (use.attribute("width") || use.attribute("height") || !symbol.attribute("viewBox")) {
        return;
    }
    const Box box = viewBoxOf(symbol);
    ensureAttribute(use, "x") = use.attribute("x").as_double() + box.x;
    ensureAttribute(use, "y") = use.attribute("y").as_double() + box.y;
    use.append_attribute("width") = box.width;
    use.append_attribute("height") = box.height;
}

class Splicer {
public:
    Splicer(const SvgFile* file, const SvgLibrary& library)
        : file_(file), library_(library), document_(parseXml(EmptyDrawing)) {}

    std::string splice(pugi::xml_node element) {
        pugi::xml_node root = document_.document_element();
        root.append_attribute("viewBox") = element.attribute("viewBox").value();
        copyPresentation(element.root().first_element_by_path("svg"), root);
        pugi::xml_node content = root.append_child("g");
        // After the content, because the first of two elements with one id wins.
        definitions_ = root.append_child("defs");
        if (isSymbol(element)) {
            copyPresentation(element, content);
        }
        for (const pugi::xml_node child : element.children()) {
            if (!isSymbol(child) && std::string_view(child.name()) != "defs") {
                content.append_copy(child);
            }
        }
        addStyles(element);
        resolveReferences(root, "");
        resolveTree(content, isOwn(element) ? element.attribute("id").value() : "");
        return toText(root);
    }

private:
    bool isOwn(pugi::xml_node element) const {
        return file_ && element.root() == file_->root().root();
    }

    /// `ownId` is the id of the file's element that this one is part of, if any.
    void resolveTree(pugi::xml_node element, const std::string& ownId) {
        resolveReferences(element, ownId);
        for (const pugi::xml_node child : element.children()) {
            resolveTree(child, ownId);
        }
    }

    void resolveReferences(pugi::xml_node element, const std::string& ownId) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string value = attribute.value();
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                const std::string id = require(value.substr(1), ownId);
                attribute = ("#" + id).c_str();
                if (isSymbol(defined_.at(id))) {
                    placeLikeGroup(element, defined_.at(id));
                }
            } else if (value.find("url(#") != std::string::npos) {
                attribute = resolveUrls(value, ownId).c_str();
            }
        }
    }

    std::string resolveUrls(std::string text, const std::string& ownId) {
        constexpr std::string_view Opening = "url(#";
        for (auto at = text.find(Opening); at != std::string::npos; at = text.find(Opening, at)) {
            at += Opening.size();
            const std::size_t length = text.find(')', at) - at;
            text.replace(at, length, require(text.substr(at, length), ownId));
        }
        return text;
    }

    /// Splices in the element that is referred to, and returns its id in the drawing.
    std::string require(const std::string& id, const std::string& ownId) {
        const bool isShadowed = id == ownId;
        const std::string splicedId = isShadowed ? std::string(LibraryMark) + id : id;
        if (!defined_.contains(splicedId)) {
            const pugi::xml_node source = findElement(id, isShadowed ? nullptr : file_, library_);
            if (!source) {
                fail("nothing has the id #" + id);
            }
            defined_[splicedId] = source;
            const pugi::xml_node copy = definitions_.append_copy(source);
            copy.attribute("id") = splicedId.c_str();
            removeInnerIds(copy);
            addStyles(source);
            resolveTree(copy, isOwn(source) ? id : "");
        }
        return splicedId;
    }

    /// Whatever is referred to is spliced in on its own, so an inner id could only get in the way.
    static void removeInnerIds(pugi::xml_node element) {
        for (pugi::xml_node child : element.children()) {
            child.remove_attribute("id");
            removeInnerIds(child);
        }
    }

    /// A file's style sheets come along with the first element that is taken from it.
    void addStyles(pugi::xml_node element) {
        if (styledFiles_.insert(element.root()).second) {
            for (const pugi::xpath_node style : element.select_nodes("/*/style | /*/defs/style")) {
                definitions_.append_copy(style.node());
                resolveUrls(style.node().text().get(), "");
            }
        }
    }

    const SvgFile* file_;
    const SvgLibrary& library_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    std::map<std::string, pugi::xml_node> defined_;
    std::set<pugi::xml_node> styledFiles_;
};

} // namespace

pugi::xml_node findElement(const std::string& id, const SvgFile* file, const SvgLibrary& library) {
    const pugi::xml_node own = file ? file->find(id) : pugi::xml_node();
    return own ? own : library.find(id);
}

Drawing splice(pugi::xml_node element, const SvgFile* file, const SvgLibrary& library) {
    const Box box = viewBoxOf(element);
    return {element.attribute("id").value(), box, Splicer(file, library).splice(element)};
}

} // namespace bake
