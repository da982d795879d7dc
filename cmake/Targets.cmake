# How folders become targets. Sources are globbed: adding a file needs no edit here.

if(BRIMO_SANITIZE)
    add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    link_libraries(sanitizer_options)
endif()

# Defines a target that only holds a precompiled header of library headers.
function(brimo_precompiled_header name)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    list(TRANSFORM ARGN PREPEND "#include " OUTPUT_VARIABLE includes)
    list(JOIN includes "\n" includes)
    file(CONFIGURE OUTPUT ${source} CONTENT "${includes}\n")
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})

    # GCC never writes the same .gch twice, so ccache is told to go by the headers' text instead.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -P ${source}
                    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    string(SHA256 sum "${text}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${sum}")
endfunction()

set(BRIMO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
brimo_precompiled_header(common_headers ${BRIMO_COMMON_HEADERS})

function(brimo_glob out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# brimo_library(name folder [EXCLUDE regex] [USES targets...])
function(brimo_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" EXCLUDE USES)
    brimo_glob(sources ${folder})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/common_headers.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# brimo_program(name main.cpp targets...)
function(brimo_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
