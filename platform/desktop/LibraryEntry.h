#pragma once

#include <jni.h>

/// Defined by the game, which must make its `engine::Application` here. The JNI load hook calls it
/// once, on the thread that loads the library.
// PENDING(GameApplication): drop the weak attribute here and the null test in JNI_OnLoad
[[gnu::weak]] void androidAppInit(JNIEnv* env);
