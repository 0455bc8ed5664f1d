/*
 * Holds a step's contacts until it is over, then passes each to two hooks in turn.
 */
#include "physics/LHContactQueue.h"

#include "engine/scene/Node.h"

bool LHContactQueue::Entry::isDeliverable() const {
    const auto isInTree = [](const engine::Node* node) { return node && node->parent(); };
    // `cancelled` is tested first, so the node pointers of a cancelled entry, which may no longer
    // be valid, are not followed.
    return !cancelled && isInTree(contact.nodeA) && isInTree(contact.nodeB);
}

void LHContactQueue::cancelContactsOf(const engine::Node* node) {
    for (Entry& entry : entries_) {
        if (entry.contact.nodeA == node || entry.contact.nodeB == node) {
            entry.cancelled = true;
        }
    }
}

void LHContactQueue::deliver(const Hook& first, const Hook& second) {
    // By index and by copy, because a hook may add entries.
    const std::size_t count = entries_.size();
    for (std::size_t index = 0; index < count; ++index) {
        const LHContactInfo contact = entries_[index].contact;
        for (const Hook* hook : {&first, &second}) {
            // Asked anew before each hook, since the first may cancel the entry.
            if (entries_[index].isDeliverable()) {
                (*hook)(contact);
            }
        }
    }
    entries_.clear();
}
