/*
 * Links four store items with static fields of a Java class. The constructor builds the table,
 * init creates one Java object per entry from the entry's handle, and Java later passes that
 * handle back to get and set, which look it up through find. The table does not change after
 * construction, so looking up an entry needs no lock.
 */
#include "JniItem.h"

#include "bridge/QOJniObject.h"
#include "components/store/StoreItems.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// JNI finds a class by the plain slashed path, but describes the type of a field by the form with
// L and a semicolon.
constexpr const char* ClassName = "com/kelvaro/hollopikku/Item";
constexpr const char* ClassSignature = "Lcom/kelvaro/hollopikku/Item;";

} // namespace

const JniItem& JniItem::getInstance() {
    static const JniItem registry;
    return registry;
}

JniItem::JniItem() {
    // The name must match the static field in Java exactly, and the record must stay at its
    // address, which serves as the handle.
    addItem(Item::Gem, "Gem");
    addItem(Item::Life, "Life");
    addItem(Item::Bird, "Bird");
    addItem(Item::Hammer, "Hammer");
}

void JniItem::init() const {
    for (const Entry& entry : entries_) {
        const auto mirror = qo::JniObject::create(ClassName, entry.handle());
        qo::setStaticField(ClassName, entry.name, ClassSignature, mirror->getInstance());
    }
}

int JniItem::get(long long handle) const {
    const StoreItemInfo* item = find(handle);
    return ENGINE_ASSERT(item) ? item->get() : 0;
}

void JniItem::set(long long handle, int balance) const {
    const StoreItemInfo* item = find(handle);
    if (ENGINE_ASSERT(item)) {
        item->set(balance);
    }
}

void JniItem::addItem(const StoreItemInfo& record, std::string name) {
    entries_.push_back({&record, std::move(name)});
}

const StoreItemInfo* JniItem::find(long long handle) const {
    const auto entry = std::ranges::find(entries_, handle, &Entry::handle);
    return entry == entries_.end() ? nullptr : entry->record;
}
