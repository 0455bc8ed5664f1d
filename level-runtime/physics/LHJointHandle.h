#pragma once

#include <memory>

class b2Joint;

/// Refers to a joint that `LHBox2dWorld::addJoint` made. It reads as null once the joint is gone:
/// destroyed by itself, or along with a body, a joint that it gears, or the world.
class LHJointHandle {
public:
    LHJointHandle() = default;
    explicit LHJointHandle(std::weak_ptr<b2Joint* const> joint) : joint_(std::move(joint)) {}

    b2Joint* get() const {
        const auto joint = joint_.lock();
        return joint ? *joint : nullptr;
    }

    /// Destroys the joint, if it is still there.
    void destroy();

private:
    std::weak_ptr<b2Joint* const> joint_;
};
