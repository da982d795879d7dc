target_link_libraries(test-states PRIVATE drive)
add_dependencies(test-states bake)
