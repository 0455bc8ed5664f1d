#include "layout/Reader.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "layout/Blueprint.h"
#include "layout/StandIns.h"

#include <algorithm>

namespace layout {
namespace {

using namespace engine;

std::string_view classOf(const Blueprint& blueprint) {
    const auto sets = [&blueprint](std::string_view name) {
        return std::ranges::any_of(blueprint.settings,
                                   [name](const auto& entry) { return entry.second.name == name; });
    };
    if (!blueprint.className.empty()) {
        return blueprint.className;
    }
    if (blueprint.picture) {
        return sets("insets") ? "NineSlice" : "Sprite";
    }
    return sets("fontName") ? "Label" : "Node";
}

/// Whether `ask` is true of an ancestor that is an `Interface`, trying the nearest first.
template <class Interface, class Ask>
bool askAncestors(const Node& node, const Ask& ask) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        auto* asked = dynamic_cast<Interface*>(ancestor);
        if (asked && ask(*asked, ancestor)) {
            return true;
        }
    }
    return false;
}

/// One read of one layout.
class Builder {
public:
    Builder(std::string_view layoutName, const LoaderLibrary& library)
        : layoutName_(layoutName), library_(library) {}

    /// Checks the classes and fetches the pictures before any node is made, because a node may ask
    /// for other frames of the same archives as it is created.
    bool prepare(const Blueprint& blueprint) {
        if (!library_.find(classOf(blueprint))) {
            complain("there is no class", classOf(blueprint));
            return false;
        }
        if (blueprint.picture) {
            pictures_[&blueprint] = blueprint.picture->find();
        }
        return std::ranges::all_of(blueprint.children,
                                   [this](const Blueprint& child) { return prepare(child); });
    }

    Node* build(const Blueprint& blueprint, Node* parent) {
        NodeLoader& loader = *library_.find(classOf(blueprint));
        Node* node = loader.createNode();
        if (!node) {
            complain("failed to create a", classOf(blueprint));
            return nullptr;
        }
        applyProperties(blueprint, loader, *node,
                        parent ? parent->contentSize() : Director::instance().windowSize());
        if (parent) {
            parent->addChild(node);
        }
        for (const Blueprint& child : blueprint.children) {
            if (!build(child, loader.parentForChildren(node))) {
                return nullptr;
            }
        }
        if (!blueprint.handlerName.empty()) {
            connectHandler(blueprint.handlerName, loader, *node);
        }
        if (!blueprint.memberName.empty()) {
            assignMember(blueprint.memberName, *node);
        }
        if (auto* assigner = dynamic_cast<MemberAssigner*>(node)) {
            StandIns::fillMissing(*node, *assigner, classOf(blueprint));
        }
        if (auto* listener = dynamic_cast<LoadedListener*>(node)) {
            listener->onNodeLoaded();
        }
        return node;
    }

private:
    void applyProperties(const Blueprint& blueprint, NodeLoader& loader, Node& node,
                         Size parentSize) {
        if (blueprint.picture && pictures_.at(&blueprint)) {
            loader.applySpriteFrame({&node, "frame", layoutName_}, pictures_.at(&blueprint));
        }
        for (const auto& [order, setting] : blueprint.settings) {
            setting.apply(loader, {&node, setting.name, layoutName_}, parentSize);
        }
        if (auto* assigner = dynamic_cast<MemberAssigner*>(&node)) {
            for (const auto& [name, value] : blueprint.customProperties) {
                assigner->onAssignCustomProperty(&node, name, value);
            }
        } else if (!blueprint.customProperties.empty()) {
            complain("custom properties are lost on a", classOf(blueprint));
        }
    }

    void connectHandler(std::string_view name, NodeLoader& loader, Node& node) const {
        SelectorResolver::Handler handler;
        const auto resolves = [&](SelectorResolver& resolver, Node*) {
            handler = resolver.onResolveHandler(name);
            return handler != nullptr;
        };
        if (askAncestors<SelectorResolver>(node, resolves)) {
            loader.applyHandler({&node, "handler", layoutName_}, std::move(handler));
        } else {
            complain("nobody has the handler", name);
        }
    }

    void assignMember(std::string_view name, Node& node) const {
        const auto takes = [&](MemberAssigner& assigner, Node* target) {
            return assigner.onAssignMemberVariable(target, name, &node);
        };
        if (!askAncestors<MemberAssigner>(node, takes)) {
            complain("nobody takes the member", name);
        }
    }

    void complain(const std::string& problem, std::string_view name) const {
        log::error("layout", std::string(layoutName_) + ": " + problem + ' ' + std::string(name));
    }

    std::string_view layoutName_;
    const LoaderLibrary& library_;
    std::map<const Blueprint*, RefPtr<SpriteFrame>> pictures_;
};

} // namespace

Node* read(std::string_view name, const LoaderLibrary& library) {
    const Blueprint* root = findBlueprint(name);
    Builder builder(name, library);
    return root && builder.prepare(*root) ? builder.build(*root, nullptr) : nullptr;
}

Scene* readScene(std::string_view name, const LoaderLibrary& library) {
    Node* root = read(name, library);
    if (!root) {
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->addChild(root);
    return scene;
}

} // namespace layout
