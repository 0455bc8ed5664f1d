/*
 * Destroys a joint through the world that its first body is in.
 */
#include "physics/LHJointHandle.h"

#include "physics/LHBox2dWorld.h"

#include <box2d/b2_joint.h>

void LHJointHandle::destroy() {
    if (b2Joint* joint = get()) {
        LHBox2dWorld::of(*joint->GetBodyA()).removeJoint(*joint);
    }
}
