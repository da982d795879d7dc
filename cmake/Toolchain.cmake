# Compiler, linker and cache settings shared by every target.

option(BRIMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Runs must give the same bits on every machine, hence no fused multiply-add.
add_compile_options(-g1 -Wall -Wextra -Werror -ffp-contract=off)
# GCC 12 reports these falsely inside std::string, and the last one for designated initialisers.
add_compile_options(-Wno-restrict -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS _REENTRANT)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(BRIMO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-O1 -fno-omit-frame-pointer -Wno-maybe-uninitialized ${sanitizers})
    add_link_options(${sanitizers})
else()
    add_compile_options(-O2)
endif()

# Paths are cached relative to the checkout, so that several checkouts share their objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
