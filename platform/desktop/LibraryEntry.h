#pragma once

#include <jni.h>

/// Defined by the game, which must make its `engine::Application` here. The JNI load hook calls it
/// once, on the thread that loads the library.
void androidAppInit(JNIEnv* env);
