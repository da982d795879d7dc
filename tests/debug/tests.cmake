target_link_libraries(test-debug PRIVATE server PkgConfig::SERVER_LIBRARIES)
add_dependencies(test-debug bake)
