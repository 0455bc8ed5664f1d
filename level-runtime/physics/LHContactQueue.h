#pragma once

#include "physics/LHContactInfo.h"

#include <functional>
#include <vector>

/// Box2D reports contacts while the world is locked, so they wait here until the step is over.
class LHContactQueue {
public:
    using Hook = std::function<void(const LHContactInfo&)>;

    void add(LHContactInfo contact) { entries_.push_back({std::move(contact)}); }
    /// For a node that is about to be destroyed.
    void cancelContactsOf(const engine::Node* node);

    /// Hands each contact to `first` and then to `second`, as long as both its nodes are still in a
    /// tree, and empties the queue. What the hooks add meanwhile is dropped.
    void deliver(const Hook& first, const Hook& second);

private:
    struct Entry {
        LHContactInfo contact;
        bool cancelled = false;

        bool isDeliverable() const;
    };

    std::vector<Entry> entries_;
};
