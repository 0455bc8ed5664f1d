#pragma once

#include "base/LHDictionary.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A node that a user property names by its UUID. It is looked up on first use, so the order of the
/// level file does not matter, and is never kept alive.
class LHNodeReference {
public:
    LHNodeReference() = default;
    explicit LHNodeReference(std::string uuid) : uuid_(std::move(uuid)) {}

    /// The node in the level of `owner`; null when there is none, or when it has left.
    engine::Node* resolve(const engine::Node& owner) const;

private:
    std::string uuid_;
    mutable std::optional<engine::WeakPtr<engine::Node>> found_;
};

/// The game's parameters for one node, as its entry gives them. The node owns it.
class LHUserPropertyProtocol {
public:
    explicit LHUserPropertyProtocol(engine::Node* node) : node_(*node) {}
    virtual ~LHUserPropertyProtocol() = default;

    /// The "userPropertyName" that selects the class.
    virtual std::string getClassName() const = 0;
    /// A value that `info` lacks stays 0, false or empty.
    virtual void setPropertiesFromDictionary(const LHDictionary& info) = 0;

    /// The loaded value of the class's first number, for a reader that takes any class.
    std::optional<float> firstNumber() const { return firstNumber_; }

protected:
    void read(const LHDictionary& info, std::string_view key, float& number);
    static void read(const LHDictionary& info, std::string_view key, bool& flag);
    static void read(const LHDictionary& info, std::string_view key, LHNodeReference& reference);

    engine::Node* resolve(const LHNodeReference& reference) const {
        return reference.resolve(node_);
    }

private:
    engine::Node& node_;
    std::optional<float> firstNumber_;
};

namespace LHUserCustomPropertiesManager {

/// An empty property of the class with exactly that name, for `node`; null for any other name.
std::unique_ptr<LHUserPropertyProtocol> customClassInstanceWithName(std::string_view name,
                                                                    engine::Node* node);

} // namespace LHUserCustomPropertiesManager
