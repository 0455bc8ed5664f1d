// The sanitizers look these up by name, so a test behaves the same however it is started.

// The Java VM uses segmentation faults for its null checks and safepoints.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Neither the Java VM nor the graphics driver frees everything.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libzip.so\n"
           "leak:_dri.so\n"
           "leak:libEGL\n"
           "leak:libLLVM\n";
}

// Keeps the graphics driver loaded: once it is gone, all that it held would look like a leak of
// nobody's, which no suppression can name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
