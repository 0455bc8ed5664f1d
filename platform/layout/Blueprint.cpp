/*
 * Reads JSON layouts into trees of blueprints and keeps both the documents and the finished trees
 * by resolved path. A `Parser` lays several descriptions over the same blueprint, so a later
 * class, name or picture replaces an earlier one, while children add up. Errors met on the way end
 * in `findBlueprint`, which logs them and returns null.
 */
#include "layout/Blueprint.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "layout/Properties.h"

#include <algorithm>

namespace layout {
namespace {

using namespace engine;

constexpr std::string_view StyleSheet = "styles";
/// Bounds what a few files that include each other many times can grow to.
constexpr int MaxParts = 20000;

std::string fileOf(std::string_view layoutName) {
    return std::string(layoutName) + ".json";
}

/// The path by which the caches know a file.
std::string pathOf(std::string_view layoutName) {
    return FileSystem::instance().resolve(fileOf(layoutName));
}

const Json& documentOf(std::string_view layoutName) {
    // A map never moves its entries, so the references handed out stay valid while further
    // documents are added. The parser's check for cycles also relies on these fixed addresses.
    static std::map<std::string, Json> documents;
    const std::string path = pathOf(layoutName);
    if (path.empty()) {
        reject("there is no file " + fileOf(layoutName));
    }
    if (!documents.contains(path)) {
        documents.emplace(path, parseJson(FileSystem::instance().read(path).value_or("")));
    }
    return documents.at(path);
}

PictureName readFrameName(const std::string& text) {
    // Only the first slash divides: "a/b/c" is the frame "b/c.png" of the archive "a". An empty
    // archive is refused, since it would stand for a whole image.
    const std::size_t slash = text.find('/');
    if (slash == 0 || slash == text.npos) {
        reject("expected " + inQuotes("ARCHIVE/ID") + ", found " + inQuotes(text));
    }
    return {text.substr(0, slash), text.substr(slash + 1) + ".png"};
}

Value readCustomValue(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.is_number_integer() ? Value(value.get<int>()) : Value(value.get<double>());
    }
    // Anything but a string throws here, so null, lists and objects are no custom values.
    return value.get<std::string>();
}

/// Lays node descriptions over blueprints: an included root, then the styles, then the own keys.
class Parser {
public:
    void layOn(const Json& node, Blueprint& blueprint) {
        if (!node.is_object()) {
            reject("expected a node, found " + node.dump());
        }
        // A file that includes itself leads back to a node that is still open. Using one style or
        // file several times in turn is fine, because each is closed again before the next.
        if (std::ranges::find(open_, &node) != open_.end()) {
            reject("it contains itself");
        }
        // Counts descriptions, not finished nodes: a node with one style counts as two.
        if (++parts_ > MaxParts) {
            reject("there are too many nodes");
        }
        open_.push_back(&node);
        if (node.contains("include")) {
            const auto name = node.at("include").get<std::string>();
            within(name, [&] { layOn(documentOf(name), blueprint); });
        }
        if (node.contains("style")) {
            layOnStyles(node.at("style"), blueprint);
        }
        for (const auto& entry : node.items()) {
            within(entry.key(), [&] { layOnKey(entry.key(), entry.value(), blueprint); });
        }
        // Not reached when something throws, which does no harm as the parser serves a single
        // lookup and is dropped with it.
        open_.pop_back();
    }

private:
    void layOnStyles(const Json& names, Blueprint& blueprint) {
        // A single name iterates like a list of one.
        for (const Json& entry : names) {
            const auto name = entry.get<std::string>();
            const Json& styles = documentOf(StyleSheet);
            if (!styles.contains(name)) {
                reject("there is no style " + inQuotes(name));
            }
            // A style is laid on like any node, so it may itself have styles or an include, and of
            // several styles the later ones win.
            within(name, [&] { layOn(styles.at(name), blueprint); });
        }
    }

    void layOnKey(const std::string& key, const Json& value, Blueprint& blueprint) {
        if (key == "class") {
            value.get_to(blueprint.className);
        } else if (key == "member") {
            value.get_to(blueprint.memberName);
        } else if (key == "handler") {
            value.get_to(blueprint.handlerName);
        } else if (key == "frame") {
            blueprint.picture = readFrameName(value.get<std::string>());
        } else if (key == "image") {
            // Shares its place with `frame`, so whichever is laid on last decides.
            blueprint.picture = PictureName{"", value.get<std::string>()};
        } else if (key == "custom") {
            for (const auto& [name, custom] : value.get_ref<const Json::object_t&>()) {
                blueprint.customProperties[name] = readCustomValue(custom);
            }
        } else if (key == "children") {
            for (const Json& child : value.get_ref<const Json::array_t&>()) {
                // The new child is filled in place. The reference holds meanwhile, because the
                // recursion adds only to the child's own list and not to this one.
                layOn(child, blueprint.children.emplace_back());
            }
        } else if (key != "include" && key != "style") {
            // `include` and `style` are passed over because `layOn` has dealt with them before its
            // loop over the keys.
            parseProperty(key, value, blueprint);
        }
    }

    /// The descriptions being laid on, outermost first.
    std::vector<const Json*> open_;
    int parts_ = 0;
};

} // namespace

SpriteFrame* PictureName::find() const {
    if (archive.empty()) {
        return SpriteFrame::create(TextureCache::instance().addImage(name));
    }
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // Frames are looked up by name alone, and the archive is loaded only if that name is not yet
    // registered. The message is for an archive that did load but lacks the frame.
    if (!frames.find(name) && frames.addFramesFromFile(archive + ".plist") && !frames.find(name)) {
        log::error("layout", "The archive " + archive + " has no frame " + name);
    }
    return frames.find(name);
}

const Blueprint* findBlueprint(std::string_view layoutName) {
    static std::map<std::string, Blueprint> blueprints;
    const std::string path = pathOf(layoutName);
    if (const auto found = blueprints.find(path); found != blueprints.end()) {
        return &found->second;
    }
    try {
        Blueprint root;
        Parser().layOn(documentOf(layoutName), root);
        // Only a success is stored, so a layout that failed is tried and logged again at the next
        // call. Pointers returned earlier survive later insertions.
        return &blueprints.emplace(path, std::move(root)).first->second;
    } catch (const std::exception& error) {
        log::error("layout", fileOf(layoutName) + ": " + error.what());
        return nullptr;
    }
}

} // namespace layout
