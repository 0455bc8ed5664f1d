#pragma once

#include <jni.h>

#include <string>

/// The embedded Java VM, with the Java part and the classes of tests/java. It starts on first use,
/// on the calling thread, and lasts for the process. It checks every JNI call, and each of its
/// warnings is an error line in the log. A failure throws std::runtime_error.
namespace support::java {

/// Has the VM, which must not have started yet, run as the launcher's does. For measuring.
void leaveJniUnchecked();

JavaVM* vm();

/// The environment of the thread that started the VM.
JNIEnv* env();

/// Sets a system property, such as "hollopikku.services", for classes that are yet to read it.
void setProperty(const std::string& name, const std::string& value);

/// Has Java load the game's library as the launcher does. That lets Java call the natives, and runs
/// the load hook, which makes the application but does not start it.
void loadLibrary();

/// How many local and global JNI references exist, for finding leaks.
int countReferences();

} // namespace support::java
