// Linked into every sanitized program, so that it behaves the same however it is started.

#include <dlfcn.h>
#include <link.h>

#include <cstring>

/// The leak checker guesses where a loaded library's thread-local data lies, and now and then crashes on a
/// wrong guess about Mesa's. Without the guess it still finds that data, through the heap.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Mesa's software rasteriser now and then loses a few hundred bytes of its own, and the D-Bus library that
/// SDL opens on a display loses a kilobyte.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libdbus-1.so\n";
}

/// Keeps Mesa's drivers loaded to the end. Closing a display unloads its driver, whose memory then points
/// nowhere that the leak checker can name: it would report that memory as ours, from an unknown module.
extern "C" int dlclose(void* handle) {
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && std::strstr(library->l_name, "/dri/")) return 0;
    static const auto next = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    return next(handle);
}
