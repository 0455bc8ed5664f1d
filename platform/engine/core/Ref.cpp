#include "engine/core/Ref.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<long> liveObjects = 0;

std::vector<const Ref*>& pool() {
    // Never destroyed: static objects may still use it while the process exits.
    static auto* objects = new std::vector<const Ref*>;
    return *objects;
}

} // namespace

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    markDead();
    --liveObjects;
}

void Ref::release() const {
    if (referenceCount_ > 1) {
        --referenceCount_;
        return;
    }
    // The count stays at 1, so a destructor may briefly hold its own object.
    markDead();
    delete this;
}

void Ref::autorelease() const {
    pool().push_back(this);
}

std::shared_ptr<const bool> Ref::aliveFlag() const {
    if (!alive_) {
        alive_ = std::make_shared<bool>(true);
    }
    return alive_;
}

void Ref::markDead() const {
    if (alive_) {
        *alive_ = false;
    }
}

void Ref::drainPool() {
    // A destructor may put new objects into the pool.
    while (!pool().empty()) {
        for (const Ref* object : std::exchange(pool(), {})) {
            object->release();
        }
    }
}

long Ref::liveObjectCount() {
    return liveObjects;
}

} // namespace engine
