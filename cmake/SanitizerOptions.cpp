// Linked into every sanitized program, so that it behaves the same however it is started.

/// The leak checker guesses where a loaded library's thread-local data lies, and now and then crashes on a
/// wrong guess about Mesa's. Without the guess it still finds that data, through the heap.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Mesa's software rasteriser now and then loses a few hundred bytes of its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
