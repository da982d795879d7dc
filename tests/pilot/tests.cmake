target_link_libraries(test-pilot PRIVATE pilot)
target_compile_definitions(test-pilot PRIVATE COURSES_FOLDER="${CMAKE_CURRENT_LIST_DIR}/courses")
add_dependencies(test-pilot brimo-pilot)

# The proof of each level: finished with every checkpoint and no death, also from each spawnpoint. A level
# on the map must also earn its three stars and keep the rules; those from 900 on are test courses.
file(GLOB levels CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/levels/*.json)
foreach(level ${levels})
    cmake_path(GET level STEM number)
    set(options --from-spawnpoints)
    if(number LESS 900)
        list(APPEND options --check-stars --check-rules)
    endif()
    add_test(NAME pilot/level-${number} COMMAND brimo-pilot ${number} ${options})
endforeach()
