#include "bridge/QOJniObject.h"

namespace qo {

JniObject::JniObject(jobject instance, std::string className)
    : instance_(instance), className_(std::move(className)) {}

JniObject::~JniObject() {
    // Never attaches: at process exit that would wait for a VM that has already halted.
    JNIEnv* env = JniUtils::findJniEnv();
    if (env != nullptr && instance_ != nullptr) {
        env->DeleteGlobalRef(instance_);
    }
}

std::shared_ptr<JniObject> JniObject::keep(jobject reference, std::string className) {
    return std::make_shared<JniObject>(JniUtils::getJNIEnvAttach()->NewGlobalRef(reference),
                                       std::move(className));
}

} // namespace qo
