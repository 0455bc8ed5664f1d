#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Base of every reference-counted object. Engine thread only.
///
/// A new object has one reference, which `make` or `create` hands to the release pool: it lives
/// until the end of the frame, and longer only if a parent, a cache or a `RefPtr` holds it.
class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++referenceCount_; }
    /// Destroys the object when this was its last reference.
    void release() const;
    /// Gives one of the caller's references to the pool.
    void autorelease() const;
    unsigned referenceCount() const { return referenceCount_; }

    /// A flag that turns false just before the object is destroyed; see `WeakPtr`.
    std::shared_ptr<const bool> aliveFlag() const;

    /// Releases what the pool holds. The director does this at the end of each frame.
    static void drainPool();
    /// How many objects exist, for finding leaks.
    static long liveObjectCount();

private:
    void markDead() const;

    mutable unsigned referenceCount_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// Constructs an object that the pool holds.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: constructs a `T` and calls its public `init` with the arguments.
/// Returns an object that the pool holds, or null when `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Holds one reference to a `Ref`.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) {
            object_->release();
        }
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Remembers a `Ref` without changing its count, and reads as null once the object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object), alive_(object ? object->aliveFlag() : nullptr) {}
    /// Remembers a mix-in or a member that lives exactly as long as `owner`.
    WeakPtr(T* part, const Ref& owner) : object_(part), alive_(owner.aliveFlag()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace engine
