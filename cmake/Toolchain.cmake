# Compiler, linker and cache settings shared by every target.

option(BRIMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRIMO_FUZZ "Also instrument for libFuzzer and build brimo-fuzz; needs Clang and BRIMO_SANITIZE" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Runs must give the same bits on every machine, hence no fused multiply-add.
add_compile_options(-g1 -Wall -Wextra -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these falsely inside the standard library.
    add_compile_options(-Wno-restrict)
    set(false_alarms_when_sanitized -Wno-maybe-uninitialized)
else()
    # Clang reports the first inside std::stable_sort; ccache needs the second.
    add_compile_options(-Wno-deprecated-declarations "SHELL:-Xclang -fno-pch-timestamp")
    # The system's libfmt is built by GCC, which names fmt's inner format_to otherwise than Clang does.
    add_compile_definitions(FMT_HEADER_ONLY)
endif()
# Designated initialisers leave members out on purpose.
add_compile_options(-Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS _REENTRANT)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(BRIMO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-O1 -fno-omit-frame-pointer ${false_alarms_when_sanitized} ${sanitizers})
    add_link_options(${sanitizers})
else()
    add_compile_options(-O2)
endif()
if(BRIMO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

# Paths are cached relative to the checkout, so that several checkouts share their objects. Headers that are
# newer than a compile are not let off: one edited while it compiles would file the old object under its new text.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
