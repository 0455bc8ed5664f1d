// The sanitizers look these up by name, so a test behaves the same however it is started.

// The Java VM uses segmentation faults for its null checks and safepoints.
//
// intercept_tls_get_addr=0 works round a fault in the sanitizer runtime of GCC 12. To learn where
// a library's thread-local block lies, it guesses: a block that starts 16 bytes into a page is
// taken to follow a header of old C libraries, which it reads for the block's start and size.
// Blocks of libraries loaded late come from the sanitizer's own heap, and there the 16 bytes in
// front are its chunk header, so the guess yields a range of some hundred gigabytes from a low
// address. The leak checker then dies on scanning it, after every test has passed. The graphics
// driver's code generator is loaded late and has such a block; where the heap puts it depends on
// the machine (its thread count, the environment), so the fault came and went. Without the guess
// the leak check is in force as before: those blocks are ordinary reachable heap.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=0:"
           "intercept_tls_get_addr=0";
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
